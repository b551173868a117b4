// Every window is drawn and saved as a picture in the build tree for people to look at, and every
// control's text must fit inside the control: nothing is clipped at the toolkit's own font.

#include "installer_test.h"

#include "window_cancel.h"
#include "window_failure.h"
#include "window_file_not_found.h"
#include "window_folder_not_found.h"
#include "window_no_version.h"
#include "windows_success.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <functional>

namespace {

// One row of the parameter table: the name that becomes both the test's name and the picture's
// file name, and a function that returns the window to check.
struct Screen {
    const char* name;
    std::function<gui::Window*()> open;
};

// Gtest prints a failing row by this name instead of as raw bytes.
void PrintTo(const Screen& row, std::ostream* out) {
    *out << row.name;
}

// Each lambda calls the window's instance() only when its own test runs; building the table
// touches no window.
const Screen kScreens[] = {
    {"windowMain", [] { return windowMain::instance(); }},
    {"windowCancel", [] { return windowCancel::instance(); }},
    {"windowNoVersion", [] { return windowNoVersion::instance(); }},
    {"windowFileNotFound", [] { return windowFileNotFound::instance(); }},
    {"windowsSuccess", [] { return windowsSuccess::instance(); }},
    {"windowFailure", [] { return windowFailure::instance(); }},
    {"windowFolderNotFound", [] { return windowFolderNotFound::instance(); }},
};

// The room the style leaves for a button's text, inside its frame and beside a radio's indicator.
QRect textRoom(QAbstractButton* button) {
    // The option is filled from the button's own state and text, so the style measures the text
    // room as it would when painting.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    // Any button that is not a radio, a check box included, is measured as a push button.
    const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
    return button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option, button);
}

// A label's text is laid out inside its contents rect with the label's own alignment and wrapping.
// A button's text is taken as one line, its width and the font height measured against the room
// the style gives. Every control handed in is taken to be a label or a button.
void expectTextFits(QWidget* control) {
    // Names the control in every failure below.
    SCOPED_TRACE(control->objectName().toStdString());
    const QFontMetrics metrics = control->fontMetrics();
    if (auto* label = qobject_cast<QLabel*>(control)) {
        const QRect room = label->contentsRect();
        // With word wrap the text is broken into lines as the label breaks it, so text that needs
        // more lines than fit makes the needed rect taller than the room.
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        // The rect is placed inside the room by the alignment; text wider or taller than the room
        // reaches past its edges, and the contains check below fails.
        const QRect needed = metrics.boundingRect(room, flags, label->text());
        EXPECT_TRUE(room.contains(needed)) << "needs " << needed.width() << "x" << needed.height()
                                           << ", has " << room.width() << "x" << room.height();
        return;
    }
    auto* button = qobject_cast<QAbstractButton*>(control);
    const QRect room = textRoom(button);
    // The advance is the width of the whole text on one line, with no wrapping.
    EXPECT_LE(metrics.horizontalAdvance(button->text()), room.width());
    EXPECT_LE(metrics.height(), room.height());
}

// Each row of kScreens becomes one instance of this fixture.
class Screenshot : public InstallerTest, public ::testing::WithParamInterface<Screen> {};

// The picture is taken before the text checks, so it is saved even when a control's text is
// clipped.
TEST_P(Screenshot, ShowsEveryTextWhole) {
    gui::Window* window = GetParam().open();
    // Only an exposed window has been drawn, so grabbing earlier could give an empty picture.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    const QPixmap picture = window->grab();
    // The grab is in device pixels, and the device-independent size divides them by the pixel
    // ratio: a 511x224 window at ratio 2 grabs 1022x448 pixels, and this still equals 511x224.
    ASSERT_EQ(picture.deviceIndependentSize().toSize(), window->size());
    // mkpath also makes any missing parent folders, and it answers true when the folder already
    // exists.
    ASSERT_TRUE(QDir().mkpath(QStringLiteral(MGD_SCREENSHOT_DIR)));
    // The folder is a string literal pasted next to the file pattern, so windowMain's picture is
    // <folder>/windowMain.png.
    const QString file =
        QStringLiteral(MGD_SCREENSHOT_DIR "/%1.png").arg(QString::fromUtf8(GetParam().name));
    EXPECT_TRUE(picture.save(file)) << file.toStdString();

    // Only direct children are checked; a control nested inside another widget is not reached.
    for (QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        expectTextFits(control);
    }
}

// Each test is named after its row, as in EveryWindow/Screenshot.ShowsEveryTextWhole/windowMain.
INSTANTIATE_TEST_SUITE_P(EveryWindow, Screenshot, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
