#include "driver/SettingsFile.h"

#include "framework/system/UniqueHandle.h"
#include "support/DriverError.h"
#include "support/FileBytes.h"

#include <windows.h>

#include <shlobj.h>

#include <fstream>
#include <sstream>

std::string SettingsFolder()
{
    char documents[MAX_PATH] = "";
    if (FAILED(SHGetFolderPathA(nullptr, CSIDL_COMMON_DOCUMENTS, nullptr, SHGFP_TYPE_CURRENT, documents)))
        throw CDriverError("no public documents folder");
    return std::string(documents) + "\\Sorvane";
}

std::string SettingsFilePath()
{
    return SettingsFolder() + "\\Sorvane.ini";
}

void RemoveSettings(bool removeFolder)
{
    const std::string path = SettingsFilePath();
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (!DeleteFileA(path.c_str()) && GetLastError() != ERROR_FILE_NOT_FOUND && GetLastError() != ERROR_PATH_NOT_FOUND)
        throw CDriverError("cannot delete " + path);
    // Only the settings file lives there; a report left by another test is
    // removed with it.
    if (removeFolder)
    {
        const std::string folder = SettingsFolder();
        WIN32_FIND_DATAA entry;
        const UniqueFindHandle find(FindFirstFileA((folder + "\\*").c_str(), &entry));
        for (bool more = bool(find); more; more = FindNextFileA(find.get(), &entry))
        {
            if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                DeleteFileA((folder + "\\" + entry.cFileName).c_str());
        }
        if (!RemoveDirectoryA(folder.c_str()) && GetLastError() != ERROR_FILE_NOT_FOUND &&
            GetLastError() != ERROR_PATH_NOT_FOUND)
            throw CDriverError("cannot remove " + folder);
    }
}

void WriteSettings(const std::vector<SettingsEntry>& entries)
{
    CreateDirectoryA(SettingsFolder().c_str(), nullptr);
    std::ofstream file(SettingsFilePath(), std::ios::binary | std::ios::trunc);
    file << "[CSorvaneDlg]\r\n";
    for (const auto& entry : entries)
        file << entry.key << '=' << entry.value << "\r\n";
    if (!file.flush())
        throw CDriverError("cannot write " + SettingsFilePath());
}

std::optional<std::string> ReadSettingsText()
{
    // Shared every way: reading never refuses the program's replacement of the file.
    return ReadFileBytes(SettingsFilePath());
}

std::vector<SettingsEntry> ReadSettings()
{
    std::vector<SettingsEntry> entries;
    const auto text = ReadSettingsText();
    if (!text)
        return entries;
    std::istringstream lines(*text);
    bool inSection = false;
    for (std::string line; std::getline(lines, line);)
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line.front() == '[')
        {
            inSection = line == "[CSorvaneDlg]";
            continue;
        }
        const auto equals = line.find('=');
        if (inSection && equals != std::string::npos)
            entries.push_back({line.substr(0, equals), line.substr(equals + 1)});
    }
    return entries;
}

std::optional<std::string> ReadSetting(const std::string& key)
{
    for (const auto& entry : ReadSettings())
    {
        if (entry.key == key)
            return entry.value;
    }
    return std::nullopt;
}
