// Handles the host does not know (stale, null, or of another kind) get the neutral answer,
// and the misuse is logged with the operation's name.
#include "AdmTest.h"

#include "host/Alerts.h"
#include "sdk/ErrorCodes.h"

#include <functional>
#include <gtest/gtest.h>

namespace admtest {
namespace {

// Holds the tracker handle captured while the button is clicked. After the click returns, the test
// expects the host to treat this handle as unknown.
ADMTrackerRef gKeptTracker = nullptr;
// Holds the notifier handle captured during the same click. It is likewise expected to be unknown
// once the click is over.
ADMNotifierRef gKeptNotifier = nullptr;

// Records the tracker and then hands it to the default tracking, so the click still behaves as an
// ordinary press.
ASBoolean keepTracker(ADMItemRef item, ADMTrackerRef tracker) {
    gKeptTracker = tracker;
    return suites().item->DefaultTrack(item, tracker);
}

// Only records the notifier and does nothing else, so the notification itself has no effect.
void keepNotifier(ADMItemRef, ADMNotifierRef notifier) {
    gKeptNotifier = notifier;
}

class HandleTest : public AdmTest {};

TEST_F(HandleTest, UnknownHandlesGetNeutralAnswersAndAreLogged) {
    ADMDialogRef panel = makePanel();
    ADMItemRef button = s().dialog->GetItem(panel, 1);
    s().item->SetTrackProc(button, keepTracker);
    s().item->SetNotifyProc(button, keepNotifier);
    // The click has to run both procedures. Otherwise the two captured handles below would still
    // be null and the tracker and notifier rows would test nothing.
    ASSERT_TRUE(user().clickItem(panel, 1));
    ASSERT_NE(gKeptTracker, nullptr);
    ASSERT_NE(gKeptNotifier, nullptr);

    ADMItemRef listItem = s().dialog->GetItem(panel, 11);
    ADMHierarchyListRef list = s().item->GetHierarchyList(listItem);
    fill(list, {"a"});
    // The entry handle is taken before the removal, so it becomes stale as soon as the entry is
    // removed.
    ADMListEntryRef removed = s().hier->IndexEntry(list, 0);
    s().hier->RemoveEntry(list, 0);
    ADMIconRef icon = s().icon->GetFromResource(mPlugin, nullptr, 200, 0);
    // The icon is destroyed here, and then used again by SetIcon and by a second Destroy in the
    // rows below.
    s().icon->Destroy(icon);
    ADMItemRef frameRect = nullptr;
    {
        const ADMRect bounds{0, 0, 1, 1};
        frameRect = s().dialog->CreateItem(panel, 5, kADMFrameType, &bounds, nullptr, nullptr, 0);
        // The frame item is destroyed at once. From here on, frameRect is the stale item handle
        // used by the Item Suite rows.
        s().dialog->DestroyItem(panel, frameRect);
    }
    // A dialog is created and destroyed only to get a stale dialog handle for GetItem.
    ADMDialogRef gone = s().dialog->Create(mPlugin, "Gone", 400, 5, nullptr, nullptr, 0);
    s().dialog->Destroy(gone);

    struct Row {
        const char* operation;
        std::function<int64_t()> call; // the answer, as a number
        int64_t neutral;
    };
    // Each row uses one kind of unknown handle. These are the stale frame item, the destroyed
    // dialog, a null dialog, an item passed as a hierarchy list, the removed entry, the tracker
    // and notifier kept after their call, and the destroyed icon. Every neutral answer is 0,
    // except for SetIcon, which must return kBadParameterErr.
    const std::vector<Row> rows = {
        {"ADM Item Suite GetID", [&] { return s().item->GetID(frameRect); }, 0},
        {"ADM Item Suite GetUserData",
         [&] { return reinterpret_cast<int64_t>(s().item->GetUserData(frameRect)); }, 0},
        {"ADM Item Suite IsVisible", [&] { return s().item->IsVisible(frameRect); }, 0},
        {"ADM Item Suite GetTextLengthW", [&] { return s().item->GetTextLengthW(frameRect); }, 0},
        {"ADM Item Suite GetTextW",
         [&] {
             // The buffer is first filled with 1s, so a 0 read back at buffer[0] proves that the
             // host wrote an empty, terminated text.
             ASUnicode buffer[4] = {1, 1, 1, 1};
             s().item->GetTextW(frameRect, buffer, 3);
             return static_cast<int64_t>(buffer[0]);
         },
         0},
        {"ADM Dialog Suite GetItem",
         [&] { return reinterpret_cast<int64_t>(s().dialog->GetItem(gone, 1)); }, 0},
        {"ADM Dialog Suite IsVisible: null handle", [&] { return s().dialog->IsVisible(nullptr); },
         0},
        {"ADM Hierarchy List Suite NumberOfEntries",
         [&] { return s().hier->NumberOfEntries(reinterpret_cast<ADMHierarchyListRef>(listItem)); },
         0},
        {"ADM List Entry Suite GetUserData",
         [&] { return reinterpret_cast<int64_t>(s().listEntry->GetUserData(removed)); }, 0},
        {"ADM Tracker Suite GetAction", [&] { return s().tracker->GetAction(gKeptTracker); }, 0},
        {"ADM Notifier Suite IsNotifierType",
         [&] { return s().notifier->IsNotifierType(gKeptNotifier, kADMUserChangedNotifier); }, 0},
        {"ADM Dialog Suite SetIcon", [&] { return s().dialog->SetIcon(panel, 0, icon); },
         kBadParameterErr},
        {"ADM Icon Suite Destroy",
         [&] {
             // This second Destroy has no result to compare, so the row checks only that the
             // misuse is logged.
             s().icon->Destroy(icon);
             return int64_t{0};
         },
         0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.operation);
        // The log is cleared for each row, so that each call is expected to add exactly one entry.
        host().misuse().clear();
        EXPECT_EQ(row.call(), row.neutral);
        ASSERT_EQ(host().misuse().entries().size(), 1u);
        // rfind with a start position of 0 can match only at the beginning, so this checks that
        // the entry starts with the operation's name.
        EXPECT_EQ(host().misuse().entries()[0].rfind(row.operation, 0), 0u)
            << host().misuse().entries()[0];
    }
}

// The handle of a removed entry must not be reused: none of the 50 entries made after it may come
// back with the same handle.
TEST_F(HandleTest, HandlesAreNeverHandedOutTwice) {
    ADMDialogRef panel = makePanel();
    ADMHierarchyListRef list = s().item->GetHierarchyList(s().dialog->GetItem(panel, 11));
    fill(list, {"a"});
    ADMListEntryRef old = s().hier->IndexEntry(list, 0);
    s().hier->RemoveEntry(list, 0);
    for (int i = 0; i < 50; ++i) {
        fill(list, {"b"});
        EXPECT_NE(s().hier->IndexEntry(list, 0), old);
        s().hier->RemoveEntry(list, 0);
    }
}

} // namespace
} // namespace admtest
