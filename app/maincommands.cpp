// The commands' shared steps: the current row, the local file, recording a play, reselecting a
// row after the search ran again, the wait panel.
#include "app/maincommands.h"

#include <thread>

#include "indexing/mediaindex_unit.h"
#include "platform/dialogs.h"
#include "platform/textrules.h"
#include "playback/players/player_protocol.h"
#include "playback/stats/playstats_unit.h"
#include "search/resultgrid/resultgrid_messages.h"
#include "settings/konfig.h"

namespace pk {

TMainCommands::TMainCommands(TResultGrid& grid, TPlayerProtocol* protocol, TMainCommandHost& host,
                             RMainCommandEnv env)
    : grid_(grid), protocol_(protocol), host_(host), env_(std::move(env)) {
    if (env_.launcher == nullptr) {
        env_.launcher = &systemLauncher_;
    }
}

bool TMainCommands::currentRowOrMessage(int32_t& row) {
    row = host_.currentRow();
    if (grid_.isblank(row)) {
        dialogs().information(rgmsg::kErstSuchen);
        return false;
    }
    return true;
}

// The row's path, for a web index its local copy. A row whose reference is broken has warned
// already and gives no path.
bool TMainCommands::localFile(int32_t row, std::string& path) {
    path = grid_.lesedaten(ld_pfad, row);
    if (trimView(path).empty()) {
        return false;
    }
    return lokaledatei(path, konfig().DOWNLOADDIR, env_.openLink);
}

// Through the player host's recorder, as the players count their plays; without one (no
// configuration yet) straight into the index.
void TMainCommands::recordRow(int32_t row, const std::string& path) {
    const std::string display = grid_.displayname(row);
    const std::string ref = grid_.grid().getcell(kRgColRef, row);
    TPlayRecorder* recorder = protocol_ != nullptr ? protocol_->host().recorder() : nullptr;
    if (recorder != nullptr) {
        recorder->recordPlay(display, path, ref);
    } else {
        recordplay(grid_.index(), display, path, ref);
    }
}

void TMainCommands::reselect(int32_t row) {
    const int32_t count = grid_.rowcount();
    if (row >= 0 && row < count) {
        host_.setCurrentRow(row);
    } else if (row >= 0 && row == count) {
        host_.setCurrentRow(row - 1);
    }
}

void TMainCommands::showWait() {
    host_.showWaitPanel();
}

void TMainCommands::hideWait() {
    host_.hideWaitPanel();
}

void TMainCommands::waitTick() {
    host_.tickWaitPanel();
}

void TMainCommands::sleepMs(int64_t ms) {
    if (ms <= 0) {
        return;
    }
    if (env_.sleep) {
        env_.sleep(ms);
    } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
}

}  // namespace pk
