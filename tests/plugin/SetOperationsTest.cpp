// New, Duplicate, Edit, Rename and Delete from the panel's buttons and menu, as the panel and
// the document then show them. Every operation that changes the sets ends with the host's undo
// call and the document's modified mark; a refused one with neither.
#include "DocumentEntries.h"
#include "SetListFixture.h"

#include "MgdCommandMenuId.h"
#include "MgdPanel.h"
#include "MgdResourceIds.h"

#include "host/DialogUser.h"
#include "host/Encoding.h"
#include "host/User.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace marigold_test {
namespace {

using Layers = std::vector<std::string>;

// Expected view of a set. Sets built here are never expanded, and hasChildList is true exactly
// when the set has layers.
SetView Set(const std::string& name, bool eyeOn, bool eyeEnabled, Layers layers,
            bool selected = false) {
    SetView view;
    view.name = name;
    view.eyeOn = eyeOn;
    view.eyeEnabled = eyeEnabled;
    // Read before the move below, which may leave layers empty.
    view.hasChildList = !layers.empty();
    view.layers = std::move(layers);
    view.selected = selected;
    return view;
}

using NewSetTest = SetListFixture;

// Notes starts hidden. Print's eye is on because Ink and Paper are exactly the visible layers;
// Draft's is off because its only layer, Notes, stays hidden, and Draft, made last, is the only
// selected set.
TEST_F(NewSetTest, MakesTheSetWithTheChosenLayersAndSelectsItAlone) {
    startWithDocument({"Ink", "Paper", "Notes"}, {"Notes"});

    newSet("Print", {0, 1});
    // Taken between the two New gestures, so the undo check counts Draft's call alone.
    const int undoAfterFirst = undoCalls();
    newSet("Draft", {2});

    // The document shows Ink and Paper, exactly Print's layers.
    EXPECT_EQ(sets(), (std::vector<SetView>{Set("Print", true, true, {"Ink", "Paper"}),
                                            Set("Draft", false, true, {"Notes"}, true)}));
    EXPECT_EQ(undoCalls(), undoAfterFirst + 1);
    EXPECT_TRUE(documentModified());
    // Making Draft showed none of its layers: Notes is still hidden.
    EXPECT_EQ(visibleLayers(), (Layers{"Ink", "Paper"}));
    expectItemsMatchEntries();
}

TEST_F(NewSetTest, WithoutLayersGivesAnEmptySetWhoseEyeCannotBeClicked) {
    startWithDocument({"Ink", "Paper"});

    newSet("Empty", {});

    EXPECT_EQ(sets(), std::vector<SetView>{Set("Empty", false, false, {}, true)});
    // The && stops at a refused click; if the click is taken, the eye still must not turn on.
    EXPECT_FALSE(clickEye(0) && sets()[0].eyeOn);
    EXPECT_EQ(visibleLayers(), (Layers{"Ink", "Paper"}));
    expectItemsMatchEntries();
}

TEST_F(NewSetTest, CancelledMakesNothing) {
    startWithDocument({"Ink"});
    const int undoBefore = undoCalls();

    // The name and layer steps are still performed before Cancel is clicked, so nothing must
    // survive them.
    clickNew(DialogChoice{u"Never", std::vector<int32_t>{0}, true});

    EXPECT_TRUE(sets().empty());
    EXPECT_EQ(undoCalls(), undoBefore);
    expectItemsMatchEntries();
}

TEST_F(NewSetTest, FromThePanelMenuAsFromTheButton) {
    startWithDocument({"Ink"});
    answerNew(DialogChoice{u"Menu", std::vector<int32_t>{0}});

    // The menu command opens the same New dialog, so the queued answer serves it.
    ASSERT_TRUE(chooseCommand(kMenuSetNew));

    EXPECT_EQ(sets(), std::vector<SetView>{Set("Menu", true, true, {"Ink"}, true)});
}

using DuplicateTest = SetListFixture;

// Both Ink and Paper are visible, so Ink set's eye is off while Both's is on.
TEST_F(DuplicateTest, CopiesNameLayersAndEyeAndNumbersALaterCopy) {
    startWithDocument({"Ink", "Paper"});
    newSet("Ink set", {0});
    newSet("Both", {0, 1});

    // Each Duplicate leaves the new copy selected, so the source is selected again before the
    // second one.
    selectSets({0});
    ASSERT_TRUE(chooseCommand(kMenuSetDuplicate));
    selectSets({0});
    ASSERT_TRUE(chooseCommand(kMenuSetDuplicate));

    // The copies carry their source's eye as it was; nothing is refreshed from the document.
    EXPECT_EQ(sets(), (std::vector<SetView>{Set("Ink set", false, true, {"Ink"}),
                                            Set("Both", true, true, {"Ink", "Paper"}),
                                            Set("Ink set copy", false, true, {"Ink"}),
                                            Set("Ink set copy 2", false, true, {"Ink"}, true)}));
    expectItemsMatchEntries();
}

// One source set and the eye its copy must show.
struct CopiedEyeRow {
    const char* name;
    std::vector<int32_t> layers; // of Ink and Paper, both visible
    bool eyeOn;
    bool eyeEnabled;
};

class DuplicateEyeTest : public SetListFixture,
                         public ::testing::WithParamInterface<CopiedEyeRow> {};

// The copy carries its source's eye as the panel shows it, on or off, and whether it can be
// clicked.
TEST_P(DuplicateEyeTest, TheCopyShowsItsSourcesEye) {
    // Positions 0 and 1 stand for Ink and Paper; the test builds no other layers.
    const CopiedEyeRow& row = GetParam();
    startWithDocument({"Ink", "Paper"});
    newSet("Source", row.layers);
    Layers titles;
    for (int32_t layer : row.layers) {
        titles.push_back(layer == 0 ? "Ink" : "Paper");
    }
    // New leaves the source selected, so Duplicate acts on it without any selectSets call.
    ASSERT_EQ(sets(), std::vector<SetView>{Set("Source", row.eyeOn, row.eyeEnabled, titles, true)});

    ASSERT_TRUE(chooseCommand(kMenuSetDuplicate));

    EXPECT_EQ(sets(),
              (std::vector<SetView>{Set("Source", row.eyeOn, row.eyeEnabled, titles),
                                    Set("Source copy", row.eyeOn, row.eyeEnabled, titles, true)}));
    expectItemsMatchEntries();
}

// Both layers visible and both chosen gives an eye on; one layer gives it off but clickable; no
// layer gives it off and disabled.
INSTANTIATE_TEST_SUITE_P(Rows, DuplicateEyeTest,
                         ::testing::Values(CopiedEyeRow{"Shown", {0, 1}, true, true},
                                           CopiedEyeRow{"NotShown", {0}, false, true},
                                           CopiedEyeRow{"WithoutLayers", {}, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Twelve sets overflow the list, so after duplicating from the top the view must have moved to the
// copies at the end.
TEST_F(DuplicateTest, ThreeCopiesAreLeftSelectedWithTheLastInView) {
    startWithDocument({"Ink"});
    for (int n = 0; n < 12; ++n) {
        newSet("Set " + std::to_string(n), {0});
    }
    scrollToTop();
    selectSets({0, 1, 2});
    const int undoBefore = undoCalls();

    ASSERT_TRUE(chooseCommand(kMenuSetDuplicate));

    // Read directly, because SetView carries neither inView nor the order of selected entries.
    const auto entries = host().dialogs().hierarchyEntries(listItem());
    ASSERT_EQ(entries.size(), 15u);
    std::vector<std::string> selected;
    for (const auto& entry : entries) {
        if (entry.selected) {
            selected.push_back(host::toUtf8(entry.text));
        }
    }
    EXPECT_EQ(selected, (Layers{"Set 0 copy", "Set 1 copy", "Set 2 copy"}));
    EXPECT_TRUE(entries.back().inView);
    EXPECT_FALSE(entries.front().inView);
    // Three copies from one command make one undo call.
    EXPECT_EQ(undoCalls(), undoBefore + 1);
    expectItemsMatchEntries();
}

// A name length and whether Duplicate may copy it.
struct SuffixRow {
    const char* name;
    std::size_t units;
    bool copied;
};

class DuplicateSuffixTest : public SetListFixture,
                            public ::testing::WithParamInterface<SuffixRow> {};

// The copy's name keeps room for the suffix and for a number the unique name may add.
TEST_P(DuplicateSuffixTest, ANameWithoutRoomForTheSuffixIsNotCopied) {
    const SuffixRow& row = GetParam();
    startWithDocument({"Ink"});
    // Every unit is the one-byte 'n', so the UTF-8 length equals the unit count.
    const std::string name(row.units, 'n');
    newSet(name, {0});
    const int undoBefore = undoCalls();

    ASSERT_TRUE(chooseCommand(kMenuSetDuplicate));

    if (row.copied) {
        EXPECT_EQ(setNames(), (Layers{name, name + " copy"}));
        EXPECT_TRUE(messages().empty());
        EXPECT_EQ(undoCalls(), undoBefore + 1);
    } else {
        EXPECT_EQ(setNames(), Layers{name});
        EXPECT_EQ(messages(), Layers{"Cannot create a dupulicate because set name is too long"});
        EXPECT_EQ(undoCalls(), undoBefore);
    }
    expectItemsMatchEntries();
}

// 245 units plus " copy" makes 250 and is copied; one unit more is refused.
INSTANTIATE_TEST_SUITE_P(Rows, DuplicateSuffixTest,
                         ::testing::Values(SuffixRow{"Units245", 245, true},
                                           SuffixRow{"Units246", 246, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The copy made before the refusal stays, and is stored and undone like any change of the sets.
TEST_F(DuplicateTest, ARefusedSecondSetKeepsTheFirstCopy) {
    // Short is copied first, then the 246-unit set is refused; only one undo call is made for the
    // command.
    host::Document& document = startWithDocument({"Ink"});
    newSet("Short", {0});
    newSet(std::string(246, 'n'), {0});
    selectSets({0, 1});
    const int undoBefore = undoCalls();

    ASSERT_TRUE(chooseCommand(kMenuSetDuplicate));

    const Layers kept{"Short", std::string(246, 'n'), "Short copy"};
    EXPECT_EQ(setNames(), kept);
    EXPECT_EQ(messages(), Layers{"Cannot create a dupulicate because set name is too long"});
    EXPECT_EQ(undoCalls(), undoBefore + 1);
    // The document's stored count already includes the copy: three sets.
    EXPECT_EQ(std::get<int32_t>(EntriesOf(document).at("Marigold_Key_DocSetCount")), 3);
    expectItemsMatchEntries();
    // Undo takes back the copy alone, leaving both original sets.
    clickButton(kMgdUndoButtonItem);
    EXPECT_EQ(setNames(), (Layers{"Short", std::string(246, 'n')}));
}

using EditTest = SetListFixture;

// The dialog's layer choice is given as positions 2 then 1, yet the set lists Paper before Notes,
// in document order. With all three layers visible, the eye is off.
TEST_F(EditTest, ReplacesTheLayersInDocumentOrderAndKeepsTheSelection) {
    startWithDocument({"Ink", "Paper", "Notes"});
    newSet("Mine", {0});
    newSet("Other", {1});
    selectSets({0});
    // The dialog opens with the set's own layer chosen; the person picks two others.
    answerEdit(DialogChoice{std::nullopt, std::vector<int32_t>{2, 1}});

    ASSERT_TRUE(chooseCommand(kMenuSetEdit));

    EXPECT_EQ(sets(), (std::vector<SetView>{Set("Mine", false, true, {"Paper", "Notes"}, true),
                                            Set("Other", false, true, {"Paper"})}));
    expectItemsMatchEntries();
}

TEST_F(EditTest, ConfirmedUnchangedKeepsNameAndLayers) {
    startWithDocument({"Ink", "Paper", "Notes"}, {"Notes"});
    newSet("Mine", {0, 2});
    // An empty choice keeps the proposed name and layers, so Mine must come back exactly as made.
    answerEdit(DialogChoice{});

    ASSERT_TRUE(chooseCommand(kMenuSetEdit));

    EXPECT_EQ(sets(), std::vector<SetView>{Set("Mine", false, true, {"Ink", "Notes"}, true)});
}

// With Ink and Paper both visible, Mine's eye starts on; emptying its layers turns it off and
// disables it.
TEST_F(EditTest, WithNoLayerChosenLeavesAnEmptyDisabledEye) {
    startWithDocument({"Ink", "Paper"});
    newSet("Mine", {0, 1});
    ASSERT_TRUE(sets()[0].eyeOn);
    answerEdit(DialogChoice{std::nullopt, std::vector<int32_t>{}});

    ASSERT_TRUE(chooseCommand(kMenuSetEdit));

    EXPECT_EQ(sets(), std::vector<SetView>{Set("Mine", false, false, {}, true)});
    expectItemsMatchEntries();
}

// Mine is renamed through Edit to Other's name, so it becomes "Other 2" while the second set keeps
// "Other".
TEST_F(EditTest, ANameOfAnotherSetIsMadeUnique) {
    startWithDocument({"Ink"});
    newSet("Mine", {0});
    newSet("Other", {0});
    selectSets({0});
    answerEdit(DialogChoice{u"Other", std::nullopt});

    ASSERT_TRUE(chooseCommand(kMenuSetEdit));

    EXPECT_EQ(setNames(), (Layers{"Other 2", "Other"}));
}

// Name typed in the Rename dialog and the set names expected after it.
struct RenameRow {
    const char* name;
    std::string typed;
    Layers names;
};

class RenameTest : public SetListFixture, public ::testing::WithParamInterface<RenameRow> {};

// Even a set renamed to its own name ends like any change: undo call and modified mark.
TEST_P(RenameTest, TheRenameButtonNamesTheSelectedSet) {
    const RenameRow& row = GetParam();
    startWithDocument({"Ink"});
    newSet("Mine", {0});
    newSet("Other", {0});
    selectSets({0});
    // Cleared so that the check below shows the rename itself set the mark.
    host().user().currentDocument().modified = false;
    const int undoBefore = undoCalls();
    answerRename(DialogChoice{host::encoding::fromUtf8(row.typed), std::nullopt});

    clickButton(kMgdRenameButtonItem);

    EXPECT_EQ(setNames(), row.names);
    EXPECT_EQ(undoCalls(), undoBefore + 1);
    EXPECT_TRUE(documentModified());
}

// An emptied name becomes "<set>"; a set's own name is kept, and another set's name gets " 2".
INSTANTIATE_TEST_SUITE_P(Rows, RenameTest,
                         ::testing::Values(RenameRow{"NewName", "Print", {"Print", "Other"}},
                                           RenameRow{"OwnName", "Mine", {"Mine", "Other"}},
                                           RenameRow{
                                               "OtherSetsName", "Other", {"Other 2", "Other"}},
                                           RenameRow{"Emptied", "", {"<set>", "Other"}}),
                         [](const auto& info) { return std::string(info.param.name); });

using DeleteTest = SetListFixture;

// Both sets are expanded so their layer entries exist to be clicked: {0, 0} is First's Ink and {1,
// 0} is Second's Paper.
TEST_F(DeleteTest, TheButtonRemovesSelectedLayersOfTwoSets) {
    startWithDocument({"Ink", "Paper", "Notes"});
    newSet("First", {0, 1});
    newSet("Second", {1});
    ASSERT_TRUE(host().dialogUser().toggleExpansion(panel(), kMgdSetListItem, {0}));
    ASSERT_TRUE(host().dialogUser().toggleExpansion(panel(), kMgdSetListItem, {1}));
    selectEntries({{0, 0}, {1, 0}});
    const int undoBefore = undoCalls();

    clickButton(kMgdDeleteButtonItem);

    const auto after = sets();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0].layers, Layers{"Paper"});
    EXPECT_TRUE(after[0].eyeEnabled);
    // A set left without layers shows its eye off and disabled, and has no child list.
    EXPECT_EQ(after[1].layers, Layers{});
    EXPECT_FALSE(after[1].hasChildList);
    EXPECT_FALSE(after[1].eyeOn);
    EXPECT_FALSE(after[1].eyeEnabled);
    EXPECT_EQ(undoCalls(), undoBefore + 1);
    // Removing layers from sets leaves every document layer visible.
    EXPECT_EQ(visibleLayers(), (Layers{"Ink", "Paper", "Notes"}));
    expectItemsMatchEntries();
}

// The selection mixes Paper of First, path {0, 1}, with the whole of Second, path {1}; only Second
// goes, and First keeps both layers.
TEST_F(DeleteTest, TheButtonWithASetAndALayerOfAnotherRemovesOnlyTheSet) {
    startWithDocument({"Ink", "Paper"});
    newSet("First", {0, 1});
    newSet("Second", {1});
    ASSERT_TRUE(host().dialogUser().toggleExpansion(panel(), kMgdSetListItem, {0}));
    selectEntries({{0, 1}, {1}});

    clickButton(kMgdDeleteButtonItem);

    EXPECT_EQ(setNames(), Layers{"First"});
    EXPECT_EQ(sets()[0].layers, (Layers{"Ink", "Paper"}));
    expectItemsMatchEntries();
}

// Sets 0 and 2 are First and Third, so only Second remains.
TEST_F(DeleteTest, TheCommandRemovesTheSelectedSetsOnly) {
    startWithDocument({"Ink", "Paper"});
    newSet("First", {0});
    newSet("Second", {1});
    newSet("Third", {0, 1});
    selectSets({0, 2});

    ASSERT_TRUE(chooseCommand(kMenuSetDelete));

    EXPECT_EQ(setNames(), Layers{"Second"});
    expectItemsMatchEntries();
}

// The menu offers Delete only while a set is selected; the operation itself refuses a
// selection of layers alone.
TEST_F(DeleteTest, TheCommandWithOnlyLayersSelectedSaysNoneIsSelected) {
    // Only First's Ink entry is selected, so the menu refuses Delete and ApplyDeleteInfo is then
    // called directly on the list item.
    startWithDocument({"Ink", "Paper"});
    newSet("First", {0, 1});
    ASSERT_TRUE(host().dialogUser().toggleExpansion(panel(), kMgdSetListItem, {0}));
    selectEntries({{0, 0}});
    EXPECT_FALSE(chooseCommand(kMenuSetDelete));

    // Returns -1, posts the error alert, and leaves First's layers as they were.
    EXPECT_EQ(MgdPanel::ApplyDeleteInfo(IADMItem(listItem()), 1), -1);

    EXPECT_EQ(errors(), Layers{"Error: no selected in HierarchyList"});
    EXPECT_EQ(sets()[0].layers, (Layers{"Ink", "Paper"}));
}

// With every set gone, both item counters are zero and the filler item sits at the top of the
// list.
TEST_F(DeleteTest, DeletingEverySetLeavesNoItemsAndTheFillerAtTheListTop) {
    startWithDocument({"Ink", "Paper"});
    newSet("First", {0, 1});
    newSet("Second", {1});
    selectSets({0, 1});

    clickButton(kMgdDeleteButtonItem);

    EXPECT_TRUE(sets().empty());
    EXPECT_EQ(panelObject().mEyeItemCount, 0);
    EXPECT_EQ(panelObject().mLayerItemCount, 0);
    EXPECT_EQ(panelItem(kMgdFillerItem).bounds.top, kMgdListTop);
    expectItemsMatchEntries();
}

} // namespace
} // namespace marigold_test
