#include "actions/win32/DeleteAction.h"

#include "actions/win32/ResultActions.h"
#include "framework/AppMessageBox.h"

#include <cstdio>
#include <io.h>

namespace
{

constexpr int kWriteAccess = 2;

} // namespace

bool CFileSystemDeleteOperations::MayWrite(const char* path)
{
    return _access(path, kWriteAccess) == 0;
}

bool CFileSystemDeleteOperations::Remove(const char* path)
{
    return std::remove(path) == 0;
}

bool CFileSystemDeleteOperations::Confirm(const char* question)
{
    // Only an explicit Yes deletes; a box that could not be shown does not.
    return AppMessageBox(question, MB_YESNO) == IDYES;
}

void CFileSystemDeleteOperations::ShowProblems(const char* message)
{
    AppMessageBox(message, MB_OK);
}

bool DeleteSelectedFiles(const std::vector<std::string>& paths)
{
    CFileSystemDeleteOperations operations;
    return DeleteFilesAfterConfirmation(paths, operations);
}
