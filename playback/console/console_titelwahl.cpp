// Automatic title choice: the next or a random row of the result grid or the playlist, or
// the remote player's own next title.
#include "platform/dialogs.h"
#include "platform/textrules.h"
#include "playback/console/console_messages.h"
#include "playback/console/console_mpc.h"

namespace pk {

namespace {

// The pause after each automatic choice in playrow, in milliseconds, whether a row was played or
// not.
constexpr int64_t kAfterChoiceMs = 2000;
constexpr int kDrawsBeforeTaking = 10;

}  // namespace

void TMPC::doautotitelwahl() {
    TPlayerHost& host = protocol_.host();
    TTitleList* grid = host.resultGrid();
    TTitleList* playlist = host.playlist();
    // titleMode_ 1 takes the next and 2 a random row of the result grid; 3 the next and 4 a random
    // row of the playlist; 5 sends next to the remote player. Any other mode, or a missing grid or
    // playlist, chooses nothing.
    switch (titleMode_) {
        case 1:
        case 2:
            if (grid != nullptr) {
                titleMode_ == 1 ? nextrow(*grid, false) : randomrow(*grid);
            }
            break;
        case 3:
        case 4:
            if (playlist != nullptr) {
                titleMode_ == 3 ? nextrow(*playlist, true) : randomrow(*playlist);
            }
            break;
        case 5:
            // The command goes to Player1 while faderpos() is below 1 and to Player2 otherwise.
            protocol_.sendcommand(
                TPlayerCommand::next,
                protocol_.findplayer(faderpos() < 1 ? TPlayerSlot::Player1 : TPlayerSlot::Player2));
            break;
        default:
            break;
    }
}

void TMPC::nextrow(TTitleList& list, bool playlist) {
    const int highlighted = list.highlighted();
    // At the last row nothing happens and nothing is highlighted. With three rows, a highlighted
    // row 2 stops here.
    if (highlighted >= list.rowCount() - 1) {
        return;
    }
    // With userplaylistemode 1, the playlist plays its first row every time instead of the one
    // after the highlight.
    const bool waitlist = playlist && konfig().userplaylistemode == 1;
    const int row = waitlist ? 0 : highlighted + 1;
    list.setHighlighted(row);
    playrow(list, row, false);
}

void TMPC::randomrow(TTitleList& list) {
    const int count = list.rowCount();
    if (count < 1) {
        return;
    }
    const int row = drawrow(count, list.highlighted());
    list.setHighlighted(row);
    playrow(list, row, true);
}

// The last row is never drawn; after ten draws of the highlighted row the next one is taken.
int TMPC::drawrow(int count, int highlighted) {
    // The range is count - 1 but at least 1, so a list of one row still has a range of 1. A list
    // of 5 rows draws with 4.
    const int range = std::max(count - 1, 1);
    int row = random_(range);
    // The draw is repeated at most ten times while it hits the highlighted row. After that the
    // last draw is kept, even if it repeats.
    for (int draws = 1; draws <= kDrawsBeforeTaking && row == highlighted; ++draws) {
        row = random_(range);
    }
    return row;
}

void TMPC::playrow(TTitleList& list, int row, bool random) {
    // A row whose first cell is blank after trimming is not played, but the pause still follows.
    if (!trim(list.firstCell(row)).empty()) {
        std::string error;
        if (!list.play(row, error)) {
            std::string text =
                std::string(consolemsg::kTrackChoiceError) + std::string(kMsgBreak) + error;
            if (random) {
                // Only a random choice adds the row number to the warning.
                text += " " + std::to_string(row);
            }
            dialogs().warning(text);
        }
    }
    clock_.sleepMs(kAfterChoiceMs);
}

}  // namespace pk
