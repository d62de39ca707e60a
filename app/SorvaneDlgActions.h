#pragma once
// One row of the table of the actions on the selected results
// (CSorvaneDlg::Actions in SorvaneDlg.h, after the table of controls), from
// which the buttons' clicks and enabling, the list's keys and its
// right-click menu are all derived (SorvaneDlgActions.cpp). A row is built
// by naming what applies:
// Action(IDC_DELETE).Button().Menu("&Delete\tDel").Key(VK_DELETE).NeedsSelection().RunsOnWorker(...)
#include <windows.h>

#include <memory>

#include "app/ActionJob.h"
#include "app/TableRows.h"

class CSorvaneDlg;

struct ActionRow
{
    // The command: the id of the action's button, or of its menu item when
    // it has no button; 0 for a key alone.
    int id;
    bool button = false;
    // The right-click menu's item, with its mnemonic and the name of its
    // key; none for an action that is not in the menu.
    const char* menuText = nullptr;
    // The key that runs it in the result list, with or without Ctrl.
    WORD key = 0;
    bool withControl = false;
    // Does nothing while no entry is selected.
    bool needsSelection = false;
    // Only reads the list, so it stays at hand while an action runs.
    bool onlyReadsList = false;
    // Runs on the window's thread, at once...
    void (CSorvaneDlg::*run)() = nullptr;
    // ...or on the worker, one search or action at a time: what to do, once
    // any question has been answered, or nothing.
    std::unique_ptr<CActionJob> (CSorvaneDlg::*prepare)() = nullptr;

    constexpr ActionRow Button() const
    {
        ActionRow row = *this;
        row.button = true;
        return row;
    }
    constexpr ActionRow Menu(const char* text) const
    {
        ActionRow row = *this;
        row.menuText = text;
        return row;
    }
    constexpr ActionRow Key(WORD virtualKey) const
    {
        ActionRow row = *this;
        row.key = virtualKey;
        return row;
    }
    constexpr ActionRow CtrlKey(WORD virtualKey) const
    {
        ActionRow row = Key(virtualKey);
        row.withControl = true;
        return row;
    }
    constexpr ActionRow NeedsSelection() const
    {
        ActionRow row = *this;
        row.needsSelection = true;
        return row;
    }
    constexpr ActionRow OnlyReadsList() const
    {
        ActionRow row = *this;
        row.onlyReadsList = true;
        return row;
    }
    constexpr ActionRow Runs(void (CSorvaneDlg::*handler)()) const
    {
        ActionRow row = *this;
        row.run = handler;
        return row;
    }
    constexpr ActionRow RunsOnWorker(std::unique_ptr<CActionJob> (CSorvaneDlg::*handler)()) const
    {
        ActionRow row = *this;
        row.prepare = handler;
        return row;
    }
};

constexpr ActionRow Action(int id)
{
    ActionRow row{};
    row.id = id;
    return row;
}

using ActionTable = TableRows<ActionRow>;
