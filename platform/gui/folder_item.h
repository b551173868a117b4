#pragma once

#include "gui/copy_record.h"

#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

struct stat;

namespace gui {

class FolderListing;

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
    // The child of a folder that this item made (createAsFolder) stays that folder's whatever
    // becomes of its path: what is made or copied through the child lands in that folder.
    FolderItem child(const QString& name) const;

    // Whether a file or folder is there, and whether it is a folder; a symbolic link answers for
    // what it points to.
    bool exists() const;
    bool isFolder() const;

    // Whether this is a symbolic link itself, whatever it points to. This and isFolder(), asked of
    // an entry got from item(), answer from its folder's listing as the folder's last count()
    // found it, without asking the file system again; once a later count() has listed the folder
    // anew, they ask the file system.
    bool isLink() const;

    // Entries of the folder, up to date on every call: the folder is listed once and listed again
    // only after it changed, so reading the count before every entry of a copy costs one listing.
    // 0 for anything that is not a folder, and for a folder that cannot be listed, which
    // lastErrorCode() then tells.
    qint32 count() const;

    // The entry at the index, counted from 1 in the byte order of the names, from the listing that
    // the last count() brought up to date (the folder is listed first if it never was); nothing
    // when there is no such entry. Indexes 1 to count() reach every entry once while the folder is
    // unchanged.
    FolderItem item(qint32 index) const;

    // 0 when the last count() or item() of this item (or of a copy of it) could list the folder,
    // else the system's error code of that listing.
    int lastErrorCode() const;

    // The last path component.
    QString name() const;

    // The full path; a folder's ends in the separator, so that path + name names its child.
    QString absolutePath() const;

    // The path as the file system's bytes. Names that are not UTF-8 read as text that gives these
    // bytes back (see file_name_text.h), so that a path joined from name() and absolutePath()
    // names the very entry it was made from.
    std::string nativePath() const;

    // Makes a folder at this location; its parent must exist. True when a folder, and not a link
    // to one, is there afterwards, also when it was there before, so that nothing is written
    // through a link that stands at the destination. The folder is made in the one that made this
    // item's parent, if one did, else in the folder at the parent's path, and is held open from
    // then on by this item (and its copies made afterwards) for its children.
    [[nodiscard]] bool createAsFolder() const;

    // Copies this file to the target, which names the copy itself; a symbolic link is copied as a
    // link, never followed. The copy is written in the target's folder without a name (or under a
    // temporary one) and given the target's name only when whole, replacing what stood there in
    // one step: a copy that fails leaves nothing behind and an earlier file as it was. True when
    // the copy was made; false for a source that is neither a file nor a link. A target that is
    // the child of a made folder is written into that folder and recorded there (copied()).
    [[nodiscard]] bool copyFileTo(const FolderItem& target) const;

    // What was made and copied through this item's children and theirs in turn since this item
    // made its folder (createAsFolder), with the stamps of sources and copies; nothing before.
    std::shared_ptr<const CopiedFolder> copied() const;

private:
    class MadeFolder;

    explicit FolderItem(QString absolutePath) : path_(std::move(absolutePath)) {}
    FolderItem(QString absolutePath, std::shared_ptr<FolderListing> parent, unsigned char kind);
    FolderItem(QString absolutePath, std::shared_ptr<MadeFolder> madeIn, std::string name);
    const QString& path() const;
    FolderListing& listing() const;
    unsigned char listedKind() const;
    // The status of what is at this location now, or of the link itself.
    bool statusOf(struct stat& status, bool followLink) const;

    QString path_;
    // Shared by copies of the item; made by the first count() or item().
    mutable std::shared_ptr<FolderListing> listing_;
    // For an entry got from item(): the listing it came from, which of its listings that was, and
    // the kind it told.
    std::shared_ptr<FolderListing> parent_;
    std::uint64_t parentSerial_ = 0;
    unsigned char kind_ = 0;
    // The folder made here by createAsFolder, once made.
    mutable std::shared_ptr<MadeFolder> made_;
    // For a child of a made folder: that folder, and the name in it as the file system's bytes.
    std::shared_ptr<MadeFolder> madeIn_;
    std::string nameInMade_;
};

} // namespace gui
