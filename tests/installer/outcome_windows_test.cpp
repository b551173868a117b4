// The outcome windows: one per class, their buttons, and the roads that end the installer.

#include "installer_test.h"
#include "scoped_setting.h"
#include "url_recorder.h"
#include "user_input.h"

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
#include <QWindow>

#include <functional>
#include <optional>

namespace {

using OutcomeWindows = InstallerTest;

// A second Install with no version chosen reuses the windowNoVersion that is already open and
// brings it in front, instead of opening another.
TEST_F(OutcomeWindows, InstallTwiceWithNoVersionKeepsOneWindow) {
    clickWithMouse(mainWindow->buttonInstall());
    windowNoVersion* first = openWindow<windowNoVersion>();
    // The main window is made active first, so the test can see the second Install move the focus
    // to the other window.
    mainWindow->activateWindow();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), mainWindow);

    clickWithMouse(mainWindow->buttonInstall());
    QCoreApplication::processEvents();

    EXPECT_EQ(openWindow<windowNoVersion>(), first);
    EXPECT_EQ(QApplication::activeWindow(), first) << "brought to the front";
    EXPECT_EQ(openWindowNames(), (QStringList{"windowMain", "windowNoVersion"}));
}

// Shown again, a window the user minimised comes back restored and in front.
TEST_F(OutcomeWindows, MinimisedWindowComesBackRestoredAndRaised) {
    clickWithMouse(mainWindow->buttonInstall());
    windowNoVersion* first = openWindow<windowNoVersion>();
    first->showMinimized();
    mainWindow->activateWindow();
    QCoreApplication::processEvents();
    // Guards that the window really is minimised before Install is pressed again.
    ASSERT_TRUE(first->isMinimized());

    clickWithMouse(mainWindow->buttonInstall());
    QCoreApplication::processEvents();

    EXPECT_EQ(openWindow<windowNoVersion>(), first);
    EXPECT_FALSE(first->isMinimized());
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), first);
}

struct ClosingRow {
    const char* name;
    // True closes the window through its handle, as the close box does. False presses OK.
    bool byCloseBox;
};

void PrintTo(const ClosingRow& row, std::ostream* out) {
    *out << row.name;
}

class NoVersionClosing : public InstallerTest, public ::testing::WithParamInterface<ClosingRow> {};

TEST_P(NoVersionClosing, ClosesOnlyItselfAndComesBackFresh) {
    clickWithMouse(mainWindow->buttonInstall());
    QPointer<windowNoVersion> first = openWindow<windowNoVersion>();

    // Either way only windowNoVersion closes. Once its deferred delete runs, the QPointer reads
    // null, so the next Install must build a new window with its text and its 309 by 92 size.
    if (GetParam().byCloseBox) {
        EXPECT_TRUE(first->windowHandle()->close());
    } else {
        clickWithMouse(first->buttonNoVersionOK());
    }
    EXPECT_EQ(openWindowNames(), QStringList{"windowMain"});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());

    clickWithMouse(mainWindow->buttonInstall());
    windowNoVersion* fresh = openWindow<windowNoVersion>();
    EXPECT_EQ(fresh->labelNoVersion()->text(),
              QStringLiteral("Please choose an Illustrator version."));
    EXPECT_EQ(fresh->size(), QSize(309, 92));
}

INSTANTIATE_TEST_SUITE_P(ByOkAndCloseBox, NoVersionClosing,
                         ::testing::Values(ClosingRow{"OK", false}, ClosingRow{"CloseBox", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OutcomeWindows, TryAgainClosesOnlyItsWindowAndKeepsTheChoice) {
    // A bundle folder stands beside the program, but no Illustrator is installed. Install with CS3
    // chosen therefore ends in windowFolderNotFound.
    folders.writeTree(folders.programFolder(), {"Marigold.aip/"});
    clickWithMouse(mainWindow->radioCS3());
    clickWithMouse(mainWindow->buttonCancel());
    clickWithMouse(mainWindow->buttonInstall());

    // Try Again closes only its own window. The confirmation from Cancel stays open, and the CS3
    // choice stays.
    clickWithMouse(openWindow<windowFolderNotFound>()->buttonFolderNotFoundTryAgain());

    EXPECT_EQ(openWindowNames(), (QStringList{"windowCancel", "windowMain"}));
    EXPECT_EQ(mainWindow->getSelectedVersion(), QStringLiteral("CS3"));
    // Install again opens windowFolderNotFound anew beside the confirmation.
    clickWithMouse(mainWindow->buttonInstall());
    EXPECT_EQ(openWindowNames(),
              (QStringList{"windowCancel", "windowFolderNotFound", "windowMain"}));
}

struct OneClosingRow {
    const char* name;
    const char* window;
    const char* button; // pressed in the window; none for its close box
};

void PrintTo(const OneClosingRow& row, std::ostream* out) {
    *out << row.name;
}

class WithEveryWindowOpen : public InstallerTest,
                            public ::testing::WithParamInterface<OneClosingRow> {
protected:
    // The names of all seven windows, in alphabetical order, built once on first use and compared
    // with openWindowNames.
    static const QStringList& everyWindow() {
        static const QStringList names{
            "windowCancel", "windowFailure",   "windowFileNotFound", "windowFolderNotFound",
            "windowMain",   "windowNoVersion", "windowsSuccess"};
        return names;
    }
};

// A window that closes takes no other window with it, whichever windows are open beside it.
TEST_P(WithEveryWindowOpen, ClosingOneLeavesTheOthers) {
    const OneClosingRow& row = GetParam();
    // Every secondary window is opened beside the main window, so each row closes one window among
    // all seven.
    windowCancel::instance()->showNonModal();
    windowNoVersion::instance()->showNonModal();
    windowFileNotFound::instance()->showNonModal();
    windowsSuccess::instance()->showNonModal();
    windowFailure::instance()->showNonModal();
    windowFolderNotFound::instance()->showNonModal();
    ASSERT_EQ(openWindowNames(), everyWindow());
    gui::Window* closing = nullptr;
    // Finds the open window whose class name is the row's window. The rows use the same string as
    // the name that openWindowNames reports.
    for (gui::Window* window : gui::Window::openWindows()) {
        if (window->metaObject()->className() == QByteArray(row.window)) {
            closing = window;
        }
    }
    ASSERT_NE(closing, nullptr);

    // A row with a button presses it. A row without one closes the window through its handle, as
    // the close box does.
    if (row.button != nullptr) {
        clickWithMouse(closing->control<QPushButton>(row.button));
    } else {
        EXPECT_TRUE(closing->windowHandle()->close());
    }

    // Only the closed window's name may drop out of the list.
    QStringList others = everyWindow();
    others.removeOne(QString::fromUtf8(row.window));
    EXPECT_EQ(openWindowNames(), others);
    // Each window that is left must still be visible, not merely counted as open.
    for (gui::Window* window : gui::Window::openWindows()) {
        EXPECT_TRUE(window->isVisible()) << window->metaObject()->className();
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryWayToClose, WithEveryWindowOpen,
    ::testing::Values(OneClosingRow{"OK", "windowNoVersion", "buttonNoVersionOK"},
                      OneClosingRow{"NoVersionCloseBox", "windowNoVersion", nullptr},
                      OneClosingRow{"TryAgain", "windowFolderNotFound",
                                    "buttonFolderNotFoundTryAgain"},
                      OneClosingRow{"FolderNotFoundCloseBox", "windowFolderNotFound", nullptr},
                      OneClosingRow{"No", "windowCancel", "buttonNo"},
                      OneClosingRow{"CancelCloseBox", "windowCancel", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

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
    // Marked as spontaneous, the close event looks to the window like the window system's close
    // request, not a close made by the program. notify delivers it straight to the window.
    QCloseEvent request;
    QSpontaneKeyEvent::setSpontaneous(&request);

    QApplication::instance()->notify(window, &request);

    // An accepted request means the window honours its close box.
    EXPECT_EQ(request.isAccepted(), GetParam().closeBox);
}

// windowFileNotFound, windowsSuccess and windowFailure refuse the request. The other four windows
// accept it.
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
    // Whether one address must be recorded as opened when the button is pressed.
    bool opensDownloadPage;
    // The download page setting; none keeps the default address.
    const char* downloadPage = nullptr;
};

void PrintTo(const QuitRow& row, std::ostream* out) {
    *out << row.name;
}

class QuittingButton : public InstallerTest, public ::testing::WithParamInterface<QuitRow> {
protected:
    // Its opened list holds each address that the pressed buttons asked to open.
    UrlRecorder browser;
};

TEST_P(QuittingButton, EndsTheInstallerWithStatusZero) {
    // Only rows that name a download page set MARIGOLD_DOWNLOAD_URL. The other rows run with the
    // default address.
    std::optional<ScopedSetting> page;
    if (GetParam().downloadPage != nullptr) {
        page.emplace("MARIGOLD_DOWNLOAD_URL", GetParam().downloadPage);
    }
    // Quitting works the same with other windows open.
    clickWithMouse(mainWindow->buttonInstall());

    // The button of each row must end the event loop with status 0.
    EXPECT_EQ(pressInEventLoop(GetParam().button()), 0);

    // The rows that open a page expect the default address exactly once. The rows whose address
    // cannot be opened expect nothing recorded, and still expect status 0.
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
        QuitRow{"Help", [] { return windowFailure::instance()->buttonHelp(); }, true},
        // An address that no browser can open: the installer quits all the same.
        QuitRow{"DownloadNoBrowserOpens",
                [] { return windowFileNotFound::instance()->buttonDownload(); }, false,
                "no-browser://["},
        QuitRow{"HelpNoBrowserOpens", [] { return windowFailure::instance()->buttonHelp(); }, false,
                "no-browser://["}),
    [](const auto& info) { return std::string(info.param.name); });

// Download and Help both open the address from the setting, so the same address is recorded once
// for each.
TEST_F(OutcomeWindows, DownloadAndHelpOpenTheOneAddressOfTheSetting) {
    const ScopedSetting page("MARIGOLD_DOWNLOAD_URL", "https://downloads.test/marigold/");
    UrlRecorder browser;

    EXPECT_EQ(pressInEventLoop(windowFileNotFound::instance()->buttonDownload()), 0);
    EXPECT_EQ(pressInEventLoop(windowFailure::instance()->buttonHelp()), 0);

    EXPECT_EQ(browser.opened, (QList<QUrl>{QUrl("https://downloads.test/marigold/"),
                                           QUrl("https://downloads.test/marigold/")}));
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
    // A button that closed its window would take the window with it.
    const QPointer<gui::Window> window = GetParam().open();
    // The window is made active, and the open windows are noted, so that the end can show no key
    // opened or closed one.
    window->activateWindow();
    const QStringList before = openWindowNames();

    // Each button in turn gets the focus and then receives Return, Enter and Escape. The spy
    // counts clicked signals, which must stay at zero.
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        SCOPED_TRACE(button->objectName().toStdString());
        QSignalSpy presses(button, &QPushButton::clicked);
        button->setFocus();
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            typeKey(window, key);
            // Stops at once when a key closed and deleted the window, before the next key is sent
            // to it.
            ASSERT_FALSE(window.isNull()) << "the window was closed";
        }
        EXPECT_EQ(presses.count(), 0);
    }
    EXPECT_EQ(openWindowNames(), before);
    EXPECT_TRUE(window->isVisible());
}

// The rows cover all seven windows, the main window included.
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
