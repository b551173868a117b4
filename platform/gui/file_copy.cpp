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

// A source is opened only as what it is: no link followed, no wait for a writer to a pipe, no
// terminal taken over.
constexpr int kOpenSource = O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;

// Makes something under a fresh hidden name in the open folder, unique within the process; one
// left there by another process is stepped over. `make` answers 0 or the error code of its attempt.
int makeUnderTemporaryName(const std::function<int(const char*)>& make, std::string& made) {
    static const long process = static_cast<long>(::getpid());
    static unsigned long serial = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char name[64];
        std::snprintf(name, sizeof name, ".marigold-%ld-%lu", process, ++serial);
        const int error = make(name);
        if (error != EEXIST) {
            if (error == 0) {
                made = name;
            }
            return error;
        }
    }
    return EEXIST;
}

// Puts what was made under the temporary name in place, or removes it.
int renameIntoPlace(int folder, const std::string& made, const std::string& name, int error) {
    if (error == 0 && ::renameat(folder, made.c_str(), folder, name.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlinkat(folder, made.c_str(), 0);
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
int linkIntoPlace(int file, int folder, const std::string& name) {
    char self[32];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", file);
    const auto link = [&](const char* as) {
        return ::linkat(AT_FDCWD, self, folder, as, AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
    };
    const int error = link(name.c_str());
    if (error != EEXIST) {
        return error;
    }
    std::string made;
    const int madeError = makeUnderTemporaryName(link, made);
    return madeError != 0 ? madeError : renameIntoPlace(folder, made, name, 0);
}

int copyLink(const std::string& from, const struct stat& status, int folder,
             const std::string& name, EntryStamp& copy) {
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
        [&](const char* as) { return ::symlinkat(target.c_str(), folder, as) == 0 ? 0 : errno; },
        made);
    if (error != 0) {
        return error;
    }
    // A link cannot be opened, so it is stamped under the name only this copy uses; its renaming
    // keeps its identity.
    struct stat made_status {};
    if (::fstatat(folder, made.c_str(), &made_status, AT_SYMLINK_NOFOLLOW) != 0) {
        return renameIntoPlace(folder, made, name, errno);
    }
    copy = EntryStamp::of(made_status);
    return renameIntoPlace(folder, made, name, 0);
}

// Some file systems report a full disk only when the file is closed. Closing a second descriptor
// of the copy makes them tell it while the copy can still be dropped without its name.
int flushed(int out, int error) {
    if (error != 0) {
        return error;
    }
    const int second = ::dup(out);
    if (second < 0) {
        return errno;
    }
    return ::close(second) == 0 ? 0 : errno;
}

// Stamps and closes the copy, which has its name when `error` is 0; one that cannot be stamped or
// closed then is removed.
int finishCopy(int out, int folder, const std::string& name, int error, EntryStamp& copy) {
    const bool named = error == 0;
    struct stat status {};
    if (named) {
        error = ::fstat(out, &status) == 0 ? 0 : errno;
        copy = EntryStamp::of(status);
    }
    if (::close(out) != 0 && error == 0) {
        error = errno;
    }
    if (named && error != 0) {
        ::unlinkat(folder, name.c_str(), 0);
    }
    return error;
}

// Copies the open plain file `in` into the folder.
int copyOpenFile(int in, const struct stat& status, int folder, const std::string& name,
                 EntryStamp& copy) {
    const mode_t mode = status.st_mode & 0777;
    const auto size = static_cast<std::uint64_t>(status.st_size);
    // Written without a name where the file system allows it, so that not even a crash leaves a
    // part of it behind, and linked into place when whole; else under a temporary name.
    const int unnamed =
        canLinkUnnamed() ? ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode) : -1;
    if (unnamed >= 0) {
        int error = flushed(unnamed, gContentsCopy(in, unnamed, size));
        if (error == 0) {
            error = linkIntoPlace(unnamed, folder, name);
        }
        return finishCopy(unnamed, folder, name, error, copy);
    }
    int out = -1;
    std::string made;
    const int madeError = makeUnderTemporaryName(
        [&](const char* as) {
            out = ::openat(folder, as, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
            return out < 0 ? errno : 0;
        },
        made);
    if (madeError != 0) {
        return madeError;
    }
    const int error =
        renameIntoPlace(folder, made, name, flushed(out, gContentsCopy(in, out, size)));
    return finishCopy(out, folder, name, error, copy);
}

} // namespace

int copyFileIntoFolder(const std::string& from, bool likelyPlain, int folder,
                       const std::string& name, FileCopyStamps* stamps) {
    FileCopyStamps own;
    FileCopyStamps& made = stamps != nullptr ? *stamps : own;
    // Read before the source's status, so that a change made after it shows against this time.
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    struct stat status {};
    int in = likelyPlain ? ::open(from.c_str(), kOpenSource) : -1;
    // A link cannot be opened without following it; what turned out not to be a plain file, or
    // was not said to be one, is looked at first.
    if (in < 0 && (!likelyPlain || errno == ELOOP)) {
        if (::lstat(from.c_str(), &status) != 0) {
            return errno;
        }
        if (S_ISLNK(status.st_mode)) {
            made.source = EntryStamp::of(status);
            made.sourceSettled = changesWouldShow(status.st_ctim, now);
            made.link = true;
            return copyLink(from, status, folder, name, made.copy);
        }
        if (!S_ISREG(status.st_mode)) {
            return S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
        }
        in = ::open(from.c_str(), kOpenSource);
    }
    if (in < 0) {
        return errno;
    }
    // What was opened is what counts, in case the file was replaced since it was looked up.
    int error = ::fstat(in, &status) != 0 ? errno : S_ISREG(status.st_mode) ? 0 : EINVAL;
    if (error == 0) {
        made.source = EntryStamp::of(status);
        made.sourceSettled = changesWouldShow(status.st_ctim, now);
        error = copyOpenFile(in, status, folder, name, made.copy);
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
