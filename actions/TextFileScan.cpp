#include "actions/TextFileScan.h"

#include "actions/TextOccurrences.h"

#include <algorithm>
#include <memory>
#include <new>

namespace
{

// Reads one file piece by piece and counts the occurrences of text in its
// first kTextSearchReadLimit bytes. The last length - 1 bytes read go before
// the next piece in the buffer, so that an occurrence across the seam is
// found, and found once. False when fewer bytes arrive than size said.
bool CountInFile(const unsigned char* text, size_t length, uint64_t size, ITextFileReader& reader,
                 unsigned char* piece, size_t pieceSize, size_t& found)
{
    const size_t keep = length > 0 ? length - 1 : 0;
    size_t kept = 0;
    found = 0;
    for (uint64_t left = std::min<uint64_t>(size, kTextSearchReadLimit); left > 0;)
    {
        const size_t wanted = static_cast<size_t>(std::min<uint64_t>(left, pieceSize));
        if (reader.Read(piece, wanted) < wanted)
            return false;
        left -= wanted;
        unsigned char* const window = piece - kept;
        const size_t windowSize = kept + wanted;
        found += CountOccurrences(window, windowSize, text, length);
        const size_t nextKept = std::min(keep, windowSize);
        std::copy(window + windowSize - nextKept, window + windowSize, piece - nextKept);
        kept = nextKept;
    }
    return true;
}

} // namespace

bool ScanFiles(const std::string& text, const std::vector<std::string>& paths, ITextFileReader& reader,
               CTextSearchReport& report, size_t pieceSize)
{
    const unsigned char* const bytes = reinterpret_cast<const unsigned char*>(text.data());
    const size_t length = text.size();
    // Room before the piece for the end of the previous one.
    const size_t headroom = (length + 63) / 64 * 64;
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
        if (size < length)
            continue;
        if (!reader.Open(path))
        {
            report.AddProblemOpening(path.c_str());
            continue;
        }
        size_t found = 0;
        if (CountInFile(bytes, length, size, reader, buffer.get() + headroom, pieceSize, found))
            report.AddTextFound(path.c_str(), found);
        else
            report.AddProblemReading(path.c_str());
        reader.Close();
    }
    return true;
}
