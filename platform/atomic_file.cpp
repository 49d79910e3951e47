/*
 * Replaces files whole: a temporary file beside the target is written, given the target's
 * permission bits, flushed and renamed over it. Symbolic links are either resolved or replaced.
 * Failures leave the target alone and report the errno text; callers restore errno before calling
 * fail, which reads it.
 */
#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace pk {

namespace {

bool fail(std::string* error, std::string_view what) {
    if (error)
        *error = std::string(what) + ": " + std::strerror(errno);
    return false;
}

// The file a path finally names, so a symbolic link is replaced at its target.
std::string resolveTarget(const std::string& path) {
    char resolved[PATH_MAX];
    // When realpath fails, for example because the file does not exist yet, the path is used as
    // given.
    if (realpath(path.c_str(), resolved) != nullptr)
        return resolved;
    return path;
}

// The mode of the regular file at `target` (a link counts as what it is under `links`).
mode_t modeFor(const std::string& target, LinkHandling links) {
    struct stat st {};
    // Under replace, lstat reports a link as not regular, so the default mode applies.
    const int found =
        links == LinkHandling::follow ? stat(target.c_str(), &st) : lstat(target.c_str(), &st);
    if (found == 0 && S_ISREG(st.st_mode))
        return st.st_mode & 07777;
    // umask can only be read by setting it, so it is set and restored at once. Example: mask 022
    // gives 0666 & ~022 = 0644.
    mode_t mask = umask(022);
    umask(mask);
    return 0666 & ~mask;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

bool fillTemp(int fd, std::string_view bytes, mode_t mode) {
    // The bytes are flushed to disk before the rename exposes them.
    return writeAll(fd, bytes) && fchmod(fd, mode) == 0 && fsync(fd) == 0;
}

// The rename itself is only durable once the folder is flushed.
void syncFolder(const std::string& file) {
    // Keeps everything up to the last '/'; a bare name gives an empty string and so the current
    // folder. A failed open is ignored.
    std::string folder = file.substr(0, file.find_last_of('/') + 1);
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string* error,
                         LinkHandling links) {
    const std::string target = links == LinkHandling::follow ? resolveTarget(path) : path;
    // The temporary file sits beside the target, so the rename stays within one file system;
    // mkstemp replaces the Xs and creates it exclusively.
    std::string temp = target + ".XXXXXX";
    int fd = mkstemp(temp.data());
    if (fd < 0)
        return fail(error, target);
    bool ok = fillTemp(fd, bytes, modeFor(target, links));
    // Saved before close, whose own failure may overwrite errno.
    int savedErrno = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
    if (ok && std::rename(temp.c_str(), target.c_str()) == 0)
        return true;
    if (ok)
        savedErrno = errno;
    ::unlink(temp.c_str());
    errno = savedErrno;
    return fail(error, target);
}

bool replaceFile(const std::string& temp, const std::string& path, std::string* error) {
    const std::string target = resolveTarget(path);
    int fd = ::open(temp.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return fail(error, temp);
    bool ok = fchmod(fd, modeFor(target, LinkHandling::follow)) == 0 && fsync(fd) == 0;
    int savedErrno = errno;
    ::close(fd);
    if (!ok) {
        errno = savedErrno;
        return fail(error, temp);
    }
    if (std::rename(temp.c_str(), target.c_str()) != 0)
        return fail(error, target);
    syncFolder(target);
    return true;
}

bool readWholeFile(const std::string& path, std::string& bytes, std::string* error) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return fail(error, path);
    // On a read error, bytes holds what was read before it.
    bytes.clear();
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            int savedErrno = errno;
            ::close(fd);
            errno = savedErrno;
            return fail(error, path);
        }
        if (n == 0)
            break;
        bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return true;
}

}  // namespace pk
