// A drop target of a test's own, in a process of its own, as Explorer or an
// editor is to a program that drags files out. Run in a folder of the
// test's, it reads there "choice" (what it answers to the effects a drag
// offers: "move" takes a move when offered and a copy otherwise, as
// Explorer does within one drive; "link" takes a link when offered and
// nothing otherwise; "none" refuses every drop) and writes there, each file
// whole once it appears:
//   "ready"    "window <handle>" once its window takes drops, or "error <what>"
//   "entered"  "offered <effects>" when a drag first enters its window
//   "drop"     "offered <effects>", "chosen <effect>", then "file <path>" for
//              each file delivered as CF_HDROP, in UTF-8, one per line
// Effects are DROPEFFECT masks in decimal. It ends when its window is closed.
#include <windows.h>
#include <ole2.h>
#include <shellapi.h>

#include <cstdio>
#include <string>

#include "framework/system/ComObject.h"

namespace
{

enum class Choice
{
    MoveWhenOffered,
    LinkWhenOffered,
    Refuse,
};

std::string ReadSmallFile(const char* name)
{
    char text[64] = "";
    if (std::FILE* file = std::fopen(name, "rb"))
    {
        text[std::fread(text, 1, sizeof text - 1, file)] = '\0';
        std::fclose(file);
    }
    return text;
}

// Whole or not at all: the test reads a file as soon as it is there.
void WriteRecord(const char* name, const std::string& text)
{
    const std::string partial = std::string(name) + ".part";
    if (std::FILE* file = std::fopen(partial.c_str(), "wb"))
    {
        const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
        if (std::fclose(file) == 0 && written)
            MoveFileExA(partial.c_str(), name, MOVEFILE_REPLACE_EXISTING);
    }
}

std::string Utf8(const wchar_t* text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(size > 0 ? static_cast<size_t>(size) : 1, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
    utf8.resize(utf8.size() - 1);
    return utf8;
}

std::string DroppedFiles(IDataObject* data)
{
    FORMATETC format{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    STGMEDIUM medium{};
    if (FAILED(data->GetData(&format, &medium)))
        return "";
    std::string lines;
    const auto drop = static_cast<HDROP>(medium.hGlobal);
    const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT index = 0; index < count; ++index)
    {
        std::wstring path(DragQueryFileW(drop, index, nullptr, 0) + 1, L'\0');
        DragQueryFileW(drop, index, path.data(), static_cast<UINT>(path.size()));
        lines += "file " + Utf8(path.c_str()) + "\n";
    }
    ReleaseStgMedium(&medium);
    return lines;
}

class CRecordingDropTarget : public CComObject<IDropTarget>
{
public:
    explicit CRecordingDropTarget(Choice choice) : m_choice(choice) {}

    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject*, DWORD, POINTL, DWORD* effect) override
    {
        if (!m_entered)
            WriteRecord("entered", "offered " + std::to_string(*effect) + "\n");
        m_entered = true;
        *effect = Choose(*effect);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DragOver(DWORD, POINTL, DWORD* effect) override
    {
        *effect = Choose(*effect);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DragLeave() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD, POINTL, DWORD* effect) override
    {
        const DWORD offered = *effect;
        *effect = Choose(offered);
        WriteRecord("drop",
                    "offered " + std::to_string(offered) + "\nchosen " + std::to_string(*effect) + "\n" +
                        DroppedFiles(data));
        return S_OK;
    }

private:
    DWORD Choose(DWORD offered) const
    {
        switch (m_choice)
        {
        case Choice::MoveWhenOffered:
            return (offered & DROPEFFECT_MOVE) ? DROPEFFECT_MOVE : (offered & DROPEFFECT_COPY);
        case Choice::LinkWhenOffered:
            return offered & DROPEFFECT_LINK;
        case Choice::Refuse:
            break;
        }
        return DROPEFFECT_NONE;
    }

    const Choice m_choice;
    bool m_entered = false;
};

LRESULT CALLBACK TargetWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY)
    {
        RevokeDragDrop(window);
        PostQuitMessage(0);
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    const std::string choiceText = ReadSmallFile("choice");
    const Choice choice = choiceText == "move"   ? Choice::MoveWhenOffered
                          : choiceText == "link" ? Choice::LinkWhenOffered
                                                 : Choice::Refuse;
    const HRESULT initialised = OleInitialize(nullptr);
    if (FAILED(initialised))
    {
        WriteRecord("ready", "error OleInitialize " + std::to_string(initialised));
        return 1;
    }
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = TargetWindowProc;
    windowClass.hInstance = instance;
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = L"SorvaneTestDropTarget";
    RegisterClassW(&windowClass);
    const HWND window = CreateWindowExW(0,
                                        windowClass.lpszClassName,
                                        L"Drop target",
                                        WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                        760,
                                        200,
                                        320,
                                        240,
                                        nullptr,
                                        nullptr,
                                        instance,
                                        nullptr);
    const UniqueComPtr<IDropTarget> target(new CRecordingDropTarget(choice));
    const HRESULT registered = window ? RegisterDragDrop(window, target.get()) : E_FAIL;
    if (FAILED(registered))
    {
        WriteRecord("ready", "error RegisterDragDrop " + std::to_string(registered));
        OleUninitialize();
        return 1;
    }
    WriteRecord("ready", "window " + std::to_string(reinterpret_cast<UINT_PTR>(window)));
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
    {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    OleUninitialize();
    return 0;
}
