// The framework's run of a program: start-up routine, event loop, quit status, escaped errors.

#include "critical_messages.h"
#include "qt_printers.h"

#include "start_up.h"
#include "window_cancel.h"
#include "window_main.h"

#include "gui/application.h"
#include "gui/errors.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

gui::Application* application() {
    return static_cast<gui::Application*>(QApplication::instance());
}

TEST(ApplicationRun, StartsUpRunsUntilAQuitAndEndsWithItsStatus) {
    QPointer<windowMain> opened;
    QObject guard;

    const int status = application()->run([&] {
        openMainWindow();
        opened = windowMain::instance();
        QTimer::singleShot(0, &guard, [&] {
            opened->buttonCancel()->click();
            windowCancel::instance()->buttonYes()->click();
        });
    });

    EXPECT_EQ(status, 0);
    EXPECT_TRUE(opened.isNull()) << "windows left open at the end are destroyed";
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

TEST(ApplicationRun, ErrorEscapingStartUpIsReportedAndEndsTheRun) {
    CriticalMessages report;

    const int status =
        application()->run([] { throw gui::MissingObjectError("no such folder item"); });

    EXPECT_EQ(status, 1);
    EXPECT_EQ(report.messages, QStringList{"Unhandled error: no such folder item"});
}

} // namespace
