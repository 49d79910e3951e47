/*
 * Finds the program's writable data folder under a per-user base and an all-users base.
 * dataPathBases takes APPDATA and ALLUSERSPROFILE when either is set, and otherwise the XDG data
 * home, which it creates. resolveDataPath first takes a candidate that already exists and passes a
 * write test, then, when asked, creates one below a writable base. An empty result means none
 * worked.
 */
#include "platform/datapath.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>

#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/os_messages.h"
#include "platform/paths.h"
#include "platform/textrules.h"

namespace pk {

namespace {

namespace fs = std::filesystem;

std::string existingBase(std::string value) {
    value = excludeTrailingDelim(value);
    // A missing folder yields an empty base, which resolveDataPath skips.
    return folderExists(value) ? value : std::string();
}

std::string envOrEmpty(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string homeFolder() {
    std::string home = envOrEmpty("HOME");
    if (!home.empty())
        return home;
    const passwd* pw = getpwuid(getuid());
    // Without HOME the account's passwd entry is used; neither gives an empty string.
    return pw && pw->pw_dir ? pw->pw_dir : "";
}

std::string xdgDataHome() {
    std::string xdg = envOrEmpty("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored in favour of HOME/.local/share.
    if (!xdg.empty() && xdg[0] == '/')
        return xdg;
    std::string home = homeFolder();
    return home.empty() ? std::string() : includeTrailingDelim(home) + ".local/share";
}

// A new account has no data home yet, where Windows always has its application-data folder:
// it is made the way the desktop's base directory rules ask (0700, parents included).
std::string perUserDataHome() {
    std::string base = xdgDataHome();
    createPrivateFolders(base);
    return base;
}

bool candidateUsable(const std::string& candidate) {
    return folderExists(candidate) && writeTest(includeTrailingDelim(candidate));
}

// Makes a missing candidate below a writable base; warns when that fails.
bool createCandidate(const std::string& base, const std::string& candidate) {
    // An existing candidate has already failed the write test, so it is not made again and no
    // warning is shown.
    if (base.empty() || !writeTest(includeTrailingDelim(base)) || folderExists(candidate)) {
        return false;
    }
    std::error_code ec;
    fs::create_directories(candidate, ec);
    if (ec || !folderExists(candidate)) {
        dialogs().warning(candidate + std::string(kMsgBreak) +
                          std::string(msg::kDataPathNotCreated));
    }
    return candidateUsable(candidate);
}

}  // namespace

DataPathBases dataPathBases() {
    const char* appData = std::getenv("APPDATA");
    const char* allUsers = std::getenv("ALLUSERSPROFILE");
    // Either variable switches to the Windows-style pair; an unset one gives an empty base.
    if (appData || allUsers) {
        return {existingBase(appData ? appData : ""), existingBase(allUsers ? allUsers : "")};
    }
    return {existingBase(perUserDataHome()), {}};
}

bool writeTest(std::string_view folder) {
    std::string dir(folder);
    if (!folderExists(dir))
        return false;
    std::string file = dir + "schreibtest.debug";
    // O_NOFOLLOW makes a link planted under the test name fail the open instead of being written
    // through.
    int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const std::array<char, 16> zeros{};
    bool written = write(fd, zeros.data(), zeros.size()) == static_cast<ssize_t>(zeros.size());
    bool closed = close(fd) == 0;
    // The test file is removed whether or not the write and close succeeded.
    unlink(file.c_str());
    return written && closed;
}

std::string resolveDataPath(const DataPathBases& bases, std::string_view productWord, bool create) {
    std::string word(productWord);
    // Example: perUser "/home/u/.local/share" and word "X" give "/home/u/.local/share/X"; the
    // all-users candidate gets "Anwendungsdaten/" in between.
    std::string a = bases.perUser.empty() ? "" : includeTrailingDelim(bases.perUser) + word;
    std::string b = bases.allUsers.empty()
                        ? ""
                        : includeTrailingDelim(bases.allUsers) + "Anwendungsdaten/" + word;
    // Existing folders win over creating one, and the per-user one is tried before the all-users
    // one at each stage.
    if (candidateUsable(a))
        return a;
    if (candidateUsable(b))
        return b;
    if (create && createCandidate(bases.perUser, a))
        return a;
    if (create && createCandidate(bases.allUsers, b))
        return b;
    return {};
}

std::string resolveDataPath(std::string_view productWord, bool create) {
    return resolveDataPath(dataPathBases(), productWord, create);
}

}  // namespace pk
