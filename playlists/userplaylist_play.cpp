// The user playlist's hand-over to the players and the tag editor.
#include "media/filestream.h"
#include "platform/actiontrace.h"
#include "platform/dialogs.h"
#include "platform/textrules.h"
#include "playlists/playlist_messages.h"
#include "playlists/userplaylist_unit.h"

namespace pk {

namespace {

// Warns with the file's name, so the caller only has to return.
bool existsOrWarn(const std::string& file) {
    if (fileexists(file)) {
        return true;
    }
    dialogs().warning(plmsg::format1(plmsg::kFileNotFound, file));
    return false;
}

}  // namespace

void TUserPlaylist::abspielen(int32_t p) {
    // A row with blank display text, or one out of range, counts as no file.
    if (!hasentry(p)) {
        dialogs().warning(plmsg::kNoFile);
        return;
    }
    const std::string file = path(p);
    if (!existsOrWarn(file) || player() == nullptr) {
        return;
    }
    // The play warning is part of the hand-over, so the trace line comes first.
    trace(std::string(plmsg::kTracePlay) + file);
    // The display text is trimmed of its two leading blanks for the player. When playfile returns
    // false, the list and highlight stay as they were.
    if (!player()->playfile(trim(fgrid.getcell(kUpColDisplay, p)), file)) {
        return;
    }
    // In playlist mode the played row becomes the highlight.
    if (mode() == TPlaylistMode::playlist) {
        sethighlight(p);
        return;
    }
    // In waitlist mode, the row highlighted before this call is removed after a successful
    // hand-over. For playcurrent that is the row just played.
    if (highlight() >= 0) {
        removeentry(highlight());
    }
    sethighlight(-1);
}

void TUserPlaylist::playcurrent() {
    sethighlight(cursor());
    abspielen(highlight());
}

// Example: with no highlight (-1) and direction 1, row 0 is highlighted and played. At either end
// of the list nothing happens.
void TUserPlaylist::prevnext(int direction) {
    if (mode() == TPlaylistMode::waitlist) {
        return;
    }
    const int32_t hl = highlight();
    if (direction < 0 && hl > 0) {
        sethighlight(hl - 1);
    } else if (direction > 0 && hl < rowcount() - 1) {
        sethighlight(hl + 1);
    } else {
        return;
    }
    abspielen(highlight());
}

void TUserPlaylist::vorhoeren() {
    int32_t r = 0;
    if (!fileaction(r)) {
        return;
    }
    // Monitoring is switched off and the previous pre-listen stopped before the file is checked,
    // so a missing file still stops them.
    if (fhost) {
        fhost->monitoroff();
    }
    if (player()) {
        player()->stopandclearpre();
    }
    trace(plmsg::kTracePrelisten);
    const std::string file = path(r);
    if (existsOrWarn(file) && player()) {
        player()->startpre(file, std::string(plmsg::kPlaySource));
    }
}

void TUserPlaylist::prelistenstep(int direction) {
    // Moves one row at most; at either end nothing is pre-listened.
    const int32_t r = cursor();
    if (direction < 0 && r > 0) {
        setcursor(r - 1);
    } else if (direction > 0 && r < rowcount() - 1) {
        setcursor(r + 1);
    } else {
        return;
    }
    vorhoeren();
}

void TUserPlaylist::dateiinfo() {
    int32_t r = 0;
    if (!fileaction(r)) {
        return;
    }
    trace(plmsg::kTraceInfo);
    const std::string file = path(r);
    if (existsOrWarn(file) && fhost) {
        fhost->opentageditor(file);
    }
}

}  // namespace pk
