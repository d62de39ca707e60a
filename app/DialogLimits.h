#pragma once
// What the main dialog's result list and status line hold.

// The result list holds at most this many entries.
constexpr long long kResultListLimit = 16777216;
// The status line is read into a buffer of this size, as GetWindowTextA does.
constexpr int kStatusCapacity = 260;
