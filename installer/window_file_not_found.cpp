/*
 * Builds the window shown when the plug-in bundle file is missing, from a settings table and a
 * control table that instance() hands to gui::Window::instance. Each accessor looks its control up
 * by the name in the table. Finish quits with status 0. Download asks the browser to open the
 * download page and then also quits with status 0, so trying again means running the installer
 * anew.
 */
#include "window_file_not_found.h"

#include "download_page.h"

#include "gui/browser.h"

#include <array>

namespace {

using gui::ControlKind;

constexpr gui::WindowSettings kWindow{
    .title = "Error",
    .width = 436,
    .height = 134,
    .frame = gui::Frame::Secondary,
    .closeBox = false,
    .minimiseBox = false,
    .zoomBox = false,
    .visible = true,
};

// The buttons come first here, so Finish takes tab index 0 and Download 1; the two labels take 2
// and 3.
const std::array<gui::Control<windowFileNotFound>, 4> kControls{{
    {{.kind = ControlKind::PushButton,
      .name = "buttonFileNotFoundFinish",
      .geometry = {336, 92, 80, 22},
      .tabIndex = 0,
      .text = "Finish"},
     &windowFileNotFound::buttonFileNotFoundFinish_Action},
    {{.kind = ControlKind::PushButton,
      .name = "buttonDownload",
      .geometry = {234, 92, 90, 22},
      .tabIndex = 1,
      .text = "Download"},
     &windowFileNotFound::buttonDownload_Action},
    {{.kind = ControlKind::Label,
      .name = "labelFileNotFound",
      .geometry = {20, 14, 396, 25},
      .tabIndex = 2,
      .text = "The file \"Marigold.aip\" was not found."}},
    {{.kind = ControlKind::Label,
      .name = "Label1",
      .geometry = {20, 42, 312, 20},
      .tabIndex = 3,
      .text = "Click the \"Download\" button below to try again."}},
}};

} // namespace

windowFileNotFound* windowFileNotFound::instance() {
    return gui::Window::instance<windowFileNotFound>(kWindow, kControls);
}

QPushButton* windowFileNotFound::buttonFileNotFoundFinish() const {
    return control<QPushButton>("buttonFileNotFoundFinish");
}

QPushButton* windowFileNotFound::buttonDownload() const {
    return control<QPushButton>("buttonDownload");
}

QLabel* windowFileNotFound::labelFileNotFound() const {
    return control<QLabel>("labelFileNotFound");
}

QLabel* windowFileNotFound::Label1() const {
    return control<QLabel>("Label1");
}

void windowFileNotFound::buttonFileNotFoundFinish_Action(QPushButton* /*button*/) {
    gui::Application::quit(0);
}

void windowFileNotFound::buttonDownload_Action(QPushButton* /*button*/) {
    // The quit always follows, because openUrl returns at once without telling whether a browser
    // opened.
    gui::openUrl(downloadPage());
    gui::Application::quit(0);
}
