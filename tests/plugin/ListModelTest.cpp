// List operations that no panel command of the plug-in calls on its own: called here on a list
// the panel's commands built.
#include "SetListFixture.h"

#include "MgdPanel.h"
#include "MgdResourceIds.h"

#include "host/User.h"
#include "sdk/ADMSuites.h"
#include "sdk/SuiteNames.h"

#include <gtest/gtest.h>

namespace marigold_test {
namespace {

using ListModelTest = SetListFixture;

TEST_F(ListModelTest, ClearingEmptiesTheListWithItsItemsAndPutsTheFillerAtTheTop) {
    startWithDocument({"Ink", "Paper"});
    newSet("First", {0, 1});
    newSet("Second", {1});
    ASSERT_GT(panelItem(kMgdFillerItem).bounds.top, kMgdListTop);

    EXPECT_EQ(MgdPanel::ClearHierLayer(IADMItem(listItem())), 0);

    EXPECT_TRUE(sets().empty());
    EXPECT_EQ(panelItem(kMgdFillerItem).bounds.top, kMgdListTop);
    expectItemsMatchEntries();
}

TEST_F(ListModelTest, ALayerIsFoundWhenAnySetHoldsIt) {
    host::Document& document = startWithDocument({"Ink", "Paper", "Notes"});
    newSet("First", {0});
    newSet("Second", {0, 2});

    const struct {
        const char* title;
        uint8_t found;
    } rows[] = {{"Ink", 1}, {"Paper", 0}, {"Notes", 1}};
    for (const auto& row : rows) {
        uint8_t found = 7;
        EXPECT_EQ(MgdPanel::ExistLayerInSet(IADMItem(listItem()),
                                            document.findLayer(row.title)->handle, &found),
                  0);
        EXPECT_EQ(found, row.found) << row.title;
    }
}

// Every set and layer entry holds a record from the host's memory; the fixture's tear-down
// sees them back after the plug-in's own shut-down, and here after the host destroyed the
// panel window first.
TEST_F(ListModelTest, TheRecordsGoWithAPanelWindowTheHostDestroys) {
    startWithDocument({"Ink", "Paper"});
    newSet("First", {0, 1});
    newSet("Second", {1});
    {
        HostSuite<ADMDialogSuite> dialogs(host(), sdk::kADMDialogSuite);
        ASSERT_TRUE(dialogs);
        dialogs->Destroy(panel());
    }
    ASSERT_EQ(panel(), nullptr);

    EXPECT_EQ(host().shutdown(), 0);
    EXPECT_EQ(host().liveBlocks(), 0u);
}

} // namespace
} // namespace marigold_test
