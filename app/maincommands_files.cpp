// Commands on the files behind the rows: delete, delete marked, fast copy, open the folder,
// show the folder's cover, and the manual.
#include <unistd.h>

#include <exception>

#include "_ShareIntern/units/db/dbtypes.h"
#include "app/maincommands.h"
#include "app/maincommands_messages.h"
#include "media/tag_adapter_unit.h"
#include "platform/actiontrace.h"
#include "platform/dialogs.h"
#include "platform/filecopy.h"
#include "platform/folders.h"
#include "platform/paths.h"
#include "platform/statusdlg.h"
#include "platform/textrules.h"
#include "playback/players/player_messages.h"
#include "playback/players/player_protocol.h"
#include "settings/konfig.h"

namespace pk {

namespace {

// Removes the file with POSIX unlink and is true only when the call returned 0, so a missing file
// and a refused removal both count as failure.
bool deletefile(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

// Puts kMsgBreak between the two texts, giving the two-part messages of fast copy and help.
std::string joined(std::string_view first, std::string_view second) {
    return std::string(first) + std::string(kMsgBreak) + std::string(second);
}

}  // namespace

void TMainCommands::deleteFile() {
    int32_t row = -1;
    // A blank current row shows the search-first information, and the command ends before the info
    // thread is touched.
    if (!currentRowOrMessage(row)) {
        return;
    }
    trace(cmdmsg::kTraceThreadLoeschen);
    host_.stopInfoThread();
    // A no restarts the thread because nothing changed; on yes the thread stays stopped here.
    if (!dialogs().confirmYesNo(cmdmsg::kFrageLoeschen)) {
        host_.startInfoThread();  // nothing changed: the rows' information goes on filling
        return;
    }
    const std::string path = grid_.lesedaten(ld_pfad, row);
    if (path.empty()) {
        return;  // a broken reference has warned
    }
    trace(std::string(cmdmsg::kTraceLoeschen) + path);
    // Only an existing file is resolved and unlinked; a failed unlink warns but still goes on to
    // the check below.
    if (playerfileexists(path)) {
        std::string local = path;
        if (!lokaledatei(local, konfig().DOWNLOADDIR, env_.openLink)) {
            return;
        }
        if (!deletefile(local)) {
            dialogs().warning(std::string(cmdmsg::kFehlerLoeschen) + path);
        }
    }
    // Checked again after the delete: while the path still exists, its index row is kept.
    if (playerfileexists(path)) {
        return;
    }
    // The index row goes only once the file is gone or was never there; a failed removal warns,
    // but the search still runs again.
    if (!grid_.loeschedaten_row(row)) {
        dialogs().warning(playermsg::kRemoveFailed);
    }
    host_.rerunSearch();
    // The same row number is selected in the refilled grid, or the one before it when the deleted
    // row was the last: deleting row 4 of 5 leaves 4 rows, so row 3 is selected.
    reselect(row);
}

// The index rows of the marked files go even when a file cannot be deleted; closing the
// status dialog cancels before the next row.
void TMainCommands::deleteMarked() {
    trace(cmdmsg::kTraceThreadLoeschenMehrfach);
    host_.stopInfoThread();
    if (!dialogs().confirmYesNo(cmdmsg::kFrageLoeschenMarkiert)) {
        host_.startInfoThread();
        return;
    }
    const int32_t previous = host_.currentRow();
    TStatusdlg& status = host_.statusDialog();
    // The status dialog is also the cancel control: its progress runs from 1 to count, and closing
    // it stops the loop at the next row.
    status.clear(true);
    status.show();
    status.addline(cmdmsg::kStatusLoeschen);
    status.addline(" ");
    status.addline(" ");
    const int32_t count = grid_.rowcount();
    status.setmax(count);
    for (int32_t row = 0; row < count; ++row) {
        status.setposition(row + 1);
        if (!status.visible()) {
            status.addline("");
            status.addline(cmdmsg::kLoeschenAbgebrochen);
            // A cancel returns before rerunSearch and reselect; rows already handled stay removed.
            return;
        }
        // Unmarked rows get an empty path and are skipped, as are marked rows whose path is blank.
        const std::string path = grid_.ismarked(row) ? grid_.lesedaten(ld_pfad, row) : "";
        if (!trimView(path).empty()) {
            if (playerfileexists(path)) {
                std::string local = path;
                // A failed resolution ends the whole loop at this row, without the cancel note.
                if (!lokaledatei(local, konfig().DOWNLOADDIR, env_.openLink)) {
                    return;
                }
                trace(std::string(cmdmsg::kTraceLoeschenMehrfach) + path);
                status.addline(deletefile(local) ? path
                                                 : std::string(cmdmsg::kFehlerLoeschen) + path);
            }
            if (!grid_.loeschedaten_row(row)) {
                dialogs().warning(playermsg::kRemoveFailed);
            }
        }
        // The dialog handles its pending events once per row, so closing it is seen by the
        // visible() check on the next pass.
        status.processmessages();
    }
    host_.rerunSearch();
    reselect(previous);
}

// Never over an existing file: the copy creates the target exclusively.
void TMainCommands::fastCopy() {
    const RKonfig& cfg = konfig();
    if (!cfg.FASTCOPY_aktiv) {
        dialogs().information(cmdmsg::kSchnellkopieInaktiv);
        return;
    }
    const int32_t row = host_.currentRow();
    if (grid_.isblank(row)) {
        dialogs().information(joined(cmdmsg::kSchnellkopie, cmdmsg::kSchnellkopieErstSuchen));
        return;
    }
    std::string path;
    if (!localFile(row, path)) {
        return;
    }
    if (!folderExists(cfg.FASTCOPY_Ziel)) {
        dialogs().information(joined(cmdmsg::kSchnellkopie, cmdmsg::kZielFehlt));
        return;
    }
    showWait();
    // The copy keeps the source's file name: with FASTCOPY_Ziel "/mnt/stick" and a path ending in
    // "a.mp3", the target is "/mnt/stick/a.mp3".
    const std::string target = includeTrailingDelim(cfg.FASTCOPY_Ziel) + extractFileName(path);
    const std::string failure = dbFormat(cmdmsg::kFehlerKopieren, {target});
    // A false result and an exception both warn with the same target message, and the exception
    // adds its own text; the wait panel is hidden in either case.
    try {
        std::string error;
        if (!dateikopieren(path, target, error)) {
            dialogs().warning(failure);
        }
    } catch (const std::exception& e) {
        dialogs().warning(joined(failure, e.what()));
    }
    hideWait();
}

void TMainCommands::openFolder() {
    int32_t row = -1;
    if (!currentRowOrMessage(row)) {
        return;
    }
    // The path is trimmed first, so a path made only of spaces becomes empty and openFolderOf does
    // nothing.
    openFolderOf(trim(grid_.lesedaten(ld_pfad, row)));
}

void TMainCommands::openFolderOf(const std::string& path) {
    if (path.empty()) {
        return;
    }
    std::string folder = extractFilePath(path);
    // The upper-cased test matches the prefix in any case; a web address has no local folder, so
    // the download folder opens instead.
    if (upperSystem(trim(folder)).starts_with("HTTP://")) {
        folder = konfig().DOWNLOADDIR;
    }
    std::string error;
    // env_.launcher is never null here, because the constructor sets it to the system launcher
    // when none was given.
    env_.launcher->open(folder, error);  // the desktop reports its own failures
}

void TMainCommands::coverFromFolder() {
    int32_t row = -1;
    if (!currentRowOrMessage(row)) {
        return;
    }
    const std::string folder = folderof(grid_.lesedaten(ld_pfad, row));
    const std::string cover = findcoverinfolder(konfig().coveroptdatei, folder);
    if (cover.empty()) {
        dialogs().information(dbFormat(cmdmsg::kKeinCover, {folder}));
        return;
    }
    host_.showPicture(cover);
}

void TMainCommands::help() {
    const std::string manual =
        includeTrailingDelim(env_.startPath) + std::string(cmdmsg::kHandbuch);
    if (!playerfileexists(manual)) {
        dialogs().information(cmdmsg::kHilfeFehlt);
        return;
    }
    std::string error;
    // Unlike openFolderOf, this reports a failure, with the launcher's error text after kMsgBreak.
    if (!env_.launcher->open(manual, error)) {
        dialogs().warning(joined(cmdmsg::kFehlerHilfe, error));
    }
}

}  // namespace pk
