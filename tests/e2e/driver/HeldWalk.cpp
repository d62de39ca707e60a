#include "driver/HeldWalk.h"

#include "driver/HeldWalkNames.h"
#include "support/DriverError.h"
#include "support/ScopeExit.h"
#include "support/UnixSide.h"

#include <algorithm>

namespace
{
// A few for each search a test may start.
constexpr LONG kReleasedAtTheEnd = 100;
} // namespace

std::vector<std::string> AddHeldWalkFiles(CFixtureTree& tree)
{
    std::vector<std::string> files = {"a.txt", "b.txt", "hold\\c.txt", "z\\d.txt"};
    for (const auto& file : files)
        tree.AddFile(file);
    std::sort(files.begin(), files.end());
    return files;
}

std::unique_ptr<CAppProcess> StartHeldWalkHost(const std::string& currentFolder)
{
    SetEnvironmentVariableA("SORVANE_TEST_WALK", "held");
    const CScopeExit unset([] { SetEnvironmentVariableA("SORVANE_TEST_WALK", nullptr); });
    return std::make_unique<CAppProcess>(WindowsPathOfUnixPath(SORVANE_WALK_HOST_UNIX_PATH), currentFolder);
}

CHeldWalk::CHeldWalk(DWORD hostId)
    : m_held(OpenEventA(SYNCHRONIZE, FALSE, HeldWalkEventName(hostId).c_str())),
      m_release(OpenSemaphoreA(SEMAPHORE_MODIFY_STATE, FALSE, HeldWalkReleaseName(hostId).c_str()))
{
    if (!m_held || !m_release)
        throw CDriverError("the walk host has no held walk");
}

CHeldWalk::~CHeldWalk()
{
    ReleaseAll();
}

bool CHeldWalk::WaitUntilHeld(Milliseconds timeout) const
{
    return WaitForSingleObject(m_held.get(), static_cast<DWORD>(timeout.count())) == WAIT_OBJECT_0;
}

void CHeldWalk::Release(LONG count) const
{
    ReleaseSemaphore(m_release.get(), count, nullptr);
}

void CHeldWalk::ReleaseAll() const
{
    Release(kReleasedAtTheEnd);
}
