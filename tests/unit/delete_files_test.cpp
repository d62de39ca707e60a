#include "actions/DeleteFiles.h"
#include "unit/NumberedTexts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace
{

// Records every call as one line; the files in locked cannot be written,
// those in stuck cannot be removed.
class CRecordingDeleteOperations : public IDeleteOperations
{
public:
    std::set<std::string> locked;
    std::set<std::string> stuck;
    bool answerYes = true;
    std::string log;

    bool MayWrite(const char* path) override
    {
        log += std::string("access ") + path + "\n";
        return locked.count(path) == 0;
    }
    bool Remove(const char* path) override
    {
        log += std::string("remove ") + path + "\n";
        return stuck.count(path) == 0;
    }
    bool Confirm(const char* question) override
    {
        log += std::string("ask [") + question + "]\n";
        return answerYes;
    }
    void ShowProblems(const char* message) override { log += std::string("show [") + message + "]\n"; }
};

TEST(DeleteFilesAfterConfirmation, ConfirmedDeletesEveryFileInOrder)
{
    CRecordingDeleteOperations operations;
    EXPECT_TRUE(DeleteFilesAfterConfirmation({"C:\\a", "C:\\b", "C:\\c"}, operations));
    EXPECT_EQ("access C:\\a\naccess C:\\b\naccess C:\\c\n"
              "ask [Are you sure that you want to permenantly delete 3 files]\n"
              "remove C:\\a\nremove C:\\b\nremove C:\\c\n",
              operations.log);
}

TEST(DeleteFilesAfterConfirmation, NoDeletesNothing)
{
    CRecordingDeleteOperations operations;
    operations.answerYes = false;
    EXPECT_FALSE(DeleteFilesAfterConfirmation({"C:\\a", "C:\\b"}, operations));
    EXPECT_EQ("access C:\\a\naccess C:\\b\n"
              "ask [Are you sure that you want to permenantly delete 2 files]\n",
              operations.log);
}

TEST(DeleteFilesAfterConfirmation, OneLockedFileStopsEverythingBeforeTheQuestion)
{
    CRecordingDeleteOperations operations;
    operations.locked = {"C:\\b"};
    EXPECT_FALSE(DeleteFilesAfterConfirmation({"C:\\a", "C:\\b", "C:\\c"}, operations));
    EXPECT_EQ("access C:\\a\naccess C:\\b\naccess C:\\c\n"
              "show [File is locked: C:\\b\n]\n",
              operations.log);
}

TEST(DeleteFilesAfterConfirmation, TwelveLockedFilesShowTheFirstTenAfterTestingAll)
{
    CRecordingDeleteOperations operations;
    const std::vector<std::string> paths = NumberedTexts("C:\\r", 12);
    operations.locked.insert(paths.begin(), paths.end());
    EXPECT_FALSE(DeleteFilesAfterConfirmation(paths, operations));
    std::string expected;
    for (const std::string& path : paths)
        expected += "access " + path + "\n";
    expected += "show [";
    for (size_t i = 0; i < 10; ++i)
        expected += "File is locked: " + paths[i] + "\n";
    expected += "]\n";
    EXPECT_EQ(expected, operations.log);
}

TEST(DeleteFilesAfterConfirmation, AFileThatCannotBeRemovedDoesNotStopTheOthers)
{
    CRecordingDeleteOperations operations;
    operations.stuck = {"C:\\b"};
    EXPECT_TRUE(DeleteFilesAfterConfirmation({"C:\\a", "C:\\b", "C:\\c"}, operations));
    EXPECT_NE(std::string::npos,
              operations.log.find("remove C:\\a\nremove C:\\b\nremove C:\\c\nshow [Problem deleting: C:\\b\n]\n"))
        << operations.log;
}

TEST(DeleteFilesAfterConfirmation, RemovalStopsAtTheTenthFailure)
{
    CRecordingDeleteOperations operations;
    const std::vector<std::string> paths = NumberedTexts("C:\\s", 11);
    operations.stuck.insert(paths.begin(), paths.end());
    EXPECT_TRUE(DeleteFilesAfterConfirmation(paths, operations));
    EXPECT_NE(std::string::npos, operations.log.find("remove C:\\s10\nshow [")) << operations.log;
    EXPECT_EQ(std::string::npos, operations.log.find("remove C:\\s11")) << operations.log;
    EXPECT_NE(std::string::npos, operations.log.find("Problem deleting: C:\\s10\n]\n")) << operations.log;
}

TEST(DeleteFilesAfterConfirmation, NothingSelectedStillAsksAndCountsAsConfirmed)
{
    CRecordingDeleteOperations operations;
    EXPECT_TRUE(DeleteFilesAfterConfirmation({}, operations));
    EXPECT_EQ("ask [Are you sure that you want to permenantly delete 0 files]\n", operations.log);
}

} // namespace
