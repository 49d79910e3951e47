// Marks, the information box, the playing time, sorting, the tray's close check and the
// column width button.
#include <algorithm>

#include "app/maincommands.h"
#include "app/maincommands_messages.h"
#include "platform/actiontrace.h"
#include "platform/dialogs.h"
#include "platform/textrules.h"
#include "settings/konfig.h"

namespace pk {

void TMainCommands::toggleMark() {
    const int32_t row = host_.currentRow();
    // Blank rows are never marked. A non-blank current row is passed to markrows as a one-row
    // range.
    if (!grid_.isblank(row)) {
        grid_.markrows(row, row, true);
    }
}

void TMainCommands::markAll() {
    grid_.markallcommand(host_.currentRow());
}

void TMainCommands::unmarkAll() {
    grid_.unmarkallcommand(host_.currentRow());
}

// A blank row shows its own hint in the box.
void TMainCommands::infoBox() {
    const int32_t row = host_.currentRow();
    // The path is only used for the trace, and a blank row traces an empty path.
    const std::string path = grid_.isblank(row) ? std::string() : grid_.lesedaten(ld_pfad, row);
    trace(std::string(cmdmsg::kTraceInfobox) + path);
    host_.showInfoBox(row);
}

void TMainCommands::totalPlayingTime() {
    grid_.spieldauercommand(host_.currentRow(), !host_.infoThreadReading());
}

bool TMainCommands::sort(int kind) {
    RSortCommandEnv env;
    // The sort is told whether the info thread has finished reading. It also receives the
    // wait-panel callbacks, the random source and a runner that hands work and completion to the
    // host's grid worker.
    env.alleEingelesen = !host_.infoThreadReading();
    env.trefferText = host_.hitCountText();
    env.warteStart = [this] { showWait(); };
    env.warteEnde = [this] { hideWait(); };
    env.random = env_.random;
    env.run = [this](std::function<void()> work, std::function<void()> done) {
        host_.runGridWork(std::move(work), std::move(done));
    };
    return sortcommand(grid_, kind, konfig().sortaufsteigend, env);
}

bool TMainCommands::trayClose() {
    // While the main window is disabled, a command is still busy, so closing from the tray is
    // refused with a warning.
    if (host_.mainWindowEnabled()) {
        return true;
    }
    dialogs().warning(std::string(cmdmsg::kBeschaeftigt) + std::string(kMsgBreak) +
                      std::string(cmdmsg::kMenuesSchliessen));
    return false;
}

int32_t spaltenpositionNachKlick(int32_t pressX, int32_t buttonWidth, int32_t current,
                                 int32_t gridWidth) {
    int32_t width = current;
    // A press on the left half widens the column by 10 if the result stays within gridWidth−20. A
    // press on the right half narrows it by 10 while it is above 20. The result is then clamped to
    // 0..gridWidth−50; for example, 100 with grid width 130 becomes 110 and is clamped to 80.
    if (pressX < buttonWidth / 2) {
        if (width + 10 <= gridWidth - 20) {
            width += 10;
        }
    } else if (width > 20) {
        width -= 10;
    }
    return std::max(0, std::min(width, gridWidth - 50));
}

int32_t TMainCommands::columnWidthButton(int32_t pressX, int32_t buttonWidth, int32_t gridWidth) {
    const int32_t width =
        spaltenpositionNachKlick(pressX, buttonWidth, konfig().Spaltenposition, gridWidth);
    konfigUpdate([width](RKonfig& cfg) { cfg.Spaltenposition = width; });
    TdynGrid& grid = grid_.grid();
    // An empty info cell in the first row receives the arrow text.
    if (grid.rowcount() > 0 && grid.getcell(kRgColInfo, 0).empty()) {
        grid.setcell(kRgColInfo, 0, cmdmsg::kSpaltenPfeil);
    }
    return width;
}

}  // namespace pk
