#pragma once
// A file's content replaced whole: the new bytes are written beside it,
// flushed to the disk and moved over it in one step, so that after a crash
// at any moment the file holds either its old content or its new one.
#include <windows.h>

#include <string>

// The file calls of such a write, one each, so that a test can make any
// step fail.
class CWholeFileCalls
{
public:
    virtual ~CWholeFileCalls() = default;
    // A new file at path, open for writing and shared with no one; empty on failure.
    virtual HANDLE Create(const std::wstring& path);
    virtual bool Write(HANDLE file, const char* bytes, DWORD count);
    virtual bool Flush(HANDLE file);
    // Moves from over to, replacing it, in one step.
    virtual bool Replace(const std::wstring& from, const std::wstring& to);
};

// Makes bytes the whole content of the file at path (our narrow path, reached
// exactly). False, with the file as it was and nothing left beside it, when
// any step fails; a folder that refuses new files refuses this write too.
bool WriteWholeFile(const char* path, const std::string& bytes, CWholeFileCalls& calls);
bool WriteWholeFile(const char* path, const std::string& bytes);
