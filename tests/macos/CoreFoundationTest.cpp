// Core Foundation strings and URLs as the file operations and the web links use them.
#include "macos/CoreFoundation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace macostest {
namespace {

std::u16string unitsOf(CFStringRef string) {
    std::vector<UniChar> buffer(static_cast<std::size_t>(CFStringGetLength(string)));
    CFStringGetCharacters(string, CFRangeMake(0, CFStringGetLength(string)), buffer.data());
    return std::u16string(buffer.begin(), buffer.end());
}

struct CStringRow {
    const char* name;
    const char* text;
    CFStringEncoding encoding;
    bool made;
    std::u16string units;
};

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
        EXPECT_EQ(string != nullptr, row.made);
        if (string != nullptr) {
            EXPECT_EQ(unitsOf(string), row.units);
            CFRelease(string);
        }
    }
    EXPECT_EQ(CFStringCreateWithCString(kCFAllocatorDefault, nullptr, kCFStringEncodingUTF8),
              nullptr);
}

TEST(CoreFoundationTest, CharactersOfARangeStayInsideTheString) {
    const UniChar text[] = {'a', 'b', 'c', 'd'};
    CFStringRef string = CFStringCreateWithCharacters(kCFAllocatorDefault, text, 4);
    ASSERT_EQ(CFStringGetLength(string), 4);
    UniChar buffer[6] = {'-', '-', '-', '-', '-', '-'};
    CFStringGetCharacters(string, CFRangeMake(1, 2), buffer);
    EXPECT_EQ(std::u16string(buffer, buffer + 6), u"bc----");
    CFStringGetCharacters(string, CFRangeMake(2, 5), buffer);
    EXPECT_EQ(std::u16string(buffer, buffer + 6), u"cd----") << "nothing past the string";
    CFRelease(string);
    EXPECT_EQ(CFStringGetLength(nullptr), 0);
    EXPECT_EQ(CFStringCreateWithCharacters(kCFAllocatorDefault, nullptr, 2), nullptr);
}

TEST(CoreFoundationTest, CStringBackInAnEncoding) {
    const UniChar text[] = {'c', 'a', 'f', 0xE9};
    CFStringRef string = CFStringCreateWithCharacters(kCFAllocatorDefault, text, 4);
    char buffer[8];
    ASSERT_TRUE(CFStringGetCString(string, buffer, sizeof buffer, kCFStringEncodingUTF8));
    EXPECT_STREQ(buffer, "caf\xC3\xA9");
    EXPECT_FALSE(CFStringGetCString(string, buffer, 5, kCFStringEncodingUTF8)) << "no room for 0";
    EXPECT_TRUE(CFStringGetCString(string, buffer, 5, kCFStringEncodingISOLatin1));
    EXPECT_FALSE(CFStringGetCString(string, buffer, sizeof buffer, kCFStringEncodingASCII));
    CFRelease(string);

    const UniChar lone[] = {0xDC00};
    CFStringRef broken = CFStringCreateWithCharacters(kCFAllocatorDefault, lone, 1);
    EXPECT_FALSE(CFStringGetCString(broken, buffer, sizeof buffer, kCFStringEncodingUTF8));
    CFRelease(broken);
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
    for (const auto& [text, made] : rows) {
        SCOPED_TRACE(text);
        CFStringRef string =
            CFStringCreateWithCString(kCFAllocatorDefault, text, kCFStringEncodingUTF8);
        CFURLRef url = CFURLCreateWithString(kCFAllocatorDefault, string, nullptr);
        CFRelease(string); // the URL keeps its own reference
        EXPECT_EQ(url != nullptr, made);
        if (url != nullptr) {
            char buffer[128];
            ASSERT_TRUE(CFStringGetCString(CFURLGetString(url), buffer, sizeof buffer,
                                           kCFStringEncodingUTF8));
            EXPECT_STREQ(buffer, text);
            CFRelease(url);
        }
    }
}

} // namespace
} // namespace macostest
