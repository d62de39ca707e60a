#pragma once
// Delete: the file system and the application's message boxes behind
// DeleteFilesAfterConfirmation.
#include "actions/DeleteFiles.h"

class CFileSystemDeleteOperations : public IDeleteOperations
{
public:
    bool MayWrite(const char* path) override;
    bool Remove(const char* path) override;
    bool Confirm(const char* question) override;
    void ShowProblems(const char* message) override;
};
