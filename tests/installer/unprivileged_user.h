#pragma once

#include <QString>

#include <sys/types.h>

// While it lives, file-system access on this thread is that of an ordinary user, so that a folder
// or file without read permission really cannot be read, also in a run as root: as root, the tree
// under `root` is handed to that user and the file-system user and group ids are set to it, which
// also drops the privilege to override permissions. Run as an ordinary user, the permissions
// already apply and nothing is changed.
class UnprivilegedUser {
public:
    explicit UnprivilegedUser(const QString& root);
    ~UnprivilegedUser();
    UnprivilegedUser(const UnprivilegedUser&) = delete;
    UnprivilegedUser& operator=(const UnprivilegedUser&) = delete;

private:
    bool switched_ = false;
};

// Takes every permission away from the file or folder while it lives, and gives back the ordinary
// ones (rwx for folders, rw for files, r for others) at its end.
class Unreadable {
public:
    explicit Unreadable(const QString& path);
    ~Unreadable();
    Unreadable(const Unreadable&) = delete;
    Unreadable& operator=(const Unreadable&) = delete;

private:
    QString path_;
};
