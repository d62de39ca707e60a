// The handle owners: which values count as empty, the caller's last error
// across a close, and one owner for both handles of a started process.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "framework/system/UniqueHandle.h"

namespace
{

TEST(UniqueKernelHandle, NullAndInvalidHandleValueAreBothEmpty)
{
    // CreateFile fails with the one, CreateEvent or OpenProcess with the other.
    for (HANDLE failed : {HANDLE(nullptr), INVALID_HANDLE_VALUE})
    {
        UniqueKernelHandle handle(failed);
        EXPECT_FALSE(handle);
        EXPECT_EQ(handle.release(), failed);
    }
    const UniqueKernelHandle event(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    EXPECT_TRUE(event);
}

TEST(UniqueKernelHandle, ResetKeepsTheCallersLastError)
{
    // A value that is no handle: closing it fails and sets an error of its own.
    const HANDLE notAHandle = reinterpret_cast<HANDLE>(0x5A5A0);
    ASSERT_FALSE(CloseHandle(notAHandle));
    ASSERT_NE(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));

    UniqueKernelHandle handle(notAHandle);
    SetLastError(ERROR_FILE_NOT_FOUND);
    handle.reset();
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
    EXPECT_FALSE(handle);
}

TEST(UniqueProcessInformation, ClosesTheProcessAndTheThreadHandle)
{
    char system[MAX_PATH] = "";
    ASSERT_NE(GetSystemDirectoryA(system, MAX_PATH), 0u);
    std::string commandLine = std::string("\"") + system + "\\cmd.exe\" /c exit";
    HANDLE process = nullptr;
    HANDLE thread = nullptr;
    DWORD flags = 0;
    {
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        UniqueProcessInformation started;
        ASSERT_TRUE(CreateProcessA(nullptr,
                                   commandLine.data(),
                                   nullptr,
                                   nullptr,
                                   FALSE,
                                   CREATE_NO_WINDOW,
                                   nullptr,
                                   nullptr,
                                   &startup,
                                   started.put()));
        EXPECT_NE(started.processId(), 0u);
        EXPECT_EQ(WaitForSingleObject(started.process(), 30000), WAIT_OBJECT_0);

        UniqueProcessInformation moved(std::move(started));
        EXPECT_EQ(started.process(), nullptr);
        process = moved.process();
        thread = moved.thread();
        ASSERT_TRUE(GetHandleInformation(process, &flags));
        ASSERT_TRUE(GetHandleInformation(thread, &flags));
    }
    EXPECT_FALSE(GetHandleInformation(process, &flags)) << "the process handle is still open";
    EXPECT_FALSE(GetHandleInformation(thread, &flags)) << "the thread handle is still open";
}

} // namespace
