// Each window against its design table: title, frame, size, and every control's name, kind,
// creation order, geometry, text, font, focus and keyboard order.

#include "installer_test.h"
#include "user_input.h"

#include "window_cancel.h"
#include "window_failure.h"
#include "window_file_not_found.h"
#include "window_folder_not_found.h"
#include "window_no_version.h"
#include "windows_success.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <vector>

namespace {

// One row for one direct child of a window: object name, class name, geometry within the window,
// text, and, for labels, whether word wrap is on; buttons keep multiLine false.
struct ExpectedControl {
    const char* name;
    const char* kind;
    QRect geometry;
    const char* text;
    bool multiLine = false;
};

// One row per window. secondaryFrame picks Qt::Dialog over Qt::Window; the controls are listed in
// creation order, which is the order findChildren returns them; keyboardOrder starts at the
// control focused on activation.
struct ExpectedWindow {
    const char* className;
    std::function<gui::Window*()> open;
    const char* title;
    QSize size;
    bool secondaryFrame;
    bool closeBox;
    bool minimiseBox;
    std::vector<ExpectedControl> controls;
    QStringList keyboardOrder;
};

// Gtest prints a failing row by its class name.
void PrintTo(const ExpectedWindow& row, std::ostream* out) {
    *out << row.className;
}

// Built once and returned by reference; each lambda reaches its window only when a test calls
// open.
const std::vector<ExpectedWindow>& expectedWindows() {
    static const std::vector<ExpectedWindow> windows{
        {"windowMain",
         [] { return windowMain::instance(); },
         "Marigold Installer",
         {511, 224},
         false,
         true,
         true,
         {{"Label1", "QLabel", {20, 14, 471, 15}, "This will install the Marigold plugin.", true},
          {"radioCS3", "QRadioButton", {124, 89, 118, 20}, "Illustrator CS3"},
          {"radioCS4", "QRadioButton", {124, 116, 118, 20}, "Illustrator CS4"},
          {"radioCS5", "QRadioButton", {124, 142, 118, 20}, "Illustrator CS5"},
          {"buttonInstall", "QPushButton", {411, 182, 80, 22}, "Install"},
          {"buttonCancel", "QPushButton", {319, 182, 80, 22}, "Cancel"},
          {"Label2",
           "QLabel",
           {20, 38, 471, 20},
           "Please select your Illustrator version below and click \"Install\" to continue."}},
         {"radioCS3", "radioCS4", "radioCS5", "buttonInstall", "buttonCancel"}},
        {"windowCancel",
         [] { return windowCancel::instance(); },
         "Cancel",
         {270, 89},
         true,
         true,
         false,
         {{"labelCancel", "QLabel", {43, 14, 187, 20}, "Quit the Marigold installer?"},
          {"buttonYes", "QPushButton", {58, 52, 72, 22}, "Yes"},
          {"buttonNo", "QPushButton", {142, 52, 72, 22}, "No"}},
         {"buttonYes", "buttonNo"}},
        {"windowNoVersion",
         [] { return windowNoVersion::instance(); },
         "Error",
         {309, 92},
         true,
         true,
         false,
         {{"labelNoVersion", "QLabel", {35, 14, 237, 20}, "Please choose an Illustrator version."},
          {"buttonNoVersionOK", "QPushButton", {209, 50, 80, 22}, "OK"}},
         {"buttonNoVersionOK"}},
        {"windowFileNotFound",
         [] { return windowFileNotFound::instance(); },
         "Error",
         {436, 134},
         true,
         false,
         false,
         {{"buttonFileNotFoundFinish", "QPushButton", {336, 92, 80, 22}, "Finish"},
          {"buttonDownload", "QPushButton", {234, 92, 90, 22}, "Download"},
          {"labelFileNotFound",
           "QLabel",
           {20, 14, 396, 25},
           "The file \"Marigold.aip\" was not found."},
          {"Label1",
           "QLabel",
           {20, 42, 312, 20},
           "Click the \"Download\" button below to try again."}},
         {"buttonFileNotFoundFinish", "buttonDownload"}},
        {"windowsSuccess",
         [] { return windowsSuccess::instance(); },
         "Success",
         {252, 110},
         true,
         false,
         false,
         {{"labelSuccess", "QLabel", {20, 14, 179, 14}, "Installation was successful.", true},
          {"buttonSuccessFinish", "QPushButton", {152, 68, 80, 22}, "Finish"},
          {"Label1", "QLabel", {20, 34, 179, 20}, "Thank you for choosing us."}},
         {"buttonSuccessFinish"}},
        {"windowFailure",
         [] { return windowFailure::instance(); },
         "Error",
         {392, 138},
         true,
         false,
         false,
         {{"Label1",
           "QLabel",
           {20, 16, 345, 20},
           "An error has occurred causing the installation to fail."},
          {"buttonFailureFinish", "QPushButton", {292, 96, 80, 22}, "Finish"},
          {"buttonHelp", "QPushButton", {200, 96, 80, 22}, "Help"},
          {"Label2",
           "QLabel",
           {20, 37, 345, 20},
           "Click \"Help\" below for manual installation instructions."}},
         {"buttonFailureFinish", "buttonHelp"}},
        {"windowFolderNotFound",
         [] { return windowFolderNotFound::instance(); },
         "Error",
         {374, 116},
         true,
         true,
         false,
         {{"labelFolderNotFound",
           "QLabel",
           {20, 20, 334, 34},
           "The version of Ilustrator you chose was not found.\rPlease try again.",
           true},
          {"buttonFolderNotFoundTryAgain", "QPushButton", {271, 74, 83, 22}, "Try Again"}},
         {"buttonFolderNotFoundTryAgain"}},
    };
    // The same table feeds the instantiation and GetParam, which keeps a copy.
    return windows;
}

// Every direct child in the table is a label or a button, so the second cast is taken to succeed.
QString textOf(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return label->text();
    }
    return qobject_cast<const QAbstractButton*>(control)->text();
}

// The controls that hold the focus from the window's activation on, one press of Tab at a time,
// until the focus is back where it started.
QStringList keyboardOrder(gui::Window* window) {
    // Activation and one pass of the event loop let the window put its initial focus before it is
    // read.
    window->activateWindow();
    QCoreApplication::processEvents();
    QStringList names;
    const QWidget* first = window->focusWidget();
    // A window with nothing focused gives an empty order.
    if (first == nullptr) {
        return names;
    }
    names.append(first->objectName());
    for (const QString& name :
         focusAfterTabs(window, 2 * static_cast<int>(window->children().size()))) {
        // The first return to the starting control ends the list, so a chain of five controls
        // gives exactly five names.
        if (name == first->objectName()) {
            break;
        }
        names.append(name);
    }
    return names;
}

// Each row of expectedWindows() becomes one instance of this fixture.
class WindowLayout : public InstallerTest, public ::testing::WithParamInterface<ExpectedWindow> {};

TEST_P(WindowLayout, MatchesItsDesignTable) {
    const ExpectedWindow& expected = GetParam();
    gui::Window* window = expected.open();

    // The meta-object gives the most derived class's name, so the test sees the window's own class
    // rather than gui::Window.
    EXPECT_STREQ(window->metaObject()->className(), expected.className);
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8(expected.title));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->size(), expected.size);
    // Equal minimum, maximum and current sizes leave the window fixed in size.
    EXPECT_EQ(window->minimumSize(), expected.size);
    EXPECT_EQ(window->maximumSize(), expected.size);

    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_EQ(window->windowType(), expected.secondaryFrame ? Qt::Dialog : Qt::Window);
    EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), expected.closeBox);
    EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), expected.minimiseBox);
    // No window in the table may be maximised.
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(window->windowModality(), Qt::NonModal);

    const QList<QWidget*> controls = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // An assertion, so the loop below never reads past the end of either list.
    ASSERT_EQ(controls.size(), static_cast<qsizetype>(expected.controls.size()));
    // Each control must carry exactly the platform's general font.
    const QFont systemFont = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    for (std::size_t i = 0; i < expected.controls.size(); ++i) {
        const ExpectedControl& want = expected.controls[i];
        // The i-th child is compared with the i-th row, so a row out of order fails on its name
        // and kind.
        QWidget* control = controls[static_cast<qsizetype>(i)];
        SCOPED_TRACE(want.name);
        EXPECT_EQ(control->objectName(), QString::fromUtf8(want.name));
        EXPECT_STREQ(control->metaObject()->className(), want.kind);
        EXPECT_EQ(control->geometry(), want.geometry);
        EXPECT_EQ(textOf(control), QString::fromUtf8(want.text));
        EXPECT_TRUE(control->isEnabled());
        EXPECT_TRUE(control->isVisible());
        EXPECT_TRUE(control->toolTip().isEmpty());
        EXPECT_EQ(control->font(), systemFont);
        EXPECT_FALSE(control->font().bold() || control->font().italic() ||
                     control->font().underline());
        if (auto* label = qobject_cast<QLabel*>(control)) {
            EXPECT_EQ(label->wordWrap(), want.multiLine);
            // Only the horizontal part is tested; the vertical alignment is free.
            EXPECT_TRUE(label->alignment().testFlag(Qt::AlignLeft));
            EXPECT_FALSE(label->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
        }
        if (auto* radio = qobject_cast<QRadioButton*>(control)) {
            // No version starts chosen, and autoExclusive keeps at most one radio checked at a
            // time.
            EXPECT_FALSE(radio->isChecked());
            EXPECT_TRUE(radio->autoExclusive());
        }
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            // No button is the default, and none becomes the default when it gets the focus.
            EXPECT_FALSE(button->isDefault());
            EXPECT_FALSE(button->autoDefault());
        }
    }
    // Checked last, because activation and the Tab presses move the focus.
    EXPECT_EQ(keyboardOrder(window), expected.keyboardOrder);
}

// Each test is named after its window class, as in
// EveryWindow/WindowLayout.MatchesItsDesignTable/windowCancel.
INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowLayout, ::testing::ValuesIn(expectedWindows()),
                         [](const auto& info) { return std::string(info.param.className); });

} // namespace
