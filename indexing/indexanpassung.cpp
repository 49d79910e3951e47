// Run-time adjustment of stored paths: fixed root, start drive (portable) or web server.
#include <filesystem>
#include <system_error>

#include "indexing/indexfiles.h"
#include "indexing/indexing_messages.h"
#include "indexing/indexverwaltung_unit.h"
#include "platform/dialogs.h"
#include "platform/textrules.h"
#include "settings/inifile.h"

namespace pk {

namespace {

// INI keys under imsg::kAdjustSection. loadanpassung and saveanpassung share them, so renaming one
// key hides settings that were saved earlier.
constexpr std::string_view kKeyTyp = "anptyp";
constexpr std::string_view kKeyLaufw = "statisch_laufw";
constexpr std::string_view kKeyWebroot = "web_webroot";
constexpr std::string_view kKeyAdresse = "web_internetadresse";

// Position after the n-th backslash, or npos.
size_t afterNthBackslash(std::string_view path, int n) {
    size_t pos = 0;
    // Example for `\\srv\share\dir\f` with n = 4: the backslashes at 0, 1, 5 and 11 are found, and
    // 12 is returned, which is where "dir\f" starts. This strips the whole UNC prefix together
    // with its share.
    for (int i = 0; i < n; ++i) {
        pos = path.find('\\', pos);
        if (pos == std::string_view::npos) {
            return pos;
        }
        ++pos;
    }
    return pos;
}

// Only the letter and the colon are checked. replaceRoot still drops three characters and so takes
// the third one to be the separator.
bool isDrivePath(std::string_view path) {
    return path.size() >= 2 && path[1] == ':' &&
           ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

// A root in Linux form takes its rest with '/' separators.
bool isSlashRoot(std::string_view root) {
    return !root.empty() && root[0] == '/';
}

// The separator matches the form of the root: '/' for a root that starts with '/', otherwise a
// backslash. An empty root stays empty.
std::string withTrailingDelim(std::string root) {
    if (!root.empty() && root.back() != '\\' && root.back() != '/') {
        root += isSlashRoot(root) ? '/' : '\\';
    }
    return root;
}

std::string slashes(std::string text) {
    for (char& c : text) {
        c = c == '\\' ? '/' : c;
    }
    return text;
}

}  // namespace

std::string replaceRoot(const std::string& path, std::string newRoot) {
    const std::string trimmed = trim(path);
    // Paths of four or fewer characters after trimming, and an empty new root, give back `path`
    // unchanged.
    if (trimmed.size() <= 4 || newRoot.empty()) {
        return path;
    }
    newRoot = withTrailingDelim(std::move(newRoot));
    std::string rest;
    if (trimmed.starts_with("\\\\")) {
        size_t pos = afterNthBackslash(trimmed, 4);
        if (pos == std::string::npos) {
            return path;
        }
        rest = trimmed.substr(pos);
    } else if (isDrivePath(trimmed)) {
        // Example: "D:\Music\a.mp3" with the new root "/mnt/usb" gives the root "/mnt/usb/" and
        // the rest "Music\a.mp3", which returns as "/mnt/usb/Music/a.mp3".
        rest = trimmed.substr(3);
    } else {
        // Relative paths and Linux paths have no root to replace, so they are kept.
        return path;
    }
    return newRoot + (isSlashRoot(newRoot) ? slashes(rest) : rest);
}

std::string startRoot(const std::string& startPath) {
    if (startPath.starts_with("\\\\")) {
        // A UNC start path with fewer than four backslashes is returned whole.
        size_t pos = afterNthBackslash(startPath, 4);
        return pos == std::string::npos ? startPath : startPath.substr(0, pos);
    }
    // A Linux start path has no drive to carry over.
    return isDrivePath(startPath) ? startPath.substr(0, 3) : std::string();
}

void TIndexverwaltung::loadanpassung(const std::string& name) {
    // The reset gives every key missing from the INI its default instead of the values of the
    // index loaded before.
    fanpassung = rindexanpassung{};
    // The placeholder name is stored so that saveanpassung will not write under it.
    fanpassung.indexname = name.empty() ? std::string(imsg::kNoName) : name;
    IniFile ini;
    ini.load(findFileCi(indexkonfigdatei(ordner(), name)));
    fanpassung.anptyp = ini.readInteger(imsg::kAdjustSection, kKeyTyp, anp_keine);
    fanpassung.statisch_laufw = ini.readString(imsg::kAdjustSection, kKeyLaufw, "");
    fanpassung.webeinst.webroot = ini.readString(imsg::kAdjustSection, kKeyWebroot, "");
    fanpassung.webeinst.internetadresse = ini.readString(imsg::kAdjustSection, kKeyAdresse, "");
}

bool TIndexverwaltung::saveanpassung() {
    const std::string& name = fanpassung.indexname;
    if (trim(name).empty() || name == imsg::kNoName) {
        return false;
    }
    const std::string file = findFileCi(indexkonfigdatei(ordner(), name));
    IniFile ini;
    // Only an existing config file is updated: when loading fails, nothing is created and false is
    // returned.
    if (!ini.load(file)) {
        return false;
    }
    ini.writeInteger(imsg::kAdjustSection, kKeyTyp, fanpassung.anptyp);
    ini.writeString(imsg::kAdjustSection, kKeyLaufw, fanpassung.statisch_laufw);
    ini.writeString(imsg::kAdjustSection, kKeyWebroot, fanpassung.webeinst.webroot);
    ini.writeString(imsg::kAdjustSection, kKeyAdresse, fanpassung.webeinst.internetadresse);
    // The file lives in the program's index folder: a link planted there is replaced, never
    // written through.
    return ini.save(file, nullptr, LinkHandling::replace);
}

namespace {

bool adjustWeb(std::string& path, const Rwebeinst& web) {
    std::string root = trim(web.webroot);
    std::string address = trim(web.internetadresse);
    if (root.empty() || address.empty()) {
        dialogs().warning(imsg::kWebFillAll);
        return false;
    }
    root = withTrailingDelim(root);
    // An address ending in '=' takes the path as a parameter value, so no '/' is added.
    if (address.back() != '=' && address.back() != '/') {
        address += '/';
    }
    if (path.size() > root.size() &&
        upperSystem(path.substr(0, root.size())) == upperSystem(root)) {
        path = address + slashes(path.substr(root.size()));
    }
    return true;
}

}  // namespace

bool TIndexverwaltung::doindexanpassung(std::string& pfaddatei, const std::string& _indexname) {
    // While the dialog is open, the path is left untouched and false is returned.
    if (fdialogopen) {
        return false;
    }
    std::string path = trim(pfaddatei);
    const std::string name = trim(_indexname);
    if (path.empty() || name.empty()) {
        return false;
    }
    // The settings are reloaded only when the index name changes, ignoring case. Repeated calls
    // for one index reuse fanpassung.
    if (upperSystem(name) != upperSystem(fanpassung.indexname)) {
        loadanpassung(name);
    }
    switch (fanpassung.anptyp) {
        case anp_statisch:
            // pfaddatei is given the trimmed path even when replaceRoot changes nothing.
            pfaddatei = replaceRoot(path, fanpassung.statisch_laufw);
            return true;
        case anp_automatisch: {
            const std::string root = startRoot(fstartPath);
            // A start root shorter than three characters, such as the empty root of a Linux start
            // path, leaves pfaddatei exactly as passed in, untrimmed.
            pfaddatei = root.size() >= 3 ? replaceRoot(path, root) : pfaddatei;
            return true;
        }
        case anp_web:
            if (!adjustWeb(path, fanpassung.webeinst)) {
                return false;
            }
            pfaddatei = path;
            return true;
        // With no adjustment or an unknown type the path stays as passed, and true is returned.
        default:
            return true;
    }
}

}  // namespace pk
