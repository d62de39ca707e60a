#include "driver/DropTargetProcess.h"

#include "support/DriverError.h"
#include "support/FileBytes.h"
#include "support/UnixSide.h"

#include <sstream>

namespace
{

std::optional<std::string> WaitForFile(const std::string& path, Milliseconds timeout)
{
    std::optional<std::string> text;
    WaitUntil([&] { return (text = ReadFileBytes(path)).has_value(); }, timeout);
    return text;
}

const char* ChoiceText(DropTargetChoice choice)
{
    switch (choice)
    {
    case DropTargetChoice::MoveWhenOffered:
        return "move";
    case DropTargetChoice::LinkWhenOffered:
        return "link";
    case DropTargetChoice::Refuse:
        break;
    }
    return "none";
}

} // namespace

std::string CDropTargetProcess::StartIn(const CFixtureTree& folder, DropTargetChoice choice)
{
    WriteFileBytes(folder.PathOf("choice"), ChoiceText(choice));
    return folder.Root();
}

CDropTargetProcess::CDropTargetProcess(DropTargetChoice choice)
    : m_process(WindowsPathOfUnixPath(SORVANE_DROP_TARGET_UNIX_PATH), StartIn(m_folder, choice))
{
    const std::optional<std::string> ready = WaitForFile(m_folder.PathOf("ready"), Milliseconds(20000));
    if (!ready)
        throw CDriverError("the drop target did not start");
    std::istringstream words(*ready);
    std::string word;
    UINT_PTR handle = 0;
    if (!(words >> word >> handle) || word != "window")
        throw CDriverError("the drop target failed: " + *ready);
    m_window = reinterpret_cast<HWND>(handle);
}

CDropTargetProcess::~CDropTargetProcess()
{
    PostMessageA(m_window, WM_CLOSE, 0, 0);
    m_process.WaitForExit(Milliseconds(5000));
}

POINT CDropTargetProcess::Centre() const
{
    RECT client{};
    GetClientRect(m_window, &client);
    POINT centre{(client.left + client.right) / 2, (client.top + client.bottom) / 2};
    ClientToScreen(m_window, &centre);
    return centre;
}

std::optional<DWORD> CDropTargetProcess::WaitUntilEntered(Milliseconds timeout) const
{
    const std::optional<std::string> entered = WaitForFile(m_folder.PathOf("entered"), timeout);
    if (!entered)
        return std::nullopt;
    std::istringstream words(*entered);
    std::string word;
    DWORD offered = 0;
    if (!(words >> word >> offered) || word != "offered")
        throw CDriverError("the drop target wrote: " + *entered);
    return offered;
}

std::optional<DropRecord> CDropTargetProcess::WaitForDrop(Milliseconds timeout) const
{
    const std::optional<std::string> drop = WaitForFile(m_folder.PathOf("drop"), timeout);
    if (!drop)
        return std::nullopt;
    DropRecord record;
    std::istringstream lines(*drop);
    std::string line;
    while (std::getline(lines, line))
    {
        if (line.rfind("offered ", 0) == 0)
            record.offered = std::stoul(line.substr(8));
        else if (line.rfind("chosen ", 0) == 0)
            record.chosen = std::stoul(line.substr(7));
        else if (line.rfind("file ", 0) == 0)
            record.files.push_back(line.substr(5));
    }
    return record;
}
