/*
 * Builds the failure window from two tables. kWindow gives its title, size and frame, with no
 * close, minimise or zoom box, and kControls lists two labels and two buttons, each button paired
 * with its handler. instance() hands both tables to gui::Window::instance, and each accessor looks
 * its control up by the name written in the table, so the names must match. Both buttons end the
 * program with status 0; Help first asks the browser to open the download page.
 */
#include "window_failure.h"

#include "download_page.h"

#include "gui/browser.h"

#include <array>

namespace {

using gui::ControlKind;

constexpr gui::WindowSettings kWindow{
    .title = "Error",
    .width = 392,
    .height = 138,
    .frame = gui::Frame::Secondary,
    .closeBox = false,
    .minimiseBox = false,
    .zoomBox = false,
    .visible = true,
};

// Tab indexes follow the table order from 0 to 3. Only the push buttons carry a member-function
// handler; the labels have none.
const std::array<gui::Control<windowFailure>, 4> kControls{{
    {{.kind = ControlKind::Label,
      .name = "Label1",
      .geometry = {20, 16, 345, 20},
      .tabIndex = 0,
      .text = "An error has occurred causing the installation to fail."}},
    {{.kind = ControlKind::PushButton,
      .name = "buttonFailureFinish",
      .geometry = {292, 96, 80, 22},
      .tabIndex = 1,
      .text = "Finish"},
     &windowFailure::buttonFailureFinish_Action},
    {{.kind = ControlKind::PushButton,
      .name = "buttonHelp",
      .geometry = {200, 96, 80, 22},
      .tabIndex = 2,
      .text = "Help"},
     &windowFailure::buttonHelp_Action},
    {{.kind = ControlKind::Label,
      .name = "Label2",
      .geometry = {20, 37, 345, 20},
      .tabIndex = 3,
      .text = "Click \"Help\" below for manual installation instructions."}},
}};

} // namespace

windowFailure* windowFailure::instance() {
    return gui::Window::instance<windowFailure>(kWindow, kControls);
}

QLabel* windowFailure::Label1() const {
    return control<QLabel>("Label1");
}

QPushButton* windowFailure::buttonFailureFinish() const {
    return control<QPushButton>("buttonFailureFinish");
}

QPushButton* windowFailure::buttonHelp() const {
    return control<QPushButton>("buttonHelp");
}

QLabel* windowFailure::Label2() const {
    return control<QLabel>("Label2");
}

// Quitting ends the event loop, so Application::run then answers this 0 as the program's status.
void windowFailure::buttonFailureFinish_Action(QPushButton* /*button*/) {
    gui::Application::quit(0);
}

// Manual installation instructions are on the download page; there is no help page of its own.
void windowFailure::buttonHelp_Action(QPushButton* /*button*/) {
    // openUrl returns at once and reports nothing, so the quit follows whether or not a browser
    // opened.
    gui::openUrl(downloadPage());
    gui::Application::quit(0);
}
