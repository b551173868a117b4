/*
 * Gives each test a temporary root holding empty program and Applications folders, and for the
 * object's lifetime points the installer's program folder and the APPLICATIONS_DIR environment
 * variable at them, restoring both in the destructor. writeTree and readTree turn folder trees
 * into string lists and back, so a test can lay out a tree and compare the result as one sorted
 * list. Links are written as symbolic links and read back with readlink, so their target text is
 * never resolved.
 */
#include "install_folders.h"

#include "gui/folder_item.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

const char* const kApplicationsSetting = "APPLICATIONS_DIR";

} // namespace

// The old value is read in the initializer, before the body overwrites it. The destructor treats a
// null value as unset.
InstallFolders::InstallFolders() : previousApplications_(qgetenv(kApplicationsSetting)) {
    QDir(root()).mkdir(QStringLiteral("program"));
    QDir(root()).mkdir(QStringLiteral("Applications"));
    gui::FolderItem::setProgramFolder(programFolder());
    qputenv(kApplicationsSetting, QFile::encodeName(applications()));
}

InstallFolders::~InstallFolders() {
    // An empty folder is set so that nothing keeps pointing at the root, which root_ removes after
    // this body runs.
    gui::FolderItem::setProgramFolder({});
    if (previousApplications_.isNull()) {
        qunsetenv(kApplicationsSetting);
    } else {
        qputenv(kApplicationsSetting, previousApplications_);
    }
}

QString InstallFolders::root() const {
    return QString::fromStdString(root_.path().string());
}

QString InstallFolders::programFolder() const {
    return root() + QStringLiteral("/program");
}

QString InstallFolders::applications() const {
    return root() + QStringLiteral("/Applications");
}

QString InstallFolders::bundle() const {
    return programFolder() + QStringLiteral("/Marigold.aip");
}

QString InstallFolders::filtersOf(const QString& applicationName) {
    return applicationName + QStringLiteral("/Plug-ins.localized/Illustrator Filters.localized");
}

void InstallFolders::installIllustrator(const QString& applicationName) const {
    // The path is made under applications(), so "App" gives applications()/App plus the two nested
    // plug-in folders.
    ASSERT_TRUE(QDir(applications()).mkpath(filtersOf(applicationName)));
}

void InstallFolders::writeTree(const QString& root, const QStringList& entries) {
    for (const QString& entry : entries) {
        const QString path = root + QLatin1Char('/') + entry;
        // The entry splits at its first " -> ", and 4 is that marker's length. "a/b -> ../c" makes
        // the link root/a/b with the literal target "../c".
        if (const qsizetype arrow = entry.indexOf(QLatin1String(" -> ")); arrow >= 0) {
            const QString link = root + QLatin1Char('/') + entry.left(arrow);
            ASSERT_TRUE(QDir().mkpath(QFileInfo(link).path())) << link.toStdString();
            // A failed ASSERT here returns from writeTree only, skipping the remaining entries.
            ASSERT_EQ(::symlink(QFile::encodeName(entry.mid(arrow + 4)).constData(),
                                QFile::encodeName(link).constData()),
                      0)
                << link.toStdString();
            continue;
        }
        if (entry.endsWith(QLatin1Char('/'))) {
            ASSERT_TRUE(QDir().mkpath(path)) << path.toStdString();
            continue;
        }
        // A file holds its own entry text, so "x/y.txt" reads back from readTree as
        // "x/y.txt=x/y.txt".
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path())) << path.toStdString();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(entry.toUtf8());
    }
}

QStringList InstallFolders::readTree(const QString& root) {
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir base(root);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = base.relativeFilePath(path);
        // Links are checked before folders because isDir follows a link to its target.
        if (it.fileInfo().isSymLink()) {
            char target[4096];
            // readlink does not end the text with a zero, so only length bytes are used. A failed
            // call leaves the target empty.
            const ssize_t length =
                ::readlink(QFile::encodeName(path).constData(), target, sizeof target);
            EXPECT_GE(length, 0) << path.toStdString();
            entries.append(relative + QStringLiteral(" -> ") +
                           QFile::decodeName(QByteArray(target, length < 0 ? 0 : length)));
            continue;
        }
        if (it.fileInfo().isDir()) {
            entries.append(relative + QLatin1Char('/'));
            continue;
        }
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        entries.append(relative + QLatin1Char('=') + QString::fromUtf8(file.readAll()));
    }
    // Sorting makes the list independent of the iterator's order.
    entries.sort();
    return entries;
}
