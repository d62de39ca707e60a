#pragma once
// launch_recorder.exe stands in for an application that Sorvane starts: it
// writes the command line it received and its current directory into the
// folder named by SORVANE_RECORDER_DIR, one file per start.
#include "support/FixtureTree.h"
#include "support/Wait.h"

#include <ostream>
#include <string>
#include <vector>

// The recorder program as a Windows path, to put into a command template.
std::string RecorderProgram();

struct Recording
{
    std::string commandLine;
    std::string currentDirectory;
    bool operator==(const Recording& other) const
    {
        return commandLine == other.commandLine && currentDirectory == other.currentDirectory;
    }
};

inline std::ostream& operator<<(std::ostream& out, const Recording& recording)
{
    return out << "{" << recording.commandLine << " | in " << recording.currentDirectory << "}";
}

// recordings in the order that CRecorderLog gives them: by command line.
std::vector<Recording> SortedByCommandLine(std::vector<Recording> recordings);

// Points the recorders started by programs that this process starts from now
// on at a folder of their own, and reads what they wrote. Create it before
// the program that will start them.
class CRecorderLog
{
public:
    CRecorderLog();
    ~CRecorderLog();
    CRecorderLog(const CRecorderLog&) = delete;
    CRecorderLog& operator=(const CRecorderLog&) = delete;

    // Every complete recording so far, sorted by command line: the order of
    // starts cannot be told from outside.
    std::vector<Recording> Recordings() const;
    // The recordings once there are at least count, or after timeout.
    std::vector<Recording> WaitFor(size_t count, Milliseconds timeout = Milliseconds(20000)) const;

private:
    CFixtureTree m_folder;
};
