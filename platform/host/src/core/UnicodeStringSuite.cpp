// AI Unicode String: 8-bit text in the platform or the Roman encoding to UTF-16.
#include "core/Application.h"
#include "host/Encoding.h"
#include "sdk/AIApplicationSuites.h"

namespace host {

namespace {

// Converts exactly byteCount bytes, which need no terminator; text may be null only when byteCount
// is 0. The platform encoding is read as UTF-8 and the Roman one as Latin-1. Any other encoding is
// refused before either output is written.
ASErr convertFromEncoding(const char* text, int32_t byteCount, int32_t encodingValue,
                          const ASUnicode** units, int32_t* count) {
    Host::Application* app = liveApplication();
    if (app == nullptr || units == nullptr || count == nullptr || byteCount < 0 ||
        (text == nullptr && byteCount > 0)) {
        return refuse("AIUnicodeStringSuite.ConvertFromEncoding", "a null or negative argument");
    }
    // When armedToFail reports true, its code is returned and neither output is touched.
    if (ASErr code = kNoErr; armedToFail("AIUnicodeStringSuite.ConvertFromEncoding", &code)) {
        return code;
    }
    const std::string_view bytes(text != nullptr ? text : "", static_cast<std::size_t>(byteCount));
    std::u16string converted;
    if (encodingValue == kAIPlatformCharacterEncoding) {
        converted = encoding::fromUtf8(bytes);
    } else if (encodingValue == kAIRomanCharacterEncoding) {
        converted = encoding::fromLatin1(bytes);
    } else {
        return refuse("AIUnicodeStringSuite.ConvertFromEncoding",
                      "encoding " + std::to_string(encodingValue) + " is not one this host knows");
    }
    *count = static_cast<int32_t>(converted.size());
    *units = app->keepUnits("ConvertFromEncoding", std::move(converted));
    return kNoErr;
}

const AIUnicodeStringSuite kUnicodeString{convertFromEncoding};

} // namespace

// Registers the suite whose single entry is convertFromEncoding.
void registerUnicodeStringSuite(Host& host) {
    host.registerSuite(sdk::kAIUnicodeStringSuite, &kUnicodeString);
}

} // namespace host
