#include "window_folder_not_found.h"

#include <array>

namespace {

using gui::ControlKind;

constexpr gui::WindowSettings kWindow{
    .title = "Error",
    .width = 374,
    .height = 116,
    .frame = gui::Frame::Secondary,
    .closeBox = true,
    .minimiseBox = false,
    .zoomBox = false,
    .visible = true,
};

// The message is two lines joined by a carriage return (character 13), not a line feed; the label
// shows it as a line break. "Ilustrator" is the message as it has always read.
const std::array<gui::Control<windowFolderNotFound>, 2> kControls{{
    {{.kind = ControlKind::Label,
      .name = "labelFolderNotFound",
      .geometry = {20, 20, 334, 34},
      .tabIndex = 0,
      .text = "The version of Ilustrator you chose was not found.\rPlease try again.",
      .multiLine = true}},
    {{.kind = ControlKind::PushButton,
      .name = "buttonFolderNotFoundTryAgain",
      .geometry = {271, 74, 83, 22},
      .tabIndex = 1,
      .text = "Try Again"},
     &windowFolderNotFound::buttonFolderNotFoundTryAgain_Action},
}};

} // namespace

windowFolderNotFound* windowFolderNotFound::instance() {
    return gui::Window::instance<windowFolderNotFound>(kWindow, kControls);
}

QLabel* windowFolderNotFound::labelFolderNotFound() const {
    return control<QLabel>("labelFolderNotFound");
}

QPushButton* windowFolderNotFound::buttonFolderNotFoundTryAgain() const {
    return control<QPushButton>("buttonFolderNotFoundTryAgain");
}

void windowFolderNotFound::buttonFolderNotFoundTryAgain_Action(QPushButton* /*button*/) {
    close();
}
