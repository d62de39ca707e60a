#include "actions/TextFileScan.h"

#include "actions/PieceRing.h"
#include "actions/TextOccurrences.h"

#include <algorithm>
#include <functional>
#include <system_error>
#include <thread>

namespace
{

// The reading thread: every file's status, then its pieces, in list order.
void ReadFiles(size_t length, const std::vector<std::string>& paths, TextFileReader& reader, PieceRing& ring)
{
    const auto tell = [&ring](Piece::Kind kind, size_t file) {
        Piece& piece = ring.NextFree();
        piece.kind = kind;
        piece.file = file;
        ring.Fill();
    };
    for (size_t file = 0; file < paths.size(); ++file)
    {
        uint64_t size = 0;
        if (!reader.Query(paths[file], size))
        {
            tell(Piece::Unreachable, file);
            continue;
        }
        if (size < length)
            continue;
        if (!reader.Open(paths[file]))
        {
            tell(Piece::OpenFailed, file);
            continue;
        }
        for (uint64_t left = std::min<uint64_t>(size, kTextSearchReadLimit); left > 0;)
        {
            Piece& piece = ring.NextFree();
            const size_t wanted = static_cast<size_t>(std::min<uint64_t>(left, ring.PieceSize()));
            piece.file = file;
            piece.size = reader.Read(piece.data, wanted);
            left -= wanted;
            piece.last = left == 0;
            const bool failed = piece.size < wanted;
            piece.kind = failed ? Piece::ReadFailed : Piece::Data;
            ring.Fill();
            if (failed)
                break;
        }
        reader.Close();
    }
    tell(Piece::EndOfList, paths.size());
}

// The scanning thread. The last length - 1 bytes of a file's pieces so far go
// before its next piece, so that an occurrence across the seam is found, and
// found once.
void ScanPieces(const std::string& text, const std::vector<std::string>& paths, PieceRing& ring,
                TextSearchReport& report)
{
    const unsigned char* const bytes = reinterpret_cast<const unsigned char*>(text.data());
    const size_t length = text.size();
    const size_t keep = length > 0 ? length - 1 : 0;
    std::vector<unsigned char> tail(keep);
    size_t tailSize = 0;
    size_t found = 0;
    for (;;)
    {
        const Piece& piece = ring.NextFilled();
        const char* const path = piece.kind == Piece::EndOfList ? nullptr : paths[piece.file].c_str();
        switch (piece.kind)
        {
        case Piece::Data: {
            unsigned char* const window = piece.data - tailSize;
            std::copy_n(tail.begin(), tailSize, window);
            const size_t windowSize = tailSize + piece.size;
            found += CountOccurrences(window, windowSize, bytes, length);
            tailSize = std::min(keep, windowSize);
            std::copy_n(window + windowSize - tailSize, tailSize, tail.begin());
            if (piece.last)
                report.AddTextFound(path, found);
            break;
        }
        case Piece::Unreachable:
            report.AddUnableToAccess(path);
            break;
        case Piece::OpenFailed:
            report.AddProblemOpening(path);
            break;
        case Piece::ReadFailed:
            report.AddProblemReading(path);
            break;
        case Piece::EndOfList:
            ring.Release();
            return;
        }
        if (piece.kind != Piece::Data || piece.last)
            tailSize = found = 0;
        ring.Release();
    }
}

} // namespace

bool ScanFiles(const std::string& text, const std::vector<std::string>& paths, TextFileReader& reader,
               TextSearchReport& report, PieceSizes sizes)
{
    // Room before each piece for the end of the previous one.
    const size_t headroom = (text.size() + 63) / 64 * 64;
    PieceRing ring(sizes.pieces, sizes.pieceSize, headroom);
    if (!ring)
        return false;
    std::thread reading;
    try
    {
        reading = std::thread(ReadFiles, text.size(), std::cref(paths), std::ref(reader), std::ref(ring));
    }
    catch (const std::system_error&)
    {
        return false;
    }
    ScanPieces(text, paths, ring, report);
    reading.join();
    return true;
}
