// Copy, move and folder creation on temporary folders, checked on disk.
#include "MarigoldFixture.h"

#include "MgdFileOperations.h"

#include "kit/FilePath.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

namespace marigold_test {
namespace {

namespace fs = std::filesystem;

// Each test starts Marigold, then makes the empty folders root/from and root/to, so every expected
// tree below lists "from" and "to" even when nothing was written to them. Tests call the Mgd file
// functions on these folders and compare the whole tree() snapshot, not single paths.
class FileOperationsTest : public MarigoldFixture {
protected:
    void SetUp() override {
        // Started before any path is converted, because path() and name() build ai::FilePath
        // values and the alert tests read alertTexts().
        startMarigold(); // the paths and alerts go through the host's suites
        root = tempRoot() / "files";
        // create_directories also makes root itself, so each test begins from the same two folders
        // under its own temporary root.
        fs::create_directories(root / "from");
        fs::create_directories(root / "to");
    }

    // The temporary ofstream is destroyed at the end of the statement, which flushes and closes
    // the file before the next line uses it. Binary mode keeps the text byte for byte.
    static void write(const fs::path& file, const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
    }
    static std::string read(const fs::path& file) {
        // Reads the whole file through rdbuf. For a path that is a symlink to a file, this reads
        // the target, which the link rows rely on.
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Every path under the root, relative to it, with file contents.
    std::set<std::string> tree() const {
        std::set<std::string> entries;
        // The iteration order plays no part, since entries go into a sorted std::set. Symlinks to
        // folders are not descended into by default.
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            // For root/from/a.ai this gives "from/a.ai". A folder adds just its relative path,
            // such as "to/links".
            std::string line = entry.path().lexically_relative(root).string();
            // is_regular_file follows symlinks, so a link to a file reads as "to/b.ai = old" here,
            // with its target's contents, and not as a separate link entry.
            if (entry.is_regular_file()) {
                line += " = " + read(entry.path());
            }
            entries.insert(line);
        }
        return entries;
    }
    // c_str() is passed as UTF-8, as FromUTF8 expects; the paths here are plain ASCII.
    static ai::FilePath path(const fs::path& p) { return ai::FilePath::FromUTF8(p.c_str()); }
    static ai::FilePath name(const char* text) { return ai::FilePath::FromUTF8(text); }

    fs::path root;
};

// The destination folder is the source's own folder. Moving a.ai there under master.ai leaves one
// file in "from" with the same contents.
TEST_F(FileOperationsTest, MoveWithANewNameIntoItsOwnFolderRenamesInPlace) {
    write(root / "from/a.ai", "A");
    ai::FilePath source = path(root / "from/a.ai");
    ai::FilePath folder = path(root / "from");
    ai::FilePath newName = name("master.ai");

    EXPECT_EQ(MgdMoveFile(&source, &folder, &newName, kMgdNeverReplace), 0);
    EXPECT_EQ(tree(), (std::set<std::string>{"from", "from/master.ai = A", "to"}));
}

// An object of the new name already in the destination: a file, or a link to a file outside
// the folders given, which is replaced itself and never written through.
struct ExistingTargetRow {
    const char* name;
    // true calls MgdCopyFile, false calls MgdMoveFile, with the same three paths and options.
    bool copy;
    uint32_t options;
    // Compared with the function's return value: 0 where the row expects success, -48 where an
    // existing b.ai is kept.
    int32_t result;
    std::set<std::string> after;
    // When true, to/b.ai is a symlink to outside.ai, so tree() shows "to/b.ai = old" through the
    // link.
    bool link = false;
};

class ExistingTargetTest : public FileOperationsTest,
                           public ::testing::WithParamInterface<ExistingTargetRow> {};

TEST_P(ExistingTargetTest, ReplacesOnlyWhenAskedTo) {
    const ExistingTargetRow& row = GetParam();
    write(root / "from/a.ai", "new");
    // outside.ai sits under tempRoot but not under root, so tree() never lists it itself. Only
    // read(outside) shows whether it was written through.
    const fs::path outside = tempRoot() / "outside.ai";
    if (row.link) {
        write(outside, "old");
        fs::create_symlink(outside, root / "to/b.ai");
    } else {
        write(root / "to/b.ai", "old");
    }
    ai::FilePath source = path(root / "from/a.ai");
    ai::FilePath folder = path(root / "to");
    ai::FilePath newName = name("b.ai");

    const int32_t result = row.copy ? MgdCopyFile(&source, &folder, &newName, row.options)
                                    : MgdMoveFile(&source, &folder, &newName, row.options);
    EXPECT_EQ(result, row.result);
    EXPECT_EQ(tree(), row.after);
    // Either way the link's target keeps "old". A result of 0 must have replaced the link by a
    // regular file, so is_symlink is false then; a refused call leaves the link in place.
    if (row.link) {
        EXPECT_EQ(read(outside), "old");
        EXPECT_EQ(fs::is_symlink(root / "to/b.ai"), result != 0);
    }
}

// Only the move rows lose from/a.ai, and only when replacing. Every -48 row leaves both the source
// and the old b.ai as they were.
INSTANTIATE_TEST_SUITE_P(
    Rows, ExistingTargetTest,
    ::testing::Values(
        ExistingTargetRow{"MoveNeverReplacing",
                          false,
                          kMgdNeverReplace,
                          -48,
                          {"from", "from/a.ai = new", "to", "to/b.ai = old"}},
        ExistingTargetRow{"CopyNeverReplacing",
                          true,
                          kMgdNeverReplace,
                          -48,
                          {"from", "from/a.ai = new", "to", "to/b.ai = old"}},
        ExistingTargetRow{"CopyReplacing",
                          true,
                          kMgdReplaceExisting,
                          0,
                          {"from", "from/a.ai = new", "to", "to/b.ai = new"}},
        ExistingTargetRow{
            "MoveReplacing", false, kMgdReplaceExisting, 0, {"from", "to", "to/b.ai = new"}},
        ExistingTargetRow{"CopyNeverReplacingALink",
                          true,
                          kMgdNeverReplace,
                          -48,
                          {"from", "from/a.ai = new", "to", "to/b.ai = old"},
                          true},
        ExistingTargetRow{"CopyReplacingALink",
                          true,
                          kMgdReplaceExisting,
                          0,
                          {"from", "from/a.ai = new", "to", "to/b.ai = new"},
                          true},
        ExistingTargetRow{"MoveReplacingALink",
                          false,
                          kMgdReplaceExisting,
                          0,
                          {"from", "to", "to/b.ai = new"},
                          true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileOperationsTest, AnEmptyNewNameKeepsTheObjectsName) {
    write(root / "from/a.ai", "A");
    fs::create_directories(root / "from/links");
    write(root / "from/links/photo.tif", "P");
    ai::FilePath file = path(root / "from/a.ai");
    ai::FilePath links = path(root / "from/links");
    ai::FilePath folder = path(root / "to");
    // A default FilePath serves as the empty name.
    ai::FilePath noName;

    EXPECT_EQ(MgdCopyFile(&file, &folder, &noName, kMgdNeverReplace), 0);
    // Moving a folder carries its whole contents: links/photo.tif ends up under to/links and
    // nothing of links stays in "from".
    EXPECT_EQ(MgdMoveFile(&links, &folder, &noName, kMgdNeverReplace), 0);
    EXPECT_EQ(tree(), (std::set<std::string>{"from", "from/a.ai = A", "to", "to/a.ai = A",
                                             "to/links", "to/links/photo.tif = P"}));
}

TEST_F(FileOperationsTest, AMissingSourceOrFolderIsReportedAndNothingChanges) {
    write(root / "from/a.ai", "A");
    ai::FilePath missing = path(root / "from/gone.ai");
    ai::FilePath file = path(root / "from/a.ai");
    ai::FilePath folder = path(root / "to");
    ai::FilePath noFolder = path(root / "nowhere");
    ai::FilePath noName;
    // Taken before both calls, so the final comparison shows that neither failing call created or
    // removed anything.
    const auto before = tree();

    // A missing source and a missing destination folder give the same -43.
    EXPECT_EQ(MgdCopyFile(&missing, &folder, &noName, kMgdNeverReplace), -43);
    EXPECT_EQ(MgdMoveFile(&file, &noFolder, &noName, kMgdNeverReplace), -43);
    EXPECT_EQ(tree(), before);
}

// Names are one path component: a "/" stays inside the name, "." and ".." are refused, and
// nothing is made outside the folder given.
struct NameRow {
    const char* name;
    // Passed as the single new name, never split into folders.
    const char* newName;
    int32_t result;
    std::set<std::string> after;
};

class UnsafeNameTest : public FileOperationsTest, public ::testing::WithParamInterface<NameRow> {};

TEST_P(UnsafeNameTest, CopyKeepsTheObjectInsideTheFolder) {
    write(root / "from/a.ai", "A");
    ai::FilePath source = path(root / "from/a.ai");
    ai::FilePath folder = path(root / "to");
    ai::FilePath newName = name(GetParam().newName);

    EXPECT_EQ(MgdCopyFile(&source, &folder, &newName, kMgdNeverReplace), GetParam().result);
    EXPECT_EQ(tree(), GetParam().after);
}

// "sub/b.ai" becomes one file named "sub:b.ai" directly inside "to", and "../b.ai" becomes
// "..:b.ai", also inside "to". Only the bare names ".." and "." are refused with -37, and nothing
// is created for them.
INSTANTIATE_TEST_SUITE_P(
    Rows, UnsafeNameTest,
    ::testing::Values(
        NameRow{"Slash", "sub/b.ai", 0, {"from", "from/a.ai = A", "to", "to/sub:b.ai = A"}},
        NameRow{"ParentPath", "../b.ai", 0, {"from", "from/a.ai = A", "to", "to/..:b.ai = A"}},
        NameRow{"Parent", "..", -37, {"from", "from/a.ai = A", "to"}},
        NameRow{"Self", ".", -37, {"from", "from/a.ai = A", "to"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct MkDirRow {
    const char* name;
    const char* folderName;
    int32_t result;
    std::set<std::string> after;
};

class MkDirTest : public FileOperationsTest, public ::testing::WithParamInterface<MkDirRow> {};

TEST_P(MkDirTest, MakesTheFolderOnlyWhereNothingOfThatNameIs) {
    // A file and a folder are made first, so both kinds of existing name can be tried as the new
    // folder's name.
    write(root / "to/taken.ai", "T");
    fs::create_directories(root / "to/folder");
    ai::FilePath parent = path(root / "to");
    ai::FilePath folderName = name(GetParam().folderName);

    EXPECT_EQ(MgdMkDir(&parent, &folderName), GetParam().result);
    EXPECT_EQ(tree(), GetParam().after);
    // Every row expects no alert, including the refusals with -48 and -37.
    EXPECT_TRUE(alertTexts().empty());
}

// "x/y" makes the single folder "x:y". ".." returns -37 and creates nothing, in the same way as
// the copy names.
INSTANTIATE_TEST_SUITE_P(
    Rows, MkDirTest,
    ::testing::Values(
        MkDirRow{"New",
                 "A_set folder",
                 0,
                 {"from", "to", "to/A_set folder", "to/folder", "to/taken.ai = T"}},
        MkDirRow{"ExistingFolder", "folder", -48, {"from", "to", "to/folder", "to/taken.ai = T"}},
        MkDirRow{"ExistingFile", "taken.ai", -48, {"from", "to", "to/folder", "to/taken.ai = T"}},
        MkDirRow{"Slash", "x/y", 0, {"from", "to", "to/folder", "to/taken.ai = T", "to/x:y"}},
        MkDirRow{"Parent", "..", -37, {"from", "to", "to/folder", "to/taken.ai = T"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileOperationsTest, MkDirWithAnEmptyNameShowsAnErrorAndTouchesNothing) {
    ai::FilePath parent = path(root / "to");
    ai::FilePath empty;
    const auto before = tree();

    // Unlike the rows above, the empty name returns -1 and raises exactly one alert with this
    // text.
    EXPECT_EQ(MgdMkDir(&parent, &empty), -1);
    EXPECT_EQ(alertTexts(), std::vector<std::string>{"Error: at CFStringGetLength()"});
    EXPECT_EQ(tree(), before);
}

TEST_F(FileOperationsTest, MkDirRefusesANameLongerThanItsBuffer) {
    ai::FilePath parent = path(root / "to");
    // The temporary std::string lives until the end of the full expression, so c_str() stays valid
    // while FromUTF8 reads its 257 characters.
    ai::FilePath longName = name(std::string(257, 'n').c_str());
    const auto before = tree();

    // Refused with -1 and one alert. The unchanged tree shows that no folder, even a truncated
    // one, was made.
    EXPECT_EQ(MgdMkDir(&parent, &longName), -1);
    EXPECT_EQ(alertTexts().size(), 1u);
    EXPECT_EQ(tree(), before);
}

} // namespace
} // namespace marigold_test
