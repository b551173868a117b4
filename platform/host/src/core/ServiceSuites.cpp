// Folders, preferences, undo, text encoding, file paths and the folder chooser.
#include "core/HostState.h"
#include "host/Encoding.h"
#include "host/Preferences.h"
#include "host/User.h"
#include "sdk/AIApplicationSuites.h"

#include <filesystem>
#include <system_error>

namespace host {

namespace {

// --- AI Folders ---------------------------------------------------------------------------

ASErr findFolder(int32_t type, int32_t /*flags*/, const char** path) {
    // Only the preference folder type is answered. The settings folder is returned with a trailing
    // slash: "/home/u/settings" becomes "/home/u/settings/".
    Host* host = Host::current();
    if (host == nullptr || path == nullptr) {
        return kBadParameterErr;
    }
    if (type != kAIPreferenceFolderType) {
        return refuse("AIFoldersSuite.FindFolder",
                      "folder type " + std::to_string(type) + " is not one this host knows");
    }
    std::string text = host->settingsFolder().string();
    if (text.empty() || text.back() != '/') {
        text.push_back('/');
    }
    *path = host->state().keepText("FindFolder", std::move(text));
    return kNoErr;
}

// --- AI Preference ------------------------------------------------------------------------

ASErr getUnicodeStringPreference(const char* prefix, const char* suffix, const ASUnicode** value) {
    Host* host = Host::current();
    if (host == nullptr || prefix == nullptr || suffix == nullptr || value == nullptr) {
        return refuse("AIPreferenceSuite.GetUnicodeStringPreference", "a null argument");
    }
    // A missing key, or one holding an integer, leaves *value unchanged and still answers kNoErr.
    if (auto text = host->preferences().text(prefix, suffix)) {
        *value = host->state().keepUnits("UnicodeStringPreference", std::move(*text));
    }
    return kNoErr;
}

ASErr putUnicodeStringPreference(const char* prefix, const char* suffix, const ASUnicode* value) {
    Host* host = Host::current();
    if (host == nullptr || prefix == nullptr || suffix == nullptr || value == nullptr) {
        return refuse("AIPreferenceSuite.PutUnicodeStringPreference", "a null argument");
    }
    // The new value stays in memory even when writing the file throws; the error is logged and
    // answered with kCantHappenErr.
    try {
        host->preferences().setText(prefix, suffix, encoding::fromUnits(value));
    } catch (const std::exception& error) {
        host->misuse().record("AIPreferenceSuite.PutUnicodeStringPreference", error.what());
        return kCantHappenErr;
    }
    return kNoErr;
}

ASErr getIntegerPreference(const char* prefix, const char* suffix, int32_t* value) {
    Host* host = Host::current();
    if (host == nullptr || prefix == nullptr || suffix == nullptr || value == nullptr) {
        return refuse("AIPreferenceSuite.GetIntegerPreference", "a null argument");
    }
    // Only a stored integer is copied out; text under the key leaves *value unchanged.
    if (auto number = host->preferences().integer(prefix, suffix)) {
        *value = *number;
    }
    return kNoErr;
}

ASErr putIntegerPreference(const char* prefix, const char* suffix, int32_t value) {
    Host* host = Host::current();
    if (host == nullptr || prefix == nullptr || suffix == nullptr) {
        return refuse("AIPreferenceSuite.PutIntegerPreference", "a null argument");
    }
    try {
        host->preferences().setInteger(prefix, suffix, value);
    } catch (const std::exception& error) {
        host->misuse().record("AIPreferenceSuite.PutIntegerPreference", error.what());
        return kCantHappenErr;
    }
    return kNoErr;
}

// --- AI Undo ------------------------------------------------------------------------------

ASErr setUndoKind(int32_t kind) {
    // Counts the calls and keeps the last kind; nothing is undone here.
    Host::State* state = liveState();
    if (state == nullptr) {
        return kBadParameterErr;
    }
    ++state->undo.calls;
    state->undo.lastKind = kind;
    return kNoErr;
}

// --- AI User ------------------------------------------------------------------------------

ASErr getDirectoryDialog(const ASUnicode* prompt, ASBoolean /*flag*/, const char* startFolder,
                         const char** chosen) {
    // The start folder and the flag are ignored. The answer is taken from the user object by the
    // prompt's UTF-8 text.
    Host* host = Host::current();
    if (host == nullptr || chosen == nullptr) {
        return refuse("AIUserSuite.GetDirectoryDialog", "a null argument");
    }
    (void)startFolder;
    const PromptAnswer answer =
        host->user().takeFolderAnswer(encoding::toUtf8(encoding::fromUnits(prompt)));
    // *chosen is written only on success; any other result leaves it untouched.
    if (answer.result == kNoErr) {
        *chosen = host->state().keepText("GetDirectoryDialog", answer.path);
    }
    return answer.result;
}

// --- AI Unicode String --------------------------------------------------------------------

ASErr convertFromEncoding(const char* text, int32_t byteCount, int32_t encodingValue,
                          const ASUnicode** units, int32_t* count) {
    Host::State* state = liveState();
    // A zero byteCount with null text is allowed and converts to an empty string.
    if (state == nullptr || units == nullptr || count == nullptr || byteCount < 0 ||
        (text == nullptr && byteCount > 0)) {
        return refuse("AIUnicodeStringSuite.ConvertFromEncoding", "a null or negative argument");
    }
    if (ASErr code = kNoErr; armedToFail("AIUnicodeStringSuite.ConvertFromEncoding", &code)) {
        return code;
    }
    // Exactly byteCount bytes are read, so embedded NULs are kept and no terminator is needed.
    const std::string_view bytes(text != nullptr ? text : "", static_cast<std::size_t>(byteCount));
    std::u16string converted;
    // The platform encoding is decoded as UTF-8 and Roman as Latin-1; any other encoding is
    // refused.
    if (encodingValue == kAIPlatformCharacterEncoding) {
        converted = encoding::fromUtf8(bytes);
    } else if (encodingValue == kAIRomanCharacterEncoding) {
        converted = encoding::fromLatin1(bytes);
    } else {
        return refuse("AIUnicodeStringSuite.ConvertFromEncoding",
                      "encoding " + std::to_string(encodingValue) + " is not one this host knows");
    }
    *count = static_cast<int32_t>(converted.size());
    *units = state->keepUnits("ConvertFromEncoding", std::move(converted));
    return kNoErr;
}

// --- AI File Path -------------------------------------------------------------------------

ASErr exists(const char* path, ASBoolean resolveLinks, ASBoolean* result) {
    if (path == nullptr || result == nullptr) {
        return refuse("AIFilePathSuite.Exists", "a null argument");
    }
    if (ASErr code = kNoErr; armedToFail("AIFilePathSuite.Exists", &code)) {
        return code;
    }
    std::error_code ec;
    // With resolveLinks set, links are followed, so a dangling link answers 0; without it, the
    // link itself counts and answers 1.
    const auto status = resolveLinks != 0 ? std::filesystem::status(path, ec)
                                          : std::filesystem::symlink_status(path, ec);
    *result = std::filesystem::exists(status) ? 1 : 0;
    return kNoErr;
}

const AIFoldersSuite kFolders{findFolder};
const AIPreferenceSuite kPreference{getUnicodeStringPreference, putUnicodeStringPreference,
                                    getIntegerPreference, putIntegerPreference};
const AIUndoSuite kUndo{setUndoKind};
const AIUserSuite kUser{getDirectoryDialog};
const AIUnicodeStringSuite kUnicodeString{convertFromEncoding};
const AIFilePathSuite kFilePath{exists};

} // namespace

// Each table goes in under its suite name from the SDK.
void registerServiceSuites(Host& host) {
    host.registerSuite(sdk::kAIFoldersSuite, &kFolders);
    host.registerSuite(sdk::kAIPreferenceSuite, &kPreference);
    host.registerSuite(sdk::kAIUndoSuite, &kUndo);
    host.registerSuite(sdk::kAIUserSuite, &kUser);
    host.registerSuite(sdk::kAIUnicodeStringSuite, &kUnicodeString);
    host.registerSuite(sdk::kAIFilePathSuite, &kFilePath);
}

} // namespace host
