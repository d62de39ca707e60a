#pragma once
// The text search's reading of files through the Win32 file calls.
#include "actions/TextFileScan.h"
#include "framework/system/UniqueHandle.h"

class CWin32FileReader : public ITextFileReader
{
public:
    bool Query(const std::string& path, uint64_t& size) override;
    bool Open(const std::string& path) override;
    size_t Read(unsigned char* into, size_t count) override;
    void Close() override;

private:
    UniqueKernelHandle m_file;
};
