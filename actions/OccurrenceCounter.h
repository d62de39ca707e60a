#pragma once
// Counting the occurrences of the search text in a file's bytes as they
// arrive, piece by piece (TextFileScan.cpp). Each occurrence is counted at
// one position of its own, its anchor, which lies at a fixed place in it;
// the scan decides every anchor position once.
#include "actions/TextOccurrences.h"

#include <cstddef>

// The bytes around the anchor positions that a count decides.
struct ScanWindow
{
    // Nothing before it is looked at: the text's first byte, or a byte that
    // no occurrence from this window on reaches, nor the character before it.
    const unsigned char* first;
    // The anchor positions to decide: [from, to).
    const unsigned char* from;
    const unsigned char* to;
    // No occurrence reaches past it.
    const unsigned char* matchEnd;
    // The character after an occurrence is looked for before it.
    const unsigned char* end;
};

class IOccurrenceCounter
{
public:
    virtual ~IOccurrenceCounter() = default;
    // How far an occurrence and the characters looked at around it may reach
    // before its anchor and from its anchor on, in bytes.
    virtual size_t Before() const = 0;
    virtual size_t After() const = 0;
    // The fewest bytes an occurrence holds from its anchor on, and in all.
    virtual size_t MinimumAfter() const = 0;
    virtual size_t MinimumLength() const = 0;
    // The occurrences anchored in [window.from, window.to) at positions of
    // the kind asked for, counting from window.from. The window holds
    // After() bytes from each of those positions on, or up to matchEnd and
    // end where the file's text ends, and Before() bytes before them, or up
    // to first.
    virtual size_t Count(const ScanWindow& window, StartPositions positions) const = 0;
};
