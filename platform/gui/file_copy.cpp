#include "gui/file_copy.h"

#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <functional>

namespace gui {

namespace {

ContentsCopy gContentsCopy = &copyContentsWithSystem;

std::string folderOf(const std::string& path) {
    const std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes something under a fresh hidden name in the folder: short, so that it fits wherever the
// final name fits, and unique within the process; one left there by another process is stepped
// over. `make` answers 0 or the error code of its attempt.
int makeUnderTemporaryName(const std::string& folder,
                           const std::function<int(const std::string&)>& make, std::string& made) {
    static const long process = static_cast<long>(::getpid());
    static unsigned long serial = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char name[64];
        std::snprintf(name, sizeof name, "/.marigold-%ld-%lu", process, ++serial);
        const std::string candidate = folder + name;
        const int error = make(candidate);
        if (error != EEXIST) {
            if (error == 0) {
                made = candidate;
            }
            return error;
        }
    }
    return EEXIST;
}

// Puts what was made under the temporary name in place, or removes it.
int renameIntoPlace(const std::string& made, const std::string& to, int error) {
    if (error == 0 && ::rename(made.c_str(), to.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(made.c_str());
    }
    return error;
}

// An unnamed file is given its name through its entry in /proc, which needs no privilege.
bool canLinkUnnamed() {
    static const bool available = ::access("/proc/self/fd", F_OK) == 0;
    return available;
}

// Gives the unnamed open file its name: the final one when nothing stands there, else a temporary
// one that is then renamed over what stands there, which replaces it in one step.
int linkIntoPlace(int file, const std::string& to) {
    char self[32];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", file);
    const auto link = [&self](const std::string& name) {
        return ::linkat(AT_FDCWD, self, AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
    };
    const int error = link(to);
    if (error != EEXIST) {
        return error;
    }
    std::string made;
    const int madeError = makeUnderTemporaryName(folderOf(to), link, made);
    return madeError != 0 ? madeError : renameIntoPlace(made, to, 0);
}

int copyLink(const std::string& from, const std::string& to, const struct stat& status) {
    std::string target(status.st_size > 0 ? static_cast<std::size_t>(status.st_size) : PATH_MAX,
                       '\0');
    for (;;) {
        const ssize_t length = ::readlink(from.c_str(), target.data(), target.size());
        if (length < 0) {
            return errno;
        }
        // A link that grew since its status was read is read again with room to spare.
        if (static_cast<std::size_t>(length) < target.size()) {
            target.resize(static_cast<std::size_t>(length));
            break;
        }
        target.resize(target.size() * 2);
    }
    std::string made;
    const int error = makeUnderTemporaryName(
        folderOf(to),
        [&](const std::string& name) {
            return ::symlink(target.c_str(), name.c_str()) == 0 ? 0 : errno;
        },
        made);
    return error != 0 ? error : renameIntoPlace(made, to, 0);
}

// Copies the open plain file `in` to `to`.
int copyOpenFile(int in, const struct stat& status, const std::string& to) {
    const std::string folder = folderOf(to);
    const mode_t mode = status.st_mode & 0777;
    const auto size = static_cast<std::uint64_t>(status.st_size);
    // Written without a name where the file system allows it, so that not even a crash leaves a
    // part of it behind, and linked into place when whole; else under a temporary name.
    const int unnamed =
        canLinkUnnamed() ? ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode) : -1;
    if (unnamed >= 0) {
        int error = gContentsCopy(in, unnamed, size);
        if (error == 0) {
            error = linkIntoPlace(unnamed, to);
        }
        if (::close(unnamed) != 0 && error == 0) {
            error = errno;
            ::unlink(to.c_str());
        }
        return error;
    }
    int out = -1;
    std::string made;
    int error = makeUnderTemporaryName(
        folder,
        [&](const std::string& name) {
            out = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            return out < 0 ? errno : 0;
        },
        made);
    if (error != 0) {
        return error;
    }
    error = gContentsCopy(in, out, size);
    // Some file systems report a full disk only when the file is closed.
    if (::close(out) != 0 && error == 0) {
        error = errno;
    }
    return renameIntoPlace(made, to, error);
}

} // namespace

int copyFileIntoPlace(const std::string& from, const std::string& to) {
    struct stat status {};
    if (::lstat(from.c_str(), &status) != 0) {
        return errno;
    }
    if (S_ISLNK(status.st_mode)) {
        return copyLink(from, to, status);
    }
    if (!S_ISREG(status.st_mode)) {
        return S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
    }
    return copyPlainFileIntoPlace(from, to);
}

int copyPlainFileIntoPlace(const std::string& from, const std::string& to) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (in < 0) {
        return errno;
    }
    // What was opened is what counts, in case the file was replaced since it was looked up.
    struct stat status {};
    int error = ::fstat(in, &status) != 0 ? errno : S_ISREG(status.st_mode) ? 0 : EINVAL;
    if (error == 0) {
        error = copyOpenFile(in, status, to);
    }
    ::close(in);
    return error;
}

int copyContentsWithSystem(int from, int to, std::uint64_t size) {
    // Straight from file to file in the kernel; a source that cannot be sent from is read.
    std::uint64_t left = size;
    while (left > 0) {
        const ssize_t sent = ::sendfile(
            to, from, nullptr,
            static_cast<std::size_t>(std::min<std::uint64_t>(left, std::uint64_t{1} << 30)));
        if (sent > 0) {
            left -= static_cast<std::uint64_t>(sent);
        } else if (sent == 0) {
            return 0;
        } else if (errno == EINTR) {
            continue;
        } else if ((errno == EINVAL || errno == ENOSYS) && left == size) {
            break;
        } else {
            return errno;
        }
    }
    char buffer[1 << 16];
    while (left > 0) {
        const ssize_t got = ::read(
            from, buffer, static_cast<std::size_t>(std::min<std::uint64_t>(left, sizeof buffer)));
        if (got == 0) {
            return 0;
        }
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        left -= static_cast<std::uint64_t>(got);
        for (ssize_t put = 0; put < got;) {
            const ssize_t wrote = ::write(to, buffer + put, static_cast<std::size_t>(got - put));
            if (wrote < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return errno;
            }
            put += wrote;
        }
    }
    return 0;
}

ContentsCopy setContentsCopy(ContentsCopy copy) {
    const ContentsCopy previous = gContentsCopy;
    gContentsCopy = copy != nullptr ? copy : &copyContentsWithSystem;
    return previous;
}

} // namespace gui
