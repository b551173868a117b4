// The version choice and the quit confirmation of the main window.

#include "installer_test.h"
#include "user_input.h"

#include "window_cancel.h"
#include "window_failure.h"
#include "window_file_not_found.h"
#include "window_folder_not_found.h"
#include "window_no_version.h"
#include "windows_success.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QWindow>

#include <algorithm>
#include <functional>

namespace {

using MainWindow = InstallerTest;

TEST_F(MainWindow, StartsWithNoVersionChosen) {
    EXPECT_EQ(openWindowNames(), QStringList{"windowMain"});
    EXPECT_FALSE(mainWindow->checkRadios());
    EXPECT_EQ(mainWindow->getSelectedVersion(), QString());
}

TEST_F(MainWindow, RadioButtonsFormOneGroup) {
    clickWithMouse(mainWindow->radioCS3());
    clickWithMouse(mainWindow->radioCS4());

    EXPECT_FALSE(mainWindow->radioCS3()->isChecked());
    EXPECT_TRUE(mainWindow->radioCS4()->isChecked());
    EXPECT_FALSE(mainWindow->radioCS5()->isChecked());
    EXPECT_TRUE(mainWindow->checkRadios());
    EXPECT_EQ(mainWindow->getSelectedVersion(), QStringLiteral("CS4"));

    clickWithMouse(mainWindow->radioCS5());
    EXPECT_FALSE(mainWindow->radioCS4()->isChecked());
    EXPECT_EQ(mainWindow->getSelectedVersion(), QStringLiteral("CS5"));

    // The chosen one clicked again stays chosen: one version is always on once one was chosen.
    clickWithMouse(mainWindow->radioCS5());
    EXPECT_TRUE(mainWindow->radioCS5()->isChecked());
    EXPECT_EQ(mainWindow->getSelectedVersion(), QStringLiteral("CS5"));
}

// One row of the Tab-order table: the name that labels the test, the radio clicked before any key
// is pressed, and the controls the focus visits.
struct KeyboardRow {
    const char* name;
    const char* chosen; // the radio button clicked first, or none
    // The object names visited by five Tab presses in turn. The last name is also the control that
    // holds the focus before the first press, because the cycle has five controls.
    QStringList forwards;
};

// Makes GoogleTest print a row by its name alone, instead of dumping the struct's bytes.
void PrintTo(const KeyboardRow& row, std::ostream* out) {
    *out << row.name;
}

// Pairs the installer fixture with a KeyboardRow parameter, so one test body runs once for each
// row.
class KeyboardOrder : public InstallerTest, public ::testing::WithParamInterface<KeyboardRow> {};

// Tab goes through every radio button, chosen or not, then Install and Cancel, and round again;
// Shift+Tab goes the same way back. Moving the focus chooses nothing.
TEST_P(KeyboardOrder, TabReachesEveryControlInTurn) {
    const KeyboardRow& row = GetParam();
    // Making the window active and draining events lets it settle before its focus widget is read
    // and keys are typed into it.
    mainWindow->activateWindow();
    QCoreApplication::processEvents();
    // With nothing clicked the focus starts on radioCS3. A clicked radio takes the focus, which is
    // why the CS4Chosen row starts on radioCS4.
    if (row.chosen != nullptr) {
        clickWithMouse(mainWindow->findChild<QRadioButton*>(QString::fromUtf8(row.chosen)));
    }
    // Kept so the last check can show that moving the focus left the choice as it was.
    const QString version = mainWindow->getSelectedVersion();
    ASSERT_NE(mainWindow->focusWidget(), nullptr);
    const QString start = mainWindow->focusWidget()->objectName();
    // Checks that the row's last name really is the starting control; every expected list below is
    // built on that.
    ASSERT_EQ(start, row.forwards.back());

    // Worked for NothingChosen: reversing CS4, CS5, Install, Cancel, CS3 gives CS3, Cancel,
    // Install, CS5, CS4. Dropping the first name, the start itself, and appending the start gives
    // Cancel, Install, CS5, CS4, CS3, the order that Shift+Tab visits from radioCS3.
    QStringList backwards = row.forwards;
    std::reverse(backwards.begin(), backwards.end());
    backwards.removeFirst();
    backwards.append(start);

    // Ten presses walk the five-control cycle twice, so the row appears twice in the expected
    // list. A control skipped or visited twice breaks the match. With true as the third argument
    // the presses run the other way, as the backwards list shows.
    EXPECT_EQ(focusAfterTabs(mainWindow, 10), row.forwards + row.forwards);
    EXPECT_EQ(focusAfterTabs(mainWindow, 10, true), backwards + backwards);
    EXPECT_EQ(mainWindow->getSelectedVersion(), version);
}

// The first two rows expect the same order, because the focus starts on radioCS3 whether CS3 was
// clicked or nothing was. The lambda names each instance after its row.
INSTANTIATE_TEST_SUITE_P(
    MainWindow, KeyboardOrder,
    ::testing::Values(
        KeyboardRow{"NothingChosen",
                    nullptr,
                    {"radioCS4", "radioCS5", "buttonInstall", "buttonCancel", "radioCS3"}},
        KeyboardRow{"CS3Chosen",
                    "radioCS3",
                    {"radioCS4", "radioCS5", "buttonInstall", "buttonCancel", "radioCS3"}},
        KeyboardRow{"CS4Chosen",
                    "radioCS4",
                    {"radioCS5", "buttonInstall", "buttonCancel", "radioCS3", "radioCS4"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Which of the three radio buttons to switch on, and the version string then expected.
struct RadioRow {
    const char* name;
    bool cs3, cs4, cs5;
    const char* version;
};

void PrintTo(const RadioRow& row, std::ostream* out) {
    *out << row.name;
}

class VersionFromRadios : public InstallerTest, public ::testing::WithParamInterface<RadioRow> {};

// The group allows one radio button on; switching its exclusivity off shows how the version is
// read when more than one is on: the last one on, in the order CS3, CS4, CS5, wins.
TEST_P(VersionFromRadios, LastOneOnWins) {
    const RadioRow& row = GetParam();
    // Auto-exclusivity is switched off on every button first. Otherwise setChecked on one button
    // would clear the others, and only single choices could be built.
    for (QRadioButton* radio :
         {mainWindow->radioCS3(), mainWindow->radioCS4(), mainWindow->radioCS5()}) {
        radio->setAutoExclusive(false);
    }
    mainWindow->radioCS3()->setChecked(row.cs3);
    mainWindow->radioCS4()->setChecked(row.cs4);
    mainWindow->radioCS5()->setChecked(row.cs5);

    // Worked for CS3AndCS4: both buttons are on and CS4 comes later in the order CS3, CS4, CS5, so
    // the version read is CS4.
    EXPECT_EQ(mainWindow->getSelectedVersion(), QString::fromUtf8(row.version));
    // checkRadios is true when any button is on, so it is false only in the None row.
    EXPECT_EQ(mainWindow->checkRadios(), row.cs3 || row.cs4 || row.cs5);
}

// Eight rows cover every on/off mix of the three buttons. In each row the expected version is the
// last button that is on.
INSTANTIATE_TEST_SUITE_P(AllCombinations, VersionFromRadios,
                         ::testing::Values(RadioRow{"None", false, false, false, ""},
                                           RadioRow{"CS3", true, false, false, "CS3"},
                                           RadioRow{"CS4", false, true, false, "CS4"},
                                           RadioRow{"CS5", false, false, true, "CS5"},
                                           RadioRow{"CS3AndCS4", true, true, false, "CS4"},
                                           RadioRow{"CS3AndCS5", true, false, true, "CS5"},
                                           RadioRow{"CS4AndCS5", false, true, true, "CS5"},
                                           RadioRow{"All", true, true, true, "CS5"}),
                         [](const auto& info) { return std::string(info.param.name); });

// control<T> looks a child up by object name and checks its kind. A match returns the same pointer
// as the named accessor. A wrong kind throws TypeMismatchError, and a name with no child throws
// MissingObjectError.
TEST_F(MainWindow, ControlsAreFoundByNameAndKind) {
    EXPECT_EQ(mainWindow->control<QRadioButton>("radioCS4"), mainWindow->radioCS4());
    EXPECT_THROW(mainWindow->control<QPushButton>("radioCS4"), gui::TypeMismatchError);
    EXPECT_THROW(mainWindow->control<QLabel>("labelAbsent"), gui::MissingObjectError);
}

// A second Cancel while the confirmation is open brings up the same object, and only the two
// windows are open.
TEST_F(MainWindow, CancelTwiceKeepsOneConfirmation) {
    clickWithMouse(mainWindow->buttonCancel());
    windowCancel* first = openWindow<windowCancel>();
    clickWithMouse(mainWindow->buttonCancel());

    EXPECT_EQ(openWindow<windowCancel>(), first);
    EXPECT_EQ(openWindowNames(), (QStringList{"windowCancel", "windowMain"}));
}

TEST_F(MainWindow, NoClosesOnlyTheConfirmationAndKeepsTheChoice) {
    clickWithMouse(mainWindow->radioCS4());
    clickWithMouse(mainWindow->buttonCancel());
    // A QPointer lets the test see later whether the closed confirmation was deleted.
    QPointer<windowCancel> first = openWindow<windowCancel>();

    // No closes only the confirmation. The main window and its CS4 choice are left as they were.
    clickWithMouse(first->buttonNo());

    EXPECT_EQ(openWindowNames(), QStringList{"windowMain"});
    EXPECT_EQ(mainWindow->getSelectedVersion(), QStringLiteral("CS4"));

    // The next Cancel builds a fresh confirmation.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Delivering the pending deferred deletes destroys the closed window, and the QPointer then
    // reads null. This shows the window was deleted, not just hidden.
    EXPECT_TRUE(first.isNull());
    clickWithMouse(mainWindow->buttonCancel());
    // The confirmation after this Cancel carries its full text, so it was built anew.
    EXPECT_EQ(openWindow<windowCancel>()->labelCancel()->text(),
              QStringLiteral("Quit the Marigold installer?"));
}

TEST_F(MainWindow, CloseBoxOfTheConfirmationActsLikeNo) {
    clickWithMouse(mainWindow->buttonCancel());
    windowCancel* confirmation = openWindow<windowCancel>();

    // Closing through the window handle, as a close box does, returns true when the close is
    // accepted. Like No, it leaves only the main window.
    EXPECT_TRUE(confirmation->windowHandle()->close());

    EXPECT_EQ(openWindowNames(), QStringList{"windowMain"});
}

TEST_F(MainWindow, YesEndsTheInstallerWithStatusZero) {
    clickWithMouse(mainWindow->buttonCancel());

    // The status that the Yes press ends the event loop with must be 0.
    EXPECT_EQ(pressInEventLoop(openWindow<windowCancel>()->buttonYes()), 0);
}

struct LastWindowRow {
    const char* name;
    // What is done to the main window inside the event loop.
    std::function<void(windowMain* main)> gestures;
    bool ends; // the installer ends with status 0
    // The windows still open once the gestures are over, an empty list when none is left.
    QStringList windowsAtEnd;
};

void PrintTo(const LastWindowRow& row, std::ostream* out) {
    *out << row.name;
}

class LastWindow : public InstallerTest, public ::testing::WithParamInterface<LastWindowRow> {};

// As the program runs: it ends with status 0 once no window is left, be the last one closed by its
// close box or by its own button, and not while another window is open.
TEST_P(LastWindow, EndsTheInstallerOnceClosed) {
    const LastWindowRow& row = GetParam();
    // While this object lives, the application ends when its last window closes, as the program
    // itself does.
    const QuitOnLastWindowClosed asTheProgram;
    windowMain* main = mainWindow;

    // When the loop is still running after the gestures, the result is kLoopStillRunning instead
    // of a status. Rows whose ends field is false expect that value.
    EXPECT_EQ(inEventLoop([&] { row.gestures(main); }), row.ends ? 0 : kLoopStillRunning);
    EXPECT_EQ(openWindowNames(), row.windowsAtEnd);
}

INSTANTIATE_TEST_SUITE_P(
    ClosingTheMainWindow, LastWindow,
    ::testing::Values(
        LastWindowRow{"Alone",
                      [](windowMain* main) { EXPECT_TRUE(main->windowHandle()->close()); },
                      true,
                      {}},
        LastWindowRow{"BesideTheConfirmation",
                      [](windowMain* main) {
                          // The confirmation is still open when the main window closes, so the
                          // installer keeps running.
                          clickWithMouse(main->buttonCancel());
                          EXPECT_TRUE(main->windowHandle()->close());
                      },
                      false,
                      {"windowCancel"}},
        LastWindowRow{"ThenNo",
                      [](windowMain* main) {
                          clickWithMouse(main->buttonCancel());
                          EXPECT_TRUE(main->windowHandle()->close());
                          // instance() returns the confirmation that is already open. Its No
                          // closes the last window, so the installer ends here.
                          clickWithMouse(windowCancel::instance()->buttonNo());
                      },
                      true,
                      {}},
        LastWindowRow{"ThenOK",
                      [](windowMain* main) {
                          // Install with no version chosen opens windowNoVersion. Its OK then
                          // closes the last window.
                          clickWithMouse(main->buttonInstall());
                          EXPECT_TRUE(main->windowHandle()->close());
                          clickWithMouse(windowNoVersion::instance()->buttonNoVersionOK());
                      },
                      true,
                      {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct SecondaryRow {
    const char* name;
    // Returns the window that is put in front of the main window.
    std::function<gui::Window*()> open;
};

void PrintTo(const SecondaryRow& row, std::ostream* out) {
    *out << row.name;
}

class WhileOpen : public InstallerTest, public ::testing::WithParamInterface<SecondaryRow> {};

// No window is modal: with any other window open in front, a person can still choose a version,
// move with Tab, ask to quit and install in the main window, and the other window stays.
TEST_P(WhileOpen, TheMainWindowStaysUsable) {
    // A QPointer lets the last checks tell whether the window was deleted while the main window
    // was used.
    const QPointer<gui::Window> window = GetParam().open();
    // The window is shown without modality and made active, so every later click and key goes to a
    // main window that is not in front.
    window->showNonModal();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), window);

    clickWithMouse(mainWindow->radioCS3());
    EXPECT_EQ(mainWindow->getSelectedVersion(), QStringLiteral("CS3"));
    // radioCS3 was just clicked and holds the focus, so one Tab lands on radioCS4, as in the Tab
    // order above.
    typeKey(mainWindow, Qt::Key_Tab);
    EXPECT_EQ(mainWindow->focusWidget(), mainWindow->radioCS4());
    clickWithMouse(mainWindow->buttonCancel());
    clickWithMouse(mainWindow->buttonInstall());

    // No bundle stands beside the program, so the install ends in its own window.
    const QStringList open = openWindowNames();
    // Both windows that the two clicks open must be there. On failure the message lists the open
    // windows' names.
    EXPECT_TRUE(open.contains(QStringLiteral("windowCancel"))) << open.join(' ').toStdString();
    EXPECT_TRUE(open.contains(QStringLiteral("windowFileNotFound")))
        << open.join(' ').toStdString();
    // The window shown first must not be deleted or closed by what the main window did.
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isOpen());
}

INSTANTIATE_TEST_SUITE_P(
    EverySecondaryWindow, WhileOpen,
    ::testing::Values(
        SecondaryRow{"windowCancel", [] { return windowCancel::instance(); }},
        SecondaryRow{"windowNoVersion", [] { return windowNoVersion::instance(); }},
        SecondaryRow{"windowFileNotFound", [] { return windowFileNotFound::instance(); }},
        SecondaryRow{"windowsSuccess", [] { return windowsSuccess::instance(); }},
        SecondaryRow{"windowFailure", [] { return windowFailure::instance(); }},
        SecondaryRow{"windowFolderNotFound", [] { return windowFolderNotFound::instance(); }}),
    [](const auto& info) { return std::string(info.param.name); });

const QString kCS3 = QStringLiteral("Adobe Illustrator CS3");
const QString kCS4 = QStringLiteral("Adobe Illustrator CS4");
// Relative paths inside the bundle. As writeTree is used in this file, a path ending in a slash is
// a folder and any other path is a file.
const QStringList kBundle{"Contents/MacOS/Marigold", "Contents/Resources/"};

// Where an install into the application puts the bundle.
QString copyIn(const InstallFolders& folders, const QString& application) {
    // Joins the applications folder, the filters folder that filtersOf gives for the application,
    // and the bundle's name.
    return folders.applications() + "/" + InstallFolders::filtersOf(application) + "/Marigold.aip";
}

struct SetbackRow {
    const char* name;
    std::function<void(const InstallFolders&)> arrange; // CS4 is the version chosen
    // Object name of the window that the first Install must open.
    const char* outcome;
    std::function<QAbstractButton*()> closingButton; // pressed in the outcome window, or none
    // Removes the row's cause of failure, so that the second Install can succeed.
    std::function<void(const InstallFolders&)> mend;
};

void PrintTo(const SetbackRow& row, std::ostream* out) {
    *out << row.name;
}

class AfterASetback : public InstallerTest, public ::testing::WithParamInterface<SetbackRow> {};

// Nothing resets the version chosen: once the cause of a failed install is mended, Install
// installs into that version at once, without choosing again.
TEST_P(AfterASetback, TheChoiceStays) {
    const SetbackRow& row = GetParam();
    // The row's folders are laid out before anything is clicked, so the first Install meets the
    // setback.
    row.arrange(folders);
    clickWithMouse(mainWindow->radioCS4());
    clickWithMouse(mainWindow->buttonInstall());
    // ASSERT stops the row when the setback did not lead to its outcome window, and prints the
    // windows that are open instead.
    ASSERT_TRUE(openWindowNames().contains(QString::fromUtf8(row.outcome)))
        << openWindowNames().join(' ').toStdString();
    // Rows without a closing button leave the outcome window open while the cause is mended.
    if (row.closingButton) {
        clickWithMouse(row.closingButton());
    }
    row.mend(folders);

    EXPECT_EQ(openWindow<windowMain>(), mainWindow) << "the main window is not built again";
    EXPECT_FALSE(mainWindow->radioCS3()->isChecked());
    EXPECT_TRUE(mainWindow->radioCS4()->isChecked());
    EXPECT_FALSE(mainWindow->radioCS5()->isChecked());
    // The second Install comes with no new click on a radio button.
    clickWithMouse(mainWindow->buttonInstall());

    EXPECT_TRUE(openWindowNames().contains(QStringLiteral("windowsSuccess")))
        << openWindowNames().join(' ').toStdString();
    // The copy in CS4 must have the same tree as the bundle. CS3 is installed in every row, and it
    // must get no copy.
    EXPECT_EQ(InstallFolders::readTree(copyIn(folders, kCS4)),
              InstallFolders::readTree(folders.bundle()));
    EXPECT_FALSE(QFileInfo::exists(copyIn(folders, kCS3)));
}

// Installs both applications, so that the chosen version, CS4, has a place to install into.
void installCS3AndCS4(const InstallFolders& folders) {
    folders.installIllustrator(kCS3);
    folders.installIllustrator(kCS4);
}

INSTANTIATE_TEST_SUITE_P(
    EveryFailedInstall, AfterASetback,
    ::testing::Values(
        SetbackRow{"NoBundle", installCS3AndCS4, "windowFileNotFound", nullptr,
                   [](const InstallFolders& folders) {
                       // Writes the missing bundle. Both applications already exist.
                       InstallFolders::writeTree(folders.bundle(), kBundle);
                   }},
        SetbackRow{"VersionNotInstalled",
                   [](const InstallFolders& folders) {
                       InstallFolders::writeTree(folders.bundle(), kBundle);
                       // Only CS3 is installed, so choosing CS4 ends in windowFolderNotFound. Its
                       // Try Again closes it, and the mend then installs CS4.
                       folders.installIllustrator(kCS3);
                   },
                   "windowFolderNotFound",
                   [] { return windowFolderNotFound::instance()->buttonFolderNotFoundTryAgain(); },
                   [](const InstallFolders& folders) { folders.installIllustrator(kCS4); }},
        // A file stands where the bundle's folder must be made.
        SetbackRow{"CopyFailed",
                   [](const InstallFolders& folders) {
                       InstallFolders::writeTree(folders.bundle(), kBundle);
                       installCS3AndCS4(folders);
                       // The path has no trailing slash, so a plain file is written at the very
                       // path that copyIn gives for CS4.
                       InstallFolders::writeTree(
                           folders.applications(),
                           {InstallFolders::filtersOf(kCS4) + "/Marigold.aip"});
                   },
                   "windowFailure", nullptr,
                   [](const InstallFolders& folders) {
                       // Removing that file frees the path, so the copy can make its folder there.
                       ASSERT_TRUE(QFile::remove(copyIn(folders, kCS4)));
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
