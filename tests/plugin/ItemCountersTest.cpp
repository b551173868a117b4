// The picture items beside the list's entries: an eye or a layer icon goes exactly when its
// entry goes, and the item counters always equal the items that exist. At 5000 items of a
// kind the panel refuses more.
#include "SetListFixture.h"

#include "MgdCommandMenuId.h"
#include "MgdPanel.h"
#include "MgdPanelListRecords.h"
#include "MgdResourceIds.h"

#include "host/DialogUser.h"
#include "host/User.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace marigold_test {
namespace {

using Titles = std::vector<std::string>;

using ItemCountersTest = SetListFixture;

TEST_F(ItemCountersTest, ItemsFollowTheEntriesThroughALongRunOfChanges) {
    startWithDocument({"Ink", "Paper", "Notes", "Guides"}, {"Guides"});
    host::DialogUser& user = host().dialogUser();
    const auto expand = [&](int32_t set) {
        ASSERT_TRUE(user.toggleExpansion(panel(), kMgdSetListItem, {set}));
    };
    struct Step {
        const char* name;
        std::function<void()> act;
        Titles names; // the sets after the step
    };
    const std::vector<Step> steps{
        {"new with two layers",
         [&] {
             newSet("Print", {0, 1});
         },
         {"Print"}},
        {"new with one layer", [&] { newSet("Paper", {1}); }, {"Print", "Paper"}},
        {"new without layers", [&] { newSet("Empty", {}); }, {"Print", "Paper", "Empty"}},
        {"expand", [&] { expand(0); }, {"Print", "Paper", "Empty"}},
        {"duplicate",
         [&] {
             selectSets({0});
             chooseCommand(kMenuSetDuplicate);
         },
         {"Print", "Paper", "Empty", "Print copy"}},
        {"edit",
         [&] {
             selectSets({1});
             answerEdit(DialogChoice{std::nullopt, std::vector<int32_t>{0, 2, 3}});
             chooseCommand(kMenuSetEdit);
         },
         {"Print", "Paper", "Empty", "Print copy"}},
        {"eye on", [&] { clickEye(1); }, {"Print", "Paper", "Empty", "Print copy"}},
        {"user deletes a layer",
         [&] { host().user().deleteLayer(host().user().layer("Paper")); },
         {"Print", "Paper", "Empty", "Print copy"}},
        {"user adds a layer",
         [&] { host().user().addLayer("Extra", 0); },
         {"Print", "Paper", "Empty", "Print copy"}},
        {"new with the new layer",
         [&] {
             newSet("Extra", {0, 1});
         },
         {"Print", "Paper", "Empty", "Print copy", "Extra"}},
        {"collapse and expand",
         [&] {
             expand(0);
             expand(3);
         },
         {"Print", "Paper", "Empty", "Print copy", "Extra"}},
        {"delete a layer entry",
         [&] {
             selectEntries({{3, 0}});
             clickButton(kMgdDeleteButtonItem);
         },
         {"Print", "Paper", "Empty", "Print copy", "Extra"}},
        {"delete sets",
         [&] {
             selectSets({1, 2});
             chooseCommand(kMenuSetDelete);
         },
         {"Print", "Print copy", "Extra"}},
        {"user reorders layers",
         [&] { host().user().moveLayer(host().user().layer("Ink"), 4); },
         {"Print", "Print copy", "Extra"}},
        {"rename",
         [&] {
             selectSets({0});
             answerRename(DialogChoice{u"Renamed", std::nullopt});
             clickButton(kMgdRenameButtonItem);
         },
         {"Renamed", "Print copy", "Extra"}},
        {"eye click", [&] { clickEye(0); }, {"Renamed", "Print copy", "Extra"}},
        {"delete every set",
         [&] {
             selectSets({0, 1, 2});
             clickButton(kMgdDeleteButtonItem);
         },
         {}},
        {"new after empty", [&] { newSet("Again", {0}); }, {"Again"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(setNames(), step.names);
        expectItemsMatchEntries();
    }
}

// Building 5000 real items is the benchmark's work; here the counters stand as if the panel
// held 4999 or 5000 items of the kind already.
struct LimitRow {
    const char* name;
    bool layers; // the layer icon limit, else the eye limit
    int32_t counted;
    bool made;
};

class ItemLimitTest : public SetListFixture, public ::testing::WithParamInterface<LimitRow> {};

TEST_P(ItemLimitTest, TheFiveThousandthItemIsTheLast) {
    const LimitRow& row = GetParam();
    startWithDocument({"Ink"});
    MgdPanel& panel = panelObject();
    (row.layers ? panel.mLayerItemCount : panel.mEyeItemCount) = row.counted;
    const int undoBefore = undoCalls();

    newSet("Limit", {0});

    const auto entries = host().dialogs().hierarchyEntries(listItem());
    if (!row.layers) {
        ASSERT_EQ(entries.size(), row.made ? 1u : 0u);
        EXPECT_EQ(messages(), row.made ? Titles{} : Titles{"Cannot create any more sets"});
        EXPECT_EQ(panel.mEyeItemCount, row.counted + (row.made ? 1 : 0));
        if (row.made) {
            const auto* set = static_cast<const MgdPanelEntryData*>(entries[0].userData);
            EXPECT_EQ(host().dialogs().itemInfo(set->item)->id, kMgdFirstLayerIconItem - 1);
        }
    } else {
        // The set itself is made; only its layer is refused, and the command ends there.
        ASSERT_EQ(entries.size(), 1u);
        ASSERT_EQ(entries[0].children.size(), row.made ? 1u : 0u);
        EXPECT_EQ(messages(), row.made ? Titles{} : Titles{"Canot create any more layers"});
        if (!row.made) {
            // A set without layers as the list has them everywhere: no child list, its eye off
            // and not to be clicked.
            const SetView refused = sets()[0];
            EXPECT_FALSE(refused.hasChildList);
            EXPECT_FALSE(refused.eyeOn);
            EXPECT_FALSE(refused.eyeEnabled);
            EXPECT_FALSE(clickEye(0) && sets()[0].eyeOn);
        }
        EXPECT_EQ(panel.mLayerItemCount, row.counted + (row.made ? 1 : 0));
        if (row.made) {
            const auto* layer =
                static_cast<const MgdPanelEntryData*>(entries[0].children[0].userData);
            EXPECT_EQ(host().dialogs().itemInfo(layer->item)->id, kMgdFillerItem);
            // The filler, made first with that ID, is still the item the ID finds.
            EXPECT_EQ(panelItem(kMgdFillerItem).picture, kMgdFillerPictureID);
            EXPECT_EQ(panelItem(kMgdFillerItem).bounds.top, kMgdListTop + kMgdEntryHeight);
        }
    }
    EXPECT_EQ(undoCalls(), undoBefore + (row.made ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Rows, ItemLimitTest,
                         ::testing::Values(LimitRow{"Set4999", false, 4999, true},
                                           LimitRow{"Set5000", false, 5000, false},
                                           LimitRow{"Layer4999", true, 4999, true},
                                           LimitRow{"Layer5000", true, 5000, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ItemCountersTest, DuplicateStopsAtTheLimitsToo) {
    startWithDocument({"Ink"});
    newSet("Source", {0});
    MgdPanel& panel = panelObject();

    panel.mEyeItemCount = 5000;
    ASSERT_TRUE(chooseCommand(kMenuSetDuplicate));
    panel.mEyeItemCount = 1;
    panel.mLayerItemCount = 5000;
    selectSets({0});
    ASSERT_TRUE(chooseCommand(kMenuSetDuplicate));

    EXPECT_EQ(messages(), (Titles{"Cannot create any more sets", "Canot create any more layers"}));
    // The second duplicate got its set entry before its layer was refused; it does not keep
    // its source's "on" eye without a layer to show.
    ASSERT_TRUE(sets()[0].eyeOn);
    EXPECT_EQ(setNames(), (Titles{"Source", "Source copy"}));
    EXPECT_EQ(sets()[1].layers, Titles{});
    EXPECT_FALSE(sets()[1].hasChildList);
    EXPECT_FALSE(sets()[1].eyeOn);
    EXPECT_FALSE(sets()[1].eyeEnabled);
}

} // namespace
} // namespace marigold_test
