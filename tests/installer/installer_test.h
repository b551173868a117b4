#pragma once

#include "qt_printers.h"

#include "install_folders.h"

#include "window_main.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

class QAbstractButton;

// The installer started as its start-up routine does, against temporary folders. Every window is
// gone at the end of a test.
class InstallerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Class names of the open windows, sorted.
    static QStringList openWindowNames();

    // The one open window of class W; fails the test when there is none.
    template <class W> static W* openWindow();

    // Clicks the button with the mouse inside a running event loop and answers the status that
    // ended the loop. A press that does not end it answers kLoopStillRunning.
    static int pressInEventLoop(QAbstractButton* button);
    static constexpr int kLoopStillRunning = -1000;

    // Makes the gestures inside a running event loop and answers the status that ended the loop,
    // kLoopStillRunning when the gestures did not end it.
    static int inEventLoop(const std::function<void()>& gestures);

    InstallFolders folders;
    windowMain* mainWindow = nullptr;
};

// The program's own settings, which the tests otherwise turn off, while it lives: the installer
// ends when its last window is closed, or when the work that kept it going ends with no window
// left.
class QuitOnLastWindowClosed {
public:
    QuitOnLastWindowClosed();
    ~QuitOnLastWindowClosed();
    QuitOnLastWindowClosed(const QuitOnLastWindowClosed&) = delete;
    QuitOnLastWindowClosed& operator=(const QuitOnLastWindowClosed&) = delete;
};

template <class W> W* InstallerTest::openWindow() {
    W* found = nullptr;
    int count = 0;
    for (gui::Window* window : gui::Window::openWindows()) {
        if (auto* match = qobject_cast<W*>(window)) {
            found = match;
            ++count;
        }
    }
    EXPECT_EQ(count, 1) << W::staticMetaObject.className();
    return found;
}
