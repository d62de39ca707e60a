#include "actions/ProbeCandidates.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace
{

struct Finder
{
    const char* name;
    size_t (*find)(const unsigned char*, size_t, const ProbePair&, StartPositions, uint32_t*, size_t, size_t&);
};

void PrintTo(const Finder& finder, std::ostream* out)
{
    *out << finder.name;
}

// Both ways of looking run every test, whichever of them FindCandidates
// picks on this machine.
class FindCandidates : public ::testing::TestWithParam<Finder>
{
protected:
    void SetUp() override
    {
        if (GetParam().find == &FindCandidatesAvx2 && !ProcessorHasAvx2())
            GTEST_SKIP() << "no AVX2 on this processor";
    }

    // Every candidate, taken capacity at a time as a caller does.
    std::vector<uint32_t> FindAll(const std::vector<unsigned char>& data, size_t count, const ProbePair& probes,
                                  StartPositions positions, size_t capacity) const
    {
        std::vector<uint32_t> all;
        std::vector<uint32_t> out(capacity);
        for (size_t done = 0; done < count;)
        {
            size_t scanned = 0;
            const size_t found =
                GetParam().find(data.data() + done, count - done, probes, positions, out.data(), capacity, scanned);
            EXPECT_LE(found, capacity);
            for (size_t index = 0; index < found; ++index)
                all.push_back(static_cast<uint32_t>(done + out[index]));
            EXPECT_GT(scanned, 0u);
            if (scanned == 0)
                break;
            done += scanned;
        }
        return all;
    }
};

INSTANTIATE_TEST_SUITE_P(Finders, FindCandidates,
                         ::testing::Values(Finder{"sse2", &FindCandidatesSse2}, Finder{"avx2", &FindCandidatesAvx2}),
                         [](const ::testing::TestParamInfo<Finder>& info) { return std::string(info.param.name); });

Probe RandomProbe(std::mt19937& random, size_t maxOffset)
{
    Probe probe{};
    probe.offset = random() % (maxOffset + 1);
    probe.orBits = random() % 2 ? 0x20 : 0;
    probe.valueCount = static_cast<uint8_t>(1 + random() % kMaxProbeValues);
    for (size_t index = 0; index < probe.valueCount; ++index)
        probe.values[index] = static_cast<unsigned char>("aAbB\xe2\x84"[random() % 6] | probe.orBits);
    return probe;
}

// Random data over a few bytes that the probes look for, in lengths around
// the rounds of 64 positions; the positions found are exactly those where
// both probes hold, of the kind asked for, however little room the caller
// gives. Exactly sized data: ASan catches a read past what may be read.
TEST_P(FindCandidates, FindsExactlyThePositionsWhereBothProbesHold)
{
    std::mt19937 random(20261218);
    for (int round = 0; round < 3000; ++round)
    {
        const ProbePair probes{RandomProbe(random, 9), RandomProbe(random, 9)};
        const size_t count = random() % 3 ? random() % 200 : 64 * (random() % 4) + random() % 3;
        std::vector<unsigned char> data(count + std::max(probes.first.offset, probes.second.offset));
        for (unsigned char& byte : data)
            byte = static_cast<unsigned char>("aAbBcC\xe2\x84"[random() % 8]);
        const StartPositions positions = random() % 2 ? StartPositions::Even : StartPositions::Every;
        std::vector<uint32_t> expected;
        for (size_t p = 0; p < count; p += positions == StartPositions::Even ? 2 : 1)
            if (probes.first.Holds(data[p + probes.first.offset]) &&
                probes.second.Holds(data[p + probes.second.offset]))
                expected.push_back(static_cast<uint32_t>(p));
        const size_t capacity = random() % 2 ? 64 + random() % 8 : 1024;
        ASSERT_EQ(expected, FindAll(data, count, probes, positions, capacity)) << "round " << round;
    }
}

} // namespace
