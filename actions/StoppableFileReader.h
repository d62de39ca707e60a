#pragma once
// Text For Search's way to the files for a worker that shows its progress and
// answers Stop: each file queried is counted as begun, and once Stop has been
// asked for no further file or piece is reached, so that the scan runs
// through the files that are left at once (its report is then dropped).
#include "actions/FilesProgress.h"
#include "actions/TextFileScan.h"

class CStoppableFileReader : public ITextFileReader
{
public:
    CStoppableFileReader(ITextFileReader& files, CFilesProgress& progress) : m_files(files), m_progress(progress) {}

    bool Query(const std::string& path, uint64_t& size) override
    {
        if (m_progress.StopRequested())
            return false;
        m_progress.BeginFile();
        return m_files.Query(path, size);
    }
    bool Open(const std::string& path) override { return !m_progress.StopRequested() && m_files.Open(path); }
    size_t Read(unsigned char* into, size_t count) override
    {
        return m_progress.StopRequested() ? 0 : m_files.Read(into, count);
    }
    void Close() override { m_files.Close(); }

private:
    ITextFileReader& m_files;
    CFilesProgress& m_progress;
};
