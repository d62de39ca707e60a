#include "support/Recorder.h"

#include "framework/system/UniqueHandle.h"
#include "support/FileBytes.h"
#include "support/UnixSide.h"

#include <windows.h>

#include <algorithm>

namespace
{
const char kFolderVariable[] = "SORVANE_RECORDER_DIR";
} // namespace

std::string RecorderProgram()
{
    return WindowsPathOfUnixPath(SORVANE_RECORDER_UNIX_PATH);
}

CRecorderLog::CRecorderLog()
{
    SetEnvironmentVariableA(kFolderVariable, m_folder.Root().c_str());
}

CRecorderLog::~CRecorderLog()
{
    SetEnvironmentVariableA(kFolderVariable, nullptr);
}

std::vector<Recording> CRecorderLog::Recordings() const
{
    std::vector<Recording> recordings;
    WIN32_FIND_DATAA entry;
    // A recorder writes "*.part" and renames it when complete.
    const UniqueFindHandle find(FindFirstFileA(m_folder.PathOf("*.rec").c_str(), &entry));
    for (bool more = bool(find); more; more = FindNextFileA(find.get(), &entry))
    {
        const std::string text = ReadFileBytes(m_folder.PathOf(entry.cFileName)).value_or("");
        const auto lineEnd = text.find('\n');
        if (lineEnd == std::string::npos)
            continue;
        std::string directory = text.substr(lineEnd + 1);
        if (!directory.empty() && directory.back() == '\n')
            directory.pop_back();
        recordings.push_back({text.substr(0, lineEnd), directory});
    }
    return SortedByCommandLine(std::move(recordings));
}

std::vector<Recording> SortedByCommandLine(std::vector<Recording> recordings)
{
    std::sort(recordings.begin(), recordings.end(), [](const Recording& a, const Recording& b) {
        return a.commandLine < b.commandLine;
    });
    return recordings;
}

std::vector<Recording> CRecorderLog::WaitFor(size_t count, Milliseconds timeout) const
{
    std::vector<Recording> recordings;
    WaitUntil(
        [&] {
            recordings = Recordings();
            return recordings.size() >= count;
        },
        timeout);
    return recordings;
}
