#include "gui/folder_item.h"

#include "gui/errors.h"
#include "gui/file_copy.h"
#include "gui/file_name_text.h"
#include "gui/folder_listing.h"
#include "gui/settings.h"

#include <QCoreApplication>
#include <QDir>

#include <dirent.h>
#include <sys/stat.h>

#include <string>

namespace gui {

namespace {

QString& programFolderOverride() {
    static QString folder;
    return folder;
}

bool statusOf(const std::string& path, struct stat& status) {
    return ::stat(path.c_str(), &status) == 0;
}

// The folder's child of that name, without asking the file system again.
QString childPath(const QString& folder, const QString& name) {
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

} // namespace

FolderItem FolderItem::applicationsFolder() {
    return fromPath(setting("APPLICATIONS_DIR", QStringLiteral("/Applications")));
}

FolderItem FolderItem::fromPath(const QString& path) {
    if (path.isEmpty()) {
        return {};
    }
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
    if (!isFolder()) {
        return {};
    }
    return FolderItem(QDir::cleanPath(path() + QLatin1Char('/') + name));
}

FolderItem::FolderItem(QString absolutePath, std::shared_ptr<FolderListing> parent,
                       unsigned char kind)
    : path_(std::move(absolutePath)), parent_(std::move(parent)), parentSerial_(parent_->serial()),
      kind_(kind) {}

unsigned char FolderItem::listedKind() const {
    if (!parent_ || kind_ == DT_UNKNOWN || parent_->refresh() != 0 ||
        parent_->serial() != parentSerial_) {
        return DT_UNKNOWN;
    }
    return kind_;
}

std::string FolderItem::nativePath() const {
    return fileNameOfText(path());
}

bool FolderItem::exists() const {
    struct stat status {};
    return statusOf(nativePath(), status);
}

bool FolderItem::isFolder() const {
    path(); // nothing raises here too
    const unsigned char kind = listedKind();
    if (kind != DT_UNKNOWN && kind != DT_LNK) {
        return kind == DT_DIR;
    }
    struct stat status {};
    return statusOf(nativePath(), status) && S_ISDIR(status.st_mode);
}

bool FolderItem::isLink() const {
    path(); // nothing raises here too
    const unsigned char kind = listedKind();
    if (kind != DT_UNKNOWN) {
        return kind == DT_LNK;
    }
    struct stat status {};
    return ::lstat(nativePath().c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

FolderListing& FolderItem::listing() const {
    if (!listing_) {
        listing_ = std::make_shared<FolderListing>(nativePath());
    }
    return *listing_;
}

qint32 FolderItem::count() const {
    FolderListing& folder = listing();
    folder.refresh();
    return static_cast<qint32>(folder.entries().size());
}

FolderItem FolderItem::item(qint32 index) const {
    FolderListing& folder = listing();
    folder.refresh();
    const std::vector<FolderListing::Entry>& entries = folder.entries();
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
    const std::string folder = nativePath();
    ::mkdir(folder.c_str(), 0777);
    struct stat status {};
    return ::lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool FolderItem::copyFileTo(const FolderItem& target) const {
    const std::string from = nativePath();
    const std::string to = target.nativePath();
    return (listedKind() == DT_REG ? copyPlainFileIntoPlace(from, to)
                                   : copyFileIntoPlace(from, to)) == 0;
}

} // namespace gui
