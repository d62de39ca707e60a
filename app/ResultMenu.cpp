/*
 * Builds a popup menu for a single call, tracks it until it closes and destroys it on every way
 * out.
 */
#include "app/ResultMenu.h"

#include <memory>
#include <type_traits>

namespace
{

struct MenuDestroyer
{
    // unique_ptr calls this only for a handle that is not null.
    void operator()(HMENU menu) const { DestroyMenu(menu); }
};
using UniqueMenu = std::unique_ptr<std::remove_pointer_t<HMENU>, MenuDestroyer>;

} // namespace

UINT ChooseFromPopupMenu(HWND owner, POINT place, const std::vector<PopupMenuItem>& items)
{
    const UniqueMenu menu(CreatePopupMenu());
    if (!menu)
        return 0;
    for (const PopupMenuItem& item : items)
    {
        // One item that cannot be appended gives up the whole menu before it is shown.
        if (!AppendMenuA(menu.get(), MF_STRING | (item.enabled ? MF_ENABLED : MF_GRAYED), item.id, item.text))
            return 0;
    }
    // The choice comes back here rather than as a command to the owner.
    return static_cast<UINT>(TrackPopupMenu(
        menu.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, place.x, place.y, 0, owner, nullptr));
}
