/*
 * Describes the quit-confirmation window as constant settings and a table of three controls, both
 * handed to gui::Window::instance. The accessors look up each control by the name given in that
 * table, so a name changed in one place must be changed in the other.
 */
#include "window_cancel.h"

#include <array>

namespace {

using gui::ControlKind;

constexpr gui::WindowSettings kWindow{
    .title = "Cancel",
    .width = 270,
    .height = 89,
    .frame = gui::Frame::Secondary,
    .closeBox = true,
    .minimiseBox = false,
    .zoomBox = false,
    .visible = true,
};

// Each button entry pairs its settings with the member handler called on a press; the label has
// none.
const std::array<gui::Control<windowCancel>, 3> kControls{{
    {{.kind = ControlKind::Label,
      .name = "labelCancel",
      .geometry = {43, 14, 187, 20},
      .tabIndex = 0,
      .text = "Quit the Marigold installer?"}},
    {{.kind = ControlKind::PushButton,
      .name = "buttonYes",
      .geometry = {58, 52, 72, 22},
      .tabIndex = 1,
      .text = "Yes"},
     &windowCancel::buttonYes_Action},
    {{.kind = ControlKind::PushButton,
      .name = "buttonNo",
      .geometry = {142, 52, 72, 22},
      .tabIndex = 2,
      .text = "No"},
     &windowCancel::buttonNo_Action},
}};

} // namespace

windowCancel* windowCancel::instance() {
    return gui::Window::instance<windowCancel>(kWindow, kControls);
}

QLabel* windowCancel::labelCancel() const {
    return control<QLabel>("labelCancel");
}

QPushButton* windowCancel::buttonYes() const {
    return control<QPushButton>("buttonYes");
}

QPushButton* windowCancel::buttonNo() const {
    return control<QPushButton>("buttonNo");
}

// Quits the whole application with status 0.
void windowCancel::buttonYes_Action(QPushButton* /*button*/) {
    gui::Application::quit(0);
}

// No only closes this window and leaves the installer running.
void windowCancel::buttonNo_Action(QPushButton* /*button*/) {
    close();
}
