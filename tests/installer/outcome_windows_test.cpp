// The outcome windows: one per class, their buttons, and the roads that end the installer.

#include "installer_test.h"
#include "url_recorder.h"

#include "window_cancel.h"
#include "window_failure.h"
#include "window_file_not_found.h"
#include "window_folder_not_found.h"
#include "window_no_version.h"
#include "windows_success.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWindow>

#include <functional>

namespace {

using OutcomeWindows = InstallerTest;

TEST_F(OutcomeWindows, InstallTwiceWithNoVersionKeepsOneWindow) {
    mainWindow->buttonInstall()->click();
    windowNoVersion* first = openWindow<windowNoVersion>();
    mainWindow->activateWindow();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), mainWindow);

    mainWindow->buttonInstall()->click();
    QCoreApplication::processEvents();

    EXPECT_EQ(openWindow<windowNoVersion>(), first);
    EXPECT_EQ(QApplication::activeWindow(), first) << "brought to the front";
    EXPECT_EQ(openWindowNames(), (QStringList{"windowMain", "windowNoVersion"}));
}

// Shown again, a window the user minimised comes back restored and in front.
TEST_F(OutcomeWindows, MinimisedWindowComesBackRestoredAndRaised) {
    mainWindow->buttonInstall()->click();
    windowNoVersion* first = openWindow<windowNoVersion>();
    first->showMinimized();
    mainWindow->activateWindow();
    QCoreApplication::processEvents();
    ASSERT_TRUE(first->isMinimized());

    mainWindow->buttonInstall()->click();
    QCoreApplication::processEvents();

    EXPECT_EQ(openWindow<windowNoVersion>(), first);
    EXPECT_FALSE(first->isMinimized());
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), first);
}

struct ClosingRow {
    const char* name;
    bool byCloseBox;
};

void PrintTo(const ClosingRow& row, std::ostream* out) {
    *out << row.name;
}

class NoVersionClosing : public InstallerTest, public ::testing::WithParamInterface<ClosingRow> {};

TEST_P(NoVersionClosing, ClosesOnlyItselfAndComesBackFresh) {
    mainWindow->buttonInstall()->click();
    QPointer<windowNoVersion> first = openWindow<windowNoVersion>();

    if (GetParam().byCloseBox) {
        EXPECT_TRUE(first->windowHandle()->close());
    } else {
        first->buttonNoVersionOK()->click();
    }
    EXPECT_EQ(openWindowNames(), QStringList{"windowMain"});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());

    mainWindow->buttonInstall()->click();
    windowNoVersion* fresh = openWindow<windowNoVersion>();
    EXPECT_EQ(fresh->labelNoVersion()->text(),
              QStringLiteral("Please choose an Illustrator version."));
    EXPECT_EQ(fresh->size(), QSize(309, 92));
}

INSTANTIATE_TEST_SUITE_P(ByOkAndCloseBox, NoVersionClosing,
                         ::testing::Values(ClosingRow{"OK", false}, ClosingRow{"CloseBox", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OutcomeWindows, TryAgainClosesOnlyItsWindowAndKeepsTheChoice) {
    folders.writeTree(folders.programFolder(), {"Marigold.aip/"});
    mainWindow->radioCS3()->click();
    mainWindow->buttonCancel()->click();
    mainWindow->buttonInstall()->click();

    openWindow<windowFolderNotFound>()->buttonFolderNotFoundTryAgain()->click();

    EXPECT_EQ(openWindowNames(), (QStringList{"windowCancel", "windowMain"}));
    EXPECT_EQ(mainWindow->getSelectedVersion(), QStringLiteral("CS3"));
    mainWindow->buttonInstall()->click();
    EXPECT_EQ(openWindowNames(),
              (QStringList{"windowCancel", "windowFolderNotFound", "windowMain"}));
}

struct CloseBoxRow {
    const char* name;
    std::function<gui::Window*()> open;
    bool closeBox;
};

void PrintTo(const CloseBoxRow& row, std::ostream* out) {
    *out << row.name;
}

class CloseBox : public InstallerTest, public ::testing::WithParamInterface<CloseBoxRow> {};

// What the window system's close request does: only a window with a close box lets it through.
// The program itself can still close any window.
TEST_P(CloseBox, DecidesWhetherTheWindowMayClose) {
    gui::Window* window = GetParam().open();
    QCloseEvent request;
    QSpontaneKeyEvent::setSpontaneous(&request);

    QApplication::instance()->notify(window, &request);

    EXPECT_EQ(request.isAccepted(), GetParam().closeBox);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWindow, CloseBox,
    ::testing::Values(
        CloseBoxRow{"windowMain", [] { return windowMain::instance(); }, true},
        CloseBoxRow{"windowCancel", [] { return windowCancel::instance(); }, true},
        CloseBoxRow{"windowNoVersion", [] { return windowNoVersion::instance(); }, true},
        CloseBoxRow{"windowFolderNotFound", [] { return windowFolderNotFound::instance(); }, true},
        CloseBoxRow{"windowFileNotFound", [] { return windowFileNotFound::instance(); }, false},
        CloseBoxRow{"windowsSuccess", [] { return windowsSuccess::instance(); }, false},
        CloseBoxRow{"windowFailure", [] { return windowFailure::instance(); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct QuitRow {
    const char* name;
    std::function<QAbstractButton*()> button;
    bool opensDownloadPage;
};

void PrintTo(const QuitRow& row, std::ostream* out) {
    *out << row.name;
}

class QuittingButton : public InstallerTest, public ::testing::WithParamInterface<QuitRow> {
protected:
    UrlRecorder browser;
};

TEST_P(QuittingButton, EndsTheInstallerWithStatusZero) {
    // Quitting works the same with other windows open.
    mainWindow->buttonInstall()->click();

    EXPECT_EQ(pressInEventLoop(GetParam().button()), 0);

    const QList<QUrl> expected = GetParam().opensDownloadPage
                                     ? QList<QUrl>{QUrl("https://marigold.example.com/download/")}
                                     : QList<QUrl>{};
    EXPECT_EQ(browser.opened, expected);
}

INSTANTIATE_TEST_SUITE_P(
    EveryQuittingButton, QuittingButton,
    ::testing::Values(
        QuitRow{"Yes", [] { return windowCancel::instance()->buttonYes(); }, false},
        QuitRow{"FileNotFoundFinish",
                [] { return windowFileNotFound::instance()->buttonFileNotFoundFinish(); }, false},
        QuitRow{"Download", [] { return windowFileNotFound::instance()->buttonDownload(); }, true},
        QuitRow{"SuccessFinish", [] { return windowsSuccess::instance()->buttonSuccessFinish(); },
                false},
        QuitRow{"FailureFinish", [] { return windowFailure::instance()->buttonFailureFinish(); },
                false},
        QuitRow{"Help", [] { return windowFailure::instance()->buttonHelp(); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OutcomeWindows, DownloadAndHelpOpenTheOneAddressOfTheSetting) {
    const QByteArray previous = qgetenv("MARIGOLD_DOWNLOAD_URL");
    qputenv("MARIGOLD_DOWNLOAD_URL", "https://downloads.test/marigold/");
    UrlRecorder browser;

    EXPECT_EQ(pressInEventLoop(windowFileNotFound::instance()->buttonDownload()), 0);
    EXPECT_EQ(pressInEventLoop(windowFailure::instance()->buttonHelp()), 0);

    EXPECT_EQ(browser.opened, (QList<QUrl>{QUrl("https://downloads.test/marigold/"),
                                           QUrl("https://downloads.test/marigold/")}));
    if (previous.isNull()) {
        qunsetenv("MARIGOLD_DOWNLOAD_URL");
    } else {
        qputenv("MARIGOLD_DOWNLOAD_URL", previous);
    }
}

struct KeyboardRow {
    const char* name;
    std::function<gui::Window*()> open;
};

void PrintTo(const KeyboardRow& row, std::ostream* out) {
    *out << row.name;
}

class ReturnAndEscape : public InstallerTest, public ::testing::WithParamInterface<KeyboardRow> {};

// Neither key presses a button, whichever button has the focus.
TEST_P(ReturnAndEscape, PressNoButton) {
    gui::Window* window = GetParam().open();
    window->activateWindow();
    const QStringList before = openWindowNames();

    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        SCOPED_TRACE(button->objectName().toStdString());
        QSignalSpy presses(button, &QPushButton::clicked);
        button->setFocus();
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            QTest::keyClick(button, key);
        }
        EXPECT_EQ(presses.count(), 0);
    }
    EXPECT_EQ(openWindowNames(), before);
    EXPECT_TRUE(window->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    EveryWindow, ReturnAndEscape,
    ::testing::Values(
        KeyboardRow{"windowMain", [] { return windowMain::instance(); }},
        KeyboardRow{"windowCancel", [] { return windowCancel::instance(); }},
        KeyboardRow{"windowNoVersion", [] { return windowNoVersion::instance(); }},
        KeyboardRow{"windowFileNotFound", [] { return windowFileNotFound::instance(); }},
        KeyboardRow{"windowsSuccess", [] { return windowsSuccess::instance(); }},
        KeyboardRow{"windowFailure", [] { return windowFailure::instance(); }},
        KeyboardRow{"windowFolderNotFound", [] { return windowFolderNotFound::instance(); }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
