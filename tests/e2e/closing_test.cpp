// Closing during a search: the window goes at once and the process ends
// promptly, also while the walk is stuck inside the platform's enumeration;
// a walk that answers is stopped and waited for. The searches run in the
// walk host: the real main dialog over an enumeration of the test's choice.
#include "SorvaneTest.h"

#include "driver/AppProcess.h"
#include "driver/TopWindows.h"
#include "support/ScopeExit.h"

namespace
{
using namespace SorvaneId;

class ClosingTest : public SorvaneTest
{
protected:
    // The walk host, its searches walking as walk says.
    static std::unique_ptr<CAppProcess> StartHost(const char* walk, const CFixtureTree& currentFolder)
    {
        SetEnvironmentVariableA("SORVANE_TEST_WALK", walk);
        const CScopeExit unset([] { SetEnvironmentVariableA("SORVANE_TEST_WALK", nullptr); });
        return std::make_unique<CAppProcess>(WindowsPathOfUnixPath(SORVANE_WALK_HOST_UNIX_PATH), currentFolder.Root());
    }
};

TEST_F(ClosingTest, TheWindowGoesAndTheProcessEndsWhetherOrNotTheWalkAnswers)
{
    const struct
    {
        const char* walk;
        DWORD exitCode; // 0: every enumeration was closed before the end
    } walks[] = {{"stuck", 3}, {"endless", 0}};
    for (const auto& walk : walks)
    {
        for (const auto& way : kWaysToClose)
        {
            SCOPED_TRACE(std::string(walk.walk) + " walk, closed by " + way.name);
            RemoveSettings();
            WriteSettings({{"Directory", "C:\\anywhere"}, {"Filter", "*.txt"}});
            const CFixtureTree currentFolder;
            const auto host = StartHost(walk.walk, currentFolder);
            HWND window = WaitForDialogWindow(host->Id(), "Sorvane", Milliseconds(15000));
            ASSERT_NE(window, nullptr);
            const CDialogDriver dialog(window, host->Handle());
            ASSERT_TRUE(WaitUntil([&] { return dialog.IsEnabled(Stop); }, Milliseconds(10000)))
                << "the search that follows the start did not begin";

            way.close(dialog);
            EXPECT_TRUE(WaitUntil([&] { return !IsWindow(window) || !IsWindowVisible(window); }, Milliseconds(10000)));
            // Ending at all shows that nothing waits for the walk; how soon is the machine's.
            ASSERT_TRUE(host->WaitForExit(Milliseconds(30000))) << "still running 30 s after the close";
            EXPECT_EQ(host->ExitCode(), walk.exitCode);
        }
    }
}
} // namespace
