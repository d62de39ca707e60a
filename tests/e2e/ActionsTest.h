#pragma once
// What the tests of the actions on selected results share: no reports left
// by an earlier test, a start on a fixture folder, selecting entries by their
// text, and the message boxes that the actions show.
#include "SorvaneTest.h"

#include "driver/MessageBoxes.h"
#include "driver/RealInput.h"
#include "driver/RemoteListView.h"
#include "driver/SorvaneControls.h"
#include "support/FileBytes.h"
#include "support/Recorder.h"
#include "support/StartedPrograms.h"
#include "support/TestFileType.h"

#include <algorithm>

using Strings = std::vector<std::string>;

class ActionsTest : public SorvaneTest
{
protected:
    void SetUp() override
    {
        SorvaneTest::SetUp();
        DeleteFileIfThere(ReportPath("report.txt"));
        DeleteFileIfThere(ReportPath("find.txt"));
    }

    // Where Sorvane writes a report: beside its settings file.
    static std::string ReportPath(const std::string& name) { return SettingsFolder() + "\\" + name; }

    // What the recorder records when started for path: one quoted argument,
    // however the template quotes "%1".
    static Recording Opened(const std::string& path)
    {
        return {"\"" + RecorderProgram() + "\" \"" + path + "\"", "c:\\"};
    }

    // Starts Sorvane on folder with the filter "*", once its first search has run.
    static std::unique_ptr<CSorvaneSession> StartOn(const std::string& folder)
    {
        return StartWith({{"Directory", folder}, {"Filter", "*"}});
    }

    // Selects exactly these entries of the result list, as clicks would.
    static void Select(const CSorvaneSession& session, const Strings& entries)
    {
        const Strings items = session.Entries();
        std::vector<int> indexes;
        for (const auto& entry : entries)
        {
            const auto found = std::find(items.begin(), items.end(), entry);
            if (found == items.end())
                throw CDriverError("the result list has no entry " + entry);
            indexes.push_back(static_cast<int>(found - items.begin()));
        }
        session.Dialog().SelectListItems(SorvaneId::Results, indexes);
    }

    // Sorts the result list by size, descending, with the user's two clicks
    // on the Size column's header, apart so that they make no double-click.
    static void SortBySizeDescending(const CSorvaneSession& session)
    {
        constexpr int kSizeColumn = 2;
        HWND list = session.Dialog().Item(SorvaneId::Results);
        for (const int arrow : {1, -1})
        {
            POINT point = ListHeaderCentreOnScreen(list, kSizeColumn);
            point.x += arrow == 1 ? 0 : 20;
            ClickOnScreen(point);
            if (!WaitUntil([&] { return CRemoteListView(list).SortArrow(kSizeColumn) == arrow; }, Milliseconds(5000)))
                throw CDriverError("a click on the Size header did not sort the list");
        }
    }

    static Strings SelectedEntries(const CSorvaneSession& session)
    {
        const Strings items = session.Entries();
        Strings selected;
        for (int index : session.Dialog().SelectedListItems(SorvaneId::Results))
            selected.push_back(items.at(static_cast<size_t>(index)));
        return selected;
    }

    // Clicks the button of an action that ends without a message box, and
    // waits for its end: the actions run on a worker, Stop enabled and the
    // query's controls disabled until they end.
    static void RunAction(const CSorvaneSession& session, int button)
    {
        session.Dialog().Click(button);
        if (!session.WaitForIdle())
            throw CDriverError("the action of button " + std::to_string(button) + " did not end");
    }

    // The platform's own words for a full disk.
    static std::string DiskFullText()
    {
        char text[256] = "";
        FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr,
                       ERROR_DISK_FULL,
                       0,
                       text,
                       sizeof text,
                       nullptr);
        std::string words = text;
        while (!words.empty() && (words.back() == '\n' || words.back() == '\r'))
            words.pop_back();
        return words;
    }

    // The text of the message box that comes next, answered with button.
    static std::string AnswerNextBox(const CSorvaneSession& session, int button)
    {
        HWND box = WaitForMessageBox(session);
        if (!box)
            throw CDriverError("no message box appeared");
        const std::string text = MessageBoxText(box);
        AnswerMessageBox(box, button);
        return text;
    }

    // No message box, once everything posted to the program so far has been
    // handled: a box that an action shows would be up by then.
    static bool NoMessageBox(const CSorvaneSession& session)
    {
        session.WaitForPostedMessages();
        return WaitForMessageBox(session, Milliseconds(0)) == nullptr;
    }

    // A program that Sorvane started by mistake announces nothing: once the
    // action's messages are handled, whatever it started is waited for until
    // it has ended, and so recorded itself; then look for a box as well.
    static bool NoMessageBoxAfterLaunchesSettle(const CSorvaneSession& session)
    {
        session.WaitForPostedMessages();
        if (!WaitForStartedProgramsToEnd(session.Process().Id()))
            throw CDriverError("a program that Sorvane started still runs after 30 s");
        return NoMessageBox(session);
    }

    // No search starts from what the program has been asked so far: a search
    // timer armed by it would fire before the save that WaitPastArmedTimers
    // awaits. An action writes the status line until its end, so the mark
    // comes once it has ended. The search text is a marker afterwards.
    static bool NoSearchFollows(const CSorvaneSession& session)
    {
        if (!session.WaitForIdle())
            return false;
        session.MarkStatus();
        return session.WaitPastArmedTimers() && session.StatusMarked();
    }

    // The list holds entries and no search or action runs: after a removal,
    // the search that rebuilds the list a second later has run.
    static bool WaitUntilListed(const CSorvaneSession& session, const Strings& entries)
    {
        return WaitUntil([&] { return session.IsIdle() && session.Entries() == entries; }, Milliseconds(15000));
    }
};

// The reports open with the application registered for ".txt": here the
// recorder, so that the tests see the command line that opened them.
class OpenedReportsTest : public ActionsTest
{
protected:
    // How the recorder was started for the report named name.
    static Recording OpenedReport(const std::string& name) { return Opened(ReportPath(name)); }

    CRecorderLog m_recorder;
    CTestFileType m_txt{".txt", "\"" + RecorderProgram() + "\" \"%1\""};
};

// Lines joined as a text-mode file on Windows writes them: CR LF after each.
inline std::string TextFileLines(const Strings& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";
    return text;
}
