// Notifications of the panel's items reach the panel window's own notify procedure, as the
// host hands them on; only the window's own bounds change lays the window out.
#include "MarigoldFixture.h"

#include "MgdResourceIds.h"

#include "host/DialogUser.h"
#include "sdk/ADMSuites.h"

#include <gtest/gtest.h>

namespace marigold_test {
namespace {

using PanelItemNotificationTest = MarigoldFixture;

TEST_F(PanelItemNotificationTest, ABoundsChangeOfAnItemDoesNotLayTheWindowOutAgain) {
    startMarigold();
    HostSuite<ADMItemSuite> items(host(), sdk::kADMItemSuite);
    HostSuite<ADMDialogSuite> dialogs(host(), sdk::kADMDialogSuite);
    ASSERT_TRUE(items && dialogs);
    host().dialogUser().show(panel(), true);
    ASSERT_TRUE(host().dialogUser().resize(panel(), 300, 396));
    const ADMRect laidOut = panelItem(kMgdSetListItem).bounds;
    ASSERT_EQ(laidOut.right, 302);
    ASSERT_EQ(laidOut.bottom, 384);
    // The list is put somewhere a layout would never put it, so that one would show.
    const ADMRect elsewhere{laidOut.top, laidOut.left, 200, 150};
    items->SetBoundsRect(host().dialogs().findItem(panel(), kMgdSetListItem), &elsewhere);

    // Items with a notify procedure of their own (the New button, the list) and one without.
    for (int32_t item : {kMgdNewButtonItem, kMgdSetListItem, kMgdBottomStripItem}) {
        items->SendNotify(host().dialogs().findItem(panel(), item), kADMBoundsChangedNotifier);
        EXPECT_EQ(panelItem(kMgdSetListItem).bounds, elsewhere) << "item " << item;
    }

    dialogs->SendNotify(panel(), kADMBoundsChangedNotifier);
    EXPECT_EQ(panelItem(kMgdSetListItem).bounds, laidOut) << "the window's own change lays it out";
}

} // namespace
} // namespace marigold_test
