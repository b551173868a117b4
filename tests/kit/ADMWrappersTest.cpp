// The by-value wrappers hand their reference back unchanged and reach the dialog manager with it.
#include "kit/ADMWrappers.h"
#include "KitHost.h"
#include "kit/Error.h"
#include "sdk/ErrorCodes.h"

namespace kittest {
namespace {

// What the callbacks saw. command and intermediate start true and are expected false, so a false
// value shows that the callback really wrote it.
struct Seen {
    std::vector<int32_t> actions;
    ADMPoint moved{};
    bool shift = false;
    bool command = true;
    ADMItemRef notified = nullptr;
    bool userChanged = false;
    bool intermediate = true;
    bool sameRef = false;
};
// The callbacks are plain functions with no context, so they write here; SetUp resets it before
// each test.
Seen gSeen;

// Item 1's tracking: the wrapped tracker's answers for the move, then the press is given up.
ASBoolean trackThenAbort(ADMItemRef, ADMTrackerRef ref) {
    // The wrapper is built from the bare reference, and every answer below goes through it.
    const IADMTracker tracker(ref);
    gSeen.actions.push_back(tracker.GetAction());
    if (tracker.GetAction() == kADMMouseMovedDownAction) {
        gSeen.moved = tracker.GetPoint();
        gSeen.shift = tracker.TestModifier(kADMShiftKeyModifier);
        gSeen.command = tracker.TestModifier(kADMModKeyModifier);
        // Abort ends the press, so no release action reaches the tracker after this.
        tracker.Abort();
    }
    return true;
}

void notified(ADMItemRef, ADMNotifierRef ref) {
    const IADMNotifier notifier(ref);
    gSeen.userChanged = notifier.IsNotifierType("ADM User Changed Notifier");
    gSeen.intermediate = notifier.IsNotifierType("ADM Intermediate Changed Notifier");
    gSeen.notified = notifier.GetItem();
    // Both the conversion and GetRef must give back the reference the wrapper was built from.
    gSeen.sameRef = static_cast<ADMNotifierRef>(notifier) == notifier.GetRef();
}

class ADMWrappersTest : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        gSeen = Seen{};
        // Items 1 and 2 of this panel are used by the test.
        panel = sADMDialog->Create(self, "Marigold", 17200, 5, nullptr, nullptr, 0);
        sADMDialog->Show(panel, true);
    }

    ADMDialogRef panel = nullptr;
};

TEST_F(ADMWrappersTest, NotifierAndTrackerAnswerForTheirReference) {
    const ADMItemRef press = sADMDialog->GetItem(panel, 1);
    sADMItem->SetTrackProc(press, trackThenAbort);
    // Pressed 5 points inside the button's corner, moved to 12 below and 3 left of it.
    user().drag(panel, ADMPoint{25, 25}, {ADMPoint{32, 17}}, kADMShiftKeyModifier);
    // Only the press and the first move are recorded; the release never arrives.
    EXPECT_EQ(gSeen.actions, (std::vector<int32_t>{kADMButtonDownAction, kADMMouseMovedDownAction}))
        << "the aborted press reaches the tracker no more";
    EXPECT_EQ(gSeen.moved.v, 12);
    EXPECT_EQ(gSeen.moved.h, -3);
    EXPECT_TRUE(gSeen.shift);
    // Only shift was held, so the command modifier must read false.
    EXPECT_FALSE(gSeen.command);

    const ADMItemRef click = sADMDialog->GetItem(panel, 2);
    sADMItem->SetNotifyProc(click, notified);
    ASSERT_TRUE(user().clickItem(panel, 2));
    EXPECT_TRUE(gSeen.userChanged);
    EXPECT_FALSE(gSeen.intermediate);
    EXPECT_EQ(gSeen.notified, click);
    EXPECT_TRUE(gSeen.sameRef);
}

TEST_F(ADMWrappersTest, WithoutTheSuiteTheyThrowCant) {
    // The suites are removed, so the wrapper has no dialog manager to reach.
    delete suites;
    suites = nullptr;
    try {
        IADMTracker(reinterpret_cast<ADMTrackerRef>(0x7)).GetAction();
        // Reached only when the call returned instead of throwing.
        ADD_FAILURE() << "no suite must throw";
    } catch (const ai::Error& error) {
        // Without a suite the wrapper reports kCantHappenErr.
        EXPECT_EQ(error.code(), kCantHappenErr);
    }
}

} // namespace
} // namespace kittest
