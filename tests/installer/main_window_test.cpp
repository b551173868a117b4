// The version choice and the quit confirmation of the main window.

#include "installer_test.h"

#include "window_cancel.h"

#include <QPointer>
#include <QSignalSpy>
#include <QWindow>

namespace {

using MainWindow = InstallerTest;

TEST_F(MainWindow, StartsWithNoVersionChosen) {
    EXPECT_EQ(openWindowNames(), QStringList{"windowMain"});
    EXPECT_FALSE(mainWindow->checkRadios());
    EXPECT_EQ(mainWindow->getSelectedVersion(), QString());
}

TEST_F(MainWindow, RadioButtonsFormOneGroup) {
    mainWindow->radioCS3()->click();
    mainWindow->radioCS4()->click();

    EXPECT_FALSE(mainWindow->radioCS3()->isChecked());
    EXPECT_TRUE(mainWindow->radioCS4()->isChecked());
    EXPECT_FALSE(mainWindow->radioCS5()->isChecked());
    EXPECT_TRUE(mainWindow->checkRadios());
    EXPECT_EQ(mainWindow->getSelectedVersion(), QStringLiteral("CS4"));

    mainWindow->radioCS5()->click();
    EXPECT_FALSE(mainWindow->radioCS4()->isChecked());
    EXPECT_EQ(mainWindow->getSelectedVersion(), QStringLiteral("CS5"));
}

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
    for (QRadioButton* radio :
         {mainWindow->radioCS3(), mainWindow->radioCS4(), mainWindow->radioCS5()}) {
        radio->setAutoExclusive(false);
    }
    mainWindow->radioCS3()->setChecked(row.cs3);
    mainWindow->radioCS4()->setChecked(row.cs4);
    mainWindow->radioCS5()->setChecked(row.cs5);

    EXPECT_EQ(mainWindow->getSelectedVersion(), QString::fromUtf8(row.version));
    EXPECT_EQ(mainWindow->checkRadios(), row.cs3 || row.cs4 || row.cs5);
}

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

TEST_F(MainWindow, ControlsAreFoundByNameAndKind) {
    EXPECT_EQ(mainWindow->control<QRadioButton>("radioCS4"), mainWindow->radioCS4());
    EXPECT_THROW(mainWindow->control<QPushButton>("radioCS4"), gui::TypeMismatchError);
    EXPECT_THROW(mainWindow->control<QLabel>("labelAbsent"), gui::MissingObjectError);
}

TEST_F(MainWindow, CancelTwiceKeepsOneConfirmation) {
    mainWindow->buttonCancel()->click();
    windowCancel* first = openWindow<windowCancel>();
    mainWindow->buttonCancel()->click();

    EXPECT_EQ(openWindow<windowCancel>(), first);
    EXPECT_EQ(openWindowNames(), (QStringList{"windowCancel", "windowMain"}));
}

TEST_F(MainWindow, NoClosesOnlyTheConfirmationAndKeepsTheChoice) {
    mainWindow->radioCS4()->click();
    mainWindow->buttonCancel()->click();
    QPointer<windowCancel> first = openWindow<windowCancel>();

    first->buttonNo()->click();

    EXPECT_EQ(openWindowNames(), QStringList{"windowMain"});
    EXPECT_EQ(mainWindow->getSelectedVersion(), QStringLiteral("CS4"));

    // The next Cancel builds a fresh confirmation.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    mainWindow->buttonCancel()->click();
    EXPECT_EQ(openWindow<windowCancel>()->labelCancel()->text(),
              QStringLiteral("Quit the Marigold installer?"));
}

TEST_F(MainWindow, CloseBoxOfTheConfirmationActsLikeNo) {
    mainWindow->buttonCancel()->click();
    windowCancel* confirmation = openWindow<windowCancel>();

    EXPECT_TRUE(confirmation->windowHandle()->close());

    EXPECT_EQ(openWindowNames(), QStringList{"windowMain"});
}

TEST_F(MainWindow, YesEndsTheInstallerWithStatusZero) {
    mainWindow->buttonCancel()->click();

    EXPECT_EQ(pressInEventLoop(openWindow<windowCancel>()->buttonYes()), 0);
}

TEST_F(MainWindow, CancelLeavesTheMainWindowUsable) {
    mainWindow->buttonCancel()->click();

    mainWindow->radioCS3()->click();
    mainWindow->buttonInstall()->click();

    EXPECT_EQ(mainWindow->getSelectedVersion(), QStringLiteral("CS3"));
    EXPECT_TRUE(openWindowNames().contains(QStringLiteral("windowFileNotFound")));
}

} // namespace
