// Tsubdirectory: breadth-first folder walk into a folder queue and a file list.
#include "indexing/subdirectory_unit.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "_ShareIntern/units/db/dbtypes.h"
#include "indexing/indexfiles.h"
#include "indexing/indexing_messages.h"
#include "media/filetype_unit.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/textrules.h"

namespace pk {

namespace {

// These names are compared with a subfolder's own name, not its path. The %NAME% entries are
// replaced by environment values once, at construction.
constexpr const char* kExcludedNames[25] = {"%ALLUSERSPROFILE%",
                                            "%APPDATA%",
                                            "%PROGRAMDATA%",
                                            "%PROGRAMFILES%",
                                            "%PROGRAMFILES(x86)%",
                                            "%PROGRAMW6432%",
                                            "%SYSTEMROOT%",
                                            "%WINDIR%",
                                            "System Volume Information",
                                            "Recycled",
                                            "$Recycle.Bin",
                                            "Recycler",
                                            "Recycle",
                                            "Windows",
                                            "Windows NT",
                                            "Programme",
                                            "Program Files (x86)",
                                            "Program Files",
                                            "ProgramData",
                                            "Program Data",
                                            "Recovery",
                                            "Perflog",
                                            "Perflogs",
                                            "Config.Msi",
                                            "ElevatedDiagnostics"};

// tick() hands events to the host and advances the activity sign at most once per this interval.
constexpr double kTickSeconds = 0.432;  // 5e-6 days
// tick() shows these four signs in turn, wrapping after the last.
constexpr const char* kActivitySigns[4] = {"---", " /", "---", " \\"};

// An unset variable yields an empty string, which expandEntry treats as unset.
std::string systemGetEnv(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value ? value : "";
}

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::string errorText(int number) {
    return std::string(std::strerror(number)) + " (" + std::to_string(number) + ")";
}

// Only entries of at least 3 characters wrapped in % are looked up, and an unset variable leaves
// the entry literal. For example, a value "C:\Windows\" loses its trailing backslash and then its
// drive, giving "Windows". "C:\" becomes "C:" and is kept, because it is not longer than 3.
std::string expandEntry(const std::string& entry, const PcbGetEnv& getenv) {
    if (entry.size() < 3 || entry.front() != '%' || entry.back() != '%') {
        return entry;
    }
    std::string value = getenv(entry.substr(1, entry.size() - 2));
    if (value.empty()) {
        return entry;
    }
    if (value.back() == '\\') {
        value.pop_back();
    }
    if (value.size() > 3 && value[1] == ':' && value[2] == '\\') {
        value = value.substr(3);
    }
    return value;
}

}  // namespace

// Keeps table order, one result per entry. An empty reader falls back to the process environment.
std::vector<std::string> expandExcludedFolders(const PcbGetEnv& getenv) {
    std::vector<std::string> names;
    for (const char* entry : kExcludedNames) {
        names.push_back(expandEntry(entry, getenv ? getenv : systemGetEnv));
    }
    return names;
}

// Per-folder context for handleentry. entries counts everything except "." and "..", subfolders
// included, and decides whether the folder counts as empty.
struct Tsubdirectory::FolderWalk {
    std::string folder;
    std::string filter;
    bool unterverz = false;
    bool debugaktiv = false;
    int64_t entries = 0;
};

Tsubdirectory::Tsubdirectory(TSubdirectoryHost* host, const PcbGetEnv& getenv,
                             std::function<double()> clock)
    : fhost(host),
      fclock(clock ? std::move(clock) : steadySeconds),
      fexcluded(expandExcludedFolders(getenv)) {
    clear();
}

// Both grids go back to one column and one row; row 0 of sd_verzeichnisse is where Leseverzeichnis
// puts the start folder.
void Tsubdirectory::clear() {
    for (TdynGrid* grid : {&sd_verzeichnisse, &sd_dateien}) {
        grid->clearall();
        grid->setcolcount(1);
        grid->setrowcount(1);
    }
}

// A name matches through either the system's case-insensitive comparison or ASCII lowercasing.
bool Tsubdirectory::isexcluded(const std::string& name) const {
    for (const std::string& entry : fexcluded) {
        if (equalsSystemCi(entry, name) || lowerAscii(entry) == lowerAscii(name)) {
            return true;
        }
    }
    return false;
}

void Tsubdirectory::notify() {
    if (fhost) {
        fhost->changed();
    }
}

void Tsubdirectory::addlogline(const std::string& line) {
    flog.push_back(line);
    notify();
}

// Repaints only when the status text actually changes.
void Tsubdirectory::setstatus(std::string_view text) {
    if (fstatus != text) {
        fstatus = text;
        notify();
    }
}

// Clearing fvisible stops both the entry loop in readfolder and the folder loop in walk.
void Tsubdirectory::userclose() {
    fvisible = false;
    notify();
}

void Tsubdirectory::startwindow(const std::string& verz) {
    fcaption = imsg::kScanCaption;
    ffolderlabel = verz;
    fstatus = imsg::kScanStarting;
    fbutton = imsg::kScanButtonCancel;
    factivity.clear();
    flog.clear();
    fvisible = true;
    flasttick = fclock();
    notify();
}

// An empty folder argument only clears the grids and opens no window. A missing start folder shows
// a warning and hides the window again. Otherwise the filter is trimmed and uppercased once, and
// the walk runs to completion before finish.
void Tsubdirectory::Leseverzeichnis(const std::string& verz, const std::string& scanextfilter,
                                    bool unterverz, bool leereverzentfernen, bool debugaktiv) {
    clear();
    if (verz.empty()) {
        return;
    }
    const std::string start = includeTrailingDelim(verz);
    startwindow(start);
    // A NUL ends the path the system sees, so every subfolder would lead back to the start.
    if (start.find('\0') != std::string::npos || !folderExists(start)) {
        dialogs().warning(imsg::kStartFolderMissing);
        fvisible = false;
        notify();
        return;
    }
    sd_verzeichnisse.setcell(0, 0, start);
    fscanfilter = upperSystem(trim(scanextfilter));
    walk(unterverz, leereverzentfernen, debugaktiv);
    finish();
}

// Breadth-first: readfolder appends subfolders to the same grid this loop reads, so rowcount grows
// while it runs. Without unterverz, only row 0 is read. An exception from one folder is logged and
// the walk moves on to the next row.
void Tsubdirectory::walk(bool unterverz, bool leereverzentfernen, bool debugaktiv) {
    int32_t row = 0;
    do {
        const std::string folder = sd_verzeichnisse.getcell(0, row);
        ffolderlabel = folder;
        if (!trim(folder).empty()) {
            try {
                readfolder(folder, fscanfilter, unterverz, leereverzentfernen, debugaktiv);
            } catch (const std::exception& e) {
                addlogline(std::string(imsg::kLogException) + " \"" + folder + "\"" +
                           std::string(kMsgBreak) + e.what());
            }
        }
        // The host processes events after every fourth folder, in addition to the timed ticks.
        if (++row % 4 == 0 && fhost) {
            fhost->processEvents();
        }
    } while (row < sd_verzeichnisse.rowcount() && unterverz && fvisible);
}

// A walk with no log lines closes silently. Otherwise the window stays open with the close button
// and an information dialog.
void Tsubdirectory::finish() {
    fcaption = imsg::kScanCaptionDone;
    ffolderlabel = imsg::kScanLabelDone;
    fstatus = imsg::kScanLabelDone;
    if (flog.empty()) {
        fvisible = false;
        notify();
        return;
    }
    fbutton = imsg::kScanButtonClose;
    notify();
    dialogs().information(std::string(imsg::kScanDoneInfo1) + std::string(kMsgBreak) +
                          std::string(imsg::kScanDoneInfo2));
}

void Tsubdirectory::tick() {
    const double now = fclock();
    if (now - flasttick < kTickSeconds) {
        return;
    }
    flasttick = now;
    if (fhost) {
        fhost->processEvents();
    }
    factivity = kActivitySigns[factivitystep];
    factivitystep = (factivitystep + 1) % 4;
    notify();
}

// A folder that cannot be opened is logged with its errno and never removed. Each entry is handled
// before tick, and a closed window ends the loop early.
void Tsubdirectory::readfolder(const std::string& folder, const std::string& filter, bool unterverz,
                               bool leereverzentfernen, bool debugaktiv) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) {
        addlogline(dbFormat(imsg::kLogNotListable, {folder}) + errorText(errno));
        return;
    }
    setstatus(imsg::kScanListing);
    FolderWalk w{folder, filter, unterverz, debugaktiv, 0};
    std::string lastname;
    for (;;) {
        // errno is reset so a null from readdir can be told apart: at the end of the listing it
        // stays 0, on an error it is set. lastname then names the last entry read.
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (!entry) {
            if (errno != 0 && errno != ENOENT) {
                addlogline(dbFormat(imsg::kLogExcluded, {lastname, folder}) + " : " +
                           errorText(errno));
            }
            break;
        }
        lastname = entry->d_name;
        handleentry(w, lastname, entry->d_type);
        tick();
        if (!fvisible) {
            break;
        }
    }
    ::closedir(dir);
    factivity.clear();
    // Only a folder with nothing but "." and ".." is removed. A folder holding only empty
    // subfolders still counts them, so it stays.
    if (w.entries == 0 && leereverzentfernen) {
        removeempty(folder);
    }
}

void Tsubdirectory::handleentry(FolderWalk& w, const std::string& name, unsigned char type) {
    if (name == "." || name == "..") {
        return;
    }
    ++w.entries;
    const std::string path = w.folder + name;
    // Without a type from readdir, lstat decides the type. lstat does not follow links, and
    // anything that is neither a folder nor a regular file gets DT_LNK, so it is skipped below.
    if (type == DT_UNKNOWN) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) {
            addlogline(dbFormat(imsg::kLogEntryError, {"1", w.folder, name}) +
                       std::string(kMsgBreak) + errorText(errno));
            return;
        }
        type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_LNK;
    }
    // Links play the part of reparse points: never followed, so no walk can loop.
    if (type == DT_DIR) {
        // Subfolders are only queued when unterverz is set. Excluded ones are logged only in debug
        // mode.
        if (!w.unterverz) {
            return;
        }
        if (!isexcluded(name)) {
            sd_verzeichnisse.appendvalue(includeTrailingDelim(path));
        } else if (w.debugaktiv) {
            addlogline(dbFormat(imsg::kLogExcluded, {name, w.folder}));
        }
    } else if (type == DT_REG && (w.filter.empty() || checkext(name, w.filter))) {
        sd_dateien.appendvalue(path);
    }
}

// rmdir removes only an empty folder; a failure is logged without its errno.
void Tsubdirectory::removeempty(const std::string& folder) {
    setstatus(imsg::kScanRemoveEmpty);
    if (::rmdir(folder.c_str()) != 0) {
        addlogline(dbFormat(imsg::kLogRemoveFailed, {folder}));
    }
    setstatus(imsg::kScanRemoveDone);
}

}  // namespace pk
