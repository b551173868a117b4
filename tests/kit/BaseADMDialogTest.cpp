// The dialog base as the dialog manager drives it: Init inside the creating call, procedures
// that reach the virtuals, and who deletes the object when the window goes.
#include "kit/BaseADMDialog.h"
#include "KitHost.h"
#include "host/Alerts.h"
#include "kit/Error.h"
#include "sdk/ErrorCodes.h"

#include <functional>
#include <stdexcept>

namespace kittest {
namespace {

// A record kept outside the dialog, so calls and destructions can be read after the object is
// gone.
struct Events {
    std::vector<std::string> calls;
    ADMDialogRef refSeenByInit = nullptr;
    std::vector<ASBoolean> trackAnswers; // what the base's Track answered
    int destructions = 0;
};

// Logs each virtual the base calls; Init and Track hand on to the base, and Notify runs onNotify
// after it.
class ProbeDialog : public BaseADMDialog {
public:
    explicit ProbeDialog(Events& events) : mEvents(events) {}
    // Counted, so a test can prove the object is deleted exactly once or not at all.
    ~ProbeDialog() override { ++mEvents.destructions; }

    // Run after the base's Notify; a test sets it to throw from inside a procedure.
    std::function<void()> onNotify;
    // When false, the base's Init is skipped.
    bool keepBaseInit = true;
    // Answered only when the base's Init answered 0.
    ASErr initResult = 0;

    ASErr Init() override {
        mEvents.calls.push_back("Init");
        // Read inside Init, to prove the reference is already set when Init runs.
        mEvents.refSeenByInit = fDialogRef;
        const ASErr error = keepBaseInit ? BaseADMDialog::Init() : 0;
        // A base error wins; with the base answering 0 and initResult kCantHappenErr, Init answers
        // kCantHappenErr.
        return error != 0 ? error : initResult;
    }
    void Notify(IADMNotifier notifier) override {
        mEvents.calls.push_back("Notify");
        BaseADMDialog::Notify(notifier);
        if (onNotify) {
            onNotify();
        }
    }
    ASBoolean Track(IADMTracker tracker) override {
        const ASBoolean answer = BaseADMDialog::Track(tracker);
        mEvents.trackAnswers.push_back(answer);
        return answer;
    }
    // Records whether the object ran as a modal dialog when the host destroyed its window.
    void Destroy() override { mEvents.calls.push_back(fIsModal ? "Destroy modal" : "Destroy"); }

private:
    // A reference, so the Events object must outlive the dialog.
    Events& mEvents;
};

// What a press and a release of the pressed item do, for popups that run inside a press.
std::function<void()> gOnPress;
std::function<void()> gOnRelease;

// Runs gOnPress on a press and gOnRelease on a release, and answers false for every action.
ASBoolean pressTrack(ADMItemRef, ADMTrackerRef tracker) {
    const int32_t action = sADMTracker->GetAction(tracker);
    if (action == kADMButtonDownAction && gOnPress) {
        gOnPress();
    } else if (action == kADMButtonUpAction && gOnRelease) {
        gOnRelease();
    }
    return false;
}

class BaseADMDialogTest : public KitFixture {
protected:
    // Clearing the globals keeps a later test from calling a lambda that captured this test's
    // locals.
    void TearDown() override {
        gOnPress = nullptr;
        gOnRelease = nullptr;
        KitFixture::TearDown();
    }

    // The sentence the host recorded about the last run's failed init, empty when none.
    std::string lastRunError() {
        const auto& errors = dialogs().runErrors();
        return errors.empty() ? std::string() : errors.back();
    }

    Events events;
};

TEST_F(BaseADMDialogTest, CreateRunsInitWithTheRefAndInstallsProceduresReachingTheVirtuals) {
    auto* dialog = new ProbeDialog(events);
    // Init runs within this call, before Create returns the reference.
    const ADMDialogRef ref = dialog->Create(self, "Marigold", 17200, 5, 0);

    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(events.refSeenByInit, ref);
    EXPECT_EQ(dialog->GetDialogRef(), ref);
    EXPECT_EQ(dialogs().dialogInfo(ref)->resourceID, 17200);

    user().show(ref, true);                // drawn
    ASSERT_TRUE(user().clickItem(ref, 2)); // the window tracks the press and the release; the
                                           // button's default notify hands on to the window
    EXPECT_EQ(events.calls, (std::vector<std::string>{"Init", "Notify"}));
    // traffic counts the host's default procedures that the base handed on to.
    EXPECT_EQ(traffic.defaultNotifies, 1) << "the base reaches the default handling";
    EXPECT_EQ(traffic.defaultDraws, 1);
    ASSERT_EQ(traffic.defaultTrackAnswers.size(), 2u);
    // Both the press and the release got the default tracker's answer unchanged from the base.
    EXPECT_EQ(events.trackAnswers, traffic.defaultTrackAnswers);
    EXPECT_TRUE(host().misuse().entries().empty()) << "the defaults got the host's references";

    delete dialog;
}

TEST_F(BaseADMDialogTest, DeletingTheObjectDestroysItsWindowWithoutCallingBack) {
    auto* dialog = new ProbeDialog(events);
    const ADMDialogRef ref = dialog->Create(self, "Marigold", 17200, 5, 0);
    // Deleted right after creation, with no user input in between.
    delete dialog;

    EXPECT_FALSE(dialogs().isAlive(ref));
    EXPECT_EQ(events.calls, std::vector<std::string>{"Init"})
        << "Destroy does not reach a dying object";
    EXPECT_EQ(events.destructions, 1);
    // The dialog left no block of its own behind.
    EXPECT_EQ(host().liveBlocks(), 1u) << "only the suites' block is left";
}

TEST_F(BaseADMDialogTest, HostDestroyingAFloatingDialogDeletesTheObjectOnceAndTellsTheOwner) {
    struct Owner {
        BaseADMDialog* panel = nullptr;
    } owner;
    auto* dialog = new ProbeDialog(events);
    owner.panel = dialog;
    // Set before Create; it is called with the deleted object and the given context.
    dialog->SetDeletedByHostCallback(
        [](BaseADMDialog* gone, void* context) {
            auto* o = static_cast<Owner*>(context);
            EXPECT_EQ(o->panel, gone);
            o->panel = nullptr;
        },
        &owner);
    const ADMDialogRef ref = dialog->Create(self, "Marigold", 17200, 5, 0);

    // The host ends the window on its own, with no call to the object.
    dialogs().destroyDialog(ref);

    EXPECT_EQ(owner.panel, nullptr);
    // Destroy runs once, and then the object is deleted.
    EXPECT_EQ(events.calls, (std::vector<std::string>{"Init", "Destroy"}));
    EXPECT_EQ(events.destructions, 1);
    EXPECT_EQ(host().liveBlocks(), 1u) << "only the suites' block is left";
}

TEST_F(BaseADMDialogTest, ModalAndPopupRunsAnswerTheClosingItemAndKeepTheObject) {
    // Held by value, so the host must never delete it; the destructions check below shows it does
    // not.
    ProbeDialog dialog(events); // held by value, as the holders do
    // Clicking item 2 ends the modal run.
    user().queueModalAnswer({host::ModalStep::click(2)});
    // Modal answers the item that closed the dialog.
    EXPECT_EQ(dialog.Modal(self, "Print settings", 18400, 0, 0), 2);
    // After the run the object keeps no reference to the closed window.
    EXPECT_EQ(dialog.GetDialogRef(), nullptr);

    // A popup runs inside the press of a panel's button, and the release ends it.
    const ADMDialogRef panel = sADMDialog->Create(self, "Marigold", 17200, 5, nullptr, nullptr, 0);
    sADMDialog->Show(panel, true);
    sADMItem->SetTrackProc(sADMDialog->GetItem(panel, 1), pressTrack);
    int32_t popupAnswer = -1;
    // The popup runs inside the press; the release, still within that press, ends it through the
    // dialog's current reference with item 1.
    gOnPress = [&] { popupAnswer = dialog.PopupModal(self, "Export", 18600, 0); };
    gOnRelease = [&] { sADMDialog->EndModal(dialog.GetDialogRef(), 1, false); };
    // The popup's own answer is a release over item 1 at 10 and 10.
    user().queuePopupAnswer({host::PopupStep::releaseOver(1, ADMPoint{10, 10})});
    user().clickItem(panel, 1);
    EXPECT_EQ(popupAnswer, 1);

    // The click on the modal dialog's button reaches the dialog too.
    EXPECT_EQ(events.calls, (std::vector<std::string>{"Init", "Notify", "Destroy modal", "Init",
                                                      "Destroy modal"}));
    EXPECT_EQ(events.destructions, 0);
    EXPECT_TRUE(dialogs().runErrors().empty());
}

TEST_F(BaseADMDialogTest, NothingThrownInAProcedureReachesTheHost) {
    struct Row {
        const char* name;
        std::function<void()> thrower;
        ASErr initResult;
    };
    // A thrown ai::Error gives its own code and a thrown ASErr its own value; any other exception
    // becomes kBadParameterErr.
    const Row rows[] = {
        {"ai::Error", [] { throw ai::Error(kCantHappenErr); }, kCantHappenErr},
        {"integer", [] { throw ASErr{-48}; }, -48},
        {"other", [] { throw std::runtime_error("x"); }, kBadParameterErr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Init logs through ProbeDialog, then throws instead of answering.
        struct Throwing : ProbeDialog {
            using ProbeDialog::ProbeDialog;
            std::function<void()> thrower;
            ASErr Init() override {
                ProbeDialog::Init();
                thrower();
                return 0;
            }
        } dialog(events);
        dialog.thrower = row.thrower;
        dialog.onNotify = row.thrower;
        // An Init that throws counts as a failed Init: the run ends with 0.
        EXPECT_EQ(dialog.Modal(self, "New Set", 18000, 0, 0), 0) << "a failed Init ends the run";
        // The host's sentence names the code the exception became.
        EXPECT_NE(lastRunError().find("init procedure answered " + std::to_string(row.initResult)),
                  std::string::npos)
            << lastRunError();

        // This dialog's Init succeeds; only its Notify throws.
        ProbeDialog floating(events);
        floating.onNotify = row.thrower;
        const ADMDialogRef ref = floating.Create(self, "Marigold", 17200, 5, 0);
        // Cleared so that only the resize's calls are compared.
        events.calls.clear();
        // The resize reaches Notify, which throws, and nothing escapes to the host.
        EXPECT_NO_THROW(user().resize(ref, 220, 320)); // the window is told its new bounds
        EXPECT_EQ(events.calls, std::vector<std::string>{"Notify"});
    }
}

// The base's Init succeeds, so the non-zero result comes from initResult alone.
TEST_F(BaseADMDialogTest, NonZeroInitIsTheInitResult) {
    ProbeDialog dialog(events);
    dialog.initResult = kCantHappenErr;
    // As with a thrown error, a non-zero Init ends the modal run with 0.
    EXPECT_EQ(dialog.Modal(self, "Print settings", 18400, 0, 0), 0);
    EXPECT_NE(lastRunError().find("init procedure answered " + std::to_string(kCantHappenErr)),
              std::string::npos)
        << lastRunError();
}

} // namespace
} // namespace kittest
