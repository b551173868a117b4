// Floating dialogs: made hidden with their init procedure run inside Create, the panel menu
// from a menu resource, resizing within limits, notifications, icons, cursor, redraws, and
// the text picture of a dialog.
#include "AdmTest.h"

#include "host/Alerts.h"
#include "sdk/ErrorCodes.h"

#include <gtest/gtest.h>

namespace admtest {
namespace {

// The default notify runs first; the line then records the notifier type, whether the notifier
// names an item, and the dialog's local width and height (right and bottom).
void logDialogNotify(ADMDialogRef dialog, ADMNotifierRef notifier) {
    const Suites& s = suites();
    s.dialog->DefaultNotify(dialog, notifier);
    ADMRect local{};
    s.dialog->GetLocalRect(dialog, &local);
    log().push_back(std::string(s.notifier->IsNotifierType(notifier, kADMBoundsChangedNotifier)
                                    ? "bounds changed"
                                    : "other") +
                    (s.notifier->GetItem(notifier) ? " for an item" : " for the dialog") + " " +
                    std::to_string(local.right) + " x " + std::to_string(local.bottom));
}

void menuNotify(ADMItemRef item, ADMNotifierRef notifier) {
    const Suites& s = suites();
    s.item->DefaultNotify(item, notifier);
    ADMEntryRef chosen = s.list->GetActiveEntry(s.item->GetList(item));
    // Logs the list's active entry ID after the default notify, or -1 when no entry is active.
    log().push_back("menu " + std::to_string(chosen ? s.entry->GetID(chosen) : -1));
}

ASErr panelInit(ADMDialogRef dialog) {
    const Suites& s = suites();
    // The visibility and user data are read during Create; makeInitialisedPanel passes non-null
    // user data, so the test expects "init hidden with user data".
    log().push_back(std::string("init ") + (s.dialog->IsVisible(dialog) ? "shown" : "hidden") +
                    (s.dialog->GetUserData(dialog) ? " with user data" : ""));
    s.dialog->SetNotifyProc(dialog, logDialogNotify);
    // The dialog can be 206 to 400 wide and 196 to 500 high, and its height changes in steps of
    // 20; the resize test's expected sizes follow from these values.
    s.dialog->SetMinWidth(dialog, 206);
    s.dialog->SetMinHeight(dialog, 196);
    s.dialog->SetMaxWidth(dialog, 400);
    s.dialog->SetMaxHeight(dialog, 500);
    s.dialog->SetVerticalIncrement(dialog, 20);
    ADMItemRef menu = s.dialog->GetItem(dialog, kADMPanelMenuItemID);
    s.item->SetNotifyProc(menu, menuNotify);
    // Fills the panel menu from menu resource 300 of the dialog's own plug-in.
    s.list->SetMenuID(s.item->GetList(menu), s.dialog->GetPluginRef(dialog), 300, nullptr);
    return kNoErr;
}

class PanelTest : public AdmTest {
protected:
    ADMDialogRef makeInitialisedPanel() {
        // The static gives every panel the same non-null, long-lived address to use as its user
        // data.
        static int object = 0;
        return s().dialog->Create(mPlugin, "Marigold", 400, 5, panelInit, &object, 0);
    }
};

TEST_F(PanelTest, CreateRunsInitInsideAndLeavesTheDialogHidden) {
    ADMDialogRef panel = makeInitialisedPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(log(), (std::vector<std::string>{"init hidden with user data"}));
    const auto info = dm().dialogInfo(panel);
    EXPECT_EQ(info->name, "Marigold");
    EXPECT_EQ(info->mode, host::DialogMode::Floating);
    EXPECT_FALSE(info->visible);
    EXPECT_EQ(dm().floatingDialogs(), std::vector<ADMDialogRef>{panel});
    EXPECT_EQ(dm().findDialog("Marigold"), panel);
    s().dialog->Show(panel, true);
    EXPECT_TRUE(s().dialog->IsVisible(panel));
    // Showing the panel draws it once.
    EXPECT_EQ(dm().dialogInfo(panel)->drawCount, 1);
}

void panelDestroyed(ADMDialogRef dialog) {
    // Shows whether the user data can still be read while the destroy procedure runs.
    log().push_back(std::string("destroy ") +
                    (suites().dialog->GetUserData(dialog) ? "with user data" : "without"));
}

TEST_F(PanelTest, TheHostMayDestroyAFloatingDialogItself) {
    ADMDialogRef panel = makeInitialisedPanel();
    s().dialog->SetDestroyProc(panel, panelDestroyed);
    log().clear();
    dm().destroyDialog(panel);
    EXPECT_EQ(log(), (std::vector<std::string>{"destroy with user data"}));
    EXPECT_FALSE(dm().isAlive(panel));
    EXPECT_TRUE(dm().floatingDialogs().empty());
    s().dialog->Destroy(panel);
    // The plug-in's Destroy on a dialog the host has already destroyed is recorded as exactly one
    // misuse entry.
    EXPECT_EQ(host().misuse().entries().size(), 1u) << "a second destroy is misuse";
}

void clickNotify(ADMItemRef, ADMNotifierRef) {
    log().push_back("click");
}

TEST_F(PanelTest, NobodyActsOnAHiddenWindow) {
    ADMDialogRef panel = makeInitialisedPanel();
    s().item->SetNotifyProc(s().dialog->GetItem(panel, 1), clickNotify);
    fill(s().item->GetHierarchyList(s().dialog->GetItem(panel, 11)), {"a"});
    log().clear();
    // While the panel is hidden, the simulated user's clicks, entry clicks and menu choices return
    // false, and a press and release log nothing.
    EXPECT_FALSE(user().clickItem(panel, 1));
    EXPECT_FALSE(user().clickEntry(panel, 11, {0}));
    EXPECT_FALSE(user().choosePanelMenuEntry(panel, 1));
    user().press(panel, ADMPoint{10, 10});
    user().release(panel, ADMPoint{10, 10});
    EXPECT_TRUE(log().empty());
    // Resizing is the exception: it succeeds while the panel is hidden.
    EXPECT_TRUE(user().resize(panel, 300, 300)) << "the window keeps a size while hidden";
    user().show(panel, true);
    log().clear();
    EXPECT_TRUE(user().clickItem(panel, 1));
    EXPECT_EQ(log(), std::vector<std::string>{"click"});
    EXPECT_TRUE(host().misuse().entries().empty());
}

TEST_F(PanelTest, ThePanelMenuOffersItsEnabledEntries) {
    ADMDialogRef panel = makeInitialisedPanel();
    user().show(panel, true);
    ADMListRef menu = s().item->GetList(s().dialog->GetItem(panel, kADMPanelMenuItemID));
    ASSERT_EQ(s().list->NumberOfEntries(menu), 4);
    // Disables the entry at index 1, which the describe output shows as "Edit", ID 2.
    s().entry->Enable(s().list->IndexEntry(menu, 1), false);
    log().clear();
    struct Row {
        int32_t id;
        bool taken;
    };
    // IDs 1 and 7 are enabled entries and are taken; 2 is disabled, and 6 and 9 are not taken
    // either.
    for (const Row& row : {Row{1, true}, Row{2, false}, Row{6, false}, Row{7, true}, Row{9, false}})
        EXPECT_EQ(user().choosePanelMenuEntry(panel, row.id), row.taken) << "entry " << row.id;
    // The menu's procedure lets the default run first, which tells the dialog.
    EXPECT_EQ(log(), (std::vector<std::string>{"other for an item 206 x 300", "menu 1",
                                               "other for an item 206 x 300", "menu 7"}));
    const auto entries = dm().listEntries(dm().findItem(panel, kADMPanelMenuItemID));
    // Index 2 is the separator and counts as disabled; index 3, ID 7, is active because it was the
    // last entry chosen.
    EXPECT_TRUE(entries[2].separator);
    EXPECT_FALSE(entries[2].enabled);
    EXPECT_TRUE(entries[3].active);
}

TEST_F(PanelTest, ResizingKeepsToTheLimitsAndTellsTheDialog) {
    ADMDialogRef panel = makeInitialisedPanel();
    struct Row {
        int32_t width, height;
        std::string told;
    };
    // The expected heights are 196 plus a multiple of 20, rounded down: 300 becomes 296 (196 + 5 ×
    // 20), 100 is clamped to 196, and 900 is capped at 500 and then rounded down to 496; the
    // widths are clamped only, to 206 and 400.
    const std::vector<Row> rows = {
        {250, 300, "bounds changed for the dialog 250 x 296"},
        {100, 100, "bounds changed for the dialog 206 x 196"},
        {900, 900, "bounds changed for the dialog 400 x 496"},
    };
    for (const Row& row : rows) {
        log().clear();
        ASSERT_TRUE(user().resize(panel, row.width, row.height));
        EXPECT_EQ(log(), std::vector<std::string>{row.told});
    }
    log().clear();
    // A notify sent by hand reports the size left by the last resize.
    s().dialog->SendNotify(panel, kADMBoundsChangedNotifier);
    EXPECT_EQ(log(), (std::vector<std::string>{"bounds changed for the dialog 400 x 496"}));
}

void notifyThenDefault(ADMItemRef item, ADMNotifierRef notifier) {
    // Logs before the default runs, so the dialog's line comes after this one.
    log().push_back("item's own");
    suites().item->DefaultNotify(item, notifier);
}

void notifyAlone(ADMItemRef, ADMNotifierRef) {
    // Never calls the default, so the dialog hears nothing.
    log().push_back("item's own");
}

// A dialog learns of an item's notification only through the item's default notify, and the
// notifier still names the item, so the dialog can tell it from its own.
TEST_F(PanelTest, AnItemsNotificationGoesOnToTheDialogThroughItsDefaultNotify) {
    ADMDialogRef panel = makeInitialisedPanel();
    ADMItemRef button = s().dialog->GetItem(panel, 1);
    struct Row {
        const char* name;
        ADMItemNotifyProc proc;
        std::vector<std::string> told;
    };
    const std::vector<Row> rows = {
        {"no procedure", nullptr, {"bounds changed for an item 206 x 300"}},
        {"a procedure that lets the default run",
         notifyThenDefault,
         {"item's own", "bounds changed for an item 206 x 300"}},
        {"a procedure that handles it alone", notifyAlone, {"item's own"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        s().item->SetNotifyProc(button, row.proc);
        log().clear();
        s().item->SendNotify(button, kADMBoundsChangedNotifier);
        EXPECT_EQ(log(), row.told);
    }
    s().item->SetNotifyProc(button, nullptr);
    // With no procedure, a real click reaches the dialog as an "other" notification that still
    // names the item.
    user().show(panel, true);
    log().clear();
    ASSERT_TRUE(user().clickItem(panel, 1));
    EXPECT_EQ(log(), (std::vector<std::string>{"other for an item 206 x 300"}));
}

TEST_F(PanelTest, IconsCursorAndScreenPositions) {
    ADMDialogRef panel = makeInitialisedPanel();
    ADMIconRef icon = s().icon->GetFromResource(mPlugin, nullptr, 200, 0);
    ASSERT_NE(icon, nullptr);
    // Icon index 0 is accepted and 2 is rejected; resource 200 exists and 201 does not, so the
    // second lookup gives null.
    EXPECT_EQ(s().dialog->SetIcon(panel, 0, icon), kNoErr);
    EXPECT_EQ(s().dialog->SetIcon(panel, 2, icon), kBadParameterErr);
    EXPECT_EQ(s().icon->GetFromResource(mPlugin, nullptr, 201, 0), nullptr);
    EXPECT_EQ(dm().dialogInfo(panel)->icons[0], 200);

    SPPluginRef owner = nullptr;
    int32_t cursor = 99;
    s().dialog->SetCursorID(panel, mPlugin, kADMDragCursorID);
    s().dialog->GetCursorID(panel, &owner, &cursor);
    EXPECT_EQ(cursor, kADMDragCursorID);
    EXPECT_EQ(owner, mPlugin);

    s().dialog->Move(panel, 300, 50);
    ADMItemRef list = s().dialog->GetItem(panel, 11);
    ADMPoint point{5, 6};
    s().item->LocalToScreenPoint(list, &point);
    // Item 11's top-left is 40, 20 (as in the describe output), so after moving the dialog to 300,
    // 50 the point {v 5, h 6} becomes v 95 and h 326.
    EXPECT_EQ(point.v, 50 + 40 + 5);
    EXPECT_EQ(point.h, 300 + 20 + 6);
    ADMRect rect{0, 0, 10, 10};
    s().item->LocalToScreenRect(list, &rect);
    // The rectangle's corners shift by the same offsets: top 0 becomes 90 and right 10 becomes
    // 330.
    EXPECT_EQ(rect.top, 90);
    EXPECT_EQ(rect.right, 330);
}

TEST_F(PanelTest, InvalidationsAreRecordedPerItemUntilTheRedraw) {
    ADMDialogRef panel = makeInitialisedPanel();
    ADMItemRef button = s().dialog->GetItem(panel, 1);
    const ADMRect part{2, 0, 18, 20};
    s().item->InvalidateRect(button, &part);
    s().item->Invalidate(button);
    // A partial and a whole invalidation are both kept, in order.
    EXPECT_EQ(dm().itemInfo(button)->pendingInvalidations.size(), 2u);
    s().item->Update(button);
    // The second Update finds nothing pending, so it records no redraw.
    s().item->Update(button);
    const auto info = dm().itemInfo(button);
    ASSERT_EQ(info->redraws.size(), 1u) << "a redraw with nothing invalidated draws nothing";
    ASSERT_EQ(info->redraws[0].rects.size(), 2u);
    EXPECT_EQ(info->redraws[0].rects[0].top, 2);
    EXPECT_EQ(info->redraws[0].rects[1].bottom, 20);
    EXPECT_TRUE(info->pendingInvalidations.empty());
}

TEST_F(PanelTest, ButtonPicturesTipsAndValues) {
    ADMDialogRef panel = makeInitialisedPanel();
    ADMItemRef button = s().dialog->GetItem(panel, 1);
    s().item->SetPictureID(button, 101, nullptr);
    s().item->SetSelectedPictureID(button, 100, nullptr);
    s().item->SetBooleanValue(button, true);
    s().item->SetDisabledPictureID(button, 101, nullptr);
    s().item->SetTipString(button, "Create new set");
    int32_t picture = 0;
    s().item->GetPictureID(button, &picture, nullptr);
    EXPECT_EQ(picture, 101);
    const auto info = dm().itemInfo(button);
    // Picture 101 is labelled "eye on"; describe shows 100 as "eye off".
    EXPECT_EQ(info->pictureLabel, "eye on");
    EXPECT_EQ(info->selectedPicture, 100);
    EXPECT_EQ(info->disabledPicture, 101);
    EXPECT_TRUE(info->booleanValue);
    EXPECT_EQ(utf8(info->toolTip), "Create new set");
    EXPECT_TRUE(host().misuse().entries().empty());
    // A picture the bundle does not have is set, and the misuse logged.
    s().item->SetPictureID(button, 17999, nullptr);
    s().item->GetPictureID(button, &picture, nullptr);
    EXPECT_EQ(picture, 17999);
    ASSERT_EQ(host().misuse().entries().size(), 1u);
    EXPECT_NE(host().misuse().entries()[0].find("picture 17999"), std::string::npos);
}

TEST_F(PanelTest, DescribeShowsItemsMenuAndTree) {
    ADMDialogRef panel = makeInitialisedPanel();
    ADMHierarchyListRef list = s().item->GetHierarchyList(s().dialog->GetItem(panel, 11));
    fill(list, {"Sketch", "Ink"});
    ADMListEntryRef sketch = s().hier->IndexEntry(list, 0);
    fill(s().listEntry->CreateChildList(sketch), {"Layer 1"});
    s().listEntry->Expand(sketch, true);
    s().listEntry->Select(s().hier->IndexEntry(list, 1), true);
    s().item->SetTipString(s().dialog->GetItem(panel, 1), "Create new set");
    s().entry->Enable(s().list->IndexEntry(s().item->GetList(s().dialog->GetItem(panel, -5)), 1),
                      false);
    // The header gives the name, resource, mode, size, visibility and position; menu rows give ID
    // and text, with "----" for the separator; items give kind and [top, left, bottom, right]; in
    // the tree, "-" marks the expanded Sketch and "*" the selected Ink, and children are indented
    // under their parent.
    EXPECT_EQ(dm().describe(panel),
              "dialog \"Marigold\" (resource 400, floating, 206 x 300, hidden, at h 100 v 100)\n"
              "  panel menu:\n"
              "    1 \"New\"\n"
              "    2 \"Edit\" (disabled)\n"
              "    ----\n"
              "    7 \"Export\"\n"
              "  item 1 pictureButton [0, 0, 20, 20] picture 100 \"eye off\" tip \"Create new "
              "set\"\n"
              "  item 11 hierarchyList [40, 20, 100, 206]\n"
              "        - \"Sketch\"\n"
              "              \"Layer 1\"\n"
              "      *   \"Ink\"\n"
              "  item 12 textStatic [280, 0, 300, 206] text \"status\"\n");
}

TEST_F(PanelTest, AlertsScreenAndPointerShape) {
    s().basic->ErrorAlert("Error: mEventBusy is true!");
    s().basic->MessageAlertW(reinterpret_cast<const ASUnicode*>(u"Canot create any more layers"));
    // Alerts are recorded in the order raised, with their kind, and the wide message is stored as
    // UTF-8.
    ASSERT_EQ(host().alerts().all().size(), 2u);
    EXPECT_EQ(host().alerts().all()[0].kind, host::Alert::Kind::Error);
    EXPECT_EQ(host().alerts().all()[0].text, "Error: mEventBusy is true!");
    EXPECT_EQ(host().alerts().all()[1].kind, host::Alert::Kind::Message);
    EXPECT_EQ(host().alerts().all()[1].text, "Canot create any more layers");

    // GetScreenDimensions reports the area set here.
    dm().setScreenArea(ADMRect{22, 0, 900, 1440});
    ADMRect screen{};
    s().basic->GetScreenDimensions(&screen);
    EXPECT_EQ(screen.top, 22);
    EXPECT_EQ(screen.right, 1440);

    s().basic->SetCurrentCursor(mPlugin, kADMDragCursorID);
    EXPECT_EQ(dm().currentCursor(), kADMDragCursorID);
    // Each SetCurrentCursor replaces the previous cursor rather than stacking on it.
    s().basic->SetCurrentCursor(mPlugin, kADMNormalCursorID);
    EXPECT_EQ(dm().currentCursor(), kADMNormalCursorID);
}

} // namespace
} // namespace admtest
