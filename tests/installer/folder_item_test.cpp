// Folder items over the file system, as the install flow relies on them.

#include "fixtures/TempFolder.h"
#include "install_folders.h"
#include "listing_seams.h"
#include "unprivileged_user.h"

#include "gui/errors.h"
#include "gui/file_copy.h"
#include "gui/folder_item.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using gui::FolderItem;

// Each test gets a fresh InstallFolders tree whose program folder holds a bundle with a folder b,
// the files a and .hidden, and a top-level file named file.
class FolderItems : public ::testing::Test {
protected:
    FolderItems() {
        // writeTree takes paths relative to the given folder: a trailing slash makes a folder, a
        // bare name a file, and "name -> target" (used further down) a link, as the listings in
        // later tests bear out.
        InstallFolders::writeTree(folders.programFolder(), {"Marigold.aip/b/", "Marigold.aip/a",
                                                            "Marigold.aip/.hidden", "file"});
    }
    InstallFolders folders;
};

TEST_F(FolderItems, BareNameResolvesInTheProgramFolder) {
    const FolderItem bundle = FolderItem::fromPath("Marigold.aip");

    // A folder's absolute path ends in "/", so the expected value adds one to bundle(); bare names
    // resolve in folders.programFolder().
    EXPECT_EQ(bundle.absolutePath(), folders.bundle() + "/");
    EXPECT_TRUE(bundle.exists());
    EXPECT_TRUE(bundle.isFolder());
    EXPECT_EQ(bundle.name(), QStringLiteral("Marigold.aip"));
}

TEST_F(FolderItems, ProgramFolderIsBesideTheProgramUnlessSet) {
    // An empty setting falls back to the running program's directory; the next lines set the
    // temporary folder again, so the tests after this one still resolve bare names in the tree.
    FolderItem::setProgramFolder({});
    EXPECT_EQ(FolderItem::programFolder(), QCoreApplication::applicationDirPath());
    FolderItem::setProgramFolder(folders.programFolder());
    EXPECT_EQ(FolderItem::programFolder(), folders.programFolder());
}

TEST_F(FolderItems, ApplicationsFolderComesFromItsSetting) {
    EXPECT_EQ(FolderItem::applicationsFolder().absolutePath(), folders.applications() + "/");

    qunsetenv("APPLICATIONS_DIR");
    // With APPLICATIONS_DIR unset the default is /Applications, which gets a trailing slash only
    // when it is really a folder on the machine running the test, hence the isDir check.
    EXPECT_EQ(FolderItem::applicationsFolder().absolutePath(),
              QStringLiteral("/Applications") +
                  (QFileInfo(QStringLiteral("/Applications")).isDir() ? "/" : ""));
}

// The trailing separator follows what is on disk, not how the path was written: a is a file, b a
// folder, absent gets none, and appending "b" without a slash still yields "b/".
TEST_F(FolderItems, OnlyAFolderEndsInTheSeparator) {
    const FolderItem bundle = FolderItem::fromPath("Marigold.aip");

    EXPECT_EQ(bundle.child("a").absolutePath(), folders.bundle() + "/a");
    EXPECT_EQ(bundle.child("b").absolutePath(), folders.bundle() + "/b/");
    EXPECT_EQ(bundle.child("absent").absolutePath(), folders.bundle() + "/absent");
    EXPECT_EQ(FolderItem::fromPath(bundle.absolutePath() + "b").absolutePath(),
              bundle.child("b").absolutePath());
}

TEST_F(FolderItems, EntriesAreCountedFromOneInNameOrder) {
    const FolderItem bundle = FolderItem::fromPath("Marigold.aip");

    // Entries include names starting with a dot and are numbered from 1 in name order, where
    // ".hidden" sorts before the letters.
    ASSERT_EQ(bundle.count(), 3);
    EXPECT_EQ(bundle.item(1).name(), QStringLiteral(".hidden"));
    EXPECT_EQ(bundle.item(2).name(), QStringLiteral("a"));
    EXPECT_EQ(bundle.item(3).name(), QStringLiteral("b"));
    // Indices outside 1..count() give an item for which isNothing() is true, not an error.
    EXPECT_TRUE(bundle.item(0).isNothing());
    EXPECT_TRUE(bundle.item(4).isNothing());
    // A plain file has no entries, so its count is 0.
    EXPECT_EQ(FolderItem::fromPath("file").count(), 0);

    // An entry added after the first count shows at once, so the count is not fixed at the first
    // call.
    InstallFolders::writeTree(folders.bundle(), {"c"});
    EXPECT_EQ(bundle.count(), 4);
}

// What count() and item() give, as "name" for an entry and "name/" for a folder.
QStringList listed(const FolderItem& folder) {
    // Calls count() on each round of the loop; the trailing slash marks folders, so one comparison
    // checks both names and kinds.
    QStringList entries;
    for (qint32 i = 1; i <= folder.count(); ++i) {
        const FolderItem entry = folder.item(i);
        entries.append(entry.name() + (entry.isFolder() ? "/" : ""));
    }
    return entries;
}

// name labels the test, change alters the bundle on disk given its path, and after is the listing
// the same item must give afterwards.
struct ChangeRow {
    const char* name;
    std::function<void(const QString& bundle)> change;
    QStringList after;
};

// Lets googletest print a row by its name, since the std::function member has no printer of its
// own.
void PrintTo(const ChangeRow& row, std::ostream* out) {
    *out << row.name;
}

// Unwatched runs each change with a NoChangeWatching object alive, the case where no folder can be
// watched for changes.
enum class Watching { Watched, Unwatched };

void PrintTo(Watching watching, std::ostream* out) {
    *out << (watching == Watching::Watched ? "watched" : "unwatched");
}

class ListingOfAFolder : public FolderItems,
                         public ::testing::WithParamInterface<std::tuple<ChangeRow, Watching>> {};

// One item keeps its listing between calls; whatever changes in the folder shows at the next call,
// also where no folder can be watched for changes.
TEST_P(ListingOfAFolder, FollowsEveryChange) {
    const auto& [row, watching] = GetParam();
    // Held in an optional so the object exists only for Unwatched rows and stays alive to the end
    // of the test, covering both listings.
    std::optional<NoChangeWatching> unwatched;
    if (watching == Watching::Unwatched) {
        unwatched.emplace();
    }
    const FolderItem bundle = FolderItem::fromPath("Marigold.aip");
    // The first listing is taken before the change, so the item has a listing of its own that the
    // later call must not just return again.
    ASSERT_EQ(listed(bundle), (QStringList{".hidden", "a", "b/"}));
    // item(2) is the file a; rows that replace a with a folder or swap the whole tree check that
    // the held item answers from the disk, not from the listing it came from.
    const FolderItem heldEntry = bundle.item(2);

    row.change(folders.bundle());

    EXPECT_EQ(listed(bundle), row.after);
    // lastErrorCode stays 0 even in the FolderRemoved row, so a vanished folder lists as empty
    // rather than as a failure.
    EXPECT_EQ(bundle.lastErrorCode(), 0);
    EXPECT_EQ(heldEntry.isFolder(), QFileInfo(folders.bundle() + "/a").isDir())
        << "an entry held from before answers for what is there now";
}

// Exchanges the two folders in one step, as an update that swaps in a new tree does.
void exchange(const QString& first, const QString& second) {
    // RENAME_EXCHANGE swaps both paths in one system call, so neither path is ever missing in
    // between; a failure prints the errno text.
    ASSERT_EQ(::renameat2(AT_FDCWD, QFile::encodeName(first).constData(), AT_FDCWD,
                          QFile::encodeName(second).constData(), RENAME_EXCHANGE),
              0)
        << std::strerror(errno);
}

// Combine runs each of the eight changes both watched and unwatched, sixteen tests in all; the
// name generator appends Unwatched to the row name for the second kind.
INSTANTIATE_TEST_SUITE_P(EveryKindOfChange, ListingOfAFolder,
                         ::testing::Combine(
                             ::testing::Values(ChangeRow{"EntryAdded",
                                                         [](const QString& bundle) {
                                                             InstallFolders::writeTree(bundle,
                                                                                       {"c"});
                                                         },
                                                         {".hidden", "a", "b/", "c"}},
                                               ChangeRow{"EntryMovedIn",
                                                         [](const QString& bundle) {
                                                             // c is made outside the bundle and renamed in, so it
                                                             // arrives as a whole folder in one step instead of
                                                             // being created in place.
                                                             InstallFolders::writeTree(
                                                                 bundle + "/..", {"outside/c/"});
                                                             ASSERT_TRUE(QDir().rename(
                                                                 bundle + "/../outside/c",
                                                                 bundle + "/c"));
                                                         },
                                                         {".hidden", "a", "b/", "c/"}},
                                               ChangeRow{"EntryRemoved",
                                                         [](const QString& bundle) {
                                                             ASSERT_TRUE(QFile::remove(bundle +
                                                                                       "/.hidden"));
                                                         },
                                                         {"a", "b/"}},
                                               ChangeRow{"EntryRenamed",
                                                         [](const QString& bundle) {
                                                             ASSERT_TRUE(
                                                                 QFile::rename(bundle + "/.hidden",
                                                                               bundle + "/z"));
                                                         },
                                                         {"a", "b/", "z"}},
                                               ChangeRow{"FileReplacedByAFolder",
                                                         [](const QString& bundle) {
                                                             // a is removed and made again as a folder, so its
                                                             // name stays the same and only its kind changes.
                                                             ASSERT_TRUE(
                                                                 QFile::remove(bundle + "/a"));
                                                             InstallFolders::writeTree(bundle,
                                                                                       {"a/"});
                                                         },
                                                         {".hidden", "a/", "b/"}},
                                               ChangeRow{"FolderReplacedAtItsPath",
                                                         [](const QString& bundle) {
                                                             // The old bundle moves aside to Marigold.aip.old
                                                             // with its entries, and a new folder holding only
                                                             // "new" takes its path; the item must follow the
                                                             // path, not the moved folder.
                                                             ASSERT_TRUE(QDir().rename(
                                                                 bundle, bundle + ".old"));
                                                             InstallFolders::writeTree(bundle,
                                                                                       {"new"});
                                                         },
                                                         {"new"}},
                                               // Nothing happens to the folder itself: its path
                                               // names another one.
                                               ChangeRow{"ParentFolderSwapped",
                                                         [](const QString& bundle) {
                                                             // The bundle's parent is the program folder; a
                                                             // sibling holding a different Marigold.aip is built
                                                             // beside it and the two are exchanged, so the path
                                                             // names a new folder while the old one is never
                                                             // touched.
                                                             const QString parent =
                                                                 QFileInfo(bundle).path();
                                                             InstallFolders::writeTree(
                                                                 parent + ".new",
                                                                 {"Marigold.aip/new"});
                                                             exchange(parent, parent + ".new");
                                                         },
                                                         {"new"}},
                                               ChangeRow{"FolderRemoved",
                                                         [](const QString& bundle) {
                                                             ASSERT_TRUE(
                                                                 QDir(bundle).removeRecursively());
                                                         },
                                                         {}}),
                             ::testing::Values(Watching::Watched, Watching::Unwatched)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Watching::Watched ? ""
                                                                                  : "Unwatched");
                         });

// secondsFromNow and nanoseconds set the bundle's modification time relative to the wall clock
// before the first listing.
struct StampRow {
    const char* name;
    std::int64_t secondsFromNow;
    long nanoseconds;
};

void PrintTo(const StampRow& row, std::ostream* out) {
    *out << row.name;
}

class UnwatchedFolderStamp : public FolderItems, public ::testing::WithParamInterface<StampRow> {};

// Without change watching, a folder's stamp of last change tells of later changes only once the
// clock has moved past it: a change in the same step, or within the same whole seconds where the
// file system keeps no more, leaves the stamp as it was. A listing made before that is not kept.
TEST_P(UnwatchedFolderStamp, TooRecentToTellChangesIsListedAgain) {
    // The stamp is set before the first listing and set back after the change, so only the rule
    // about too recent stamps can make the second listing show c.
    const NoChangeWatching unwatched;
    const QByteArray bundle = QFile::encodeName(folders.bundle());
    // Both entries, access and modification time, get the same value. InTheClocksCurrentStep puts
    // it 3600 s ahead with 1 ns, a time the clock has not passed; InWholeSecondsJustPast puts it 1
    // s back with 0 ns, a stamp that keeps whole seconds only.
    const timespec stamp[2] = {{.tv_sec = std::time(nullptr) + GetParam().secondsFromNow,
                                .tv_nsec = GetParam().nanoseconds},
                               {.tv_sec = std::time(nullptr) + GetParam().secondsFromNow,
                                .tv_nsec = GetParam().nanoseconds}};
    ASSERT_EQ(::utimensat(AT_FDCWD, bundle.constData(), stamp, 0), 0);
    const FolderItem item = FolderItem::fromPath("Marigold.aip");
    ASSERT_EQ(listed(item), (QStringList{".hidden", "a", "b/"}));

    // A change that leaves the stamp as it was.
    InstallFolders::writeTree(folders.bundle(), {"c"});
    // Writing c changed the folder's modification time; this puts back the exact stamp the first
    // listing saw.
    ASSERT_EQ(::utimensat(AT_FDCWD, bundle.constData(), stamp, 0), 0);

    EXPECT_EQ(listed(item), (QStringList{".hidden", "a", "b/", "c"}));
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfStamp, UnwatchedFolderStamp,
                         ::testing::Values(StampRow{"InTheClocksCurrentStep", 3600, 1},
                                           StampRow{"InWholeSecondsJustPast", -1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Names are the file system's bytes, UTF-8 or not: each entry keeps its own, and its name joined
// to its folder's path names that very entry, also beside a UTF-8 name that reads alike.
TEST_F(FolderItems, NamesThatAreNotUtf8StayTheirOwn) {
    // Each name is a byte string written straight to the file system. The last one is split into
    // two literals because a hex escape takes every hex digit that follows, so "\x80b" would be
    // one escape and not 0x80 followed by b.
    const std::vector<std::string> names{"\xE9",
                                         "d\xE9",
                                         "\xC3\xA9",
                                         "\xEF\xBF\xBD",
                                         "\xED\xA0\x80",
                                         "a\xFF\x80"
                                         "b"};
    // odd is made beside the bundle through byte paths, so the names reach the disk exactly as
    // written, without passing through QString.
    const std::string native = QFile::encodeName(folders.programFolder()).toStdString() + "/odd";
    ASSERT_EQ(::mkdir(native.c_str(), 0777), 0);
    for (const std::string& name : names) {
        std::FILE* file = std::fopen((native + "/" + name).c_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fputs(name.c_str(), file);
        std::fclose(file);
    }
    const FolderItem odd = FolderItem::fromPath("odd");

    std::set<std::string> found;
    std::set<QString> texts;
    // The count must equal all six names, so no two byte names collapsed into one entry.
    ASSERT_EQ(odd.count(), static_cast<qint32>(names.size()));
    for (qint32 i = 1; i <= odd.count(); ++i) {
        // Joining the folder's path and the entry's name as text must lead back to the same bytes,
        // which nativePath() shows once the native folder and its slash are cut off.
        const FolderItem joined = FolderItem::fromPath(odd.absolutePath() + odd.item(i).name());
        found.insert(joined.nativePath().substr(native.size() + 1));
        // texts must also hold six distinct QStrings, so no two names turn into the same text.
        texts.insert(odd.item(i).name());
        EXPECT_TRUE(joined.exists());
        // The target is a bare name, which resolves in the program folder, so each copy lands
        // beside odd under the entry's own bytes; the loop at the end looks for them with
        // access().
        EXPECT_TRUE(odd.item(i).copyFileTo(FolderItem::fromPath(odd.item(i).name())));
    }
    EXPECT_EQ(found, std::set<std::string>(names.begin(), names.end()));
    EXPECT_EQ(texts.size(), names.size());
    const std::string copies = QFile::encodeName(folders.programFolder()).toStdString();
    for (const std::string& name : names) {
        EXPECT_EQ(::access((copies + "/" + name).c_str(), F_OK), 0) << "no copy named " << name;
    }
}

// A folder that cannot be read counts no entries and says why; it counts them again once it can.
TEST_F(FolderItems, FolderThatCannotBeListedTellsItsError) {
    const FolderItem bundle = FolderItem::fromPath("Marigold.aip");
    {
        // Both helpers live only inside this block, so the folder is readable again for the counts
        // after it.
        Unreadable unreadable(folders.bundle());
        UnprivilegedUser user(folders.root());

        EXPECT_EQ(bundle.count(), 0);
        // The failed read reports EACCES, and item(1) keeps that code instead of clearing it.
        EXPECT_EQ(bundle.lastErrorCode(), EACCES);
        EXPECT_TRUE(bundle.item(1).isNothing());
        EXPECT_EQ(bundle.lastErrorCode(), EACCES);
    }
    // Counting again once the folder is readable gives 3 and resets lastErrorCode to 0, so no
    // error sticks from the earlier failure.
    EXPECT_EQ(bundle.count(), 3);
    EXPECT_EQ(bundle.lastErrorCode(), 0);
}

struct KindRow {
    const char* name;
    bool isLink;
    bool isFolder;
    bool exists;
};

void PrintTo(const KindRow& row, std::ostream* out) {
    *out << row.name;
}

class KindOfEntry : public FolderItems, public ::testing::WithParamInterface<KindRow> {
protected:
    // Adds four links inside the bundle: to the folder b, to the file a, to a missing target, and
    // loop to ".", which points back at the bundle itself.
    KindOfEntry() {
        InstallFolders::writeTree(
            folders.bundle(), {"toFolder -> b", "toFile -> a", "dangling -> nowhere", "loop -> ."});
    }
};

// The same answers whether the item was formed by its path or got from its folder's listing.
TEST_P(KindOfEntry, IsTheSameByPathAndFromTheListing) {
    const KindRow& row = GetParam();
    const FolderItem bundle = FolderItem::fromPath("Marigold.aip");
    FolderItem listedEntry;
    // Keeps the listed item whose name matches; if none does, listedEntry stays a default item and
    // the assert below stops the test.
    for (qint32 i = 1; i <= bundle.count(); ++i) {
        if (bundle.item(i).name() == QLatin1String(row.name)) {
            listedEntry = bundle.item(i);
        }
    }
    ASSERT_FALSE(listedEntry.isNothing());

    // Every kind is checked by child() and from the listing alike; the rows show isFolder and
    // exists following the link while isLink does not, so a dangling link is a link that neither
    // exists nor is a folder.
    for (const FolderItem& entry : {bundle.child(row.name), listedEntry}) {
        EXPECT_EQ(entry.isLink(), row.isLink);
        EXPECT_EQ(entry.isFolder(), row.isFolder);
        EXPECT_EQ(entry.exists(), row.exists);
    }
}

// loop counts as an existing folder because it resolves to the bundle itself.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, KindOfEntry,
    ::testing::Values(KindRow{"a", false, false, true}, KindRow{"b", false, true, true},
                      KindRow{"toFolder", true, true, true}, KindRow{"toFile", true, false, true},
                      KindRow{"dangling", true, false, false}, KindRow{"loop", true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// fromPath of a missing name still gives a real item that reports it does not exist, but child()
// below a missing path or a file, and an empty path, give nothing.
TEST_F(FolderItems, NoChildBelowWhatIsNotAFolder) {
    EXPECT_FALSE(FolderItem::fromPath("absent").exists());
    EXPECT_TRUE(FolderItem::fromPath("absent").child("x").isNothing());
    EXPECT_TRUE(FolderItem::fromPath("file").child("x").isNothing());
    EXPECT_TRUE(FolderItem::fromPath("").isNothing());
}

struct NothingUse {
    const char* name;
    std::function<void(const FolderItem&)> use;
};

void PrintTo(const NothingUse& row, std::ostream* out) {
    *out << row.name;
}

// No fixture is needed: a default-constructed FolderItem is nothing, and every operation listed
// below must throw gui::MissingObjectError on it.
class UseOfNothing : public ::testing::TestWithParam<NothingUse> {};

TEST_P(UseOfNothing, RaisesTheMissingObjectError) {
    EXPECT_THROW(GetParam().use(FolderItem()), gui::MissingObjectError);
}

// CopyFrom and CopyTo put the nothing item on each side of copyFileTo, so either side being
// nothing must raise the error.
INSTANTIATE_TEST_SUITE_P(
    EveryOperation, UseOfNothing,
    ::testing::Values(
        NothingUse{"Child", [](const FolderItem& item) { (void)item.child("x"); }},
        NothingUse{"Exists", [](const FolderItem& item) { (void)item.exists(); }},
        NothingUse{"IsFolder", [](const FolderItem& item) { (void)item.isFolder(); }},
        NothingUse{"IsLink", [](const FolderItem& item) { (void)item.isLink(); }},
        NothingUse{"LastErrorCode", [](const FolderItem& item) { (void)item.lastErrorCode(); }},
        NothingUse{"Count", [](const FolderItem& item) { (void)item.count(); }},
        NothingUse{"Item", [](const FolderItem& item) { (void)item.item(1); }},
        NothingUse{"Name", [](const FolderItem& item) { (void)item.name(); }},
        NothingUse{"AbsolutePath", [](const FolderItem& item) { (void)item.absolutePath(); }},
        NothingUse{"CreateAsFolder", [](const FolderItem& item) { (void)item.createAsFolder(); }},
        NothingUse{
            "CopyFrom",
            [](const FolderItem& item) { (void)item.copyFileTo(FolderItem::fromPath("x")); }},
        NothingUse{
            "CopyTo",
            [](const FolderItem& item) { (void)FolderItem::fromPath("file").copyFileTo(item); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FolderItems, CreateFolderAnswersWhetherAFolderIsThere) {
    const FolderItem program = FolderItem::fromPath(folders.programFolder());

    EXPECT_TRUE(program.child("new").createAsFolder());
    // Creating a folder that is already there answers true again, since the answer is whether a
    // folder is there.
    EXPECT_TRUE(program.child("new").createAsFolder());
    // file stands there as a plain file, so no folder can be there and the answer is false.
    EXPECT_FALSE(program.child("file").createAsFolder());
    // The parent folder absent does not exist, so the answer is false.
    EXPECT_FALSE(FolderItem::fromPath("absent/deeper").createAsFolder());
    // 256 bytes is one more than the common 255-byte limit for a single name, so the folder cannot
    // be made.
    EXPECT_FALSE(program.child(QString(256, QLatin1Char('n'))).createAsFolder());
}

TEST_F(FolderItems, CopyFileReplacesAndAnswersWhetherItCopied) {
    const FolderItem file = FolderItem::fromPath("file");
    const FolderItem program = FolderItem::fromPath(folders.programFolder());

    EXPECT_TRUE(file.copyFileTo(program.child("copy")));
    // The second copy onto an existing copy still succeeds, so copyFileTo replaces; readTree then
    // shows the copy holding the source's contents.
    EXPECT_TRUE(file.copyFileTo(program.child("copy")));
    EXPECT_EQ(InstallFolders::readTree(folders.programFolder()).filter("copy"),
              QStringList{"copy=file"});
    // Copying onto a folder and copying a folder both answer false instead of throwing.
    EXPECT_FALSE(file.copyFileTo(program.child("Marigold.aip")));
    EXPECT_FALSE(FolderItem::fromPath("Marigold.aip").copyFileTo(program.child("other")));
}

// A link is copied as a link with the same target text, whatever it points to, and replaces what
// stands at the target; a plain file keeps its permissions, so that a program stays runnable.
TEST_F(FolderItems, CopyFileCopiesLinksAsLinksAndKeepsPermissions) {
    InstallFolders::writeTree(folders.programFolder(),
                              {"links/toFolder -> ../Marigold.aip", "links/dangling -> nowhere"});
    const FolderItem program = FolderItem::fromPath(folders.programFolder());
    const FolderItem links = FolderItem::fromPath("links");
    // A plain file already stands at copies/dangling, so the link copied there must replace it;
    // writing it also creates the copies folder.
    InstallFolders::writeTree(folders.programFolder(), {"copies/dangling"});

    // toFolder points at a folder, yet copyFileTo makes a link, not a copy of the folder's
    // contents.
    EXPECT_TRUE(links.child("toFolder").copyFileTo(program.child("copies").child("toFolder")));
    // item(1) is dangling, first by name, so a link taken from a listing is covered as well.
    EXPECT_TRUE(links.item(1).copyFileTo(program.child("copies").child("dangling")));
    // Both targets stay the same relative text, not resolved or rewritten for the new place.
    EXPECT_EQ(InstallFolders::readTree(folders.programFolder() + "/copies"),
              (QStringList{"dangling -> nowhere", "toFolder -> ../Marigold.aip"}));

    const QByteArray file = QFile::encodeName(folders.programFolder() + "/file");
    const QByteArray copy = QFile::encodeName(folders.programFolder() + "/runnable");
    // 0750 carries execute bits and shuts out others, so finding it on the copy shows the source's
    // mode was carried over.
    ASSERT_EQ(::chmod(file.constData(), 0750), 0);
    EXPECT_TRUE(FolderItem::fromPath("file").copyFileTo(program.child("runnable")));
    struct stat status {};
    ASSERT_EQ(::stat(copy.constData(), &status), 0);
    // Masking with 0777 keeps the permission bits and drops the file type bits.
    EXPECT_EQ(status.st_mode & 0777, 0750U);
}

// What the kernel cannot send from one file to the other, such as a pipe's contents, is read and
// written instead.
TEST(ContentsCopy, ReadsWhatCannotBeSent) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    // Closing the write end lets the reader see end of file after the 11 bytes, so the copy ends
    // instead of waiting for more.
    ASSERT_EQ(::write(pipeEnds[1], "piped bytes", 11), 11);
    ::close(pipeEnds[1]);
    const fixtures::TempFolder folder("mgd-contents-copy");
    const std::string path = (folder / "out").string();
    const int out = ::open(path.c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(out, 0);

    // 0 is the success result; the pipe's 11 bytes must then be in the file.
    EXPECT_EQ(gui::copyContentsWithSystem(pipeEnds[0], out, 64), 0);

    ::close(out);
    ::close(pipeEnds[0]);
    QFile copied(QString::fromStdString(path));
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), QByteArray("piped bytes"));
}

} // namespace
