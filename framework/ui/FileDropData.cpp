/*
 * Builds one block of bytes, a DROPFILES header followed by the wide names, and serves it through
 * IDataObject. CreateFileDropData makes the block once; the object never changes it, and each
 * successful GetData hands out a fresh global-memory copy. QueryGetData alone decides which
 * requests are met, and GetData asks it first, so the two cannot disagree.
 */
#include "framework/ui/FileDropData.h"

#include <shlobj.h>

#include <optional>

#include "framework/system/ComBoundary.h"
#include "framework/system/GlobalMemory.h"
#include "framework/system/WideText.h"

namespace
{

const FORMATETC kFileDropFormat{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};

// Each name with its NUL, then the empty name that ends the list. Nothing
// when a path is empty (it would end the list early) or does not convert.
std::optional<std::wstring> NameList(const std::vector<std::string>& paths)
{
    std::wstring names;
    for (const std::string& path : paths)
    {
        std::wstring wide;
        if (path.empty() || !AnsiToWideExactly(path, wide))
            return std::nullopt;
        names += wide;
        names += L'\0';
    }
    // For C:\a and C:\b this makes 4 + 1 + 4 + 1 + 1 = 11 characters.
    names += L'\0';
    return names;
}

class CFileDropData : public CComObject<IDataObject>
{
public:
    explicit CFileDropData(std::string block) : m_block(std::move(block)) {}

    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) noexcept override
    {
        return AtComBoundary([&] {
            if (!medium)
                return E_INVALIDARG;
            // Also turns away a null format, which is why only medium is checked above.
            const HRESULT offered = QueryGetData(format);
            if (offered != S_OK)
                return offered;
            // The receiver owns and frees what it is given.
            UniqueGlobalMemory copy = CopyToGlobalMemory(m_block.data(), m_block.size());
            if (!copy)
                return E_OUTOFMEMORY;
            medium->tymed = TYMED_HGLOBAL;
            medium->hGlobal = copy.release();
            // Null tells ReleaseStgMedium to free the memory itself instead of calling back an
            // owner.
            medium->pUnkForRelease = nullptr;
            return S_OK;
        });
    }
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) noexcept override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) noexcept override
    {
        return AtComBoundary([&] {
            if (!format)
                return E_INVALIDARG;
            if (format->cfFormat != CF_HDROP || format->dwAspect != DVASPECT_CONTENT)
                return DV_E_FORMATETC;
            if (format->lindex != -1)
                return DV_E_LINDEX;
            // tymed is a set of flags: a receiver that accepts global memory or a stream passes
            // and gets global memory.
            if (!(format->tymed & TYMED_HGLOBAL))
                return DV_E_TYMED;
            return S_OK;
        });
    }
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC* canonical) noexcept override
    {
        if (canonical)
            canonical->ptd = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) noexcept override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) noexcept override
    {
        return AtComBoundary([&] {
            if (!formats)
                return E_INVALIDARG;
            *formats = nullptr;
            // Only formats to read are listed, in keeping with SetData, which accepts nothing.
            if (direction != DATADIR_GET)
                return E_NOTIMPL;
            return SHCreateStdEnumFmtEtc(1, &kFileDropFormat, formats);
        });
    }
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) noexcept override
    {
        return OLE_E_ADVISENOTSUPPORTED;
    }
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) noexcept override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) noexcept override { return OLE_E_ADVISENOTSUPPORTED; }

private:
    // The DROPFILES block as GetData hands it out.
    const std::string m_block;
};

} // namespace

UniqueComPtr<IDataObject> CreateFileDropData(const std::vector<std::string>& paths)
{
    const std::optional<std::wstring> names = NameList(paths);
    // No paths needs its own test: NameList then returns a lone NUL, not nullopt.
    if (paths.empty() || !names)
        return UniqueComPtr<IDataObject>();
    DROPFILES header{};
    // The offset of the names from the start of the block, so they must follow the header
    // directly.
    header.pFiles = sizeof header;
    header.fWide = TRUE;
    // The string serves as a byte buffer; the explicit sizes keep the zero bytes in the header and
    // names.
    std::string block(reinterpret_cast<const char*>(&header), sizeof header);
    block.append(reinterpret_cast<const char*>(names->data()), names->size() * sizeof(wchar_t));
    return UniqueComPtr<IDataObject>(new CFileDropData(std::move(block)));
}
