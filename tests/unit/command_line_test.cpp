#include "shell/CommandLine.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{

const char kSystem32[] = "C:\\Windows\\system32";

TEST(NormalisePath, Separators)
{
    struct Row
    {
        const char* path;
        const char* expected;
    };
    const Row rows[] = {
        {"C:\\data\\report.txt", "C:\\data\\report.txt"},
        {"C:\\data\\\\report.txt", "C:\\data\\report.txt"},
        // Slashes turn into backslashes after the doubles collapsed: // stays double.
        {"C:/data//report.txt", "C:\\data\\\\report.txt"},
        {"C:\\a\\\\\\b.txt", "C:\\a\\\\b.txt"},
        {"\\\\server\\share\\a.txt", "\\\\server\\share\\a.txt"},
        {"\\\\server\\\\share\\a.txt", "\\\\server\\share\\a.txt"},
        {"//server/share/a.txt", "\\\\server\\share\\a.txt"},
        {"a.txt", "a.txt"},
        // One backslash at the start is no network path: its double after it collapses.
        {"\\data\\\\a.txt", "\\data\\a.txt"},
        {"", ""},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.path);
        EXPECT_STREQ(row.expected, NormalisePath(row.path).Text());
    }
}

TEST(SystemRootFromDirectory, CutsAtTheLastBackslashBeforeTheEnd)
{
    struct Row
    {
        const char* directory;
        const char* expected;
    };
    const Row rows[] = {
        {"C:\\Windows\\system32", "C:\\Windows\\"},
        {"C:\\Windows\\system32\\", "C:\\Windows\\"},
        {"D:\\WINNT\\System32", "D:\\WINNT\\"},
        {"C:", "C:\\"},
        {"C", "C\\"},
        {"", "\\"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.directory);
        EXPECT_STREQ(row.expected, SystemRootFromDirectory(row.directory).Text());
    }
}

TEST(BuildCommandLine, FillsPathAndSystemRoot)
{
    struct Row
    {
        const char* name;
        const char* commandTemplate;
        const char* path;
        const char* expected;
    };
    const Row rows[] = {
        {"%1 unquoted", "notepad.exe %1", "C:\\my data\\a b.txt", "notepad.exe \"C:\\my data\\a b.txt\""},
        {"%1 already quoted gets no second pair",
         "\"C:\\windows\\system32\\notepad.exe\" \"%1\"",
         "C:\\my data\\a.txt",
         "\"C:\\windows\\system32\\notepad.exe\" \"C:\\my data\\a.txt\""},
        {"quoted %1 followed by more", "app.exe \"%1\" /view", "C:\\a.txt", "app.exe \"C:\\a.txt\" /view"},
        {"a quote on one side only", "app.exe \"%1 /view", "C:\\a.txt", "app.exe \"\"C:\\a.txt\" /view"},
        {"no placeholder: quoted path after a blank",
         "viewer.exe /view",
         "C:\\a.txt",
         "viewer.exe /view \"C:\\a.txt\""},
        {"every %1 is filled", "diff.exe %1 \"%1\"", "C:\\a.txt", "diff.exe \"C:\\a.txt\" \"C:\\a.txt\""},
        {"%1 alone", "%1", "C:\\a.exe", "\"C:\\a.exe\""},
        {"system root",
         "%SystemRoot%\\system32\\NOTEPAD.EXE %1",
         "C:\\a.txt",
         "C:\\Windows\\system32\\NOTEPAD.EXE \"C:\\a.txt\""},
        {"system root with quoted %1",
         "\"%SystemRoot%\\notepad.exe\" \"%1\"",
         "C:\\a.txt",
         "\"C:\\Windows\\notepad.exe\" \"C:\\a.txt\""},
        {"system root in other case is left",
         "%systemroot%\\notepad.exe %1",
         "C:\\a.txt",
         "%systemroot%\\notepad.exe \"C:\\a.txt\""},
        {"only the first system root is filled",
         "%SystemRoot%\\a.exe %SystemRoot%\\b %1",
         "C:\\a.txt",
         "C:\\Windows\\a.exe %SystemRoot%\\b \"C:\\a.txt\""},
        {"system root at the very end", "run.exe %1 %SystemRoot%", "C:\\a.txt", "run.exe \"C:\\a.txt\" C:\\Windows\\"},
        {"a path naming the system root stays as it is",
         "notepad.exe %1",
         "C:\\%SystemRoot%\\evil.txt",
         "notepad.exe \"C:\\%SystemRoot%\\evil.txt\""},
        {"a path naming the system root before the template's own",
         "\"%1\" %SystemRoot%\\x",
         "C:\\%SystemRoot%\\a.txt",
         "\"C:\\%SystemRoot%\\a.txt\" C:\\Windows\\x"},
        {"a path holding placeholders is not filled again",
         "app.exe %L /x %*",
         "C:\\100%1%L%~1%*%%.txt",
         "app.exe \"C:\\100%1%L%~1%*%%.txt\" /x "},
        {"network path", "notepad.exe \"%1\"", "\\\\server\\share\\a.txt", "notepad.exe \"\\\\server\\share\\a.txt\""},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        CTextBuffer line;
        ASSERT_TRUE(BuildCommandLine(row.commandTemplate, row.path, kSystem32, line));
        EXPECT_STREQ(row.expected, line.Text());
    }
}

TEST(BuildCommandLine, FillsTheShellsPlaceholders)
{
    struct Row
    {
        const char* commandTemplate;
        const char* expected; // for the path C:\my docs\a.txt
    };
    const Row rows[] = {
        // The path, quoted unless the template quotes it.
        {"app.exe %L", "app.exe \"C:\\my docs\\a.txt\""},
        {"app.exe \"%L\" /x", "app.exe \"C:\\my docs\\a.txt\" /x"},
        {"app.exe %~1", "app.exe \"C:\\my docs\\a.txt\""},
        {"app.exe \"%~1\"", "app.exe \"C:\\my docs\\a.txt\""},
        {"app.exe %0|%l|%D|%d|%V|%v",
         "app.exe \"C:\\my docs\\a.txt\"|\"C:\\my docs\\a.txt\"|\"C:\\my docs\\a.txt\"|"
         "\"C:\\my docs\\a.txt\"|\"C:\\my docs\\a.txt\"|\"C:\\my docs\\a.txt\""},
        // No arguments beyond the path, no item list, hot key or show state.
        {"\"app.exe\" \"%1\" %*", "\"app.exe\" \"C:\\my docs\\a.txt\" "},
        {"app.exe %*", "app.exe  \"C:\\my docs\\a.txt\""},
        {"app.exe %1 [%2%3%9%~2%~%I%i%S%s%H%h%u%U%X_] /x", "app.exe \"C:\\my docs\\a.txt\" [_] /x"},
        {"app.exe /cd:%W %1", "app.exe /cd:c:\\ \"C:\\my docs\\a.txt\""},
        {"app.exe /cd:%w %1", "app.exe /cd:c:\\ \"C:\\my docs\\a.txt\""},
        {"app.exe 100%% %1", "app.exe 100% \"C:\\my docs\\a.txt\""},
        // A "%" before anything else is text.
        {"app.exe /opacity:50% \"%1\" 5%\" %", "app.exe /opacity:50% \"C:\\my docs\\a.txt\" 5%\" %"},
        // A variable left unexpanded stays whole, its letters taken for no placeholder.
        {"\"%ProgramFiles%\\app.exe\" %1", "\"%ProgramFiles%\\app.exe\" \"C:\\my docs\\a.txt\""},
        {"%LOCALAPPDATA%\\%Vendor(x86)%\\app.exe %L", "%LOCALAPPDATA%\\%Vendor(x86)%\\app.exe \"C:\\my docs\\a.txt\""},
        {"app.exe %DATA%1", "app.exe %DATA%1 \"C:\\my docs\\a.txt\""},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.commandTemplate);
        CTextBuffer line;
        ASSERT_TRUE(BuildCommandLine(row.commandTemplate, "C:\\my docs\\a.txt", kSystem32, line));
        EXPECT_STREQ(row.expected, line.Text());
    }
}

TEST(ExpandVariables, ReplacesSetVariablesAndLeavesEverythingElse)
{
    const std::map<std::string, std::string> environment = {
        {"ProgramFiles", "C:\\Program Files"},
        {"ProgramFiles(x86)", "C:\\Program Files (x86)"},
        {"USERPROFILE", "C:\\users\\a b"},
        {"INDIRECT", "%USERPROFILE%"},
        {"_1", "one"},
        {"EMPTY", ""},
        {"A", "never"},
    };
    std::vector<std::string> asked;
    const VariableLookup lookup = [&](const char* name, CTextBuffer& value) {
        asked.emplace_back(name);
        const auto found = environment.find(name);
        if (found == environment.end())
            return false;
        value.Assign(found->second.c_str());
        return true;
    };
    struct Row
    {
        const char* text;
        const char* expected;
    };
    const Row rows[] = {
        {"\"%ProgramFiles%\\App\\app.exe\" \"%1\"", "\"C:\\Program Files\\App\\app.exe\" \"%1\""},
        {"%ProgramFiles(x86)%\\a.exe %L", "C:\\Program Files (x86)\\a.exe %L"},
        {"%_1%%_1%|%EMPTY%|", "oneone||"},
        // A name of one letter is none: "%I%i" holds two placeholders.
        {"%A%", "%A%"},
        {"%1 %USERPROFILE%", "%1 C:\\users\\a b"},
        // An unset variable stays whole: its closing "%" opens nothing.
        {"%UNSET%USERPROFILE%", "%UNSET%USERPROFILE%"},
        {"%INDIRECT%", "%USERPROFILE%"},
        {"%USERPROFILE", "%USERPROFILE"},
        {"%user profile% %1% %% % 50%", "%user profile% %1% %% % 50%"},
        {"", ""},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.text);
        EXPECT_STREQ(row.expected, ExpandVariables(row.text, lookup).Text());
    }
    // Only names of variables are looked up.
    for (const std::string& name : asked)
        EXPECT_TRUE(environment.count(name) == 1 || name == "UNSET") << name;
}

TEST(BuildCommandLine, RefusesALineLongerThan1023Characters)
{
    const std::string commandTemplate = "app.exe %1"; // 8 characters besides %1, 2 quotes added
    const std::string fits(1023 - 10, 'p');
    CTextBuffer line("unchanged");
    ASSERT_TRUE(BuildCommandLine(commandTemplate.c_str(), fits.c_str(), kSystem32, line));
    EXPECT_EQ(1023, line.GetLength());

    CTextBuffer refused("unchanged");
    EXPECT_FALSE(BuildCommandLine(commandTemplate.c_str(), (fits + "p").c_str(), kSystem32, refused));
    EXPECT_STREQ("unchanged", refused.Text());
}

} // namespace
