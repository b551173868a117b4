#pragma once

#include "gui/folder_item.h"
#include "gui/window.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

// The main window: the choice of the Illustrator version and the install. The window's settings,
// controls and version choice are in window_main.cpp; Install's flow, the folder tests and the copy
// in install_flow.cpp, the check of what the copy holds in copy_check.cpp, and the copy of one file
// in platform/gui/file_copy.cpp.
class windowMain : public gui::Window {
    Q_OBJECT

public:
    static windowMain* instance();

    QLabel* Label1() const;
    QRadioButton* radioCS3() const;
    QRadioButton* radioCS4() const;
    QRadioButton* radioCS5() const;
    QPushButton* buttonInstall() const;
    QPushButton* buttonCancel() const;
    QLabel* Label2() const;

    void buttonInstall_Action(QPushButton* button);
    void buttonCancel_Action(QPushButton* button);

    // Whether any version radio button is on.
    bool checkRadios() const;

    // "CS3", "CS4" or "CS5" for the radio button that is on, the empty text when none is. With
    // more than one on, the last in that order wins.
    QString getSelectedVersion() const;

    // Whether the Illustrator filters folder of the version exists.
    bool bFolderExists(const QString& version) const;

    // Copies the source tree into the destination, depth first, letting the event loop run once
    // per entry; links in the tree are copied as links. Every entry is made in the folder made for
    // its parent, held open, whatever is put at that folder's path meanwhile; what was read and
    // written is recorded in the destination item (FolderItem::copied). Answers true only when the
    // source is a folder and every folder of its tree could be listed and made, and every file and
    // link copied. A quit asked for during the copy ends it where it is (gui::QuitUnwind).
    bool CopyFolder(const gui::FolderItem& source, const gui::FolderItem& destination);

    // Whether the filters folder of "Adobe Illustrator CS5.1" exists.
    bool bFolderExists51() const;
};
