// The user playlist's search, copying, clipboard and total size.
#include <filesystem>

#include "media/filestream.h"
#include "platform/actiontrace.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/textrules.h"
#include "playlists/playlist_messages.h"
#include "playlists/userplaylist_unit.h"

namespace pk {

namespace {

// Never replaces a file that is already there.
bool copynew(const std::string& source, const std::string& target) {
    std::error_code ec;
    return std::filesystem::copy_file(source, target, std::filesystem::copy_options::none, ec);
}

std::string copyline(const std::string& source, const std::string& folder) {
    if (!fileexists(source)) {
        return std::string(plmsg::kCopyMissing) + source;
    }
    if (copynew(source, folder + extractFileName(source))) {
        return source;
    }
    return plmsg::format1(plmsg::kCopyFailed, source);
}

}  // namespace

void TUserPlaylist::upsuche() {
    const auto entered = dialogs().input(
        {std::string(plmsg::kSearchCaption), std::string(plmsg::kSearchPrompt), fsearchterm});
    if (!entered) {
        return;
    }
    fsearchterm = upperSystem(*entered);
    for (int32_t r = std::max(cursor() + 1, 1); r < rowcount(); ++r) {
        if (upperSystem(fgrid.getcell(kUpColDisplay, r)).find(fsearchterm) != std::string::npos) {
            setcursor(r);
            return;
        }
    }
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
    flastfolder = includeTrailingDelim(chosen);
    TStatusdlgModel none;  // stands in when the program shows no status dialog (pkctl)
    TStatusdlg& status = fhost && fhost->status() ? *fhost->status() : none;
    status.clear(false);
    for (const std::string_view line :
         {plmsg::kCopyHeading, std::string_view(), std::string_view()}) {
        status.addline(line);
    }
    status.show();
    status.setmax(rowcount());
    for (int32_t i = 0; i < rowcount(); ++i) {
        status.setposition(i + 1);
        if (!status.visible()) {
            status.addline("");
            status.addline(std::string(plmsg::kStars) + std::string(plmsg::kCopyCancelled));
            return;
        }
        status.addline(copyline(path(i), flastfolder));
        status.processmessages();
    }
    status.addline("");
    status.addline(std::string(plmsg::kStars) + std::string(plmsg::kCopyFinished));
}

void TUserPlaylist::clipboard() {
    if (dialogs().confirmYesNo(plmsg::kClipboardQuestion)) {
        trace(std::string(plmsg::kTraceClipboardAll) + std::to_string(rowcount()) +
              std::string(plmsg::kTraceClipboardAllEnd));
        std::vector<std::string> files;
        for (int32_t r = 0; r < rowcount(); ++r) {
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
            sum += ec ? 0 : static_cast<int64_t>(size);
        }
    }
    return sum;
}

void TUserPlaylist::totalsize() {
    const double mb = static_cast<double>(totalbytes()) / 1048576.0;
    dialogs().information(std::to_string(roundHalfEven(mb)) + std::string(plmsg::kMegabytes));
}

}  // namespace pk
