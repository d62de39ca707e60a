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

#include "framework/ui/AppMessageBox.h"
#include "support/DriverError.h"
#include "support/MessageBoxes.h"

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
    void Run()
    {
        while (!m_stop)
        {
            HWND box = nullptr;
            if (!WaitUntil(
                    [&] {
                        box = FindMessageBox(GetCurrentProcessId(), AppName());
                        return box != nullptr || m_stop;
                    },
                    Milliseconds(60000),
                    Milliseconds(20)) ||
                box == nullptr)
                continue;
            // Kept before the click: the test reads the texts as soon as its
            // call returns. A box that will not answer shows among them.
            try
            {
                Keep(MessageBoxText(box));
                AnswerMessageBox(box, HasButton(box, IDYES) ? m_answer : IDOK);
            }
            catch (const CDriverError& error)
            {
                Keep(error.what());
            }
        }
    }

    void Keep(const std::string& text)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_texts.push_back(text);
    }

    const int m_answer;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_texts;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};
