#pragma once
// Test file extensions registered under HKEY_CLASSES_ROOT of the test's own
// prefix, with names no other test uses, and the recorder program that can
// stand in for a registered application.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "scratch_folder.h"

class CRegisteredExtension
{
public:
    // A fresh extension name, not registered yet: build its keys with Set.
    // The program identifier is padded to progIdLength characters when longer.
    explicit CRegisteredExtension(size_t progIdLength = 0)
    {
        static std::atomic<int> s_next{0};
        const std::string id = std::to_string(GetCurrentProcessId()) + "x" + std::to_string(s_next++);
        m_extension = ".sorvtest" + id;
        m_progId = "SorvaneTest.File" + id;
        if (progIdLength > m_progId.size())
            m_progId.append(progIdLength - m_progId.size(), 'p');
    }
    // Registered with commandTemplate as its "open" command.
    explicit CRegisteredExtension(const std::string& commandTemplate) : CRegisteredExtension()
    {
        Set(m_extension, m_progId);
        Set(m_progId + "\\shell\\open\\command", commandTemplate);
    }
    ~CRegisteredExtension()
    {
        RegDeleteTreeA(HKEY_CLASSES_ROOT, m_extension.c_str());
        RegDeleteKeyA(HKEY_CLASSES_ROOT, m_extension.c_str());
        RegDeleteTreeA(HKEY_CLASSES_ROOT, m_progId.c_str());
        RegDeleteKeyA(HKEY_CLASSES_ROOT, m_progId.c_str());
    }
    CRegisteredExtension(const CRegisteredExtension&) = delete;
    CRegisteredExtension& operator=(const CRegisteredExtension&) = delete;

    const std::string& Extension() const { return m_extension; }
    const std::string& ProgId() const { return m_progId; }

    // Creates the key below HKEY_CLASSES_ROOT and sets its default value
    // (of the given type; none for a null value).
    static void Set(const std::string& key, const char* value, DWORD type = REG_SZ, DWORD size = 0)
    {
        HKEY opened = nullptr;
        if (RegCreateKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &opened, nullptr) !=
            ERROR_SUCCESS)
            return;
        if (value != nullptr)
            RegSetValueExA(opened, nullptr, 0, type, reinterpret_cast<const BYTE*>(value),
                           size != 0 ? size : static_cast<DWORD>(std::strlen(value) + 1));
        RegCloseKey(opened);
    }
    static void Set(const std::string& key, const std::string& value) { Set(key, value.c_str()); }

private:
    std::string m_extension;
    std::string m_progId;
};

// launch_recorder.exe, built beside this test program.
inline std::string RecorderProgram()
{
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder = path;
    folder.erase(folder.find_last_of('\\'));
    return folder + "\\launch_recorder.exe";
}

struct Recording
{
    std::string commandLine;
    std::string currentDirectory;
};

// Points the recorder programs that this process starts at a folder of their
// own and collects what they wrote.
class CRecorderLog
{
public:
    CRecorderLog() { SetEnvironmentVariableA("SORVANE_RECORDER_DIR", m_folder.Path().c_str()); }
    ~CRecorderLog() { SetEnvironmentVariableA("SORVANE_RECORDER_DIR", nullptr); }
    CRecorderLog(const CRecorderLog&) = delete;
    CRecorderLog& operator=(const CRecorderLog&) = delete;

    // The recordings once count are there (or after 20 s), sorted by command line.
    std::vector<Recording> WaitFor(size_t count) const
    {
        std::vector<Recording> recordings;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        do
        {
            recordings = Read();
            if (recordings.size() >= count)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        } while (std::chrono::steady_clock::now() < deadline);
        std::sort(recordings.begin(), recordings.end(),
                  [](const Recording& a, const Recording& b) { return a.commandLine < b.commandLine; });
        return recordings;
    }

private:
    std::vector<Recording> Read() const
    {
        std::vector<Recording> recordings;
        WIN32_FIND_DATAA data;
        HANDLE find = FindFirstFileA((m_folder / "*.rec").c_str(), &data);
        if (find == INVALID_HANDLE_VALUE)
            return recordings;
        do
        {
            const std::string text = CScratchFolder::Read(m_folder / data.cFileName);
            const size_t lineEnd = text.find('\n');
            recordings.push_back({text.substr(0, lineEnd), text.substr(lineEnd + 1, text.size() - lineEnd - 2)});
        } while (FindNextFileA(find, &data));
        FindClose(find);
        return recordings;
    }

    CScratchFolder m_folder;
};
