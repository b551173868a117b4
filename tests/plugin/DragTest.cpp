// Dragging sets in the panel's list as a person does: a press on a set's name, moves, and the
// release where the pointer ends. The selected sets move as one block next to the set under
// the pointer, or go when they are dropped on the Delete button; the list scrolls while the
// pointer is above or below it; a modifier key writes the sets at once and ends any drag.
#include "DocumentEntries.h"
#include "SetListFixture.h"

#include "MgdResourceIds.h"

#include "host/DialogUser.h"
#include "host/Encoding.h"
#include "host/User.h"
#include "sdk/ADMSuites.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace marigold_test {
namespace {

using Titles = std::vector<std::string>;

class DragTest : public SetListFixture {
protected:
    // Five sets S0 to S4 without layers, then the given sets selected.
    void startWithFiveSets(const std::vector<int32_t>& selected) {
        startWithDocument({"Ink", "Paper"});
        newEmptySets({"S0", "S1", "S2", "S3", "S4"});
        selectSets(selected);
    }

    // Where a person presses a set: on its name, in the middle of its row.
    ADMPoint onSet(int32_t set) {
        const auto row =
            host().dialogs().entryRectInDialog(host().dialogs().entryAt(listItem(), {set}));
        EXPECT_TRUE(row.has_value()) << "set " << set << " is not shown";
        return ADMPoint{static_cast<int16_t>((row->top + row->bottom) / 2),
                        static_cast<int16_t>(row->left + 60)};
    }
    ADMPoint onButton(int32_t item) {
        return *host().dialogs().itemCenter(host().dialogs().findItem(panel(), item));
    }

    // Press on a set, move on the way to `to` and release there.
    void drag(ADMPoint from, ADMPoint to, int32_t modifiers = 0) {
        host::DialogUser& user = host().dialogUser();
        user.press(panel(), from, modifiers);
        const ADMPoint halfway{static_cast<int16_t>((from.v + to.v) / 2),
                               static_cast<int16_t>((from.h + to.h) / 2)};
        user.move(panel(), halfway, modifiers);
        user.move(panel(), to, modifiers);
        user.release(panel(), to, modifiers);
    }

    Titles selectedNames() {
        Titles names;
        for (const SetView& set : sets()) {
            if (set.selected) {
                names.push_back(set.name);
            }
        }
        return names;
    }

    host::ItemInfo indicator() { return panelItem(kMgdDragIndicatorItem); }
};

struct DropRow {
    const char* name;
    std::vector<int32_t> selected;
    int32_t pressed;
    int32_t releasedOver; // a set, or -1 for the right of the list beside the sets
    Titles after;
    int32_t edge = 0; // released in the middle of the row (0), on its top (-1) or bottom (1)
};

class DropTest : public DragTest, public ::testing::WithParamInterface<DropRow> {};

TEST_P(DropTest, SelectedSetsMoveAsOneBlockNextToTheSetUnderThePointer) {
    const DropRow& row = GetParam();
    startWithFiveSets(row.selected);
    const Titles before = setNames();
    const int undoBefore = undoCalls();
    ADMPoint to = onSet(row.releasedOver < 0 ? 2 : row.releasedOver);
    if (row.releasedOver < 0) {
        to.h = static_cast<int16_t>(panelItem(kMgdSetListItem).bounds.right + 6);
    }
    if (row.edge != 0) {
        const auto over = host().dialogs().entryRectInDialog(
            host().dialogs().entryAt(listItem(), {row.releasedOver}));
        ASSERT_TRUE(over.has_value());
        to.v = row.edge < 0 ? over->top : over->bottom;
    }

    drag(onSet(row.pressed), to);

    EXPECT_EQ(setNames(), row.after);
    const bool moved = row.after != before;
    EXPECT_EQ(undoCalls(), undoBefore + (moved ? 1 : 0));
    EXPECT_FALSE(indicator().visible);
    EXPECT_EQ(host().dialogs().currentCursor(), kADMNormalCursorID);
    expectItemsMatchEntries();
    if (moved) {
        // The selection travels with the sets, the document stores the new order, and Undo
        // brings the old one back.
        Titles selected;
        for (int32_t set : row.selected) {
            selected.push_back("S" + std::to_string(set));
        }
        EXPECT_EQ(selectedNames(), selected);
        EXPECT_EQ(std::get<int32_t>(
                      EntriesOf(host().user().currentDocument()).at("Marigold_Key_DocSetCount")),
                  5);
        clickButton(kMgdUndoButtonItem);
        EXPECT_EQ(setNames(), before);
    }
}

const Titles kUnmoved = {"S0", "S1", "S2", "S3", "S4"};

INSTANTIATE_TEST_SUITE_P(
    Rows, DropTest,
    ::testing::Values(
        DropRow{"DownOverTheLast", {1, 3}, 1, 4, {"S0", "S2", "S4", "S1", "S3"}},
        DropRow{"UpOverTheFirst", {1, 3}, 1, 0, {"S1", "S3", "S0", "S2", "S4"}},
        DropRow{"PressedOnTheSecondOfTheBlock", {1, 3}, 3, 0, {"S1", "S3", "S0", "S2", "S4"}},
        DropRow{"OneSetDownOneRow", {2}, 2, 3, {"S0", "S1", "S3", "S2", "S4"}},
        // A row's extent holds both its ends: the line between two rows belongs to the row
        // the search meets first.
        DropRow{"DownOntoTheBottomEdge", {1}, 1, 3, {"S0", "S2", "S3", "S1", "S4"}, 1},
        DropRow{"UpOntoTheTopEdge", {3}, 3, 1, {"S0", "S3", "S1", "S2", "S4"}, -1},
        DropRow{"OntoASelectedSet", {1, 3}, 1, 3, kUnmoved},
        DropRow{"BesideTheList", {1, 3}, 1, -1, kUnmoved},
        DropRow{"EverySetSelected", {0, 1, 2, 3, 4}, 1, 4, kUnmoved}),
    [](const auto& info) { return std::string(info.param.name); });

// The pointer is over a layer entry of an expanded set: layer entries are never targets.
TEST_F(DragTest, ADropOnALayerEntryMovesNothing) {
    startWithDocument({"Ink", "Paper"});
    newSet("S0", {0, 1});
    newEmptySets({"S1"});
    ASSERT_TRUE(host().dialogUser().toggleExpansion(panel(), kMgdSetListItem, {0}));
    const auto layerRow =
        host().dialogs().entryRectInDialog(host().dialogs().entryAt(listItem(), {0, 1}));
    ASSERT_TRUE(layerRow.has_value());

    drag(onSet(1), ADMPoint{static_cast<int16_t>((layerRow->top + layerRow->bottom) / 2),
                            static_cast<int16_t>(layerRow->left + 60)});

    EXPECT_EQ(setNames(), (Titles{"S0", "S1"}));
}

// Dropped on the Delete button, the selected sets go as a click on the button deletes them.
TEST_F(DragTest, ADropOnTheDeleteButtonDeletesTheSelectedSets) {
    startWithFiveSets({1, 3});
    const int undoBefore = undoCalls();

    drag(onSet(1), onButton(kMgdDeleteButtonItem));

    EXPECT_EQ(setNames(), (Titles{"S0", "S2", "S4"}));
    EXPECT_EQ(undoCalls(), undoBefore + 1);
    EXPECT_FALSE(indicator().visible);
    EXPECT_EQ(host().dialogs().currentCursor(), kADMNormalCursorID);
    EXPECT_EQ(std::get<int32_t>(
                  EntriesOf(host().user().currentDocument()).at("Marigold_Key_DocSetCount")),
              3);
    expectItemsMatchEntries();
}

// With only layer entries selected, a drop on Delete deletes them as the button does. The press
// is on the set's expansion triangle, which leaves the selection alone.
TEST_F(DragTest, ADropOnDeleteWithOnlyLayerEntriesSelectedDeletesThem) {
    startWithDocument({"Ink", "Paper"});
    newSet("S0", {0, 1});
    newEmptySets({"S1"});
    ASSERT_TRUE(host().dialogUser().toggleExpansion(panel(), kMgdSetListItem, {0}));
    selectEntries({{0, 1}});
    const auto row = host().dialogs().entryRectInDialog(host().dialogs().entryAt(listItem(), {0}));
    const ADMPoint triangle{static_cast<int16_t>((row->top + row->bottom) / 2),
                            static_cast<int16_t>(row->left + 8)};

    drag(triangle, onButton(kMgdDeleteButtonItem));

    EXPECT_EQ(setNames(), (Titles{"S0", "S1"}));
    EXPECT_EQ(sets()[0].layers, Titles{"Ink"});
    EXPECT_TRUE(alertTexts().empty());
    expectItemsMatchEntries();
}

// A press on the expansion triangle selects nothing: with no set selected the Delete button is
// disabled, and a drop on it is a drop outside the list.
TEST_F(DragTest, ADropOnTheDisabledDeleteButtonDeletesNothing) {
    startWithDocument({"Ink"});
    newSet("S0", {0});
    newEmptySets({"S1"});
    host().dialogUser().clickEntry(panel(), kMgdSetListItem, {1}, kADMModKeyModifier);
    ASSERT_TRUE(selectedNames().empty());
    ASSERT_FALSE(panelItem(kMgdDeleteButtonItem).enabled);
    const auto row = host().dialogs().entryRectInDialog(host().dialogs().entryAt(listItem(), {0}));
    const ADMPoint triangle{static_cast<int16_t>((row->top + row->bottom) / 2),
                            static_cast<int16_t>(row->left + 8)};

    drag(triangle, onButton(kMgdDeleteButtonItem));

    EXPECT_EQ(setNames(), (Titles{"S0", "S1"}));
    EXPECT_TRUE(alertTexts().empty());
    EXPECT_FALSE(indicator().visible);
    EXPECT_EQ(host().dialogs().currentCursor(), kADMNormalCursorID);
}

// A press and release on one set's row is the host's click: it selects that set alone.
TEST_F(DragTest, APressThatStaysInTheRowStartsNoDrag) {
    startWithFiveSets({1, 3});
    const ADMPoint on = onSet(3);
    host().dialogUser().press(panel(), on);
    host().dialogUser().move(panel(), ADMPoint{on.v, static_cast<int16_t>(on.h + 20)});
    EXPECT_FALSE(indicator().visible);
    host().dialogUser().release(panel(), ADMPoint{on.v, static_cast<int16_t>(on.h + 20)});

    EXPECT_EQ(setNames(), kUnmoved);
    EXPECT_EQ(selectedNames(), Titles{"S3"});
}

// While the drag lasts the indicator follows the pointer: from the pressed row's left edge to
// 15 points short of the panel's right edge, one row high for each selected entry at every
// level, its top half a row above the pointer. S0 is open on its layers Ink and Paper.
struct IndicatorRow {
    const char* name;
    std::vector<std::vector<int32_t>> selected; // entry paths
    int32_t pressed;
    int32_t over;
    int32_t rows; // the indicator's height in rows
};

class IndicatorTest : public DragTest, public ::testing::WithParamInterface<IndicatorRow> {};

TEST_P(IndicatorTest, TheIndicatorFollowsThePointer) {
    const IndicatorRow& row = GetParam();
    startWithStoredSets({"Ink", "Paper"}, {StoredSet{u"S0", false, false, true, {0, 1}},
                                           StoredSet{u"S1", false, false, false, {}},
                                           StoredSet{u"S2", false, false, false, {}},
                                           StoredSet{u"S3", false, false, false, {}},
                                           StoredSet{u"S4", false, false, false, {}}});
    selectEntries(row.selected);
    const ADMPoint from = onSet(row.pressed);
    const ADMPoint over = onSet(row.over);
    host().dialogUser().press(panel(), from);
    host().dialogUser().move(panel(), over);

    const host::ItemInfo shown = indicator();
    EXPECT_TRUE(shown.visible);
    EXPECT_EQ(host().dialogs().currentCursor(), kADMDragCursorID);
    const ADMRect list = panelItem(kMgdSetListItem).bounds;
    const auto width = static_cast<int16_t>(panelInfo().width);
    EXPECT_EQ(shown.bounds, (ADMRect{static_cast<int16_t>(over.v - 10), list.left,
                                     static_cast<int16_t>(over.v - 10 + row.rows * 20),
                                     static_cast<int16_t>(width - 15)}));
    host().dialogUser().release(panel(), over);
    EXPECT_FALSE(indicator().visible);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, IndicatorTest,
    ::testing::Values(IndicatorRow{"TwoSets", {{1}, {3}}, 1, 3, 2},
                      IndicatorRow{"ASetAndALayerEntry", {{0, 1}, {2}}, 2, 4, 2},
                      IndicatorRow{"ASetAndBothLayerEntries", {{0, 0}, {0, 1}, {3}}, 3, 1, 3}),
    [](const auto& info) { return std::string(info.param.name); });

struct ModifierRow {
    const char* name;
    int32_t bit;
    bool writes;
};

class ModifierClickTest : public DragTest, public ::testing::WithParamInterface<ModifierRow> {};

// A click with one of the modifier keys writes the sets and marks the document before the
// host's own handling runs, even when that handling changes nothing.
TEST_P(ModifierClickTest, WritesTheSetsAndMarksTheDocument) {
    const ModifierRow& row = GetParam();
    startWithFiveSets({2});
    const int undoBefore = undoCalls();
    host().user().currentDocument().modified = false;
    host().user().currentDocument().dictionary.erase("Marigold_Key_DocSetData");

    const ADMPoint on = onSet(2);
    host().dialogUser().press(panel(), on, row.bit);
    host().dialogUser().release(panel(), on, row.bit);

    EXPECT_EQ(undoCalls() > undoBefore, row.writes);
    EXPECT_EQ(documentModified(), row.writes);
    EXPECT_EQ(EntriesOf(host().user().currentDocument()).count("Marigold_Key_DocSetData"),
              row.writes ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ModifierClickTest,
    ::testing::Values(ModifierRow{"Shift", kADMShiftKeyModifier, true},
                      ModifierRow{"Menu", kADMMenuKeyModifier, true},
                      ModifierRow{"Mod", kADMModKeyModifier, true},
                      ModifierRow{"Tab", kADMTabKeyModifier, true},
                      ModifierRow{"CapsLock", kADMCapsLockModifier, true},
                      ModifierRow{"DoubleClick", kADMDoubleClickModifier, true},
                      ModifierRow{"SpaceIsNotOne", kADMSpaceKeyModifier, false},
                      ModifierRow{"None", 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A modifier key held while dragging ends the drag without moving anything.
TEST_F(DragTest, AModifierKeyDuringADragEndsItWithoutMoving) {
    startWithFiveSets({1, 3});
    host().dialogUser().press(panel(), onSet(1));
    host().dialogUser().move(panel(), onSet(2));
    ASSERT_TRUE(indicator().visible);
    const int undoBefore = undoCalls();

    host().dialogUser().move(panel(), onSet(4), kADMTabKeyModifier);
    EXPECT_FALSE(indicator().visible);
    EXPECT_EQ(host().dialogs().currentCursor(), kADMNormalCursorID);
    EXPECT_EQ(undoCalls(), undoBefore + 1);
    host().dialogUser().release(panel(), onSet(4));

    EXPECT_EQ(setNames(), kUnmoved);
}

// The document changes while a set is held: the set and its list are gone, and the release
// reaches nobody. The drag ends with the list it belonged to; a click in the list shown then
// selects, as any click does, and moves nothing.
struct CutShortRow {
    const char* name;
    bool closeTheDocument; // otherwise another open document becomes current
    Titles after;          // the sets of the document shown once the button is up
};

class DragCutShortTest : public DragTest, public ::testing::WithParamInterface<CutShortRow> {};

TEST_P(DragCutShortTest, ADocumentChangeEndsTheDrag) {
    const CutShortRow& row = GetParam();
    host::Document& first = startWithDocument({"Ink", "Paper"});
    newEmptySets({"A0", "A1", "A2"});
    host::Document& second = host().user().newDocument({"Sky"}, "Second");
    newEmptySets({"B0", "B1", "B2"});
    host().user().switchTo(first);
    selectSets({0});
    host().dialogUser().press(panel(), onSet(0));
    host().dialogUser().move(panel(), onSet(2));
    ASSERT_TRUE(indicator().visible);

    if (row.closeTheDocument) {
        host().user().close(first);
    } else {
        host().user().switchTo(second);
    }
    host().dialogUser().release(panel(), onSet(1));
    EXPECT_FALSE(indicator().visible);
    EXPECT_EQ(host().dialogs().currentCursor(), kADMNormalCursorID);
    EXPECT_EQ(setNames(), row.after);

    const int undoBefore = undoCalls();
    host().dialogUser().clickEntry(panel(), kMgdSetListItem, {2});
    EXPECT_EQ(setNames(), row.after);
    EXPECT_EQ(selectedNames(), Titles{row.after[2]});
    EXPECT_EQ(undoCalls(), undoBefore);
    expectItemsMatchEntries();
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DragCutShortTest,
    ::testing::Values(CutShortRow{"SwitchToAnother", false, {"B0", "B1", "B2"}},
                      CutShortRow{"CloseIt", true, {"B0", "B1", "B2"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Twenty rows in the smallest panel, which shows six: set rows, and the layer rows of the open
// sets, each of which the scrolling counts as one row.
struct ScrollRow {
    const char* name;
    std::vector<StoredSet> sets;
    int32_t pressedAtTheBottom; // the set pressed for the drag upwards, shown at the bottom
    int32_t pressedAtTheTop;    // the set pressed for the drag downwards, shown at the top
};

class DragScrollTest : public DragTest, public ::testing::WithParamInterface<ScrollRow> {
protected:
    int32_t offset() { return host().dialogs().scrollOffset(listItem()); }
};

// With the pointer above the list the list scrolls up one row per move until the first row is
// in view; below it, down one row per move until the last is.
TEST_P(DragScrollTest, ThePointerPastTheListScrollsItOneRowPerMove) {
    const ScrollRow& row = GetParam();
    startWithStoredSets({"Ink", "Paper"}, row.sets);
    host().dialogUser().resize(panel(), kMgdPanelMinWidth, kMgdPanelMinHeight);
    host().dialogUser().scrollList(panel(), kMgdSetListItem, 1000);
    const int32_t bottom = offset();
    const ADMRect list = panelItem(kMgdSetListItem).bounds;
    const ADMPoint above{static_cast<int16_t>(list.top - 8), static_cast<int16_t>(list.left + 60)};
    const ADMPoint below{static_cast<int16_t>(list.bottom + 6),
                         static_cast<int16_t>(list.left + 60)};

    std::vector<int32_t> up;
    host().dialogUser().press(panel(), onSet(row.pressedAtTheBottom));
    for (int move = 0; move < 16; ++move) {
        host().dialogUser().move(panel(), above);
        up.push_back(offset());
    }
    host().dialogUser().release(panel(), above);

    std::vector<int32_t> down;
    host().dialogUser().press(panel(), onSet(row.pressedAtTheTop));
    for (int move = 0; move < 16; ++move) {
        host().dialogUser().move(panel(), below);
        down.push_back(offset());
    }
    host().dialogUser().release(panel(), below);

    // The row partly shown at the top comes in first, then one whole row per move; at the
    // first row (and at the last) the list stays.
    std::vector<int32_t> expectedUp;
    for (int32_t o = 260; o >= 0; o -= 20) {
        expectedUp.push_back(o);
    }
    expectedUp.insert(expectedUp.end(), {0, 0});
    std::vector<int32_t> expectedDown;
    for (int32_t o = 20; o <= 260; o += 20) {
        expectedDown.push_back(o);
    }
    expectedDown.insert(expectedDown.end(), {bottom, bottom, bottom});
    EXPECT_EQ(bottom, 20 * 20 - 132);
    EXPECT_EQ(up, expectedUp);
    EXPECT_EQ(down, expectedDown);
    EXPECT_EQ(setNames().size(), row.sets.size());
    EXPECT_FALSE(indicator().visible);
}

// Sets without layers, named S0, S1, ...; those given hold Ink and Paper and are open.
std::vector<StoredSet> ScrollSets(int32_t count, const std::vector<int32_t>& open) {
    std::vector<StoredSet> sets;
    for (int32_t n = 0; n < count; ++n) {
        const bool isOpen = std::find(open.begin(), open.end(), n) != open.end();
        sets.push_back(StoredSet{host::encoding::fromUtf8("S" + std::to_string(n)), false, false,
                                 isOpen,
                                 isOpen ? std::vector<int32_t>{0, 1} : std::vector<int32_t>{}});
    }
    return sets;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DragScrollTest,
    ::testing::Values(ScrollRow{"SetsOnly", ScrollSets(20, {}), 17, 2},
                      // 14 sets and the two layer rows of each of three open sets.
                      ScrollRow{"OpenSetsBetween", ScrollSets(14, {1, 5, 9}), 12, 2}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace marigold_test
