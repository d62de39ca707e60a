/*
 * Gives a test real files to work on without touching anything else in the temporary folder. The
 * constructor picks a name and creates the folder, the members then build paths below it, and the
 * destructor deletes the whole tree. Read, Exists and RemoveTree are static and take full paths,
 * as returned by Write or the / operator, while MakeFolder and Write take paths relative to the
 * folder.
 */
#pragma once
// A fresh folder under %TEMP% for one test, removed with everything in it.
#include <windows.h>

#include <atomic>
#include <string>

#include "framework/UniqueHandle.h"

class CScratchFolder
{
public:
    CScratchFolder()
    {
        // The process ID separates test programs running at the same time, and the counter
        // separates folders within one of them: process 4120 gets sorvane-actions-4120-0, then
        // sorvane-actions-4120-1.
        static std::atomic<int> s_next{0};
        char temp[MAX_PATH] = "";
        // The path returned ends with a backslash, so none is added before the name.
        GetTempPathA(MAX_PATH, temp);
        m_path = std::string(temp) + "sorvane-actions-" + std::to_string(GetCurrentProcessId()) + "-" +
                 std::to_string(s_next++);
        CreateDirectoryA(m_path.c_str(), nullptr);
    }
    ~CScratchFolder() { RemoveTree(m_path); }
    CScratchFolder(const CScratchFolder&) = delete;
    CScratchFolder& operator=(const CScratchFolder&) = delete;

    const std::string& Path() const { return m_path; }
    std::string operator/(const std::string& relative) const { return m_path + "\\" + relative; }

    // Creates one level only: for "a\b", the folder "a" has to be made first.
    void MakeFolder(const std::string& relative) const { CreateDirectoryA((*this / relative).c_str(), nullptr); }

    // Creates or replaces the file with exactly these bytes; returns its full path.
    std::string Write(const std::string& relative, const std::string& bytes) const
    {
        const std::string path = *this / relative;
        const UniqueFileHandle file(
            CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        DWORD written = 0;
        // CREATE_ALWAYS has already left an empty file, so there is nothing to write for empty
        // bytes.
        if (file && !bytes.empty())
            WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
        return path;
    }

    static std::string Read(const std::string& path)
    {
        std::string bytes;
        // Sharing everything lets a file be read while another program still has it open for
        // writing or is renaming it.
        const UniqueFileHandle file(CreateFileA(path.c_str(), GENERIC_READ,
                                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        // The failure is returned as text, so a comparison in a test fails with the path in its
        // message.
        if (!file)
            return "<cannot open " + path + ">";
        char chunk[65536];
        DWORD got = 0;
        // A successful read of 0 bytes marks the end of the file.
        while (ReadFile(file.get(), chunk, sizeof chunk, &got, nullptr) && got > 0)
            bytes.append(chunk, got);
        return bytes;
    }

    // True for folders as well as files.
    static bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

    // Deletes path and everything below it; attributes are cleared first, so
    // read-only files go too.
    static void RemoveTree(const std::string& path)
    {
        WIN32_FIND_DATAA data;
        UniqueFindHandle find(FindFirstFileA((path + "\\*").c_str(), &data));
        if (find)
        {
            do
            {
                const std::string name = data.cFileName;
                // These two entries are the folder itself and its parent; following them would
                // recurse without end or delete outside the tree.
                if (name == "." || name == "..")
                    continue;
                const std::string child = path + "\\" + name;
                SetFileAttributesA(child.c_str(), FILE_ATTRIBUTE_NORMAL);
                if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                    RemoveTree(child);
                else
                    DeleteFileA(child.c_str());
            } while (FindNextFileA(find.get(), &data));
        }
        // The open search keeps the folder in use, so it has to be closed before the folder can
        // go. RemoveDirectoryA also needs the folder empty, which is why the children are deleted
        // first.
        find.reset();
        RemoveDirectoryA(path.c_str());
    }

private:
    std::string m_path;
};
