#pragma once
// Deleting files for good: every file is tested for write access first, the
// user confirms the count, then the files are removed, stopping at the tenth
// failure. The platform's file and message-box calls come in through
// IDeleteOperations.
#include <string>
#include <vector>

class IDeleteOperations
{
public:
    virtual ~IDeleteOperations() = default;
    // True when the file exists and may be written to.
    virtual bool MayWrite(const char* path) = 0;
    // True when the file was removed.
    virtual bool Remove(const char* path) = 0;
    // Asks a Yes/No question; true for Yes.
    virtual bool Confirm(const char* question) = 0;
    // Shows a message with an OK button.
    virtual void ShowProblems(const char* message) = 0;
};

// Deletes the files at paths (full paths, list order). True when the user
// confirmed, whether or not every removal worked; false when the access test
// failed for any file (nothing is deleted) or the user answered No.
bool DeleteFilesAfterConfirmation(const std::vector<std::string>& paths, IDeleteOperations& operations);
