#pragma once
// How the main dialog's searches and actions reach the file system: the
// platform's calls for whatever a test host leaves empty.
#include <functional>
#include <memory>

#include "actions/DeleteFiles.h"
#include "actions/TextFileScan.h"
#include "search/FolderEnumerator.h"

struct FileSystemAccess
{
    // The searches' folder enumeration.
    std::shared_ptr<IFolderEnumerator> folders;
    // A reader for each Text For Search.
    std::function<std::unique_ptr<ITextFileReader>()> textReaders;
    // Delete's removal of one file for good.
    FileOperation deleteFile;
};
