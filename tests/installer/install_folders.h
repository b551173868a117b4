#pragma once

#include "fixtures/TempFolder.h"
#include "qt_printers.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// A temporary program folder, where the installer looks for the bundle by its bare name, and a
// temporary Applications folder, both removed with the object. While it lives, the installer's
// program folder and the setting APPLICATIONS_DIR point at them.
class InstallFolders {
public:
    InstallFolders();
    ~InstallFolders();
    InstallFolders(const InstallFolders&) = delete;
    InstallFolders& operator=(const InstallFolders&) = delete;

    // The folder that holds the program and Applications folders.
    QString root() const;
    QString programFolder() const;
    QString applications() const;
    QString bundle() const;

    // The filters folder path of an application folder, relative to the Applications folder.
    static QString filtersOf(const QString& applicationName);

    // Makes the application folder with its plug-ins and filters folders.
    void installIllustrator(const QString& applicationName) const;

    // Makes the entries under the root: a path ending in "/" is a folder, "path -> target" a
    // symbolic link with that target text, any other a file whose contents are its own path.
    // Missing parent folders are made too.
    static void writeTree(const QString& root, const QStringList& entries);

    // Every entry under the root, folders ending in "/", links as "path -> target" (not followed)
    // and files as "path=contents", sorted.
    static QStringList readTree(const QString& root);

private:
    fixtures::TempFolder root_{"mgd-installer"};
    QByteArray previousApplications_;
};
