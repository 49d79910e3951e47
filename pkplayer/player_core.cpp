/*
 * Turns window messages into playback control. Command ids play, pause, stop, step through the
 * list or quit, and user messages carrying an id in lparam query or set status, position, volume,
 * the playlist and the shuffle and repeat flags. PlayerCore keeps its own PlayState, drives the
 * Engine, and takes the engine's onLoaded and onEnded calls to fill in entry metadata and move
 * along the playlist. While stopped, seeks fail, the position reads 0, stepping only moves the
 * selection and end events are ignored.
 */
#include "pkplayer/player_core.h"

#include <algorithm>
#include <cmath>

#include "pkplayer/player_title.h"
#include "platform/winmsg/winmsg.h"

namespace pkplayer {

namespace {

int64_t toMs(double seconds) {
    // NaN, infinity and non-positive values give 0; 2.5 s gives 2500, truncated toward zero.
    return std::isfinite(seconds) && seconds > 0 ? static_cast<int64_t>(seconds * 1000) : 0;
}

}  // namespace

int64_t PlayerCore::onMessage(uint32_t msg, int64_t wparam, int64_t lparam) {
    if (msg == pk::winmsg::kWmCommand) {
        return onCommand(wparam);
    }
    if (msg == pk::winmsg::kWmUser) {
        return onUser(wparam, lparam);
    }
    return 0;
}

int64_t PlayerCore::onCommand(int64_t id) {
    switch (id) {
        case cmd::kPlay:
            play();
            break;
        case cmd::kPause:
            pause();
            break;
        case cmd::kStop:
            stop();
            break;
        case cmd::kPrevious:
            step(false);
            break;
        case cmd::kNext:
            step(true);
            break;
        case cmd::kQuit:
            quit_ = true;
            break;
        default:
            break;
    }
    return 0;
}

int64_t PlayerCore::onUser(int64_t wparam, int64_t lparam) {
    switch (lparam) {
        case ipc::kClearPlaylist:
            clear();
            return 0;
        case ipc::kStatus:
            return static_cast<int64_t>(state_);
        case ipc::kPosition:
            return position(wparam);
        case ipc::kSetPosition:
            return seek(wparam);
        case ipc::kVolume:
            return volume(wparam);
        case ipc::kListLength:
            return static_cast<int64_t>(playlist_.size());
        case ipc::kListPosition:
            return static_cast<int64_t>(playlist_.current().value_or(0));
        case ipc::kGetShuffle:
            return shuffle_ ? 1 : 0;
        case ipc::kGetRepeat:
            return repeat_ ? 1 : 0;
        case ipc::kSetShuffle:
            shuffle_ = wparam != 0;
            return 0;
        case ipc::kSetRepeat:
            repeat_ = wparam != 0;
            return 0;
        default:
            return 0;
    }
}

int64_t PlayerCore::position(int64_t what) {
    const REntry* entry = playlist_.currentEntry();
    const double duration = entry != nullptr ? entry->durationSeconds : 0;
    if (what == 0) {
        // what 0 is the position in ms, 1 the duration in seconds, 2 the duration in ms, anything
        // else 0. The duration comes from the entry as stored by onLoaded: 185.4 s answers 185 or
        // 185400.
        return state_ == PlayState::stopped ? 0 : toMs(engine_.positionSeconds());
    }
    return what == 1 ? toMs(duration) / 1000 : what == 2 ? toMs(duration) : 0;
}

int64_t PlayerCore::seek(int64_t ms) {
    if (state_ == PlayState::stopped) {
        return -1;
    }
    // Negative times seek to 0; 1500 ms becomes 1.5 s. The answer is 0 on success and -1 on
    // failure.
    return engine_.seek(static_cast<double>(std::max<int64_t>(ms, 0)) / 1000.0) ? 0 : -1;
}

int64_t PlayerCore::volume(int64_t value) {
    if (value == ipc::kQueryVolume) {
        return volume_;
    }
    // Values are clamped to 0..255 and scaled to percent, so 128 gives about 50.2.
    volume_ = static_cast<int>(std::clamp<int64_t>(value, 0, 255));
    engine_.setVolume(volume_ * 100.0 / 255.0);
    return 0;
}

void PlayerCore::startCurrent() {
    const REntry* entry = playlist_.currentEntry();
    if (entry == nullptr) {
        return;
    }
    engine_.load(entry->path);
    // State becomes playing at once, although the engine reports loading only later; load also
    // unpauses.
    state_ = PlayState::playing;
}

void PlayerCore::play() {
    if (state_ == PlayState::paused) {
        engine_.setPaused(false);
        state_ = PlayState::playing;
        return;
    }
    startCurrent();
}

void PlayerCore::pause() {
    if (state_ == PlayState::stopped) {
        return;
    }
    // Toggles: playing pauses, paused resumes.
    const bool pausing = state_ == PlayState::playing;
    engine_.setPaused(pausing);
    state_ = pausing ? PlayState::paused : PlayState::playing;
}

void PlayerCore::stop() {
    engine_.stop();
    state_ = PlayState::stopped;
}

// Stepping while stopped only moves the selection, as the user would do in the list.
void PlayerCore::step(bool forward) {
    const bool moved = forward ? playlist_.next(repeat_, shuffle_) : playlist_.previous(repeat_);
    if (moved && state_ != PlayState::stopped) {
        startCurrent();
    }
}

void PlayerCore::clear() {
    stop();
    playlist_.clear();
}

void PlayerCore::handOff(const std::string& path, bool add) {
    if (!add) {
        // Without add, the list is stopped and emptied first, and startCurrent then plays whatever
        // the playlist marks as current.
        clear();
    }
    playlist_.add(path);
    if (!add) {
        startCurrent();
    }
}

std::string PlayerCore::windowText() {
    const REntry* entry = playlist_.currentEntry();
    if (entry == nullptr) {
        return kIdleWindowText;
    }
    // Entries are numbered from 1 in the window text.
    return composeWindowText(*playlist_.current() + 1, entry->artist, entry->title, entry->path);
}

void PlayerCore::onLoaded(const std::string& artist, const std::string& title, double duration) {
    if (REntry* entry = playlist_.currentEntry()) {
        entry->artist = artist;
        entry->title = title;
        entry->durationSeconds = duration;
    }
    // A successful load resets the run of failures.
    failedInARow_ = 0;
}

void PlayerCore::onEnded(bool failed) {
    // An end arriving after a stop is ignored.
    if (state_ == PlayState::stopped) {
        return;
    }
    failedInARow_ = failed ? failedInARow_ + 1 : 0;
    // Stops after as many failures in a row as there are entries, so an unplayable list with
    // repeat does not cycle forever: with 3 entries all failing, the third failure gives 3, which
    // is not below 3.
    if (failedInARow_ < playlist_.size() && playlist_.next(repeat_, shuffle_)) {
        startCurrent();
    } else {
        stop();
    }
}

}  // namespace pkplayer
