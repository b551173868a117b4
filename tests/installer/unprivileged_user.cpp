/*
 * Carries out the two guards declared in the header. As root, the user guard hands every entry
 * under the root to the nobody id and switches the thread's file-system ids to it, keeping a flag
 * so the destructor restores root only after a confirmed switch. The permission guard clears a
 * path's mode and later sets a fixed mode chosen by its kind.
 */
#include "unprivileged_user.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The conventional id of the user that owns nothing.
constexpr uid_t kNobody = 65534;

// lchown changes a symbolic link itself, never its target, so no file outside the tree is handed
// over.
void handOver(const QString& path) {
    EXPECT_EQ(::lchown(QFile::encodeName(path).constData(), kNobody, kNobody), 0)
        << path.toStdString();
}

} // namespace

UnprivilegedUser::UnprivilegedUser(const QString& root) {
    if (::geteuid() != 0) {
        return;
    }
    handOver(root);
    // Hidden and system entries are listed too, so dotfiles, links and special files are handed
    // over along with the rest.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        handOver(it.next());
    }
    ::setfsgid(kNobody);
    ::setfsuid(kNobody);
    // setfsuid answers the id in force before the call; an invalid id changes nothing.
    switched_ = ::setfsuid(static_cast<uid_t>(-1)) == kNobody;
    EXPECT_TRUE(switched_) << "the file-system user id could not be set";
}

// Nothing is restored when the switch never happened, such as in a run as an ordinary user.
UnprivilegedUser::~UnprivilegedUser() {
    if (switched_) {
        ::setfsuid(0);
        ::setfsgid(0);
    }
}

Unreadable::Unreadable(const QString& path) : path_(path) {
    EXPECT_EQ(::chmod(QFile::encodeName(path_).constData(), 0), 0) << path_.toStdString();
}

Unreadable::~Unreadable() {
    // The mode depends only on the path's kind at the end, never on the mode it had before the
    // constructor ran.
    const mode_t mode = QFileInfo(path_).isDir() ? 0755 : 0644;
    EXPECT_EQ(::chmod(QFile::encodeName(path_).constData(), mode), 0) << path_.toStdString();
}
