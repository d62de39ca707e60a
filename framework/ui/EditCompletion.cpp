/*
 * Feeds the shell's autocomplete object from a string enumerator. CEditCompletion creates the
 * shell object and hands it a CCompletionList; both hold the same Offered block, so SetTexts can
 * replace the texts later without touching the list. The list works on a snapshot of its own,
 * taken by Refill when the shell calls Reset or Expand, and Next hands that out item by item. New
 * texts are therefore seen from the next Reset or Expand on, not in the middle of an enumeration.
 */
#include "framework/ui/EditCompletion.h"

#include <shlguid.h>
#include <shlobj.h>

#include <algorithm>
#include <mutex>
#include <utility>

#include "framework/system/ComBoundary.h"
#include "framework/system/UniqueHandle.h"
#include "framework/system/WideText.h"

// Shared by the dialog and the lists: the shell may read a list on a thread
// of its own.
struct CEditCompletion::Offered
{
    std::mutex lock;
    // Read and replaced only with lock held.
    std::vector<std::wstring> texts;
};

namespace
{

using Offered = CEditCompletion::Offered;

// Checks the directory attribute itself because FindExSearchLimitToDirectories is only a hint: a
// file system that does not support it returns files as well.
bool IsShownFolder(const WIN32_FIND_DATAW& found)
{
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ||
        (found.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)))
        return false;
    return wcscmp(found.cFileName, L".") != 0 && wcscmp(found.cFileName, L"..") != 0;
}

// The folders in folder (which ends in a backslash), each as folder + name.
std::vector<std::wstring> FoldersIn(const std::wstring& folder)
{
    std::vector<std::wstring> folders;
    WIN32_FIND_DATAW found{};
    UniqueFindHandle find(FindFirstFileExW((folder + L"*").c_str(),
                                           FindExInfoBasic,
                                           &found,
                                           FindExSearchLimitToDirectories,
                                           nullptr,
                                           FIND_FIRST_EX_LARGE_FETCH));
    // A folder that is missing or cannot be read counts as one without subfolders.
    if (!find)
        return folders;
    do
    {
        if (IsShownFolder(found))
            folders.push_back(folder + found.cFileName);
    } while (FindNextFileW(find.get(), &found));
    return folders;
}

bool SameIgnoringCase(const std::wstring& a, const std::wstring& b)
{
    return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()), TRUE) ==
           CSTR_EQUAL;
}

// What the shell's drop-down reads: the offered texts, then the folders of
// the folder that the shell has expanded (IACList), those of them that are
// not among the texts.
class CCompletionList final : public CComObject<IEnumString>, public IACList
{
public:
    CCompletionList(std::shared_ptr<Offered> offered, bool withFolders)
        : m_offered(std::move(offered)), m_withFolders(withFolders)
    {
    }

    // One count for both interfaces; IACList for a folder field alone.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) noexcept override
    {
        // For a list of texts alone this request falls through to the base, so the shell is not
        // offered Expand.
        if (object && iid == IID_IACList && m_withFolders)
        {
            *object = static_cast<IACList*>(this);
            AddRef();
            return S_OK;
        }
        return CComObject<IEnumString>::QueryInterface(iid, object);
    }
    // Both bases declare AddRef and Release; these overrides serve either one, so a reference
    // taken through IACList keeps the same object alive.
    ULONG STDMETHODCALLTYPE AddRef() noexcept override { return CComObject<IEnumString>::AddRef(); }
    ULONG STDMETHODCALLTYPE Release() noexcept override { return CComObject<IEnumString>::Release(); }

    HRESULT STDMETHODCALLTYPE Next(ULONG count, LPOLESTR* texts, ULONG* fetched) noexcept override
    {
        if (!texts || (count > 1 && !fetched))
            return E_POINTER;
        // With three items, m_next at 2 and a count of 5, one text is given, fetched is 1 and the
        // result is S_FALSE. Running out of memory ends the batch the same way: the texts already
        // given stay valid and m_next stands at the first one not given.
        ULONG given = 0;
        while (given < count && m_next < m_items.size())
        {
            const std::wstring& item = m_items[m_next];
            const size_t bytes = (item.size() + 1) * sizeof(wchar_t);
            // The caller frees each text with CoTaskMemFree, so it has to come from the COM
            // allocator.
            auto* copy = static_cast<LPOLESTR>(CoTaskMemAlloc(bytes));
            if (!copy)
                break;
            memcpy(copy, item.c_str(), bytes);
            texts[given++] = copy;
            ++m_next;
        }
        if (fetched)
            *fetched = given;
        return given == count ? S_OK : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE Skip(ULONG count) noexcept override
    {
        m_next = std::min(m_items.size(), m_next + count);
        return m_next < m_items.size() ? S_OK : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE Reset() noexcept override
    {
        return AtComBoundary([&] {
            Refill();
            return S_OK;
        });
    }
    HRESULT STDMETHODCALLTYPE Clone(IEnumString** copy) noexcept override
    {
        if (!copy)
            return E_POINTER;
        *copy = nullptr;
        return AtComBoundary([&] {
            // The clone shares the offered texts but gets its own copy of the snapshot and
            // position, so it continues from the same item without reading the folder again.
            auto* clone = new CCompletionList(m_offered, m_withFolders);
            clone->m_expanded = m_expanded;
            clone->m_items = m_items;
            clone->m_next = m_next;
            *copy = clone;
            return S_OK;
        });
    }

    // The shell asks for the folders of what is typed up to its last backslash.
    HRESULT STDMETHODCALLTYPE Expand(LPCWSTR folder) noexcept override
    {
        if (!folder)
            return E_POINTER;
        return AtComBoundary([&] {
            // Kept, so that a later Reset lists this folder afresh.
            m_expanded = folder;
            Refill();
            return S_OK;
        });
    }

private:
    // Builds the new list aside and swaps it in at the end: if reading or allocating throws, the
    // old items and position remain.
    void Refill()
    {
        std::vector<std::wstring> items;
        {
            // Held for the copy alone, so a slow disk or network folder read below cannot block
            // SetTexts in the dialog.
            std::lock_guard<std::mutex> held(m_offered->lock);
            items = m_offered->texts;
        }
        const size_t offeredCount = items.size();
        if (m_withFolders && !m_expanded.empty() && m_expanded.back() == L'\\')
        {
            for (std::wstring& folder : FoldersIn(m_expanded))
            {
                // Worked out anew for each folder, since push_back may move the items and
                // invalidate iterators.
                const auto offeredEnd = items.begin() + static_cast<std::ptrdiff_t>(offeredCount);
                if (std::none_of(items.begin(), offeredEnd, [&](const std::wstring& text) {
                        return SameIgnoringCase(text, folder);
                    }))
                    items.push_back(std::move(folder));
            }
        }
        m_items = std::move(items);
        m_next = 0;
    }

    std::shared_ptr<Offered> m_offered;
    bool m_withFolders;
    std::wstring m_expanded;
    std::vector<std::wstring> m_items;
    size_t m_next = 0;
};

} // namespace

CEditCompletion::~CEditCompletion()
{
    // Released here, not by the member's own destructor, which would run only after CoUninitialize
    // had closed the apartment.
    m_autoComplete.reset();
    if (m_apartment)
        CoUninitialize();
}

bool CEditCompletion::Attach(HWND edit, CompletedFrom from)
{
    // The shell's completion is a COM object of this thread's apartment.
    if (!m_apartment)
        m_apartment = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    // Fails on a thread that is already in a multithreaded apartment. A thread initialised before
    // as apartment-threaded gives S_FALSE, which counts as success and still needs the
    // CoUninitialize in the destructor.
    if (!m_apartment)
        return false;
    // SetTexts may have run first; its block is then kept, with the texts in it.
    if (!m_offered)
        m_offered = std::make_shared<Offered>();
    if (FAILED(CoCreateInstance(CLSID_AutoComplete,
                                nullptr,
                                CLSCTX_INPROC_SERVER,
                                IID_IAutoComplete2,
                                reinterpret_cast<void**>(m_autoComplete.put()))))
        return false;
    UniqueComPtr<IEnumString> list(new CCompletionList(m_offered, from == CompletedFrom::TextsAndFolders));
    if (FAILED(m_autoComplete.get()->Init(edit, list.get(), nullptr, nullptr)))
        return false;
    m_autoComplete.get()->SetOptions(ACO_AUTOSUGGEST);
    return true;
}

void CEditCompletion::SetTexts(const std::vector<std::string>& texts)
{
    std::vector<std::wstring> wide;
    for (const std::string& text : texts)
    {
        std::wstring converted;
        // A text that does not convert exactly is left out; the others are still offered.
        if (AnsiToWideExactly(text, converted))
            wide.push_back(std::move(converted));
    }
    if (!m_offered)
        m_offered = std::make_shared<Offered>();
    // Taken only after all conversions, so the lock covers just the move.
    std::lock_guard<std::mutex> held(m_offered->lock);
    m_offered->texts = std::move(wide);
}

bool CEditCompletion::IsDroppedDown() const
{
    if (!m_autoComplete)
        return false;
    UniqueComPtr<IAutoCompleteDropDown> dropDown;
    if (FAILED(
            m_autoComplete.get()->QueryInterface(IID_IAutoCompleteDropDown, reinterpret_cast<void**>(dropDown.put()))))
        return false;
    DWORD status = 0;
    return SUCCEEDED(dropDown.get()->GetDropDownStatus(&status, nullptr)) && (status & ACDD_VISIBLE);
}
