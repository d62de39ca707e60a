#pragma once
// Text For Search over a list of files: each file is read in pieces that stay
// in the processor's cache, and each piece is scanned as soon as it arrives,
// so that every byte comes from memory once.
#include "actions/TextSearchOptions.h"
#include "actions/TextSearchReport.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Only this many bytes from the start of each file are searched.
constexpr size_t kTextSearchReadLimit = 20 * 1024 * 1024;

// How the files are reached, one file at a time: Query, then Open, Read and
// Close.
class ITextFileReader
{
public:
    virtual ~ITextFileReader() = default;
    // The file's size in bytes; false when the file cannot be reached.
    virtual bool Query(const std::string& path, uint64_t& size) = 0;
    // Opens the file to read it from its start; false when it cannot be opened.
    virtual bool Open(const std::string& path) = 0;
    // Reads the next count bytes of the open file; fewer only at its end or
    // on an error.
    virtual size_t Read(unsigned char* into, size_t count) = 0;
    virtual void Close() = 0;
};

// Small enough to stay in a core's own cache, large enough that the cost of
// a read call does not count.
constexpr size_t kScanPieceSize = 256 * 1024;

// With whole words, up to this many bytes past kTextSearchReadLimit are read
// where the file has them: the character right after an occurrence that
// ends at the limit is the file's own.
constexpr size_t kPeekPastReadLimit = 4;

// Searches the first kTextSearchReadLimit bytes of every file, in order, for
// text (at least one byte); a file that begins with a UTF-16 byte-order mark
// (FF FE or FE FF) for utf16Text in that byte order instead, after the mark
// and only at the boundaries of its code units. An empty utf16Text leaves
// those files to the byte search too. With options.matchCase, byte for byte;
// without it, text's well-formed UTF-8 characters (and utf16Text's) match
// every character of the same simple case folding, its other bytes only
// themselves. Every occurrence counts, overlapping ones too, unless
// options.wholeWord leaves out those with a letter, a mark, a digit or "_"
// right before or after them. Findings and failures go to report. False,
// with nothing searched, when the piece buffer cannot be had.
bool ScanFiles(const std::string& text, const std::u16string& utf16Text, const TextSearchOptions& options,
               const std::vector<std::string>& paths, ITextFileReader& reader, CTextSearchReport& report,
               size_t pieceSize = kScanPieceSize);
