// Core Foundation strings and URLs as the file operations and the web links use them.
#include "macos/CoreFoundation.h"
#include "macos/LaunchServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace macostest {
namespace {

// Puts a recorder in the browser's place for its lifetime.
class OpenerRecorder {
public:
    // Installs a lambda that captures `opened` by reference, so the vector must outlive this
    // recorder. Each URL handed to the opener is appended to it and answered with status 0.
    explicit OpenerRecorder(std::vector<std::string>& opened) {
        macos::SetURLOpener([&opened](const std::string& url) {
            opened.push_back(url);
            return OSStatus{0};
        });
    }
    // Copying is deleted because every copy's destructor would call ResetURLOpener again, so
    // exactly one object owns the install and the reset.
    OpenerRecorder(const OpenerRecorder&) = delete;
    OpenerRecorder& operator=(const OpenerRecorder&) = delete;
    // Runs on every exit from the test body, including the early return of a failed ASSERT, so a
    // later test never meets the recorder.
    ~OpenerRecorder() { macos::ResetURLOpener(); }
};

// Copies all UTF-16 units of the string so they can be compared with a u"" literal. A character
// outside the BMP shows as two units, e.g. U+1F600 as a surrogate pair. An empty string gives an
// empty result.
std::u16string unitsOf(CFStringRef string) {
    std::vector<UniChar> buffer(static_cast<std::size_t>(CFStringGetLength(string)));
    CFStringGetCharacters(string, CFRangeMake(0, CFStringGetLength(string)), buffer.data());
    return std::u16string(buffer.begin(), buffer.end());
}

// `units` is compared only when `made` is true; rows expected to fail leave it empty.
struct CStringRow {
    const char* name;
    const char* text;
    CFStringEncoding encoding;
    bool made;
    std::u16string units;
};

// Checks that conversion is strict: invalid input, such as a lone Latin-1 byte 0xE9 read as UTF-8,
// an overlong form or an encoded surrogate, gives no string rather than a repaired one.
TEST(CoreFoundationTest, StringsFromEightBitText) {
    const CStringRow rows[] = {
        {"UTF-8", "caf\xC3\xA9 \xE2\x82\xAC\xF0\x9F\x98\x80", kCFStringEncodingUTF8, true,
         u"caf\u00E9 \u20AC\U0001F600"},
        {"invalid UTF-8", "caf\xE9", kCFStringEncodingUTF8, false, u""},
        {"overlong UTF-8", "\xC0\xAF", kCFStringEncodingUTF8, false, u""},
        {"encoded surrogate", "\xED\xA0\x80", kCFStringEncodingUTF8, false, u""},
        {"Latin-1", "caf\xE9", kCFStringEncodingISOLatin1, true, u"caf\u00E9"},
        {"ASCII", "abc", kCFStringEncodingASCII, true, u"abc"},
        {"not ASCII", "caf\xE9", kCFStringEncodingASCII, false, u""},
        {"unsupported encoding", "abc", 0, false, u""},
    };
    for (const CStringRow& row : rows) {
        SCOPED_TRACE(row.name);
        CFStringRef string = CFStringCreateWithCString(kCFAllocatorDefault, row.text, row.encoding);
        // The first row has 4 UTF-8 bytes for U+1F600, which become 2 UTF-16 units. The whole row
        // therefore yields 7 units: c a f é, space, €, and the pair.
        EXPECT_EQ(string != nullptr, row.made);
        if (string != nullptr) {
            EXPECT_EQ(unitsOf(string), row.units);
            CFRelease(string);
        }
    }
    // A null text is answered with null rather than being read.
    EXPECT_EQ(CFStringCreateWithCString(kCFAllocatorDefault, nullptr, kCFStringEncodingUTF8),
              nullptr);
}

TEST(CoreFoundationTest, CharactersOfARangeStayInsideTheString) {
    const UniChar text[] = {'a', 'b', 'c', 'd'};
    CFStringRef string = CFStringCreateWithCharacters(kCFAllocatorDefault, text, 4);
    ASSERT_EQ(CFStringGetLength(string), 4);
    UniChar buffer[6] = {'-', '-', '-', '-', '-', '-'};
    // Range (1,2) writes only "bc" into buffer[0..1]; the remaining four '-' must stay.
    CFStringGetCharacters(string, CFRangeMake(1, 2), buffer);
    EXPECT_EQ(std::u16string(buffer, buffer + 6), u"bc----");
    // Range (2,5) runs past length 4, so only 'c' and 'd' are copied. If all 5 units had been
    // written, buffer[2..4] would no longer be '-'.
    CFStringGetCharacters(string, CFRangeMake(2, 5), buffer);
    EXPECT_EQ(std::u16string(buffer, buffer + 6), u"cd----") << "nothing past the string";
    CFRelease(string);
    EXPECT_EQ(CFStringGetLength(nullptr), 0);
    // A null character pointer with a nonzero count gives no string.
    EXPECT_EQ(CFStringCreateWithCharacters(kCFAllocatorDefault, nullptr, 2), nullptr);
}

TEST(CoreFoundationTest, UrlsFromWellFormedTextOnly) {
    const std::pair<const char*, bool> rows[] = {
        {"https://www.example.com/marigold/help.html", true},
        {"https://example.com/a%20b?x=1#top", true},
        {"mailto:someone@example.com", true},
        {"", false},
        {"https://example.com/a b", false},
        {"https://example.com/<script>", false},
        {"https://example.com/%zz", false},
        {"https://example.com/%2", false},
    };
    // A URL's text is seen where it is used: the browser it is opened in gets it.
    std::vector<std::string> opened;
    // Kept for the whole loop, so each URL that parses is also opened, to show that its text
    // passes through unchanged.
    const OpenerRecorder recorder(opened);
    for (const auto& [text, made] : rows) {
        SCOPED_TRACE(text);
        CFStringRef string =
            CFStringCreateWithCString(kCFAllocatorDefault, text, kCFStringEncodingUTF8);
        // With no base URL, the text must stand alone. A space, '<', the non-hex escape "%zz", the
        // truncated "%2" or the empty string each give null.
        CFURLRef url = CFURLCreateWithString(kCFAllocatorDefault, string, nullptr);
        CFRelease(string); // the URL keeps its own reference
        EXPECT_EQ(url != nullptr, made);
        if (url != nullptr) {
            // Cleared per row so the comparison sees only this row's open, e.g. "a%20b" passed on
            // with its escape still encoded.
            opened.clear();
            ASSERT_EQ(LSOpenCFURLRef(url, nullptr), 0);
            EXPECT_EQ(opened, std::vector<std::string>{text});
            CFRelease(url);
        }
    }
}

} // namespace
} // namespace macostest
