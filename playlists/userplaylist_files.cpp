// The user playlist's files: loading, saving, the default list, the file menu, dropped files.
#include <sys/stat.h>

#include <cstdio>

#include "media/filestream.h"
#include "platform/actiontrace.h"
#include "platform/atomic_file.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/textrules.h"
#include "playlists/playlist_messages.h"
#include "playlists/playlist_text.h"
#include "playlists/userplaylist_unit.h"
#include "settings/konfig.h"

namespace pk {

// Every read, write and report failure text from this class goes to the error dialog; the caller
// still picks the result value.
void TUserPlaylist::report(const std::string& error) const {
    dialogs().error(error);
}

// Appends to the rows already there and never clears them, so callers wanting a fresh list call
// leeren first, as defaultladen and menuladen without appendlist do. A missing or unreadable file
// leaves the list unchanged.
TLoadResult TUserPlaylist::laden(const std::string& file, bool showmissing) {
    if (!fileexists(file)) {
        if (showmissing) {
            dialogs().warning(plmsg::kFileMissing);
        }
        return TLoadResult::missing;
    }
    std::string bytes;
    std::string error;
    if (!readWholeFile(file, bytes, &error)) {
        report(error);
        return TLoadResult::error;
    }
    // Entries read before the text turned out invalid are still appended, and the cursor still
    // moves to row 0. An invalid file therefore returns error with the list partly filled.
    const RM3uRead read = readm3u(decodePlaylistText(bytes), extractFilePath(file));
    for (const RM3uEntry& entry : read.entries) {
        // Goes through addfile, so each entry whose path holds a line break is refused with its
        // own warning and the rest still load.
        append(entry);
    }
    setcursor(0);
    if (!read.valid) {
        report(std::string(plmsg::kInvalidFile));
        return TLoadResult::error;
    }
    return TLoadResult::loaded;
}

TSaveResult TUserPlaylist::speichern(const std::string& file, bool askoverwrite) {
    // When the user declines, nothing is written and cancelled is returned.
    if (askoverwrite && fileexists(file) && !dialogs().confirmYesNo(plmsg::kOverwrite)) {
        return TSaveResult::cancelled;
    }
    std::string error;
    std::vector<std::string> refused;
    const std::string text = m3utext(entries(), &refused);
    // The refused paths are only warned about; the save still goes ahead with the text m3utext
    // returned.
    for (const std::string& path : refused) {
        dialogs().warning(plmsg::format1(plmsg::kLineBreakInName, path));
    }
    if (!writeFileAtomically(file, encodePlaylistText(text), &error)) {
        report(error);
        return TSaveResult::failed;
    }
    return TSaveResult::saved;
}

std::string TUserPlaylist::playlistfolder() const {
    // includeTrailingDelim adds a delimiter only when fdatapath lacks one, so both "data" and
    // "data/" give the same folder path.
    return includeTrailingDelim(fdatapath) + std::string(plmsg::kFolder);
}

std::string TUserPlaylist::defaultfile() const {
    return includeTrailingDelim(playlistfolder()) + std::string(plmsg::kDefaultFile);
}

void TUserPlaylist::defaultladen() {
    // The list is cleared first and showmissing is false, so a missing default file quietly leaves
    // an empty list.
    leeren();
    laden(defaultfile(), false);
}

bool TUserPlaylist::defaultspeichern() {
    ::mkdir(playlistfolder().c_str(), 0755);  // normally made at start-up already
    return speichern(defaultfile(), false) == TSaveResult::saved;
}

bool TUserPlaylist::menuladen(const std::string& file, bool appendlist) {
    if (!appendlist) {
        leeren();
    }
    // A missing file gets two warnings, the one from laden and kNotLoaded. Without appendlist the
    // list has already been cleared by then.
    const TLoadResult result = laden(file, true);
    if (result == TLoadResult::missing) {
        dialogs().warning(plmsg::kNotLoaded);
    }
    return result == TLoadResult::loaded;
}

bool TUserPlaylist::menuspeichern(const std::string& file) {
    const TSaveResult result = speichern(file, true);
    // A cancelled overwrite stays silent; only a failed write adds this warning.
    if (result == TSaveResult::failed) {
        dialogs().warning(plmsg::kNotSaved);
    }
    return result == TSaveResult::saved;
}

bool TUserPlaylist::menuloeschen(const std::string& file) {
    if (!dialogs().confirmYesNo(plmsg::format1(plmsg::kDeleteQuestion, file))) {
        return false;
    }
    // std::remove returns nonzero on failure, and the file is then kept.
    if (std::remove(file.c_str()) != 0) {
        dialogs().warning(plmsg::kDeleteFailed);
        return false;
    }
    return true;
}

bool TUserPlaylist::dropfiles(const std::vector<std::string>& files, bool mainwindowenabled) {
    if (!mainwindowenabled) {
        return false;
    }
    // Falls back to the member fdefaultinfo when setfileinfo has not set an info object.
    TPlaylistFileInfo& info = finfo ? *finfo : fdefaultinfo;
    bool all = true;
    for (const std::string& file : files) {
        // Case-insensitive: "list.m3u" gives ".M3U" and matches, but ".m3u8" does not.
        if (upperSystem(extractFileExt(file)) == ".M3U") {
            // The call comes before "&& all" so that later files are still handled after a
            // failure; "all && menuladen(...)" would skip them.
            all = menuladen(file, true) && all;
            continue;
        }
        const RPlaylistFileText text = info.describe(file);
        // rowcount() as the position appends, and setpos moves the cursor onto each new row, so
        // the last dropped file ends up selected.
        all = addfile(file, text.display, text.info, rowcount(), true) && all;
    }
    return all;
}

void TUserPlaylist::formclose(bool wasvisible) {
    trace(plmsg::kTraceClose);
    // The setting is cleared only when the window was visible, but the default list is saved
    // either way.
    if (wasvisible) {
        konfig().USERPLAYLISTE = false;
    }
    defaultspeichern();
}

}  // namespace pk
