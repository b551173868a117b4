// The framework's run of a program: start-up routine, event loop, quit status, escaped errors.

#include "critical_messages.h"
#include "qt_printers.h"

#include "start_up.h"
#include "window_cancel.h"
#include "window_main.h"

#include "gui/application.h"
#include "gui/errors.h"
#include "gui/window.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <array>

#include <gtest/gtest.h>

// A window whose one button fails the way a handler can: with an error that nothing catches.
class FailingWindow : public gui::Window {
    Q_OBJECT

public:
    // Returns the window that gui::Window::instance builds from the settings and the control table
    // below.
    static FailingWindow* instance();
    // Bound to the button named buttonFail through the table in instance(); its text is what the
    // handler test expects in the report.
    void buttonFail_Action(QPushButton* /*button*/) {
        throw gui::MissingObjectError("no such folder item");
    }
};

FailingWindow* FailingWindow::instance() {
    static constexpr gui::WindowSettings kWindow{.title = "Failing",
                                                 .width = 100,
                                                 .height = 50,
                                                 .frame = gui::Frame::Secondary,
                                                 .closeBox = true,
                                                 .minimiseBox = false,
                                                 .zoomBox = false,
                                                 .visible = true};
    // Each entry pairs a control's description with the member to call on a press; the name here
    // is what control<QPushButton>("buttonFail") looks up.
    static const std::array<gui::Control<FailingWindow>, 1> kControls{
        {{{.kind = gui::ControlKind::PushButton,
           .name = "buttonFail",
           .geometry = {10, 10, 80, 22},
           .tabIndex = 0,
           .text = "Fail"},
          &FailingWindow::buttonFail_Action}}};
    return gui::Window::instance<FailingWindow>(kWindow, kControls);
}

namespace {

gui::Application* application() {
    // run is a gui::Application member, so this cast holds only when the test program created its
    // QApplication as a gui::Application.
    return static_cast<gui::Application*>(QApplication::instance());
}

TEST(ApplicationRun, StartsUpRunsUntilAQuitAndEndsWithItsStatus) {
    // A QPointer turns null when its window is destroyed, which is how the test sees that the run
    // destroyed the main window.
    QPointer<windowMain> opened;
    // The queued clicks are tied to guard, so if they have not fired when the test ends,
    // destroying guard drops them.
    QObject guard;

    // The lambda is the start-up routine; the clicks are queued with a zero timer so they happen
    // once the event loop runs, not during start-up.
    const int status = application()->run([&] {
        openMainWindow();
        opened = windowMain::instance();
        QTimer::singleShot(0, &guard, [&] {
            // Cancel on the main window opens the cancel window, and its Yes button ends the run
            // with the status 0 checked below.
            opened->buttonCancel()->click();
            windowCancel::instance()->buttonYes()->click();
        });
    });

    EXPECT_EQ(status, 0);
    EXPECT_TRUE(opened.isNull()) << "windows left open at the end are destroyed";
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

TEST(ApplicationRun, ErrorEscapingStartUpIsReportedAndEndsTheRun) {
    // While report lives, critical messages land in its list instead of the error output.
    CriticalMessages report;

    // The throw leaves start-up before any window opens; run must report it as a critical message
    // and return 1.
    const int status =
        application()->run([] { throw gui::MissingObjectError("no such folder item"); });

    EXPECT_EQ(status, 1);
    EXPECT_EQ(report.messages, QStringList{"Unhandled error: no such folder item"});
}

// An error that escapes a press handler is reported; the program goes on and quits as usual.
TEST(ApplicationRun, ErrorEscapingAHandlerIsReportedAndTheRunGoesOn) {
    CriticalMessages report;
    QObject guard;

    const int status = application()->run([&] {
        openMainWindow();
        QTimer::singleShot(0, &guard, [] {
            // The failing click comes first in the same callback, so the two clicks after it must
            // still run for the run to end with status 0.
            FailingWindow::instance()->control<QPushButton>("buttonFail")->click();
            windowMain::instance()->buttonCancel()->click();
            windowCancel::instance()->buttonYes()->click();
        });
    });

    EXPECT_EQ(status, 0);
    EXPECT_EQ(report.messages, QStringList{"Unhandled error: no such folder item"});
}

} // namespace

#include "application_test.moc"
