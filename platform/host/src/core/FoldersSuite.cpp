// AI Folders: where the host keeps its settings.
#include "core/Application.h"
#include "sdk/AIApplicationSuites.h"

namespace host {

namespace {

// Serves only the preference folder type and ignores flags.
ASErr findFolder(int32_t type, int32_t /*flags*/, const char** path) {
    Host* host = Host::current();
    // A missing host or null output gives kBadParameterErr with no misuse entry, unlike the type
    // check below.
    if (host == nullptr || path == nullptr) {
        return kBadParameterErr;
    }
    if (type != kAIPreferenceFolderType) {
        return refuse("AIFoldersSuite.FindFolder",
                      "folder type " + std::to_string(type) + " is not one this host knows");
    }
    // The returned path always ends in a slash and lives in the application's "FindFolder" slot,
    // so the next call replaces the text behind the earlier pointer.
    std::string text = host->settingsFolder().string();
    if (text.empty() || text.back() != '/') {
        text.push_back('/');
    }
    *path = host->application().keepText("FindFolder", std::move(text));
    return kNoErr;
}

const AIFoldersSuite kFolders{findFolder};

} // namespace

void registerFoldersSuite(Host& host) {
    host.registerSuite(sdk::kAIFoldersSuite, &kFolders);
}

} // namespace host
