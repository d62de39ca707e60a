#pragma once
// Sorvane's own owned narrow text: one exact-size heap array ending in a NUL,
// plus a mark for a construction that found no storage. Characters are bytes.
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
    bool AllocFailed() const { return m_allocFailed; }

    int GetLength() const;
    CTextBuffer& Assign(const char* text);
    int AssignN(const char* text, int count);
    int Append(const char* text);
    int InsertAt(int pos, const char* text, int count);
    void RemoveAt(int pos, int count);
    std::unique_ptr<CTextBuffer> CutOut(int pos, int count);
    int ReplaceAll(const char* find, const char* replacement);
    void Trim();
    int AssignPathPart(const char* path, int wantDirectory, int wantExtension);

private:
    char* m_text;
    bool m_allocFailed;
};

// 1 when a and b agree over their first n places (n = 0: up to the terminator);
// exact = 0 folds a-z onto A-Z first. Two null strings agree.
int TextCompareN(const char* a, const char* b, int exact, int n);
// The first occurrence of find inside text, or null.
const char* TextFind(const char* text, const char* find);
// strlen, or with nonBlankOnly the count of characters that are not blank or tab.
int TextLength(const char* text, int nonBlankOnly);
