#include "gui/folder_item.h"

#include "gui/errors.h"
#include "gui/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace gui {

namespace {

QString& programFolderOverride() {
    static QString folder;
    return folder;
}

std::filesystem::path nativePath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// Names only, in byte order of their file-system form: indexes are read anew for every entry of a
// copy, so a listing must not cost a status call per entry.
QStringList entryNames(const QString& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator it(nativePath(folder), error), end;
         !error && it != end; it.increment(error)) {
        names.push_back(it->path().filename().string());
    }
    std::ranges::sort(names);
    QStringList entries;
    entries.reserve(static_cast<qsizetype>(names.size()));
    for (const std::string& name : names) {
        entries.append(QFile::decodeName(QByteArray::fromStdString(name)));
    }
    return entries;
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

bool FolderItem::exists() const {
    return QFileInfo::exists(path());
}

bool FolderItem::isFolder() const {
    return QFileInfo(path()).isDir();
}

qint32 FolderItem::count() const {
    return isFolder() ? static_cast<qint32>(entryNames(path()).size()) : 0;
}

FolderItem FolderItem::item(qint32 index) const {
    if (!isFolder()) {
        return {};
    }
    const QStringList names = entryNames(path());
    if (index < 1 || index > names.size()) {
        return {};
    }
    return child(names.at(index - 1));
}

QString FolderItem::name() const {
    return QFileInfo(path()).fileName();
}

QString FolderItem::absolutePath() const {
    const QString& full = path();
    if (isFolder() && !full.endsWith(QLatin1Char('/'))) {
        return full + QLatin1Char('/');
    }
    return full;
}

bool FolderItem::createAsFolder() const {
    std::error_code error;
    std::filesystem::create_directory(nativePath(path()), error);
    return isFolder();
}

bool FolderItem::copyFileTo(const FolderItem& target) const {
    const std::filesystem::path from = nativePath(path());
    const std::filesystem::path to = nativePath(target.path());
    std::error_code error;
    if (!std::filesystem::is_regular_file(from, error)) {
        return false;
    }
    return std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing,
                                      error);
}

} // namespace gui
