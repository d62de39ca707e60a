#pragma once
// Sorvane.exe started for one test: the process, its main dialog, and what a
// test needs to follow its searches from outside.
#include "driver/AppProcess.h"
#include "driver/DialogDriver.h"
#include "support/FixtureTree.h"
#include "support/Wait.h"

#include <memory>
#include <string>
#include <vector>

// The program built by this tree, as a Windows path.
std::string SorvaneExePath();

class CSorvaneSession
{
public:
    // Starts the program and waits until its main dialog is shown; then marks
    // the status line (see MarkStatus) so that the start-up search shows.
    // Throws CDriverError when no dialog appears.
    CSorvaneSession();
    // The same with arguments on the program's command line (CAppProcess).
    explicit CSorvaneSession(const std::string& arguments);
    // The same for a program already started: the walk host (driver/HeldWalk.h).
    explicit CSorvaneSession(std::unique_ptr<CAppProcess> process);

    const CAppProcess& Process() const { return *m_process; }
    const CFixtureTree& CurrentFolder() const { return m_currentFolder; }
    const CDialogDriver& Dialog() const { return m_dialog; }

    std::string Status() const;
    std::vector<std::string> Entries() const;

    // Stop enabled: a search runs.
    bool IsSearching() const;
    // Stop disabled and every control of the query enabled: no search runs.
    bool IsIdle() const;
    bool WaitForIdle(Milliseconds timeout = Milliseconds(30000)) const;
    // Idle, and no search starts from a request made before: no search is
    // running or about to start. The search text is a marker afterwards
    // (see WaitPastArmedTimers).
    bool WaitForSettled(Milliseconds timeout = Milliseconds(60000)) const;

    // What the result list did while a test waited for a requested search.
    struct ListRestart
    {
        bool cleared = false;         // it lost entries: a new search emptied it
        bool filledMeanwhile = false; // it held all `total` entries on the way
        int mostListed = 0;           // two walks at once would exceed `total`
    };
    // Waits until the list holds fewer entries than listedBefore or than at
    // any earlier look, watching how full it gets.
    ListRestart WaitForListRestart(int listedBefore, int total, Milliseconds timeout = Milliseconds(10000)) const;

    // Every search clears the status line when it starts, and nothing else
    // writes this text there: while it stays, no search has started since.
    void MarkStatus() const;
    bool StatusMarked() const;
    // A search has started since the mark and has ended.
    bool WaitForSearchSinceMark(Milliseconds timeout = Milliseconds(30000)) const;
    // The search that loading the settings starts has run.
    bool WaitForStartupSearch() const { return WaitForSearchSinceMark(); }

    // Every message posted to the program before this call has been handled,
    // or one of them opened a modal loop (a message box) that handles the
    // rest: a marker posted after them is awaited.
    // Throws CDriverError when the marker is not handled.
    void WaitForPostedMessages() const;
    // Every timer armed before this call has fired: the search text is set
    // to a new marker, which arms the save timer alone, and the save that
    // writes it is awaited. Timers of one length fire in the order they were
    // armed. The program's search text is that marker afterwards.
    bool WaitPastArmedTimers(Milliseconds timeout = Milliseconds(10000)) const;

    // The "About Sorvane" box, once shown; nullptr when it does not appear.
    HWND WaitForAboutBox(Milliseconds timeout) const;

private:
    CFixtureTree m_currentFolder; // empty, so a search of an empty folder text is quick
    std::unique_ptr<CAppProcess> m_process;
    CDialogDriver m_dialog;
};
