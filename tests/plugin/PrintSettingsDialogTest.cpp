// The Print settings dialog: the presets it lists from the host's "Print Presets" file, the one
// it shows chosen, the copies field, and what confirming and cancelling it hand back.
#include "PrintFixture.h"

#include "MgdCommandMenuId.h"

#include "host/Encoding.h"
#include "host/Host.h"
#include "host/Preferences.h"
#include "host/PrintPresets.h"

#include "macos/MacTypes.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace marigold_test {
namespace {

using Names = std::vector<std::string>;
using Shown = std::vector<std::pair<std::string, bool>>;

// The names the dialog lists when the file yields none; every row whose file has no usable name
// expects exactly these.
const Names kBuiltIn = {"[Default]", "[Default Web/Video/Mobile]"};
// kOpenName and kCloseName wrap a preset's name lines in the nesting the rows below vary. The
// nesting is collection, then attributes, then collectionName, each on its own tab-indented line
// with \r line ends.
const std::string kOpenName = "/collection {\r\t/attributes {\r\t\t/collectionName [\r";
const std::string kCloseName = "\t\t]\r\t}\r}\r";

// Upper-case hex, high nibble first. The byte 0xE9 gives "E9", so a name of n bytes becomes 2n
// digits.
std::string HexOf(const std::string& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string hex;
    for (unsigned char byte : bytes) {
        hex.push_back(digits[byte >> 4]);
        hex.push_back(digits[byte & 0xF]);
    }
    return hex;
}

// One preset whose name is written as these lines between "/collectionName [" and "]".
std::string Preset(const std::vector<std::string>& nameLines) {
    std::string text = kOpenName;
    for (const auto& line : nameLines) {
        // Each name line gets three leading tabs and a \r end, matching the depth of the
        // collectionName line.
        text += "\t\t\t" + line + "\r";
    }
    return text + kCloseName;
}

std::string Presets(const Names& names) {
    // A version line, then one preset per name, each name written as a single hex line.
    // Presets({}) is the version line alone.
    std::string text = "/version 1\r";
    for (const auto& name : names) {
        text += Preset({HexOf(name)});
    }
    return text;
}

Names Numbered(int from, int to) {
    Names names;
    // Inclusive at both ends: Numbered(1, 3) gives Preset 1, Preset 2 and Preset 3.
    for (int n = from; n <= to; ++n) {
        names.push_back("Preset " + std::to_string(n));
    }
    return names;
}

// A 0 byte ends what is taken of its read: the rest of that read is dropped and the line goes
// on with the next read. The dropped part would close the name early if it were taken.
std::string ZeroByteInARead() {
    // The part holds the opened name, the digits 4142, a 0 byte, then a \r and a closing "]" line.
    // resize pads it with x to 255 bytes, so "43" follows directly. The row expects ABC: the
    // digits before the 0 byte joined with 43, and the "]" after the 0 byte never taken.
    std::string first = kOpenName + "\t\t\t4142" + std::string(1, '\0') + "\r\t\t]\r";
    first.resize(255, 'x');
    return first + "43\r" + kCloseName;
}

// Bytes of every value but the braces and brackets, 0 bytes and line ends among them, a whole
// number of reads long; then one preset.
std::string BinaryBytesThenAPreset() {
    // Cycles through byte values 0 to 255 and then 0 to 253. The braces and "]" are replaced with
    // x so that no byte of the junk moves the reader's depth or flags. The "\r" after it ends
    // whatever line the junk leaves open.
    std::string junk;
    for (int n = 0; n < 510; ++n) {
        const char byte = static_cast<char>(n % 256);
        junk.push_back(byte == '{' || byte == '}' || byte == ']' ? 'x' : byte);
    }
    return junk + "\r" + Preset({HexOf("After")});
}

std::string HugeFileThenAPreset() {
    // Repeats a useless line until the text reaches 4 MiB, then adds one preset. The row expects
    // only Last, so the reader must go through the whole file.
    std::string text;
    const std::string line = "%% a line the reader has no use for, among very many\r";
    while (text.size() < 4 * 1024 * 1024) {
        text += line;
    }
    return text + Preset({HexOf("Last")});
}

struct PresetFileRow {
    // name is also the gtest test name; bytes are written as the file unless writtenByTheHost is
    // set; listed is the expected order of names.
    const char* name;
    std::string bytes;
    Names listed;
    Names writtenByTheHost = {}; // when not empty, the file is the host's own with these presets
};

// Lets gtest show a row by its name instead of its bytes, which can run to megabytes.
void PrintTo(const PresetFileRow& row, std::ostream* out) {
    *out << row.name;
}

// A line of `length` bytes: "/collection", blanks, and "{" as its last byte.
std::string CollectionLineOf(std::size_t length) {
    // length counts the "{" but not the "\r": CollectionLineOf(255) is 254 characters of
    // "/collection" and blanks, then "{", then "\r". length must exceed 11, or resize cuts into
    // "/collection".
    std::string line = "/collection";
    line.resize(length - 1, ' ');
    return line + "{\r";
}

class PresetFileTest : public PrintFixture, public ::testing::WithParamInterface<PresetFileRow> {};

TEST_P(PresetFileTest, ListsThePresetsTheFileNames) {
    const PresetFileRow& row = GetParam();
    // A set is made so that the print-all command reaches the dialog.
    startWithFiledDocument({"Ink", "Paper"});
    newSet("A", {0});
    // An empty writtenByTheHost means the row's bytes are the file; otherwise the bytes are unused
    // and the host writes the file.
    if (row.writtenByTheHost.empty()) {
        writePresetsFile(row.bytes);
    } else {
        writePresets(row.writtenByTheHost);
    }
    // Only cancel is set, so the dialog's view is recorded and then dismissed, and no job may be
    // printed.
    lookAtPrintSettings(PrintChoice{{}, {}, {}, true});

    ASSERT_TRUE(chooseCommand(kMenuPrintAllSets));

    const auto seen = printSettingsSeen();
    ASSERT_TRUE(seen.has_value());
    Names listed;
    // Only the names are compared here; the chosen flags are dropped.
    for (const auto& [name, chosen] : seen->presets) {
        listed.push_back(name);
    }
    EXPECT_EQ(listed, row.listed);
    EXPECT_TRUE(jobs().empty());
}

// The name generator uses each row's name, so names must stay unique and made of letters, digits
// and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(
    PrintPresets, PresetFileTest,
    ::testing::Values(
        PresetFileRow{"WorkedExample",
                      "/collection {\r\t/attributes {\r\t\t/collectionName [\r\t\t\t4142\r"
                      "\t\t\t434445\r\t\t]\r\t}\r}\r",
                      {"ABCDE"}},
        PresetFileRow{"FreshInstallationHasNoPresets", Presets({}), kBuiltIn},
        PresetFileRow{"LongNameOverSeveralHexLines",
                      "",
                      {"Proof", std::string(70, 'L')},
                      {"Proof", std::string(70, 'L')}},
        PresetFileRow{"NameOpenedAndClosedStoresNothing", Preset({}) + Presets({"B"}), {"B"}},
        PresetFileRow{"OddLastDigitDropped", Preset({"41424"}), {"AB"}},
        PresetFileRow{"ZeroPairEndsTheLine", Preset({"41004243", "44"}), {"AD"}},
        PresetFileRow{"NonHexCountsAsZero", Preset({"zz41", "4g42"}), {"@B"}},
        PresetFileRow{"LatinOneBytes", Preset({"E97465"}), {"\xC3\xA9te"}},
        PresetFileRow{"NameOutsideAttributes",
                      "/collection {\r\t/collectionName [\r\t\t41\r\t]\r}\r", kBuiltIn},
        PresetFileRow{"NameInAnotherTopLevelBlock",
                      "/settings {\r\t/attributes {\r\t\t/collectionName [\r\t\t\t41\r\t\t]\r"
                      "\t}\r}\r",
                      kBuiltIn},
        // The braces' depth and the flags they set and clear.
        PresetFileRow{"ClosedCollectionDoesNotReachTheNextBlock",
                      "/collection {\r}\r/settings {\r\t/attributes {\r\t\t/collectionName [\r"
                      "\t\t\t41\r\t\t]\r\t}\r}\r",
                      kBuiltIn},
        PresetFileRow{"InnerBlockClosedKeepsTheCollection",
                      "/collection {\r\t/other {\r\t}\r\t/attributes {\r\t\t/collectionName [\r"
                      "\t\t\t41\r\t\t]\r\t}\r}\r",
                      {"A"}},
        PresetFileRow{"AttributesOnlyDirectlyInTheCollection",
                      "/collection {\r\t/other {\r\t\t/attributes {\r\t\t\t/collectionName [\r"
                      "\t\t\t\t41\r\t\t\t]\r\t\t}\r\t}\r}\r",
                      kBuiltIn},
        PresetFileRow{"ClosedAttributesDoNotReachTheRestOfTheCollection",
                      "/collection {\r\t/attributes {\r\t}\r\t/collectionName [\r\t\t41\r\t]\r}\r",
                      kBuiltIn},
        PresetFileRow{"InnerBlockClosedKeepsTheAttributes",
                      "/collection {\r\t/attributes {\r\t\t/other {\r\t\t}\r"
                      "\t\t/collectionName [\r\t\t\t41\r\t\t]\r\t}\r}\r",
                      {"A"}},
        // Only the tabs that begin a line are dropped: "4<tab>" is the pair 0x40.
        PresetFileRow{"TabInsideALineIsKept", Preset({"4\t1"}), {"@"}},
        // Hex lines after a name's "]" are no part of a name, whether or not one was stored.
        PresetFileRow{"HexAfterTheEndOfANameIsIgnored", Preset({"41", "]", "42"}), {"A"}},
        PresetFileRow{"HexAfterTheEndOfAnEmptyNameIsIgnored", Preset({"]", "42"}), kBuiltIn},
        PresetFileRow{"BlanksInsteadOfTabs",
                      "/collection {\r  /attributes {\r    /collectionName [\r      41\r    ]\r"
                      "  }\r}\r",
                      kBuiltIn},
        PresetFileRow{"CarriageReturnLineFeed",
                      "/collection {\r\n\t/attributes {\r\n\t\t/collectionName [\r\n\t\t\t41\r\n"
                      "\t\t]\r\n\t}\r\n}\r\n",
                      kBuiltIn},
        PresetFileRow{"RunsOfLineEndsAreOneEach",
                      "\r\r/collection {\r\r\r\t/attributes {\r\t\t/collectionName [\r\r\t\t\t41"
                      "\r\r\r\t\t]\r\t}\r}\r",
                      {"A"}},
        PresetFileRow{"LastLineWithoutItsEnd",
                      "/collection {\r\t/attributes {\r\t\t/collectionName [\r\t\t\t41\r\t\t]",
                      kBuiltIn},
        PresetFileRow{"AHundredOfOneHundredAndFifty", Presets(Numbered(1, 150)), Numbered(1, 100)},
        PresetFileRow{"LongLineCutAfter255Bytes",
                      Preset({[] {
                                  // 300 digits, 150 A's were the line whole. The row expects 127
                                  // A's, then a B from the next line.
                                  std::string hex;
                                  for (int n = 0; n < 150; ++n) {
                                      hex += "41";
                                  }
                                  return hex;
                              }(),
                              "42"}),
                      {std::string(127, 'A') + "B"}},
        PresetFileRow{"LineOf255BytesIsWhole",
                      CollectionLineOf(255) + "\t/attributes {\r\t\t/collectionName [\r\t\t\t41\r"
                                              "\t\t]\r\t}\r}\r",
                      {"A"}},
        PresetFileRow{"LineOf256BytesLosesItsLastByte",
                      CollectionLineOf(256) + "\t/attributes {\r\t\t/collectionName [\r\t\t\t41\r"
                                              "\t\t]\r\t}\r}\r",
                      kBuiltIn},
        PresetFileRow{"ZeroByteDropsTheRestOfItsRead", ZeroByteInARead(), {"ABC"}},
        PresetFileRow{"NoLineEndsAtAll", std::string(100000, '4'), kBuiltIn},
        PresetFileRow{"BinaryBytesBeforeAPreset", BinaryBytesThenAPreset(), {"After"}},
        PresetFileRow{"HugeFileWithAPresetAtItsEnd", HugeFileThenAPreset(), {"Last"}}),
    [](const ::testing::TestParamInfo<PresetFileRow>& info) { return info.param.name; });

TEST_F(PrintFixture, TheSampleFileListsItsPresets) {
    startWithFiledDocument({"Ink", "Paper"});
    newSet("A", {0});
    // overwrite_existing replaces any presets file already in the settings folder with the sample
    // from MGD_SAMPLES_DIR.
    std::filesystem::copy_file(std::filesystem::path(MGD_SAMPLES_DIR) / "Print Presets",
                               host().settingsFolder() / host::kPrintPresetsFileName,
                               std::filesystem::copy_options::overwrite_existing);
    lookAtPrintSettings(PrintChoice{{}, {}, {}, true});

    ASSERT_TRUE(chooseCommand(kMenuPrintAllSets));

    const auto seen = printSettingsSeen();
    ASSERT_TRUE(seen.has_value());
    // All three entries are expected, and none of them shown chosen.
    EXPECT_EQ(seen->presets, (Shown{{"Proof A4", false},
                                    {"Hand-outs, two pages to a sheet, grey scale", false},
                                    {"Caf\xC3\xA9 menu", false}}));
}

struct ShownRow {
    const char* name;
    Names presets;                       // in the host's file
    // named and copies are written to the preferences before the dialog opens when present; shown,
    // chosen and copiesShown are what the dialog must then display.
    std::optional<std::u16string> named; // "PrintPresetName", absent when never written
    std::optional<int32_t> copies;       // "PrintNumber", absent when never written
    Shown shown;
    std::string chosen;
    std::string copiesShown;
};

void PrintTo(const ShownRow& row, std::ostream* out) {
    *out << row.name;
}

class PrintSettingsShownTest : public PrintFixture,
                               public ::testing::WithParamInterface<ShownRow> {};

TEST_P(PrintSettingsShownTest, ShowsTheStoredPresetAndCopies) {
    const ShownRow& row = GetParam();
    startWithFiledDocument({"Ink", "Paper"});
    newSet("A", {0});
    writePresets(row.presets);
    // Each preference is written only when the row has it, so the absent rows test the
    // never-written case.
    if (row.named) {
        host().preferences().setText("Marigold", "PrintPresetName", *row.named);
    }
    if (row.copies) {
        host().preferences().setInteger("Marigold", "PrintNumber", *row.copies);
    }
    lookAtPrintSettings(PrintChoice{{}, {}, {}, true});

    ASSERT_TRUE(chooseCommand(kMenuPrintAllSets));

    const auto seen = printSettingsSeen();
    ASSERT_TRUE(seen.has_value());
    // Every row expects the same tooltip and the copies bounds of 1 to 999.
    EXPECT_EQ(seen->toolTip, "Print with current settings");
    EXPECT_EQ(seen->presets, row.shown);
    EXPECT_EQ(seen->chosen, row.chosen);
    EXPECT_EQ(seen->copies, row.copiesShown);
    EXPECT_EQ(seen->minCopies, 1);
    EXPECT_EQ(seen->maxCopies, 999);
}

// The first two rows use an empty presets file, so only the built-in names are listed. With
// duplicate names only the first match is chosen. An unmatched stored name leaves the chooser text
// empty and no entry chosen, with copies falling back to "1".
INSTANTIATE_TEST_SUITE_P(
    PrintPresets, PrintSettingsShownTest,
    ::testing::Values(
        ShownRow{"FirstPrint",
                 {},
                 std::nullopt,
                 std::nullopt,
                 {{"[Default]", true}, {"[Default Web/Video/Mobile]", false}},
                 "[Default]",
                 "1"},
        ShownRow{"SecondBuiltInRemembered",
                 {},
                 u"[Default Web/Video/Mobile]",
                 4,
                 {{"[Default]", false}, {"[Default Web/Video/Mobile]", true}},
                 "[Default Web/Video/Mobile]",
                 "4"},
        ShownRow{"OnlyTheFirstOfTwoEqualNames",
                 {"Draft", "Proof", "Proof"},
                 u"Proof",
                 999,
                 {{"Draft", false}, {"Proof", true}, {"Proof", false}},
                 "Proof",
                 "999"},
        ShownRow{
            "NoPresetOfThatName", {"Draft"}, u"Gone", std::nullopt, {{"Draft", false}}, "", "1"},
        // Past 999 the field keeps the value of the dialog's layout, 1.
        ShownRow{"CopiesPastTheMost", {"Draft"}, u"Draft", 1000, {{"Draft", true}}, "Draft", "1"},
        ShownRow{
            "CopiesBelowOneCountAsOne", {"Draft"}, u"Draft", -3, {{"Draft", true}}, "Draft", "1"}),
    [](const ::testing::TestParamInfo<ShownRow>& info) { return info.param.name; });

// What stands in place of the presets file when it is not one, and the code the dialog's
// init procedure then answers.
struct UnreadableRow {
    const char* name;
    // Builds what stands at the presets path, or is null to leave nothing there.
    std::function<void(const std::filesystem::path&)> make;
    // The error code expected in the dialog's run error, such as fnfErr or notAFileErr.
    int32_t code;
};

void PrintTo(const UnreadableRow& row, std::ostream* out) {
    *out << row.name;
}

class UnreadablePresetsFileTest : public PrintFixture,
                                  public ::testing::WithParamInterface<UnreadableRow> {
protected:
    // mPipeEnds is -1 unless holdFilledPipe opened the fifo, so only the Pipe row closes a
    // descriptor.
    ~UnreadablePresetsFileTest() override {
        if (mPipeEnds >= 0) {
            close(mPipeEnds);
        }
    }

    // Holds both ends of the pipe at `at`, filled with a whole file of 101 presets and more:
    // were the pipe taken for a file, its fork would open and be read to the end of the 100
    // names without waiting, and the dialog would list them, instead of the test blocking.
    void holdFilledPipe(const std::filesystem::path& at) {
        // O_RDWR lets one descriptor hold both ends of the fifo, and O_NONBLOCK keeps the open and
        // the write from waiting for another process. O_CLOEXEC keeps the descriptor out of any
        // child process.
        mPipeEnds = open(at.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(mPipeEnds, 0);
        // 101 presets, then 255 line ends, all of it written in one call; a short write fails the
        // test.
        const std::string bytes = Presets(Numbered(1, 101)) + std::string(255, '\r');
        ASSERT_EQ(write(mPipeEnds, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }

private:
    int mPipeEnds = -1;
};

TEST_P(UnreadablePresetsFileTest, TheDialogIsNotShownAndNothingPrints) {
    const UnreadableRow& row = GetParam();
    startWithFiledDocument({"Ink", "Paper"});
    newSet("A", {0});
    const std::filesystem::path presets = host().settingsFolder() / host::kPrintPresetsFileName;
    // Removed first, so each row starts from no file and the Missing row, whose make is null,
    // leaves the path empty.
    std::filesystem::remove(presets);
    if (row.make) {
        row.make(presets);
    }
    // Only a fifo is filled. ASSERT_NO_FATAL_FAILURE is needed because an ASSERT inside the helper
    // returns from the helper alone.
    if (std::filesystem::is_fifo(presets)) {
        ASSERT_NO_FATAL_FAILURE(holdFilledPipe(presets));
    }

    ASSERT_TRUE(chooseCommand(kMenuPrintAllSets));

    // Exactly one run error is expected; it is copied before clearRunErrors empties the list.
    ASSERT_EQ(host().dialogs().runErrors().size(), 1u);
    const std::string error = host().dialogs().runErrors()[0];
    host().dialogs().clearRunErrors();
    EXPECT_NE(error.find("Print settings"), std::string::npos) << error;
    // Looks for "answered " followed by the code as std::to_string writes it, sign included.
    EXPECT_NE(error.find("answered " + std::to_string(row.code)), std::string::npos) << error;
    EXPECT_TRUE(jobs().empty());
    // No file means the print ended before its save.
    EXPECT_FALSE(std::filesystem::exists(documentFile())) << "nothing is saved";
}

// Missing has no make; Folder, Pipe and LinkToADevice each put something at the path that is not a
// regular file.
INSTANTIATE_TEST_SUITE_P(
    PrintPresets, UnreadablePresetsFileTest,
    ::testing::Values(
        UnreadableRow{"Missing", nullptr, fnfErr},
        UnreadableRow{"Folder", [](const auto& at) { std::filesystem::create_directory(at); },
                      notAFileErr},
        UnreadableRow{"Pipe", [](const auto& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); },
                      notAFileErr},
        // Not /dev/zero: were a device taken for a file, reading that one would never end.
        UnreadableRow{"LinkToADevice",
                      [](const auto& at) { std::filesystem::create_symlink("/dev/null", at); },
                      notAFileErr}),
    [](const ::testing::TestParamInfo<UnreadableRow>& info) { return info.param.name; });

struct TypedNameRow {
    const char* name;
    // units is the length of the typed name in UTF-16 code units; taken says whether the print
    // uses that name.
    std::size_t units;
    bool taken;
};

void PrintTo(const TypedNameRow& row, std::ostream* out) {
    *out << row.name;
}

class TypedPresetNameTest : public PrintFixture,
                            public ::testing::WithParamInterface<TypedNameRow> {};

// A name too long for a preset is not used: the print goes on with the name the dialog opened
// with. The copies are taken either way.
TEST_P(TypedPresetNameTest, IsTakenUpTo255Units) {
    const TypedNameRow& row = GetParam();
    startWithFiledDocument({"Ink", "Paper"});
    newSet("A", {0});
    // A name of row.units copies of P, so the length alone decides the row.
    const std::u16string typed(row.units, u'P');

    // The name and 2 copies are typed and confirmed. With the single set A, two jobs of Ink are
    // expected.
    ASSERT_TRUE(print(kMenuPrintAllSets, PrintChoice{{}, typed, "2", false}));

    // A rejected name falls back to "[Default]", the name the dialog opened with when no
    // preference is stored.
    const std::string preset = row.taken ? host::toUtf8(typed) : "[Default]";
    EXPECT_EQ(jobs(), (std::vector<JobView>{{preset, {"Ink"}}, {preset, {"Ink"}}}));
    EXPECT_EQ(messages(), row.taken ? Names{}
                                    : Names{"The print preset name given is too long and will "
                                            "not be used"});
    // Copies are written even when the name is rejected.
    EXPECT_EQ(copiesPreference(), 2);
}

// The two rows sit on either side of the 255-unit limit.
INSTANTIATE_TEST_SUITE_P(PrintPresets, TypedPresetNameTest,
                         ::testing::Values(TypedNameRow{"Exactly255", 255, true},
                                           TypedNameRow{"Of256", 256, false}),
                         [](const ::testing::TestParamInfo<TypedNameRow>& info) {
                             return info.param.name;
                         });

} // namespace
} // namespace marigold_test
