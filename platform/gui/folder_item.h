#pragma once

#include <QString>
#include <QtGlobal>

#include <utility>

namespace gui {

// A handle on a file-system location: a file or folder that may or may not exist. An operation
// that cannot form an item gives nothing (a default-made item); any use of nothing raises
// MissingObjectError, so a caller that must tell "not there" from an answer checks isNothing().
class FolderItem {
public:
    // Nothing.
    FolderItem() = default;

    // The Applications folder, from the setting APPLICATIONS_DIR (default "/Applications").
    static FolderItem applicationsFolder();

    // The location at the path, existing or not. A relative path, a bare name above all,
    // resolves in the program's folder. The empty path gives nothing.
    static FolderItem fromPath(const QString& path);

    // The folder against which relative paths resolve: the program's own folder, or the folder
    // last set. Setting the empty text goes back to the program's folder.
    static QString programFolder();
    static void setProgramFolder(const QString& folder);

    bool isNothing() const { return path_.isEmpty(); }

    // The child of that name, which need not exist; nothing when this is not an existing folder.
    FolderItem child(const QString& name) const;

    bool exists() const;
    bool isFolder() const;

    // Entries of the folder, read anew on every call; 0 for anything that is not a folder.
    qint32 count() const;

    // The entry at the index, counted from 1 in the byte order of the names; nothing when there is
    // no such entry. Indexes 1 to count() reach every entry once while the folder is unchanged.
    FolderItem item(qint32 index) const;

    // The last path component.
    QString name() const;

    // The full path; a folder's ends in the separator, so that path + name names its child.
    QString absolutePath() const;

    // Makes a folder at this location; its parent must exist. True when a folder is there
    // afterwards, also when it was there before.
    [[nodiscard]] bool createAsFolder() const;

    // Copies this file to the target, which names the copy itself; a file already there is
    // replaced. True when the copy was made; false for a source that is not a file.
    [[nodiscard]] bool copyFileTo(const FolderItem& target) const;

private:
    explicit FolderItem(QString absolutePath) : path_(std::move(absolutePath)) {}
    const QString& path() const;

    QString path_;
};

} // namespace gui
