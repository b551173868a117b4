// Popups: while a popup runs inside a button tracker's press, the host hands the queued moves
// and the release to the same tracker, nested, with points local to the button; an end asked
// for inside the nested release takes effect once that call returns.
#include "AdmTest.h"

#include "sdk/ErrorCodes.h"

#include <gtest/gtest.h>

namespace admtest {
namespace {

// Set by popupInit when the popup opens, so that the tracker can read the popup's rows and end it.
// SetUp resets it before each test.
ADMDialogRef gPopup = nullptr;
// Screen point where popupInit places the popup; the tracker computes it on the press, before
// PopupModal runs.
ADMPoint gOrigin{};

// Formats a point as "v,h", the order the expected log lines use, for example "10,10".
std::string pointText(ADMPoint p) {
    return std::to_string(p.v) + "," + std::to_string(p.h);
}

// Popup init procedure: records the popup and moves it to gOrigin. Move takes h before v, the
// reverse of the log's order.
ASErr popupInit(ADMDialogRef popup) {
    gPopup = popup;
    suites().dialog->Move(popup, gOrigin.h, gOrigin.v);
    log().push_back("popup init");
    return kNoErr;
}

// The row of the popup's item 1 under a screen point: rows 19 high from 7 down.
int32_t rowAt(ADMPoint screen) {
    const Suites& s = suites();
    ADMItemRef rows = s.dialog->GetItem(gPopup, 1);
    ADMRect local{};
    s.item->GetLocalRect(rows, &local);
    // Only two rows are tested: the result is 1 or 2, or 0 when the point is over neither. Bounds
    // are inclusive, so v 26 counts as row 1. Example: the popup stands at screen v 100, so a
    // point at local v 30 on item 1 is screen v 130, inside row 2, whose screen span is 126 to
    // 145.
    for (int32_t r = 1; r <= 2; ++r) {
        ADMRect row{static_cast<int16_t>(7 + 19 * (r - 1)), local.left,
                    static_cast<int16_t>(7 + 19 * r), local.right};
        s.item->LocalToScreenRect(rows, &row);
        if (screen.v >= row.top && screen.v <= row.bottom && screen.h >= row.left &&
            screen.h <= row.right)
            return r;
    }
    return 0;
}

// Button tracker that opens the popup on the press. While PopupModal runs, the host hands the
// queued moves and release back to this same procedure with points local to the button. For
// example, a move at v 10, h 50 on the popup's item 1 becomes screen 110,170 and then button-local
// 10,70.
ASBoolean popupButtonTrack(ADMItemRef button, ADMTrackerRef tracker) {
    const Suites& s = suites();
    const int32_t action = s.tracker->GetAction(tracker);
    ADMPoint point{};
    s.tracker->GetPoint(tracker, &point);
    log().push_back("button " + std::to_string(action) + " at " + pointText(point));
    ADMPoint screen = point;
    s.item->LocalToScreenPoint(button, &screen);
    if (action == kADMButtonDownAction) {
        ADMRect local{};
        s.item->GetLocalRect(button, &local);
        // {top, right} is read as {v, h}: for the button at {0, 0, 20, 20} in a panel at 100,100,
        // this gives screen v 100, h 120, the popup's top-left.
        gOrigin = ADMPoint{local.top, local.right};
        s.item->LocalToScreenPoint(button, &gOrigin);
        const int32_t result = s.dialog->PopupModal(
            s.dialog->GetPluginRef(s.item->GetDialog(button)), "Rows", 600, popupInit, nullptr, 0);
        log().push_back("popup returned " + std::to_string(result));
        // Ends the outer press once the popup is over, so the tracker gets no up action for it
        // afterwards.
        s.tracker->Abort(tracker);
        // A chosen row ends the popup with 1, and a release elsewhere ends it with 0, so only a
        // chosen row notifies the button.
        if (result >= 1)
            s.item->SendNotify(button, kADMUserChangedNotifier);
        return false;
    }
    // While the pointer is over row 2 the picture is 101, and anywhere else it is 100. The up
    // action never changes the picture, which is why a release keeps the last picture shown.
    if (action == kADMMouseMovedDownAction)
        s.item->SetPictureID(s.dialog->GetItem(gPopup, 1), rowAt(screen) == 2 ? 101 : 100, nullptr);
    if (action == kADMButtonUpAction) {
        // EndModal does not stop this call: the "release over row" line is still logged after it,
        // and the popup returns only once this procedure has finished.
        const int32_t row = rowAt(screen);
        if (row >= 1)
            s.dialog->EndModal(gPopup, 1, false);
        else
            s.dialog->EndModal(gPopup, 0, true);
        log().push_back("release over row " + std::to_string(row));
        s.tracker->Abort(tracker);
    }
    // Every action except the press falls through to the host's default tracking.
    return s.item->DefaultTrack(button, tracker);
}

// Notify procedure: runs the default handling first, then logs, so the test sees when the button
// was notified.
void buttonNotify(ADMItemRef item, ADMNotifierRef notifier) {
    suites().item->DefaultNotify(item, notifier);
    log().push_back("button notified");
}

class PopupTest : public AdmTest {
protected:
    void SetUp() override {
        gPopup = nullptr;
        mPanel = makePanel(); // at h 100, v 100; button 1 at {0, 0, 20, 20}
        ADMItemRef button = s().dialog->GetItem(mPanel, 1);
        // The tracker and the notifier must both be on button 1, because the notification is sent
        // from inside the tracker once the popup has returned.
        s().item->SetTrackProc(button, popupButtonTrack);
        s().item->SetNotifyProc(button, buttonNotify);
    }
    ADMDialogRef mPanel = nullptr;
};

TEST_F(PopupTest, NestedMovesAndReleaseReachThePressedButtonsTracker) {
    // The popup opens at the button's top-right, screen (100, 120); its item 1 covers it.
    user().queuePopupAnswer({host::PopupStep::moveOver(1, ADMPoint{10, 50}),
                             host::PopupStep::releaseOver(1, ADMPoint{30, 50})});
    // In the expected log, action 2 is the press, 1 a move and -2 the release, all in points local
    // to the button.
    ASSERT_TRUE(user().clickItem(mPanel, 1));
    EXPECT_EQ(log(),
              (std::vector<std::string>{"button 2 at 10,10", "popup init", "button 1 at 10,70",
                                        "button -2 at 30,70", "release over row 2",
                                        "popup returned 1", "button notified"}));
    // The popup counts as one run of its own, recorded with mode Popup and the result that
    // EndModal gave.
    ASSERT_EQ(dm().runs().size(), 1u);
    EXPECT_EQ(dm().runs()[0].mode, host::DialogMode::Popup);
    EXPECT_EQ(dm().runs()[0].result, 1);
    EXPECT_EQ(dm().findDialog("Rows"), nullptr) << "the popup is destroyed when it ends";
    EXPECT_TRUE(dm().runErrors().empty());
}

TEST_F(PopupTest, AReleaseOutsideTheRowsEndsWithNothing) {
    // Screen 300,300 lies outside both rows, so rowAt returns 0 and the popup ends with 0 and no
    // notification.
    user().queuePopupAnswer({host::PopupStep::releaseAt(ADMPoint{300, 300})});
    ASSERT_TRUE(user().clickItem(mPanel, 1));
    EXPECT_EQ(log(),
              (std::vector<std::string>{"button 2 at 10,10", "popup init", "button -2 at 300,300",
                                        "release over row 0", "popup returned 0"}));
    EXPECT_TRUE(dm().runErrors().empty());
}

// What a person saw of the popup: where it stood and its pictures, as it was shown and after
// each step; and the notification its button got only when a row was chosen.
TEST_F(PopupTest, WhatThePopupShowedAndTheButtonsNotificationAreRecorded) {
    user().queuePopupAnswer({host::PopupStep::moveOver(1, ADMPoint{30, 50}),
                             host::PopupStep::moveOver(1, ADMPoint{10, 50}),
                             host::PopupStep::releaseOver(1, ADMPoint{30, 50})});
    // Each popup takes the next queued answer in order, so this second answer serves the second
    // click.
    user().queuePopupAnswer({host::PopupStep::moveOver(1, ADMPoint{30, 50}),
                             host::PopupStep::releaseAt(ADMPoint{300, 300})});
    ASSERT_TRUE(user().clickItem(mPanel, 1));
    ASSERT_TRUE(user().clickItem(mPanel, 1));

    ASSERT_EQ(dm().runs().size(), 2u);
    // For each snapshot, checks that the popup stood at screen v 100, h 120 and was visible, and
    // collects item 1's picture, or -1 when the snapshot lacks item 1.
    const auto pictures = [](const host::RunRecord& run) {
        std::vector<int32_t> seen;
        for (const host::DialogSnapshot& snapshot : run.seen) {
            EXPECT_EQ(snapshot.dialog.position.v, 100);
            EXPECT_EQ(snapshot.dialog.position.h, 120);
            EXPECT_TRUE(snapshot.dialog.visible);
            seen.push_back(snapshot.item(1) ? snapshot.item(1)->picture : -1);
        }
        return seen;
    };
    // First run: 100 as shown, 101 over row 2, 100 over row 1, and still 100 after the release.
    EXPECT_EQ(pictures(dm().runs()[0]), (std::vector<int32_t>{100, 101, 100, 100}));
    // Second run: 100 as shown, 101 over row 2, and 101 kept through the release outside the rows.
    EXPECT_EQ(pictures(dm().runs()[1]), (std::vector<int32_t>{100, 101, 101}));

    // Only the first run chose a row, so exactly one notification is expected, from the panel's
    // item 1.
    std::vector<std::string> notified;
    for (const host::ItemNotification& notification : dm().itemNotifications())
        notified.push_back(notification.dialogName + " " + std::to_string(notification.itemID) +
                           " " + notification.type);
    EXPECT_EQ(notified, (std::vector<std::string>{"Panel 1 ADM User Changed Notifier"}));
    EXPECT_TRUE(dm().runErrors().empty());
}

TEST_F(PopupTest, PopupsWithoutAnAnswerOrAPressedItemAreRecorded) {
    // With no answer queued, the popup returns 0 at once: there is no move or release between init
    // and return, and a run error is recorded.
    ASSERT_TRUE(user().clickItem(mPanel, 1));
    EXPECT_EQ(log(),
              (std::vector<std::string>{"button 2 at 10,10", "popup init", "popup returned 0"}));
    ASSERT_EQ(dm().runErrors().size(), 1u);
    EXPECT_NE(dm().runErrors()[0].find("no answer"), std::string::npos);

    dm().clearRunErrors();
    user().queuePopupAnswer({host::PopupStep::releaseAt(ADMPoint{30, 70})});
    // Called directly rather than from a tracker, so no item is pressed. The popup returns 0, and
    // the queued answer stays unused, as the pending count of 1 shows.
    EXPECT_EQ(s().dialog->PopupModal(mPlugin, "Rows", 600, popupInit, nullptr, 0), 0);
    ASSERT_EQ(dm().runErrors().size(), 1u);
    EXPECT_NE(dm().runErrors()[0].find("no item was pressed"), std::string::npos);
    EXPECT_EQ(dm().pendingPopupAnswers(), 1u);
}

} // namespace
} // namespace admtest
