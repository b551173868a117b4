/*
 * Implements FolderItem, a path handle that answers from the file system, from a FolderListing
 * shared with its copies, or from a folder descriptor held open after createAsFolder. Entries from
 * item() share the parent's listing and keep its serial and the kind it told, so isFolder() and
 * isLink() trust that kind only while the serial is unchanged. createAsFolder() stores a
 * MadeFolder in made_; child() passes it on as madeIn_ with the name as bytes, so later stat,
 * mkdir and copy calls resolve that name against the descriptor. Each folder or file made that way
 * is recorded in the MadeFolder's shared CopiedFolder.
 */
#include "gui/folder_item.h"

#include "gui/errors.h"
#include "gui/file_copy.h"
#include "gui/file_name_text.h"
#include "gui/folder_listing.h"
#include "gui/settings.h"

#include <QCoreApplication>
#include <QDir>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace gui {

namespace {

// Empty until setProgramFolder stores a folder; programFolder falls back to the application's
// folder while it is empty.
QString& programFolderOverride() {
    static QString folder;
    return folder;
}

// The folder's child of that name, without asking the file system again.
QString childPath(const QString& folder, const QString& name) {
    // Folder "/a" with name "b" gives "/a/b", and "/" gives "/b" rather than "//b"; nothing in
    // name is cleaned.
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

// A name that stays within its folder: one step, no link to follow on the way.
bool isOneStep(const std::string& name) {
    // The view has length 2, so the search finds the NUL byte as well as '/'; a name with either,
    // or "." or "..", would not name a single entry of the folder.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0", 2)) == std::string::npos;
}

// A clean absolute path as its folder, opened as a place to make things in, and its last name.
// Links on the way to that folder are followed, as they are for any path.
int openParentOf(const std::string& path, std::string& name) {
    const std::string::size_type slash = path.rfind('/');
    // A path without a slash, or ending in one, opens the path itself and names "." in it, so that
    // mkdirat and openat act on that folder.
    if (slash == std::string::npos || slash + 1 == path.size()) {
        name.assign(1, '.');
        return ::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    }
    // For "/a/b" the folder is "/a" and the name "b"; for "/b" the slash is at 0, so the folder is
    // "/".
    name = path.substr(slash + 1);
    const std::string folder = slash == 0 ? std::string("/") : path.substr(0, slash);
    return ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

} // namespace

// A folder made by createAsFolder, held open so that what is made in it through its children lands
// in it whatever becomes of its path, with the record of what was made there.
class FolderItem::MadeFolder {
public:
    // Takes ownership of the descriptor, which the destructor closes; copying is deleted so that
    // it is closed only once. The record is shared so that a parent's entry can keep it after this
    // object is gone.
    MadeFolder(int descriptor, const EntryStamp& stamp)
        : descriptor_(descriptor), copied_(std::make_shared<CopiedFolder>()) {
        copied_->self = stamp;
    }
    ~MadeFolder() { ::close(descriptor_); }
    MadeFolder(const MadeFolder&) = delete;
    MadeFolder& operator=(const MadeFolder&) = delete;

    int descriptor() const { return descriptor_; }
    CopiedFolder& copied() { return *copied_; }
    std::shared_ptr<const CopiedFolder> record() const { return copied_; }

private:
    int descriptor_;
    std::shared_ptr<CopiedFolder> copied_;
};

FolderItem FolderItem::applicationsFolder() {
    return fromPath(setting("APPLICATIONS_DIR", QStringLiteral("/Applications")));
}

FolderItem FolderItem::fromPath(const QString& path) {
    if (path.isEmpty()) {
        return {};
    }
    // A relative path is resolved against programFolder() before cleaning: "x/../y" with the
    // program folder "/p" becomes "/p/y".
    return FolderItem(QDir::cleanPath(QDir(programFolder()).absoluteFilePath(path)));
}

QString FolderItem::programFolder() {
    const QString& folder = programFolderOverride();
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}

void FolderItem::setProgramFolder(const QString& folder) {
    programFolderOverride() = folder;
}

const QString& FolderItem::path() const {
    if (isNothing()) {
        throw MissingObjectError("use of a folder item that is nothing");
    }
    return path_;
}

FolderItem FolderItem::child(const QString& name) const {
    // Only a one-step name keeps the made folder. With "a/b" or ".." the child falls back to a
    // plain path item, which needs this item to be an existing folder.
    if (made_) {
        std::string native = fileNameOfText(name);
        if (isOneStep(native)) {
            return FolderItem(childPath(path(), name), made_, std::move(native));
        }
    }
    if (!isFolder()) {
        return {};
    }
    return FolderItem(QDir::cleanPath(path() + QLatin1Char('/') + name));
}

FolderItem::FolderItem(QString absolutePath, std::shared_ptr<MadeFolder> madeIn, std::string name)
    : path_(std::move(absolutePath)), madeIn_(std::move(madeIn)), nameInMade_(std::move(name)) {}

bool FolderItem::statusOf(struct stat& status, bool followLink) const {
    // A child of a made folder is looked up by name in the held descriptor, so a moved path does
    // not change which folder is asked.
    if (madeIn_) {
        return ::fstatat(madeIn_->descriptor(), nameInMade_.c_str(), &status,
                         followLink ? 0 : AT_SYMLINK_NOFOLLOW) == 0;
    }
    const std::string native = nativePath();
    return (followLink ? ::stat(native.c_str(), &status) : ::lstat(native.c_str(), &status)) == 0;
}

FolderItem::FolderItem(QString absolutePath, std::shared_ptr<FolderListing> parent,
                       unsigned char kind)
    : path_(std::move(absolutePath)), parent_(std::move(parent)), parentSerial_(parent_->serial()),
      kind_(kind) {}

unsigned char FolderItem::listedKind() const {
    // Answers unknown when this item did not come from item(), the listing gave no kind, its last
    // listing failed, or it has been listed again since; the callers then stat.
    if (!parent_ || kind_ == DT_UNKNOWN || parent_->error() != 0 ||
        parent_->serial() != parentSerial_) {
        return DT_UNKNOWN;
    }
    return kind_;
}

std::string FolderItem::nativePath() const {
    return fileNameOfText(path());
}

bool FolderItem::exists() const {
    path(); // nothing raises here too
    struct stat status {};
    return statusOf(status, true);
}

bool FolderItem::isFolder() const {
    path(); // nothing raises here too
    const unsigned char kind = listedKind();
    if (kind != DT_UNKNOWN && kind != DT_LNK) {
        return kind == DT_DIR;
    }
    struct stat status {};
    return statusOf(status, true) && S_ISDIR(status.st_mode);
}

bool FolderItem::isLink() const {
    path(); // nothing raises here too
    const unsigned char kind = listedKind();
    if (kind != DT_UNKNOWN) {
        return kind == DT_LNK;
    }
    struct stat status {};
    return statusOf(status, false) && S_ISLNK(status.st_mode);
}

FolderListing& FolderItem::listing() const {
    if (!listing_) {
        listing_ = std::make_shared<FolderListing>(nativePath());
    }
    return *listing_;
}

qint32 FolderItem::count() const {
    FolderListing& folder = listing();
    // count() always refreshes, while item() refreshes only when the folder was never listed
    // (serial 0), so indexes read after a count() refer to the listing it brought up to date.
    folder.refresh();
    return static_cast<qint32>(folder.entries().size());
}

FolderItem FolderItem::item(qint32 index) const {
    FolderListing& folder = listing();
    if (folder.serial() == 0) {
        folder.refresh();
    }
    const std::vector<FolderListing::Entry>& entries = folder.entries();
    // Indexes count from 1: with three entries, 1 to 3 give entries[0] to entries[2], and 0,
    // negatives and 4 give nothing.
    if (index < 1 || static_cast<std::size_t>(index) > entries.size()) {
        return {};
    }
    const FolderListing::Entry& entry = entries[static_cast<std::size_t>(index) - 1];
    return FolderItem(childPath(path(), textOfFileName(entry.name)), listing_, entry.kind);
}

int FolderItem::lastErrorCode() const {
    path(); // nothing raises here too, as everywhere
    return listing_ ? listing_->error() : 0;
}

QString FolderItem::name() const {
    const QString& full = path();
    // lastIndexOf answers -1 when there is no slash, so the whole path comes back; for "/" the
    // result is empty.
    return full.mid(full.lastIndexOf(QLatin1Char('/')) + 1);
}

QString FolderItem::absolutePath() const {
    const QString& full = path();
    if (isFolder() && !full.endsWith(QLatin1Char('/'))) {
        return full + QLatin1Char('/');
    }
    return full;
}

bool FolderItem::createAsFolder() const {
    path(); // nothing raises here too
    // For a child of a made folder, the name and the descriptor come from madeIn_. Otherwise the
    // parent is opened by path, and opened holds a descriptor that this call must close.
    std::string name = nameInMade_;
    int opened = -1;
    if (!madeIn_ && (opened = openParentOf(nativePath(), name)) < 0) {
        return false;
    }
    // The result of mkdirat is not checked, since a folder that already exists is fine; the openat
    // with O_NOFOLLOW and O_DIRECTORY decides success, and it fails on a link or on anything that
    // is not a folder.
    const int parent = madeIn_ ? madeIn_->descriptor() : opened;
    ::mkdirat(parent, name.c_str(), 0777);
    // Never through a link: one standing here would lead whatever is made inside out of the tree.
    const int made = ::openat(parent, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (opened >= 0) {
        ::close(opened);
    }
    struct stat status {};
    if (made < 0 || ::fstat(made, &status) != 0) {
        if (made >= 0) {
            ::close(made);
        }
        return false;
    }
    // A second call replaces made_; the earlier MadeFolder closes once no child still holds it.
    // The stamp is that of the folder as opened.
    made_ = std::make_shared<MadeFolder>(made, EntryStamp::of(status));
    // The new folder is recorded under its byte name in the parent's record and linked to its own
    // record, so copied() of the outermost item reaches the whole tree.
    if (madeIn_) {
        madeIn_->copied().entries[name] = CopiedEntry{.kind = CopiedEntry::Kind::Folder,
                                                      .source = {},
                                                      .sourceSettled = false,
                                                      .copy = EntryStamp::of(status),
                                                      .folder = made_->record()};
    }
    return true;
}

bool FolderItem::copyFileTo(const FolderItem& target) const {
    const std::string from = nativePath();
    // The listing's word is only a guess here, which the copy checks on what it opens.
    const bool plain = parent_ && kind_ == DT_REG;
    target.path(); // nothing raises here too
    // The entry is recorded only after a successful copy; a later copy to the same name overwrites
    // that record.
    if (target.madeIn_) {
        FileCopyStamps stamps;
        if (copyFileIntoFolder(from, plain, target.madeIn_->descriptor(), target.nameInMade_,
                               &stamps) != 0) {
            return false;
        }
        target.madeIn_->copied().entries[target.nameInMade_] =
            CopiedEntry{.kind = stamps.link ? CopiedEntry::Kind::Link : CopiedEntry::Kind::File,
                        .source = stamps.source,
                        .sourceSettled = stamps.sourceSettled,
                        .copy = stamps.copy,
                        .folder = nullptr};
        return true;
    }
    // Any other target's parent is opened by path and closed after the copy; nothing is recorded.
    std::string name;
    const int folder = openParentOf(target.nativePath(), name);
    if (folder < 0) {
        return false;
    }
    const int error = copyFileIntoFolder(from, plain, folder, name, nullptr);
    ::close(folder);
    return error == 0;
}

std::shared_ptr<const CopiedFolder> FolderItem::copied() const {
    return made_ ? made_->record() : nullptr;
}

} // namespace gui
