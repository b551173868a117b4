// The installer program itself, copied into a folder of its own with or without a bundle beside
// it, driven through its real windows and judged by its exit status and the files it copied.

#include "install_folders.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// The bundle's entries, given relative to the folder where the program lies.
const QStringList kBundle{"Marigold.aip/Contents/MacOS/Marigold",
                          "Marigold.aip/Contents/Resources/"};

// A bundle big enough that a press during its copy lands before the copy is over.
QStringList largeBundle() {
    // Adds 300 files, part0 to part299, to the two entries of kBundle.
    QStringList bundle = kBundle;
    for (int file = 0; file < 300; ++file) {
        bundle.append(QStringLiteral("Marigold.aip/Contents/Resources/part%1").arg(file));
    }
    return bundle;
}

struct ProgramRoad {
    const char* name;
    // Paths written beside the program, folders where they end in a slash.
    QStringList besideProgram;
    // The Illustrator applications that are installed before the program runs.
    QStringList installed;
    // The presses handed to the presser plugin. The names are joined with + or >, and only the row
    // whose presses come during the copy uses >.
    const char* presses;
    // The application that must end up with the copy. It is left empty when no application must
    // get one.
    QString copiedInto;
    bool copyCut = false; // the copy stopped part-way
};

void PrintTo(const ProgramRoad& row, std::ostream* out) {
    *out << row.name;
}

class InstallerProgram : public ::testing::TestWithParam<ProgramRoad> {
protected:
    InstallFolders folders;
};

TEST_P(InstallerProgram, QuitsWithStatusZero) {
    const ProgramRoad& road = GetParam();
    // The built program is copied into a folder of its own, so that what lies beside it can be
    // laid out for each row.
    const QString program = folders.programFolder() + "/marigold-installer";
    ASSERT_TRUE(QFile::copy(QStringLiteral(MGD_INSTALLER_PROGRAM), program));
    InstallFolders::writeTree(folders.programFolder(), road.besideProgram);
    for (const QString& application : road.installed) {
        folders.installIllustrator(application);
    }

    QProcess installer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform runs the windows without a display. APPLICATIONS_DIR points the
    // installer at the test's applications folder.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("APPLICATIONS_DIR", folders.applications());
    // The plugin path and the generic plugin spec load mgdpresser, with the row's presses after
    // the colon.
    environment.insert("QT_PLUGIN_PATH", QStringLiteral(MGD_PRESSER_PLUGIN_DIR));
    environment.insert("QT_QPA_GENERIC_PLUGINS", QStringLiteral("mgdpresser:") + road.presses);
    installer.setProcessEnvironment(environment);
    // The program's output goes straight to the test's own output.
    installer.setProcessChannelMode(QProcess::ForwardedChannels);
    installer.start(program, {});

    // A hung program is a failure, not a wait for the test runner's own limit.
    ASSERT_TRUE(installer.waitForFinished(120'000));
    EXPECT_EQ(installer.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(installer.exitCode(), 0);

    const QString filters = QStringLiteral("/Plug-ins.localized/Illustrator Filters.localized");
    for (const QString& application : road.installed) {
        const QString copy = folders.applications() + "/" + application + filters + "/Marigold.aip";
        // A cut copy must hold something, but fewer than half of the entries that readTree finds
        // in the bundle.
        if (application == road.copiedInto && road.copyCut) {
            const QStringList copied = InstallFolders::readTree(copy);
            EXPECT_FALSE(copied.isEmpty());
            EXPECT_LT(copied.size(), InstallFolders::readTree(folders.bundle()).size() / 2);
        } else if (application == road.copiedInto) {
            EXPECT_EQ(InstallFolders::readTree(copy), InstallFolders::readTree(folders.bundle()));
        } else {
            // Every other installed application must get no copy at all.
            EXPECT_FALSE(QFileInfo::exists(copy)) << copy.toStdString();
        }
    }
}

// FailureThenFinish writes Marigold.aip as a file, with no trailing slash, so the copy fails.
// NoVersionThenOkThenYes leaves copiedInto empty, so no application may get a copy.
INSTANTIATE_TEST_SUITE_P(
    EveryQuittingRoad, InstallerProgram,
    ::testing::Values(ProgramRoad{"CancelThenYes", {}, {}, "buttonCancel+buttonYes", {}},
                      ProgramRoad{"NoBundleThenFinish",
                                  {},
                                  {"Adobe Illustrator CS3"},
                                  "radioCS3+buttonInstall+buttonFileNotFoundFinish",
                                  {}},
                      ProgramRoad{"SuccessThenFinish",
                                  kBundle,
                                  {"Adobe Illustrator CS4", "Adobe Illustrator CS5.1"},
                                  "radioCS5+buttonInstall+buttonSuccessFinish",
                                  "Adobe Illustrator CS5.1"},
                      ProgramRoad{"SuccessThenYes",
                                  kBundle,
                                  {"Adobe Illustrator CS4"},
                                  "radioCS4+buttonInstall+buttonCancel+buttonYes",
                                  "Adobe Illustrator CS4"},
                      // Yes during the copy ends the program without waiting for the copy.
                      ProgramRoad{"YesDuringTheCopy",
                                  largeBundle(),
                                  {"Adobe Illustrator CS4"},
                                  "radioCS4+buttonInstall>buttonCancel>buttonYes",
                                  "Adobe Illustrator CS4",
                                  true},
                      ProgramRoad{"FailureThenFinish",
                                  {"Marigold.aip"},
                                  {"Adobe Illustrator CS4"},
                                  "radioCS4+buttonInstall+buttonFailureFinish",
                                  {}},
                      ProgramRoad{"NoVersionThenOkThenYes",
                                  kBundle,
                                  {"Adobe Illustrator CS4"},
                                  "buttonInstall+buttonNoVersionOK+buttonCancel+buttonYes",
                                  {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
