// Handing files to the players: start file, play, append and pre-listen.
#include <filesystem>

#include "media/cue_unit.h"
#include "media/filetype_unit.h"
#include "platform/actiontrace.h"
#include "platform/dialogs.h"
#include "platform/textrules.h"
#include "playback/loops/loop_state.h"
#include "playback/players/player_cmdline.h"
#include "playback/players/player_messages.h"
#include "playback/players/player_protocol.h"

namespace pk {

namespace {

// A cue sheet that can be read and names an image file is replaced by that image file. Any other
// file, including a cue sheet that fails to read or names no image, passes through unchanged.
std::string resolvecue(const std::string& file) {
    Rcue cue;
    if (checkext(file, ext_cue) && readcuesheet(file, cue) && !cue.imgdatei.empty()) {
        return cue.imgdatei;
    }
    return file;
}

// Both delimiters count, so positions in mixed "\" and "/" paths are found; npos when there is
// none.
size_t lastDelimiter(const std::string& text) {
    return text.find_last_of("\\/");
}

// Drive, network and absolute paths are handed over as they are.
bool isRootedPath(const std::string& file) {
    // For example "C:\a.mp3", "\\srv\a.mp3" and "/m/a.mp3" are rooted, while "a.mp3" and
    // "sub\a.mp3" are not.
    return (file.size() > 1 && file[1] == ':') || file.rfind("\\\\", 0) == 0 ||
           file.rfind('/', 0) == 0;
}

// A relative file gets the source's folder with its trailing delimiter: file "a.mp3" with source
// "D:\cd\list.m3u" gives "D:\cd\", so the handed path is "D:\cd\a.mp3". The prefix is empty for a
// rooted file or a source without a delimiter.
std::string pathprefix(const std::string& file, const std::string& source) {
    const size_t at = lastDelimiter(source);
    if (isRootedPath(file) || at == std::string::npos) {
        return {};
    }
    return source.substr(0, at + 1);
}

// The medium a user is asked to insert: the source's last component, else the whole source.
std::string mediumname(const std::string& source) {
    const size_t at = lastDelimiter(source);
    // The tail keeps its leading delimiter, so "D:\cd" gives "\cd". Without a delimiter the tail
    // is the whole source.
    const std::string tail = at == std::string::npos ? source : source.substr(at);
    return trim(tail).empty() ? source : tail;
}

std::string notfoundtext(const std::string& source) {
    // Two message breaks separate the not-found line from the request to insert the medium.
    return playermsg::format(playermsg::kFileNotFound, source) + std::string(kMsgBreak) +
           std::string(kMsgBreak) + playermsg::format(playermsg::kInsertMedium, mediumname(source));
}

std::string quotedclass(const std::string& name) {
    return "\"" + name + "\"";
}

}  // namespace

void TPlayerProtocol::startfile(const std::string& program, const std::string& switches,
                                std::string file, const std::string& source) {
    // The cue sheet is resolved before bookkeeping, so the slot records the image file that is
    // actually played.
    file = resolvecue(file);
    // Bookkeeping runs even for an empty file, so the slot's recorded file is cleared before the
    // early return.
    bookkeepfile(program, switches, file);
    if (file.empty()) {
        return;
    }
    if (!playerfileexists(file)) {
        dialogs().information(notfoundtext(source));
    }
    // The existence check runs again after the information dialog, so the outcome follows the
    // file's state after the message rather than before it.
    if (playerfileexists(file)) {
        const std::string path = pathprefix(file, source) + file;
        if (!handover(program, switches, path)) {
            dialogs().warning(playermsg::kPlayerNotConfigured);
        }
    } else if (konfig().ausMP3Indexloeschenfrage && !source.empty()) {
        offerindexremoval();
    }
}

void TPlayerProtocol::bookkeepfile(const std::string& program, const std::string& switches,
                                   const std::string& file) {
    const RKonfig& cfg = konfig();
    // Program names are trimmed and case-folded before comparing. A call naming the pre-player
    // program with its class name in the switches only updates the PrePlayer slot and leaves loop
    // state alone.
    if (upperSystem(trim(program)) == upperSystem(trim(cfg.MP3PLAYERPRE)) &&
        switches.find(cfg.MP3PLAYERPRECLASSNAME) != std::string::npos) {
        state_.slot(TPlayerSlot::PrePlayer).file = file;
        return;
    }
    // Any other start goes to the target slot; that slot's loop state is reset and its loop window
    // refreshed.
    RPlayerSlotState& target = state_.slot(state_.targetSlot());
    target.file = file;
    loopstates().reset(playernumber(state_.targetSlot()));
    host_.refreshLoopWindow(state_.targetSlot());
}

// False when the player program is missing or cannot be started.
bool TPlayerProtocol::handover(const std::string& program, const std::string& switches,
                               const std::string& path) {
    std::string error;
    // An empty program means the desktop's default application, and that case always counts as
    // success.
    if (program.empty()) {
        launcher_.open(path, error);  // the desktop reports its own failures
        return true;
    }
    // False when the program file is missing or the launcher fails to start it; the launcher's
    // error text is dropped.
    return playerfileexists(program) &&
           launcher_.start(program, playerarguments(switches, path), error);
}

void TPlayerProtocol::offerindexremoval() {
    TResultGridPort* grid = host_.resultGrid();
    // Nothing happens without a result grid or when the user declines.
    if (grid == nullptr || !dialogs().confirmYesNo(playermsg::kRemoveFromIndex)) {
        return;
    }
    // The row is captured before removal so the selection can be restored after the search reruns.
    // With row 5 removed and rows 0 to 4 left, count equals 5 and row 4 is selected; otherwise the
    // same row index now shows the next title.
    const int row = grid->currentRow();
    if (!grid->removeCurrentFromIndex()) {
        dialogs().warning(playermsg::kRemoveFailed);
    }
    grid->rerunSearch();
    const int count = grid->rowCount();
    if (row >= 0 && row < count) {
        grid->selectRow(row);
    } else if (row >= 0 && row == count) {
        grid->selectRow(row - 1);
    }
}

bool TPlayerProtocol::playwarningrefused() {
    const RPlayerRuntime& s = state_;
    // Audible means the target player is playing and the fader leans toward it: Player1 needs
    // faderpos above 0, Player2 below 0. Fader 0 counts for neither.
    const bool audible = (s.target == kTargetPlayer1 && s.faderpos > 0 &&
                          s.slot(TPlayerSlot::Player1).status == kStatusPlaying) ||
                         (s.target == kTargetPlayer2 && s.faderpos < 0 &&
                          s.slot(TPlayerSlot::Player2).status == kStatusPlaying);
    // True only when the warning setting is on, a title is audible and the user answers no.
    return konfig().playwarnung && audible && !dialogs().confirmYesNo(playermsg::kPlayWarning);
}

std::string TPlayerProtocol::choosePlayProgram(const std::string& file) const {
    const RKonfig& cfg = konfig();
    // With the standard-player setting the empty program makes handover open the file on the
    // desktop.
    if (cfg.STANDARDPLAYER) {
        return {};
    }
    // The separate video player is used only for files with a video extension.
    if (cfg.VIDEOPLAYERGETRENNT && checkext(file, ext_video)) {
        return cfg.VIDEOPLAYER;
    }
    return cfg.MP3PLAYER;
}

bool TPlayerProtocol::playtitle(const RPlayTitle& title) {
    if (playwarningrefused()) {
        return false;
    }
    if (title.record && host_.recorder() != nullptr) {
        host_.recorder()->recordPlay(title.display, title.file, title.rowReference);
    }
    stopandclear(false, true);
    const RKonfig& cfg = konfig();
    TPlayerSlot waited = state_.targetSlot();
    // Destination 1 or 2 forces that player, whatever the target is. Its switches are built from
    // the class parameter, the quoted class name and the add parameters. Any other destination
    // goes to the target with its class switch, or with no switches when the desktop opens the
    // file.
    if (title.destination == 1 || title.destination == 2) {
        waited = title.destination == 1 ? TPlayerSlot::Player1 : TPlayerSlot::Player2;
        startfile(cfg.MP3PLAYER,
                  cfg.MP3PLAYERPARAMETERCLASS + quotedclass(classname(waited)) + " " +
                      cfg.MP3PLAYERPARAMETERADD,
                  title.file, title.source);
    } else {
        const std::string program = choosePlayProgram(title.file);
        startfile(program, program.empty() ? std::string() : state_.classSwitch, title.file,
                  title.source);
    }
    // The start position is sent only after the wait, to the slot that was waited on.
    if (title.waitForPlayer) {
        waitforplaying(waited);
        if (title.startPosition > 0) {
            sendcommand(TPlayerCommand::setpos, waited, title.startPosition);
        }
    }
    return true;
}

void TPlayerProtocol::waitforplaying(TPlayerSlot slot) {
    // Up to 101 status polls, each followed by 10 ms of sleep, which is about one second plus
    // command time. A timeout returns silently.
    for (int i = 0; i < 101; ++i) {
        const int32_t status = sendcommand(TPlayerCommand::getstatus, findplayer(slot));
        clock_.sleepMs(10);
        if (status == kStatusPlaying) {
            return;
        }
    }
}

void TPlayerProtocol::appendtitle(const RPlayTitle& title) {
    // Appending asks for no play warning and stops nothing. It always uses the main player program
    // with the target's class switch and the add parameters.
    if (title.record && host_.recorder() != nullptr) {
        host_.recorder()->recordPlay(title.display, title.file, title.rowReference);
    }
    const RKonfig& cfg = konfig();
    startfile(cfg.MP3PLAYER, state_.classSwitch + cfg.MP3PLAYERPARAMETERADD, title.file,
              title.source);
}

void TPlayerProtocol::startfilepre(const std::string& file, const std::string& source) {
    trace(std::string(playermsg::kTracePrePlay) + file);
    const RKonfig& cfg = konfig();
    // The pre-player program must be set and present on disk before anything starts.
    if (trim(cfg.MP3PLAYERPRE).empty() || !playerfileexists(cfg.MP3PLAYERPRE)) {
        dialogs().warning(playermsg::kPrePlayerNotConfigured);
        return;
    }
    // The class name in these switches is what bookkeepfile looks for to store the file in the
    // PrePlayer slot.
    startfile(cfg.MP3PLAYERPRE,
              cfg.MP3PLAYERPARAMETERCLASS + quotedclass(cfg.MP3PLAYERPRECLASSNAME) + " ", file,
              source);
    // A value of 1 only minimises; values above 1 also hide the window.
    if (cfg.playerminimieren > 0) {
        minimisepre();
    }
}

void TPlayerProtocol::minimisepre() {
    // After a one-second wait for the window to appear, the loop retries every 100 ms until 3000
    // ms after that wait.
    clock_.sleepMs(1000);
    const int64_t begin = clock_.nowMs();
    const bool hide = konfig().playerminimieren > 1;
    while (true) {
        const winmsg::WindowHandle w = findplayer(TPlayerSlot::PrePlayer);
        // Done requires that the window was found and minimised; with hiding on, the hide must
        // succeed too.
        bool done = w && winmsg::showWindow(w, winmsg::ShowState::minimise);
        if (done && hide) {
            done = winmsg::showWindow(w, winmsg::ShowState::hide);
        }
        if (done || clock_.nowMs() - begin >= 3000) {
            return;
        }
        clock_.sleepMs(100);
    }
}

}  // namespace pk
