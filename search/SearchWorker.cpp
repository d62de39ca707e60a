#include "search/SearchWorker.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "search/FolderScan.h"
#include "search/ResultBatch.h"
#include "search/Win32FolderEnumerator.h"

namespace {

constexpr int kBatchSize = 512;
// Entries found do not wait longer than this for their batch to fill, as
// long as the walk goes on reaching files or folders.
constexpr ULONGLONG kBatchDelayMs = 100;

void CopyText(char* buffer, int capacity, const char* text)
{
    const size_t length = std::min(std::strlen(text), static_cast<size_t>(capacity - 1));
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
}

// Counts the entries since the clear itself and posts them in batches.
class BatchingResultSink : public IResultSink
{
public:
    explicit BatchingResultSink(HWND dialog) : m_hDialog(dialog) {}

    void Clear() override
    {
        m_batch.reset();
        m_nCount = 0;
    }

    long long Count() override { return m_nCount; }

    void Add(const char* entry) override
    {
        if (!m_batch)
        {
            m_batch = std::make_unique<ResultBatch>();
            m_nFirstPendingTick = GetTickCount64();
        }
        m_batch->texts.append(entry, std::strlen(entry) + 1);
        ++m_batch->count;
        ++m_nCount;
        if (m_batch->count >= kBatchSize)
            Flush();
        else
            FlushIfDue();
    }

    void FlushIfDue()
    {
        if (m_batch && GetTickCount64() - m_nFirstPendingTick >= kBatchDelayMs)
            Flush();
    }

    void Flush()
    {
        if (!m_batch)
            return;
        ResultBatch* batch = m_batch.release();
        // Fails only when the dialog is gone; then nobody wants the entries.
        if (!PostMessageA(m_hDialog, WM_SEARCH_RESULTS, 0, reinterpret_cast<LPARAM>(batch)))
            delete batch;
    }

private:
    HWND m_hDialog;
    std::unique_ptr<ResultBatch> m_batch;
    ULONGLONG m_nFirstPendingTick = 0;
    long long m_nCount = 0;
};

class StatusSink : public IProgressSink
{
public:
    StatusSink(CSearchStatus& status, BatchingResultSink& results) : m_status(status), m_results(results) {}

    bool HasStatus() override { return true; }
    void ReadStatus(char* buffer, int capacity) override { m_status.Read(buffer, capacity); }
    void WriteStatus(const char* text) override
    {
        m_status.Write(text);
        // Entering or leaving a folder is a good moment to hand over entries
        // that have waited, also when no further file matches for a while.
        m_results.FlushIfDue();
    }

private:
    CSearchStatus& m_status;
    BatchingResultSink& m_results;
};

} // namespace

void CSearchStatus::Read(char* buffer, int capacity) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    CopyText(buffer, capacity, m_szText);
}

void CSearchStatus::Write(const char* text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    CopyText(m_szText, sizeof m_szText, text);
    m_bChanged = true;
}

bool CSearchStatus::TakeChange(char* buffer, int capacity)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_bChanged)
        return false;
    CopyText(buffer, capacity, m_szText);
    m_bChanged = false;
    return true;
}

unsigned __stdcall SearchThreadProc(void* parameter)
{
    SearchRequest& request = *static_cast<SearchRequest*>(parameter);
    Win32FolderEnumerator folders;
    BatchingResultSink results(request.dialog);
    // The status text lives in the request, not in the status line: reading
    // the line from here would wait for the dialog's thread.
    StatusSink progress(request.status, results);
    const ScanContext context{folders, results, progress, request.criteria, request.pattern.Text(), GetACP() == CP_UTF8 ? NameEncoding::Utf8 : NameEncoding::SingleByte, request.stop};
    ScanFolder(context, request.folder.Text(), nullptr);
    results.Flush();
    PostMessageA(request.dialog, WM_SEARCH_ENDED, 0, static_cast<LPARAM>(results.Count()));
    return 0;
}
