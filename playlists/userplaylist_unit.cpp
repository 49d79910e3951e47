// The user playlist's list: entries, counts, removal and reordering.
#include "playlists/userplaylist_unit.h"

#include "platform/actiontrace.h"
#include "platform/dialogs.h"
#include "platform/textrules.h"
#include "playlists/playlist_messages.h"
#include "settings/konfig.h"

namespace pk {

namespace {

// The multiplication sign that marks result grid rows.
constexpr std::string_view kMarkChar = "\xC3\x97";

// Empty text stays empty, without blanks. Otherwise a leading mark becomes a space, the text is
// trimmed and two blanks are prefixed. Example: "×Song " gives "  Song".
std::string displaycell(std::string inf) {
    if (inf.empty()) {
        return inf;
    }
    if (inf.compare(0, kMarkChar.size(), kMarkChar) == 0) {
        inf.replace(0, kMarkChar.size(), " ");
    }
    return "  " + trim(inf);
}

}  // namespace

// Example: width 400 with position 100 gives {300, 100}. Width 120 with position 100 is below 150,
// so it gives {50, 70}.
RUpColumnWidths upcolumnwidths(int32_t gridwidth, int32_t spaltenposition) {
    if (gridwidth < spaltenposition + 50) {
        return {50, gridwidth - 50};
    }
    return {gridwidth - spaltenposition, spaltenposition};
}

TUserPlaylist::TUserPlaylist(std::string datapath, TUserPlaylistHost* host)
    : fdatapath(std::move(datapath)), fhost(host), fgrid(std::string(plmsg::kGridName)) {
    // Three columns: display, information and path (kUpColDisplay, kUpColInfo, kUpColPath); one is
    // hidden.
    fgrid.setcolcount(3);
    fgrid.setinvisiblecols(1);
    fgrid.clearlikestringgrid();
}

int32_t TUserPlaylist::cursor() const {
    // Without an attached draw grid the cursor lives in fcursor. setcursor writes both, so they
    // agree once a grid is attached.
    return fgrid.drawgrid() ? fgrid.row() : fcursor;
}

void TUserPlaylist::setcursor(int32_t r) {
    fcursor = r;
    fgrid.setrow(r);
}

TPlaylistMode TUserPlaylist::mode() {
    // Any setting other than 1 means playlist mode.
    return konfig().userplaylistemode == 1 ? TPlaylistMode::waitlist : TPlaylistMode::playlist;
}

bool TUserPlaylist::hasentry(int32_t r) const {
    return r >= 0 && r < rowcount() && !trimView(fgrid.getcell(kUpColDisplay, r)).empty();
}

bool TUserPlaylist::isempty() const {
    // Looks only at row 0; addfile relies on it to overwrite a blank first row instead of
    // inserting.
    return !hasentry(0);
}

std::string TUserPlaylist::path(int32_t r) const {
    return r >= 0 && r < rowcount() ? fgrid.getcell(kUpColPath, r) : std::string();
}

int32_t TUserPlaylist::entrycount() const {
    const int32_t n = rowcount();
    // Example: 5 rows with a blank last row give 4. A single blank row gives 0.
    return n > 0 && !hasentry(n - 1) ? n - 1 : n;
}

std::string TUserPlaylist::countlabel() const {
    return std::to_string(entrycount()) + " " + std::string(plmsg::kCountSuffix);
}

std::vector<RM3uEntry> TUserPlaylist::entries() const {
    std::vector<RM3uEntry> rows;
    for (int32_t r = 0; r < rowcount(); ++r) {
        rows.push_back({fgrid.getcell(kUpColDisplay, r), fgrid.getcell(kUpColInfo, r),
                        fgrid.getcell(kUpColPath, r)});
    }
    return rows;
}

void TUserPlaylist::addrow(const RM3uEntry& entry, int32_t r) {
    fgrid.setcell(kUpColDisplay, r, entry.display);
    fgrid.setcell(kUpColInfo, r, entry.info);
    fgrid.setcell(kUpColPath, r, entry.path);
}

// Copies the row `from` over the row `to`.
void TUserPlaylist::moverows(int32_t from, int32_t to) {
    for (int32_t c = 0; c < 3; ++c) {
        fgrid.setcell(c, to, fgrid.getcell(c, from));
    }
}

bool TUserPlaylist::addfile(const std::string& datei, std::string inf, const std::string& inf2,
                            int32_t r, bool setpos) {
    // Refused before the grid changes, so a refused file leaves rows, highlight and cursor as they
    // were.
    if (!m3upathwritable(datei)) {
        dialogs().warning(plmsg::format1(plmsg::kLineBreakInName, datei));
        return false;
    }
    const RM3uEntry entry{displaycell(std::move(inf)), inf2, datei};
    int32_t at = 0;
    // Example: with 3 rows and r = 1, the grid grows to 4, rows 2 and 1 move down to 3 and 2, and
    // the entry is written to row 1. r = -5 inserts at 0, and r = 10 appends at 3.
    if (!isempty()) {
        at = r >= rowcount() ? rowcount() : std::max(r, 0);
        fgrid.setrowcount(rowcount() + 1);
        for (int32_t i = rowcount() - 1; i > at; --i) {
            moverows(i - 1, i);
        }
        // A highlight at or below the insert point moves with its entry. -1 never shifts, because
        // at is at least 0.
        if (highlight() >= at) {
            sethighlight(highlight() + 1);
        }
    }
    addrow(entry, at);
    if (setpos) {
        setcursor(at);
    }
    return true;
}

void TUserPlaylist::removeentry(int32_t a) {
    if (!hasentry(a)) {
        return;
    }
    trace(plmsg::kTraceRemove);
    // Every following row moves up one place, and the now duplicate last row is dropped below.
    for (int32_t i = a; i + 1 < rowcount(); ++i) {
        moverows(i + 1, i);
    }
    if (rowcount() > 1) {
        fgrid.setrowcount(rowcount() - 1);
    } else {
        // The last remaining row is blanked instead of deleted, so the grid always keeps one row.
        addrow({}, 0);
    }
    // The highlight is cleared when its own row goes, and moves up one place when a row above it
    // goes.
    if (a == highlight()) {
        sethighlight(-1);
    } else if (a < highlight()) {
        sethighlight(highlight() - 1);
    }
    // Keeps the cursor on a valid row after the shrink.
    if (cursor() >= rowcount()) {
        setcursor(rowcount() - 1);
    }
}

void TUserPlaylist::removeall() {
    if (!dialogs().confirmYesNo(plmsg::kRemoveAllQuestion)) {
        return;
    }
    trace(plmsg::kTraceRemoveAll);
    leeren();
}

void TUserPlaylist::leeren() {
    fgrid.clearlikestringgrid();
    setcursor(0);
}

void TUserPlaylist::swaprows(int32_t a, int32_t b) {
    if (a == b || a < 0 || b < 0 || a >= rowcount() || b >= rowcount()) {
        return;
    }
    trace(plmsg::kTraceSwap);
    // Columns 0 to 2 are display, information and path, as kUpColDisplay, kUpColInfo and
    // kUpColPath.
    const RM3uEntry keep{fgrid.getcell(0, a), fgrid.getcell(1, a), fgrid.getcell(2, a)};
    moverows(b, a);
    addrow(keep, b);
    if (highlight() == a) {
        sethighlight(b);
    } else if (highlight() == b) {
        sethighlight(a);
    }
}

void TUserPlaylist::dragover(int32_t r) {
    // fdragrow is -1 outside a drag. Example: dragstart(2) then dragover(4) swaps rows 2 and 4
    // directly, leaving row 3 in place, and the drag continues from row 4.
    if (fdragrow < 0 || r == fdragrow || r < 0 || r >= rowcount()) {
        return;
    }
    swaprows(fdragrow, r);
    fdragrow = r;
}

bool TUserPlaylist::currententry(int32_t& r) const {
    r = cursor();
    if (hasentry(r)) {
        return true;
    }
    dialogs().warning(plmsg::kNoFile);
    return false;
}

bool TUserPlaylist::fileaction(int32_t& r) {
    // Warns with kNoFile when the cursor's row holds no entry. The information thread is stopped
    // only after that check passes, before the caller touches the file.
    if (!currententry(r)) {
        return false;
    }
    if (fhost) {
        fhost->stopinfothread();
    }
    return true;
}

}  // namespace pk
