/*
 * Builds the success window from a settings table without close, minimise or zoom boxes and a
 * control table of two labels and a Finish button. instance() hands both tables to
 * gui::Window::instance, and the accessors fetch controls by their table names. Finish ends the
 * event loop with status 0.
 */
#include "windows_success.h"

#include <array>

namespace {

using gui::ControlKind;

constexpr gui::WindowSettings kWindow{
    .title = "Success",
    .width = 252,
    .height = 110,
    .frame = gui::Frame::Secondary,
    .closeBox = false,
    .minimiseBox = false,
    .zoomBox = false,
    .visible = true,
};

// These names must match the strings the accessors below pass to control(), or the lookup fails.
const std::array<gui::Control<windowsSuccess>, 3> kControls{{
    {{.kind = ControlKind::Label,
      .name = "labelSuccess",
      .geometry = {20, 14, 179, 14},
      .tabIndex = 0,
      .text = "Installation was successful.",
      .multiLine = true}},
    {{.kind = ControlKind::PushButton,
      .name = "buttonSuccessFinish",
      .geometry = {152, 68, 80, 22},
      .tabIndex = 1,
      .text = "Finish"},
     &windowsSuccess::buttonSuccessFinish_Action},
    {{.kind = ControlKind::Label,
      .name = "Label1",
      .geometry = {20, 34, 179, 20},
      .tabIndex = 2,
      .text = "Thank you for choosing us."}},
}};

} // namespace

windowsSuccess* windowsSuccess::instance() {
    return gui::Window::instance<windowsSuccess>(kWindow, kControls);
}

QLabel* windowsSuccess::labelSuccess() const {
    return control<QLabel>("labelSuccess");
}

QPushButton* windowsSuccess::buttonSuccessFinish() const {
    return control<QPushButton>("buttonSuccessFinish");
}

QLabel* windowsSuccess::Label1() const {
    return control<QLabel>("Label1");
}

// Status 0 is what Application::run then answers as the program's result.
void windowsSuccess::buttonSuccessFinish_Action(QPushButton* /*button*/) {
    gui::Application::quit(0);
}
