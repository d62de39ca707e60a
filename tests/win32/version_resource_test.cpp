// The built Sorvane.exe describes itself: its version resource names the
// product and carries the build's version, as Explorer and installers read it.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

namespace
{

std::string WindowsPathOfUnixPath(std::string path)
{
    for (char& c : path)
        c = c == '/' ? '\\' : c;
    return "Z:" + path;
}

class CVersionResource
{
public:
    explicit CVersionResource(const std::string& file)
    {
        DWORD handle = 0;
        const DWORD size = GetFileVersionInfoSizeA(file.c_str(), &handle);
        m_data.resize(size);
        m_loaded = size > 0 && GetFileVersionInfoA(file.c_str(), 0, size, m_data.data());
    }

    bool Loaded() const { return m_loaded; }

    std::string String(const char* name)
    {
        void* value = nullptr;
        UINT length = 0;
        const std::string path = std::string("\\StringFileInfo\\040904B0\\") + name;
        if (!VerQueryValueA(m_data.data(), path.c_str(), &value, &length) || length == 0)
            return "<missing>";
        return static_cast<const char*>(value);
    }

    VS_FIXEDFILEINFO Fixed()
    {
        void* value = nullptr;
        UINT length = 0;
        VS_FIXEDFILEINFO info{};
        if (VerQueryValueA(m_data.data(), "\\", &value, &length) && length >= sizeof info)
            info = *static_cast<const VS_FIXEDFILEINFO*>(value);
        return info;
    }

private:
    std::vector<char> m_data;
    bool m_loaded = false;
};

std::string DottedVersion(DWORD high, DWORD low)
{
    return std::to_string(HIWORD(high)) + "." + std::to_string(LOWORD(high)) + "." + std::to_string(HIWORD(low));
}

TEST(CVersionResource, TheProgramNamesItselfWithTheBuildsVersion)
{
    CVersionResource version(WindowsPathOfUnixPath(SORVANE_EXE_UNIX_PATH));
    ASSERT_TRUE(version.Loaded());
    EXPECT_EQ(version.String("ProductName"), "Sorvane");
    EXPECT_EQ(version.String("OriginalFilename"), "Sorvane.exe");
    EXPECT_NE(version.String("FileDescription"), "<missing>");
    EXPECT_EQ(version.String("ProductVersion"), SORVANE_EXPECTED_VERSION);
    EXPECT_EQ(version.String("FileVersion"), SORVANE_EXPECTED_VERSION);

    const VS_FIXEDFILEINFO fixed = version.Fixed();
    EXPECT_EQ(fixed.dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(DottedVersion(fixed.dwFileVersionMS, fixed.dwFileVersionLS), SORVANE_EXPECTED_VERSION);
    EXPECT_EQ(DottedVersion(fixed.dwProductVersionMS, fixed.dwProductVersionLS), SORVANE_EXPECTED_VERSION);
    EXPECT_EQ(fixed.dwFileType, static_cast<DWORD>(VFT_APP));
}

} // namespace
