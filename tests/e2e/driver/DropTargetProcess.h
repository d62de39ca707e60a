#pragma once
// hosts/drop_target.exe, a drop target in another process: what a drag
// offered it and what it received.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "driver/AppProcess.h"
#include "support/FixtureTree.h"
#include "support/Wait.h"

// How the target answers the effects that a drag offers.
enum class DropTargetChoice
{
    MoveWhenOffered, // else a copy, as Explorer within one drive
    LinkWhenOffered, // else nothing
    Refuse,
};

struct DropRecord
{
    DWORD offered = 0; // the DROPEFFECT mask offered at the drop
    DWORD chosen = 0;
    std::vector<std::string> files; // in UTF-8, as delivered
};

class CDropTargetProcess
{
public:
    // Starts the target and waits until its window takes drops. Throws
    // CDriverError.
    explicit CDropTargetProcess(DropTargetChoice choice);
    ~CDropTargetProcess();
    CDropTargetProcess(const CDropTargetProcess&) = delete;
    CDropTargetProcess& operator=(const CDropTargetProcess&) = delete;

    HWND Window() const { return m_window; }
    // The centre of its window's client area, in screen coordinates.
    POINT Centre() const;
    // The effects offered when a drag first entered its window, once one has.
    std::optional<DWORD> WaitUntilEntered(Milliseconds timeout = Milliseconds(10000)) const;
    // What the drop delivered, once there has been one.
    std::optional<DropRecord> WaitForDrop(Milliseconds timeout = Milliseconds(10000)) const;

private:
    static std::string StartIn(const CFixtureTree& folder, DropTargetChoice choice);

    CFixtureTree m_folder;
    CAppProcess m_process;
    HWND m_window = nullptr;
};
