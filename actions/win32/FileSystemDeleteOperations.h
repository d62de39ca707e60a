#pragma once
// Delete: the file system's side of DeleteFilesAfterConfirmation. The
// user's side (the question and the problems) is the caller's.
#include "actions/DeleteFiles.h"

class CFileSystemDeleteOperations : public IDeleteOperations
{
public:
    bool MayWrite(const char* path) override;
    bool Remove(const char* path) override;
};
