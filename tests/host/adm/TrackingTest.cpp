// The pointer in a dialog: the dialog's tracker first, then the item or entry under the press,
// which keeps the moves and the release wherever they go; default selection and expansion of
// hierarchy entries; clicks that notify.
#include "AdmTest.h"

#include <gtest/gtest.h>

namespace admtest {
namespace {

// Formats the tracker's point as "v,h", matching the expected log lines.
std::string pointText(ADMTrackerRef tracker) {
    ADMPoint point{};
    suites().tracker->GetPoint(tracker, &point);
    return std::to_string(point.v) + "," + std::to_string(point.h);
}

// Logs the action and point, then passes on to the default, so the host's normal handling still
// runs.
ASBoolean logDialogTrack(ADMDialogRef dialog, ADMTrackerRef tracker) {
    log().push_back("dialog " + std::to_string(suites().tracker->GetAction(tracker)) + " at " +
                    pointText(tracker));
    return suites().dialog->DefaultTrack(dialog, tracker);
}

ASBoolean logItemTrack(ADMItemRef item, ADMTrackerRef tracker) {
    log().push_back("item " + std::to_string(suites().tracker->GetAction(tracker)) + " at " +
                    pointText(tracker));
    return suites().item->DefaultTrack(item, tracker);
}

// Default handling runs first. The item's user data labels the line, and the notifier's type
// decides whether the line ends in "user changed" or "other".
void logNotify(ADMItemRef item, ADMNotifierRef notifier) {
    suites().item->DefaultNotify(item, notifier);
    const auto* data = static_cast<const char*>(suites().item->GetUserData(item));
    log().push_back(std::string("notify ") + (data ? data : "") +
                    (suites().notifier->IsNotifierType(notifier, kADMUserChangedNotifier)
                         ? " user changed"
                         : " other"));
}

// Logs the entry's text with points relative to that entry. For example, a press at v 65, h 50 on
// b, whose rect starts at 60,20, logs "b 2 at 5,30".
ASBoolean logEntryTrack(ADMListEntryRef entry, ADMTrackerRef tracker) {
    const int32_t action = suites().tracker->GetAction(tracker);
    log().push_back(text(suites().listEntry, entry) + " " + std::to_string(action) + " at " +
                    pointText(tracker));
    return suites().listEntry->DefaultTrack(entry, tracker);
}

// Aborts on the first move while the button is down, so no later moves and no release reach the
// tracker.
ASBoolean abortingEntryTrack(ADMListEntryRef entry, ADMTrackerRef tracker) {
    const ASBoolean result = logEntryTrack(entry, tracker);
    if (suites().tracker->GetAction(tracker) == kADMMouseMovedDownAction)
        suites().tracker->Abort(tracker);
    return result;
}

// Logs how deep the host's calls into plug-ins are nested while the procedure runs.
void depthNotify(ADMItemRef, ADMNotifierRef) {
    // A value of 1 means the procedure was called directly by the host and not from inside another
    // plug-in call.
    log().push_back("notify depth " + std::to_string(host::Host::current()->pluginCallDepth()));
}
ASBoolean depthTrack(ADMItemRef item, ADMTrackerRef tracker) {
    log().push_back("track depth " + std::to_string(host::Host::current()->pluginCallDepth()));
    return suites().item->DefaultTrack(item, tracker);
}
void depthDraw(ADMListEntryRef, ADMDrawerRef) {
    log().push_back("draw depth " + std::to_string(host::Host::current()->pluginCallDepth()));
}

// Each test starts from a panel list of five top-level entries, a to e, held in item 11. The list
// notifies through logNotify under the label "list".
class TrackingTest : public PanelListTest {
protected:
    void SetUp() override {
        makePanelList({"a", "b", "c", "d", "e"});
        s().item->SetUserData(mItem, const_cast<char*>("list"));
        s().item->SetNotifyProc(mItem, logNotify);
    }
    // Concatenates the texts of the selected entries across the whole hierarchy with no separator,
    // so "abc" means a, b and c are selected.
    std::string selection() {
        std::string result;
        for (int32_t i = 0; i < s().hier->NumberOfSelectedEntriesInHierarchy(mList); ++i)
            result += text(s().listEntry, s().hier->IndexSelectedEntryInHierarchy(mList, i));
        return result;
    }
    // Creates a static picture at the given bounds. The name passed to CreateItem comes back as
    // the item's user data, which logNotify prints, as "notify eye user changed" shows.
    ADMItemRef picture(int32_t id, ADMRect bounds, const char* name) {
        ADMItemRef item = s().dialog->CreateItem(mPanel, id, kADMPictureStaticType, &bounds,
                                                 nullptr, const_cast<char*>(name), 0);
        s().item->SetNotifyProc(item, logNotify);
        return item;
    }
};

TEST_F(TrackingTest, ClicksSelectEntriesByTheirModifiers) {
    struct Click {
        int32_t entry;
        int32_t modifiers;
    };
    struct Row {
        const char* name;
        std::vector<Click> clicks;
        std::string selected;
        int notifications;
    };
    const int32_t shift = kADMShiftKeyModifier, toggle = kADMModKeyModifier;
    // A click that leaves the selection as it was does not notify. That is why the second row,
    // clicking b twice, expects only one notification.
    const std::vector<Row> rows = {
        {"a plain click selects only that entry", {{0, 0}, {1, 0}}, "b", 2},
        {"a second click on the same entry changes nothing", {{1, 0}, {1, 0}}, "b", 1},
        {"shift extends from the last plain click", {{0, 0}, {2, shift}}, "abc", 2},
        {"shift extends upwards too", {{2, 0}, {0, shift}}, "abc", 2},
        {"the toggle key adds an entry", {{0, 0}, {2, toggle}}, "ac", 2},
        {"the toggle key removes an entry", {{0, 0}, {2, toggle}, {0, toggle}}, "c", 3},
        {"a plain click on one of several selected settles on it",
         {{0, 0}, {2, toggle}, {0, 0}},
         "a",
         3},
        {"other modifier bits click plainly", {{0, 0}, {1, kADMMenuKeyModifier}}, "b", 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts with nothing selected and an empty log, so the rows do not depend on
        // each other.
        s().hier->DeselectAll(mList);
        log().clear();
        for (const Click& click : row.clicks)
            ASSERT_TRUE(user().clickEntry(mPanel, 11, {click.entry}, click.modifiers));
        EXPECT_EQ(selection(), row.selected);
        // One "user changed" line is expected for each click that changed the selection, and
        // nothing else.
        EXPECT_EQ(log(), std::vector<std::string>(row.notifications, "notify list user changed"));
    }
}

TEST_F(TrackingTest, TheTriangleTogglesExpansionAndLeavesTheSelection) {
    fill(s().listEntry->CreateChildList(entry(1)), {"b1", "b2"});
    ASSERT_TRUE(user().clickEntry(mPanel, 11, {0}));
    log().clear();
    // Expanding b leaves the selection on a but still sends one user-changed notification.
    ASSERT_TRUE(user().toggleExpansion(mPanel, 11, {1}));
    EXPECT_TRUE(s().listEntry->IsExpanded(entry(1)));
    EXPECT_EQ(selection(), "a");
    EXPECT_EQ(log(), (std::vector<std::string>{"notify list user changed"}));
    // A child entry, now on a row, is clicked with the host's own tracking.
    ASSERT_TRUE(user().clickEntry(mPanel, 11, {1, 0}));
    EXPECT_EQ(selection(), "b1");
    EXPECT_FALSE(user().clickEntry(mPanel, 11, {1, 1})) << "b2's row is below the visible area";
    ASSERT_TRUE(user().toggleExpansion(mPanel, 11, {1}));
    EXPECT_FALSE(s().listEntry->IsExpanded(entry(1)));
    // Once b is collapsed again, its child b1 has no row, so the click fails.
    EXPECT_FALSE(user().toggleExpansion(mPanel, 11, {1, 0})) << "a hidden row cannot be clicked";
}

TEST_F(TrackingTest, TheEntryTrackerKeepsThePointerOutsideTheEntryListAndWindow) {
    s().hier->SetEntryTrackProc(mList, logEntryTrack);
    ADMRect b = *dm().entryRectInDialog(entry(1)); // {60, 20, 80, 206}
    // Press on b at v 65, h 50. The moves and release that follow are logged as 140,-10, then
    // -90,-60, then -90,380, all relative to b's top-left at 60,20, even outside the list and the
    // window.
    user().press(mPanel, ADMPoint{static_cast<int16_t>(b.top + 5), 50});
    user().move(mPanel, ADMPoint{200, 10});
    user().move(mPanel, ADMPoint{-30, -40});
    user().release(mPanel, ADMPoint{-30, 400});
    // This move comes after the release, so it reaches no tracker and adds nothing to the log.
    user().move(mPanel, ADMPoint{65, 50});
    EXPECT_EQ(log(),
              (std::vector<std::string>{"b 2 at 5,30", "notify list user changed", "b 1 at 140,-10",
                                        "b 1 at -90,-60", "b -2 at -90,380"}));
    EXPECT_EQ(selection(), "b");
}

TEST_F(TrackingTest, ScrollingDuringAPressKeepsPointsRelativeToThePressedEntry) {
    s().hier->SetEntryTrackProc(mList, logEntryTrack);
    user().press(mPanel, ADMPoint{65, 50}); // on b
    s().listEntry->MakeInBounds(entry(4));  // two rows down: b's row now begins at 20
    user().move(mPanel, ADMPoint{65, 50});
    // After the scroll b starts at v 20, so the same screen point, v 65, is now 45 below it rather
    // than 5.
    EXPECT_EQ(log().back(), "b 1 at 45,30");
}

TEST_F(TrackingTest, AbortEndsTheTracking) {
    s().hier->SetEntryTrackProc(mList, abortingEntryTrack);
    // The press at v 45 lands 5 into a's row. The first move is logged as 55,30, and the abort
    // keeps the second move and the release from reaching the tracker.
    user().press(mPanel, ADMPoint{45, 50});
    user().move(mPanel, ADMPoint{95, 50});
    user().move(mPanel, ADMPoint{96, 50});
    user().release(mPanel, ADMPoint{96, 50});
    EXPECT_EQ(log(), (std::vector<std::string>{"a 2 at 5,30", "notify list user changed",
                                               "a 1 at 55,30"}));
}

TEST_F(TrackingTest, PressingOneOfSeveralSelectedAndDraggingAwayKeepsThemAll) {
    ASSERT_TRUE(user().clickEntry(mPanel, 11, {0}));
    ASSERT_TRUE(user().clickEntry(mPanel, 11, {2}, kADMModKeyModifier));
    // Pressing a, which is already selected along with c, and dragging away keeps both. By
    // contrast, a plain click released on a settles the selection on a alone, as in the table
    // above.
    user().drag(mPanel, ADMPoint{45, 50}, {ADMPoint{90, 50}, ADMPoint{95, 60}});
    EXPECT_EQ(selection(), "ac");
}

TEST_F(TrackingTest, TheDialogTrackerRunsFirstAndAClickOnTheItemNotifiesIt) {
    s().dialog->SetTrackProc(mPanel, logDialogTrack);
    ADMItemRef button = s().dialog->GetItem(mPanel, 1);
    s().item->SetTrackProc(button, logItemTrack);
    s().item->SetNotifyProc(button, logNotify);
    s().item->SetUserData(button, const_cast<char*>("button"));
    ASSERT_TRUE(user().clickItem(mPanel, 1));
    // For both the press and the release, the dialog's tracker runs before the item's, and the
    // notification follows the release.
    EXPECT_EQ(log(), (std::vector<std::string>{"dialog 2 at 10,10", "item 2 at 10,10",
                                               "dialog -2 at 10,10", "item -2 at 10,10",
                                               "notify button user changed"}));
}

TEST_F(TrackingTest, AReleaseNotifiesOnlyOverTheEnabledPressedItem) {
    ADMItemRef button = s().dialog->GetItem(mPanel, 1);
    s().item->SetNotifyProc(button, logNotify);
    s().item->SetUserData(button, const_cast<char*>("button"));
    struct Row {
        const char* name;
        std::vector<ADMPoint> moves; // the release is at the last point
        bool enabled;
        bool notified;
    };
    // "Out and back in" ends with the release at 5,5, inside the button, so it notifies even
    // though the pointer left on the way.
    const std::vector<Row> rows = {
        {"press and release inside", {}, true, true},
        {"released outside", {ADMPoint{10, 60}}, true, false},
        {"out and back in", {ADMPoint{10, 60}, ADMPoint{5, 5}}, true, true},
        {"disabled", {}, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        log().clear();
        s().item->Enable(button, row.enabled);
        // The press is at 10,10 inside the button at {0, 0, 20, 20}. When there are no moves, the
        // release is at the press point.
        user().drag(mPanel, ADMPoint{10, 10}, row.moves);
        EXPECT_EQ(log().size(), row.notified ? 1u : 0u);
    }
}

TEST_F(TrackingTest, ItemsWithOneIDCoexistAndTheLastMadeLiesOnTop) {
    ADMItemRef first = picture(30000, ADMRect{200, 0, 220, 17}, "first");
    ADMItemRef second = picture(30000, ADMRect{200, 0, 220, 17}, "second");
    ASSERT_NE(first, second);
    // GetItem returns the item made first, even though the one made last lies on top.
    EXPECT_EQ(s().dialog->GetItem(mPanel, 30000), first);
    // The point v 210, h 8 lies inside both pictures' bounds (v 200 to 220, h 0 to 17), so the
    // second picture, on top, takes the press.
    user().press(mPanel, ADMPoint{210, 8});
    user().release(mPanel, ADMPoint{210, 8});
    ASSERT_TRUE(user().clickItem(mPanel, 30000, 0));
    EXPECT_EQ(log(), (std::vector<std::string>{"notify second user changed",
                                               "notify second user changed"}))
        << "the item on top takes the click, whichever one was aimed at";
    // Once the first is destroyed, the ID finds the second.
    s().dialog->DestroyItem(mPanel, first);
    EXPECT_EQ(s().dialog->GetItem(mPanel, 30000), second);
}

TEST_F(TrackingTest, ADisabledPictureOverTheListTakesThePressAndDoesNothing) {
    ADMItemRef eye = picture(20001, ADMRect{40, 20, 60, 37}, "eye");
    s().item->Enable(eye, false);
    // The point lies in a's row, but the disabled picture above it takes the press, so the list
    // neither selects nor notifies.
    user().press(mPanel, ADMPoint{50, 25});
    user().release(mPanel, ADMPoint{50, 25});
    EXPECT_TRUE(log().empty());
    EXPECT_EQ(selection(), "");
    s().item->Enable(eye, true);
    user().press(mPanel, ADMPoint{50, 25});
    user().release(mPanel, ADMPoint{50, 25});
    // When enabled, the picture notifies, and the list beneath it still selects nothing.
    EXPECT_EQ(log(), (std::vector<std::string>{"notify eye user changed"}));
    EXPECT_EQ(selection(), "");
}

TEST_F(TrackingTest, EveryProcedureRunsAsACallIntoThePlugin) {
    ADMItemRef button = s().dialog->GetItem(mPanel, 1);
    s().item->SetTrackProc(button, depthTrack);
    s().item->SetNotifyProc(button, depthNotify);
    s().hier->SetEntryDrawProc(mList, depthDraw);
    // At depth 0, no plug-in procedure is running before the click.
    ASSERT_EQ(host().pluginCallDepth(), 0);
    ASSERT_TRUE(user().clickItem(mPanel, 1));
    // Removing entry e makes the host call the draw procedure, and each call, like the track and
    // notify calls, runs at depth 1 and not nested inside another.
    s().hier->RemoveEntry(mList, 4);
    EXPECT_EQ(log(), (std::vector<std::string>{"track depth 1", "track depth 1", "notify depth 1",
                                               "draw depth 1", "draw depth 1", "draw depth 1"}));
}

} // namespace
} // namespace admtest
