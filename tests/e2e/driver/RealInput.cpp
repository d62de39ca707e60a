#include "driver/RealInput.h"

#include "driver/InputEvents.h"
#include "driver/RemoteListView.h"
#include "support/DriverError.h"

#include <vector>

namespace
{
void Send(std::vector<INPUT>& inputs)
{
    if (SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)) != inputs.size())
        throw CDriverError("SendInput failed");
}
} // namespace

void ClickOnScreen(POINT point, int clicks)
{
    std::vector<INPUT> inputs{MouseInput(point, MOUSEEVENTF_MOVE)};
    for (int click = 0; click < clicks; ++click)
    {
        inputs.push_back(MouseInput(point, MOUSEEVENTF_LEFTDOWN));
        inputs.push_back(MouseInput(point, MOUSEEVENTF_LEFTUP));
    }
    Send(inputs);
}

void PressKeys(std::initializer_list<WORD> keys)
{
    std::vector<INPUT> inputs;
    for (WORD key : keys)
        inputs.push_back(KeyInput(key, 0));
    for (auto key = keys.end(); key != keys.begin();)
        inputs.push_back(KeyInput(*--key, KEYEVENTF_KEYUP));
    Send(inputs);
}

POINT ListItemCentreOnScreen(HWND list, int index)
{
    const RECT item = CRemoteListView(list).RowRect(index);
    // Left of the middle: the first column holds a name there.
    POINT centre{item.left + 20, (item.top + item.bottom) / 2};
    ClientToScreen(list, &centre);
    return centre;
}

POINT ListHeaderCentreOnScreen(HWND list, int column)
{
    const CRemoteListView remote(list);
    const RECT header = remote.HeaderRect(column);
    POINT centre{(header.left + header.right) / 2, (header.top + header.bottom) / 2};
    ClientToScreen(remote.Header(), &centre);
    return centre;
}

void RightClickOnScreen(POINT point)
{
    std::vector<INPUT> inputs{MouseInput(point, MOUSEEVENTF_MOVE),
                              MouseInput(point, MOUSEEVENTF_RIGHTDOWN),
                              MouseInput(point, MOUSEEVENTF_RIGHTUP)};
    Send(inputs);
}
