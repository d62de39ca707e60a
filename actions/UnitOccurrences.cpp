#include "actions/UnitOccurrences.h"

#include "actions/WordBoundaries.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace
{

// The character before and the one after an occurrence take at most this
// many bytes in any form.
constexpr size_t kCharacterBytes = 4;
// Candidates taken from the first look at a time.
constexpr size_t kCandidateCapacity = 1024;

// How often a byte may be expected in a text file, roughly: English letters
// by their frequency, capitals rarer, UTF-8 lead bytes of whole alphabets
// often, zero bytes (UTF-16 Latin) very often. Only the order matters.
const std::array<double, 256>& ByteFrequencies()
{
    static const std::array<double, 256> s_frequencies = [] {
        std::array<double, 256> frequencies{};
        frequencies.fill(0.001);
        const char* const letters = "etaoinshrdlcumwfgypbvkjxqz";
        const double letterFrequencies[] = {0.10,  0.07,  0.065, 0.06,  0.06,  0.057,  0.05,  0.05,  0.05,
                                            0.035, 0.033, 0.023, 0.023, 0.02,  0.02,   0.018, 0.016, 0.016,
                                            0.015, 0.012, 0.008, 0.006, 0.001, 0.0015, 0.001, 0.0007};
        for (size_t index = 0; letters[index]; ++index)
        {
            const auto letter = static_cast<unsigned char>(letters[index]);
            frequencies[letter] = letterFrequencies[index];
            frequencies[letter - 'a' + 'A'] = letterFrequencies[index] / 10;
        }
        for (unsigned char digit = '0'; digit <= '9'; ++digit)
            frequencies[digit] = 0.005;
        for (const unsigned char punctuation : {'.', ',', '\n', '\r', '-', '\'', '"', '(', ')', ':', ';', '/', '\t'})
            frequencies[punctuation] = 0.01;
        frequencies[' '] = 0.15;
        frequencies[0] = 0.3;
        // The high bytes of UTF-16 characters of whole alphabets.
        for (size_t byte = 0x01; byte <= 0x1F; ++byte)
            frequencies[byte] = std::max(frequencies[byte], 0.05);
        for (size_t byte = 0x80; byte <= 0xBF; ++byte)
            frequencies[byte] = 0.01;
        for (size_t byte = 0xC2; byte <= 0xEF; ++byte)
            frequencies[byte] = 0.05;
        return frequencies;
    }();
    return s_frequencies;
}

// A probe for the bytes an occurrence may hold at offset, with how often it
// lets a position through and whether it lets through only those bytes.
struct ProbeChoice
{
    Probe probe;
    double frequency;
    bool exact;
};

ProbeChoice MakeProbe(size_t offset, std::vector<unsigned char> bytes)
{
    std::sort(bytes.begin(), bytes.end());
    bytes.erase(std::unique(bytes.begin(), bytes.end()), bytes.end());
    // Letters in two cases differ in one bit: one compare takes both.
    std::vector<unsigned char> folded;
    for (const unsigned char byte : bytes)
        folded.push_back(byte | 0x20);
    std::sort(folded.begin(), folded.end());
    folded.erase(std::unique(folded.begin(), folded.end()), folded.end());
    const bool fold = folded.size() < bytes.size();
    const std::vector<unsigned char>& values = fold ? folded : bytes;
    ProbeChoice choice{};
    choice.probe.offset = offset;
    choice.probe.orBits = fold ? 0x20 : 0;
    choice.probe.valueCount = static_cast<uint8_t>(values.size());
    std::copy(values.begin(), values.end(), choice.probe.values);
    size_t held = 0;
    for (size_t byte = 0; byte < 256; ++byte)
    {
        if (choice.probe.Holds(static_cast<unsigned char>(byte)))
        {
            choice.frequency += ByteFrequencies()[byte];
            ++held;
        }
    }
    choice.exact = held == bytes.size();
    return choice;
}

// The probes for every byte that lies at a fixed offset from the start of
// unit anchor in every occurrence: up to and into the first unit whose
// forms differ in length, as far as its shortest form goes.
std::vector<ProbeChoice> ProbesFrom(const std::vector<NeedleUnit>& units, size_t anchor)
{
    std::vector<ProbeChoice> probes;
    size_t offset = 0;
    for (size_t index = anchor; index < units.size(); ++index)
    {
        const NeedleUnit& unit = units[index];
        for (size_t at = 0; at < unit.MinLength(); ++at)
        {
            std::vector<unsigned char> bytes;
            for (size_t form = 0; form < unit.formCount; ++form)
                bytes.push_back(unit.forms[form][at]);
            probes.push_back(MakeProbe(offset + at, std::move(bytes)));
        }
        if (!unit.HasOneLength())
            break;
        offset += unit.MinLength();
    }
    return probes;
}

// Whether (data[i] | mask[i]) == value[i] for every i < length; eight bytes
// at a time.
bool MaskedEqual(const unsigned char* data, const std::string& value, const std::string& mask)
{
    const size_t length = value.size();
    size_t at = 0;
    for (; at + 8 <= length; at += 8)
    {
        uint64_t bytes, values, bits;
        std::memcpy(&bytes, data + at, 8);
        std::memcpy(&values, value.data() + at, 8);
        std::memcpy(&bits, mask.data() + at, 8);
        if ((bytes | bits) != values)
            return false;
    }
    for (; at < length; ++at)
        if ((data[at] | static_cast<unsigned char>(mask[at])) != static_cast<unsigned char>(value[at]))
            return false;
    return true;
}

} // namespace

CUnitOccurrences::CUnitOccurrences(std::vector<NeedleUnit> units, StoredForm form, bool wholeWord)
    : m_units(std::move(units)), m_form(form), m_wholeWord(wholeWord)
{
    ChooseAnchor();
    m_stepsAfter = StepsOf(m_anchorUnit, m_units.size());
    m_stepsBefore = StepsOf(0, m_anchorUnit);
    const size_t context = m_wholeWord ? kCharacterBytes : 0;
    m_before = context;
    m_after = context;
    for (size_t index = 0; index < m_units.size(); ++index)
    {
        (index < m_anchorUnit ? m_before : m_after) += m_units[index].MaxLength();
        if (index >= m_anchorUnit)
            m_minimumAfter += m_units[index].MinLength();
        m_minimumLength += m_units[index].MinLength();
    }
}

void CUnitOccurrences::ChooseAnchor()
{
    // Any unit after one whose forms differ in length may anchor; the one
    // whose two rarest probes let the fewest positions through does.
    double best = 2;
    for (size_t anchor = 0; anchor < m_units.size(); ++anchor)
    {
        if (anchor > 0 && m_units[anchor - 1].HasOneLength())
            continue;
        std::vector<ProbeChoice> probes = ProbesFrom(m_units, anchor);
        std::stable_sort(probes.begin(), probes.end(), [](const ProbeChoice& a, const ProbeChoice& b) {
            return a.frequency < b.frequency;
        });
        const ProbeChoice& first = probes[0];
        const ProbeChoice& second = probes.size() > 1 ? probes[1] : probes[0];
        const double passed = probes.size() > 1 ? first.frequency * second.frequency : first.frequency;
        if (passed >= best)
            continue;
        best = passed;
        m_anchorUnit = anchor;
        // In order of offsets, so that the first look reads forwards.
        const bool inOrder = first.probe.offset <= second.probe.offset;
        m_probes = {inOrder ? first.probe : second.probe, inOrder ? second.probe : first.probe};
        // One or two single bytes, each probed exactly.
        const bool singleBytes =
            std::all_of(m_units.begin(), m_units.end(), [](const NeedleUnit& unit) { return unit.MaxLength() == 1; });
        m_probesDecide = !m_wholeWord && singleBytes && m_units.size() <= 2 && m_units.size() == probes.size() &&
                         first.exact && second.exact;
    }
}

std::vector<CUnitOccurrences::MatchStep> CUnitOccurrences::StepsOf(size_t first, size_t last) const
{
    std::vector<MatchStep> steps;
    bool inRun = false;
    for (size_t index = first; index < last; ++index)
    {
        if (!inRun)
            steps.push_back({index, {}, {}});
        inRun = m_units[index].AppendMaskedBytes(steps.back().value, steps.back().mask);
        if (!inRun && !steps.back().value.empty())
            steps.push_back({index, {}, {}});
    }
    return steps;
}

size_t CUnitOccurrences::Count(const ScanWindow& window, StartPositions positions) const
{
    uint32_t candidates[kCandidateCapacity];
    const size_t total = static_cast<size_t>(window.to - window.from);
    size_t count = 0;
    for (size_t done = 0; done < total;)
    {
        size_t scanned = 0;
        const size_t found = FindCandidates(
            window.from + done, total - done, m_probes, positions, candidates, kCandidateCapacity, scanned);
        if (m_probesDecide)
            count += found;
        else
        {
            for (size_t index = 0; index < found; ++index)
                count += IsOccurrenceAt(window.from + done + candidates[index], window);
        }
        done += scanned;
    }
    return count;
}

bool CUnitOccurrences::IsOccurrenceAt(const unsigned char* anchor, const ScanWindow& window) const
{
    const unsigned char* end = anchor;
    for (const MatchStep& step : m_stepsAfter)
    {
        const size_t available = static_cast<size_t>(window.matchEnd - end);
        size_t length = step.value.size();
        if (length == 0)
            length = m_units[step.unit].MatchAt(end, available);
        else if (length > available || !MaskedEqual(end, step.value, step.mask))
            return false;
        if (length == 0)
            return false;
        end += length;
    }
    const unsigned char* start = anchor;
    for (auto step = m_stepsBefore.rbegin(); step != m_stepsBefore.rend(); ++step)
    {
        const size_t available = static_cast<size_t>(start - window.first);
        size_t length = step->value.size();
        if (length == 0)
            length = m_units[step->unit].MatchEndingAt(start, available);
        else if (length > available || !MaskedEqual(start - length, step->value, step->mask))
            return false;
        if (length == 0)
            return false;
        start -= length;
    }
    return !m_wholeWord ||
           (!WordCharacterBefore(start, window.first, m_form) && !WordCharacterAt(end, window.end, m_form));
}
