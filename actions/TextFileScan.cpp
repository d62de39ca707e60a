#include "actions/TextFileScan.h"

#include "actions/NeedleUnits.h"
#include "actions/OccurrenceCounter.h"
#include "actions/StoredForm.h"
#include "actions/TextOccurrences.h"
#include "actions/UnitOccurrences.h"

#include <algorithm>
#include <memory>
#include <new>

namespace
{

constexpr size_t kMarkSize = 2;

// The byte-exact search: each occurrence anchored at its first byte.
class CExactOccurrences final : public IOccurrenceCounter
{
public:
    explicit CExactOccurrences(std::string bytes) : m_bytes(std::move(bytes)) {}

    size_t Before() const override { return 0; }
    size_t After() const override { return m_bytes.size(); }
    size_t MinimumAfter() const override { return m_bytes.size(); }
    size_t MinimumLength() const override { return m_bytes.size(); }
    size_t Count(const ScanWindow& window, StartPositions positions) const override
    {
        const size_t starts = static_cast<size_t>(window.to - window.from);
        const auto* text = reinterpret_cast<const unsigned char*>(m_bytes.data());
        return CountOccurrences(
            window.from, starts + m_bytes.size() - 1, MakeSearchNeedle(text, m_bytes.size()), positions);
    }

private:
    std::string m_bytes;
};

std::unique_ptr<IOccurrenceCounter> MakeCounter(StoredForm form, const std::string& text,
                                                const std::u16string& utf16Text, const TextSearchOptions& options)
{
    std::string bytes = form == StoredForm::Bytes ? text : Utf16Bytes(utf16Text, form);
    if (bytes.empty() || (options.matchCase && !options.wholeWord))
        return std::make_unique<CExactOccurrences>(std::move(bytes));
    std::vector<NeedleUnit> units = options.matchCase           ? ExactUnits(bytes)
                                    : form == StoredForm::Bytes ? FoldedUtf8Units(text)
                                                                : FoldedUtf16Units(utf16Text, form);
    return std::make_unique<CUnitOccurrences>(std::move(units), form, options.wholeWord);
}

// The search text in every form a file may store it in: one counter each,
// chosen per file, so no file is ever decoded.
class CSearchForms
{
public:
    CSearchForms(const std::string& text, const std::u16string& utf16Text, const TextSearchOptions& options)
        : m_hasUtf16(!utf16Text.empty()), m_peek(options.wholeWord ? kPeekPastReadLimit : 0)
    {
        for (const StoredForm form : {StoredForm::Bytes, StoredForm::Utf16LittleEndian, StoredForm::Utf16BigEndian})
            m_counters[static_cast<size_t>(form)] = MakeCounter(form, text, utf16Text, options);
    }

    // Both bytes of a mark are needed: a file that begins with one of them
    // alone holds bytes.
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

    const IOccurrenceCounter& Counter(StoredForm form) const { return *m_counters[static_cast<size_t>(form)]; }

    // No file shorter than this can hold the text in any form.
    uint64_t ShortestFile() const
    {
        const size_t bytes = Counter(StoredForm::Bytes).MinimumLength();
        return m_hasUtf16 ? std::min(bytes, kMarkSize + Counter(StoredForm::Utf16LittleEndian).MinimumLength()) : bytes;
    }

    // The bytes kept before a piece never exceed this.
    size_t LongestKept() const
    {
        size_t longest = 0;
        for (const auto& counter : m_counters)
            longest = std::max(longest, counter->Before() + counter->After());
        return longest + kMarkSize;
    }

    size_t PeekPastLimit() const { return m_peek; }

private:
    bool m_hasUtf16;
    size_t m_peek;
    std::unique_ptr<IOccurrenceCounter> m_counters[3];
};

// Reads one file piece by piece and counts the occurrences of the text in
// its first kTextSearchReadLimit bytes. Each piece is read in behind the
// bytes kept from the earlier ones, and every anchor position whose
// occurrence the bytes at hand settle is decided, once; the bytes that the
// anchors still to come may look back at are kept. False when fewer bytes
// arrive than size said.
bool CountInFile(const CSearchForms& forms, uint64_t size, ITextFileReader& reader, unsigned char* piece,
                 size_t pieceSize, size_t& found)
{
    const uint64_t searchEnd = std::min<uint64_t>(size, kTextSearchReadLimit);
    uint64_t left = std::min<uint64_t>(size, kTextSearchReadLimit + forms.PeekPastLimit());
    const size_t markSize = static_cast<size_t>(std::min<uint64_t>(left, kMarkSize));
    if (reader.Read(piece - markSize, markSize) < markSize)
        return false;
    left -= markSize;
    const StoredForm form = forms.FormOf(piece - markSize, markSize);
    const IOccurrenceCounter& counter = forms.Counter(form);
    // UTF-16 text begins after its mark, and an occurrence at an odd offset
    // is not the text but halves of two other characters.
    const bool inUtf16 = form != StoredForm::Bytes;
    const StartPositions positions = inUtf16 ? StartPositions::Even : StartPositions::Every;
    const uint64_t step = inUtf16 ? 2 : 1;
    // The file's bytes [keptFrom, keptFrom + kept) lie right before piece.
    size_t kept = inUtf16 ? 0 : markSize;
    uint64_t keptFrom = inUtf16 ? kMarkSize : 0;
    uint64_t next = keptFrom; // the first anchor position not decided yet
    found = 0;
    for (;;)
    {
        const size_t wanted = static_cast<size_t>(std::min<uint64_t>(left, pieceSize));
        if (reader.Read(piece, wanted) < wanted)
            return false;
        left -= wanted;
        const uint64_t windowEnd = keptFrom + kept + wanted;
        const uint64_t matchEnd = std::min(searchEnd, windowEnd);
        unsigned char* const window = piece - kept;
        const auto at = [&](uint64_t offset) { return window + (offset - keptFrom); };
        // Before the last piece, only anchors with all the bytes their
        // occurrence may need at hand.
        const auto backFrom = [](uint64_t end, size_t back) { return end + 1 > back ? end + 1 - back : 0; };
        uint64_t to = backFrom(matchEnd, counter.MinimumAfter());
        if (left > 0)
            to = std::min(to, backFrom(windowEnd, counter.After()));
        if (to > next)
        {
            found += counter.Count({at(keptFrom), at(next), at(to), at(matchEnd), at(windowEnd)}, positions);
            next += (to - next + step - 1) / step * step;
        }
        if (left == 0)
            return true;
        const uint64_t keepFrom =
            std::min(windowEnd, std::max(keptFrom, next > counter.Before() ? next - counter.Before() : 0));
        const size_t nextKept = static_cast<size_t>(windowEnd - keepFrom);
        std::copy(at(keepFrom), at(windowEnd), piece - nextKept);
        keptFrom = keepFrom;
        kept = nextKept;
    }
}

} // namespace

bool ScanFiles(const std::string& text, const std::u16string& utf16Text, const TextSearchOptions& options,
               const std::vector<std::string>& paths, ITextFileReader& reader, CTextSearchReport& report,
               size_t pieceSize)
{
    const CSearchForms forms(text, utf16Text, options);
    // Room before the piece for the bytes kept from the earlier ones.
    const size_t headroom = (forms.LongestKept() + 63) / 64 * 64;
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
