/*
 * Sets up the main window from a settings table with close and minimise boxes and a control table.
 * The control table holds two labels, three version radio buttons, and the Install and Cancel
 * buttons, and instance() passes both tables to gui::Window::instance. Accessors fetch each
 * control by its table name. Cancel opens the quit-confirmation window, and two queries read the
 * radio buttons to tell whether a version was chosen and which one.
 */
#include "window_main.h"

#include "window_cancel.h"

#include <array>

namespace {

using gui::ControlKind;

constexpr gui::WindowSettings kWindow{
    .title = "Marigold Installer",
    .width = 511,
    .height = 224,
    .frame = gui::Frame::Document,
    .closeBox = true,
    .minimiseBox = true,
    .zoomBox = false,
    .visible = true,
};

// Only Install and Cancel carry handlers. Picking a radio button runs no code of this window; it
// only sets the checked state that checkRadios and getSelectedVersion read later.
const std::array<gui::Control<windowMain>, 7> kControls{{
    {{.kind = ControlKind::Label,
      .name = "Label1",
      .geometry = {20, 14, 471, 15},
      .tabIndex = 0,
      .text = "This will install the Marigold plugin.",
      .multiLine = true}},
    {{.kind = ControlKind::RadioButton,
      .name = "radioCS3",
      .geometry = {124, 89, 118, 20},
      .tabIndex = 1,
      .text = "Illustrator CS3"}},
    {{.kind = ControlKind::RadioButton,
      .name = "radioCS4",
      .geometry = {124, 116, 118, 20},
      .tabIndex = 2,
      .text = "Illustrator CS4"}},
    {{.kind = ControlKind::RadioButton,
      .name = "radioCS5",
      .geometry = {124, 142, 118, 20},
      .tabIndex = 3,
      .text = "Illustrator CS5"}},
    {{.kind = ControlKind::PushButton,
      .name = "buttonInstall",
      .geometry = {411, 182, 80, 22},
      .tabIndex = 4,
      .text = "Install"},
     &windowMain::buttonInstall_Action},
    {{.kind = ControlKind::PushButton,
      .name = "buttonCancel",
      .geometry = {319, 182, 80, 22},
      .tabIndex = 5,
      .text = "Cancel"},
     &windowMain::buttonCancel_Action},
    {{.kind = ControlKind::Label,
      .name = "Label2",
      .geometry = {20, 38, 471, 20},
      .tabIndex = 6,
      .text = "Please select your Illustrator version below and click \"Install\" to continue."}},
}};

} // namespace

windowMain* windowMain::instance() {
    return gui::Window::instance<windowMain>(kWindow, kControls);
}

QLabel* windowMain::Label1() const {
    return control<QLabel>("Label1");
}

QRadioButton* windowMain::radioCS3() const {
    return control<QRadioButton>("radioCS3");
}

QRadioButton* windowMain::radioCS4() const {
    return control<QRadioButton>("radioCS4");
}

QRadioButton* windowMain::radioCS5() const {
    return control<QRadioButton>("radioCS5");
}

QPushButton* windowMain::buttonInstall() const {
    return control<QPushButton>("buttonInstall");
}

QPushButton* windowMain::buttonCancel() const {
    return control<QPushButton>("buttonCancel");
}

QLabel* windowMain::Label2() const {
    return control<QLabel>("Label2");
}

// Cancel does not quit by itself; it only shows the confirmation window from
// windowCancel::instance().
void windowMain::buttonCancel_Action(QPushButton* /*button*/) {
    windowCancel::instance()->showNonModal();
}

bool windowMain::checkRadios() const {
    return radioCS3()->isChecked() || radioCS4()->isChecked() || radioCS5()->isChecked();
}

// The three tests are not chained with else, so each later match overwrites version. The default
// QString stays empty when no button is checked.
QString windowMain::getSelectedVersion() const {
    QString version;
    if (radioCS3()->isChecked()) {
        version = QStringLiteral("CS3");
    }
    if (radioCS4()->isChecked()) {
        version = QStringLiteral("CS4");
    }
    if (radioCS5()->isChecked()) {
        version = QStringLiteral("CS5");
    }
    return version;
}
