#pragma once
// Sinks for the directory walk that write every call into one shared log, so
// that a test compares a single text: what was cleared, counted, added, read
// and written, in order.
#include <algorithm>
#include <atomic>
#include <cstring>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "search/ProgressSink.h"
#include "search/ResultSink.h"

// What the recording sinks hold: as much as the dialog's list and status line.
constexpr long long kRecordingListCapacity = 65535;
constexpr int kRecordingStatusCapacity = 260;

class CCallLog
{
public:
    void Line(const std::string& line) { m_text += line + "\n"; }
    const std::string& Text() const { return m_text; }

    // The lines that begin with prefix, in order.
    std::string Lines(const std::string& prefix) const
    {
        std::istringstream in(m_text);
        std::string out, line;
        while (std::getline(in, line))
        {
            if (line.compare(0, prefix.size(), prefix) == 0)
                out += line + "\n";
        }
        return out;
    }

private:
    std::string m_text;
};

class CRecordingResults : public IResultSink
{
public:
    explicit CRecordingResults(CCallLog& log) : m_log(log) {}

    // Sets stop once this many entries have been added, as a user pressing
    // Stop in the middle of a walk.
    void StopAfter(size_t adds, std::atomic<bool>& stop)
    {
        m_stopAfter = adds;
        m_stop = &stop;
    }

    void Clear() override
    {
        m_log.Line("clear");
        m_entries.clear();
    }
    long long Count() override
    {
        m_log.Line("count " + std::to_string(m_entries.size()));
        return static_cast<long long>(m_entries.size());
    }
    long long Capacity() override { return kRecordingListCapacity; }
    void Add(const FoundFile& file) override
    {
        m_log.Line(std::string("add ") + file.path);
        m_entries.emplace_back(file.path);
        m_facts.emplace_back(file.facts.size, file.facts.lastWriteTime);
        if (m_stop && m_entries.size() == m_stopAfter)
            m_stop->store(true);
    }

    std::vector<std::string>& Entries() { return m_entries; }
    // The size and last-write time of each entry, in the order of Entries.
    const std::vector<std::pair<uint64_t, uint64_t>>& Facts() const { return m_facts; }

private:
    CCallLog& m_log;
    std::vector<std::string> m_entries;
    std::vector<std::pair<uint64_t, uint64_t>> m_facts;
    size_t m_stopAfter = 0;
    std::atomic<bool>* m_stop = nullptr;
};

// A status line held in memory.
class CRecordingStatus : public IProgressSink
{
public:
    explicit CRecordingStatus(CCallLog& log) : m_log(log) {}

    void Set(const std::string& text) { m_text = text; }
    const std::string& Text() const { return m_text; }

    int Capacity() override { return kRecordingStatusCapacity; }
    void ReadStatus(char* buffer, int capacity) override
    {
        const size_t copied = std::min(m_text.size(), static_cast<size_t>(capacity - 1));
        std::memcpy(buffer, m_text.data(), copied);
        buffer[copied] = '\0';
        m_log.Line("read " + std::to_string(capacity) + " " + std::string(buffer));
    }
    void WriteStatus(const char* text) override
    {
        m_log.Line(std::string("write ") + text);
        m_text = text;
    }

private:
    CCallLog& m_log;
    std::string m_text;
};
