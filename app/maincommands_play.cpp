// Playing, appending and pre-listening the rows of the result grid.
#include <exception>

#include "app/maincommands.h"
#include "app/maincommands_messages.h"
#include "indexing/mediaindex_unit.h"
#include "platform/actiontrace.h"
#include "platform/dialogs.h"
#include "platform/textrules.h"
#include "playback/players/player_protocol.h"
#include "search/resultgrid/resultgrid_messages.h"
#include "settings/konfig.h"

namespace pk {

namespace {

// A missing or non-numeric sync-position subfield yields 0, which means playback starts from the
// beginning.
int64_t syncposition(const std::string& meta) {
    int64_t value = 0;
    return dbParseInt(mediaSubfield(meta, msf_syncpos), value) ? value : 0;
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::string failuretext(std::string_view error) {
    return std::string(cmdmsg::kFehlerHinzufuegen) + std::string(kMsgBreak) + std::string(error);
}

}  // namespace

void TMainCommands::play(int destination) {
    const int32_t row = host_.currentRow();
    grid_.grid().sethighlightrow(row);
    playRow(row, destination);
}

// Returns false for a negative row, a blank row (after the hint to search first), a file that
// localFile rejects, or a missing protocol. Otherwise it returns the protocol's playtitle result.
bool TMainCommands::playRow(int32_t row, int destination) {
    if (row < 0) {
        return false;
    }
    if (grid_.isblank(row)) {
        dialogs().information(rgmsg::kErstSuchen);
        return false;
    }
    std::string path;
    if (!localFile(row, path) || protocol_ == nullptr) {
        return false;
    }
    // The metadata start position is used only when synchronisation is switched on in the
    // configuration. Otherwise playback starts at 0.
    const int64_t sync =
        konfig().synchronisationspos ? syncposition(grid_.lesedaten(ld_meta, row)) : 0;
    RPlayTitle title;
    title.file = path;
    title.display = grid_.displayname(row);
    title.rowReference = grid_.grid().getcell(kRgColRef, row);
    title.source = grid_.lesedaten(ld_indexname, row);
    // A destination outside 0..2 falls back to 0; for example, 5 plays in destination 0.
    title.destination = destination >= 0 && destination <= 2 ? destination : 0;
    title.startPosition = sync;
    title.waitForPlayer = true;
    title.record = true;
    // The protocol asks the play warning itself, so the trace comes first.
    trace(std::string(cmdmsg::kTraceAbspielen) + path);
    return protocol_->playtitle(title);
}

void TMainCommands::activate() {
    if (konfig().DOPPELKLICKMP3STARTEN) {
        play(0);
    } else {
        append();
    }
}

void TMainCommands::previous() {
    int32_t row = grid_.grid().highlightrow();
    // On the first row the highlight stays put and that same row plays again. A highlight of -1
    // reaches playRow unchanged, which then returns false.
    if (row > 0) {
        --row;
        grid_.grid().sethighlightrow(row);
    }
    playRow(row, 0);
    if (host_.mainWindowVisible() && host_.mainWindowEnabled()) {
        host_.focusGrid();
    }
}

void TMainCommands::next() {
    int32_t row = grid_.grid().highlightrow();
    // On the last row the same row replays. For example, with 10 rows and highlight 9, the check 9
    // < 9 fails and row 9 plays again.
    if (row < grid_.rowcount() - 1) {
        ++row;
        grid_.grid().sethighlightrow(row);
    }
    playRow(row, 0);
    if (host_.mainWindowVisible() && host_.mainWindowEnabled()) {
        host_.focusGrid();
    }
}

void TMainCommands::continuousPlay() {
    host_.consoleContinuousPlay();
    play(0);
}

// One row to the internal playlist when it is shown, else to the target player's own list.
// Without a player protocol (no configuration yet) only the internal playlist takes files.
bool TMainCommands::appendRow(int32_t row, const std::string& path, std::string& error) {
    const bool internal = host_.playlistShown();
    if (!internal && protocol_ == nullptr) {
        // Returning true means appendMarked reports no failure, even though nothing was appended
        // or recorded.
        return true;
    }
    // The row is recorded before the append, so it stays recorded even if the playlist append
    // fails.
    recordRow(row, path);
    if (internal) {
        return host_.appendToPlaylist(path, grid_.displayname(row),
                                      grid_.grid().getcell(kRgColInfo, row), error);
    }
    RPlayTitle title;
    title.file = path;
    title.source = grid_.lesedaten(ld_indexname, row);
    title.record = false;
    // appendtitle's outcome is not inspected, so the external path reports success.
    protocol_->appendtitle(title);
    return true;
}

void TMainCommands::append() {
    int32_t row = -1;
    std::string path;
    if (!currentRowOrMessage(row) || !localFile(row, path)) {
        return;
    }
    trace(std::string(cmdmsg::kTraceAnfuegen) + path);
    std::string error;
    if (!appendRow(row, path, error)) {
        dialogs().warning(failuretext(error));
    }
}

void TMainCommands::appendAllShown() {
    allShown_ = true;
    appendMarked();
}

// An error ends the run: one warning, not one for every file that follows.
void TMainCommands::appendMarked() {
    // The flag is read and reset at once, so a later appendMarked without appendAllShown takes
    // only the marked rows.
    const bool all = allShown_;
    allShown_ = false;
    trace(cmdmsg::kTraceAlleAnfuegen);
    showWait();
    try {
        for (int32_t row = 0; row < grid_.rowcount(); ++row) {
            if (grid_.isblank(row) || (!all && !grid_.ismarked(row))) {
                continue;
            }
            std::string path;
            if (!localFile(row, path)) {
                continue;
            }
            const bool external = !host_.playlistShown();
            std::string error;
            if (!appendRow(row, path, error)) {
                dialogs().warning(failuretext(error));
                break;
            }
            // When the target is the external player, the loop pauses wartezeit_add milliseconds
            // after each file before the next one is sent.
            if (external) {
                sleepMs(konfig().wartezeit_add);
            }
            waitTick();
        }
    } catch (const std::exception& e) {
        // An exception also ends the loop with a single warning. hideWait then runs after it.
        dialogs().warning(failuretext(e.what()));
    }
    hideWait();
}

void TMainCommands::appendToPlayer(int player) {
    int32_t row = -1;
    std::string path;
    if (!currentRowOrMessage(row) || !localFile(row, path) || protocol_ == nullptr) {
        return;
    }
    const RKonfig& cfg = konfig();
    // Player 2 selects NAMEPLAYER2 and any other value selects player 1's name. The parameters
    // become the class parameters, the quoted name, a space and the added parameters; for example,
    // name Deck A gives …"Deck A" ….
    const std::string& name = player == 2 ? cfg.NAMEPLAYER2 : cfg.NAMEPLAYER1;
    protocol_->startfile(
        cfg.MP3PLAYER, cfg.MP3PLAYERPARAMETERCLASS + quoted(name) + " " + cfg.MP3PLAYERPARAMETERADD,
        path, grid_.lesedaten(ld_indexname, row));
}

void TMainCommands::prelisten() {
    int32_t row = -1;
    std::string path;
    if (!currentRowOrMessage(row) || !localFile(row, path) || protocol_ == nullptr) {
        return;
    }
    // The monitor is switched off and the player is stopped and cleared before the file starts for
    // pre-listening.
    host_.consoleMonitorOff();
    protocol_->stopandclear(true, true);
    protocol_->startfilepre(path, grid_.lesedaten(ld_indexname, row));
}

}  // namespace pk
