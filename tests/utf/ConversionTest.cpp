// Both directions keep every character, mend what is not well-formed with one U+FFFD per fault
// in its place, and say whether they mended anything.
#include "utf/Conversion.h"

#include <gtest/gtest.h>

namespace {

struct EncodeRow {
    const char* name;
    std::u16string units;
    std::string expected;
    bool wellFormed;
};

TEST(Utf8FromUtf16, EveryPlaneAndEveryUnpairedSurrogate) {
    // Each unpaired surrogate becomes the three bytes EF BF BD of U+FFFD; with two highs before a
    // low only the first is unpaired, because the second pairs with the low.
    const EncodeRow rows[] = {
        {"empty", u"", "", true},
        {"one to four bytes", u"a\u00E9\u20AC\U0001F600", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80",
         true},
        {"high at the end", u"ab" + std::u16string(1, 0xD83D), "ab\xEF\xBF\xBD", false},
        {"high before a letter", std::u16string(1, 0xD83D) + u"x", "\xEF\xBF\xBDx", false},
        {"low alone", u"x" + std::u16string(1, 0xDE00) + u"y", "x\xEF\xBF\xBDy", false},
        {"two highs, then a low", std::u16string{0xD83D, 0xD83D, 0xDE00},
         "\xEF\xBF\xBD\xF0\x9F\x98\x80", false},
        {"low before high", std::u16string{0xDE00, 0xD83D}, "\xEF\xBF\xBD\xEF\xBF\xBD", false},
    };
    for (const EncodeRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Starts the flag at the opposite of the expected answer, so a call that leaves it
        // unwritten fails.
        bool wellFormed = !row.wellFormed;
        EXPECT_EQ(utf::toUtf8(row.units, &wellFormed), row.expected);
        EXPECT_EQ(wellFormed, row.wellFormed);
        const std::vector<uint16_t> units(row.units.begin(), row.units.end());
        // The overload taking a pointer and a count must give the same bytes; it takes no flag.
        EXPECT_EQ(utf::toUtf8(units.data(), units.size()), row.expected) << "16-bit units alike";
    }
    // A null pointer gives an empty string even with a nonzero count.
    EXPECT_EQ(utf::toUtf8(nullptr, 3), "") << "no units";
}

struct DecodeRow {
    const char* name;
    std::string bytes;
    std::u16string expected;
    bool wellFormed;
};

TEST(Utf16FromUtf8, EveryPlaneAndEveryBadByte) {
    // In these rows every byte of a sequence that cannot complete gets its own U+FFFD, while a
    // following ASCII byte such as "(" or "z" is kept.
    const DecodeRow rows[] = {
        {"empty", "", u"", true},
        {"one to four bytes", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", u"a\u00E9\u20AC\U0001F600",
         true},
        {"no lead byte", "a\xC3(\xFF", u"a\uFFFD(\uFFFD", false},
        {"cut short", "ab\xE4\xB8", u"ab\uFFFD\uFFFD", false},
        {"overlong", "\xC0\xAF", u"\uFFFD\uFFFD", false},
        {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD", false},
        {"above U+10FFFF", "\xF4\x90\x80\x80z", u"\uFFFD\uFFFD\uFFFD\uFFFDz", false},
    };
    for (const DecodeRow& row : rows) {
        SCOPED_TRACE(row.name);
        bool wellFormed = !row.wellFormed;
        EXPECT_EQ(utf::toUtf16(row.bytes, &wellFormed), row.expected);
        EXPECT_EQ(wellFormed, row.wellFormed);
    }
}

} // namespace
