// The data object that a drag of files offers, read as a drop target reads it.
#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/FileDropData.h"

namespace
{

// The request for a file list that the tests start from: the whole content (index -1), for no
// particular device. Callers change only the medium, which is a set of bits and may name several
// at once.
FORMATETC FileDropFormat(DWORD tymed = TYMED_HGLOBAL)
{
    return {CF_HDROP, nullptr, DVASPECT_CONTENT, -1, tymed};
}

// The names after the DROPFILES header up to the empty name that ends them,
// NULs included.
std::wstring NameBlock(const STGMEDIUM& medium, DROPFILES& header)
{
    // The block must stay locked while bytes and names point into it; the header and the names are
    // copied out before the unlock.
    const auto* bytes = static_cast<const char*>(GlobalLock(medium.hGlobal));
    // GlobalSize may be larger than what was asked for at allocation, so it only bounds the scan
    // and does not tell where the names end.
    const size_t size = GlobalSize(medium.hGlobal);
    header = *reinterpret_cast<const DROPFILES*>(bytes);
    // pFiles is an offset in bytes from the start of the block, so it is added before the cast to
    // wide characters.
    const auto* names = reinterpret_cast<const wchar_t*>(bytes + header.pFiles);
    const size_t room = (size - header.pFiles) / sizeof(wchar_t);
    size_t length = 0;
    // Stops at the second of two NULs in a row. For "a", NUL, NUL that is index 2, and the block
    // returned has 3 characters. The length > 0 test keeps names[length - 1] from reading before
    // the first name.
    while (length < room && !(length > 0 && names[length] == L'\0' && names[length - 1] == L'\0'))
        ++length;
    // Without a double NUL the whole room is returned, which stays within the allocation.
    std::wstring block(names, length < room ? length + 1 : room);
    GlobalUnlock(medium.hGlobal);
    return block;
}

TEST(FileDropData, OffersThePathsAsWideDropFiles)
{
    // UTF-8, this program's code page as Sorvane's.
    const std::vector<std::string> paths = {
        "C:\\b\\report 2024.txt", "D:\\\xD0\xB4\xD0\xB0\\\xF0\x9F\x98\x80.txt", "\\\\server\\share\\a.txt "};
    const UniqueComPtr<IDataObject> data = CreateFileDropData(paths);
    ASSERT_TRUE(data);

    FORMATETC format = FileDropFormat();
    STGMEDIUM first{};
    ASSERT_EQ(data.get()->GetData(&format, &first), S_OK);
    ASSERT_EQ(first.tymed, static_cast<DWORD>(TYMED_HGLOBAL));
    // A null pUnkForRelease leaves the freeing of the memory to the receiver, through
    // ReleaseStgMedium.
    EXPECT_EQ(first.pUnkForRelease, nullptr);
    DROPFILES header{};
    std::wstring expected;
    for (const wchar_t* name :
         {L"C:\\b\\report 2024.txt", L"D:\\\u0434\u0430\\\U0001F600.txt", L"\\\\server\\share\\a.txt "})
        expected += std::wstring(name) + L'\0';
    // Each name brings its own NUL and one more ends the list. The blank at the end of the third
    // path must survive too.
    EXPECT_EQ(NameBlock(first, header), expected + L'\0');
    EXPECT_EQ(header.pFiles, sizeof(DROPFILES));
    EXPECT_TRUE(header.fWide);

    // Each receiver frees what it got: a second one gets memory of its own.
    STGMEDIUM second{};
    ASSERT_EQ(data.get()->GetData(&format, &second), S_OK);
    EXPECT_NE(second.hGlobal, first.hGlobal);
    // Released before the second block is read, so the reads below also show that the second does
    // not depend on the first.
    ReleaseStgMedium(&first);
    const auto drop = static_cast<HDROP>(second.hGlobal);
    // The index 0xFFFFFFFF asks for the number of files; other indexes count from 0, so 1 below is
    // the second path.
    ASSERT_EQ(DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0), 3u);
    wchar_t name[MAX_PATH];
    ASSERT_GT(DragQueryFileW(drop, 1, name, MAX_PATH), 0u);
    EXPECT_EQ(std::wstring(name), L"D:\\\u0434\u0430\\\U0001F600.txt");
    // This frees the memory behind drop as well, so drop must not be used or finished separately.
    ReleaseStgMedium(&second);
}

TEST(FileDropData, OffersNoOtherFormat)
{
    const UniqueComPtr<IDataObject> data = CreateFileDropData({"C:\\a.txt"});
    ASSERT_TRUE(data);
    struct Row
    {
        FORMATETC format;
        HRESULT answer;
    };
    // The rows vary the plain request. Asking for several media succeeds as long as global memory
    // is among them; a wrong medium, format, aspect or index has the error code shown.
    const Row rows[] = {
        {FileDropFormat(), S_OK},
        {FileDropFormat(TYMED_HGLOBAL | TYMED_ISTREAM), S_OK},
        {FileDropFormat(TYMED_ISTREAM), DV_E_TYMED},
        {{CF_UNICODETEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL}, DV_E_FORMATETC},
        {{CF_HDROP, nullptr, DVASPECT_THUMBNAIL, -1, TYMED_HGLOBAL}, DV_E_FORMATETC},
        {{CF_HDROP, nullptr, DVASPECT_CONTENT, 0, TYMED_HGLOBAL}, DV_E_LINDEX},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message() << "format " << row.format.cfFormat << ", aspect " << row.format.dwAspect
                                        << ", index " << row.format.lindex << ", medium " << row.format.tymed);
        // A copy, because the row is const and both calls take a pointer to a format that is not.
        FORMATETC format = row.format;
        EXPECT_EQ(data.get()->QueryGetData(&format), row.answer);
        STGMEDIUM medium{};
        // GetData must agree with QueryGetData, and only a success leaves a medium to release.
        const HRESULT got = data.get()->GetData(&format, &medium);
        EXPECT_EQ(got, row.answer);
        if (got == S_OK)
            ReleaseStgMedium(&medium);
    }

    IEnumFORMATETC* formats = nullptr;
    ASSERT_EQ(data.get()->EnumFormatEtc(DATADIR_GET, &formats), S_OK);
    const UniqueComPtr<IEnumFORMATETC> ownedFormats(formats);
    // Room for two although one is expected: a count of 1 then shows that the list has no second
    // format.
    FORMATETC listed[2]{};
    ULONG count = 0;
    formats->Next(2, listed, &count);
    ASSERT_EQ(count, 1u);
    EXPECT_EQ(listed[0].cfFormat, CF_HDROP);
    EXPECT_EQ(listed[0].tymed, static_cast<DWORD>(TYMED_HGLOBAL));
}

TEST(FileDropData, NothingToOfferForNoPathOrOneThatDoesNotConvert)
{
    EXPECT_FALSE(CreateFileDropData({}));
    // An empty name would end the list early; a broken UTF-8 byte would name another file.
    EXPECT_FALSE(CreateFileDropData({"C:\\a.txt", ""}));
    // One path that does not convert refuses the whole list, so a drag never carries only some of
    // the files.
    EXPECT_FALSE(CreateFileDropData({"C:\\a.txt", "C:\\\xFF.txt"}));
}

} // namespace
