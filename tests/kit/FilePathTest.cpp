// Paths: the parts the plug-in takes apart, and the conversions to the file system.
#include "kit/FilePath.h"
#include "KitHost.h"
#include "fixtures/TempFolder.h"
#include "kit/Error.h"
#include "sdk/ErrorCodes.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace kittest {
namespace {

namespace fs = std::filesystem;
using ai::FilePath;

// Each test gets its own temporary folder. folder is a reference into temp, which is declared
// first and so is built before the reference binds.
class FilePathTest : public KitFixture {
protected:
    fixtures::TempFolder temp{"mgd-kit-filepath"};
    const fs::path& folder = temp.path();
};

// Expected parts of one path; an empty string means the part is absent.
struct PartsRow {
    const char* path;
    const char* directory;
    const char* fileName;
    const char* noExtension;
    const char* extension;
};

// Rows cover no extension, a leading dot, a trailing dot, a trailing slash, a bare name, the root,
// the empty path and multi-byte UTF-8. archive.tar.gz splits at its last dot only, giving
// archive.tar and gz.
TEST_F(FilePathTest, PartsOfAPath) {
    const PartsRow rows[] = {
        {"/Users/a/Doc.ai", "/Users/a/", "Doc.ai", "Doc", "ai"},
        {"/Users/a/archive.tar.gz", "/Users/a/", "archive.tar.gz", "archive.tar", "gz"},
        {"/Users/a/README", "/Users/a/", "README", "README", ""},
        {"/Users/a/.profile", "/Users/a/", ".profile", ".profile", ""},
        {"/Users/a/name.", "/Users/a/", "name.", "name", ""},
        {"/Users/a/set folder/", "/Users/a/set folder/", "", "", ""},
        {"Set 1 master.ai", "", "Set 1 master.ai", "Set 1 master", "ai"},
        {"/Doc.ai", "/", "Doc.ai", "Doc", "ai"},
        {"/", "/", "", "", ""},
        {"", "", "", "", ""},
        {"/Users/\xC3\xA9t\xC3\xA9/caf\xC3\xA9.ai", "/Users/\xC3\xA9t\xC3\xA9/", "caf\xC3\xA9.ai",
         "caf\xC3\xA9", "ai"},
    };
    for (const PartsRow& row : rows) {
        SCOPED_TRACE(row.path);
        const FilePath path = FilePath::FromUTF8(row.path);
        EXPECT_EQ(path.GetFullPath().as_UTF8(), row.path);
        EXPECT_EQ(path.GetUTF8(), row.path);
        EXPECT_EQ(path.GetDirectory(false).as_UTF8(), row.directory);
        EXPECT_EQ(path.GetFileName().as_UTF8(), row.fileName);
        EXPECT_EQ(path.GetFileNameNoExt().as_UTF8(), row.noExtension);
        EXPECT_EQ(path.GetFileExtension().as_UTF8(), row.extension);
        // Only the empty row counts as empty; the root path does not.
        EXPECT_EQ(path.IsEmpty(), *row.path == '\0');
    }
}

// Set replaces the contents, MakeEmpty clears them, and an empty path yields no Core Foundation
// string.
TEST_F(FilePathTest, SetAndMakeEmpty) {
    FilePath path;
    EXPECT_TRUE(path.IsEmpty());
    path.Set(ai::UnicodeString("/a/Print Presets"), false);
    EXPECT_EQ(path.GetFileName().as_UTF8(), "Print Presets");
    path.MakeEmpty();
    EXPECT_TRUE(path.IsEmpty());
    EXPECT_EQ(path.GetAsCFString(), nullptr);
}

TEST_F(FilePathTest, AsCoreFoundationStringHoldsTheWholeText) {
    // The slash stays plain text and the two-byte UTF-8 é becomes one UTF-16 unit, so 11 bytes
    // give length 10.
    const FilePath name = FilePath::FromUTF8("Set/1 caf\xC3\xA9");
    CFStringRef string = name.GetAsCFString();
    ASSERT_NE(string, nullptr);
    ASSERT_EQ(CFStringGetLength(string), 10);
    UniChar buffer[10];
    CFStringGetCharacters(string, CFRangeMake(0, 10), buffer);
    EXPECT_EQ(std::u16string(buffer, buffer + 10), u"Set/1 caf\u00E9");
    CFRelease(string);
}

// Moving the file through the reference shows that it names the file itself. A missing file and
// the empty path both give fnfErr.
TEST_F(FilePathTest, AsFileSystemReference) {
    std::ofstream(folder / "Print Presets") << "x";
    fs::create_directory(folder / "moved");
    FSRef ref;
    EXPECT_EQ(FilePath::FromUTF8((folder / "Print Presets").c_str()).GetAsFSRef(ref), 0);
    // The reference names that very file: moving it takes the file away from its folder.
    FSRef moved;
    ASSERT_EQ(FilePath::FromUTF8((folder / "moved").c_str()).GetAsFSRef(moved), 0);
    ASSERT_EQ(FSMoveObjectSync(&ref, &moved, nullptr, nullptr, 0), 0);
    EXPECT_FALSE(fs::exists(folder / "Print Presets"));
    EXPECT_TRUE(fs::is_regular_file(folder / "moved" / "Print Presets"));

    EXPECT_EQ(FilePath::FromUTF8((folder / "missing").c_str()).GetAsFSRef(ref), fnfErr);
    EXPECT_EQ(FilePath().GetAsFSRef(ref), fnfErr);
}

TEST_F(FilePathTest, ExistsAsksTheHost) {
    std::ofstream(folder / "linked.png") << "x";
    // The link points at a file that is never made, so it exists only when links are not resolved.
    fs::create_symlink(folder / "gone.png", folder / "dangling.png");
    const auto path = [&](const char* name) { return FilePath::FromUTF8((folder / name).c_str()); };

    EXPECT_TRUE(path("linked.png").Exists(true));
    EXPECT_FALSE(path("missing.png").Exists(true));
    EXPECT_FALSE(path("dangling.png").Exists(true));
    EXPECT_TRUE(path("dangling.png").Exists(false));
    // Four queries are recorded in call order; the last, the dangling link checked without
    // resolution, carries resolveLinks 0.
    ASSERT_EQ(traffic.existsQueries.size(), 4u);
    EXPECT_EQ(traffic.existsQueries[0].first, (folder / "linked.png").string());
    EXPECT_EQ(traffic.existsQueries[3].second, 0);

    // A host error code comes back to the caller as an ai::Error carrying that same code.
    host().failOperationAt("AIFilePathSuite.Exists", 1, kCantHappenErr);
    try {
        path("linked.png").Exists(true);
        ADD_FAILURE() << "a host failure must throw";
    } catch (const ai::Error& error) {
        EXPECT_EQ(error.code(), kCantHappenErr);
    }
}

} // namespace
} // namespace kittest
