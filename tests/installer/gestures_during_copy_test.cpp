// What a person may do in the main window while the copy lets the event loop run: press Install
// again, close the window, open and close the quit confirmation.

#include "installer_test.h"

#include "critical_messages.h"
#include "user_input.h"

#include "window_cancel.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace {

const QString kCS3 = QStringLiteral("Adobe Illustrator CS3");

// Enough files that a gesture made part-way lands while the copy still has work to do, a folder
// of them among them.
QStringList bundleFiles() {
    QStringList files;
    for (const char* folder : {"Contents/MacOS/", "Contents/Resources/"}) {
        for (int file = 0; file < 10; ++file) {
            files.append(QStringLiteral("%1file%2").arg(QLatin1String(folder)).arg(file));
        }
    }
    return files;
}

// The entry of the bundle after whose copy the gesture is made.
const QString kGestureAfter = QStringLiteral("Contents/MacOS/file4");

struct GestureRow {
    const char* name;
    std::function<void(windowMain* main)> gesture;
    QStringList windowsAfterGesture; // the open windows right after the gesture
    QStringList windowsAtEnd;        // the open windows once the copy is over
};

void PrintTo(const GestureRow& row, std::ostream* out) {
    *out << row.name;
}

class GestureDuringTheCopy : public InstallerTest,
                             public ::testing::WithParamInterface<GestureRow> {
protected:
    QString destination() const {
        return folders.applications() + "/" + InstallFolders::filtersOf(kCS3) + "/Marigold.aip";
    }

    // Makes the row's gesture once, at the first yield of the copy at which the gesture's entry
    // is in the destination.
    void gestureOnceCopied(QTimer& everyYield, bool& made) {
        everyYield.setInterval(0);
        QObject::connect(&everyYield, &QTimer::timeout, [this, &made] {
            if (!made && QFileInfo::exists(destination() + "/" + kGestureAfter)) {
                made = true;
                GetParam().gesture(mainWindow);
            }
        });
        everyYield.start();
    }
};

// The gesture neither starts a copy of its own nor takes the window from under the copy that runs;
// that copy goes on to its end, and its one outcome window opens only once it is over.
TEST_P(GestureDuringTheCopy, LetsTheCopyEndAndReportOnce) {
    const GestureRow& row = GetParam();
    InstallFolders::writeTree(folders.bundle(), bundleFiles());
    folders.installIllustrator(kCS3);
    clickWithMouse(mainWindow->radioCS3());
    CriticalMessages report;

    const QPointer<windowMain> main = mainWindow;
    bool made = false;
    QStringList copiedBefore;
    QStringList copiedAfter;
    QStringList windowsAfterGesture;
    QStringList seenDuringTheCopy; // what the later yields of the copy found amiss
    // Only a running copy lets this timer fire: the test runs no event loop of its own, and the
    // press of Install below returns as soon as its handler has.
    QTimer everyYield;
    everyYield.setInterval(0);
    QObject::connect(&everyYield, &QTimer::timeout, [&] {
        if (!made) {
            if (QFileInfo::exists(destination() + "/" + kGestureAfter)) {
                made = true;
                copiedBefore = InstallFolders::readTree(destination());
                row.gesture(main);
                copiedAfter = InstallFolders::readTree(destination());
                windowsAfterGesture = openWindowNames();
            }
            return;
        }
        if (main.isNull()) {
            seenDuringTheCopy.append("main window deleted");
        }
        for (const QString& window : openWindowNames()) {
            if (window != QLatin1String("windowMain") && window != QLatin1String("windowCancel")) {
                seenDuringTheCopy.append(window + " open");
            }
        }
    });
    everyYield.start();
    main->buttonInstall()->click();
    everyYield.stop();

    ASSERT_TRUE(made);
    EXPECT_EQ(copiedAfter, copiedBefore) << "the gesture copied something itself";
    EXPECT_EQ(windowsAfterGesture, row.windowsAfterGesture);
    seenDuringTheCopy.removeDuplicates();
    EXPECT_EQ(seenDuringTheCopy, QStringList{});
    EXPECT_EQ(openWindowNames(), row.windowsAtEnd);
    EXPECT_EQ(InstallFolders::readTree(destination()), InstallFolders::readTree(folders.bundle()));
    EXPECT_EQ(report.messages, QStringList{});
    // A closed window goes once the press that ran while it closed has returned.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(main.isNull(), !row.windowsAtEnd.contains(QStringLiteral("windowMain")));
}

// Run as the program runs, in its event loop and ending when its last window closes: whatever the
// gesture, the installer goes on, with the copy's outcome window open once the copy is over.
TEST_P(GestureDuringTheCopy, KeepsTheInstallerRunning) {
    InstallFolders::writeTree(folders.bundle(), bundleFiles());
    folders.installIllustrator(kCS3);
    clickWithMouse(mainWindow->radioCS3());
    const QuitOnLastWindowClosed asTheProgram;

    bool made = false;
    QTimer everyYield;
    gestureOnceCopied(everyYield, made);
    const int status = pressInEventLoop(mainWindow->buttonInstall());
    everyYield.stop();

    ASSERT_TRUE(made);
    EXPECT_EQ(status, kLoopStillRunning);
    EXPECT_EQ(openWindowNames(), GetParam().windowsAtEnd);
    EXPECT_EQ(InstallFolders::readTree(destination()), InstallFolders::readTree(folders.bundle()));
}

INSTANTIATE_TEST_SUITE_P(
    InTheMainWindow, GestureDuringTheCopy,
    ::testing::Values(GestureRow{"InstallPressedAgain",
                                 [](windowMain* main) { clickWithMouse(main->buttonInstall()); },
                                 {"windowMain"},
                                 {"windowMain", "windowsSuccess"}},
                      // The window system's close request: the close box, or Alt+F4.
                      GestureRow{
                          "MainWindowClosed",
                          [](windowMain* main) { EXPECT_TRUE(main->windowHandle()->close()); },
                          {},
                          {"windowsSuccess"}},
                      GestureRow{"MainWindowClosedBehindTheConfirmation",
                                 [](windowMain* main) {
                                     clickWithMouse(main->buttonCancel());
                                     EXPECT_TRUE(main->windowHandle()->close());
                                 },
                                 {"windowCancel"},
                                 {"windowCancel", "windowsSuccess"}},
                      GestureRow{"CancelThenNo",
                                 [](windowMain* main) {
                                     clickWithMouse(main->buttonCancel());
                                     clickWithMouse(windowCancel::instance()->buttonNo());
                                 },
                                 {"windowMain"},
                                 {"windowMain", "windowsSuccess"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
