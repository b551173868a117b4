// The list follows the user's layer changes in the host: layers that go, titles, visibility
// and order. A refresh that changed anything, or a change of the document's layer count, ends
// with the host's undo call and the modified mark; one that changed nothing with neither.
#include "DocumentEntries.h"
#include "SetListFixture.h"

#include "MgdResourceIds.h"

#include "host/DialogUser.h"
#include "host/Encoding.h"
#include "host/User.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace marigold_test {
namespace {

using Titles = std::vector<std::string>;

using RefreshTest = SetListFixture;

TEST_F(RefreshTest, ADeletedLayerLeavesEverySetWithItsIcon) {
    startWithDocument({"Ink", "Paper", "Notes"});
    newSet("InkPaper", {0, 1});
    newSet("Paper", {1});
    newSet("Notes", {2});
    const int undoBefore = undoCalls();

    host().user().deleteLayer(host().user().layer("Paper"));

    const auto after = sets();
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0].layers, Titles{"Ink"});
    // The set that lost its last layer: eye off and disabled, no child list.
    EXPECT_EQ(after[1].layers, Titles{});
    EXPECT_FALSE(after[1].hasChildList);
    EXPECT_FALSE(after[1].eyeOn);
    EXPECT_FALSE(after[1].eyeEnabled);
    EXPECT_EQ(after[2].layers, Titles{"Notes"});
    EXPECT_EQ(undoCalls(), undoBefore + 1);
    expectItemsMatchEntries();
}

TEST_F(RefreshTest, TitlesAndVisibilityFollowTheLayers) {
    startWithDocument({"Ink", "Paper"});
    newSet("Ink", {0});
    ASSERT_FALSE(sets()[0].eyeOn);

    host().user().rename(host().user().layer("Ink"), "Black ink");
    host().user().setVisible(host().user().layer("Paper"), false);

    EXPECT_EQ(sets()[0].layers, Titles{"Black ink"});
    EXPECT_TRUE(sets()[0].eyeOn);
}

// Paper belongs to no set, so only Ink's set's eye changes; that alone is a change.
TEST_F(RefreshTest, AnEyeThatAloneChangesIsAChange) {
    startWithDocument({"Ink", "Paper"});
    newSet("Ink", {0});
    ASSERT_FALSE(sets()[0].eyeOn);
    host().user().currentDocument().modified = false;
    const int undoBefore = undoCalls();

    host().user().setVisible(host().user().layer("Paper"), false);

    EXPECT_TRUE(sets()[0].eyeOn);
    EXPECT_EQ(undoCalls(), undoBefore + 1);
    EXPECT_TRUE(documentModified());
}

// The refresh after the user's layer change ends with the enabling when it changed the list.
TEST_F(RefreshTest, ButtonsFollowALayerDeletionThatEmptiesTheSets) {
    startWithDocument({"Ink", "Paper"});
    newSet("Ink", {0});
    ASSERT_TRUE(panelItem(kMgdExportButtonItem).enabled);
    ASSERT_TRUE(panelItem(kMgdPrintButtonItem).enabled);

    host().user().deleteLayer(host().user().layer("Ink"));

    ASSERT_EQ(sets()[0].layers, Titles{});
    EXPECT_FALSE(panelItem(kMgdExportButtonItem).enabled);
    EXPECT_FALSE(panelItem(kMgdPrintButtonItem).enabled);
}

TEST_F(RefreshTest, DeleteFollowsALayerDeletionThatTookTheOnlySelectedEntry) {
    startWithDocument({"Ink", "Paper"});
    newSet("Both", {0, 1});
    ASSERT_TRUE(host().dialogUser().toggleExpansion(panel(), kMgdSetListItem, {0}));
    selectEntries({{0, 0}});
    ASSERT_TRUE(panelItem(kMgdDeleteButtonItem).enabled);

    host().user().deleteLayer(host().user().layer("Ink"));

    ASSERT_EQ(sets()[0].layers, Titles{"Paper"});
    EXPECT_FALSE(panelItem(kMgdDeleteButtonItem).enabled);
    EXPECT_TRUE(errors().empty());
}

struct OrderRow {
    const char* name;
    std::string moved;
    std::size_t to;
    Titles setOrder;
    bool changed;
};

class LayerOrderTest : public SetListFixture, public ::testing::WithParamInterface<OrderRow> {};

// The set holds L1, L2 and L3 (document indexes 1, 2 and 3) in that order.
TEST_P(LayerOrderTest, ASetsLayersFollowTheDocumentsOrder) {
    const OrderRow& row = GetParam();
    startWithDocument({"Top", "L1", "L2", "L3"});
    newSet("Set", {1, 2, 3});
    newSet("Top", {0});
    const int undoBefore = undoCalls();

    host().user().moveLayer(host().user().layer(row.moved), row.to);

    EXPECT_EQ(sets()[0].layers, row.setOrder);
    EXPECT_EQ(undoCalls(), undoBefore + (row.changed ? 1 : 0));
    expectItemsMatchEntries();
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LayerOrderTest,
    // Moving L1 last makes the set stand as 3, 1, 2 in the document.
    ::testing::Values(OrderRow{"StandingAs312", "L1", 3, {"L2", "L3", "L1"}, true},
                      OrderRow{"StandingAs231", "L3", 1, {"L3", "L1", "L2"}, true},
                      // Already in order; yet the set's layers now stand at other indexes
                      // in the document, so the sets are written again.
                      OrderRow{"AlreadyInOrder", "Top", 3, {"L1", "L2", "L3"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The list reads a title back as at most 255 units, so a longer one never compares equal.
TEST_F(RefreshTest, ATitleOver255UnitsIsAChangeOnEveryRefresh) {
    startWithDocument({"Ink", "Paper"});
    newSet("Ink", {0});
    host().user().rename(host().user().layer("Ink"), std::string(300, 't'));
    const int undoBefore = undoCalls();

    host().user().setLocked(host().user().layer("Paper"), true);
    host().user().setLocked(host().user().layer("Paper"), false);

    EXPECT_EQ(undoCalls(), undoBefore + 2);

    host().user().rename(host().user().layer(std::string(300, 't')), "Ink");
    const int undoShort = undoCalls();
    host().user().setLocked(host().user().layer("Paper"), true);
    EXPECT_EQ(undoCalls(), undoShort);
    EXPECT_EQ(sets()[0].layers, Titles{"Ink"});
}

// The entry shows what every reader of it sees, the first 255 units of the title; once the
// layer is renamed to just those units the entry stays as it is, whether the set was made
// before or after the title grew long.
class LongTitleTest : public SetListFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(LongTitleTest, AnEntryFollowsATitleCutTo255Units) {
    const bool madeWithTheLongTitle = GetParam();
    startWithDocument({"Ink", "Paper"});
    const std::string longTitle(300, 't');
    if (madeWithTheLongTitle) {
        host().user().rename(host().user().layer("Ink"), longTitle);
        newSet("Ink", {0});
    } else {
        newSet("Ink", {0});
        host().user().rename(host().user().layer("Ink"), longTitle);
    }
    EXPECT_EQ(sets()[0].layers, Titles{std::string(255, 't')});

    host().user().rename(host().user().layer(longTitle), std::string(255, 't'));

    EXPECT_EQ(sets()[0].layers, Titles{std::string(255, 't')});
    const int undoCut = undoCalls();
    host().user().setLocked(host().user().layer("Paper"), true);
    EXPECT_EQ(undoCalls(), undoCut) << "a title of 255 units compares equal again";
}

INSTANTIATE_TEST_SUITE_P(Rows, LongTitleTest, ::testing::Values(false, true), [](const auto& info) {
    return std::string(info.param ? "SetMadeWithTheLongTitle" : "TitleGrewLongLater");
});

// The first notification after the document became current knows no count to compare; from
// then on a changed count is written even when no set holds the layer that came or went.
TEST_F(RefreshTest, ALayerCountChangeIsWrittenEvenWhenNoSetHoldsTheLayer) {
    startWithDocument({"Ink", "Paper"});
    newSet("Ink", {0});
    ASSERT_FALSE(sets()[0].eyeOn);
    const int undoBefore = undoCalls();

    host().user().addLayer("First added", 2);
    EXPECT_EQ(undoCalls(), undoBefore);
    host().user().addLayer("Second added", 3);
    EXPECT_EQ(undoCalls(), undoBefore + 1);
    host().user().deleteLayer(host().user().layer("First added"));
    EXPECT_EQ(undoCalls(), undoBefore + 2);

    host().user().setLocked(host().user().layer("Paper"), true);
    EXPECT_EQ(undoCalls(), undoBefore + 2);
    EXPECT_EQ(sets()[0].layers, Titles{"Ink"});
}

// The sets store their layers by index in the document. A layer the person adds, deletes or
// moves in the host shifts those indexes even when no set holds it and the list looks the same:
// what is stored follows, so that the document saved and opened again shows the same layers.
struct StoredIndexRow {
    const char* name;
    std::function<void(host::User&)> change;
    int32_t index; // where Notes stands after the change
};

class StoredIndexTest : public SetListFixture,
                        public ::testing::WithParamInterface<StoredIndexRow> {};

TEST_P(StoredIndexTest, TheStoredLayersFollowTheirIndexes) {
    const StoredIndexRow& row = GetParam();
    host::Document& document = startWithDocument({"Ink", "Paper", "Notes"});
    newSet("Notes", {2});

    row.change(host().user());

    EXPECT_EQ(std::get<Bytes>(EntriesOf(document).at("Marigold_Key_DocLayerData")),
              LayerRecords({{0, row.index, 0}}));
    const auto file = tempRoot() / "Moved.ai";
    host().user().save(document, file);
    host().user().close(document);
    host().user().openDocument(file);
    ASSERT_EQ(sets().size(), 1u);
    EXPECT_EQ(sets()[0].layers, Titles{"Notes"});
}

INSTANTIATE_TEST_SUITE_P(
    Rows, StoredIndexTest,
    // The first layer notification after a switch knows no layer count to compare.
    ::testing::Values(StoredIndexRow{"AddedAboveFirstAfterTheSwitch",
                                     [](host::User& user) { user.addLayer("Added", 0); }, 3},
                      StoredIndexRow{"DeletedAboveFirstAfterTheSwitch",
                                     [](host::User& user) { user.deleteLayer(user.layer("Ink")); },
                                     1},
                      StoredIndexRow{"MovedBelowIt",
                                     [](host::User& user) {
                                         user.setLocked(user.layer("Paper"), true);
                                         user.moveLayer(user.layer("Ink"), 2);
                                     },
                                     1}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace marigold_test
