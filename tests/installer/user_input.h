#pragma once

#include <QStringList>
#include <Qt>

class QWidget;

// Input as a person gives it, through the window system: a window that a modal window blocks, a
// hidden control or a disabled one gets none of it, as none would reach it from a person.

// A left click in the middle of the control.
void clickWithMouse(QWidget* control);

// A key typed while the window has the keyboard: it reaches the window's focused control.
void typeKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The names of the controls that hold the focus after each of `presses` presses of Tab, or of
// Shift+Tab when going backwards.
QStringList focusAfterTabs(QWidget* window, int presses, bool backwards = false);
