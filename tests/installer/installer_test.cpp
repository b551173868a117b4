#include "installer_test.h"

#include "start_up.h"
#include "user_input.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

void InstallerTest::SetUp() {
    openMainWindow();
    mainWindow = openWindow<windowMain>();
    ASSERT_NE(mainWindow, nullptr);
}

void InstallerTest::TearDown() {
    gui::Window::destroyAll();
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

QStringList InstallerTest::openWindowNames() {
    QStringList names;
    for (gui::Window* window : gui::Window::openWindows()) {
        names.append(QString::fromUtf8(window->metaObject()->className()));
    }
    names.sort();
    return names;
}

int InstallerTest::pressInEventLoop(QAbstractButton* button) {
    // Timers tied to the guard die with it, so none of them reaches a later test's loop.
    QObject guard;
    QTimer::singleShot(0, &guard, [&guard, button] {
        clickWithMouse(button);
        QTimer::singleShot(0, &guard, [] { QCoreApplication::exit(kLoopStillRunning); });
    });
    return QApplication::exec();
}
