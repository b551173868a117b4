/*
 * Declares the install-failure window: instance() for the window, accessors for its two labels and
 * two buttons, and a handler per button.
 */
#pragma once

#include "gui/window.h"

#include <QLabel>
#include <QPushButton>

// Reports that the bundle could not be installed.
class windowFailure : public gui::Window {
    Q_OBJECT

public:
    static windowFailure* instance();

    QLabel* Label1() const;
    QPushButton* buttonFailureFinish() const;
    QPushButton* buttonHelp() const;
    QLabel* Label2() const;

    void buttonFailureFinish_Action(QPushButton* button);
    void buttonHelp_Action(QPushButton* button);
};
