#pragma once
// A program of the Wine prefix (such as C:\windows\explorer.exe) replaced by
// the recorder for one test, so that the test sees how Sorvane starts it;
// put back afterwards. Only the end-to-end tests, which never run side by
// side, may replace a program.
#include <string>

class CReplacedProgram
{
public:
    // Throws CDriverError when the program cannot be moved aside.
    explicit CReplacedProgram(const std::string& path);
    ~CReplacedProgram();
    CReplacedProgram(const CReplacedProgram&) = delete;
    CReplacedProgram& operator=(const CReplacedProgram&) = delete;

private:
    std::string m_path;
    std::string m_original;
};
