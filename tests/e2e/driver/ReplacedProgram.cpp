#include "driver/ReplacedProgram.h"

#include "support/DriverError.h"
#include "support/Recorder.h"
#include "support/Wait.h"

#include <windows.h>

CReplacedProgram::CReplacedProgram(const std::string& path) : m_path(path), m_original(path + ".sorvane-test")
{
    // An original left aside by a test that died goes back first.
    if (GetFileAttributesA(m_original.c_str()) != INVALID_FILE_ATTRIBUTES)
        MoveFileExA(m_original.c_str(), m_path.c_str(), MOVEFILE_REPLACE_EXISTING);
    if (!MoveFileA(m_path.c_str(), m_original.c_str()))
        throw CDriverError("cannot move " + m_path + " aside");
    if (!CopyFileA(RecorderProgram().c_str(), m_path.c_str(), FALSE))
    {
        MoveFileA(m_original.c_str(), m_path.c_str());
        throw CDriverError("cannot put the recorder at " + m_path);
    }
}

CReplacedProgram::~CReplacedProgram()
{
    // A recorder still running holds its program file.
    WaitUntil([&] { return MoveFileExA(m_original.c_str(), m_path.c_str(), MOVEFILE_REPLACE_EXISTING) != FALSE; },
              Milliseconds(5000),
              Milliseconds(50));
}
