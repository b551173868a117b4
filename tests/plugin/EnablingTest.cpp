// Which buttons and panel-menu entries a user may use, from the counts: an open document,
// selected sets, selected entries at every level, layers of the selected sets and layers of all
// sets.
#include "DocumentEntries.h"
#include "MarigoldFixture.h"
#include "SetListFixture.h"

#include "MgdPanel.h"
#include "MgdResourceIds.h"

#include "fixtures/DocumentBuilder.h"
#include "host/DialogUser.h"
#include "host/User.h"
#include "sdk/ADMSuites.h"
#include "sdk/ErrorCodes.h"

#include <gtest/gtest.h>

namespace marigold_test {
namespace {

// Whether each button, New to Delete, may be used.
std::vector<bool> ButtonsEnabled(host::Host& host, ADMDialogRef panel) {
    std::vector<bool> enabled;
    for (int32_t item = kMgdNewButtonItem; item <= kMgdDeleteButtonItem; ++item) {
        const auto info = host.dialogs().itemInfo(host.dialogs().findItem(panel, item));
        enabled.push_back(info.has_value() && info->enabled);
    }
    return enabled;
}

// Whether each entry of the panel menu may be chosen, separators included.
std::vector<bool> MenuEntriesEnabled(host::Host& host, ADMDialogRef panel) {
    std::vector<bool> enabled;
    for (const host::EntryInfo& entry :
         host.dialogs().listEntries(host.dialogs().findItem(panel, kADMPanelMenuItemID))) {
        enabled.push_back(entry.enabled);
    }
    return enabled;
}

struct EnablingRow {
    const char* name;
    bool documentOpen;
    std::vector<bool> buttons;     // the buttons, New to Delete
    std::vector<bool> menuEntries; // positions 0 to 12
};

class EnablingTest : public MarigoldFixture, public ::testing::WithParamInterface<EnablingRow> {};

TEST_P(EnablingTest, ButtonsAndMenuEntriesFollowTheCounts) {
    const EnablingRow& row = GetParam();
    if (row.documentOpen) {
        host().user().newDocument({"Ink", "Paper"});
    }
    startMarigold();

    EXPECT_EQ(ButtonsEnabled(host(), panel()), row.buttons);
    EXPECT_EQ(MenuEntriesEnabled(host(), panel()), row.menuEntries);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, EnablingTest,
    ::testing::Values(EnablingRow{"NoDocument",
                                  false,
                                  {false, false, false, false, false, false, false},
                                  std::vector<bool>(13, false)},
                      EnablingRow{"DocumentWithoutSets",
                                  true,
                                  {true, false, false, false, false, false, false},
                                  {true, false, false, false, false, false, false, false, false,
                                   false, false, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

struct SetWithLayers {
    std::string name;
    std::vector<int32_t> layers; // positions in the document Ink, Paper
};

struct CountsRow {
    const char* name;
    std::vector<SetWithLayers> sets;
    std::vector<int32_t> expanded;
    std::vector<std::vector<int32_t>> selected; // entry paths
    std::vector<bool> buttons;                  // New, Export, Rename, Print, Undo, Redo, Delete
    std::vector<bool> menuEntries;              // positions 0 to 12 (5 and 10 are separators)
};

class EnablingCountsTest : public SetListFixture,
                           public ::testing::WithParamInterface<CountsRow> {};

// The document was open before the panel, so its first change makes its first snapshot: Undo
// comes with the second change.
TEST_P(EnablingCountsTest, ButtonsAndMenuFollowTheCounts) {
    const CountsRow& row = GetParam();
    startWithDocument({"Ink", "Paper"});
    for (const SetWithLayers& set : row.sets) {
        newSet(set.name, set.layers);
    }
    for (int32_t set : row.expanded) {
        ASSERT_TRUE(host().dialogUser().toggleExpansion(panel(), kMgdSetListItem, {set}));
    }
    selectEntries(row.selected);

    EXPECT_EQ(ButtonsEnabled(host(), panel()), row.buttons);
    EXPECT_EQ(MenuEntriesEnabled(host(), panel()), row.menuEntries);
}

constexpr bool T = true;
constexpr bool F = false;

INSTANTIATE_TEST_SUITE_P(
    Rows, EnablingCountsTest,
    ::testing::Values(
        // Without layers anywhere there is nothing to export or print.
        CountsRow{"OneSetSelectedNoLayers",
                  {{"Empty", {}}},
                  {},
                  {{0}},
                  {T, F, T, F, F, F, T},
                  {T, T, T, T, T, F, F, F, F, F, F, F, F}},
        // Edit and Rename take one set only.
        CountsRow{"TwoSetsSelected",
                  {{"Ink", {0}}, {"Paper", {1}}},
                  {},
                  {{0}, {1}},
                  {T, T, F, T, T, F, T},
                  {T, F, T, T, F, F, T, T, T, T, F, T, T}},
        // Delete takes layer entries; the menu's set commands do not.
        CountsRow{"OnlyLayerEntriesSelected",
                  {{"Both", {0, 1}}},
                  {0},
                  {{0, 0}},
                  {T, T, F, T, F, F, T},
                  {T, F, F, F, F, F, F, F, T, T, F, F, T}},
        // The selected-sets entries count the selected sets' layers, not all layers.
        CountsRow{"SelectedSetWithoutLayersBesideOneWithLayers",
                  {{"Empty", {}}, {"Ink", {0}}},
                  {},
                  {{0}},
                  {T, T, T, T, T, F, T},
                  {T, T, T, T, T, F, F, F, T, T, F, F, T}},
        CountsRow{"SelectedSetWithLayersBesideOneWithout",
                  {{"Empty", {}}, {"Ink", {0}}},
                  {},
                  {{1}},
                  {T, T, T, T, T, F, T},
                  {T, T, T, T, T, F, T, T, T, T, F, T, T}}),
    [](const auto& info) { return std::string(info.param.name); });

// Two stored sets, Ink and Paper, in a document opened over a plain one: no set is selected
// and the document has no history yet.
class RefusalFixture : public SetListFixture {
protected:
    void openStoredSets() {
        startWithDocument({"Plain"});
        fixtures::DocumentBuilder builder("Stored");
        builder.layers({"Ink", "Paper"});
        AddEntries(builder, StoreSets({StoredSet{u"Ink", false, false, false, {0}},
                                       StoredSet{u"Paper", false, false, false, {1}}}));
        builder.openIn(host());
        ASSERT_EQ(ButtonsEnabled(host(), panel()), (std::vector<bool>{T, T, F, T, F, F, F}));
        ASSERT_EQ(MenuEntriesEnabled(host(), panel()), kMenuWithoutSelection);
    }

    const std::vector<bool> kMenuWithoutSelection{T, F, F, F, F, F, F, F, T, T, F, F, T};
};

struct RefusalRow {
    const char* name;
    const char* operation; // refused once, at its n-th call after the click's start
    int n;
    std::vector<bool> buttons;     // after the click on Ink
    std::vector<bool> menuEntries; // after the click on Ink
};

class EnablingFailureTest : public RefusalFixture,
                            public ::testing::WithParamInterface<RefusalRow> {};

// What the refusal would have changed keeps what it showed, the rest follows the counts, and the
// next enabling sets everything again.
TEST_P(EnablingFailureTest, ARefusalLeavesWhatItWouldHaveChanged) {
    const RefusalRow& row = GetParam();
    openStoredSets();

    host().failOperationAt(row.operation, row.n, kCantHappenErr);
    host().dialogUser().clickEntry(panel(), kMgdSetListItem, {0});

    EXPECT_EQ(ButtonsEnabled(host(), panel()), row.buttons);
    EXPECT_EQ(MenuEntriesEnabled(host(), panel()), row.menuEntries);

    host().dialogUser().clickEntry(panel(), kMgdSetListItem, {1});
    EXPECT_EQ(ButtonsEnabled(host(), panel()), (std::vector<bool>{T, T, T, T, F, F, T}));
    EXPECT_EQ(MenuEntriesEnabled(host(), panel()),
              (std::vector<bool>{T, T, T, T, T, F, T, T, T, T, F, T, T}));
}

INSTANTIATE_TEST_SUITE_P(Rows, EnablingFailureTest,
                         ::testing::Values(
                             // New to Print follow the counts, which need no document; Undo, Redo,
                             // Delete and the menu wait for the current document.
                             RefusalRow{"CurrentDocument",
                                        "AIDocumentSuite.GetDocument",
                                        1,
                                        {T, T, T, T, F, F, F},
                                        {T, F, F, F, F, F, F, F, T, T, F, F, T}},
                             // The host hands over no Edit entry: Edit alone stays as it was.
                             RefusalRow{"EditMenuEntry",
                                        "ADM List Suite IndexEntry",
                                        2,
                                        {T, T, T, T, F, F, T},
                                        {T, F, T, T, T, F, T, T, T, T, F, T, T}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct AnswerRow {
    const char* name;
    int refusedEntry; // the menu entry the host does not hand over, 1 the first
    ASErr answer;
};

class EnablingAnswerTest : public RefusalFixture,
                           public ::testing::WithParamInterface<AnswerRow> {};

// The enabling answers what its last menu entry answered: an earlier refusal is not the answer.
TEST_P(EnablingAnswerTest, TheAnswerIsTheLastMenuEntrys) {
    const AnswerRow& row = GetParam();
    openStoredSets();
    host().failOperationAt("ADM List Suite IndexEntry", row.refusedEntry, kCantHappenErr);

    EXPECT_EQ(MgdPanel::SetButtonMenuEnabled(IADMItem(listItem())), row.answer);
    EXPECT_EQ(MenuEntriesEnabled(host(), panel()), kMenuWithoutSelection);
}

INSTANTIATE_TEST_SUITE_P(Rows, EnablingAnswerTest,
                         ::testing::Values(AnswerRow{"LastEntry", 13, kCantHappenErr},
                                           AnswerRow{"EarlierEntry", 12, kNoErr}),
                         [](const auto& info) { return std::string(info.param.name); });

using DisabledPanelTest = MarigoldFixture;

TEST_F(DisabledPanelTest, WithoutADocumentMenuEntriesCannotBeChosen) {
    startMarigold();
    host().dialogUser().show(panel(), true);
    for (int32_t command = 1; command <= 13; ++command) {
        EXPECT_FALSE(host().dialogUser().choosePanelMenuEntry(panel(), command)) << command;
    }
}

} // namespace
} // namespace marigold_test
