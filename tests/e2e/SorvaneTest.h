#pragma once
// What every end-to-end test of Sorvane shares: a clean settings file before
// the test, a start with given settings, and dates in the pickers' form.
#include "driver/SettingsFile.h"
#include "driver/SorvaneControls.h"
#include "driver/SorvaneSession.h"
#include "support/DriverError.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

class SorvaneTest : public ::testing::Test
{
protected:
    void SetUp() override { RemoveSettings(); }

    // Writes these settings, starts Sorvane and waits until the search and the
    // save that every start causes have both run (the search for at most
    // searchTimeout). The file is written without "RecursiveSearch", so the
    // start-up save shows by adding that key.
    static std::unique_ptr<CSorvaneSession> StartWith(const std::vector<SettingsEntry>& entries,
                                                      Milliseconds searchTimeout = Milliseconds(30000))
    {
        WriteSettings(entries);
        auto session = std::make_unique<CSorvaneSession>();
        if (!session->WaitForSearchSinceMark(searchTimeout))
            throw CDriverError("the search that follows the start did not run");
        // The save replaces the file whole: once the key is there, it has ended.
        if (!WaitUntil([] { return ReadSetting("RecursiveSearch").has_value(); }, Milliseconds(10000)))
            throw CDriverError("the save that follows the start did not run");
        return session;
    }

    // Starts Sorvane on folder with the filter "*" and returns once the
    // search that follows the start is seen running.
    static std::unique_ptr<CSorvaneSession> StartSearching(const std::string& folder)
    {
        WriteSettings({{"Directory", folder}, {"Filter", "*"}});
        auto session = std::make_unique<CSorvaneSession>();
        if (!WaitUntil([&] { return session->IsSearching(); }, Milliseconds(5000), Milliseconds(10)))
            throw CDriverError("no search of " + folder + " was seen running");
        return session;
    }
};

inline SYSTEMTIME MakeTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    SYSTEMTIME time{};
    time.wYear = static_cast<WORD>(year);
    time.wMonth = static_cast<WORD>(month);
    time.wDay = static_cast<WORD>(day);
    time.wHour = static_cast<WORD>(hour);
    time.wMinute = static_cast<WORD>(minute);
    time.wSecond = static_cast<WORD>(second);
    return time;
}

inline SYSTEMTIME Today()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    return now;
}

inline bool SameDay(const SYSTEMTIME& a, const SYSTEMTIME& b)
{
    return a.wYear == b.wYear && a.wMonth == b.wMonth && a.wDay == b.wDay;
}

inline bool SameDateAndTime(const SYSTEMTIME& a, const SYSTEMTIME& b)
{
    return SameDay(a, b) && a.wHour == b.wHour && a.wMinute == b.wMinute && a.wSecond == b.wSecond;
}

// The pickers' short date under LANG=C, which is also the saved form.
inline std::string DateText(const SYSTEMTIME& time)
{
    return std::to_string(time.wMonth) + "/" + std::to_string(time.wDay) + "/" + std::to_string(time.wYear);
}

inline std::string PrintTime(const SYSTEMTIME& time)
{
    char text[64];
    std::snprintf(text,
                  sizeof text,
                  "%04u-%02u-%02u %02u:%02u:%02u",
                  time.wYear,
                  time.wMonth,
                  time.wDay,
                  time.wHour,
                  time.wMinute,
                  time.wSecond);
    return text;
}

// Sorted as the result list sorts: by the user's locale, case ignored.
inline std::vector<std::string> SortedAsListed(std::vector<std::string> entries)
{
    std::sort(entries.begin(), entries.end(), [](const std::string& a, const std::string& b) {
        return CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.c_str(), -1, b.c_str(), -1) == CSTR_LESS_THAN;
    });
    return entries;
}

// The status line after a search that found count files.
inline std::string FilesFound(size_t count)
{
    return count ? std::to_string(count) + " files found" : std::string();
}

// The status line after a search that found count files and could not read
// unread folders (at least one).
inline std::string FilesFoundAndUnread(size_t count, size_t unread)
{
    return std::to_string(count) + " files found; " + std::to_string(unread) + " folders could not be read";
}

// The three ways a user ends the program: the close box, Esc, and Enter in the
// search text.
struct WayToClose
{
    const char* name;
    void (*close)(const CDialogDriver& dialog);
};
inline const WayToClose kWaysToClose[] = {
    {"the close box", [](const CDialogDriver& dialog) { PostMessageA(dialog.Window(), WM_SYSCOMMAND, SC_CLOSE, 0); }},
    {"Esc", [](const CDialogDriver& dialog) { dialog.PostKey(SorvaneId::SearchText, VK_ESCAPE); }},
    {"Enter in the search text",
     [](const CDialogDriver& dialog) {
         dialog.PostClickAt(SorvaneId::SearchText, {3, 3});
         dialog.PostKey(SorvaneId::SearchText, VK_RETURN);
     }},
};
