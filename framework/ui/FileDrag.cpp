#include "framework/ui/FileDrag.h"

#include <windows.h>
#include <ole2.h>

#include "framework/system/ComObject.h"
#include "framework/ui/FileDropData.h"

namespace
{

// OLE on this thread for one scope: OleInitialize registers the window
// class of the platform's drag loop, which DoDragDrop needs.
class COleScope
{
public:
    COleScope() : m_initialised(SUCCEEDED(OleInitialize(nullptr))) {}
    ~COleScope()
    {
        if (m_initialised)
            OleUninitialize();
    }
    COleScope(const COleScope&) = delete;
    COleScope& operator=(const COleScope&) = delete;

    explicit operator bool() const { return m_initialised; }

private:
    const bool m_initialised;
};

// A drag with the left button: dropped when it is released, cancelled by
// Esc or by the right button.
class CLeftButtonDropSource : public CComObject<IDropSource>
{
public:
    // Nothing here can throw: the platform's frames lie on either side.
    HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escapePressed, DWORD keyState) noexcept override
    {
        if (escapePressed || (keyState & MK_RBUTTON))
            return DRAGDROP_S_CANCEL;
        if (!(keyState & MK_LBUTTON))
            return DRAGDROP_S_DROP;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD) noexcept override { return DRAGDROP_S_USEDEFAULTCURSORS; }
};

} // namespace

FileDropEffect DragFilesOut(const std::vector<std::string>& paths)
{
    const COleScope ole;
    if (!ole)
        return FileDropEffect::None;
    const UniqueComPtr<IDataObject> data = CreateFileDropData(paths);
    if (!data)
        return FileDropEffect::None;
    const UniqueComPtr<IDropSource> source(new CLeftButtonDropSource);
    DWORD effect = DROPEFFECT_NONE;
    if (DoDragDrop(data.get(), source.get(), DROPEFFECT_COPY | DROPEFFECT_LINK, &effect) != DRAGDROP_S_DROP)
        return FileDropEffect::None;
    // A target may answer with more than the one effect it carried out.
    if (effect & DROPEFFECT_COPY)
        return FileDropEffect::Copy;
    if (effect & DROPEFFECT_LINK)
        return FileDropEffect::Link;
    return FileDropEffect::None;
}
