/*
 * Allows one running copy per executable name by holding an exclusive flock on "<name>.lock" in
 * the per-user runtime folder while SingleInstanceLock keeps its descriptor. acquire checks the
 * name, picks the folder, then opens and locks the file. release or the destructor closes the
 * descriptor, which frees the lock; the lock file stays on disk.
 */
#include "platform/singleinstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/folders.h"
#include "platform/os_messages.h"
#include "platform/paths.h"
#include "platform/textrules.h"

namespace pk {

namespace {

// A shared /tmp folder is only trusted when it is ours and closed to others.
bool privateFolderUsable(const std::string& path) {
    // An existing folder makes mkdir fail with EEXIST; it is then checked like a new one.
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st {};
    // lstat does not follow a symbolic link, so a link planted at the path fails the directory
    // test.
    if (lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    // The owner must be the real user and all group and other bits clear; mode 0750 is refused.
    return st.st_uid == getuid() && (st.st_mode & 077) == 0;
}

bool usableLockName(const std::string& name) {
    // Refuses names that would leave the folder, such as ".." or "a/b".
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string::npos;
}

}  // namespace

std::string userRuntimeDirectory() {
    const char* xdg = std::getenv("XDG_RUNTIME_DIR");
    if (xdg && xdg[0] == '/' && folderExists(xdg))
        return excludeTrailingDelim(xdg);
    // Example: uid 1000 gives "/tmp/plattenkiste-1000".
    std::string fallback = "/tmp/plattenkiste-" + std::to_string(getuid());
    return privateFolderUsable(fallback) ? fallback : std::string();
}

std::string alreadyRunningMessage(std::string_view executableName) {
    std::string text(msg::kAlreadyRunning);
    // Replaces the first "%s" directly instead of calling printf, so a '%' in the name is copied
    // as text.
    return text.replace(text.find("%s"), 2, executableName);
}

SingleInstanceLock::~SingleInstanceLock() {
    release();
}

SingleInstanceLock::Result SingleInstanceLock::acquire(std::string_view executableName,
                                                       std::string folder) {
    // A repeated acquire drops any lock already held before trying again.
    release();
    std::string name = trim(executableName);
    if (name.empty())
        return Result::NoName;
    if (!usableLockName(name))
        return Result::Failed;
    if (folder.empty())
        folder = userRuntimeDirectory();
    if (folder.empty())
        return Result::Failed;
    std::string file = includeTrailingDelim(folder) + name + ".lock";
    // Close-on-exec: programs we start must not keep our lock alive.
    int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    // With O_NOFOLLOW the open fails when the lock path is a symbolic link, which reports Failed.
    if (fd < 0)
        return Result::Failed;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // EWOULDBLOCK means another process holds the lock; errno is read before close can change
        // it.
        bool busy = errno == EWOULDBLOCK;
        close(fd);
        return busy ? Result::AlreadyRunning : Result::Failed;
    }
    fd_ = fd;
    return Result::Acquired;
}

void SingleInstanceLock::release() {
    if (fd_ < 0)
        return;
    close(fd_);
    fd_ = -1;
}

}  // namespace pk
