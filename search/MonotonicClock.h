#pragma once
// Milliseconds that only ever grow: the queue's sense of "waited long enough".
#include <cstdint>

class IMonotonicClock
{
public:
    virtual ~IMonotonicClock() = default;
    virtual uint64_t NowMs() = 0;
};
