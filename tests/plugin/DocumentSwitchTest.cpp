// The list follows the current document: another document becoming current empties it and
// fills it from that document, and with no document open it stays empty.
#include "DocumentEntries.h"
#include "SetListFixture.h"

#include "MgdResourceIds.h"

#include "fixtures/DocumentBuilder.h"
#include "host/DialogUser.h"
#include "host/Documents.h"
#include "host/User.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace marigold_test {
namespace {

using Titles = std::vector<std::string>;

using DocumentSwitchTest = SetListFixture;

TEST_F(DocumentSwitchTest, AnotherDocumentWithoutStoredSetsShowsAnEmptyList) {
    startWithDocument({"Ink", "Paper"});
    newSet("Mine", {0});

    host().user().newDocument({"Sketch"});

    EXPECT_TRUE(sets().empty());
    EXPECT_EQ(lastAnswer("AI Edit Layer List Changed Notifier"), 0);
    expectItemsMatchEntries();
    // Only New is offered for a document without sets.
    EXPECT_TRUE(panelItem(kMgdNewButtonItem).enabled);
    EXPECT_FALSE(panelItem(kMgdRenameButtonItem).enabled);
    EXPECT_FALSE(panelItem(kMgdDeleteButtonItem).enabled);
    newSet("Sketches", {0});
    EXPECT_EQ(sets()[0].layers, Titles{"Sketch"});
}

// The list is not read again: a selected layer entry, which the document does not store, stays
// selected, and the layer count seen before is still known, so that a layer added at the end
// is written.
TEST_F(DocumentSwitchTest, TheDocumentAlreadyShownAgainChangesNothing) {
    host::Document& document = startWithDocument({"Ink", "Paper"});
    host().user().switchTo(document);
    newSet("Mine", {0}); // its eye stays off while Paper is visible
    ASSERT_TRUE(host().dialogUser().toggleExpansion(panel(), kMgdSetListItem, {0}));
    selectEntries({{0, 0}});
    host().user().setLocked(host().user().layer("Paper"), true);

    host().user().switchTo(document);

    EXPECT_EQ(setNames(), Titles{"Mine"});
    const auto shown = host().dialogs().hierarchyEntries(listItem());
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_EQ(shown[0].children.size(), 1u);
    EXPECT_TRUE(shown[0].children[0].selected);
    EXPECT_TRUE(panelItem(kMgdDeleteButtonItem).enabled);
    expectItemsMatchEntries();
    const int undoBefore = undoCalls();
    host().user().addLayer("Added", 2);
    EXPECT_EQ(undoCalls(), undoBefore + 1);
}

TEST_F(DocumentSwitchTest, WithNoDocumentLeftTheListIsEmptyAndNothingIsOffered) {
    host::Document& document = startWithDocument({"Ink"});
    newSet("Mine", {0});

    host().user().close(document);

    EXPECT_TRUE(sets().empty());
    expectItemsMatchEntries();
    for (int32_t item = kMgdNewButtonItem; item <= kMgdDeleteButtonItem; ++item) {
        EXPECT_FALSE(panelItem(item).enabled) << item;
    }
}

// The layer count remembered for the document before is no count of this one: the first layer
// notification after a switch knows none, so a document with another number of layers is not
// taken for a changed one.
TEST_F(DocumentSwitchTest, TheFirstLayerNotificationAfterASwitchCountsNoChange) {
    startWithDocument({"Ink", "Paper"});
    newSet("Mine", {0});
    host().user().setLocked(host().user().layer("Paper"), true);
    const int undoBefore = undoCalls();

    host().user().newDocument({"Sketch", "Notes", "Guides"});
    host().user().setLocked(host().user().layer("Notes"), true);

    EXPECT_EQ(undoCalls(), undoBefore);
    // From then on the new document's own count is known.
    host().user().addLayer("Added", 3);
    EXPECT_EQ(undoCalls(), undoBefore + 1);
}

// The document that becomes current brings its stored sets; the state loaded is its first
// snapshot, so there is nothing to undo yet.
TEST_F(DocumentSwitchTest, ADocumentHoldingStoredSetsShowsThem) {
    startWithDocument({"Ink"});

    fixtures::DocumentBuilder builder("Stored");
    builder.layers({"Ink", "Paper"});
    AddEntries(builder, StoreSets({StoredSet{u"Front", true, false, true, {1}},
                                   StoredSet{u"Back", false, false, false, {}}}));
    builder.openIn(host());

    EXPECT_EQ(lastAnswer("AI Edit Layer List Changed Notifier"), 0);
    EXPECT_EQ(sets(), (std::vector<SetView>{{"Front", false, true, {"Paper"}, true, true, true},
                                            {"Back", false, false, {}, false, false, false}}));
    EXPECT_TRUE(panelItem(kMgdRenameButtonItem).enabled);
    EXPECT_FALSE(panelItem(kMgdUndoButtonItem).enabled);
    EXPECT_FALSE(panelItem(kMgdRedoButtonItem).enabled);
    expectItemsMatchEntries();
}

} // namespace
} // namespace marigold_test
