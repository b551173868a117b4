// Every eye and layer icon stands level with its entry whatever the list shows, also when only
// the layer rows of an opened set are in view, and whichever way the host hands the list's
// entry procedures to the child lists that hold the layers.
#include "DocumentEntries.h"
#include "SetListFixture.h"

#include "MgdCommandMenuId.h"
#include "MgdResourceIds.h"

#include "fixtures/DocumentBuilder.h"
#include "host/DialogUser.h"
#include "host/User.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace marigold_test {
namespace {

using Titles = std::vector<std::string>;

Titles Numbered(const std::string& prefix, int count) {
    Titles titles;
    for (int n = 0; n < count; ++n) {
        titles.push_back(prefix + std::to_string(n));
    }
    return titles;
}

std::vector<int32_t> Positions(int count) {
    std::vector<int32_t> positions;
    for (int32_t n = 0; n < count; ++n) {
        positions.push_back(n);
    }
    return positions;
}

class ItemAlignmentTest : public SetListUnderEachHost {
protected:
    // A click in the eye column, level with the middle of the entry's row.
    void clickBeside(const std::vector<int32_t>& path) {
        const auto row =
            host().dialogs().entryRectInDialog(host().dialogs().entryAt(listItem(), path));
        ASSERT_TRUE(row.has_value());
        const ADMPoint point{static_cast<int16_t>((row->top + row->bottom) / 2),
                             static_cast<int16_t>(kMgdEyeColumnWidth / 2)};
        host().dialogUser().press(panel(), point);
        host().dialogUser().release(panel(), point);
    }

    // Fourteen sets over the layers L0 to L4, each holding L0 but the eleventh, "Many", which
    // holds all five. The last New scrolls the list by the least that shows the last set
    // whole, so every row now starts where a row of the list's height would end: the row after
    // the last row in view starts right at the list's bottom edge.
    void makeFourteenSetsScrolledToTheEnd() {
        startWithDocument(Numbered("L", 5));
        for (int n = 0; n < 14; ++n) {
            if (n == 10) {
                newSet("Many", Positions(5));
            } else {
                newSet("Set " + std::to_string(n), {0});
            }
        }
        const auto entries = host().dialogs().hierarchyEntries(listItem());
        ASSERT_EQ(entries.back().bounds.bottom, listHeight());
    }
    int32_t listHeight() {
        const ADMRect list = panelItem(kMgdSetListItem).bounds;
        return list.bottom - list.top;
    }
};

TEST_P(ItemAlignmentTest, WithOnlyLayerRowsInViewAClickBesideALayerAppliesNoSet) {
    const Titles layers = Numbered("L", 15);
    startWithDocument(layers);
    newSet("First", {0});
    newSet("All", Positions(15));
    ASSERT_TRUE(host().dialogUser().toggleExpansion(panel(), kMgdSetListItem, {1}));
    const int undoBefore = undoCalls();

    // Past both set rows: the list shows the layers of "All" only.
    ASSERT_TRUE(host().dialogUser().scrollList(panel(), kMgdSetListItem, 2));
    const auto entries = host().dialogs().hierarchyEntries(listItem());
    ASSERT_LE(entries[1].bounds.bottom, 0) << "a set row is still in view";
    ASSERT_TRUE(entries[1].children[0].inView);
    expectItemsMatchEntries();

    for (int32_t layer : {0, 4}) {
        SCOPED_TRACE("beside layer " + std::to_string(layer));
        clickBeside({1, layer});
        EXPECT_EQ(visibleLayers(), layers);
        EXPECT_EQ(undoCalls(), undoBefore);
    }

    // Back at the top, the click beside a set's row reaches its eye.
    scrollToTop();
    expectItemsMatchEntries();
    clickBeside({0});
    EXPECT_EQ(visibleLayers(), Titles{"L0"});
}

// Opening a set above moves every row below it. The last row drawn is a set's, and the next
// set's row starts right at the list's bottom edge, out of view.
TEST_P(ItemAlignmentTest, OpeningASetAboveMovesTheEyesBelowItWhenASetRowEndsTheView) {
    makeFourteenSetsScrolledToTheEnd();

    ASSERT_TRUE(host().dialogUser().toggleExpansion(panel(), kMgdSetListItem, {5}));

    const auto entries = host().dialogs().hierarchyEntries(listItem());
    ASSERT_EQ(entries[13].bounds.top, listHeight());
    expectItemsMatchEntries();
}

// The same when the last row drawn is a layer's, and the next layer's row starts right at the
// list's bottom edge.
TEST_P(ItemAlignmentTest, OpeningASetAboveMovesTheEyesBelowItWhenALayerRowEndsTheView) {
    makeFourteenSetsScrolledToTheEnd();

    ASSERT_TRUE(host().dialogUser().toggleExpansion(panel(), kMgdSetListItem, {10}));

    const auto entries = host().dialogs().hierarchyEntries(listItem());
    ASSERT_EQ(entries[10].children[3].bounds.top, listHeight());
    expectItemsMatchEntries();
}

INSTANTIATE_TEST_SUITE_P(Hosts, ItemAlignmentTest,
                         ::testing::Values(host::ChildListProcs::Own,
                                           host::ChildListProcs::Parents),
                         ChildListProcsName);

// Every road that makes a set's child list: the set it leaves last, opened by the person, shows
// its layer icons level with their rows. Its layer rows are the last rows the host draws.
enum class Road { New, Duplicate, Edit, Stored, Undo };

class LastSetOpenedTest
    : public SetListFixture,
      public ::testing::WithParamInterface<std::tuple<host::ChildListProcs, Road>> {
protected:
    void SetUp() override { options().childListProcs = std::get<0>(GetParam()); }

    // Leaves "First" (Ink) and, last, a set of Ink and Paper, both closed.
    void makeSetsBy(Road road) {
        startWithDocument({"Ink", "Paper"});
        newSet("First", {0});
        switch (road) {
        case Road::New:
            newSet("Last", {0, 1});
            break;
        case Road::Duplicate:
            newSet("Source", {0, 1});
            selectSets({1});
            ASSERT_TRUE(chooseCommand(kMenuSetDuplicate));
            break;
        case Road::Edit:
            newSet("Last", {0});
            selectSets({1});
            answerEdit(DialogChoice{std::nullopt, std::vector<int32_t>{0, 1}});
            ASSERT_TRUE(chooseCommand(kMenuSetEdit));
            break;
        case Road::Stored: {
            fixtures::DocumentBuilder builder("Stored");
            builder.layers({"Ink", "Paper"});
            AddEntries(builder, StoreSets({StoredSet{u"First", false, false, false, {0}},
                                           StoredSet{u"Last", false, false, false, {0, 1}}}));
            builder.openIn(host());
            break;
        }
        case Road::Undo:
            newSet("Last", {0, 1});
            newSet("Third", {1});
            clickButton(kMgdUndoButtonItem);
            break;
        }
    }
};

TEST_P(LastSetOpenedTest, ShowsItsLayerIconsLevelWithTheirRows) {
    makeSetsBy(std::get<1>(GetParam()));
    const std::vector<SetView> before = sets();
    ASSERT_GE(before.size(), 2u);
    ASSERT_EQ(before.back().layers, (Titles{"Ink", "Paper"}));
    ASSERT_FALSE(before.back().expanded);
    const int32_t last = static_cast<int32_t>(before.size()) - 1;

    ASSERT_TRUE(host().dialogUser().toggleExpansion(panel(), kMgdSetListItem, {last}));

    const auto entries = host().dialogs().hierarchyEntries(listItem());
    ASSERT_TRUE(entries.back().children.back().inView);
    expectItemsMatchEntries();
}

std::string RoadName(Road road) {
    switch (road) {
    case Road::New:
        return "New";
    case Road::Duplicate:
        return "Duplicate";
    case Road::Edit:
        return "Edit";
    case Road::Stored:
        return "Stored";
    case Road::Undo:
        return "Undo";
    }
    return "";
}

INSTANTIATE_TEST_SUITE_P(
    Roads, LastSetOpenedTest,
    ::testing::Combine(::testing::Values(host::ChildListProcs::Own, host::ChildListProcs::Parents),
                       ::testing::Values(Road::New, Road::Duplicate, Road::Edit, Road::Stored,
                                         Road::Undo)),
    [](const auto& info) {
        return RoadName(std::get<1>(info.param)) + "_" +
               ChildListProcsName(::testing::TestParamInfo<host::ChildListProcs>(
                   std::get<0>(info.param), info.index));
    });

} // namespace
} // namespace marigold_test
