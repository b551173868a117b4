// Notifier registration and when the host announces document and layer changes.
#include "RecordingPlugin.h"

#include "fixtures/DocumentBuilder.h"
#include "host/Documents.h"
#include "host/Menus.h"
#include "host/Notifiers.h"
#include "host/User.h"

#include <set>

using namespace coretest;

namespace {

TEST_F(CoreTest, EachRegistrationGetsADistinctHandleAndTheArmedOneFails) {
    const SPPluginRef plugin = loadRecorder();
    const auto* notifiers = suite<AINotifierSuite>(host(), sdk::kAINotifierSuite);
    // Arms the fifth registration to fail: as the expected answers show, attempts 1 to 4 succeed,
    // attempt 5 gets kOutOfMemoryErr, and attempts 6 and 7 succeed again.
    host().notifiers().failRegistrationAt(5, kOutOfMemoryErr);
    std::set<AINotifierHandle> handles;
    std::vector<ASErr> answers;
    for (int i = 0; i < 7; ++i) {
        AINotifierHandle handle = nullptr;
        answers.push_back(
            notifiers->AddNotifier(plugin, "Recorder", "AI Layer Set Notifier", &handle));
        if (answers.back() == kNoErr) {
            // Only successful handles enter the set, so six distinct non-null handles give size 6;
            // a repeated handle would shrink it.
            handles.insert(handle);
        }
    }
    const std::vector<ASErr> expected = {0, 0, 0, 0, kOutOfMemoryErr, 0, 0};
    EXPECT_EQ(answers, expected);
    EXPECT_EQ(handles.size(), 6u);
    EXPECT_EQ(handles.count(nullptr), 0u);

    AINotifierHandle handle = nullptr;
    // A plug-in reference the host never registered is refused, as is a null notifier name.
    EXPECT_EQ(notifiers->AddNotifier(reinterpret_cast<SPPluginRef>(0x77), "x", "y", &handle),
              kBadParameterErr);
    EXPECT_EQ(notifiers->AddNotifier(plugin, nullptr, "y", &handle), kBadParameterErr);
}

TEST_F(CoreTest, ANotificationCarriesTheRegisteredHandle) {
    const SPPluginRef plugin = loadRecorder();
    // Only the layer options notifier is registered, so opening the document and toggling
    // visibility must together deliver exactly one notification, whose notifier field equals the
    // handle that registration returned.
    const AINotifierHandle options = listen(plugin, sdk::kAILayerOptionsNotifier);
    std::vector<AINotifierHandle> seen;
    recorder().onMessage = [&](const char* caller, const char*, void* message) {
        if (std::string(caller) == sdk::kCallerAINotify) {
            seen.push_back(static_cast<AINotifierMessage*>(message)->notifier);
        }
        return kNoErr;
    };
    fixtures::DocumentBuilder().layers({"Ink"}).openIn(host());
    host().user().toggleVisibility(host().user().layer("Ink"));
    EXPECT_EQ(seen, std::vector<AINotifierHandle>{options});
}

// The plug-in hides a layer while it handles a menu command.
struct TimingCase {
    // label names the instance, synchronous selects the host's layer notifier mode, and expected
    // is the recorder's log from the menu command onward.
    const char* label;
    bool synchronous;
    std::vector<std::string> expected;
};

class LayerNotifierTiming : public CoreTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(LayerNotifierTiming, PluginChangesWaitForTheOutermostCallUnlessSynchronous) {
    const SPPluginRef plugin = loadRecorder();
    listen(plugin, sdk::kAILayerOptionsNotifier);
    fixtures::DocumentBuilder().layers({"Ink", "Paper"}).openIn(host());
    // Added directly through the host's menus rather than the menu suite; the reference is kept
    // only to be voided at the end.
    host::MenuItem& item = host().menus().addItem(plugin, "Hide", "Tool Palettes", "Hide", 0);
    const auto* layers = suite<AILayerSuite>(host(), sdk::kAILayerSuite);
    // On the menu command the plug-in hides both layers, making two layer changes inside one
    // outermost call.
    recorder().onMessage = [&](const char* caller, const char*, void*) {
        if (std::string(caller) == sdk::kCallerAIMenu) {
            AILayerHandle ink = nullptr;
            AILayerHandle paper = nullptr;
            layers->GetNthLayer(0, &ink);
            layers->GetNthLayer(1, &paper);
            layers->SetLayerVisible(ink, 0);
            layers->SetLayerVisible(paper, 0);
        }
        return kNoErr;
    };
    host().notifiers().setSynchronousLayerNotifiers(GetParam().synchronous);
    // The log is sliced from here so that setup messages do not count.
    const std::size_t start = recorder().log.size();
    EXPECT_EQ(host().user().chooseMenuItem("Window", "Hide"), kNoErr);
    EXPECT_EQ(logSince(start), GetParam().expected);
    // In either mode nothing is left waiting once the command has returned.
    EXPECT_TRUE(host().notifiers().pending().empty());
    EXPECT_FALSE(host().user().layer("Paper").visible);
    (void)item;
}

// The forms RecordingPluginMain logs: caller/selector, with /type added for a notification.
const std::string kGo = "AI Menu/AI Go";
const std::string kOptions = "AI Notifier/AI Notify/AI Layer Options Notifier";

INSTANTIATE_TEST_SUITE_P(
    Timing, LayerNotifierTiming,
    ::testing::Values(
        // Deferred: one announcement after the command returns, however many changes it made.
        TimingCase{"Deferred", false, {kGo, "end " + kGo, kOptions, "end " + kOptions}},
        // Synchronous: each change is announced inside the command.
        TimingCase{"Synchronous",
                   true,
                   {kGo, kOptions, "end " + kOptions, kOptions, "end " + kOptions, "end " + kGo}}),
    [](const auto& info) { return std::string(info.param.label); });

// label names the instance, act is one user action on the open document, and types is the exact
// sequence of notifier types delivered.
struct UserChange {
    const char* label;
    std::function<void(host::User&)> act;
    std::vector<std::string> types; // announced, in order
};

class UserLayerChanges : public CoreTest, public ::testing::WithParamInterface<UserChange> {};

TEST_P(UserLayerChanges, AreAnnouncedAtOnce) {
    const SPPluginRef plugin = loadRecorder();
    // All four layer notifier types are registered, so each expected list also shows which types a
    // change must not send.
    for (const char* type : {sdk::kAILayerOptionsNotifier, sdk::kAILayerSetNotifier,
                             sdk::kAILayerDeletionNotifier, sdk::kAILayerListChangedNotifier}) {
        listen(plugin, type);
    }
    fixtures::DocumentBuilder().layers({"Ink", "Paper", "Notes"}).openIn(host());
    // Drops what opening the document delivered, so only the action's announcements are compared.
    host().notifiers().clearDeliveries();
    GetParam().act(host().user());
    std::vector<std::string> types;
    // Reads the host's own delivery record rather than the plug-in's log, one type per delivery in
    // order.
    for (const auto& delivery : host().notifiers().deliveries()) {
        types.push_back(delivery.type);
    }
    EXPECT_EQ(types, GetParam().types);
}

// Per these cases, an option change to one layer sends only the options notifier, adding or moving
// sends the set notifier, deleting sends deletion then set, and opening or closing a document
// sends the list-changed notifier.
INSTANTIATE_TEST_SUITE_P(
    Changes, UserLayerChanges,
    ::testing::Values(UserChange{"ToggleVisibility",
                                 [](host::User& user) { user.toggleVisibility(user.layer("Ink")); },
                                 {sdk::kAILayerOptionsNotifier}},
                      UserChange{"Rename",
                                 [](host::User& user) { user.rename(user.layer("Ink"), "Lines"); },
                                 {sdk::kAILayerOptionsNotifier}},
                      UserChange{"Lock",
                                 [](host::User& user) { user.setLocked(user.layer("Ink"), true); },
                                 {sdk::kAILayerOptionsNotifier}},
                      UserChange{"Add",
                                 [](host::User& user) { user.addLayer("Colour", 1); },
                                 {sdk::kAILayerSetNotifier}},
                      UserChange{"Move",
                                 [](host::User& user) { user.moveLayer(user.layer("Ink"), 2); },
                                 {sdk::kAILayerSetNotifier}},
                      UserChange{"Delete",
                                 [](host::User& user) { user.deleteLayer(user.layer("Paper")); },
                                 {sdk::kAILayerDeletionNotifier, sdk::kAILayerSetNotifier}},
                      UserChange{"NewDocument",
                                 [](host::User& user) { user.newDocument({"Sketch"}); },
                                 {sdk::kAILayerListChangedNotifier}},
                      UserChange{"Close",
                                 [](host::User& user) { user.close(user.currentDocument()); },
                                 {sdk::kAILayerListChangedNotifier}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(CoreTest, TheSwitchIsAnnouncedWithTheNewDocumentAlreadyCurrent) {
    const SPPluginRef plugin = loadRecorder();
    listen(plugin, sdk::kAILayerListChangedNotifier);
    const auto* documents = suite<AIDocumentSuite>(host(), sdk::kAIDocumentSuite);
    const auto* layers = suite<AILayerSuite>(host(), sdk::kAILayerSuite);
    std::vector<std::pair<AIDocumentHandle, int32_t>> seen; // current document, layer count
    // The handler asks for the current document and its layer count inside each notification, so
    // it sees the state at the moment of announcing.
    recorder().onMessage = [&](const char*, const char*, void*) {
        AIDocumentHandle current = nullptr;
        int32_t count = -1;
        documents->GetDocument(&current);
        layers->CountLayers(&count);
        seen.emplace_back(current, count);
        return kNoErr;
    };
    host::Document& first = fixtures::DocumentBuilder("A").layers({"1"}).openIn(host());
    host::Document& second = fixtures::DocumentBuilder("B").layers({"1", "2"}).openIn(host());
    const AIDocumentHandle a = first.handle;
    const AIDocumentHandle b = second.handle;
    host().user().switchTo(first);
    host().user().close(first);  // the one current before it becomes current
    host().user().close(second); // none left
    // Traced: opening A gives (a,1), opening B (b,2), switching back to A (a,1), closing A leaves
    // B current (b,2), and closing B leaves no document (null, 0).
    const std::vector<std::pair<AIDocumentHandle, int32_t>> expected = {
        {a, 1}, {b, 2}, {a, 1}, {b, 2}, {nullptr, 0}};
    EXPECT_EQ(seen, expected);
}

} // namespace
