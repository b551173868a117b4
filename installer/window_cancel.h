/*
 * Declares the window asking whether to quit: accessors for its label and its Yes and No buttons,
 * and a handler for each button.
 */
#pragma once

#include "gui/window.h"

#include <QLabel>
#include <QPushButton>

// Asks whether to quit the installer.
class windowCancel : public gui::Window {
    Q_OBJECT

public:
    static windowCancel* instance();

    QLabel* labelCancel() const;
    QPushButton* buttonYes() const;
    QPushButton* buttonNo() const;

    void buttonYes_Action(QPushButton* button);
    void buttonNo_Action(QPushButton* button);
};
