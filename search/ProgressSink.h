#pragma once
// The status text through which the walk shows the folder it reads.

class IProgressSink
{
public:
    virtual ~IProgressSink() = default;
    // The size, NUL included, of the buffer that the status text is read
    // into: a longer text would not be read back whole.
    virtual int Capacity() = 0;
    // Copies at most capacity - 1 characters of the status text and a NUL.
    virtual void ReadStatus(char* buffer, int capacity) = 0;
    virtual void WriteStatus(const char* text) = 0;
};
