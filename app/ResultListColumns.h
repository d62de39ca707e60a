#pragma once
// The result list's columns, in the list's order: what each shows, its
// header, its name in the settings file and its width at first.
#include <windows.h>

#include "search/ResultOrder.h"

struct ResultListColumn
{
    ResultColumn column;
    const wchar_t* title;
    const char* storedName;
    int width;
    bool alignRight;
};

constexpr ResultListColumn kResultListColumns[] = {
    {ResultColumn::Name, L"Name", "Name", 200, false},
    {ResultColumn::Folder, L"In Folder", "InFolder", 240, false},
    {ResultColumn::Size, L"Size", "Size", 90, true},
    {ResultColumn::Modified, L"Modified", "Modified", 130, false},
};
