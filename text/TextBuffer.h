#pragma once
// Sorvane's own owned narrow text: one exact-size heap array ending in a NUL.
// Characters are bytes. Running out of storage throws std::bad_alloc.
#include <memory>

class CTextBuffer
{
public:
    CTextBuffer();
    explicit CTextBuffer(const char* text);
    CTextBuffer(CTextBuffer&& other) noexcept;
    CTextBuffer& operator=(CTextBuffer&& other) noexcept;
    CTextBuffer(const CTextBuffer&) = delete;
    CTextBuffer& operator=(const CTextBuffer&) = delete;
    ~CTextBuffer();

    // The text, never null: a buffer without an array reads as "".
    const char* Text() const;
    bool HasArray() const { return m_text != nullptr; }

    int GetLength() const;
    CTextBuffer& Assign(const char* text);
    // False (text unchanged) when text is null or count is below 1.
    bool AssignN(const char* text, int count);
    // False (text unchanged) when text is null.
    bool Append(const char* text);
    void InsertAt(int pos, const char* text, int count);
    void RemoveAt(int pos, int count);
    std::unique_ptr<CTextBuffer> CutOut(int pos, int count);
    int ReplaceAll(const char* find, const char* replacement);
    void Trim();
    // The folder part of path with its closing backslash or drive colon ("" when
    // there is none). False (text unchanged) when path is null or blank.
    bool AssignDirectoryPart(const char* path);
    // The extension of path's name with its dot, up to a blank or tab ("" when
    // there is none). False (text unchanged) when path is null or blank.
    bool AssignExtensionPart(const char* path);

private:
    char* m_text;
};

// True when a and b are the same text once a-z are folded onto A-Z (no other
// byte folds). Two null strings agree; a null and a text do not.
bool TextEqualsIgnoringCase(const char* a, const char* b);
// True when text begins with prefix, byte for byte (every text begins with "").
// False when either is null.
bool TextStartsWith(const char* text, const char* prefix);
// The first occurrence of find inside text, or null.
const char* TextFind(const char* text, const char* find);
// strlen, 0 for null.
int TextLength(const char* text);
// True when text is null or holds nothing but blanks and tabs.
bool IsBlank(const char* text);
// A blank or a tab: what Trim takes away.
bool IsBlankOrTab(char c);
