#pragma once

#include "gui/window.h"

#include <QLabel>
#include <QPushButton>

// Reports that the chosen version's Illustrator filters folder was not found.
class windowFolderNotFound : public gui::Window {
    Q_OBJECT

public:
    static windowFolderNotFound* instance();

    QLabel* labelFolderNotFound() const;
    QPushButton* buttonFolderNotFoundTryAgain() const;

    void buttonFolderNotFoundTryAgain_Action(QPushButton* button);
};
