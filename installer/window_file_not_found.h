#pragma once

#include "gui/window.h"

#include <QLabel>
#include <QPushButton>

// Reports that the plug-in bundle is not beside the installer.
class windowFileNotFound : public gui::Window {
    Q_OBJECT

public:
    static windowFileNotFound* instance();

    QPushButton* buttonFileNotFoundFinish() const;
    QPushButton* buttonDownload() const;
    QLabel* labelFileNotFound() const;
    QLabel* Label1() const;

    void buttonFileNotFoundFinish_Action(QPushButton* button);
    void buttonDownload_Action(QPushButton* button);
};
