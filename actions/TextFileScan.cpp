#include "actions/TextFileScan.h"

#include "actions/TextOccurrences.h"

#include <algorithm>
#include <memory>
#include <new>

namespace
{

// How a file stores its text, told by its first bytes.
enum class StoredForm
{
    Bytes,
    Utf16LittleEndian,
    Utf16BigEndian,
};

constexpr size_t kMarkSize = 2;

std::string Utf16Bytes(const std::u16string& text, StoredForm order)
{
    std::string bytes;
    bytes.reserve(text.size() * 2);
    for (const char16_t unit : text)
    {
        const char low = static_cast<char>(unit & 0xFF);
        const char high = static_cast<char>(unit >> 8);
        bytes += order == StoredForm::Utf16LittleEndian ? low : high;
        bytes += order == StoredForm::Utf16LittleEndian ? high : low;
    }
    return bytes;
}

// The search text in every form a file may store it in: one needle each,
// chosen per file, so no file is ever decoded.
class CSearchForms
{
public:
    CSearchForms(const std::string& text, const std::u16string& utf16Text)
        : m_hasUtf16(!utf16Text.empty()), m_bytes(text),
          m_littleEndian(Utf16Bytes(utf16Text, StoredForm::Utf16LittleEndian)),
          m_bigEndian(Utf16Bytes(utf16Text, StoredForm::Utf16BigEndian))
    {
    }

    StoredForm FormOf(const unsigned char* start, size_t size) const
    {
        if (!m_hasUtf16 || size < kMarkSize)
            return StoredForm::Bytes;
        if (start[0] == 0xFF && start[1] == 0xFE)
            return StoredForm::Utf16LittleEndian;
        if (start[0] == 0xFE && start[1] == 0xFF)
            return StoredForm::Utf16BigEndian;
        return StoredForm::Bytes;
    }

    SearchNeedle Needle(StoredForm form) const
    {
        const std::string& text = form == StoredForm::Bytes               ? m_bytes
                                  : form == StoredForm::Utf16LittleEndian ? m_littleEndian
                                                                          : m_bigEndian;
        return MakeSearchNeedle(reinterpret_cast<const unsigned char*>(text.data()), text.size());
    }

    // No file shorter than this can hold the text in any form.
    uint64_t ShortestFile() const
    {
        return m_hasUtf16 ? std::min(m_bytes.size(), kMarkSize + m_littleEndian.size()) : m_bytes.size();
    }

    size_t LongestNeedle() const { return std::max(m_bytes.size(), m_littleEndian.size()); }

private:
    bool m_hasUtf16;
    std::string m_bytes;
    std::string m_littleEndian;
    std::string m_bigEndian;
};

// Reads one file piece by piece and counts the occurrences of the text in
// its first kTextSearchReadLimit bytes. The last length - 1 bytes read go
// before the next piece in the buffer, so that an occurrence across the seam
// is found, and found once; the room before piece holds them and the mark.
// False when fewer bytes arrive than size said.
bool CountInFile(const CSearchForms& forms, uint64_t size, ITextFileReader& reader, unsigned char* piece,
                 size_t pieceSize, size_t& found)
{
    uint64_t left = std::min<uint64_t>(size, kTextSearchReadLimit);
    const size_t markSize = static_cast<size_t>(std::min<uint64_t>(left, kMarkSize));
    unsigned char* const start = piece - markSize;
    if (reader.Read(start, markSize) < markSize)
        return false;
    left -= markSize;
    const StoredForm form = forms.FormOf(start, markSize);
    const SearchNeedle needle = forms.Needle(form);
    // UTF-16 text begins after its mark, and an occurrence at an odd offset
    // is not the text but halves of two other characters.
    const bool inUtf16 = form != StoredForm::Bytes;
    const StartPositions positions = inUtf16 ? StartPositions::Even : StartPositions::Every;
    size_t kept = inUtf16 ? 0 : markSize;
    uint64_t keptFrom = inUtf16 ? kMarkSize : 0; // the file offset of piece - kept
    const size_t keep = needle.length > 0 ? needle.length - 1 : 0;
    found = 0;
    do
    {
        const size_t wanted = static_cast<size_t>(std::min<uint64_t>(left, pieceSize));
        if (reader.Read(piece, wanted) < wanted)
            return false;
        left -= wanted;
        unsigned char* const window = piece - kept;
        const size_t windowSize = kept + wanted;
        const size_t oddStart = inUtf16 ? static_cast<size_t>(keptFrom % 2) : 0;
        found += CountOccurrences(window + oddStart, windowSize - oddStart, needle, positions);
        const size_t nextKept = std::min(keep, windowSize);
        std::copy(window + windowSize - nextKept, window + windowSize, piece - nextKept);
        keptFrom += windowSize - nextKept;
        kept = nextKept;
    } while (left > 0);
    return true;
}

} // namespace

bool ScanFiles(const std::string& text, const std::u16string& utf16Text, const std::vector<std::string>& paths,
               ITextFileReader& reader, CTextSearchReport& report, size_t pieceSize)
{
    const CSearchForms forms(text, utf16Text);
    // Room before the piece for the end of the previous one, or the mark.
    const size_t headroom = (forms.LongestNeedle() + kMarkSize + 63) / 64 * 64;
    const std::unique_ptr<unsigned char[]> buffer(new (std::nothrow) unsigned char[headroom + pieceSize]);
    if (!buffer)
        return false;
    for (const std::string& path : paths)
    {
        uint64_t size = 0;
        if (!reader.Query(path, size))
        {
            report.AddUnableToAccess(path.c_str());
            continue;
        }
        if (size < forms.ShortestFile())
            continue;
        if (!reader.Open(path))
        {
            report.AddProblemOpening(path.c_str());
            continue;
        }
        size_t found = 0;
        if (CountInFile(forms, size, reader, buffer.get() + headroom, pieceSize, found))
            report.AddTextFound(path.c_str(), found);
        else
            report.AddProblemReading(path.c_str());
        reader.Close();
    }
    return true;
}
