// Text conversion and file existence, as ai::UnicodeString and ai::FilePath use them.
#include "RecordingPlugin.h"

#include <fstream>

using namespace coretest;
namespace fs = std::filesystem;

namespace {

// One row of the decoding table: the input bytes, the encoding number passed through as it stands,
// the error code the call must return and, on success, the UTF-16 units it must produce; label
// names the generated test.
struct Conversion {
    const char* label;
    std::string bytes;
    int32_t encoding;
    ASErr expected;
    std::u16string units;
};

class Conversions : public CoreTest, public ::testing::WithParamInterface<Conversion> {};

TEST_P(Conversions, DecodeByEncoding) {
    const auto* strings = suite<AIUnicodeStringSuite>(host(), sdk::kAIUnicodeStringSuite);
    const Conversion& c = GetParam();
    const ASUnicode* units = nullptr;
    // The null pointer and -1 count are start values only, so every check below depends on what
    // the call writes back.
    int32_t count = -1;
    // ASSERT ends the row as soon as the error code differs, so the output pointer is read only
    // after a matching return.
    ASSERT_EQ(strings->ConvertFromEncoding(c.bytes.data(), static_cast<int32_t>(c.bytes.size()),
                                           c.encoding, &units, &count),
              c.expected);
    // Output is compared only on success; for the rejected encoding neither the pointer nor the
    // count is looked at.
    if (c.expected == kNoErr) {
        EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(units),
                                 static_cast<std::size_t>(count)),
                  c.units);
        // Reading units[count] reaches one past the counted units, so the returned buffer must
        // hold count + 1 units, e.g. 9 for "Marigold" with its 8 letters.
        EXPECT_EQ(units[count], 0); // 0-terminated as well
    }
}

// Rows cover plain ASCII, multi-byte UTF-8 including one character beyond the 16-bit range that
// comes out as a surrogate pair, malformed and cut-off UTF-8 that yield replacement units instead
// of an error, a single-byte encoding, empty input (zero units, still terminated) and an encoding
// number the suite rejects with kBadParameterErr.
INSTANTIATE_TEST_SUITE_P(
    Texts, Conversions,
    ::testing::Values(Conversion{"Ascii", "Marigold", 0, kNoErr, u"Marigold"},
                      Conversion{"Utf8", "Caf\xC3\xA9 \xE4\xB8\xAD \xF0\x9F\x8C\xBC", 0, kNoErr,
                                 u"Caf\u00E9 \u4E2D \U0001F33C"},
                      Conversion{"InvalidUtf8", "a\xC3(\xFF", 0, kNoErr, u"a\uFFFD(\uFFFD"},
                      Conversion{"TruncatedUtf8", "ab\xE4\xB8", 0, kNoErr, u"ab\uFFFD\uFFFD"},
                      Conversion{"Roman", "Caf\xE9", 1, kNoErr, u"Caf\u00E9"},
                      Conversion{"Empty", "", 0, kNoErr, u""},
                      Conversion{"UnknownEncoding", "x", 2, kBadParameterErr, u""}),
    [](const auto& info) { return std::string(info.param.label); });

// The dangling link appears twice because the resolve flag decides the answer: followed, its
// target is missing; not followed, the link itself is there.
TEST_F(CoreTest, ExistsSeesFilesFoldersAndFollowsLinksWhenAsked) {
    const auto* paths = suite<AIFilePathSuite>(host(), sdk::kAIFilePathSuite);
    const fs::path file = tempRoot() / "file.txt";
    // The temporary stream is flushed and closed at the end of the statement, so the file holds
    // its byte before any query.
    std::ofstream(file) << "x";
    // The target "gone" is never created, which is what leaves the link dangling.
    fs::create_symlink(tempRoot() / "gone", tempRoot() / "dangling");
    struct Row {
        fs::path path;
        ASBoolean resolve;
        ASBoolean exists;
    };
    const std::vector<Row> rows = {{file, 1, 1},
                                   {tempRoot(), 1, 1},
                                   {tempRoot() / "missing", 1, 0},
                                   {tempRoot() / "dangling", 1, 0},
                                   {tempRoot() / "dangling", 0, 1}};
    for (const Row& row : rows) {
        // 7 is neither 0 nor 1, so a call that leaves the flag unwritten fails the comparison
        // instead of passing by chance.
        ASBoolean exists = 7;
        EXPECT_EQ(paths->Exists(row.path.c_str(), row.resolve, &exists), kNoErr);
        EXPECT_EQ(exists, row.exists) << row.path << " resolve " << int(row.resolve);
    }
}

} // namespace
