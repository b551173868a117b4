// Wide strings: decoding of 8-bit text through the host, and the operations the plug-in uses
// on names, titles and paths.
#include "kit/UnicodeString.h"
#include "KitHost.h"
#include "kit/Error.h"
#include "sdk/ErrorCodes.h"

namespace kittest {
namespace {

using ai::UnicodeString;

// Copies length() units rather than stopping at a 0, so embedded 0 units survive.
std::u16string units(const UnicodeString& s) {
    return std::u16string(s.as_ASUnicode(), s.as_ASUnicode() + s.length());
}

// Goes through the counted constructor, so any unit, 0 included, reaches the string as given.
UnicodeString wide(const std::u16string& text) {
    std::vector<ASUnicode> buffer(text.begin(), text.end());
    return UnicodeString(buffer.data(), buffer.size());
}

// KitFixture acquires the suites, so conversions can reach the host's Unicode string suite.
class UnicodeStringTest : public KitFixture {};

struct DecodeRow {
    const char* name;
    const char* bytes;
    AICharacterEncoding encoding;
    std::u16string expected;
};

TEST_F(UnicodeStringTest, DecodesEightBitTextThroughTheHostInTheGivenEncoding) {
    // Encodings are passed to the host as given; the last row feeds bytes decoded differently
    // under encoding 0 and expects the encoding-1 result, so the given encoding is the one used.
    const DecodeRow rows[] = {
        {"ASCII", "Marigold", 0, u"Marigold"},
        {"UTF-8 two bytes", "caf\xC3\xA9", 0, u"caf\u00E9"},
        {"UTF-8 outside the BMP", "\xF0\x9F\x98\x80", 0, u"\U0001F600"},
        {"Roman high byte", "caf\xE9", 1, u"caf\u00E9"},
        {"Roman bytes that would be UTF-8", "\xC3\xA9", 1, u"\u00C3\u00A9"},
    };
    for (const DecodeRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Cleared per row, so the check below sees exactly the one conversion this row made.
        traffic.conversionEncodings.clear();
        const UnicodeString s(row.bytes, row.encoding);
        EXPECT_EQ(units(s), row.expected);
        EXPECT_EQ(s.length(), row.expected.size());
        // Reading index length() is only valid because a terminator follows the units.
        EXPECT_EQ(s.as_ASUnicode()[s.length()], 0) << "always 0-terminated";
        EXPECT_EQ(traffic.conversionEncodings, std::vector<int32_t>{row.encoding});
    }
    EXPECT_EQ(units(UnicodeString("Print Presets")), u"Print Presets") << "platform by default";
}

TEST_F(UnicodeStringTest, EmptyTextNeedsNoHost) {
    // With the suites gone no conversion is possible, yet empty and null text still construct
    // empty strings and ask the host nothing.
    delete suites;
    suites = nullptr;
    EXPECT_TRUE(UnicodeString("").empty());
    EXPECT_TRUE(UnicodeString(static_cast<const char*>(nullptr)).empty());
    EXPECT_TRUE(traffic.conversionEncodings.empty());
}

TEST_F(UnicodeStringTest, HostFailureThrowsItsCode) {
    // Answers the code of a thrown ai::Error, or 0 when nothing is thrown; any other exception
    // escapes the lambda.
    const auto codeOf = [](auto make) {
        try {
            make();
        } catch (const ai::Error& error) {
            return error.code();
        }
        return ASErr{0};
    };
    // Encoding 7 is refused with kBadParameterErr.
    EXPECT_EQ(codeOf([] { UnicodeString("abc", 7); }), kBadParameterErr) << "unknown encoding";
    // The next conversion is refused by the host, and its code surfaces as the ai::Error's code.
    host().failOperationAt("AIUnicodeStringSuite.ConvertFromEncoding", 1, kBadParameterErr);
    EXPECT_EQ(codeOf([] { UnicodeString("\xC3", 0); }), kBadParameterErr) << "refused bytes";
    delete suites;
    suites = nullptr;
    // Without the suites, construction throws kCantHappenErr.
    EXPECT_EQ(codeOf([] { UnicodeString("abc"); }), kCantHappenErr) << "no suite yet";
}

TEST_F(UnicodeStringTest, UnitsWithCountOrUpToTheTerminator) {
    // A 0 sits at index 2: the terminated constructor stops there, the counted one takes exactly
    // the count, past the 0.
    const ASUnicode text[] = {'a', 'b', 0, 'c', 0};
    EXPECT_EQ(units(UnicodeString(text)), u"ab");
    EXPECT_EQ(units(UnicodeString(text, 1)), u"a");
    EXPECT_EQ(UnicodeString(text, 4).length(), 4u) << "a counted string may hold a 0 unit";
    EXPECT_TRUE(UnicodeString(static_cast<const ASUnicode*>(nullptr)).empty());
}

struct FindRow {
    std::u16string text;
    std::u16string needle;
    std::size_t pos;
    std::size_t expected;
};

TEST_F(UnicodeStringTest, FindAnswersFirstIndexAtOrAfterPosition) {
    constexpr auto npos = UnicodeString::npos;
    // A match before pos is skipped ("copy" from 3 is found at 7); an empty needle matches at any
    // pos up to the length, 3 for "abc", and npos past it.
    const FindRow rows[] = {
        {u"/Settings/Adobe Illustrator CS5 Settings/", u"Adobe Illustrator CS5 Settings", 0, 10},
        {u"/Settings/Adobe Illustrator CS4 Settings/", u"Adobe Illustrator CS5 Settings", 0, npos},
        {u"a copy copy", u"copy", 0, 2},
        {u"a copy copy", u"copy", 3, 7},
        {u"a copy copy", u"copy", 8, npos},
        {u"abc", u"", 0, 0},
        {u"abc", u"", 3, 3},
        {u"abc", u"", 4, npos},
        {u"abc", u"abcd", 0, npos},
        {u"", u"a", 0, npos},
    };
    for (const FindRow& row : rows) {
        EXPECT_EQ(wide(row.text).find(wide(row.needle), row.pos), row.expected);
    }
}

struct CompareRow {
    std::u16string a;
    std::u16string b;
    int sign;
};

TEST_F(UnicodeStringTest, CompareOrdersUnitByUnit) {
    // Units are compared as numbers: "Layer 2" follows "Layer 10" because its unit '2' is greater
    // than '1', "z" precedes a higher unit, and upper case precedes lower; a prefix sorts first.
    const CompareRow rows[] = {
        {u"Layer 1", u"Layer 1", 0},  {u"", u"", 0},         {u"Layer", u"Layer 1", -1},
        {u"Layer 2", u"Layer 10", 1}, {u"z", u"\u00E9", -1}, {u"Set", u"set", -1},
    };
    for (const CompareRow& row : rows) {
        const int result = wide(row.a).compare(wide(row.b));
        // Reduced to -1, 0 or 1, since only the sign of compare is checked.
        EXPECT_EQ((result > 0) - (result < 0), row.sign);
        EXPECT_EQ(wide(row.a) == wide(row.b), row.sign == 0);
    }
}

TEST_F(UnicodeStringTest, AppendClearAndEmpty) {
    UnicodeString name("Set");
    name.append(UnicodeString(" copy")).append(UnicodeString(" copy"));
    EXPECT_EQ(units(name), u"Set copy copy");
    // Appending the string to itself doubles it, so append copes with an argument sharing its own
    // buffer.
    name.append(name);
    EXPECT_EQ(units(name), u"Set copy copySet copy copy");
    EXPECT_FALSE(name.empty());
    name.clear();
    EXPECT_TRUE(name.empty());
    EXPECT_EQ(name.length(), 0u);
    // The terminator stays after clear.
    EXPECT_EQ(name.as_ASUnicode()[0], 0);
}

TEST_F(UnicodeStringTest, Utf8OfEveryPlaneAndOfALoneSurrogate) {
    EXPECT_EQ(wide(u"a\u00E9\u20AC\U0001F600").as_UTF8(), "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    // An unpaired high surrogate followed by a letter, and a lone low surrogate, each become the
    // same three-byte sequence, and the unit after the bad one is still encoded.
    EXPECT_EQ(wide(std::u16string(1, char16_t{0xD800}) + u"x").as_UTF8(), "\xEF\xBF\xBDx");
    EXPECT_EQ(wide(std::u16string(1, char16_t{0xDC00})).as_UTF8(), "\xEF\xBF\xBD");
}

} // namespace
} // namespace kittest
