// Random templates, paths and system folders: the command line never grows
// past its limit, and the file's path always stands in it whole, between
// quotes, whatever the path holds ("%SystemRoot%", quotes of its own, the
// shell's placeholders, variables).
#include <cstdint>
#include <string>

#include "shell/CommandLine.h"

namespace
{

void Check(bool ok)
{
    if (!ok)
        __builtin_trap();
}

// Three NUL-separated texts; placeholders are made likely.
std::string Piece(const std::string& all, size_t& from)
{
    size_t end = all.find('\0', from);
    std::string piece = all.substr(from, end == std::string::npos ? std::string::npos : end - from);
    from = end == std::string::npos ? all.size() : end + 1;
    std::string expanded;
    for (char c : piece)
    {
        if (c == '\x01')
            expanded += "%1";
        else if (c == '\x02')
            expanded += "%SystemRoot%";
        else if (c == '\x03')
            expanded += "\"%1\"";
        else if (c == '\x04')
            expanded += "%L";
        else if (c == '\x05')
            expanded += "%~1";
        else if (c == '\x06')
            expanded += "%*";
        else if (c == '\x07')
            expanded += "%ProgramFiles%";
        else
            expanded += c;
    }
    return expanded;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string all(reinterpret_cast<const char*>(data), size);
    size_t from = 0;
    std::string commandTemplate = Piece(all, from);
    std::string path = Piece(all, from);
    std::string systemDirectory = Piece(all, from);
    // A variable whose value holds a placeholder of its own.
    const CTextBuffer expanded = ExpandVariables(commandTemplate.c_str(), [](const char* name, CTextBuffer& value) {
        if (std::string(name) != "ProgramFiles")
            return false;
        value.Assign("C:\\100%1 Files");
        return true;
    });

    CTextBuffer commandLine("unchanged");
    if (!BuildCommandLine(expanded.Text(), path.c_str(), systemDirectory.c_str(), commandLine))
    {
        Check(std::string(commandLine.Text()) == "unchanged");
        return 0;
    }
    std::string line = commandLine.Text();
    Check(line.size() <= size_t(kMaxCommandLineLength));
    std::string quoted = "\"" + path + "\"";
    Check(line.find(quoted) != std::string::npos);
    return 0;
}
