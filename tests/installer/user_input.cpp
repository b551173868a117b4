/*
 * Sends mouse and key input to a widget's native window through QTest, so it travels the window
 * system's delivery path. Each helper does nothing for a window that is not visible.
 */
#include "user_input.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

void clickWithMouse(QWidget* control) {
    QWidget* window = control->window();
    // A window that is not on screen takes no input.
    if (!window->isVisible()) {
        return;
    }
    // The click goes to the window handle, so the control's centre is mapped into the window's
    // coordinates.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      control->mapTo(window, control->rect().center()));
}

void typeKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    if (!window->isVisible()) {
        return;
    }
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

QStringList focusAfterTabs(QWidget* window, int presses, bool backwards) {
    QStringList names;
    for (int press = 0; press < presses; ++press) {
        typeKey(window, Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        const QWidget* focused = window->focusWidget();
        // An empty name stands for a press after which no control holds the focus.
        names.append(focused != nullptr ? focused->objectName() : QString());
    }
    return names;
}
