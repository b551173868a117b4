// The install flow as a user meets it: choose a version, press Install, read the window that opens
// and the files that arrive in the filters folder.

#include "installer_test.h"

#include "window_failure.h"
#include "windows_success.h"

#include <QDir>
#include <QFile>
#include <QTimer>

#include <vector>

#include "critical_messages.h"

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

TEST_P(InstallOutcome, OpensItsWindowAndCopiesOnlyWhereItShould) {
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

    if (QString::fromUtf8(row.radio) != QLatin1String("none")) {
        mainWindow->findChild<QRadioButton*>(QString::fromUtf8(row.radio))->click();
    }
    mainWindow->buttonInstall()->click();

    QStringList windows{QString::fromUtf8(row.outcome), "windowMain"};
    windows.sort();
    EXPECT_EQ(openWindowNames(), windows);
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
        FlowRow{"SourceIsAFile", "radioCS4", Source::File, {kCS4}, {}, "windowFailure", {}},
        FlowRow{"SourceIsAFileOverAnEarlierCopy",
                "radioCS4",
                Source::File,
                {kCS4},
                {InstallFolders::filtersOf(kCS4) + "/Marigold.aip/Contents/Info.plist"},
                "windowFailure",
                {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct FailedCopyRow {
    const char* name;
    QStringList standing; // entries in the filters folder before the install
    QStringList after;    // every entry of the filters folder after it
};

void PrintTo(const FailedCopyRow& row, std::ostream* out) {
    *out << row.name;
}

class FailedCopy : public InstallerTest, public ::testing::WithParamInterface<FailedCopyRow> {};

// A folder that cannot be made or a file that cannot be copied fails the install, although the
// bundle folder may be there afterwards; everything else of the tree is still copied.
TEST_P(FailedCopy, ReportsFailure) {
    InstallFolders::writeTree(folders.bundle(), kBundle);
    folders.installIllustrator(kCS4);
    const QString filters = folders.applications() + "/" + InstallFolders::filtersOf(kCS4);
    InstallFolders::writeTree(filters, GetParam().standing);

    mainWindow->radioCS4()->click();
    mainWindow->buttonInstall()->click();

    EXPECT_EQ(openWindowNames(), (QStringList{"windowFailure", "windowMain"}));
    EXPECT_EQ(InstallFolders::readTree(filters), GetParam().after);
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
             "Marigold.aip/Contents/Resources/marigold.json=Contents/Resources/marigold.json"}}),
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

TEST_F(InstallCopy, EntryAddedDuringTheCopyIsCopiedToo) {
    InstallFolders::writeTree(folders.bundle(), {"a", "b"});
    folders.installIllustrator(kCS3);

    QTimer firstYield;
    firstYield.setSingleShot(true);
    firstYield.setInterval(0);
    QObject::connect(&firstYield, &QTimer::timeout,
                     [&] { InstallFolders::writeTree(folders.bundle(), {"z"}); });
    firstYield.start();
    install();

    EXPECT_EQ(InstallFolders::readTree(destination()), (QStringList{"a=a", "b=b", "z=z"}));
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

// A filters "folder" that is a file passes the folder test, but nothing can be formed inside it:
// the error escapes the handler to the report, no window opens, and the installer goes on.
TEST_F(InstallCopy, ErrorThatEscapesIsReportedAndTheInstallerGoesOn) {
    InstallFolders::writeTree(folders.bundle(), kBundle);
    InstallFolders::writeTree(
        folders.applications(),
        {"Adobe Illustrator CS3/Plug-ins.localized/Illustrator Filters.localized"});
    CriticalMessages report;

    install();

    EXPECT_EQ(openWindowNames(), QStringList{"windowMain"});
    ASSERT_EQ(report.messages.size(), 1);
    EXPECT_TRUE(report.messages.front().startsWith("Unhandled error: "));

    QFile(folders.applications() + "/" + InstallFolders::filtersOf(kCS3)).remove();
    folders.installIllustrator(kCS3);
    mainWindow->buttonInstall()->click();
    EXPECT_EQ(openWindowNames(), (QStringList{"windowMain", "windowsSuccess"}));
}

} // namespace
