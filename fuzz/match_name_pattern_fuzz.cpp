// Any bytes as name and pattern, under both encodings: the matcher must answer
// 0 or 1, never read past either string, never match a name of fewer
// characters than its pattern, and under UTF-8 answer as it does under a
// single-byte encoding once every character is one byte. A pattern worked out
// beforehand must answer as the matcher does.
#include <cstdint>
#include <cstring>
#include <string>

#include "search/NamePattern.h"

namespace
{

// Bytes of the UTF-8 character at text, 1 for a byte that starts none. Worked
// out from the code point, apart from the matcher's own decoding.
size_t Utf8CharLength(const unsigned char* text)
{
    const size_t length = text[0] >= 0xF0 ? 4 : text[0] >= 0xE0 ? 3 : text[0] >= 0xC0 ? 2 : 1;
    if (length == 1 || text[0] > 0xF7)
        return 1;
    uint32_t codePoint = text[0] & (0x7F >> length);
    for (size_t k = 1; k < length; ++k)
    {
        if ((text[k] & 0xC0) != 0x80)
            return 1;
        codePoint = (codePoint << 6) | (text[k] & 0x3F);
    }
    const uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < smallest[length] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 1;
    return length;
}

size_t CountChars(const char* text, NameEncoding encoding)
{
    size_t count = 0;
    for (const auto* p = reinterpret_cast<const unsigned char*>(text); *p != '\0';
         p += encoding == NameEncoding::Utf8 ? Utf8CharLength(p) : 1)
        ++count;
    return count;
}

// Each UTF-8 character of the texts as one byte: ASCII as itself, every other
// character as a byte above 127 of its own. The single-byte matcher must then
// answer as the UTF-8 one did on the originals. False when more than 128
// distinct characters would need a byte.
class COneBytePerChar
{
public:
    bool Map(const std::string& text, std::string& mapped)
    {
        mapped.clear();
        for (size_t i = 0; i < text.size();)
        {
            const size_t length = Utf8CharLength(reinterpret_cast<const unsigned char*>(text.c_str()) + i);
            const std::string character = text.substr(i, length);
            i += length;
            if (static_cast<unsigned char>(character[0]) < 0x80)
            {
                mapped += character;
                continue;
            }
            size_t k = 0;
            while (k < m_count && m_chars[k] != character)
                ++k;
            if (k == m_count)
            {
                if (m_count == 128)
                    return false;
                m_chars[m_count++] = character;
            }
            mapped += static_cast<char>(0x80 + k);
        }
        return true;
    }

private:
    std::string m_chars[128];
    size_t m_count = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const uint8_t* split = static_cast<const uint8_t*>(std::memchr(data, 0, size));
    size_t nameLength = split ? size_t(split - data) : size / 2;
    std::string name(reinterpret_cast<const char*>(data), nameLength);
    std::string pattern(reinterpret_cast<const char*>(data) + nameLength, size - nameLength);
    // Exact-size heap copies, so that AddressSanitizer sees any over-read.
    std::string nameText = name.c_str(), patternText = pattern.c_str();
    char* n = new char[nameText.size() + 1];
    char* p = new char[patternText.size() + 1];
    std::memcpy(n, nameText.c_str(), nameText.size() + 1);
    std::memcpy(p, patternText.c_str(), patternText.size() + 1);
    const char* bare = std::strrchr(n, '\\');
    bare = bare ? bare + 1 : n;
    bool results[2];
    const NameEncoding encodings[] = {NameEncoding::SingleByte, NameEncoding::Utf8};
    for (int e = 0; e < 2; ++e)
    {
        const bool result = MatchNamePattern(n, p, encodings[e]);
        if (result && CountChars(bare, encodings[e]) < CountChars(p, encodings[e]))
            __builtin_trap();
        if (CNamePattern(p, encodings[e]).Matches(n) != result)
            __builtin_trap();
        results[e] = result;
    }
    // On ASCII alone the mapping changes nothing, so there the encodings agree.
    COneBytePerChar oneByte;
    std::string mappedName, mappedPattern;
    if (oneByte.Map(nameText, mappedName) && oneByte.Map(patternText, mappedPattern) &&
        MatchNamePattern(mappedName.c_str(), mappedPattern.c_str(), NameEncoding::SingleByte) != results[1])
        __builtin_trap();
    delete[] n;
    delete[] p;
    return 0;
}
