#include "shell/CommandLine.h"

#include <memory>
#include <utility>

namespace
{

constexpr char kSystemRoot[] = "%SystemRoot%";
// The 12 characters of the placeholder and the separator after it.
constexpr int kSystemRootSpan = 13;

void FillSystemRoot(CTextBuffer& line, const char* systemDirectory)
{
    const char* found = TextFind(line.Text(), kSystemRoot);
    if (found == nullptr)
        return;
    const int at = static_cast<int>(found - line.Text());
    line.RemoveAt(at, kSystemRootSpan);
    line.InsertAt(at, SystemRootFromDirectory(systemDirectory).Text(), 0);
}

void FillPath(CTextBuffer& line, const char* path)
{
    const char* found = TextFind(line.Text(), "%1");
    if (found == nullptr)
    {
        line.Append(" \"");
        line.Append(path);
        line.Append("\"");
        return;
    }
    const int at = static_cast<int>(found - line.Text());
    const bool quoted = at > 0 && found[-1] == '"' && found[2] == '"';
    line.RemoveAt(at, 2);
    const std::unique_ptr<CTextBuffer> rest = line.CutOut(at, -1);
    if (!quoted)
        line.Append("\"");
    line.Append(path);
    if (!quoted)
        line.Append("\"");
    line.Append(rest->Text());
}

} // namespace

CTextBuffer NormalisePath(const char* path)
{
    const bool network = path[0] == '\\' && path[1] == '\\';
    CTextBuffer rest(network ? path + 2 : path);
    rest.ReplaceAll("\\\\", "\\");
    rest.ReplaceAll("/", "\\");
    CTextBuffer normal(network ? "\\\\" : "");
    normal.Append(rest.Text());
    return normal;
}

CTextBuffer SystemRootFromDirectory(const char* systemDirectory)
{
    CTextBuffer root(systemDirectory);
    const int length = root.GetLength();
    for (int i = length - 2; i >= 0; --i)
    {
        if (root.Text()[i] == '\\')
        {
            root.RemoveAt(i, length - i);
            break;
        }
    }
    root.Append("\\");
    return root;
}

bool BuildCommandLine(const char* commandTemplate, const char* path, const char* systemDirectory,
                     CTextBuffer& commandLine)
{
    CTextBuffer line(commandTemplate);
    FillSystemRoot(line, systemDirectory);
    FillPath(line, path);
    if (line.GetLength() > kMaxCommandLineLength)
        return false;
    commandLine = std::move(line);
    return true;
}
