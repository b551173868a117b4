#pragma once

#include "gui/window.h"

#include <QLabel>
#include <QPushButton>

// Reports that Install was pressed with no version chosen.
class windowNoVersion : public gui::Window {
    Q_OBJECT

public:
    static windowNoVersion* instance();

    QLabel* labelNoVersion() const;
    QPushButton* buttonNoVersionOK() const;

    void buttonNoVersionOK_Action(QPushButton* button);
};
