/*
 * Registers the plug-in's entry point with an in-process host and answers the plug-in tests'
 * questions from the host's records: the panel window, its items, the plug-in's notifier
 * registrations and deliveries, alerts and logged misuses. registerMarigold or startMarigold
 * stores the plug-in reference, and every registration and delivery lookup matches records by it.
 * TearDown reports dialogs and prompts left unanswered, shuts the plug-in down, counts the host's
 * live blocks and empties the misuse log last. OpenedAddresses swaps the URL opener for a recorder
 * while it lives, and writeBundleWithout writes a trimmed copy of the built resources.
 */
#include "MarigoldFixture.h"

#include "MgdResourceIds.h"

#include "host/Alerts.h"
#include "macos/LaunchServices.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace marigold_test {

OpenedAddresses::OpenedAddresses() {
    // The lambda captures this, so the recorder must outlive every open the plug-in makes; each
    // address is appended in order and answered 0, and the destructor puts the system opener back.
    macos::SetURLOpener([this](const std::string& url) {
        mAddresses.push_back(url);
        return 0;
    });
}

OpenedAddresses::~OpenedAddresses() {
    macos::ResetURLOpener();
}

SPPluginRef MarigoldFixture::registerMarigold(const std::filesystem::path& bundle) {
    // Kept because the lookups below match records by this reference, so they find nothing of the
    // plug-in until it is registered.
    mPlugin = host().registerEntryPoint(&PluginMain, bundle);
    return mPlugin;
}

// The host frees every block when it ends, so a block the plug-in leaked would go unseen:
// after shut-down and unload every block the plug-in took must be back.
void MarigoldFixture::TearDown() {
    // A test whose host never came up has nothing to check.
    if (!hasHost()) {
        return;
    }
    // A dialog or a prompt of the host that the test did not answer is a fault of the run.
    for (const std::string& error : host().dialogs().runErrors()) {
        ADD_FAILURE() << "a dialog ran that the test did not answer as it ran: " << error;
    }
    for (const std::string& prompt : host().user().unansweredPrompts()) {
        ADD_FAILURE() << "a prompt of the host went unanswered: " << prompt;
    }
    // With no plug-in registered there is nothing to shut down or count, but the misuse log is
    // still checked, since a test can call the host's suites itself.
    if (mPlugin == nullptr) {
        expectNoMisuse();
        return;
    }
    // A running host shuts everything down itself; otherwise the shutdown message and the unload
    // are sent by hand, and only while the host still holds globals for the plug-in.
    if (host().running()) {
        host().shutdown();
    } else if (host().globalsOf(mPlugin) != nullptr) {
        host().sendMessage(mPlugin, "SP Interface", "Shutdown");
        host().unload(mPlugin);
    }
    // Counted after shut-down, so blocks the plug-in frees while shutting down are not reported.
    EXPECT_EQ(host().liveBlocks(), 0u) << "blocks of the host's memory the plug-in never freed";
    // Checked last, so misuses made during the plug-in's shut-down fail the test too.
    expectNoMisuse();
}

void MarigoldFixture::expectNoMisuse() {
    for (const std::string& entry : host().misuse().entries()) {
        ADD_FAILURE() << "host interface misuse: " << entry;
    }
    // Emptied so that a later call, such as TearDown after an explicit check, reports each entry
    // once.
    host().misuse().clear();
}

std::vector<std::string> MarigoldFixture::takeMisuse() {
    std::vector<std::string> entries = host().misuse().entries();
    host().misuse().clear();
    return entries;
}

void MarigoldFixture::startMarigold() {
    registerMarigold();
    startApp();
}

ADMDialogRef MarigoldFixture::panel() {
    return host().dialogs().findDialog("Marigold");
}

host::ItemInfo MarigoldFixture::panelItem(int32_t itemID) {
    const ADMItemRef item = host().dialogs().findItem(panel(), itemID);
    const auto info = host().dialogs().itemInfo(item);
    // A missing item gives a default info rather than failing here, so the test's checks on its
    // fields fail instead.
    return info ? *info : host::ItemInfo{};
}

host::DialogInfo MarigoldFixture::panelInfo() {
    const auto info = host().dialogs().dialogInfo(panel());
    return info ? *info : host::DialogInfo{};
}

AINotifierHandle MarigoldFixture::registeredHandle(const std::string& type) {
    for (const auto& registration : host().notifiers().registrations()) {
        if (registration.plugin == mPlugin && registration.type == type) {
            return registration.handle;
        }
    }
    return nullptr;
}

std::vector<std::string> MarigoldFixture::registeredTypes(const std::string& owner) {
    std::vector<std::string> types;
    for (const auto& registration : host().notifiers().registrations()) {
        if (registration.plugin == mPlugin && registration.owner == owner) {
            types.push_back(registration.type);
        }
    }
    return types;
}

std::optional<ASErr> MarigoldFixture::lastAnswer(const std::string& type) {
    std::optional<ASErr> answer;
    // Every matching delivery overwrites the answer, so the latest one wins; the result is empty
    // when the type was never delivered to this plug-in.
    for (const auto& delivery : host().notifiers().deliveries()) {
        if (delivery.plugin == mPlugin && delivery.type == type) {
            answer = delivery.answer;
        }
    }
    return answer;
}

std::vector<std::string> MarigoldFixture::alertTexts() {
    std::vector<std::string> texts;
    for (const auto& alert : host().alerts().all()) {
        texts.push_back(alert.text);
    }
    return texts;
}

void writeBundleWithout(const std::filesystem::path& folder,
                        const std::vector<std::string>& removed) {
    const std::filesystem::path built =
        std::filesystem::path(MGD_BUNDLE_DIR) / "Contents/Resources/resources.json";
    // Each call starts again from the built bundle's resources, so only the parts named in this
    // call are missing.
    nlohmann::json resources = nlohmann::json::parse(std::ifstream(built));
    for (const auto& pointer : removed) {
        const nlohmann::json::json_pointer at(pointer);
        // Each pointer erases its last token from its parent, e.g. "/settings/helpURL" erases the
        // key "helpURL" from the "settings" object; pointers are applied in the order given.
        resources[at.parent_pointer()].erase(at.back());
    }
    // The same relative layout as a built bundle, so the folder can be passed to registerMarigold
    // in place of MGD_BUNDLE_DIR.
    std::filesystem::create_directories(folder / "Contents/Resources");
    std::ofstream(folder / "Contents/Resources/resources.json") << resources.dump(2);
}

} // namespace marigold_test
