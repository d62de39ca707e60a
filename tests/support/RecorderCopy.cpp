#include "support/RecorderCopy.h"

#include "support/DriverError.h"
#include "support/Recorder.h"
#include "support/Wait.h"

#include <windows.h>

CRecorderCopy::CRecorderCopy(const std::string& folder, const std::string& name)
    : m_folder(folder), m_folderCreated(CreateDirectoryA(folder.c_str(), nullptr) != FALSE),
      m_path(folder + "\\" + name)
{
    if (!CopyFileA(RecorderProgram().c_str(), m_path.c_str(), FALSE))
    {
        if (m_folderCreated)
            RemoveDirectoryA(m_folder.c_str());
        throw CDriverError("cannot copy the recorder to " + m_path);
    }
}

CRecorderCopy::~CRecorderCopy()
{
    // A recorder still running holds its program file.
    WaitUntil([&] { return DeleteFileA(m_path.c_str()) != FALSE; }, Milliseconds(5000), Milliseconds(50));
    if (m_folderCreated)
        RemoveDirectoryA(m_folder.c_str());
}
