#include "installer_test.h"

#include "start_up.h"
#include "user_input.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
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
    return inEventLoop([button] { clickWithMouse(button); });
}

namespace {

// Notes the quit that Qt posts when the last window closes; it ends the loop only where it is
// delivered, possibly in the same turn as a later timer.
class QuitWatch : public QObject {
public:
    bool seen = false;

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (target == qApp && event->type() == QEvent::Quit) {
            seen = true;
        }
        return false;
    }
};

} // namespace

int InstallerTest::inEventLoop(const std::function<void()>& gestures) {
    // Timers tied to the guard die with it, so none of them reaches a later test's loop.
    QuitWatch guard;
    qApp->installEventFilter(&guard);
    QTimer::singleShot(0, &guard, [&guard, &gestures] {
        gestures();
        QTimer::singleShot(0, &guard, [&guard] {
            if (!guard.seen) {
                QCoreApplication::exit(kLoopStillRunning);
            }
        });
    });
    return QApplication::exec();
}

QuitOnLastWindowClosed::QuitOnLastWindowClosed() {
    QApplication::setQuitOnLastWindowClosed(true);
    QApplication::setQuitLockEnabled(true);
}

QuitOnLastWindowClosed::~QuitOnLastWindowClosed() {
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setQuitLockEnabled(false);
    // A quit asked for but not yet delivered must not end a later test's event loop.
    QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
}
