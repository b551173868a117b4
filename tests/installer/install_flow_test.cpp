// The install flow as a user meets it: choose a version, press Install, read the window that opens
// and the files that arrive in the filters folder.

#include "installer_test.h"

#include "critical_messages.h"
#include "listing_seams.h"
#include "scoped_setting.h"
#include "unprivileged_user.h"

#include "window_cancel.h"
#include "window_failure.h"
#include "windows_success.h"

#include "gui/file_copy.h"

#include <QDir>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

const QStringList kBundle{"Contents/",           "Contents/Info.plist",
                          "Contents/MacOS/",     "Contents/MacOS/Marigold",
                          "Contents/Resources/", "Contents/Resources/marigold.json"};

const QString kCS3 = QStringLiteral("Adobe Illustrator CS3");
const QString kCS4 = QStringLiteral("Adobe Illustrator CS4");
const QString kCS5 = QStringLiteral("Adobe Illustrator CS5");
const QString kCS51 = QStringLiteral("Adobe Illustrator CS5.1");

enum class Source { Missing, Folder, File };

struct FlowRow {
    const char* name;
    const char* radio;        // the radio button pressed, or none
    Source source;            // what stands where the bundle is looked up
    QStringList installed;    // application folders with a filters folder
    QStringList extraEntries; // further entries under the Applications folder
    const char* outcome;      // the window that opens
    QString copiedInto;       // the filters folder that receives the whole bundle, or none
};

void PrintTo(const FlowRow& row, std::ostream* out) {
    *out << row.name;
}

class InstallOutcome : public InstallerTest, public ::testing::WithParamInterface<FlowRow> {};

TEST_P(InstallOutcome, ShowsItsWindowAndCopiesWhereItShould) {
    const FlowRow& row = GetParam();
    if (row.source == Source::Folder) {
        InstallFolders::writeTree(folders.bundle(), kBundle);
    } else if (row.source == Source::File) {
        InstallFolders::writeTree(folders.programFolder(), {"Marigold.aip"});
    }
    for (const QString& application : row.installed) {
        folders.installIllustrator(application);
    }
    InstallFolders::writeTree(folders.applications(), row.extraEntries);
    const QStringList before = InstallFolders::readTree(folders.applications());

    CriticalMessages report;

    if (QString::fromUtf8(row.radio) != QLatin1String("none")) {
        mainWindow->findChild<QRadioButton*>(QString::fromUtf8(row.radio))->click();
    }
    mainWindow->buttonInstall()->click();

    QStringList windows{QString::fromUtf8(row.outcome), "windowMain"};
    windows.sort();
    EXPECT_EQ(openWindowNames(), windows);
    EXPECT_EQ(report.messages, QStringList{}) << "every road ends in a window of its own";
    QStringList expected = before;
    if (!row.copiedInto.isEmpty()) {
        const QString bundle = InstallFolders::filtersOf(row.copiedInto) + "/Marigold.aip/";
        expected.append(bundle);
        for (const QString& entry : InstallFolders::readTree(folders.bundle())) {
            expected.append(bundle + entry);
        }
        expected.sort();
    }
    EXPECT_EQ(InstallFolders::readTree(folders.applications()), expected);
}

INSTANTIATE_TEST_SUITE_P(
    EveryRoad, InstallOutcome,
    ::testing::Values(
        FlowRow{"NoVersionWithBundle", "none", Source::Folder, {kCS5}, {}, "windowNoVersion", {}},
        FlowRow{"NoVersionNoBundle", "none", Source::Missing, {}, {}, "windowNoVersion", {}},
        FlowRow{"NoBundle", "radioCS4", Source::Missing, {kCS4}, {}, "windowFileNotFound", {}},
        FlowRow{"NothingInstalled", "radioCS3", Source::Folder, {}, {}, "windowFolderNotFound", {}},
        FlowRow{"CS4ChosenOnlyCS5Installed",
                "radioCS4",
                Source::Folder,
                {kCS5},
                {},
                "windowFolderNotFound",
                {}},
        // The CS5.1 fallback belongs to CS5 alone.
        FlowRow{"CS4ChosenOnlyCS51Installed",
                "radioCS4",
                Source::Folder,
                {kCS51},
                {},
                "windowFolderNotFound",
                {}},
        FlowRow{"CS5ChosenNeitherCS5NorCS51",
                "radioCS5",
                Source::Folder,
                {kCS3, kCS4},
                {},
                "windowFolderNotFound",
                {}},
        FlowRow{"ApplicationWithoutPlugins",
                "radioCS3",
                Source::Folder,
                {},
                {"Adobe Illustrator CS3/"},
                "windowFolderNotFound",
                {}},
        FlowRow{"PluginsWithoutFilters",
                "radioCS3",
                Source::Folder,
                {},
                {"Adobe Illustrator CS3/Plug-ins.localized/"},
                "windowFolderNotFound",
                {}},
        FlowRow{"CS3", "radioCS3", Source::Folder, {kCS3, kCS4}, {}, "windowsSuccess", kCS3},
        FlowRow{"CS4", "radioCS4", Source::Folder, {kCS3, kCS4}, {}, "windowsSuccess", kCS4},
        FlowRow{"CS5FallsBackToCS51",
                "radioCS5",
                Source::Folder,
                {kCS51},
                {"Adobe Illustrator CS5/Plug-ins.localized/"},
                "windowsSuccess",
                kCS51},
        FlowRow{"CS5PreferredOverCS51",
                "radioCS5",
                Source::Folder,
                {kCS5, kCS51},
                {},
                "windowsSuccess",
                kCS5},
        // It passes the folder test, but nothing can be made inside it.
        FlowRow{"FiltersFolderIsAFile",
                "radioCS3",
                Source::Folder,
                {},
                {"Adobe Illustrator CS3/Plug-ins.localized/Illustrator Filters.localized"},
                "windowFailure",
                {}},
        FlowRow{"SourceIsAFile", "radioCS4", Source::File, {kCS4}, {}, "windowFailure", {}},
        FlowRow{"SourceIsAFileOverAnEarlierCopy",
                "radioCS4",
                Source::File,
                {kCS4},
                {InstallFolders::filtersOf(kCS4) + "/Marigold.aip/Contents/Info.plist"},
                "windowFailure",
                {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Makes the copy of the one file whose path ends in `name` write half of its bytes and then fail
// with `error`, as a full disk or a failing drive would; every other file is copied as usual.
class FailingContents {
public:
    FailingContents(const QString& name, int error) {
        name_ = QFile::encodeName(name);
        error_ = error;
        previous_ = gui::setContentsCopy(&copy);
    }
    ~FailingContents() { gui::setContentsCopy(previous_); }
    FailingContents(const FailingContents&) = delete;
    FailingContents& operator=(const FailingContents&) = delete;

private:
    static int copy(int from, int to, std::uint64_t size) {
        char path[PATH_MAX];
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(from);
        const ssize_t length = ::readlink(self.constData(), path, sizeof path);
        if (length > 0 && QByteArray(path, length).endsWith("/" + name_)) {
            gui::copyContentsWithSystem(from, to, size / 2);
            return error_;
        }
        return gui::copyContentsWithSystem(from, to, size);
    }

    static inline QByteArray name_;
    static inline int error_ = 0;
    gui::ContentsCopy previous_;
};

enum class Fault {
    None,
    Unreadable,  // the entry at the fault path has no permissions, and the press runs unprivileged
    FailingCopy, // the copy of the file at the fault path fails with the error
};

struct FailedCopyRow {
    const char* name;
    QStringList standing; // entries in the filters folder before the install
    QStringList after;    // every entry of the filters folder after it
    Fault fault = Fault::None;
    QString faultPath = {}; // in the bundle; empty for the bundle folder itself
    int error = 0;
};

void PrintTo(const FailedCopyRow& row, std::ostream* out) {
    *out << row.name;
}

class FailedCopy : public InstallerTest, public ::testing::WithParamInterface<FailedCopyRow> {};

// Whatever goes wrong in the copy fails the install, shown in the Failure window, although the
// bundle folder may be there afterwards; everything else of the tree is still copied, and nothing
// is left of what failed: no empty folder, no cut file, no temporary file, and a file of an
// earlier copy stays as it was.
TEST_P(FailedCopy, IsAFailureThatLeavesNothingBehind) {
    const FailedCopyRow& row = GetParam();
    InstallFolders::writeTree(folders.bundle(), kBundle);
    folders.installIllustrator(kCS4);
    const QString filters = folders.applications() + "/" + InstallFolders::filtersOf(kCS4);
    InstallFolders::writeTree(filters, row.standing);
    const QString faultPath =
        row.faultPath.isEmpty() ? folders.bundle() : folders.bundle() + "/" + row.faultPath;
    CriticalMessages report;

    mainWindow->radioCS4()->click();
    {
        std::optional<Unreadable> unreadable;
        std::optional<UnprivilegedUser> user;
        std::optional<FailingContents> failing;
        if (row.fault == Fault::Unreadable) {
            unreadable.emplace(faultPath);
            user.emplace(folders.root());
        } else if (row.fault == Fault::FailingCopy) {
            failing.emplace(row.faultPath, row.error);
        }
        mainWindow->buttonInstall()->click();
    }

    EXPECT_EQ(openWindowNames(), (QStringList{"windowFailure", "windowMain"}));
    EXPECT_EQ(report.messages, QStringList{});
    EXPECT_EQ(InstallFolders::readTree(filters), row.after);
}

INSTANTIATE_TEST_SUITE_P(
    StandingInTheWay, FailedCopy,
    ::testing::Values(
        FailedCopyRow{
            "FileWhereTheBundleFolderGoes", {"Marigold.aip"}, {"Marigold.aip=Marigold.aip"}},
        FailedCopyRow{
            "FileWhereASubFolderGoes",
            {"Marigold.aip/Contents/MacOS"},
            {"Marigold.aip/", "Marigold.aip/Contents/",
             "Marigold.aip/Contents/Info.plist=Contents/Info.plist",
             "Marigold.aip/Contents/MacOS=Marigold.aip/Contents/MacOS",
             "Marigold.aip/Contents/Resources/",
             "Marigold.aip/Contents/Resources/marigold.json=Contents/Resources/marigold.json"}},
        FailedCopyRow{
            "FolderWhereAFileGoes",
            {"Marigold.aip/Contents/Info.plist/"},
            {"Marigold.aip/", "Marigold.aip/Contents/", "Marigold.aip/Contents/Info.plist/",
             "Marigold.aip/Contents/MacOS/",
             "Marigold.aip/Contents/MacOS/Marigold=Contents/MacOS/Marigold",
             "Marigold.aip/Contents/Resources/",
             "Marigold.aip/Contents/Resources/marigold.json=Contents/Resources/marigold.json"}},
        // Nothing is written through a link that stands where a folder goes.
        FailedCopyRow{"LinkWhereAFolderGoes",
                      {"elsewhere/", "Marigold.aip/Contents -> ../elsewhere"},
                      {"Marigold.aip/", "Marigold.aip/Contents -> ../elsewhere", "elsewhere/"}}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    UnreadableBundle, FailedCopy,
    ::testing::Values(
        FailedCopyRow{"BundleFolder", {}, {}, Fault::Unreadable},
        FailedCopyRow{
            "SubFolder",
            {},
            {"Marigold.aip/", "Marigold.aip/Contents/",
             "Marigold.aip/Contents/Info.plist=Contents/Info.plist",
             "Marigold.aip/Contents/Resources/",
             "Marigold.aip/Contents/Resources/marigold.json=Contents/Resources/marigold.json"},
            Fault::Unreadable,
            "Contents/MacOS"},
        FailedCopyRow{
            "File",
            {},
            {"Marigold.aip/", "Marigold.aip/Contents/", "Marigold.aip/Contents/MacOS/",
             "Marigold.aip/Contents/MacOS/Marigold=Contents/MacOS/Marigold",
             "Marigold.aip/Contents/Resources/",
             "Marigold.aip/Contents/Resources/marigold.json=Contents/Resources/marigold.json"},
            Fault::Unreadable,
            "Contents/Info.plist"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    FileCutShort, FailedCopy,
    ::testing::Values(
        FailedCopyRow{
            "DiskFull",
            {},
            {"Marigold.aip/", "Marigold.aip/Contents/",
             "Marigold.aip/Contents/Info.plist=Contents/Info.plist", "Marigold.aip/Contents/MacOS/",
             "Marigold.aip/Contents/Resources/",
             "Marigold.aip/Contents/Resources/marigold.json=Contents/Resources/marigold.json"},
            Fault::FailingCopy,
            "Contents/MacOS/Marigold",
            ENOSPC},
        FailedCopyRow{"ReadError",
                      {},
                      {"Marigold.aip/", "Marigold.aip/Contents/",
                       "Marigold.aip/Contents/Info.plist=Contents/Info.plist",
                       "Marigold.aip/Contents/MacOS/",
                       "Marigold.aip/Contents/MacOS/Marigold=Contents/MacOS/Marigold",
                       "Marigold.aip/Contents/Resources/"},
                      Fault::FailingCopy,
                      "Contents/Resources/marigold.json",
                      EIO},
        FailedCopyRow{
            "DiskFullOverAnEarlierCopy",
            {"Marigold.aip/Contents/MacOS/Marigold"},
            {"Marigold.aip/", "Marigold.aip/Contents/",
             "Marigold.aip/Contents/Info.plist=Contents/Info.plist", "Marigold.aip/Contents/MacOS/",
             "Marigold.aip/Contents/MacOS/Marigold=Marigold.aip/Contents/MacOS/Marigold",
             "Marigold.aip/Contents/Resources/",
             "Marigold.aip/Contents/Resources/marigold.json=Contents/Resources/marigold.json"},
            Fault::FailingCopy,
            "Contents/MacOS/Marigold",
            ENOSPC}),
    [](const auto& info) { return std::string(info.param.name); });

class InstallCopy : public InstallerTest {
protected:
    QString destination() const {
        return folders.applications() + "/" + InstallFolders::filtersOf(kCS3) + "/Marigold.aip";
    }

    void install() {
        mainWindow->radioCS3()->click();
        mainWindow->buttonInstall()->click();
    }
};

TEST_F(InstallCopy, EmptyBundleMakesAnEmptyFolder) {
    InstallFolders::writeTree(folders.programFolder(), {"Marigold.aip/"});
    folders.installIllustrator(kCS3);

    install();

    EXPECT_EQ(openWindowNames(), (QStringList{"windowMain", "windowsSuccess"}));
    EXPECT_TRUE(QFileInfo(destination()).isDir());
    EXPECT_EQ(InstallFolders::readTree(destination()), QStringList{});
}

// Depth first: a sub-folder's whole tree arrives before the next entry of its parent. The event
// loop runs once per entry, so a timer that fires whenever it runs sees the tree grow step by step.
TEST_F(InstallCopy, NestedFoldersArriveDepthFirstWithEmptyFolders) {
    const QStringList depthFirst{"a/", "a/b/", "a/b/y", "a/e/", "a/x", "c", "d/", "d/z"};
    InstallFolders::writeTree(folders.bundle(), depthFirst);
    folders.installIllustrator(kCS3);

    std::vector<QStringList> seen;
    QTimer everyYield;
    everyYield.setInterval(0);
    QObject::connect(&everyYield, &QTimer::timeout,
                     [&] { seen.push_back(InstallFolders::readTree(destination())); });
    everyYield.start();
    install();
    everyYield.stop();

    EXPECT_EQ(openWindowNames(), (QStringList{"windowMain", "windowsSuccess"}));
    EXPECT_EQ(InstallFolders::readTree(destination()), InstallFolders::readTree(folders.bundle()));
    ASSERT_GE(seen.size(), 3U);
    // The step at which each entry was first seen never goes down along the depth-first order.
    std::size_t previousStep = 0;
    for (const QString& entry : depthFirst) {
        std::size_t step = 0;
        while (step < seen.size() && !seen[step].contains(entry) &&
               !seen[step].contains(entry + "=" + entry)) {
            ++step;
        }
        ASSERT_LT(step, seen.size()) << entry.toStdString() << " never seen during the copy";
        EXPECT_GE(step, previousStep) << entry.toStdString() << " arrived out of order";
        previousStep = step;
    }
}

// A folder that can no longer be listed when its count is read again fails the install.
TEST_F(InstallCopy, FolderThatBecomesUnreadableDuringTheCopyFails) {
    InstallFolders::writeTree(folders.bundle(), {"a", "b"});
    folders.installIllustrator(kCS3);

    std::optional<Unreadable> unreadable;
    QTimer firstYield;
    firstYield.setSingleShot(true);
    firstYield.setInterval(0);
    QObject::connect(&firstYield, &QTimer::timeout, [&] {
        InstallFolders::writeTree(folders.bundle(), {"z"});
        unreadable.emplace(folders.bundle());
    });
    firstYield.start();
    {
        UnprivilegedUser user(folders.root());
        install();
    }
    unreadable.reset();

    EXPECT_EQ(openWindowNames(), (QStringList{"windowFailure", "windowMain"}));
    EXPECT_EQ(InstallFolders::readTree(destination()), QStringList{"a=a"});
}

TEST_F(InstallCopy, InstallingAgainCopiesOverTheEarlierCopy) {
    InstallFolders::writeTree(folders.bundle(), {"kept", "changed", "dropped", "folder/inner"});
    folders.installIllustrator(kCS3);
    install();
    windowsSuccess* success = openWindow<windowsSuccess>();

    QFile(folders.bundle() + "/dropped").remove();
    QFile changed(folders.bundle() + "/changed");
    ASSERT_TRUE(changed.open(QIODevice::WriteOnly | QIODevice::Truncate));
    changed.write("new contents");
    changed.close();
    InstallFolders::writeTree(folders.bundle(), {"added"});
    mainWindow->buttonInstall()->click();

    EXPECT_EQ(openWindow<windowsSuccess>(), success);
    EXPECT_EQ(openWindowNames(), (QStringList{"windowMain", "windowsSuccess"}));
    EXPECT_EQ(InstallFolders::readTree(destination()),
              (QStringList{"added=added", "changed=new contents", "dropped=dropped", "folder/",
                           "folder/inner=folder/inner", "kept=kept"}));
}

// A link is copied as the link it is: one to the bundle's own parent, one out of the bundle and one
// to nowhere would otherwise copy endless or foreign trees, or fail. Installing again replaces
// them.
TEST_F(InstallCopy, LinksAreCopiedAsLinksNeverFollowed) {
    const QString outside = folders.root() + "/outside";
    InstallFolders::writeTree(outside, {"secret"});
    InstallFolders::writeTree(folders.bundle(),
                              {"Contents/loop -> ..", "Contents/Versions/A/library",
                               "Contents/Versions/Current -> A", "Contents/outside -> " + outside,
                               "Contents/dangling -> nowhere",
                               "Contents/library -> Versions/Current/library"});
    folders.installIllustrator(kCS3);

    install();
    EXPECT_EQ(openWindowNames(), (QStringList{"windowMain", "windowsSuccess"}));
    EXPECT_EQ(InstallFolders::readTree(destination()), InstallFolders::readTree(folders.bundle()));

    mainWindow->buttonInstall()->click();
    EXPECT_EQ(openWindowNames(), (QStringList{"windowMain", "windowsSuccess"}));
    EXPECT_EQ(InstallFolders::readTree(destination()), InstallFolders::readTree(folders.bundle()));
}

// The copy lets the event loop run once per entry; Yes pressed there ends the installer at once,
// without waiting for the copy to finish and without an outcome window.
TEST_F(InstallCopy, YesDuringTheCopyEndsTheInstallerThere) {
    QStringList files;
    for (int file = 0; file < 50; ++file) {
        files.append(QStringLiteral("file%1").arg(file, 2, 10, QLatin1Char('0')));
    }
    InstallFolders::writeTree(folders.bundle(), files);
    folders.installIllustrator(kCS3);
    mainWindow->radioCS3()->click();

    // A person who presses Cancel, then Yes, as soon as the copy has begun.
    QTimer everyYield;
    everyYield.setInterval(0);
    QObject::connect(&everyYield, &QTimer::timeout, [this] {
        if (!QFileInfo::exists(destination())) {
            return;
        }
        if (openWindowNames().contains(QStringLiteral("windowCancel"))) {
            windowCancel::instance()->buttonYes()->click();
        } else {
            mainWindow->buttonCancel()->click();
        }
    });
    everyYield.start();
    const int status = pressInEventLoop(mainWindow->buttonInstall());

    EXPECT_EQ(status, 0);
    EXPECT_EQ(openWindowNames(), (QStringList{"windowCancel", "windowMain"}));
    const QStringList copied = InstallFolders::readTree(destination());
    EXPECT_FALSE(copied.isEmpty());
    EXPECT_LT(copied.size(), 5) << "the copy went on after Yes";
}

// Every entry under the root by the file system's bytes, not followed into links: "path/" for a
// folder, "path -> target" for a link, "path=contents" for a file; sorted.
std::vector<std::string> byteTree(const QString& root) {
    const std::filesystem::path top(QFile::encodeName(root).toStdString());
    std::vector<std::string> entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(top)) {
        const std::string relative = entry.path().lexically_relative(top).native();
        if (entry.is_symlink()) {
            entries.push_back(relative + " -> " + std::filesystem::read_symlink(entry).native());
        } else if (entry.is_directory()) {
            entries.push_back(relative + "/");
        } else {
            std::ostringstream contents;
            contents << std::ifstream(entry.path(), std::ios::binary).rdbuf();
            entries.push_back(relative + "=" + contents.str());
        }
    }
    std::ranges::sort(entries);
    return entries;
}

// A name is the file system's bytes, UTF-8 or not: a folder whose name is not is made under that
// very name, and what it holds goes into it.
TEST_F(InstallCopy, NamesThatAreNotUtf8AreCopiedAsTheyAre) {
    InstallFolders::writeTree(folders.bundle(), {"Contents/"});
    const std::string contents = QFile::encodeName(folders.bundle() + "/Contents").toStdString();
    for (const char* folder : {"/d\xE9", "/d\xEF\xBF\xBD"}) {
        ASSERT_EQ(::mkdir((contents + folder).c_str(), 0777), 0);
        std::ofstream(contents + folder + "/z") << folder;
    }
    std::ofstream(contents + "/\xFF") << "lone byte";
    ASSERT_EQ(::symlink("d\xE9/z", (contents + "/to\xE9").c_str()), 0);
    folders.installIllustrator(kCS3);

    install();

    EXPECT_EQ(openWindowNames(), (QStringList{"windowMain", "windowsSuccess"}));
    EXPECT_EQ(byteTree(destination()), byteTree(folders.bundle()));
    EXPECT_EQ(byteTree(destination()).size(), 7U);
}

enum class Watching { Watched, Unwatched };

void PrintTo(Watching watching, std::ostream* out) {
    *out << (watching == Watching::Watched ? "watched" : "unwatched");
}

// Runs the change once, at the first yield of the copy at which the destination holds `after`.
class ChangeOnceCopied {
public:
    ChangeOnceCopied(const QString& after, std::function<void()> change) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this, after, change = std::move(change)] {
            if (!done_ && QFileInfo::exists(after)) {
                done_ = true;
                change();
            }
        });
        timer_.start();
    }
    bool done() const { return done_; }

private:
    QTimer timer_;
    bool done_ = false;
};

struct ChangeRow {
    const char* name;
    QStringList bundle;
    QString after; // the change comes once this entry of the bundle is in the destination
    std::function<void(const QString& bundle)> change;
    const char* outcome;
};

void PrintTo(const ChangeRow& row, std::ostream* out) {
    *out << row.name;
}

// When the bundle's files were written: just before the install, within the step of the clock in
// which the copy reads them, so that a change of them may leave their times as they are, or before
// that step.
enum class BundleAge { JustWritten, WrittenBefore };

void PrintTo(BundleAge age, std::ostream* out) {
    *out << (age == BundleAge::JustWritten ? "just written" : "written before");
}

class ChangeDuringTheCopy
    : public InstallCopy,
      public ::testing::WithParamInterface<std::tuple<ChangeRow, Watching, BundleAge>> {};

// The copy follows what it can of a bundle that changes while it is copied, and what it cannot
// follow is a failure: Success always means the destination holds what the bundle holds.
TEST_P(ChangeDuringTheCopy, EndsInSuccessOnlyWithTheWholeBundle) {
    const auto& [row, watching, age] = GetParam();
    std::optional<NoChangeWatching> unwatched;
    if (watching == Watching::Unwatched) {
        unwatched.emplace();
    }
    InstallFolders::writeTree(folders.bundle(), row.bundle);
    if (age == BundleAge::WrittenBefore) {
        waitOutTheClockStep();
    }
    folders.installIllustrator(kCS3);
    const QString bundle = folders.bundle();

    const ChangeOnceCopied change(destination() + "/" + row.after, [&] { row.change(bundle); });
    install();

    ASSERT_TRUE(change.done());
    const QString outcome = QString::fromUtf8(row.outcome);
    QStringList windows{outcome, "windowMain"};
    windows.sort();
    EXPECT_EQ(openWindowNames(), windows);
    if (outcome == QLatin1String("windowsSuccess")) {
        EXPECT_EQ(byteTree(destination()), byteTree(bundle));
    }
}

void exchange(const QString& first, const QString& second) {
    ASSERT_EQ(::renameat2(AT_FDCWD, QFile::encodeName(first).constData(), AT_FDCWD,
                          QFile::encodeName(second).constData(), RENAME_EXCHANGE),
              0)
        << std::strerror(errno);
}

// A copy of the folder beside it, named as it with ".twin" added, whose files have the same names
// and sizes but other bytes, as the next version of a bundle may have. Answers its path.
QString twinOf(const QString& folder) {
    const QString twin = folder + ".twin";
    const std::filesystem::path from(QFile::encodeName(folder).toStdString());
    const std::filesystem::path to(QFile::encodeName(twin).toStdString());
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(to)) {
        if (entry.is_regular_file()) {
            const std::string otherBytes(std::filesystem::file_size(entry.path()), '#');
            std::ofstream(entry.path(), std::ios::binary | std::ios::trunc) << otherBytes;
        }
    }
    return twin;
}

// The file rewritten in place with as many bytes, other ones.
void rewriteWithSameSize(const QString& file) {
    QFile rewritten(file);
    const qint64 size = rewritten.size();
    ASSERT_GT(size, 0);
    ASSERT_TRUE(rewritten.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(rewritten.write(QByteArray(size, '#')), size);
}

const QStringList kVersionedBundle{"Contents/Info.plist", "Contents/MacOS/1", "Contents/MacOS/2",
                                   "Contents/MacOS/3", "Contents/Resources/r"};

INSTANTIATE_TEST_SUITE_P(
    EveryKindOfChange, ChangeDuringTheCopy,
    ::testing::Combine(
        ::testing::Values(
            ChangeRow{"EntryAdded",
                      {"a", "b"},
                      "a",
                      [](const QString& bundle) { InstallFolders::writeTree(bundle, {"z"}); },
                      "windowsSuccess"},
            // A file and a folder with what it holds, moved in from outside the bundle.
            ChangeRow{"EntriesMovedIn",
                      {"a", "b"},
                      "a",
                      [](const QString& bundle) {
                          InstallFolders::writeTree(bundle + "/..", {"outside/y", "outside/z/in"});
                          ASSERT_TRUE(QDir().rename(bundle + "/../outside/y", bundle + "/y"));
                          ASSERT_TRUE(QDir().rename(bundle + "/../outside/z", bundle + "/z"));
                      },
                      "windowsSuccess"},
            ChangeRow{"EntryMovedIntoASubFolder",
                      {"a/1", "a/2", "b"},
                      "a/1",
                      [](const QString& bundle) {
                          InstallFolders::writeTree(bundle + "/..", {"outside/3"});
                          ASSERT_TRUE(QDir().rename(bundle + "/../outside/3", bundle + "/a/3"));
                      },
                      "windowsSuccess"},
            ChangeRow{"EntryRemovedAhead",
                      {"a", "b", "c"},
                      "a",
                      [](const QString& bundle) { ASSERT_TRUE(QFile::remove(bundle + "/c")); },
                      "windowsSuccess"},
            // The entries after the copied one move up by one, so that one of them is passed over.
            ChangeRow{"EntryRemovedBehind",
                      {"a", "b", "c"},
                      "a",
                      [](const QString& bundle) { ASSERT_TRUE(QFile::remove(bundle + "/a")); },
                      "windowFailure"},
            // The folder being copied is no longer the one at its path, and the copy is a mix of
            // the two versions.
            ChangeRow{"ParentFolderSwapped",
                      {"Contents/MacOS/1", "Contents/MacOS/2", "Contents/MacOS/3"},
                      "Contents/MacOS/1",
                      [](const QString& bundle) {
                          InstallFolders::writeTree(bundle + "/..", {"new/MacOS/1", "new/MacOS/2",
                                                                     "new/MacOS/3", "new/MacOS/4"});
                          exchange(bundle + "/Contents", bundle + "/../new");
                      },
                      "windowFailure"},
            // A version whose files have the same names and sizes exchanged in mid-way leaves a
            // copy that mixes the two, whatever level of the tree it is exchanged at.
            ChangeRow{"Untouched", kVersionedBundle, "Contents/MacOS/1", [](const QString&) {},
                      "windowsSuccess"},
            ChangeRow{"BundleExchangedForSameSizes", kVersionedBundle, "Contents/MacOS/1",
                      [](const QString& bundle) { exchange(bundle, twinOf(bundle)); },
                      "windowFailure"},
            ChangeRow{"ContentsExchangedForSameSizes", kVersionedBundle, "Contents/MacOS/1",
                      [](const QString& bundle) {
                          exchange(bundle + "/Contents", twinOf(bundle + "/Contents"));
                      },
                      "windowFailure"},
            ChangeRow{
                "FolderBeingCopiedExchangedForSameSizes", kVersionedBundle, "Contents/MacOS/1",
                [](const QString& bundle) {
                    exchange(bundle + "/Contents/MacOS", twinOf(bundle + "/Contents/MacOS"));
                },
                "windowFailure"},
            ChangeRow{
                "CopiedFileRewrittenWithSameSize", kVersionedBundle, "Contents/MacOS/1",
                [](const QString& bundle) { rewriteWithSameSize(bundle + "/Contents/MacOS/1"); },
                "windowFailure"}),
        ::testing::Values(Watching::Watched, Watching::Unwatched),
        ::testing::Values(BundleAge::JustWritten, BundleAge::WrittenBefore)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == Watching::Watched ? "" : "Unwatched") +
               (std::get<2>(info.param) == BundleAge::JustWritten ? "" : "WrittenBefore");
    });

struct SwapRow {
    const char* name;
    QString folder; // of the destination, swapped for a link; empty for the bundle folder itself
    QString landed; // in the filters folder: where the bundle's last file went once it was moved
};

void PrintTo(const SwapRow& row, std::ostream* out) {
    *out << row.name;
}

class FolderOfTheCopySwappedForALink : public InstallCopy,
                                       public ::testing::WithParamInterface<SwapRow> {};

// Another program moves a folder of the destination away while the copy writes into it and puts a
// link to a folder outside in its place: the copy goes on writing into the folder it made, wherever
// that is now, and nothing lands in the outside folder. The destination no longer holds the bundle.
TEST_P(FolderOfTheCopySwappedForALink, WritesNothingOutsideTheDestination) {
    const SwapRow& row = GetParam();
    InstallFolders::writeTree(folders.bundle(), kVersionedBundle + QStringList{"Contents/z/1"});
    folders.installIllustrator(kCS3);
    const QString outside = folders.root() + "/outside";
    InstallFolders::writeTree(outside, {"mine"});
    const QString swapped = row.folder.isEmpty() ? destination() : destination() + "/" + row.folder;

    const ChangeOnceCopied change(destination() + "/Contents/MacOS/1", [&] {
        ASSERT_TRUE(QDir().rename(swapped, swapped + ".moved"));
        ASSERT_TRUE(QFile::link(outside, swapped));
    });
    install();

    ASSERT_TRUE(change.done());
    EXPECT_EQ(openWindowNames(), (QStringList{"windowFailure", "windowMain"}));
    EXPECT_EQ(InstallFolders::readTree(outside), QStringList{"mine=mine"});
    const QString filters = folders.applications() + "/" + InstallFolders::filtersOf(kCS3);
    EXPECT_TRUE(QFileInfo(filters + "/" + row.landed).isFile())
        << "the rest of the copy went into the folder it made";
}

INSTANTIATE_TEST_SUITE_P(
    AtEveryDepth, FolderOfTheCopySwappedForALink,
    ::testing::Values(SwapRow{"BundleFolder", {}, "Marigold.aip.moved/Contents/z/1"},
                      SwapRow{"Contents", "Contents", "Marigold.aip/Contents.moved/z/1"},
                      SwapRow{"FolderBeingWritten", "Contents/MacOS",
                              "Marigold.aip/Contents/MacOS.moved/3"}),
    [](const auto& info) { return std::string(info.param.name); });

struct DeepRow {
    const char* name;
    QStringList bundle;
    QString deepest; // the entry of the bundle whose copy's path is 4,095 bytes long
    int presses;     // of Install
};

void PrintTo(const DeepRow& row, std::ostream* out) {
    *out << row.name;
}

class DestinationAtTheLongestPath : public InstallerTest,
                                    public ::testing::WithParamInterface<DeepRow> {};

// The longest path the system takes is 4,095 bytes. A copy whose own path is that long is made,
// and made again over an earlier one, although no longer name would fit at that depth.
TEST_P(DestinationAtTheLongestPath, IsInstalledLikeAnyOther) {
    const DeepRow& row = GetParam();
    InstallFolders::writeTree(folders.bundle(), row.bundle);
    const QString suffix = "/" + InstallFolders::filtersOf(kCS3) + "/Marigold.aip/" + row.deepest;
    QString applications = folders.root() + "/deep";
    for (qsizetype left = 4095 - applications.size() - suffix.size(); left > 0;) {
        // Names of 200 bytes or fewer, none empty.
        qsizetype step = std::min<qsizetype>(left, 200);
        if (left - step == 1) {
            --step;
        }
        applications += "/" + QString(step - 1, QLatin1Char('p'));
        left -= step;
    }
    ASSERT_EQ(QFile::encodeName(applications + suffix).size(), 4095);
    ASSERT_TRUE(QDir().mkpath(applications + "/" + InstallFolders::filtersOf(kCS3)));
    const ScopedSetting setting("APPLICATIONS_DIR", QFile::encodeName(applications));
    const QString destination =
        applications + "/" + InstallFolders::filtersOf(kCS3) + "/Marigold.aip";

    mainWindow->radioCS3()->click();
    for (int press = 0; press < row.presses; ++press) {
        mainWindow->buttonInstall()->click();
        EXPECT_EQ(openWindowNames(), (QStringList{"windowMain", "windowsSuccess"}))
            << "press " << press + 1;
    }
    EXPECT_EQ(InstallFolders::readTree(destination), InstallFolders::readTree(folders.bundle()));
}

INSTANTIATE_TEST_SUITE_P(
    EveryKindOfEntry, DestinationAtTheLongestPath,
    ::testing::Values(DeepRow{"File", {"Contents/file"}, "Contents/file", 1},
                      DeepRow{"FileOverAnEarlierCopy", {"Contents/file"}, "Contents/file", 2},
                      DeepRow{"Link", {"Contents/link -> elsewhere"}, "Contents/link", 1},
                      DeepRow{"EmptyFolder", {"Contents/folder/"}, "Contents/folder", 2}),
    [](const auto& info) { return std::string(info.param.name); });

enum class FolderTimes {
    Past,  // set long before the install
    Ahead, // an hour ahead of the clock
};

struct ShapeRow {
    const char* name;
    QStringList bundle;
    int folders; // the bundle folder and every folder in it
    FolderTimes times = FolderTimes::Past;
};

void PrintTo(const ShapeRow& row, std::ostream* out) {
    *out << row.name;
}

QStringList manyFiles(const QString& folder, int files) {
    QStringList entries;
    for (int file = 0; file < files; ++file) {
        entries.append(QStringLiteral("%1file%2").arg(folder).arg(file));
    }
    return entries;
}

class ListingsOfTheCopy : public InstallCopy,
                          public ::testing::WithParamInterface<std::tuple<ShapeRow, Watching>> {};

// Every folder of the bundle is listed once, whether or not its changes can be watched and
// whatever times its folders carry: listing a folder again for each of its entries would make a
// large bundle take minutes.
TEST_P(ListingsOfTheCopy, ListEachFolderOnce) {
    const auto& [row, watching] = GetParam();
    std::optional<NoChangeWatching> unwatched;
    if (watching == Watching::Unwatched) {
        unwatched.emplace();
    }
    InstallFolders::writeTree(folders.bundle(), row.bundle);
    if (row.times == FolderTimes::Ahead) {
        dateFoldersAhead(folders.bundle());
    } else {
        dateFoldersBack(folders.bundle());
    }
    folders.installIllustrator(kCS3);

    const ListingCount count;
    install();

    EXPECT_EQ(openWindowNames(), (QStringList{"windowMain", "windowsSuccess"}));
    EXPECT_EQ(count.listings(), static_cast<std::uint64_t>(row.folders));
    EXPECT_EQ(byteTree(destination()), byteTree(folders.bundle()));
}

INSTANTIATE_TEST_SUITE_P(
    EveryShape, ListingsOfTheCopy,
    ::testing::Combine(
        ::testing::Values(ShapeRow{"Flat", manyFiles({}, 300), 1},
                          ShapeRow{"Nested",
                                   manyFiles("a/", 40) + manyFiles("a/b/", 40) +
                                       manyFiles("a/c/", 40) + manyFiles("d/", 40) +
                                       QStringList{"e/"},
                                   6},
                          ShapeRow{"FlatDatedAhead", manyFiles({}, 300), 1, FolderTimes::Ahead},
                          ShapeRow{"NestedDatedAhead",
                                   manyFiles("a/", 40) + manyFiles("a/b/", 40) + QStringList{"e/"},
                                   4, FolderTimes::Ahead}),
        ::testing::Values(Watching::Watched, Watching::Unwatched)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == Watching::Watched ? "" : "Unwatched");
    });

} // namespace
