#pragma once
// The test's side of the walk host's "held" walk: the walk waits before each
// folder whose name begins with "hold", and after the last name of each
// folder whose name begins with "listed hold", until the test lets it go on,
// so that a test can look at a running search for as long as it needs.
#include "driver/AppProcess.h"
#include "framework/system/UniqueHandle.h"
#include "support/FixtureTree.h"
#include "support/Wait.h"

#include <memory>
#include <string>
#include <vector>

// The walk host, its searches holding before "hold" folders. The current
// folder is the given one; throws CDriverError.
std::unique_ptr<CAppProcess> StartHeldWalkHost(const std::string& currentFolder);

// Adds four files to tree, one inside a "hold" folder, so that every walk of
// it holds once. Their relative paths, sorted as the result list shows them.
std::vector<std::string> AddHeldWalkFiles(CFixtureTree& tree);

class CHeldWalk
{
public:
    // The hold of the host process hostId (its dialog shown). Throws CDriverError.
    explicit CHeldWalk(DWORD hostId);
    // Lets every walk run to its end, so that the host can close.
    ~CHeldWalk();
    CHeldWalk(const CHeldWalk&) = delete;
    CHeldWalk& operator=(const CHeldWalk&) = delete;

    // True once the walk waits at a hold (the next one since the last call).
    bool WaitUntilHeld(Milliseconds timeout = Milliseconds(30000)) const;
    // Lets the walk go on past count holds.
    void Release(LONG count = 1) const;
    void ReleaseAll() const;

private:
    UniqueKernelHandle m_held;
    UniqueKernelHandle m_release;
};
