// The four action buttons follow the user's selection in the result list,
// and a new search takes them away until the user selects again.
#include "ActionsTest.h"

namespace
{
using namespace SorvaneId;

// The button states are compared as one vector in the order of kActionButtons, so a single button
// that differs from the others fails the test.
class SelectionTest : public ActionsTest
{
protected:
    // Whether Delete, Report, Open and Text For Search are each enabled.
    static std::vector<bool> ButtonStates(const CSorvaneSession& session)
    {
        std::vector<bool> states;
        for (int id : kActionButtons)
            states.push_back(session.Dialog().IsEnabled(id));
        return states;
    }

    // Sized from kActionButtons, so that a change in the number of buttons needs no change here.
    const std::vector<bool> m_enabled = std::vector<bool>(kActionButtons.size(), true);
    const std::vector<bool> m_disabled = std::vector<bool>(kActionButtons.size(), false);
};

TEST_F(SelectionTest, TheButtonsAreEnabledExactlyWhileEntriesAreSelected)
{
    CFixtureTree tree;
    for (const char* file : {"a.txt", "b.txt", "c.log", "sub\\d.txt"})
        tree.AddFile(file);
    const auto session = StartOn(tree.Root());
    ASSERT_EQ(session->Entries(), (Strings{"a.txt", "b.txt", "c.log", "sub\\d.txt"}));
    EXPECT_EQ(ButtonStates(*session), m_disabled) << "nothing is selected after the start";

    // One session goes through all the steps, so each starts from the selection before it: none to
    // some, some to none, and also one selection replaced by another, where the buttons must be
    // enabled afterwards too.
    const struct
    {
        Strings selection;
        bool enabled;
    } steps[] = {
        {{"b.txt"}, true},
        {{}, false},
        {{"a.txt", "sub\\d.txt"}, true},
        {{"c.log"}, true},
        {{}, false},
        {{"a.txt", "b.txt", "c.log", "sub\\d.txt"}, true},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE("selected: " + ::testing::PrintToString(step.selection));
        Select(*session, step.selection);
        // Confirms that the list took the selection, so that a wrong button state is not mistaken
        // for a failed Select.
        EXPECT_EQ(SelectedEntries(*session), step.selection);
        EXPECT_EQ(ButtonStates(*session), step.enabled ? m_enabled : m_disabled);
    }
}

TEST_F(SelectionTest, ANewSearchDisablesTheButtonsUntilTheUserSelectsAgain)
{
    CFixtureTree tree;
    for (const char* file : {"a.txt", "b.txt", "c.log"})
        tree.AddFile(file);
    const auto session = StartOn(tree.Root());
    Select(*session, {"a.txt", "c.log"});
    ASSERT_EQ(ButtonStates(*session), m_enabled);

    // Marked before the pattern changes, because the loss of the mark is the sign that the new
    // search has started. Marking afterwards could cover that sign up.
    session->MarkStatus();
    session->Dialog().SetText(NamePattern, "*.txt");
    ASSERT_TRUE(WaitUntil([&] { return !session->StatusMarked(); }, Milliseconds(5000), Milliseconds(10)))
        << "no search started";
    EXPECT_EQ(ButtonStates(*session), m_disabled) << "as the search starts";
    ASSERT_TRUE(session->WaitForIdle());
    EXPECT_EQ(session->Entries(), (Strings{"a.txt", "b.txt"}));
    // a.txt still matches the new pattern and is listed again, yet its earlier selection does not
    // carry over.
    EXPECT_EQ(SelectedEntries(*session), Strings{});
    EXPECT_EQ(ButtonStates(*session), m_disabled) << "after the search";

    Select(*session, {"b.txt"});
    EXPECT_EQ(ButtonStates(*session), m_enabled);
}
} // namespace
