#pragma once
// Tests of permissions and peer checks need a process that is not the test's user. Root
// ignores file modes and tests run as root in CI, so those cases run in a forked child that
// drops to nobody/nogroup; the child hands its findings back as lines of text and the test
// asserts on them in the parent.
#include <fcntl.h>
#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pk::test {

struct ROtherUser {
    uid_t uid = 65534;
    gid_t gid = 65534;
};

// nobody/nogroup when the test can become someone else (only root can), nothing otherwise.
inline std::optional<ROtherUser> otherUser() {
    if (::geteuid() != 0) {
        return std::nullopt;
    }
    return ROtherUser{};
}

// Gives a folder tree to the user the child runs as, so it can work there; as a plain
// user the tree is already the child's.
inline void handToChild(const std::string& tree) {
    const std::optional<ROtherUser> user = otherUser();
    if (!user) {
        return;
    }
    namespace fs = std::filesystem;
    ::lchown(tree.c_str(), user->uid, user->gid);
    for (const auto& entry : fs::recursive_directory_iterator(tree)) {
        ::lchown(entry.path().c_str(), user->uid, user->gid);
    }
}

// Runs `body` in a forked child without root's privileges (as nobody when the test is root,
// as the same user otherwise) and returns the lines it returned (none may hold a NUL byte);
// nothing when the child could not drop its privileges or did not end normally.
inline std::optional<std::vector<std::string>> runWithoutRoot(
    const std::function<std::vector<std::string>()>& body) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        return std::nullopt;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return std::nullopt;
    }
    if (child == 0) {
        ::close(fds[0]);
        const std::optional<ROtherUser> user = otherUser();
        if (user && (::setgroups(0, nullptr) != 0 || ::setgid(user->gid) != 0 ||
                     ::setuid(user->uid) != 0)) {
            ::_exit(2);
        }
        std::string out;
        try {
            for (const std::string& line : body()) {
                out += line;
                out.push_back('\0');
            }
        } catch (...) {
            ::_exit(3);
        }
        for (size_t done = 0; done < out.size();) {
            const ssize_t n = ::write(fds[1], out.data() + done, out.size() - done);
            if (n <= 0) {
                ::_exit(4);
            }
            done += static_cast<size_t>(n);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string out;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR)) {
        out.append(buffer, n > 0 ? static_cast<size_t>(n) : 0);
    }
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    std::vector<std::string> lines;
    for (size_t begin = 0, end = 0; (end = out.find('\0', begin)) != std::string::npos;
         begin = end + 1) {
        lines.push_back(out.substr(begin, end - begin));
    }
    return lines;
}

}  // namespace pk::test
