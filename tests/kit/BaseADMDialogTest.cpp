// The dialog base as the dialog manager drives it: Init inside the creating call, procedures
// that reach the virtuals, and who deletes the object when the window goes.
#include "kit/BaseADMDialog.h"
#include "KitFixture.h"
#include "kit/Error.h"
#include "sdk/ErrorCodes.h"

#include <stdexcept>

namespace kittest {
namespace {

const auto kSelf = reinterpret_cast<SPPluginRef>(0xD1A);

struct Events {
    std::vector<std::string> calls;
    ADMDialogRef refSeenByInit = nullptr;
    int destructions = 0;
};

class ProbeDialog : public BaseADMDialog {
public:
    explicit ProbeDialog(Events& events) : mEvents(events) {}
    ~ProbeDialog() override { ++mEvents.destructions; }

    std::function<void()> onNotify;
    bool keepBaseInit = true;
    ASErr initResult = 0;

    ASErr Init() override {
        mEvents.calls.push_back("Init");
        mEvents.refSeenByInit = fDialogRef;
        const ASErr error = keepBaseInit ? BaseADMDialog::Init() : 0;
        return error != 0 ? error : initResult;
    }
    void Notify(IADMNotifier notifier) override {
        mEvents.calls.push_back("Notify");
        BaseADMDialog::Notify(notifier);
        if (onNotify) {
            onNotify();
        }
    }
    void Destroy() override { mEvents.calls.push_back(fIsModal ? "Destroy modal" : "Destroy"); }

private:
    Events& mEvents;
};

class BaseADMDialogTest : public KitFixture {
protected:
    Events events;
};

TEST_F(BaseADMDialogTest, CreateRunsInitWithTheRefAndInstallsProceduresReachingTheVirtuals) {
    auto* dialog = new ProbeDialog(events);
    const ADMDialogRef ref = dialog->Create(kSelf, "Marigold", 17200, 5, 0);

    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(events.refSeenByInit, ref);
    EXPECT_EQ(dialog->GetDialogRef(), ref);
    FakeDialog& window = *FakeHost::dialogOf(ref);
    EXPECT_EQ(window.resID, 17200);
    ASSERT_NE(window.notify, nullptr);
    ASSERT_NE(window.draw, nullptr);
    ASSERT_NE(window.track, nullptr);

    window.notify(ref, nullptr);
    window.draw(ref, nullptr);
    EXPECT_TRUE(window.track(ref, nullptr));
    EXPECT_EQ(events.calls, (std::vector<std::string>{"Init", "Notify"}));
    EXPECT_EQ(window.defaultNotifies, 1) << "the base reaches the default handling";
    EXPECT_EQ(window.defaultDraws, 1);
    EXPECT_EQ(window.defaultTracks, 1);

    delete dialog;
}

TEST_F(BaseADMDialogTest, DeletingTheObjectDestroysItsWindowWithoutCallingBack) {
    auto* dialog = new ProbeDialog(events);
    const ADMDialogRef ref = dialog->Create(kSelf, "Marigold", 17200, 5, 0);
    delete dialog;

    EXPECT_TRUE(FakeHost::dialogOf(ref)->destroyed);
    EXPECT_EQ(events.calls, std::vector<std::string>{"Init"})
        << "Destroy does not reach a dying object";
    EXPECT_EQ(events.destructions, 1);
    EXPECT_EQ(host.liveBlocks(), 1u) << "only the suites' block is left";
}

TEST_F(BaseADMDialogTest, HostDestroyingAFloatingDialogDeletesTheObjectOnceAndTellsTheOwner) {
    struct Owner {
        BaseADMDialog* panel = nullptr;
    } owner;
    auto* dialog = new ProbeDialog(events);
    owner.panel = dialog;
    dialog->SetDeletedByHostCallback(
        [](BaseADMDialog* gone, void* context) {
            auto* o = static_cast<Owner*>(context);
            EXPECT_EQ(o->panel, gone);
            o->panel = nullptr;
        },
        &owner);
    const ADMDialogRef ref = dialog->Create(kSelf, "Marigold", 17200, 5, 0);

    host.destroyDialog(ref);

    EXPECT_EQ(owner.panel, nullptr);
    EXPECT_EQ(events.calls, (std::vector<std::string>{"Init", "Destroy"}));
    EXPECT_EQ(events.destructions, 1);
    EXPECT_EQ(host.liveBlocks(), 1u) << "only the suites' block is left";
}

TEST_F(BaseADMDialogTest, ModalAndPopupRunsAnswerTheClosingItemAndKeepTheObject) {
    ProbeDialog dialog(events); // held by value, as the holders do
    host.modalAnswer = 2;
    EXPECT_EQ(dialog.Modal(kSelf, "Print settings", 18400, 0, 0), 2);
    EXPECT_EQ(dialog.GetDialogRef(), nullptr);
    host.modalAnswer = 1;
    EXPECT_EQ(dialog.PopupModal(kSelf, "Export", 18600, 0), 1);

    EXPECT_EQ(events.calls,
              (std::vector<std::string>{"Init", "Destroy modal", "Init", "Destroy modal"}));
    EXPECT_EQ(events.destructions, 0);
}

TEST_F(BaseADMDialogTest, NothingThrownInAProcedureReachesTheHost) {
    struct Row {
        const char* name;
        std::function<void()> thrower;
        ASErr initResult;
    };
    const Row rows[] = {
        {"ai::Error", [] { throw ai::Error(kCantHappenErr); }, kCantHappenErr},
        {"integer", [] { throw ASErr{-48}; }, -48},
        {"other", [] { throw std::runtime_error("x"); }, kBadParameterErr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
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
        host.modalAnswer = 1;
        EXPECT_EQ(dialog.Modal(kSelf, "New Set", 18000, 0, 0), 0) << "a failed Init ends the run";
        EXPECT_EQ(host.dialogs.back()->initResult, row.initResult);

        ProbeDialog floating(events);
        floating.onNotify = row.thrower;
        const ADMDialogRef ref = floating.Create(kSelf, "Marigold", 17200, 5, 0);
        EXPECT_NO_THROW(FakeHost::dialogOf(ref)->notify(ref, nullptr));
    }
}

TEST_F(BaseADMDialogTest, NonZeroInitIsTheInitResult) {
    ProbeDialog dialog(events);
    dialog.initResult = kCantHappenErr;
    EXPECT_EQ(dialog.Modal(kSelf, "Print settings", 18400, 0, 0), 0);
    EXPECT_EQ(host.dialogs.back()->initResult, kCantHappenErr);
}

} // namespace
} // namespace kittest
