#include "actions/win32/DeleteAction.h"

#include <windows.h>

#include "actions/win32/ResultActions.h"
#include "framework/ui/AppMessageBox.h"
#include "framework/system/ExactPath.h"

bool CFileSystemDeleteOperations::MayWrite(const char* path)
{
    // What the C runtime's write-access test tells, for the exact path.
    const std::wstring exact = ExactPath(path);
    const DWORD attributes = exact.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(exact.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) == 0;
}

bool CFileSystemDeleteOperations::Remove(const char* path)
{
    const std::wstring exact = ExactPath(path);
    return !exact.empty() && DeleteFileW(exact.c_str());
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
