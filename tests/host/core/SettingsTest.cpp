// The settings folder, its "Print Presets" file and the preferences kept beside it.
#include "RecordingPlugin.h"

#include "host/Encoding.h"
#include "host/PrintPresets.h"

#include <fstream>
#include <iterator>

using namespace coretest;
namespace fs = std::filesystem;

namespace {

// Reads in binary mode so CR line endings come back byte for byte.
std::string contentsOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// version selects the host to build; folder is the name its settings folder must have.
struct VersionCase {
    host::HostVersion version;
    const char* folder;
};

class SettingsFolder : public CoreTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(SettingsFolder, IsMadeOnFirstStartWithAFreshPrintPresetsFile) {
    // Set before host() first runs, because the settings folder is made when the host starts.
    options().version = GetParam().version;
    const auto* folders = suite<AIFoldersSuite>(host(), sdk::kAIFoldersSuite);
    const char* path = nullptr;
    ASSERT_EQ(folders->FindFolder(kAIPreferenceFolderType, 0, &path), kNoErr);
    // The answered path ends with a separator, and the folder must already exist.
    const std::string expected = (settingsRoot() / GetParam().folder).string() + "/";
    EXPECT_EQ(std::string(path), expected);
    EXPECT_TRUE(fs::is_directory(expected));
    // A fresh installation's file: CR-ended lines and no collection names.
    EXPECT_EQ(contentsOf(fs::path(expected) / "Print Presets"), "/version 1\r");

    // Folder type 2 is refused with kBadParameterErr.
    EXPECT_EQ(folders->FindFolder(2, 0, &path), kBadParameterErr);
}

// Each instance is named by the three characters from index 18 of its folder name; the names share
// an 18-character prefix, so this gives the version part, such as CS3.
INSTANTIATE_TEST_SUITE_P(
    Versions, SettingsFolder,
    ::testing::Values(VersionCase{host::HostVersion::CS3, "Adobe Illustrator CS3 Settings"},
                      VersionCase{host::HostVersion::CS4, "Adobe Illustrator CS4 Settings"},
                      VersionCase{host::HostVersion::CS5, "Adobe Illustrator CS5 Settings"}),
    [](const auto& info) { return std::string(info.param.folder).substr(18, 3); });

TEST_F(CoreTest, AnExistingPrintPresetsFileIsKept) {
    const fs::path folder = settingsRoot() / "Adobe Illustrator CS5 Settings";
    fs::create_directories(folder);
    // Written before host() first runs, with two named presets.
    host::writePrintPresets(folder / "Print Presets", {"Proof", "Café"});
    const std::string written = contentsOf(folder / "Print Presets");
    EXPECT_NE(written.find("/collectionName [\r\t\t\t50726F6F66\r\t\t]\r"), std::string::npos);
    EXPECT_NE(written.find("\t\t\t436166E9\r"), std::string::npos); // ISO 8859-1 bytes
    // Building the host here must leave the existing file byte for byte as it was.
    host();
    EXPECT_EQ(contentsOf(folder / "Print Presets"), written);
}

// Adding to a file, or to none, leaves what writing all the presets at once would.
TEST_F(CoreTest, PresetsAddedComeAfterThoseTheFileHolds) {
    // Both files start absent, so the first addPrintPresets creates its file.
    const fs::path added = tempRoot() / "added";
    const fs::path whole = tempRoot() / "whole";
    host::addPrintPresets(added, {"Proof"});
    host::writePrintPresets(whole, {"Proof"});
    EXPECT_EQ(contentsOf(added), contentsOf(whole));
    // Appending to the existing file must give the same bytes as one write listing the old preset
    // first.
    host::addPrintPresets(added, {"Draft", "Caf\xC3\xA9"});
    host::writePrintPresets(whole, {"Proof", "Draft", "Caf\xC3\xA9"});
    EXPECT_EQ(contentsOf(added), contentsOf(whole));
}

TEST_F(CoreTest, ASettingsFolderThatCannotBeMadeStopsTheHost) {
    fs::create_directories(settingsRoot());
    // A regular file sits where the settings folder would go, so the folder cannot be made.
    std::ofstream(settingsRoot() / "Adobe Illustrator CS5 Settings") << "a file in the way";
    // Construction throws, and no half-built host is left as the current one.
    EXPECT_THROW(host(), std::runtime_error);
    EXPECT_EQ(host::Host::current(), nullptr);
}

TEST_F(CoreTest, PreferencesOutliveTheHostAndAbsentOnesLeaveTheDefault) {
    // The copies (1 when absent) and the preset name (null when absent), as the host answers.
    const auto read = [this](const char* section) {
        // Each call acquires the suite through host(), so a call after destroyHost reads from a
        // newly built host.
        const auto* prefs = suite<AIPreferenceSuite>(host(), sdk::kAIPreferenceSuite);
        int32_t copies = 1;
        const ASUnicode* preset = nullptr;
        EXPECT_EQ(prefs->GetIntegerPreference(section, "PrintNumber", &copies), kNoErr);
        EXPECT_EQ(prefs->GetUnicodeStringPreference(section, "PrintPresetName", &preset), kNoErr);
        return std::make_pair(copies, preset);
    };
    const auto [copies, preset] = read("Marigold");
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(preset, nullptr);
    const auto* prefs = suite<AIPreferenceSuite>(host(), sdk::kAIPreferenceSuite);
    const std::u16string name = u"Proof \u00E9\u4E2D";
    EXPECT_EQ(prefs->PutIntegerPreference("Marigold", "PrintNumber", 12), kNoErr);
    EXPECT_EQ(prefs->PutUnicodeStringPreference("Marigold", "PrintPresetName",
                                                reinterpret_cast<const ASUnicode*>(name.c_str())),
              kNoErr);

    // Tears the host down; the next read starts a new host that must load the stored values from
    // disk.
    destroyHost();
    const auto [copiesAfter, presetAfter] = read("Marigold");
    EXPECT_EQ(copiesAfter, 12);
    // The name holds characters beyond a single byte, so the stored form must keep them whole.
    EXPECT_EQ(host::encoding::fromUnits(presetAfter), u"Proof \u00E9\u4E2D");
    // Another section's key of the same name is another preference.
    EXPECT_EQ(read("Other").first, 1);
}

TEST_F(CoreTest, AnUnreadablePreferencesFileIsReportedNotFatal) {
    const fs::path folder = settingsRoot() / "Adobe Illustrator CS5 Settings";
    fs::create_directories(folder);
    // Malformed contents at the preferences file's path.
    std::ofstream(folder / "Adobe Illustrator Prefs.json") << "{ not json";
    const auto* prefs = suite<AIPreferenceSuite>(host(), sdk::kAIPreferenceSuite);
    int32_t copies = 1;
    // The read still succeeds and leaves the default in place; the bad file is only logged as
    // misuse.
    EXPECT_EQ(prefs->GetIntegerPreference("Marigold", "PrintNumber", &copies), kNoErr);
    EXPECT_EQ(copies, 1);
    ASSERT_FALSE(host().misuse().entries().empty());
    EXPECT_NE(host().misuse().entries()[0].find("Adobe Illustrator Prefs.json"), std::string::npos);
}

TEST_F(CoreTest, UndoCallsAreCountedWithTheLastKind) {
    const auto* undo = suite<AIUndoSuite>(host(), sdk::kAIUndoSuite);
    EXPECT_EQ(undo->SetKind(1), kNoErr);
    EXPECT_EQ(undo->SetKind(3), kNoErr);
    // Two SetKind calls give a count of 2, and only the last kind, 3, is kept.
    EXPECT_EQ(host().undo().calls, 2);
    EXPECT_EQ(host().undo().lastKind, 3);
}

} // namespace
