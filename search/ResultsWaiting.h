#pragma once
// The queue's wake-up call to the dialog.

// Tells the dialog that entries (or the end) wait to be taken; never blocks.
class IResultsWaiting
{
public:
    virtual ~IResultsWaiting() = default;
    virtual void Signal() = 0;
};
