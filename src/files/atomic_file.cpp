#include "atomic_file.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file a name stands for: a symbolic link's target, so that saving through a link replaces
// the file it points to instead of the link. A link to nothing yet is replaced by the new file.
std::string followedLink(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
        return path;
    }
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : path;
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The permissions the new file gets: those of the file it replaces, or those a plain create
// would give (mkstemp makes every temporary file 0600).
mode_t modeFor(const std::string& target) {
    struct stat info {};
    if (stat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
        return info.st_mode & 07777;
    }
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

} // namespace

AtomicFile::AtomicFile(const std::string& path)
    : target_(followedLink(path)), temporary_(target_ + ".XXXXXX") {
    fd_ = mkostemp(temporary_.data(), O_CLOEXEC);
    if (fd_ < 0) {
        reason_ = std::strerror(errno);
        temporary_.clear();
    }
}

AtomicFile::~AtomicFile() {
    discard();
}

bool AtomicFile::fail(int error) {
    if (reason_.empty()) {
        reason_ = std::strerror(error);
    }
    discard();
    return false;
}

void AtomicFile::discard() {
    if (fd_ >= 0) {
        close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        unlink(temporary_.c_str());
        temporary_.clear();
    }
}

bool AtomicFile::write(std::string_view bytes) {
    if (!isOpen()) {
        return false;
    }
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno != EINTR) {
            return fail(errno);
        }
        if (n > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
    }
    return true;
}

bool AtomicFile::commit() {
    if (!isOpen()) {
        return false;
    }
    // fsync reaches the file's data whichever descriptor wrote it, a third party's included.
    if (fsync(fd_) != 0 || fchmod(fd_, modeFor(target_)) != 0) {
        return fail(errno);
    }
    const int closed = close(fd_);
    fd_ = -1;
    if (closed != 0 || std::rename(temporary_.c_str(), target_.c_str()) != 0) {
        return fail(errno);
    }
    temporary_.clear();
    // The new name is in place: a folder that cannot be synced (some file systems refuse it)
    // leaves nothing to undo, so its failure is not the file's.
    const int folder = open(folderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return true;
}

bool writeFileAtomically(const std::string& path, const std::string& text, std::string& error) {
    AtomicFile file(path);
    if (!file.isOpen()) {
        error = path + ": cannot be written (" + file.reason() + ")";
        return false;
    }
    if (!file.write(text) || !file.commit()) {
        error = path + ": cannot be written (" + file.reason() + "); nothing was changed";
        return false;
    }
    return true;
}
