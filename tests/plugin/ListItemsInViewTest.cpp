// The eyes and layer icons beside the list show only for rows wholly inside the list, so that
// once the list scrolls none of them stands over the panel's buttons, and the filler closes the
// eye column right below the last eye after every change.
#include "SetListFixture.h"

#include "MgdCommandMenuId.h"
#include "MgdPanelListRecords.h"
#include "MgdResourceIds.h"

#include "host/DialogUser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace marigold_test {
namespace {

using Titles = std::vector<std::string>;

std::vector<bool> Eyes(const std::vector<SetView>& sets) {
    std::vector<bool> eyes;
    for (const SetView& set : sets) {
        eyes.push_back(set.eyeOn);
    }
    return eyes;
}

using ListItemsInViewTest = SetListFixture;

// The 13th set scrolls the default-size list by itself; the eye of the set above the visible
// area would stand where the New button's middle is.
TEST_F(ListItemsInViewTest, AScrolledListLeavesTheNewButtonItsClick) {
    startWithDocument({"Ink", "Paper"});
    for (int n = 0; n < 14; ++n) {
        newSet("Set " + std::to_string(n), {n % 2});
    }
    ASSERT_FALSE(host().dialogs().hierarchyEntries(listItem()).front().inView);
    const std::vector<bool> eyesBefore = Eyes(sets());
    const int undoBefore = undoCalls();

    clickNew(DialogChoice{u"Clicked", std::vector<int32_t>{0}});

    ASSERT_EQ(setNames().size(), 15u);
    EXPECT_EQ(setNames().back(), "Clicked");
    std::vector<bool> eyesAfter = Eyes(sets());
    eyesAfter.pop_back();
    EXPECT_EQ(eyesAfter, eyesBefore) << "no hidden set was switched";
    EXPECT_EQ(undoCalls(), undoBefore + 1);
    expectItemsMatchEntries();
}

using ExpandedSetInViewTest = SetListUnderEachHost;

// The layer icons of an expanded set scrolled above the list have no procedure, yet a press on
// one would be the icon's and never reach the button below it.
TEST_P(ExpandedSetInViewTest, IconsOfAnExpandedSetAboveTheListTakeNoPress) {
    startWithDocument({"Ink", "Paper", "Notes"});
    newSet("Layers", {0, 1, 2});
    ASSERT_TRUE(host().dialogUser().toggleExpansion(panel(), kMgdSetListItem, {0}));
    for (int n = 0; n < 12; ++n) {
        newSet("Set " + std::to_string(n), {0});
    }
    scrollToTop();
    // The first row in view is the second set; the row just above it is the last layer.
    ASSERT_TRUE(host().dialogUser().scrollList(panel(), kMgdSetListItem, 4));
    const auto entries = host().dialogs().hierarchyEntries(listItem());
    ASSERT_EQ(entries[0].children[2].bounds.top, -20);
    expectItemsMatchEntries();

    clickNew(DialogChoice{u"Clicked", std::vector<int32_t>{0}});

    EXPECT_EQ(setNames().back(), "Clicked");
}

INSTANTIATE_TEST_SUITE_P(Hosts, ExpandedSetInViewTest,
                         ::testing::Values(host::ChildListProcs::Own,
                                           host::ChildListProcs::Parents),
                         ChildListProcsName);

// Rows past the 1636th lie beyond what 16-bit panel coordinates hold: their items are placed in
// 32 bits and stay hidden, wherever the list is scrolled.
TEST_F(ListItemsInViewTest, ALongListKeepsEveryItemOfARowOutOfViewHidden) {
    std::vector<std::string> names;
    for (int n = 0; n < 1699; ++n) {
        names.push_back("Set " + std::to_string(n));
    }
    startWithStoredSets({"Ink"}, EmptySets(names));
    // At its smallest the panel shows fewest rows.
    ASSERT_TRUE(host().dialogUser().resize(panel(), kMgdPanelMinWidth, kMgdPanelMinHeight));
    // The last set is made as a person makes one: New scrolls it into view.
    newSet("Set 1699", {});
    ASSERT_EQ(setNames().size(), 1700u);
    ASSERT_TRUE(host().dialogs().hierarchyEntries(listItem()).back().inView);

    SCOPED_TRACE("scrolled to the end");
    expectItemsMatchEntries();
    scrollToTop();
    SCOPED_TRACE("scrolled to the top");
    expectItemsMatchEntries();
    // The last eye lies far below the list, and so does the filler under it.
    EXPECT_GE(panelItem(kMgdFillerItem).bounds.top, panelItem(kMgdSetListItem).bounds.bottom);
}

struct FillerRow {
    const char* name;
    std::vector<int32_t> layers; // of the set made before the change
    bool duplicate;              // the change: Duplicate of that set, else a New like it
};

class FillerTest : public SetListFixture, public ::testing::WithParamInterface<FillerRow> {};

TEST_P(FillerTest, SitsRightBelowTheLastEyeAfterTheChange) {
    const FillerRow& row = GetParam();
    startWithDocument({"Ink", "Paper"});
    newSet("First", row.layers);

    if (row.duplicate) {
        ASSERT_TRUE(chooseCommand(kMenuSetDuplicate));
    } else {
        newSet("Second", row.layers);
    }

    const auto entries = host().dialogs().hierarchyEntries(listItem());
    ASSERT_EQ(entries.size(), 2u);
    const auto* last = static_cast<const MgdPanelEntryData*>(entries.back().userData);
    EXPECT_EQ(panelItem(kMgdFillerItem).bounds.top,
              host().dialogs().itemInfo(last->item)->bounds.bottom);
    expectItemsMatchEntries();
}

INSTANTIATE_TEST_SUITE_P(Rows, FillerTest,
                         ::testing::Values(FillerRow{"NewWithoutLayers", {}, false},
                                           FillerRow{"DuplicateWithoutLayers", {}, true},
                                           FillerRow{"NewWithLayers", {0}, false},
                                           FillerRow{"DuplicateWithLayers", {0, 1}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace marigold_test
