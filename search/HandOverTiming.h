#pragma once
// When found files are worth handing to the dialog: a batch of this many,
// or the oldest pending one has waited this long.
#include <cstdint>

constexpr int kHandOverBatchSize = 512;
constexpr uint64_t kHandOverDelayMs = 100;
