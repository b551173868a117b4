// The set commands act only on a person's change, and only while a document is open.
#include "SetListFixture.h"

#include "MgdCommandMenuId.h"
#include "MgdPanelListRecords.h"
#include "MgdResourceIds.h"

#include "host/Alerts.h"
#include "host/DialogManager.h"
#include "host/User.h"
#include "sdk/ADMSuites.h"
#include "sdk/SuiteNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace marigold_test {
namespace {

using Titles = std::vector<std::string>;

using SetCommandGuardTest = SetListFixture;

// No dialog opens, nothing is changed and the host is told of nothing.
TEST_F(SetCommandGuardTest, WithoutADocumentTheButtonsAndTheMenuDoNothing) {
    host::Document& document = startWithDocument({"Ink"});
    newSet("Mine", {0});
    host().user().close(document);
    const std::size_t runsBefore = host().dialogs().runs().size();
    const int undoBefore = undoCalls();

    clickButton(kMgdNewButtonItem);
    clickButton(kMgdRenameButtonItem);
    clickButton(kMgdDeleteButtonItem);
    // Every set command of the panel menu is chosen with no document open. The counts taken after
    // the close must still hold after all of them, and no alert may appear.
    for (int32_t command :
         {kMenuSetNew, kMenuSetEdit, kMenuSetDuplicate, kMenuSetDelete, kMenuSetRename}) {
        chooseCommand(command);
    }

    EXPECT_EQ(host().dialogs().runs().size(), runsBefore);
    EXPECT_EQ(undoCalls(), undoBefore);
    EXPECT_TRUE(host().alerts().all().empty());
}

// The host refuses clicks on the disabled items, so the procedures' own guard is reached by
// sending the user's change to them directly. The panel menu's last chosen entry is New.
TEST_F(SetCommandGuardTest, WithoutADocumentTheProceduresThemselvesDoNothing) {
    // The New command is chosen once while a document is open, so New becomes the panel menu's
    // last chosen entry. The menu item's notification below is then the one that leads to New.
    host::Document& document = startWithDocument({"Ink"});
    answerNew(DialogChoice{u"Mine", std::vector<int32_t>{0}});
    ASSERT_TRUE(chooseCommand(kMenuSetNew));
    host().user().close(document);
    // The counts are taken after the close, so only the notifications sent below are measured.
    const std::size_t runsBefore = host().dialogs().runs().size();
    const int undoBefore = undoCalls();
    // The item suite is fetched from the host, and the assertion makes sure it exists before
    // SendNotify is called through it.
    HostSuite<ADMItemSuite> items(host(), sdk::kADMItemSuite);
    ASSERT_TRUE(items);

    for (int32_t item : {kMgdNewButtonItem, kMgdRenameButtonItem, kMgdDeleteButtonItem,
                         int32_t{kADMPanelMenuItemID}}) {
        // Each button must already be disabled at this point, so the procedure is reached only by
        // this direct send. The panel menu item is exempt from this check.
        ASSERT_TRUE(item == kADMPanelMenuItemID || !panelItem(item).enabled) << item;
        items->SendNotify(host().dialogs().findItem(panel(), item), kADMUserChangedNotifier);
    }

    EXPECT_EQ(host().dialogs().runs().size(), runsBefore) << "no set dialog opened";
    EXPECT_TRUE(host().dialogs().runErrors().empty());
    EXPECT_EQ(undoCalls(), undoBefore);
    EXPECT_TRUE(host().alerts().all().empty());
}

TEST_F(SetCommandGuardTest, NotificationsOtherThanAUsersChangeDoNothing) {
    startWithDocument({"Ink", "Paper"});
    newSet("Mine", {0});
    // Selecting the set gives Rename and Delete a set to act on, so their refusal below comes from
    // the notification type and not from an empty selection.
    selectSets({0});
    // The first entry's user data leads to the item of the set's eye, which is sent the same
    // notifications as the buttons.
    const auto* eye = static_cast<const MgdPanelEntryData*>(
        host().dialogs().hierarchyEntries(listItem())[0].userData);
    const std::size_t runsBefore = host().dialogs().runs().size();
    const int undoBefore = undoCalls();
    HostSuite<ADMItemSuite> items(host(), sdk::kADMItemSuite);
    ASSERT_TRUE(items);

    // Both notification types differ from a user's change, and each is sent to the three buttons,
    // the panel menu and the eye.
    for (const char* type : {kADMIntermediateChangedNotifier, kADMBoundsChangedNotifier}) {
        for (int32_t item : {kMgdNewButtonItem, kMgdRenameButtonItem, kMgdDeleteButtonItem,
                             int32_t{kADMPanelMenuItemID}}) {
            items->SendNotify(host().dialogs().findItem(panel(), item), type);
        }
        items->SendNotify(eye->item, type);
    }

    EXPECT_EQ(host().dialogs().runs().size(), runsBefore);
    EXPECT_EQ(undoCalls(), undoBefore);
    EXPECT_EQ(setNames(), Titles{"Mine"});
    // The eye stays off and both layers stay visible, so the eye's notifications toggled nothing.
    EXPECT_FALSE(sets()[0].eyeOn);
    EXPECT_EQ(visibleLayers(), (Titles{"Ink", "Paper"}));
}

} // namespace
} // namespace marigold_test
