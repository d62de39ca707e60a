#include "search/FoundFiles.h"

void CFoundFiles::Clear()
{
    // The memory of a large search goes with it.
    std::vector<char>().swap(m_paths);
    std::vector<Record>().swap(m_records);
}

void CFoundFiles::Append(const ResultBatch& batch)
{
    // Grown as the containers grow by themselves: a reserve per batch would
    // copy everything held at every batch.
    const char* path = batch.paths.data();
    const char* const end = path + batch.paths.size();
    for (const FoundFacts& facts : batch.facts)
    {
        if (path >= end)
            break;
        const std::string_view text(path);
        const size_t length = text.size();
        const size_t separator = text.rfind('\\');
        const uint32_t nameAt = separator == std::string_view::npos ? 0 : static_cast<uint32_t>(separator + 1);
        m_records.push_back({m_paths.size(), static_cast<uint32_t>(length), nameAt, facts});
        m_paths.insert(m_paths.end(), path, path + length + 1);
        path += length + 1;
    }
}

std::string_view CFoundFiles::Name(size_t file) const
{
    const Record& record = m_records[file];
    return {Path(file) + record.nameAt, record.pathLength - record.nameAt};
}

std::string_view CFoundFiles::Folder(size_t file) const
{
    const Record& record = m_records[file];
    return {Path(file), record.nameAt > 0 ? record.nameAt - 1 : 0};
}
