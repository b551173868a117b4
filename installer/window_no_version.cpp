/*
 * Builds the error window asking for an Illustrator version. It takes a settings table with a
 * close box and a control table of one label and an OK button, which instance() hands to
 * gui::Window::instance. The accessors find both controls by their table names, and OK only closes
 * this window, without quitting.
 */
#include "window_no_version.h"

#include <array>

namespace {

using gui::ControlKind;

constexpr gui::WindowSettings kWindow{
    .title = "Error",
    .width = 309,
    .height = 92,
    .frame = gui::Frame::Secondary,
    .closeBox = true,
    .minimiseBox = false,
    .zoomBox = false,
    .visible = true,
};

const std::array<gui::Control<windowNoVersion>, 2> kControls{{
    {{.kind = ControlKind::Label,
      .name = "labelNoVersion",
      .geometry = {35, 14, 237, 20},
      .tabIndex = 0,
      .text = "Please choose an Illustrator version."}},
    {{.kind = ControlKind::PushButton,
      .name = "buttonNoVersionOK",
      .geometry = {209, 50, 80, 22},
      .tabIndex = 1,
      .text = "OK"},
     &windowNoVersion::buttonNoVersionOK_Action},
}};

} // namespace

windowNoVersion* windowNoVersion::instance() {
    return gui::Window::instance<windowNoVersion>(kWindow, kControls);
}

QLabel* windowNoVersion::labelNoVersion() const {
    return control<QLabel>("labelNoVersion");
}

QPushButton* windowNoVersion::buttonNoVersionOK() const {
    return control<QPushButton>("buttonNoVersionOK");
}

void windowNoVersion::buttonNoVersionOK_Action(QPushButton* /*button*/) {
    close();
}
