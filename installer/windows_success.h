/*
 * Declares the success window: instance() for the window, accessors for its two labels and Finish
 * button, and Finish's handler.
 */
#pragma once

#include "gui/window.h"

#include <QLabel>
#include <QPushButton>

// Reports that the bundle was installed.
class windowsSuccess : public gui::Window {
    Q_OBJECT

public:
    static windowsSuccess* instance();

    QLabel* labelSuccess() const;
    QPushButton* buttonSuccessFinish() const;
    QLabel* Label1() const;

    void buttonSuccessFinish_Action(QPushButton* button);
};
