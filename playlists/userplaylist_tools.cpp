// The user playlist's search, copying, clipboard and total size.
#include <atomic>
#include <filesystem>

#include "media/filestream.h"
#include "platform/actiontrace.h"
#include "platform/dialogs.h"
#include "platform/filecopy.h"
#include "platform/paths.h"
#include "platform/textrules.h"
#include "playlists/playlist_messages.h"
#include "playlists/userplaylist_unit.h"

namespace pk {

namespace {

// Never replaces a file that is already there. A set `stop` ends the copy, leaving no part of
// the target behind.
std::string copyline(const std::string& source, const std::string& folder,
                     const std::atomic<bool>& stop) {
    // A missing source is not copied; its line in the status shows the missing-file text followed
    // by the path.
    if (!fileexists(source)) {
        return std::string(plmsg::kCopyMissing) + source;
    }
    std::string error;
    // The folder ends with a delimiter, so the target is the folder plus the source's file name.
    if (dateikopieren(source, folder + extractFileName(source), error, &stop)) {
        return source;
    }
    // The error text from dateikopieren is dropped; the line names only the source.
    return plmsg::format1(plmsg::kCopyFailed, source);
}

}  // namespace

void TUserPlaylist::upsuche() {
    const auto entered = dialogs().input(
        {std::string(plmsg::kSearchCaption), std::string(plmsg::kSearchPrompt), fsearchterm});
    if (!entered) {
        return;
    }
    // The term is stored upper-cased, so the next dialog offers it in upper case, and the
    // comparison ignores case.
    fsearchterm = upperSystem(*entered);
    // The search starts below the cursor and never before row 1. Examples: cursor 0 or -1 starts
    // at row 1, cursor 4 starts at row 5.
    for (int32_t r = std::max(cursor() + 1, 1); r < rowcount(); ++r) {
        if (upperSystem(fgrid.getcell(kUpColDisplay, r)).find(fsearchterm) != std::string::npos) {
            setcursor(r);
            return;
        }
    }
    // When nothing matches to the end, the cursor returns to row 0 before the notice is shown.
    setcursor(0);
    dialogs().information(plmsg::kNoMoreHits);
}

void TUserPlaylist::copyall() {
    int32_t r = 0;
    if (!fileaction(r)) {
        return;
    }
    trace(plmsg::kTraceCopy);
    const std::string chosen = dialogs().chooseFolder(plmsg::kChooseFolder, flastfolder);
    if (chosen.empty()) {
        return;
    }
    // Remembered with a delimiter so that copyline can append file names and the next folder
    // dialog starts there.
    flastfolder = includeTrailingDelim(chosen);
    TStatusdlgModel none;  // stands in when the program shows no status dialog (pkctl)
    TStatusdlg& status = fhost && fhost->status() ? *fhost->status() : none;
    status.clear(false);
    for (const std::string_view line :
         {plmsg::kCopyHeading, std::string_view(), std::string_view()}) {
        status.addline(line);
    }
    status.show();
    // Positions run from 1 to rowcount(), so the last file fills the bar.
    status.setmax(rowcount());
    const auto cancelled = [&status] {
        status.addline("");
        status.addline(std::string(plmsg::kStars) + std::string(plmsg::kCopyCancelled));
    };
    const PcbOffThread filework = fhost ? fhost->filework() : PcbOffThread();
    for (int32_t i = 0; i < rowcount(); ++i) {
        status.setposition(i + 1);
        // Closing the dialog between two files cancels before the next one starts.
        if (!status.visible()) {
            return cancelled();
        }
        // Off the window's thread, so a large file leaves the windows working; closing the
        // status dialog meanwhile stops this file's copy.
        const std::string source = path(i);
        // A fresh flag for each file. The second callback sets it when the dialog has been closed,
        // and copyline hands it to dateikopieren.
        std::atomic<bool> stop = false;
        std::string line;
        runOffThread(
            filework, [&] { line = copyline(source, flastfolder, stop); },
            [&] {
                if (!status.visible()) {
                    stop = true;
                }
            });
        // Once stop is set, this file's line is dropped and the cancel lines end the status.
        if (stop) {
            return cancelled();
        }
        status.addline(line);
        // Lets the dialog repaint and notice a close before the next file.
        status.processmessages();
    }
    status.addline("");
    status.addline(std::string(plmsg::kStars) + std::string(plmsg::kCopyFinished));
}

void TUserPlaylist::clipboard() {
    // Yes copies every existing file of the list; No copies only the cursor's file.
    if (dialogs().confirmYesNo(plmsg::kClipboardQuestion)) {
        trace(std::string(plmsg::kTraceClipboardAll) + std::to_string(rowcount()) +
              std::string(plmsg::kTraceClipboardAllEnd));
        std::vector<std::string> files;
        for (int32_t r = 0; r < rowcount(); ++r) {
            // Blank and missing paths are skipped silently here; only the single-file branch
            // warns.
            if (!path(r).empty() && fileexists(path(r))) {
                files.push_back(path(r));
            }
        }
        if (!files.empty() && fhost) {
            fhost->setclipboardfiles(files);
        }
        return;
    }
    trace(plmsg::kTraceClipboardOne);
    const std::string file = path(cursor());
    if (file.empty()) {
        return;
    }
    if (!fileexists(file)) {
        dialogs().warning(plmsg::format1(plmsg::kClipboardNotFound, file));
    } else if (fhost) {
        fhost->setclipboardfiles({file});
    }
}

int64_t TUserPlaylist::totalbytes() const {
    int64_t sum = 0;
    for (int32_t r = 0; r < rowcount(); ++r) {
        std::error_code ec;
        const std::string file = path(r);
        if (!file.empty() && fileexists(file)) {
            const auto size = std::filesystem::file_size(file, ec);
            // A file whose size cannot be read adds 0 instead of failing the sum.
            sum += ec ? 0 : static_cast<int64_t>(size);
        }
    }
    return sum;
}

void TUserPlaylist::totalsize() {
    // Divided by 1048576, the bytes per megabyte. Halves round to the even neighbour: 2621440
    // bytes is 2.5 MB and shows 2, while 3.5 MB shows 4.
    const double mb = static_cast<double>(totalbytes()) / 1048576.0;
    dialogs().information(std::to_string(roundHalfEven(mb)) + std::string(plmsg::kMegabytes));
}

}  // namespace pk
