#pragma once
// The file system's side of Delete and of Move to Recycle Bin, one file at
// its full path at a time (FileOperation).

// True when the file exists and may be written to (not read-only).
bool MayWriteFile(const char* path);
// Deletes the file for good; true when it is gone.
bool DeleteFileForGood(const char* path);
// Moves the file to the Recycle Bin through the shell's file operation,
// which shows nothing of its own unless the file cannot be recycled (the
// shell then asks before it destroys the file). False, with the file left
// alone, when the shell would take the path for another one (a name ending
// in a blank or a dot, a device name, MAX_PATH or more, a wildcard), names
// no file, or the operation failed or was declined.
bool MoveFileToRecycleBin(const char* path);
