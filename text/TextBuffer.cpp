#include "text/TextBuffer.h"

#include <climits>
#include <cstring>
#include <new>
#include <utility>

// A buffer without an array (one moved from) reads as the empty text
// everywhere: operations that shorten do nothing, operations that produce text
// give it a fresh array.

namespace
{

constexpr int kMaxReplacements = 32767;

// Positions and lengths are 32-bit signed, so a longer text counts as no storage.
char* AllocateText(size_t length)
{
    if (length >= static_cast<size_t>(INT_MAX))
        throw std::bad_alloc();
    return new char[length + 1];
}

char FoldAscii(char c)
{
    const unsigned char u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') ? static_cast<char>(u - 'a' + 'A') : c;
}

// Length of s, but never more than limit; reads no byte past either bound.
size_t BoundedLength(const char* s, size_t limit)
{
    size_t length = 0;
    while (length < limit && s[length] != '\0')
        ++length;
    return length;
}

// Where the parts of a path lie: the blanks before it skipped, the name after
// the last backslash (or the drive colon), the extension from the last dot.
struct PathSplit
{
    int start;
    int nameStart;
    int nameStop; // the last dot, or the end
    int lastDot;  // -1: none
    bool hasDirectory;
};

// False when path is null or blank.
bool SplitPath(const char* path, PathSplit& split)
{
    if (path == nullptr)
        return false;
    int p = 0;
    while (IsBlankOrTab(path[p]))
        ++p;
    if (path[p] == '\0')
        return false;

    int lastDot = -1;
    int lastSlash = -1;
    for (int i = p; path[i] != '\0'; ++i)
    {
        if (path[i] == '.')
            lastDot = i;
        else if (path[i] == '\\')
            lastSlash = i;
    }

    int stop = p;
    int colonPassed = -1;
    int slashPassed = -1;
    for (; path[stop] != '\0' && stop != lastDot; ++stop)
    {
        if (path[stop] == ':')
            colonPassed = stop;
        else if (path[stop] == '\\')
            slashPassed = stop;
    }

    int nameStart = p;
    if (slashPassed >= 0)
        nameStart = slashPassed + 1;
    else if (colonPassed >= 0)
        nameStart = colonPassed + 1;
    if (lastSlash >= 0)
    {
        nameStart = nameStart > lastSlash + 1 ? nameStart : lastSlash + 1;
        stop = stop > nameStart ? stop : nameStart;
    }
    // A backslash after the last dot (a.b\c) still ends a directory part: the
    // directory is everything before the name, "a.b\".
    split = {p, nameStart, stop, lastDot, colonPassed >= 0 || lastSlash >= 0};
    return true;
}

} // namespace

CTextBuffer::CTextBuffer() : CTextBuffer("") {}

CTextBuffer::CTextBuffer(const char* text) : m_text(nullptr)
{
    if (text == nullptr)
        text = "";
    const size_t length = std::strlen(text);
    m_text = AllocateText(length);
    std::memcpy(m_text, text, length + 1);
}

CTextBuffer::CTextBuffer(CTextBuffer&& other) noexcept : m_text(std::exchange(other.m_text, nullptr)) {}

CTextBuffer& CTextBuffer::operator=(CTextBuffer&& other) noexcept
{
    if (this != &other)
    {
        delete[] m_text;
        m_text = std::exchange(other.m_text, nullptr);
    }
    return *this;
}

CTextBuffer::~CTextBuffer()
{
    delete[] m_text;
    m_text = nullptr;
}

const char* CTextBuffer::Text() const
{
    return m_text ? m_text : "";
}

int CTextBuffer::GetLength() const
{
    return m_text ? static_cast<int>(std::strlen(m_text)) : 0;
}

CTextBuffer& CTextBuffer::Assign(const char* text)
{
    if (text == nullptr || *text == '\0')
    {
        if (m_text)
            m_text[0] = '\0';
        return *this;
    }
    if (m_text && std::strcmp(m_text, text) == 0)
        return *this;
    AssignN(text, TextLength(text));
    return *this;
}

bool CTextBuffer::AssignN(const char* text, int count)
{
    if (text == nullptr || count < 1)
        return false;
    const size_t length = BoundedLength(text, static_cast<size_t>(count));
    // The new array is filled before the old one goes, so a failed allocation
    // leaves the text as it was.
    char* array = AllocateText(length);
    std::memcpy(array, text, length);
    array[length] = '\0';
    delete[] m_text;
    m_text = array;
    return true;
}

bool CTextBuffer::Append(const char* text)
{
    if (text == nullptr)
        return false;
    const size_t oldLength = m_text ? std::strlen(m_text) : 0;
    const size_t addLength = std::strlen(text);
    // Copy before release: text may be this buffer's own.
    char* array = AllocateText(oldLength + addLength);
    if (oldLength)
        std::memcpy(array, m_text, oldLength);
    std::memcpy(array + oldLength, text, addLength + 1);
    delete[] m_text;
    m_text = array;
    return true;
}

void CTextBuffer::InsertAt(int pos, const char* text, int count)
{
    if (text == nullptr || pos < 0 || count < 0)
        return;
    const size_t textLength = std::strlen(text);
    size_t n = count == 0 ? textLength : static_cast<size_t>(count);
    const size_t length = static_cast<size_t>(GetLength());
    const size_t at = static_cast<size_t>(pos);

    if (at < length)
    {
        if (n == 0)
            return;
        // The run of n places gets text and, where text is shorter, blanks.
        const size_t copied = n < textLength ? n : textLength;
        char* array = AllocateText(length + n);
        std::memcpy(array, m_text, at);
        std::memcpy(array + at, text, copied);
        std::memset(array + at + copied, ' ', n - copied);
        std::memcpy(array + at + n, m_text + at, length - at + 1);
        delete[] m_text;
        m_text = array;
        return;
    }

    // Past the end the gap is blank-filled, and trailing blanks of text would
    // only pad the line, so they are dropped.
    size_t significant = textLength;
    while (significant > 0 && text[significant - 1] == ' ')
        --significant;
    if (significant == 0)
        return;
    if (n > significant)
        n = significant;
    char* array = AllocateText(at + n);
    if (length)
        std::memcpy(array, m_text, length);
    std::memset(array + length, ' ', at - length);
    std::memcpy(array + at, text, n);
    array[at + n] = '\0';
    delete[] m_text;
    m_text = array;
}

void CTextBuffer::RemoveAt(int pos, int count)
{
    const int length = GetLength();
    if (pos < 0 || count < 0 || pos >= length)
        return;
    if (count >= length - pos)
    {
        m_text[pos] = '\0';
        return;
    }
    std::memmove(m_text + pos, m_text + pos + count, static_cast<size_t>(length - pos - count) + 1);
}

std::unique_ptr<CTextBuffer> CTextBuffer::CutOut(int pos, int count)
{
    auto result = std::make_unique<CTextBuffer>();
    const int length = GetLength();
    if (pos < 0 || pos >= length)
        return result;
    const int taken = (count < 0 || count >= length - pos) ? length - pos : count;
    result->AssignN(m_text + pos, taken);

    const size_t newLength = static_cast<size_t>(length - taken);
    char* array = AllocateText(newLength);
    std::memcpy(array, m_text, static_cast<size_t>(pos));
    std::memcpy(array + pos, m_text + pos + taken, static_cast<size_t>(length - pos - taken) + 1);
    delete[] m_text;
    m_text = array;
    return result;
}

int CTextBuffer::ReplaceAll(const char* find, const char* replacement)
{
    if (find == nullptr || *find == '\0' || m_text == nullptr)
        return 0;
    if (replacement == nullptr)
        replacement = "";
    const size_t findLength = std::strlen(find);
    const size_t replacementLength = std::strlen(replacement);

    // Searching always goes on after the replaced text, so the occurrences are
    // the non-overlapping ones of the original text, left to right.
    int count = 0;
    if (findLength == replacementLength)
    {
        size_t next = 0;
        while (count < kMaxReplacements)
        {
            const char* hit = TextFind(m_text + next, find);
            if (hit == nullptr)
                break;
            const size_t at = static_cast<size_t>(hit - m_text);
            std::memcpy(m_text + at, replacement, replacementLength);
            next = at + replacementLength;
            ++count;
        }
        return count;
    }

    // Other lengths: count first, then build the result in one exact-size
    // array (one reallocation per replacement is quadratic on long texts).
    for (const char* next = m_text; count < kMaxReplacements; ++count)
    {
        const char* hit = TextFind(next, find);
        if (hit == nullptr)
            break;
        next = hit + findLength;
    }
    if (count == 0)
        return 0;

    const size_t length = std::strlen(m_text);
    const size_t newLength = length - count * findLength + count * replacementLength;
    char* array = AllocateText(newLength);
    char* out = array;
    const char* next = m_text;
    for (int i = 0; i < count; ++i)
    {
        const char* hit = TextFind(next, find);
        std::memcpy(out, next, static_cast<size_t>(hit - next));
        out += hit - next;
        std::memcpy(out, replacement, replacementLength);
        out += replacementLength;
        next = hit + findLength;
    }
    std::memcpy(out, next, std::strlen(next) + 1);
    delete[] m_text;
    m_text = array;
    return count;
}

void CTextBuffer::Trim()
{
    if (m_text == nullptr)
        return;
    size_t end = std::strcspn(m_text, "\r\n");
    size_t start = 0;
    while (start < end && IsBlankOrTab(m_text[start]))
        ++start;
    while (end > start && IsBlankOrTab(m_text[end - 1]))
        --end;
    std::memmove(m_text, m_text + start, end - start);
    m_text[end - start] = '\0';
}

bool CTextBuffer::AssignDirectoryPart(const char* path)
{
    PathSplit split;
    if (!SplitPath(path, split))
        return false;
    if (!split.hasDirectory)
        Assign("");
    else
        AssignN(path + split.start, split.nameStart - split.start);
    return true;
}

bool CTextBuffer::AssignExtensionPart(const char* path)
{
    PathSplit split;
    if (!SplitPath(path, split))
        return false;
    if (split.lastDot <= split.nameStart)
    {
        Assign("");
        return true;
    }
    int end = split.nameStop;
    while (path[end] != '\0' && !IsBlankOrTab(path[end]))
        ++end;
    AssignN(path + split.lastDot, end - split.lastDot);
    return true;
}

bool TextEqualsIgnoringCase(const char* a, const char* b)
{
    if (a == nullptr || b == nullptr)
        return a == b;
    for (size_t i = 0;; ++i)
    {
        if (FoldAscii(a[i]) != FoldAscii(b[i]))
            return false;
        if (a[i] == '\0')
            return true;
    }
}

bool TextStartsWith(const char* text, const char* prefix)
{
    if (text == nullptr || prefix == nullptr)
        return false;
    for (size_t i = 0; prefix[i] != '\0'; ++i)
    {
        if (text[i] != prefix[i])
            return false;
    }
    return true;
}

const char* TextFind(const char* text, const char* find)
{
    if (text == nullptr || find == nullptr)
        return nullptr;
    const int length = TextLength(text);
    const int findLength = TextLength(find);
    if (findLength > length)
        return nullptr;
    // An empty find agrees only with the terminator.
    if (findLength == 0)
        return text + length;
    for (int j = 0; j <= length - findLength; ++j)
    {
        if (TextStartsWith(text + j, find))
            return text + j;
    }
    return nullptr;
}

int TextLength(const char* text)
{
    return text ? static_cast<int>(std::strlen(text)) : 0;
}

bool IsBlank(const char* text)
{
    if (text == nullptr)
        return true;
    while (IsBlankOrTab(*text))
        ++text;
    return *text == '\0';
}

bool IsBlankOrTab(char c)
{
    return c == ' ' || c == '\t';
}
