/*
 * Records which suites the kit acquires and releases through the host's basic suite, and counts
 * chosen calls into three suites, while passing every call on to the host. The constructor copies
 * the host's basic suite table and swaps its acquire and release entries for Watch's static
 * functions. Plain function pointers carry no context, so those functions find the instance
 * through gLive. For the Unicode string, file path and dialog suites, acquire keeps the host's
 * table, copies it into the HostTraffic, patches the counted entries and returns the copy.
 * Pointers handed out this way point into the object, so they are valid only while it lives.
 */
#include "HostTraffic.h"

#include "sdk/ErrorCodes.h"
#include "sdk/SuiteNames.h"

#include <cstring>
#include <stdexcept>

namespace kittest {

namespace {
// The single live watch, reached by every Watch entry; the constructor sets it and the destructor
// clears it.
HostTraffic* gLive = nullptr;
} // namespace

// Static members only, so each can sit in a C suite table; friendship gives access to the host
// pointers and the copies.
struct Watch {
    static HostTraffic& live() { return *gLive; }

    static ASErr acquire(const char* name, int32_t version, const void** suite) {
        HostTraffic& traffic = live();
        // On failure nothing is recorded and the host's code is returned as is, so acquired lists
        // only suites actually obtained.
        const ASErr error = traffic.mHost->AcquireSuite(name, version, suite);
        if (error != kNoErr) {
            return error;
        }
        traffic.acquired.push_back(name);
        if (std::strcmp(name, sdk::kAIUnicodeStringSuite.name) == 0) {
            traffic.mHostUnicodeString = static_cast<const AIUnicodeStringSuite*>(*suite);
            // The whole table is copied so every other entry stays the host's; the host's table is
            // kept so convert can forward to it.
            traffic.mUnicodeString = *traffic.mHostUnicodeString;
            traffic.mUnicodeString.ConvertFromEncoding = convert;
            *suite = &traffic.mUnicodeString;
        } else if (std::strcmp(name, sdk::kAIFilePathSuite.name) == 0) {
            traffic.mHostFilePath = static_cast<const AIFilePathSuite*>(*suite);
            traffic.mFilePath = *traffic.mHostFilePath;
            traffic.mFilePath.Exists = exists;
            *suite = &traffic.mFilePath;
        } else if (std::strcmp(name, sdk::kADMDialogSuite.name) == 0) {
            traffic.mHostDialog = static_cast<const ADMDialogSuite*>(*suite);
            traffic.mDialog = *traffic.mHostDialog;
            traffic.mDialog.DefaultDraw = defaultDraw;
            traffic.mDialog.DefaultNotify = defaultNotify;
            traffic.mDialog.DefaultTrack = defaultTrack;
            *suite = &traffic.mDialog;
        }
        // Any other suite is returned exactly as the host gave it.
        return kNoErr;
    }

    static ASErr release(const char* name, int32_t version) {
        // Recorded before forwarding, so a release the host refuses is still listed.
        live().released.push_back(name);
        return live().mHost->ReleaseSuite(name, version);
    }

    static ASErr convert(const char* text, int32_t byteCount, int32_t encoding,
                         const ASUnicode** units, int32_t* count) {
        // The encoding is noted before the host answers, so refused conversions are counted too.
        live().conversionEncodings.push_back(encoding);
        return live().mHostUnicodeString->ConvertFromEncoding(text, byteCount, encoding, units,
                                                              count);
    }

    static ASErr exists(const char* path, ASBoolean resolveLinks, ASBoolean* result) {
        live().existsQueries.emplace_back(path, resolveLinks);
        return live().mHostFilePath->Exists(path, resolveLinks, result);
    }

    static void defaultDraw(ADMDialogRef dialog, ADMDrawerRef drawer) {
        ++live().defaultDraws;
        live().mHostDialog->DefaultDraw(dialog, drawer);
    }

    static void defaultNotify(ADMDialogRef dialog, ADMNotifierRef notifier) {
        ++live().defaultNotifies;
        live().mHostDialog->DefaultNotify(dialog, notifier);
    }

    static ASBoolean defaultTrack(ADMDialogRef dialog, ADMTrackerRef tracker) {
        // Unlike draw and notify, the host is asked first, because the record is the answer the
        // host gave.
        const ASBoolean answer = live().mHostDialog->DefaultTrack(dialog, tracker);
        live().defaultTrackAnswers.push_back(answer);
        return answer;
    }
};

HostTraffic::HostTraffic(const SPBasicSuite* host) : mHost(host), mBasic(*host) {
    // Throws before touching gLive, so the watch already running keeps working.
    if (gLive != nullptr) {
        throw std::logic_error("one watch on the host at a time");
    }
    gLive = this;
    mBasic.AcquireSuite = Watch::acquire;
    mBasic.ReleaseSuite = Watch::release;
}

HostTraffic::~HostTraffic() {
    gLive = nullptr;
}

} // namespace kittest
