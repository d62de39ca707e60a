#include "actions/DeleteAction.h"

#include "actions/ResultActions.h"
#include "actions/ResultSelection.h"
#include "framework/AppMessageBox.h"

#include <cstdio>
#include <io.h>

namespace
{

constexpr int kWriteAccess = 2;

} // namespace

bool FileSystemDeleteOperations::MayWrite(const char* path)
{
    return _access(path, kWriteAccess) == 0;
}

bool FileSystemDeleteOperations::Remove(const char* path)
{
    return std::remove(path) == 0;
}

bool FileSystemDeleteOperations::Confirm(const char* question)
{
    // Only an explicit Yes deletes; a box that could not be shown does not.
    return AppMessageBox(question, MB_YESNO) == IDYES;
}

void FileSystemDeleteOperations::ShowProblems(const char* message)
{
    AppMessageBox(message, MB_OK);
}

bool DeleteSelectedFiles(HWND dialog, const char* searchedFolder)
{
    FileSystemDeleteOperations operations;
    return DeleteFilesAfterConfirmation(GetSelectedPaths(dialog, searchedFolder), operations);
}
