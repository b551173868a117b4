// Copy, move and folder creation with the results the export and the linked-file copying tell
// apart, checked on the files they leave behind.
#include "FolderTest.h"

#include <optional>

namespace macostest {
namespace {

// Adds nothing to FolderTest; it only names the suite.
class FileOperationsTest : public FolderTest {};

// Picks FSCopyObjectSync or FSMoveObjectSync for a row.
enum class Op { Copy, Move };

struct OperationRow {
    const char* name;
    std::vector<std::pair<std::string, std::string>> layout; // path -> content ("a/" a folder)
    Op op;
    std::string source;
    std::string destination;
    std::optional<std::u16string> newName; // none: the object keeps its name
    // Either 0 or kFSFileOperationOverwrite; one row passes 4 to show that any other bit is
    // refused.
    OptionBits options;
    OSStatus expected;
    std::vector<std::string> after; // every entry under the root afterwards
    // Only the listed paths are read back. Refused rows list none because `after` already pins the
    // whole tree.
    std::vector<std::pair<std::string, std::string>> contents;
};

TEST_F(FileOperationsTest, CopyAndMoveIntoAFolder) {
    // The refused rows show the rules: a folder copied into itself gives paramErr. A move of
    // a/sub/f.ai into a as "sub" with overwrite would replace the folder holding the source, so it
    // gives paramErr. A destination that is a file gives dirNFErr. Copying a/f.ai over itself with
    // overwrite answers 0 and leaves it as it was.
    const OperationRow rows[] = {
        {"move into its own folder under a new name renames it in place",
         {{"out/Doc copy.ai", "D"}},
         Op::Move,
         "out/Doc copy.ai",
         "out",
         u"Doc master.ai",
         0,
         0,
         {"out/", "out/Doc master.ai"},
         {{"out/Doc master.ai", "D"}}},
        {"rename onto an existing name with options 0 leaves both",
         {{"out/Doc copy.ai", "D"}, {"out/Doc master.ai", "M"}},
         Op::Move,
         "out/Doc copy.ai",
         "out",
         u"Doc master.ai",
         0,
         dupFNErr,
         {"out/", "out/Doc copy.ai", "out/Doc master.ai"},
         {{"out/Doc copy.ai", "D"}, {"out/Doc master.ai", "M"}}},
        {"copy over an existing file with options 1 replaces it",
         {{"links/x.png", "NEW"}, {"doc/x.png", "OLD"}},
         Op::Copy,
         "links/x.png",
         "doc",
         std::nullopt,
         kFSFileOperationOverwrite,
         0,
         {"doc/", "doc/x.png", "links/", "links/x.png"},
         {{"doc/x.png", "NEW"}, {"links/x.png", "NEW"}}},
        {"copy over an existing file with options 0 is refused",
         {{"links/x.png", "NEW"}, {"doc/x.png", "OLD"}},
         Op::Copy,
         "links/x.png",
         "doc",
         std::nullopt,
         0,
         dupFNErr,
         {"doc/", "doc/x.png", "links/", "links/x.png"},
         {{"doc/x.png", "OLD"}}},
        {"copy without a new name keeps the name",
         {{"a/f.ai", "F"}, {"b/", ""}},
         Op::Copy,
         "a/f.ai",
         "b",
         std::nullopt,
         0,
         0,
         {"a/", "a/f.ai", "b/", "b/f.ai"},
         {{"b/f.ai", "F"}}},
        {"move without a new name keeps the name",
         {{"a/f.ai", "F"}, {"b/", ""}},
         Op::Move,
         "a/f.ai",
         "b",
         std::nullopt,
         0,
         0,
         {"a/", "b/", "b/f.ai"},
         {{"b/f.ai", "F"}}},
        {"copy under a new name",
         {{"m/master.ai", "M"}, {"m/Set 1 folder/", ""}},
         Op::Copy,
         "m/master.ai",
         "m/Set 1 folder",
         u"Set 1.ai",
         0,
         0,
         {"m/", "m/Set 1 folder/", "m/Set 1 folder/Set 1.ai", "m/master.ai"},
         {{"m/Set 1 folder/Set 1.ai", "M"}}},
        {"copy a whole folder",
         {{"a/set/one.ai", "1"}, {"a/set/sub/two.ai", "2"}, {"b/", ""}},
         Op::Copy,
         "a/set",
         "b",
         u"copy",
         0,
         0,
         {"a/", "a/set/", "a/set/one.ai", "a/set/sub/", "a/set/sub/two.ai", "b/", "b/copy/",
          "b/copy/one.ai", "b/copy/sub/", "b/copy/sub/two.ai"},
         {{"b/copy/sub/two.ai", "2"}}},
        {"move a whole folder",
         {{"a/set/one.ai", "1"}, {"b/", ""}},
         Op::Move,
         "a/set",
         "b",
         std::nullopt,
         0,
         0,
         {"a/", "b/", "b/set/", "b/set/one.ai"},
         {{"b/set/one.ai", "1"}}},
        {"a file replaces a folder of its name with options 1",
         {{"a/x", "F"}, {"b/x/in.ai", "I"}},
         Op::Copy,
         "a/x",
         "b",
         std::nullopt,
         kFSFileOperationOverwrite,
         0,
         {"a/", "a/x", "b/", "b/x"},
         {{"b/x", "F"}}},
        {"a folder never goes into itself",
         {{"a/set/one.ai", "1"}},
         Op::Copy,
         "a/set",
         "a/set",
         u"again",
         0,
         paramErr,
         {"a/", "a/set/", "a/set/one.ai"},
         {}},
        {"replacing an object by itself changes nothing",
         {{"a/f.ai", "F"}},
         Op::Copy,
         "a/f.ai",
         "a",
         std::nullopt,
         kFSFileOperationOverwrite,
         0,
         {"a/", "a/f.ai"},
         {{"a/f.ai", "F"}}},
        {"replacing the folder that holds the source is refused",
         {{"a/sub/f.ai", "F"}},
         Op::Move,
         "a/sub/f.ai",
         "a",
         u"sub",
         kFSFileOperationOverwrite,
         paramErr,
         {"a/", "a/sub/", "a/sub/f.ai"},
         {}},
        {"the destination must be a folder",
         {{"a/f.ai", "F"}, {"b", "B"}},
         Op::Copy,
         "a/f.ai",
         "b",
         std::nullopt,
         0,
         dirNFErr,
         {"a/", "a/f.ai", "b"},
         {}},
        {"other option bits are not supported",
         {{"a/f.ai", "F"}},
         Op::Copy,
         "a/f.ai",
         "a",
         u"g.ai",
         4,
         unimpErr,
         {"a/", "a/f.ai"},
         {}},
    };
    for (const OperationRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from an empty root, so one row's layout or leftovers cannot change the
        // next row's entries().
        std::filesystem::remove_all(root);
        std::filesystem::create_directory(root);
        // A path ending in '/' becomes a folder and its content is ignored; any other path becomes
        // a file holding the content.
        for (const auto& [path, content] : row.layout) {
            make(path, content);
        }
        // References are taken after the layout is made, because ref() expects the path to exist
        // and records a failure otherwise.
        const FSRef source = ref(row.source);
        const FSRef destination = ref(row.destination);
        // CFText cannot be copied, so it is built in place. When no name is given, nameRef stays
        // null and the object keeps its own name.
        std::optional<CFText> name;
        if (row.newName) {
            name.emplace(*row.newName);
        }
        const CFStringRef nameRef = name ? static_cast<CFStringRef>(*name) : nullptr;
        FSRef target;
        const OSStatus result =
            row.op == Op::Copy
                ? FSCopyObjectSync(&source, &destination, nameRef, &target, row.options)
                : FSMoveObjectSync(&source, &destination, nameRef, &target, row.options);
        EXPECT_EQ(result, row.expected);
        // The whole tree is compared, so a partial copy or a lost source left by a refused
        // operation shows up here.
        EXPECT_EQ(entries(), row.after);
        for (const auto& [path, content] : row.contents) {
            EXPECT_EQ(read(path), content) << path;
        }
    }
}

// Shows that `target` names the new object: a reference filled by the copy can be used directly as
// the source of a later move.
TEST_F(FileOperationsTest, TargetReferenceNamesTheNewObject) {
    make("a/f.ai", "F");
    make("b/");
    make("c/");
    const FSRef source = ref("a/f.ai");
    const FSRef destination = ref("b");
    FSRef target;
    // The CFText temporary lives until the end of the full expression, so the name stays valid for
    // the whole call.
    ASSERT_EQ(FSCopyObjectSync(&source, &destination, CFText(u"g.ai"), &target, 0), 0);
    // Moved under its own name, the object the reference names leaves b for c as g.ai.
    const FSRef elsewhere = ref("c");
    // A null name keeps "g.ai", and a null target pointer is accepted.
    ASSERT_EQ(FSMoveObjectSync(&target, &elsewhere, nullptr, nullptr, 0), 0);
    EXPECT_EQ(entries(), (std::vector<std::string>{"a/", "a/f.ai", "b/", "c/", "c/g.ai"}));
    EXPECT_EQ(read("c/g.ai"), "F");
}

// Both references are made while their objects exist, then the objects are removed; the stale
// references must give fnfErr.
TEST_F(FileOperationsTest, VanishedSourceOrDestinationIsNotFound) {
    make("a/f.ai", "F");
    make("b/");
    const FSRef source = ref("a/f.ai");
    const FSRef destination = ref("b");
    std::filesystem::remove(root / "a/f.ai");
    EXPECT_EQ(FSCopyObjectSync(&source, &destination, nullptr, nullptr, 0), fnfErr);
    // The source is restored so that only the missing destination can explain the second fnfErr.
    make("a/f.ai", "F");
    std::filesystem::remove(root / "b");
    EXPECT_EQ(FSMoveObjectSync(&source, &destination, nullptr, nullptr, 0), fnfErr);
    // The failed move left the source where it was.
    EXPECT_EQ(read("a/f.ai"), "F");

    FSRef nothing;
    const std::string missing = (root / "missing").string();
    EXPECT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(missing.c_str()), &nothing, nullptr),
              fnfErr);
    // A reference that FSPathMakeRef answered with fnfErr is refused with paramErr when used, not
    // with fnfErr.
    EXPECT_EQ(FSCopyObjectSync(&nothing, &destination, nullptr, nullptr, 0), paramErr);
}

struct FolderRow {
    const char* name;
    std::vector<std::string> layout;
    std::u16string folderName;
    OSErr expected;
    std::vector<std::string> after;
};

TEST_F(FileOperationsTest, CreateDirectory) {
    const FolderRow rows[] = {
        {"a new folder", {}, u"Set 1 folder", 0, {"Set 1 folder/"}},
        {"a folder of that name exists",
         {"Set 1 folder/", "Set 1 folder/keep"},
         u"Set 1 folder",
         dupFNErr,
         {"Set 1 folder/", "Set 1 folder/keep"}},
        {"a file of that name exists",
         {"Set 1 folder"},
         u"Set 1 folder",
         dupFNErr,
         {"Set 1 folder"}},
        {"an empty name", {}, u"", bdNamErr, {}},
    };
    for (const FolderRow& row : rows) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove_all(root);
        std::filesystem::create_directory(root);
        for (const std::string& path : row.layout) {
            // Paths ending in '/' become folders; any other path becomes a file holding "x".
            make(path, "x");
        }
        // An empty relative path names the root itself, so each new folder is made directly under
        // it.
        const FSRef parent = ref("");
        // An empty name gives a count of 0, which the call answers with bdNamErr and leaves
        // nothing behind.
        const std::vector<UniChar> units(row.folderName.begin(), row.folderName.end());
        FSRef made;
        EXPECT_EQ(FSCreateDirectoryUnicode(&parent, static_cast<UniCharCount>(units.size()),
                                           units.data(), kFSCatInfoNone, nullptr, &made, nullptr,
                                           nullptr),
                  row.expected);
        // Whether a folder or a file already holds the name, the result is dupFNErr and the
        // existing entry, including "keep" inside it, stays untouched.
        EXPECT_EQ(entries(), row.after);
    }
}

TEST_F(FileOperationsTest, CreateDirectoryRefusesWhatItCannotGive) {
    const FSRef parent = ref("");
    const UniChar name[] = {'n', 'e', 'w'};
    UInt32 folderID = 0;
    // A nonzero catalog-info bitmap is unsupported, even with a null info pointer.
    EXPECT_EQ(FSCreateDirectoryUnicode(&parent, 3, name, 1, nullptr, nullptr, nullptr, nullptr),
              unimpErr);
    // Asking for the new folder's ID through the last argument is also unsupported.
    EXPECT_EQ(FSCreateDirectoryUnicode(&parent, 3, name, 0, nullptr, nullptr, nullptr, &folderID),
              unimpErr);
    EXPECT_EQ(FSCreateDirectoryUnicode(nullptr, 3, name, 0, nullptr, nullptr, nullptr, nullptr),
              paramErr);
    make("gone/");
    const FSRef gone = ref("gone");
    std::filesystem::remove(root / "gone");
    // The parent was removed after its reference was made, so the call answers fnfErr.
    EXPECT_EQ(FSCreateDirectoryUnicode(&gone, 3, name, 0, nullptr, nullptr, nullptr, nullptr),
              fnfErr);
    // None of these calls left anything, including the folder "new".
    EXPECT_TRUE(entries().empty());
}

struct NameRow {
    const char* name;
    std::u16string given;
    OSStatus expected;
    const char* landsAs; // the entry made inside the destination folder
};

// A set name from a foreign document becomes a file or folder name: whatever it holds, the
// object stays inside the folder it is made in.
TEST_F(FileOperationsTest, NamesAreOneComponentInsideTheirFolder) {
    // 256 ASCII characters are 256 UTF-8 bytes, one past the 255-byte limit.
    const std::string tooLong(256, 'n');
    // A '/' in a name is stored as ':', so "a/b" lands as "a:b" and "../escape" as "..:escape". No
    // subfolder is made and nothing leaves in/dest. An accented letter lands as its UTF-8 bytes,
    // e.g. é as C3 A9.
    const NameRow rows[] = {
        {"slash", u"a/b", 0, "a:b"},
        {"parent then a name", u"../escape", 0, "..:escape"},
        {"absolute path", u"/tmp/x", 0, ":tmp:x"},
        {"lone slash", u"/", 0, ":"},
        {"accented", u"caf\u00E9", 0, "caf\xC3\xA9"},
        {"dot", u".", bdNamErr, nullptr},
        {"dot dot", u"..", bdNamErr, nullptr},
        {"empty", u"", bdNamErr, nullptr},
        {"lone surrogate", std::u16string(1, char16_t{0xD800}), bdNamErr, nullptr},
        {"NUL inside", std::u16string(u"a\0b", 3), bdNamErr, nullptr},
        {"over 255 bytes", std::u16string(tooLong.begin(), tooLong.end()), bdNamErr, nullptr},
    };
    for (const NameRow& row : rows) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove_all(root);
        std::filesystem::create_directory(root);
        make("in/dest/");
        make("src.ai", "S");
        const FSRef source = ref("src.ai");
        const FSRef destination = ref("in/dest");

        EXPECT_EQ(FSCopyObjectSync(&source, &destination, CFText(row.given), nullptr, 0),
                  row.expected);
        // The same name is then given to FSCreateDirectoryUnicode. A name that was accepted is
        // already taken by the copied file, so the answer is dupFNErr; a name that was refused is
        // refused by this call with the same code.
        const std::vector<UniChar> units(row.given.begin(), row.given.end());
        EXPECT_EQ(FSCreateDirectoryUnicode(&destination, static_cast<UniCharCount>(units.size()),
                                           units.data(), 0, nullptr, nullptr, nullptr, nullptr),
                  row.expected == 0 ? dupFNErr : row.expected)
            << "the copy took the name first";

        // Sorted because entries() returns its list sorted. Rows with a bad name expect only the
        // starting three entries.
        std::vector<std::string> expected = {"in/", "in/dest/", "src.ai"};
        if (row.landsAs != nullptr) {
            expected.push_back(std::string("in/dest/") + row.landsAs);
        }
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(entries(), expected);
    }
}

} // namespace
} // namespace macostest
