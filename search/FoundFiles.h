#pragma once
// The files a search has found, as the dialog keeps them for its list: each
// path once in one packed buffer, with the size and last-write time that the
// walk's enumeration gave; nothing else per file.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "search/ResultQueue.h"

class CFoundFiles
{
public:
    void Clear();
    // Adds the batch's files after those held, in the batch's order.
    void Append(const ResultBatch& batch);

    size_t Count() const { return m_records.size(); }
    // The path below the searched folder, NUL-terminated.
    const char* Path(size_t file) const { return m_paths.data() + m_records[file].pathAt; }
    std::string_view PathView(size_t file) const { return {Path(file), m_records[file].pathLength}; }
    // The file's name: the path after its last backslash.
    std::string_view Name(size_t file) const;
    // The folder below the searched one ("sub\deeper", no final backslash);
    // empty for a file in the searched folder itself.
    std::string_view Folder(size_t file) const;
    uint64_t Size(size_t file) const { return m_records[file].facts.size; }
    uint64_t LastWriteTime(size_t file) const { return m_records[file].facts.lastWriteTime; }

private:
    struct Record
    {
        uint64_t pathAt;
        uint32_t pathLength;
        uint32_t nameAt; // within the path
        FoundFacts facts;
    };

    std::vector<char> m_paths;
    std::vector<Record> m_records;
};
