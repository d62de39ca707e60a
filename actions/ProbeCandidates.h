#pragma once
// The first look of the search for a text of several forms: the positions
// where two bytes at fixed distances after it each lie in a small set. Only
// those positions are compared whole.
#include "actions/TextOccurrences.h"

#include <cstddef>
#include <cstdint>

constexpr size_t kMaxProbeValues = 4;
// Positions looked at together: the room for candidates that a caller gives
// is at least this.
constexpr size_t kCandidateRound = 64;

// The bytes b at offset from a position with (b | orBits) equal to one of
// values[0, valueCount).
struct Probe
{
    size_t offset;
    unsigned char orBits;
    uint8_t valueCount; // 1 to kMaxProbeValues
    unsigned char values[kMaxProbeValues];

    bool Holds(unsigned char byte) const
    {
        for (size_t index = 0; index < valueCount; ++index)
            if ((byte | orBits) == values[index])
                return true;
        return false;
    }
};

struct ProbePair
{
    Probe first;
    Probe second;
};

// Writes to out, in increasing order, the positions p < count of the kind
// asked for (counting from data) where both probes hold, up to capacity of
// them (at least kCandidateRound), and returns how many it wrote; scanned
// tells up to where it looked, so that a further call goes on from there.
// Reads only data[p + offset] for those p and the probes' offsets. Uses AVX2
// where the processor has it.
size_t FindCandidates(const unsigned char* data, size_t count, const ProbePair& probes, StartPositions positions,
                      uint32_t* out, size_t capacity, size_t& scanned);

// The two ways behind FindCandidates, alike in every result; the AVX2 one
// only where ProcessorHasAvx2().
size_t FindCandidatesSse2(const unsigned char* data, size_t count, const ProbePair& probes, StartPositions positions,
                          uint32_t* out, size_t capacity, size_t& scanned);
size_t FindCandidatesAvx2(const unsigned char* data, size_t count, const ProbePair& probes, StartPositions positions,
                          uint32_t* out, size_t capacity, size_t& scanned);

// For the two ways' own files. Rounds<First, Second>::Find looks at rounds
// of 64 positions with the probes' values as that many vectors each (three
// are looked for as four), then calls FinishCandidates.
using CandidateFinder = size_t (*)(const unsigned char* data, size_t count, const ProbePair& probes,
                                   StartPositions positions, uint32_t* out, size_t capacity, size_t& scanned);

template <template <size_t, size_t> class Rounds>
CandidateFinder FinderFor(const ProbePair& probes)
{
    static constexpr CandidateFinder kFinders[3][3] = {
        {&Rounds<1, 1>::Find, &Rounds<1, 2>::Find, &Rounds<1, 4>::Find},
        {&Rounds<2, 1>::Find, &Rounds<2, 2>::Find, &Rounds<2, 4>::Find},
        {&Rounds<4, 1>::Find, &Rounds<4, 2>::Find, &Rounds<4, 4>::Find},
    };
    const auto index = [](size_t values) { return values <= 2 ? values - 1 : 2; };
    return kFinders[index(probes.first.valueCount)][index(probes.second.valueCount)];
}

// After rounds of 64 positions that stopped at p with found candidates in
// out: a stop for want of room when a whole round is left, otherwise the
// plain look at each position left. Returns the candidates in out.
size_t FinishCandidates(const unsigned char* data, size_t p, size_t count, const ProbePair& probes,
                        StartPositions positions, uint32_t* out, size_t capacity, size_t found, size_t& scanned);
