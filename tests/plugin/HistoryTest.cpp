// Undo and Redo step through the last five states of the current document's sets and back,
// giving the layers their recorded visibility, and store each state reached in the document.
#include "DocumentEntries.h"
#include "SetListFixture.h"

#include "MgdPanel.h"
#include "MgdResourceIds.h"

#include "host/Documents.h"
#include "host/Encoding.h"
#include "host/User.h"
#include "sdk/ErrorCodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace marigold_test {
namespace {

using Titles = std::vector<std::string>;

class HistoryTest : public SetListFixture {
protected:
    // Marigold over a plain document; then the document the test works in becomes current, so
    // that its first snapshot is what it held when it did.
    host::Document& startWithCurrent(const Titles& layers,
                                     const std::vector<StoredSet>& stored = {}) {
        return startWithStoredSets(layers, stored);
    }

    void undo() { clickButton(kMgdUndoButtonItem); }
    void redo() { clickButton(kMgdRedoButtonItem); }
    bool undoEnabled() { return panelItem(kMgdUndoButtonItem).enabled; }
    bool redoEnabled() { return panelItem(kMgdRedoButtonItem).enabled; }

    const MgdPanelDocRecord* record() {
        for (const MgdPanelDocRecord& record : panelObject().mHistory) {
            if (record.document == host().user().currentDocument().handle) {
                return &record;
            }
        }
        return nullptr;
    }
};

TEST_F(HistoryTest, AfterASwitchUndoReachesTheLoadedStateAndRedoComesBack) {
    startWithCurrent({"Ink", "Paper"}, {StoredSet{u"Loaded", true, false, false, {1}}});
    const std::vector<SetView> loaded = sets();
    EXPECT_FALSE(undoEnabled());
    EXPECT_FALSE(redoEnabled());

    newSet("Added", {0});
    const std::vector<SetView> changed = sets();
    ASSERT_TRUE(undoEnabled());
    const int undoBefore = undoCalls();
    host().user().currentDocument().modified = false;

    undo();
    EXPECT_EQ(sets(), loaded);
    EXPECT_FALSE(undoEnabled());
    EXPECT_TRUE(redoEnabled());
    // The state reached is stored, and the host is told of the change.
    EXPECT_EQ(EntriesOf(host().user().currentDocument()),
              StoreSets({StoredSet{u"Loaded", true, false, false, {1}}}));
    EXPECT_GT(undoCalls(), undoBefore);
    EXPECT_TRUE(documentModified());

    redo();
    EXPECT_EQ(sets(), changed);
    EXPECT_TRUE(undoEnabled());
    EXPECT_FALSE(redoEnabled());
    expectItemsMatchEntries();
}

// Seven changes: the loaded state and the first change are out of reach, five steps back is
// the state after the second change. On the way the ring wraps from slot 0 to slot 5, and
// forward again from 5 to 0.
TEST_F(HistoryTest, SevenChangesKeepFiveStepsAndTheRingWrapsBothWays) {
    startWithCurrent({"Ink"});
    std::vector<Titles> states{setNames()};
    for (int n = 1; n <= 7; ++n) {
        newSet("S" + std::to_string(n), {0});
        states.push_back(setNames());
    }
    ASSERT_EQ(record()->currentSlot, 1);
    EXPECT_EQ(record()->undoCount, 5);

    std::vector<int32_t> slots;
    for (int step = 1; step <= 5; ++step) {
        undo();
        EXPECT_EQ(setNames(), states[7 - step]) << "undo " << step;
        slots.push_back(record()->currentSlot);
    }
    EXPECT_EQ(setNames(), (Titles{"S1", "S2"}));
    EXPECT_FALSE(undoEnabled());
    undo();
    EXPECT_EQ(setNames(), (Titles{"S1", "S2"}));

    for (int step = 1; step <= 5; ++step) {
        redo();
        EXPECT_EQ(setNames(), states[2 + step]) << "redo " << step;
        slots.push_back(record()->currentSlot);
    }
    EXPECT_EQ(slots, (std::vector<int32_t>{0, 5, 4, 3, 2, 3, 4, 5, 0, 1}));
    EXPECT_FALSE(redoEnabled());
}

TEST_F(HistoryTest, AChangeAfterTwoUndosDropsTheRedoStates) {
    startWithCurrent({"Ink"});
    for (const char* name : {"A", "B", "C"}) {
        newSet(name, {0});
    }
    undo();
    undo();
    ASSERT_EQ(record()->redoCount, 2);

    newSet("D", {0});

    EXPECT_EQ(setNames(), (Titles{"A", "D"}));
    EXPECT_EQ(record()->redoCount, 0);
    EXPECT_EQ(record()->undoCount, 3 - 2 + 1);
    EXPECT_FALSE(redoEnabled());
    undo();
    EXPECT_EQ(setNames(), Titles{"A"});
}

// The snapshot's layers get their recorded visibility back; a layer in no set keeps its own.
TEST_F(HistoryTest, StepsGiveTheSnapshotsLayersTheirRecordedVisibility) {
    startWithCurrent({"Ink", "Paper", "Notes"});
    newSet("Pair", {0, 1}); // recorded with Ink and Paper visible
    host().user().setVisible(host().user().layer("Paper"), false);
    answerRename({});
    clickButton(kMgdRenameButtonItem); // the same name: recorded with Paper hidden
    host().user().setVisible(host().user().layer("Paper"), true);
    host().user().setVisible(host().user().layer("Ink"), false);
    host().user().setVisible(host().user().layer("Notes"), false);

    undo();
    EXPECT_EQ(visibleLayers(), (Titles{"Ink", "Paper"}));
    redo();
    EXPECT_EQ(visibleLayers(), Titles{"Ink"});
    EXPECT_EQ(setNames(), Titles{"Pair"});
}

// The eye of a set rebuilt by Undo is on only when its layers are visible and no other layer
// is, as the refresh after the step finds it: only the step and its button write, the refresh
// has nothing to write. Undo goes from the set Paper added back to the loaded set Ink (holding
// Ink); the layers named are hidden just before it.
struct UndoEyeRow {
    const char* name;
    Titles hidden;
    bool eyeOn;
};

class UndoEyeTest : public HistoryTest, public ::testing::WithParamInterface<UndoEyeRow> {};

TEST_P(UndoEyeTest, TheRebuiltEyeShowsWhetherOnlyTheSetsLayersAreVisible) {
    const UndoEyeRow& row = GetParam();
    startWithCurrent({"Ink", "Paper", "Notes"}, {StoredSet{u"Ink", false, false, false, {0}}});
    newSet("Paper", {1});
    for (const std::string& title : row.hidden) {
        host().user().setVisible(host().user().layer(title), false);
    }
    const int undoBefore = undoCalls();

    undo();

    ASSERT_EQ(setNames(), Titles{"Ink"});
    EXPECT_EQ(sets()[0].eyeOn, row.eyeOn);
    EXPECT_EQ(undoCalls(), undoBefore + 2);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, UndoEyeTest,
    ::testing::Values(UndoEyeRow{"OnlyItsLayerVisible", {"Paper", "Notes"}, true},
                      UndoEyeRow{"OtherLayersVisibleToo", {}, false},
                      UndoEyeRow{"ItsLayerHidden", {"Ink", "Notes"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HistoryTest, ALayerDeletedSinceTheSnapshotDoesNotComeBack) {
    startWithCurrent({"Ink", "Paper"});
    newSet("Inked", {0});
    newSet("Both", {0, 1});
    host().user().deleteLayer(host().user().layer("Ink"));
    ASSERT_EQ(sets()[0].layers, Titles{});

    undo();

    EXPECT_EQ(sets(), (std::vector<SetView>{{"Inked", false, false, {}, true, false, false}}));
    expectItemsMatchEntries();
    redo();
    EXPECT_EQ(sets()[1].layers, Titles{"Paper"});
    expectItemsMatchEntries();
}

TEST_F(HistoryTest, ANameOf255UnitsComesBackWhole) {
    const std::u16string name(255, u'\u4e2d');
    startWithCurrent({"Ink"}, {StoredSet{name, false, false, false, {0}}});
    newSet("Other", {0});

    undo();

    EXPECT_EQ(host::encoding::fromUtf8(setNames()[0]), name);
}

TEST_F(HistoryTest, WithEveryRecordTakenANewDocumentGetsNoHistory) {
    startWithDocument({"Plain"});
    for (int n = 0; n < 100; ++n) {
        host().user().newDocument({"Ink"});
    }
    EXPECT_TRUE(messages().empty());

    host().user().newDocument({"Ink"});

    EXPECT_EQ(messages(), Titles{"Cannot save anymore actions to this files history"});
    newSet("A", {0});
    newSet("B", {0});
    EXPECT_FALSE(undoEnabled());
    EXPECT_FALSE(redoEnabled());
    EXPECT_EQ(record(), nullptr);
}

// Another document in between leaves the first one's history as it was.
TEST_F(HistoryTest, SwitchingBackKeepsTheUndoAndRedoCounts) {
    host::Document& worked = startWithCurrent({"Ink"});
    for (const char* name : {"A", "B", "C"}) {
        newSet(name, {0});
    }
    undo();

    host().user().newDocument({"Other"});
    EXPECT_FALSE(undoEnabled());
    host().user().switchTo(worked);

    EXPECT_EQ(setNames(), (Titles{"A", "B"}));
    EXPECT_EQ(record()->undoCount, 2);
    EXPECT_EQ(record()->redoCount, 1);
    EXPECT_TRUE(undoEnabled());
    EXPECT_TRUE(redoEnabled());
    redo();
    EXPECT_EQ(setNames(), (Titles{"A", "B", "C"}));
}

// The histories of closed documents are freed at the next switch; with none open, all are.
TEST_F(HistoryTest, ClosingEveryDocumentFreesEveryHistory) {
    startWithCurrent({"Ink"});
    newSet("A", {0});

    host().user().close(host().user().currentDocument());
    host().user().close(host().user().currentDocument());

    for (const MgdPanelDocRecord& record : panelObject().mHistory) {
        EXPECT_EQ(record.document, nullptr);
        EXPECT_EQ(record.ring, nullptr);
    }
}

// A document closed while another stays open gives its record back at the next switch, so
// that documents opened and closed one after another never run out of histories.
TEST_F(HistoryTest, AClosedDocumentsHistoryIsFreedWhileAnotherStaysOpen) {
    startWithDocument({"Plain"});
    std::vector<AIDocumentHandle> closed;
    for (int n = 0; n < 100; ++n) {
        host::Document& passing = host().user().newDocument({"Ink"});
        closed.push_back(passing.handle);
        host().user().close(passing);
    }
    int kept = 0;
    for (const MgdPanelDocRecord& taken : panelObject().mHistory) {
        kept += std::find(closed.begin(), closed.end(), taken.document) != closed.end() ? 1 : 0;
    }
    EXPECT_EQ(kept, 0);

    host().user().newDocument({"Ink"});

    EXPECT_TRUE(messages().empty());
    newSet("A", {0});
    EXPECT_TRUE(undoEnabled());
}

struct StepFailureRow {
    const char* name;
    const char* operation;
    int n;
    Titles shown; // the sets shown after the failed step
};

class StepFailureTest : public HistoryTest, public ::testing::WithParamInterface<StepFailureRow> {};

// A step that fails writes nothing and leaves the list as far as it was rebuilt.
TEST_P(StepFailureTest, WritesNothing) {
    const StepFailureRow& row = GetParam();
    startWithCurrent({"Ink"});
    for (const char* name : {"A", "B", "C"}) {
        newSet(name, {0});
    }
    const StoredEntries before = EntriesOf(host().user().currentDocument());
    const int undoBefore = undoCalls();

    host().failOperationAt(row.operation, row.n, kCantHappenErr);
    undo();

    EXPECT_EQ(setNames(), row.shown);
    for (const SetView& set : sets()) {
        EXPECT_EQ(set.hasChildList, !set.layers.empty()) << set;
    }
    EXPECT_EQ(EntriesOf(host().user().currentDocument()), before);
    EXPECT_EQ(undoCalls(), undoBefore);
    expectItemsMatchEntries();
}

INSTANTIATE_TEST_SUITE_P(
    Rows, StepFailureTest,
    ::testing::Values(
        StepFailureRow{"CurrentDocument", "AIDocumentSuite.GetDocument", 1, {"A", "B", "C"}},
        // The second set's eye: the first set is rebuilt with its layer.
        StepFailureRow{"SecondEyeItem", "ADM Dialog Suite CreateItem", 3, {"A"}},
        StepFailureRow{"LayerTitle", "AILayerSuite.GetLayerTitle", 1, {"A"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace marigold_test
