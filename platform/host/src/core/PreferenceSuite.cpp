// AI Preference: the preferences kept in the settings folder.
#include "core/Application.h"
#include "host/Encoding.h"
#include "host/Preferences.h"
#include "sdk/AIApplicationSuites.h"

namespace host {

namespace {

ASErr getUnicodeStringPreference(const char* prefix, const char* suffix, const ASUnicode** value) {
    Host* host = Host::current();
    if (host == nullptr || prefix == nullptr || suffix == nullptr || value == nullptr) {
        return refuse("AIPreferenceSuite.GetUnicodeStringPreference", "a null argument");
    }
    // When armedToFail reports true, the code it set is returned and no preference is read.
    if (ASErr code = kNoErr; armedToFail("AIPreferenceSuite.GetUnicodeStringPreference", &code)) {
        return code;
    }
    // A missing key, or one holding an integer, leaves *value as the caller set it, and the call
    // still answers kNoErr.
    if (auto text = host->preferences().text(prefix, suffix)) {
        *value = host->application().keepUnits("UnicodeStringPreference", std::move(*text));
    }
    return kNoErr;
}

ASErr putUnicodeStringPreference(const char* prefix, const char* suffix, const ASUnicode* value) {
    Host* host = Host::current();
    if (host == nullptr || prefix == nullptr || suffix == nullptr || value == nullptr) {
        return refuse("AIPreferenceSuite.PutUnicodeStringPreference", "a null argument");
    }
    if (ASErr code = kNoErr; armedToFail("AIPreferenceSuite.PutUnicodeStringPreference", &code)) {
        return code;
    }
    // The value is stored in memory before the file is written. A write failure is logged and
    // answered with kCantHappenErr, yet the new value stays readable.
    try {
        host->preferences().setText(prefix, suffix, encoding::fromUnits(value));
    } catch (const std::exception& error) {
        host->misuse().record("AIPreferenceSuite.PutUnicodeStringPreference", error.what());
        return kCantHappenErr;
    }
    return kNoErr;
}

// Like the text getter: a missing key, or one holding text, leaves *value unchanged and answers
// kNoErr.
ASErr getIntegerPreference(const char* prefix, const char* suffix, int32_t* value) {
    Host* host = Host::current();
    if (host == nullptr || prefix == nullptr || suffix == nullptr || value == nullptr) {
        return refuse("AIPreferenceSuite.GetIntegerPreference", "a null argument");
    }
    if (ASErr code = kNoErr; armedToFail("AIPreferenceSuite.GetIntegerPreference", &code)) {
        return code;
    }
    if (auto number = host->preferences().integer(prefix, suffix)) {
        *value = *number;
    }
    return kNoErr;
}

// Only the two name strings are checked for null here, since the value comes by value.
ASErr putIntegerPreference(const char* prefix, const char* suffix, int32_t value) {
    Host* host = Host::current();
    if (host == nullptr || prefix == nullptr || suffix == nullptr) {
        return refuse("AIPreferenceSuite.PutIntegerPreference", "a null argument");
    }
    if (ASErr code = kNoErr; armedToFail("AIPreferenceSuite.PutIntegerPreference", &code)) {
        return code;
    }
    try {
        // Saving rewrites the whole file, so any failure to write is logged and turned into
        // kCantHappenErr.
        host->preferences().setInteger(prefix, suffix, value);
    } catch (const std::exception& error) {
        host->misuse().record("AIPreferenceSuite.PutIntegerPreference", error.what());
        return kCantHappenErr;
    }
    return kNoErr;
}

const AIPreferenceSuite kPreference{getUnicodeStringPreference, putUnicodeStringPreference,
                                    getIntegerPreference, putIntegerPreference};

} // namespace

void registerPreferenceSuite(Host& host) {
    host.registerSuite(sdk::kAIPreferenceSuite, &kPreference);
}

} // namespace host
