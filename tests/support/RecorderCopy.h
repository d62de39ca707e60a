#pragma once
// A copy of the recorder program where a registration names it through a
// variable (%SystemRoot%, %ProgramFiles%), removed once the recorders
// started from it have ended.
#include <string>

class CRecorderCopy
{
public:
    // The copy at folder\name; folder is created when missing (and then
    // removed again). Throws CDriverError.
    CRecorderCopy(const std::string& folder, const std::string& name);
    ~CRecorderCopy();
    CRecorderCopy(const CRecorderCopy&) = delete;
    CRecorderCopy& operator=(const CRecorderCopy&) = delete;

    const std::string& Path() const { return m_path; }

private:
    std::string m_folder;
    bool m_folderCreated;
    std::string m_path;
};
