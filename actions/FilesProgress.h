#pragma once
// How far an action over a list of files has come, and its Stop: the worker
// counts each file as it begins it and looks at Stop between files (and
// between the pieces of a large file); the window's thread reads the count
// and asks for the stop, each from its own thread.
#include <atomic>
#include <cstddef>

class CFilesProgress
{
public:
    explicit CFilesProgress(const std::atomic<bool>& stop) : m_stop(stop) {}
    CFilesProgress(const CFilesProgress&) = delete;
    CFilesProgress& operator=(const CFilesProgress&) = delete;

    bool StopRequested() const { return m_stop.load(std::memory_order_relaxed); }
    // The worker begins one more file.
    void BeginFile() { m_begun.fetch_add(1, std::memory_order_relaxed); }
    size_t FilesBegun() const { return m_begun.load(std::memory_order_relaxed); }

private:
    const std::atomic<bool>& m_stop;
    std::atomic<size_t> m_begun{0};
};
