#pragma once
// Text For Search over a list of files: one thread reads each file in pieces
// that stay in the processor's cache while the calling thread scans the
// pieces already read.
#include "actions/TextSearchReport.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Only this many bytes from the start of each file are searched.
constexpr size_t kTextSearchReadLimit = 20971520;

// How the files are reached. Only the reading thread calls these, one file at
// a time: Query, then Open, Read and Close.
class TextFileReader
{
public:
    virtual ~TextFileReader() = default;
    // The file's size in bytes; false when the file cannot be reached.
    virtual bool Query(const std::string& path, uint64_t& size) = 0;
    // Opens the file to read it from its start; false when it cannot be opened.
    virtual bool Open(const std::string& path) = 0;
    // Reads the next count bytes of the open file; fewer only at its end or
    // on an error.
    virtual size_t Read(unsigned char* into, size_t count) = 0;
    virtual void Close() = 0;
};

struct PieceSizes
{
    size_t pieceSize = 256 * 1024;
    size_t pieces = 4;
};

// Searches the first kTextSearchReadLimit bytes of every file, in order, for
// text (byte for byte); findings and
// failures go to report. False, with nothing searched, when the piece buffers
// or the reading thread cannot be had.
bool ScanFiles(const std::string& text, const std::vector<std::string>& paths, TextFileReader& reader,
               TextSearchReport& report, PieceSizes sizes = PieceSizes());
