// Synchronising the pre-listening player with a main player: title, play state, position.
#include <cstdlib>
#include <filesystem>

#include "platform/dialogs.h"
#include "platform/textrules.h"
#include "playback/players/player_messages.h"
#include "playback/players/player_protocol.h"

namespace pk {

namespace {

// Upper bound for pollstatus to wait for a player to report playing.
constexpr int64_t kPollLimitMs = 2000;
// Maximum number of set-and-measure rounds in measurecorrection.
constexpr int kMeasurePasses = 4;
// A stored correction outside plus or minus 300 is reset to 0.
constexpr int64_t kCorrectionLimit = 300;

// Titles are compared trimmed and case-folded.
bool samefile(const std::string& a, const std::string& b) {
    return upperSystem(trim(a)) == upperSystem(trim(b));
}

}  // namespace

// A set starter replaces startmainplayers in synchronise; an empty function restores the default.
void TPlayerProtocol::setmainstarter(std::function<bool()> starter) {
    mainstarter_ = std::move(starter);
}

// Mode 1 copies the pre-player onto the target main player. Modes 2, 3 and 4 copy the target,
// Player1 or Player2 onto the pre-player. Any other mode, or a starter that fails, does nothing.
void TPlayerProtocol::synchronise(int mode, bool forceposition, bool silent) {
    if (mode < 1 || mode > 4 || !(mainstarter_ ? mainstarter_() : startmainplayers())) {
        return;
    }
    const TPlayerSlot main = mode == 3   ? TPlayerSlot::Player1
                             : mode == 4 ? TPlayerSlot::Player2
                                         : state_.targetSlot();
    const TPlayerSlot source = mode == 1 ? TPlayerSlot::PrePlayer : main;
    const TPlayerSlot destination = mode == 1 ? main : TPlayerSlot::PrePlayer;
    findplayer(source);
    findplayer(destination);
    if (trim(state_.slot(source).file).empty()) {
        if (!silent) {
            dialogs().information(playermsg::kLoadTitleFirst);
        }
        return;
    }
    // With a different file, the destination is stopped, loaded and polled until it plays. With
    // the same file that is stopped, it is only restarted.
    if (!samefile(state_.slot(source).file, state_.slot(destination).file)) {
        stopandclear(destination == TPlayerSlot::PrePlayer, true);
        if (!loadsource(mode, source, silent)) {
            return;
        }
        pollstatus(destination);
    } else if (sendcommand(TPlayerCommand::getstatus, destination) == kStatusStopped) {
        sendcommand(TPlayerCommand::play, destination);
        pollstatus(destination);
    }
    followsource(source, destination, forceposition);
}

bool TPlayerProtocol::loadsource(int mode, TPlayerSlot source, bool silent) {
    const RKonfig& cfg = konfig();
    const std::string file = state_.slot(source).file;
    // "main" means the destination is a main player, which is the case only in mode 1.
    const bool main = mode == 1;
    if (main && cfg.STANDARDPLAYER) {
        startfile({}, {}, file, playermsg::kSourceSeePre);
        return true;
    }
    const std::string& program = main ? cfg.MP3PLAYER : cfg.MP3PLAYERPRE;
    if (!playerfileexists(program)) {
        if (!silent) {
            dialogs().warning(main ? playermsg::kPlayerNotConfigured
                                   : playermsg::kPrePlayerNotConfigured);
        }
        return false;
    }
    // The main destination uses the target's class switch; the pre-player gets its quoted class
    // name with a trailing space, as in startfilepre.
    const std::string switches =
        main ? state_.classSwitch
             : cfg.MP3PLAYERPARAMETERCLASS + "\"" + cfg.MP3PLAYERPRECLASSNAME + "\" ";
    startfile(program, switches, file, playermsg::kSourceSeePre);
    return true;
}

void TPlayerProtocol::pollstatus(TPlayerSlot slot) {
    // Polls every 10 ms for up to 2 s and gives up silently.
    const int64_t begin = clock_.nowMs();
    while (sendcommand(TPlayerCommand::getstatus, findplayer(slot)) != kStatusPlaying &&
           clock_.nowMs() - begin < kPollLimitMs) {
        clock_.sleepMs(10);
    }
}

void TPlayerProtocol::followsource(TPlayerSlot source, TPlayerSlot destination, bool force) {
    const int32_t status = sendcommand(TPlayerCommand::getstatus, source);
    // Only a playing or paused source is followed.
    if (status != kStatusPlaying && status != kStatusPaused) {
        return;
    }
    const int32_t other = sendcommand(TPlayerCommand::getstatus, destination);
    // The play state is matched first, with 250 ms for the player to settle.
    if (status != other) {
        sendcommand(status == kStatusPlaying ? TPlayerCommand::play : TPlayerCommand::pause,
                    destination);
        clock_.sleepMs(250);
    }
    // A paused or forced follow copies the position once; a playing follow is measured instead.
    if (status == kStatusPaused || force) {
        sendcommand(TPlayerCommand::setpos, destination,
                    sendcommand(TPlayerCommand::getpos, source));
        return;
    }
    measurecorrection(source, destination);
}

void TPlayerProtocol::measurecorrection(TPlayerSlot source, TPlayerSlot destination) {
    // Starts from the stored correction. Each pass sets the destination to the source position
    // plus the correction, averages three offsets and adds 90 % of the average. For example,
    // correction 0 and offset 50 gives 45; a next offset of 6 is under 10 and ends the loop.
    int64_t correction = konfig().syn_korrektur;
    for (int pass = 1; pass <= kMeasurePasses; ++pass) {
        sendcommand(TPlayerCommand::setpos, destination,
                    sendcommand(TPlayerCommand::getpos, source) + correction);
        clock_.sleepMs(100);
        int64_t sum = 0;
        for (int i = 0; i < 3; ++i) {
            sum += measureoffset(source, destination);
        }
        // For example, a sum of 25 averages to 8.33 and rounds to 8.
        const int64_t offset = roundHalfEven(static_cast<double>(sum) / 3.0);
        host_.setStatusText(playermsg::kSynPrefix + std::to_string(offset) + playermsg::kSynSuffix);
        correction += roundHalfEven(0.9 * static_cast<double>(offset));
        if (std::llabs(offset) < 10) {
            break;
        }
    }
    // An out-of-range result is stored as 0, so a bad measurement is not kept.
    if (correction < -kCorrectionLimit || correction > kCorrectionLimit) {
        correction = 0;
    }
    konfig().syn_korrektur = static_cast<int32_t>(correction);
}

// How far the destination trails the source, with the time each position read took.
int64_t TPlayerProtocol::measureoffset(TPlayerSlot source, TPlayerSlot destination) {
    // Each position is advanced by the time its own read took. For example, s=10000 read in 4 ms
    // and d=9980 read in 6 ms give 10004 − 9986 = 18.
    int64_t t = clock_.nowMs();
    const int64_t s = sendcommand(TPlayerCommand::getpos, source);
    const int64_t a = std::max<int64_t>(clock_.nowMs() - t, 0);
    t = clock_.nowMs();
    const int64_t d = sendcommand(TPlayerCommand::getpos, destination);
    const int64_t b = std::max<int64_t>(clock_.nowMs() - t, 0);
    return (s + a) - (d + b);
}

}  // namespace pk
