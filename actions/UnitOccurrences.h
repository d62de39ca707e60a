#pragma once
// Counting the occurrences of a text given as units (NeedleUnits.h): the
// case-folded search, and the whole-word one, in every stored form.
#include "actions/NeedleUnits.h"
#include "actions/OccurrenceCounter.h"
#include "actions/ProbeCandidates.h"
#include "actions/StoredForm.h"

#include <string>
#include <vector>

// Occurrences are anchored at the start of one of their units, chosen so
// that two rare bytes lie at fixed distances after it in every occurrence
// (ProbeCandidates.h); from each candidate the units after the anchor are
// matched forwards, those before it backwards. With wholeWord, an
// occurrence counts only where no word goes on right before or after it
// (WordBoundaries.h) in the file's form.
class CUnitOccurrences final : public IOccurrenceCounter
{
public:
    // units: at least one.
    CUnitOccurrences(std::vector<NeedleUnit> units, StoredForm form, bool wholeWord);

    size_t Before() const override { return m_before; }
    size_t After() const override { return m_after; }
    size_t MinimumAfter() const override { return m_minimumAfter; }
    size_t MinimumLength() const override { return m_minimumLength; }
    size_t Count(const ScanWindow& window, StartPositions positions) const override;

private:
    // Units matched together: a run of units whose forms are bytes under a
    // mask (NeedleUnit::AppendMaskedBytes), compared at once, or one unit
    // matched form by form (value empty).
    struct MatchStep
    {
        size_t unit;
        std::string value;
        std::string mask;
    };

    void ChooseAnchor();
    // The steps for the units [first, last), in their order.
    std::vector<MatchStep> StepsOf(size_t first, size_t last) const;
    bool IsOccurrenceAt(const unsigned char* anchor, const ScanWindow& window) const;

    std::vector<NeedleUnit> m_units;
    StoredForm m_form;
    bool m_wholeWord;
    size_t m_anchorUnit = 0;
    // The units from the anchor on, and those before it.
    std::vector<MatchStep> m_stepsAfter;
    std::vector<MatchStep> m_stepsBefore;
    ProbePair m_probes{};
    // A candidate is an occurrence without a further look.
    bool m_probesDecide = false;
    size_t m_before = 0;
    size_t m_after = 0;
    size_t m_minimumAfter = 0;
    size_t m_minimumLength = 0;
};
