#pragma once
// Answers the application's message boxes of this process from a thread of
// its own while it lives, remembering each box's text: Yes/No boxes with the
// button given, OK boxes with OK. Message boxes block the test's thread, so
// a test that makes one needs this.
#include <windows.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "framework/AppMessageBox.h"

class CMessageBoxAnswerer
{
public:
    explicit CMessageBoxAnswerer(int yesNoAnswer = IDYES) : m_answer(yesNoAnswer), m_thread([this] { Run(); }) {}
    ~CMessageBoxAnswerer()
    {
        m_stop = true;
        m_thread.join();
    }
    CMessageBoxAnswerer(const CMessageBoxAnswerer&) = delete;
    CMessageBoxAnswerer& operator=(const CMessageBoxAnswerer&) = delete;

    std::vector<std::string> Texts() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_texts;
    }

private:
    struct Search
    {
        std::string caption;
        HWND found;
    };

    static BOOL CALLBACK Visit(HWND window, LPARAM param)
    {
        Search& search = *reinterpret_cast<Search*>(param);
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        char windowClass[16] = "";
        GetClassNameA(window, windowClass, sizeof windowClass);
        // Only a box is asked for its caption: that sends a message to the
        // window's thread, and the test's own windows belong to a thread
        // that may be waiting for this one.
        if (process != GetCurrentProcessId() || std::string(windowClass) != "#32770" || !IsWindowVisible(window) ||
            GetDlgItem(window, 0xFFFF) == nullptr)
            return TRUE;
        char caption[256] = "";
        GetWindowTextA(window, caption, sizeof caption);
        if (search.caption == caption)
        {
            search.found = window;
            return FALSE;
        }
        return TRUE;
    }

    void Run()
    {
        while (!m_stop)
        {
            Search search{AppName(), nullptr};
            EnumWindows(Visit, reinterpret_cast<LPARAM>(&search));
            if (search.found == nullptr)
            {
                Sleep(20);
                continue;
            }
            char text[4096] = "";
            GetDlgItemTextA(search.found, 0xFFFF, text, sizeof text);
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_texts.push_back(text);
            }
            const int button = GetDlgItem(search.found, IDYES) != nullptr ? m_answer : IDOK;
            SendMessageA(GetDlgItem(search.found, button), BM_CLICK, 0, 0);
            for (int i = 0; i < 500 && IsWindow(search.found); ++i)
                Sleep(10);
        }
    }

    const int m_answer;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_texts;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};
