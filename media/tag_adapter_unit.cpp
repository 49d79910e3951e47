/*
 * Derives tag-like values from paths and folders: upper-cased word lists, time texts, file titles,
 * names stripped of characters file systems reject, and the album name and cover file from the
 * folder layout. Disc subfolders such as "CD1" are looked through: findcover and albumfolder go
 * one folder up when the file lies in one. Folder searches use readdir with case-folded fnmatch
 * and take the match that comes first once names are upper-cased.
 */
#include "media/tag_adapter_unit.h"

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>

#include <algorithm>

#include "platform/paths.h"
#include "platform/textrules.h"

namespace pk {

namespace {

// Pads to at least two digits and keeps larger values whole, so 125 stays "125".
std::string twodigits(int64_t value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

// Both "/" and "\" count as separators; with neither, the index is 0.
size_t lastdelim(std::string_view path) {
    size_t pos = path.find_last_of("/\\");
    return pos == std::string_view::npos ? 0 : pos + 1;
}

// The text after the last separator, trimmed; a bare drive ("C:") has no name.
std::string lastcomponent(std::string_view folder) {
    std::string name = trim(folder.substr(lastdelim(folder)));
    bool drive = name.size() == 2 && name[1] == ':';
    return drive ? std::string() : name;
}

// "a/b/CD1" gives "a/b"; a path with no separator gives an empty text.
std::string parentfolder(std::string_view folder) {
    size_t start = lastdelim(folder);
    return start == 0 ? std::string() : std::string(folder.substr(0, start - 1));
}

bool isregularfilewithdata(const std::string& path) {
    struct stat st {};
    // A size above zero keeps empty files from being taken as covers.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0;
}

// The first entry of the folder matching the pattern (letter case ignored), by name order.
std::string firstmatch(const std::string& folder, const std::string& pattern) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return {};
    std::string best;
    while (dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name == "." || name == ".." ||
            ::fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) != 0) {
            continue;
        }
        if (best.empty() || upperSystem(name) < upperSystem(best))
            best = name;
    }
    ::closedir(dir);
    return best;
}

}  // namespace

std::string toupperde(std::string_view text) {
    return upperSystem(text);
}

// Runs of spaces give no empty words: " ab  cd " fills "AB", "CD", then an empty element. Elements
// after that one keep their old contents.
void splitwords(std::string_view text, std::vector<std::string>& list) {
    std::string upper = toupperde(trim(text));
    size_t count = 0;
    size_t pos = 0;
    while (pos < upper.size()) {
        size_t end = std::min(upper.find(' ', pos), upper.size());
        if (end > pos) {
            if (list.size() <= count)
                list.resize(count + 1);
            list[count++] = upper.substr(pos, end - pos);
        }
        pos = end + 1;
    }
    if (list.size() <= count)
        list.resize(count + 1);
    list[count].clear();
}

// 3725500 milliseconds gives 3725 seconds and 50 hundredths, which is "01:02:05:50". Values below
// 1 give all zeros.
std::string timetext(int64_t value, bool ismilliseconds) {
    if (value < 1)
        return "00:00:00:00";
    int64_t seconds = ismilliseconds ? value / 1000 : value;
    int64_t hundredths = ismilliseconds ? (value - seconds * 1000) / 10 : 0;
    return twodigits(seconds / 3600) + ":" + twodigits(seconds % 3600 / 60) + ":" +
           twodigits(seconds % 60) + ":" + twodigits(hundredths);
}

std::string filetitle(std::string_view fileName) {
    std::string name = extractFileName(fileName);
    return changeFileExt(name, "");
}

// With '_' as the replacement, "AC/DC: Live." becomes "AC_DC_ Live_". Characters below 32 are
// dropped before the text is trimmed again.
std::string safefilename(std::string_view text, char replacement) {
    std::string out;
    for (char c : trim(text)) {
        if (static_cast<unsigned char>(c) >= 32)
            out += c;
    }
    out = trim(out);
    for (char& c : out) {
        if (std::string_view("\"*/:<>?\\|").find(c) != std::string_view::npos)
            c = replacement;
    }
    if (!out.empty() && out.front() == '.')
        out.front() = replacement;
    if (!out.empty() && out.back() == '.')
        out.back() = replacement;
    return trim(out);
}

std::string folderof(std::string_view fileName) {
    return trim(excludeTrailingDelim(extractFilePath(fileName)));
}

std::string filenameof(std::string_view fileName) {
    return trim(extractFileName(fileName));
}

// Any name that starts with CD, DISK or DISC, in any letter case, counts, for example "cd2" as
// well as "Discography".
bool isdiscfolder(std::string_view name) {
    std::string padded(name);
    if (padded.size() < 4)
        padded.resize(4, ' ');
    std::string upper = toupperde(padded);
    return upper.starts_with("CD") || upper.starts_with("DISK") || upper.starts_with("DISC");
}

std::string findcoverinfolder(std::string_view pattern, std::string_view folder) {
    std::string wanted = trim(pattern);
    std::vector<std::string> attempts = {wanted, wanted, wanted};
    if (wanted.empty())
        attempts = {"*.png", "*.jpg", "*.bmp"};
    // An empty folder finds nothing. A folder of "/" becomes empty after the separator is removed
    // and is then searched as "/".
    if (folder.empty())
        return {};
    std::string dir = excludeTrailingDelim(folder);
    // Only the first match of each pattern is checked. If it is a folder or an empty file, the
    // next pattern is tried.
    for (const std::string& attempt : attempts) {
        std::string name = firstmatch(dir.empty() ? "/" : dir, attempt);
        std::string full = includeTrailingDelim(dir) + name;
        if (!name.empty() && isregularfilewithdata(full))
            return full;
    }
    return {};
}

std::string findcover(std::string_view mediaFileName, std::string_view pattern) {
    std::string folder = excludeTrailingDelim(extractFilePath(mediaFileName));
    std::string found = findcoverinfolder(pattern, folder);
    if (found.empty() && isdiscfolder(lastcomponent(folder))) {
        found = findcoverinfolder(pattern, parentfolder(folder));
    }
    return found;
}

// "/m/Album/CD2/01.wav" and "/m/Album/01.wav" both give "Album".
std::string albumfolder(std::string_view mediaFileName) {
    std::string folder = excludeTrailingDelim(extractFilePath(mediaFileName));
    std::string last = lastcomponent(folder);
    if (!isdiscfolder(last))
        return last;
    return lastcomponent(parentfolder(folder));
}

}  // namespace pk
