/*
 * Places the bus in a per-user directory and turns class names into file names inside it.
 * ensureBusDirectory creates the directory and its locks subdirectory with mode 0700.
 * checkBusDirectory checks the path itself, without following links: it must be a directory, owned
 * by the effective user, with no group or other permission bits. Percent-encoding makes every
 * class name a single path component, so no name can climb out of the directory.
 */
#include "platform/winmsg/winmsg_directory.h"

#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace pk::winmsg {

namespace {

bool plainByte(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
}

void appendEncoded(std::string& out, unsigned char c) {
    // Upper and lower four bits pick the two digits. For example, space (0x20) becomes "%20" and
    // '/' becomes "%2F".
    static const char kHex[] = "0123456789ABCDEF";
    out.push_back('%');
    out.push_back(kHex[c >> 4]);
    out.push_back(kHex[c & 0x0F]);
}

// The stat comes from lstat, so a symbolic link fails the directory test.
bool checkStat(const std::string& dir, const struct stat& st, std::string& error) {
    if (!S_ISDIR(st.st_mode)) {
        error = dir + " is not a directory";
        return false;
    }
    if (st.st_uid != geteuid()) {
        error = dir + " belongs to another user";
        return false;
    }
    // 077 covers every group and other bit, so mode 0750 fails and 0700 passes.
    if ((st.st_mode & 077) != 0) {
        error = dir + " is open to other users";
        return false;
    }
    return true;
}

}  // namespace

std::string busDirectory() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // An unset, empty or relative XDG_RUNTIME_DIR falls back to /tmp.
    if (runtime != nullptr && runtime[0] == '/') {
        return std::string(runtime) + "/plattenkiste-wm";
    }
    return "/tmp/plattenkiste-wm-" + std::to_string(geteuid());
}

bool checkBusDirectory(const std::string& dir, std::string& error) {
    struct stat st {};
    if (lstat(dir.c_str(), &st) != 0) {
        error = dir + ": " + std::strerror(errno);
        return false;
    }
    return checkStat(dir, st, error);
}

bool ensureBusDirectory(const std::string& dir, std::string& error) {
    // An existing entry is accepted here; the check that follows decides whether it can be used.
    if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
        error = dir + ": " + std::strerror(errno);
        return false;
    }
    if (!checkBusDirectory(dir, error)) {
        return false;
    }
    const std::string locks = dir + "/locks";
    if (mkdir(locks.c_str(), 0700) != 0 && errno != EEXIST) {
        error = locks + ": " + std::strerror(errno);
        return false;
    }
    return checkBusDirectory(locks, error);
}

std::string encodeClassName(std::string_view className) {
    // "." becomes "%2E" and ".." becomes "%2E%2E".
    const bool dotsOnly = className == "." || className == "..";
    std::string out;
    for (char ch : className) {
        const auto c = static_cast<unsigned char>(ch);
        if (plainByte(c) && !dotsOnly) {
            out.push_back(ch);
        } else {
            appendEncoded(out, c);
        }
    }
    return out;
}

std::string classSocketPath(const std::string& dir, std::string_view className) {
    if (className.empty()) {
        return {};
    }
    std::string path = dir + "/" + encodeClassName(className);
    // sun_path must also hold the terminating zero, so the length must stay below its size.
    // Encoding can triple a name, because each other byte takes three characters.
    if (path.size() >= sizeof(sockaddr_un::sun_path)) {
        return {};
    }
    return path;
}

std::string classLockPath(const std::string& dir, std::string_view className) {
    // Lock paths are plain files and have no socket-address length limit.
    return dir + "/locks/" + encodeClassName(className);
}

}  // namespace pk::winmsg
