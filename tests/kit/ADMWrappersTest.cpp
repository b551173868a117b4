// The by-value wrappers hand their reference back unchanged and reach the dialog manager with it.
#include "kit/ADMWrappers.h"
#include "KitFixture.h"
#include "kit/Error.h"
#include "sdk/ErrorCodes.h"

namespace kittest {
namespace {

class ADMWrappersTest : public KitFixture {};

TEST_F(ADMWrappersTest, NotifierAndTrackerAnswerForTheirReference) {
    const auto item = reinterpret_cast<ADMItemRef>(0x17);
    FakeNotifier userChanged{"ADM User Changed Notifier", item};
    const IADMNotifier notifier(reinterpret_cast<ADMNotifierRef>(&userChanged));
    EXPECT_TRUE(notifier.IsNotifierType("ADM User Changed Notifier"));
    EXPECT_FALSE(notifier.IsNotifierType("ADM Intermediate Changed Notifier"));
    EXPECT_EQ(notifier.GetItem(), item);
    EXPECT_EQ(static_cast<ADMNotifierRef>(notifier), notifier.GetRef());

    FakeTracker drag{kADMMouseMovedDownAction, {12, -3}, kADMShiftKeyModifier, false};
    const IADMTracker tracker(reinterpret_cast<ADMTrackerRef>(&drag));
    EXPECT_EQ(tracker.GetAction(), kADMMouseMovedDownAction);
    EXPECT_EQ(tracker.GetPoint().v, 12);
    EXPECT_EQ(tracker.GetPoint().h, -3);
    EXPECT_TRUE(tracker.TestModifier(kADMShiftKeyModifier));
    EXPECT_FALSE(tracker.TestModifier(kADMModKeyModifier));
    tracker.Abort();
    EXPECT_TRUE(drag.aborted);
}

TEST_F(ADMWrappersTest, WithoutTheSuiteTheyThrowCant) {
    delete suites;
    suites = nullptr;
    FakeTracker press;
    try {
        IADMTracker(reinterpret_cast<ADMTrackerRef>(&press)).GetAction();
        ADD_FAILURE() << "no suite must throw";
    } catch (const ai::Error& error) {
        EXPECT_EQ(error.code(), kCantHappenErr);
    }
}

} // namespace
} // namespace kittest
