#include "MarigoldFixture.h"

#include "MgdResourceIds.h"

#include "host/Alerts.h"
#include "macos/LaunchServices.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace marigold_test {

OpenedAddresses::OpenedAddresses() {
    macos::SetURLOpener([this](const std::string& url) {
        mAddresses.push_back(url);
        return 0;
    });
}

OpenedAddresses::~OpenedAddresses() {
    macos::ResetURLOpener();
}

SPPluginRef MarigoldFixture::registerMarigold(const std::filesystem::path& bundle) {
    mPlugin = host().registerEntryPoint(&PluginMain, bundle);
    return mPlugin;
}

void MarigoldFixture::TearDown() {
    // A dialog or a prompt of the host that the test did not answer is a fault of the run.
    if (hasHost()) {
        for (const std::string& error : host().dialogs().runErrors()) {
            ADD_FAILURE() << "a dialog ran that the test did not answer as it ran: " << error;
        }
        for (const std::string& prompt : host().user().unansweredPrompts()) {
            ADD_FAILURE() << "a prompt of the host went unanswered: " << prompt;
        }
    }
    if (hasHost() && mPlugin != nullptr && !host().running() &&
        host().globalsOf(mPlugin) != nullptr) {
        host().sendMessage(mPlugin, "SP Interface", "Shutdown");
        host().unload(mPlugin);
    }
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
    nlohmann::json resources = nlohmann::json::parse(std::ifstream(built));
    for (const auto& pointer : removed) {
        const nlohmann::json::json_pointer at(pointer);
        resources[at.parent_pointer()].erase(at.back());
    }
    std::filesystem::create_directories(folder / "Contents/Resources");
    std::ofstream(folder / "Contents/Resources/resources.json") << resources.dump(2);
}

} // namespace marigold_test
