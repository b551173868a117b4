// The maker's pages. Their addresses live in the bundle's resources file, under "settings",
// so that they change without a new build of the code.
#include "MgdMakerPages.h"

#include "MgdFileOperations.h"
#include "MgdMessages.h"
#include "MgdPlugin.h"
#include "MgdRefusal.h"

#include "kit/Suites.h"

#include <nlohmann/json.hpp>

#include "sdk/ErrorCodes.h"
#include <fstream>
#include <optional>
#include <string>

namespace {

// Joined to the bundle path as it stands; no separator is added between them.
constexpr const char* kResourcesFile = "Contents/Resources/resources.json";

struct MakerPages {
    std::string webSite; // empty when the setting could not be read
    std::string helpPage;
};

// The addresses, read at most once between forgets. The optional is empty until the first
// MgdOpenMakerPage, and MgdForgetMakerPages empties it so that the next open reads the file again.
std::optional<MakerPages>& ReadPages() {
    static std::optional<MakerPages> pages;
    return pages;
}

// A missing key and a non-string value both give an empty text, which MgdOpenMakerPage reports as
// a missing setting.
std::string TextSetting(const nlohmann::json& settings, const char* key) {
    const auto found = settings.find(key);
    return found != settings.end() && found->is_string() ? found->get<std::string>()
                                                         : std::string();
}

// Every failure (no plug-in, no bundle path, an unreadable file or invalid JSON, no "settings"
// object) gives empty addresses rather than an error code.
MakerPages ReadMakerPages() {
    MakerPages pages;
    MgdPlugin* plugin = MgdThePlugin();
    const char* bundle = nullptr;
    if (plugin == nullptr ||
        sSPAccess->GetPluginBundlePath(plugin->GetPluginRef(), &bundle) != kNoErr ||
        bundle == nullptr) {
        return pages;
    }
    std::ifstream file(std::string(bundle) + kResourcesFile, std::ios::binary);
    // With exceptions off, bad or missing input gives a discarded value instead of throwing.
    const nlohmann::json resources = nlohmann::json::parse(file, nullptr, false);
    if (resources.is_discarded() || !resources.is_object()) {
        return pages;
    }
    const auto settings = resources.find("settings");
    if (settings == resources.end() || !settings->is_object()) {
        return pages;
    }
    pages.webSite = TextSetting(*settings, "webSiteURL");
    pages.helpPage = TextSetting(*settings, "helpURL");
    return pages;
}

} // namespace

ASErr MgdOpenMakerPage(MgdMakerPage page) {
    std::optional<MakerPages>& pages = ReadPages();
    // A failed read is kept as well: the empty addresses stay until MgdForgetMakerPages, so each
    // open then alerts without reading again.
    if (!pages) {
        pages = ReadMakerPages();
    }
    const bool webSite = page == MgdMakerPage::WebSite;
    const std::string& address = webSite ? pages->webSite : pages->helpPage;
    if (address.empty()) {
        // The alert names the key that was looked up, for example webSiteURL for the web site.
        const std::string message = std::string(kMgdMissingSettingText) +
                                    (webSite ? "webSiteURL" : "helpURL") + kMgdMissingSettingEnd;
        sADMBasic->ErrorAlert(message.c_str());
        return kMgdRefused;
    }
    CFStringRef url =
        CFStringCreateWithCString(kCFAllocatorDefault, address.c_str(), kCFStringEncodingUTF8);
    // The answer is OpenURL's status, and the CFString made for it is released after it.
    const int32_t result = OpenURL(url);
    if (url != nullptr) {
        CFRelease(url);
    }
    return result;
}

void MgdForgetMakerPages() {
    ReadPages().reset();
}
