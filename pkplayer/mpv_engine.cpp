/*
 * Wraps one libmpv handle for PlayerCore. init creates a nonblocking wake pipe, applies the locked
 * options and the audio choice before mpv_initialize, and then installs a callback that writes a
 * byte into the pipe from libmpv's threads. The main loop polls the read end and calls
 * processEvents, which drains the pipe and passes file-loaded and end-file events to the core.
 * loaded_ gates position, duration and seeks, currentEntry_ filters out stale end events, and
 * pendingSeek_ and heldPosition_ cover seeks made before loading finishes and seeks made during a
 * pause.
 */
#include "pkplayer/mpv_engine.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "pkplayer/player_paths.h"

namespace pkplayer {

namespace {

// Nothing outside the files we name may configure or extend the player: no config files,
// scripts, downloaders, key bindings, saved positions, or references into other sources.
constexpr const char* kLockedOptions[][2] = {
    {"config", "no"},
    {"load-scripts", "no"},
    {"ytdl", "no"},
    {"input-default-bindings", "no"},
    {"input-vo-keyboard", "no"},
    {"terminal", "no"},
    {"osc", "no"},
    {"load-stats-overlay", "no"},
    {"load-osd-console", "no"},
    {"load-auto-profiles", "no"},
    {"resume-playback", "no"},
    {"save-position-on-quit", "no"},
    {"access-references", "no"},
    {"demuxer-lavf-o", "protocol_whitelist=file"},
    {"idle", "yes"},
    {"force-window", "no"},
    {"audio-fallback-to-null", "yes"},
};

void wakeup(void* data) {
    // The result of write is discarded: the pipe is nonblocking, and a full pipe already means a
    // wake-up is pending.
    const int fd = *static_cast<int*>(data);
    const char byte = 1;
    (void)!::write(fd, &byte, 1);
}

bool hasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x != nullptr && x[0] != '\0') || (wayland != nullptr && wayland[0] != '\0');
}

int64_t entryIdOf(const mpv_node& result) {
    if (result.format != MPV_FORMAT_NODE_MAP) {
        return -1;
    }
    const mpv_node_list* map = result.u.list;
    // Returns the int64 value under playlist_entry_id; any other reply gives -1.
    for (int i = 0; i < map->num; ++i) {
        if (std::strcmp(map->keys[i], "playlist_entry_id") == 0 &&
            map->values[i].format == MPV_FORMAT_INT64) {
            return map->values[i].u.int64;
        }
    }
    return -1;
}

}  // namespace

MpvEngine::~MpvEngine() {
    if (mpv_ != nullptr) {
        // The callback is cleared first, so no libmpv thread writes through wakeWriteFd_ while the
        // handle is torn down.
        mpv_set_wakeup_callback(mpv_, nullptr, nullptr);
        mpv_terminate_destroy(mpv_);
    }
}

bool MpvEngine::init(const RAudioChoice& audio, std::string& error) {
    int fds[2];
    // O_NONBLOCK on both ends keeps the callback from blocking a libmpv thread and lets the drain
    // loop in processEvents stop at an empty pipe.
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) {
        error = std::string("pipe: ") + std::strerror(errno);
        return false;
    }
    wakeRead_.reset(fds[0]);
    wakeWrite_.reset(fds[1]);
    mpv_ = mpv_create();
    if (mpv_ == nullptr) {
        error = "mpv_create failed";
        return false;
    }
    setOptions(audio);
    // If this fails, mpv_ stays set, and the destructor still destroys it.
    if (const int rc = mpv_initialize(mpv_); rc < 0) {
        error = std::string("mpv_initialize: ") + mpv_error_string(rc);
        return false;
    }
    wakeWriteFd_ = wakeWrite_.get();
    // The callback gets the address of the member copy, which lives as long as the engine and is
    // only read after this point.
    mpv_set_wakeup_callback(mpv_, wakeup, &wakeWriteFd_);
    return true;
}

void MpvEngine::setOptions(const RAudioChoice& audio) {
    for (const auto& [name, value] : kLockedOptions) {
        mpv_set_option_string(mpv_, name, value);
    }
    // With neither an X nor a Wayland display set, video output is switched off.
    if (!hasDisplay()) {
        mpv_set_option_string(mpv_, "vo", "null");
    }
    if (!audio.output.empty()) {
        mpv_set_option_string(mpv_, "ao", audio.output.c_str());
    }
    if (!audio.device.empty()) {
        mpv_set_option_string(mpv_, "audio-device", audio.device.c_str());
    }
}

void MpvEngine::load(const std::string& path) {
    // Unpausing and clearing the state come first. currentEntry_ is set to -1 before the command,
    // so if loadfile fails, every later end-file event is ignored.
    setPaused(false);
    loaded_ = false;
    pendingSeek_ = -1;
    heldPosition_ = -1;
    const std::string file = mpvFileArgument(path);
    const char* args[] = {"loadfile", file.c_str(), "replace", nullptr};
    mpv_node result{};
    currentEntry_ = -1;
    if (mpv_command_ret(mpv_, args, &result) >= 0) {
        currentEntry_ = entryIdOf(result);
        mpv_free_node_contents(&result);
    }
}

void MpvEngine::stop() {
    const char* args[] = {"stop", nullptr};
    mpv_command(mpv_, args);
    currentEntry_ = -1;
    loaded_ = false;
    pendingSeek_ = -1;
    heldPosition_ = -1;
}

void MpvEngine::setPaused(bool paused) {
    int flag = paused ? 1 : 0;
    mpv_set_property(mpv_, "pause", MPV_FORMAT_FLAG, &flag);
    paused_ = paused;
}

double MpvEngine::doubleProperty(const char* name) {
    double value = 0;
    // A property that cannot be read, such as a duration not yet known, yields 0.
    return mpv_get_property(mpv_, name, MPV_FORMAT_DOUBLE, &value) >= 0 ? value : 0;
}

double MpvEngine::positionSeconds() {
    if (!loaded_) {
        return 0;
    }
    const double reported = doubleProperty("time-pos");
    // Example: paused, seek to 30 gives held 30 while mpv reports 29.8, so 30 is answered. After
    // unpausing, the held point is dropped once the report reaches 30.
    if (heldPosition_ < 0) {
        return reported;
    }
    // Once playing, the held point counts until the output has moved past it.
    if (!paused_ && reported >= heldPosition_) {
        heldPosition_ = -1;
        return reported;
    }
    return heldPosition_;
}

double MpvEngine::durationSeconds() {
    return loaded_ ? doubleProperty("duration") : 0;
}

bool MpvEngine::seek(double seconds) {
    if (!loaded_) {
        // Before the file-loaded event the seek is only stored and reported as done; onFileLoaded
        // applies it, and only the last one stored counts.
        pendingSeek_ = seconds;
        return true;
    }
    // Loops and cue points need the very point asked for, not the nearest key frame before it.
    const std::string target = std::to_string(seconds);
    const char* args[] = {"seek", target.c_str(), "absolute+exact", nullptr};
    if (mpv_command(mpv_, args) < 0) {
        return false;
    }
    // Only a paused seek is held; while playing, the reported position moves on by itself.
    heldPosition_ = paused_ ? seconds : -1;
    return true;
}

void MpvEngine::setVolume(double percent) {
    mpv_set_property(mpv_, "volume", MPV_FORMAT_DOUBLE, &percent);
}

std::string MpvEngine::metadata(const char* key) {
    const std::string name = std::string("metadata/by-key/") + key;
    char* value = mpv_get_property_string(mpv_, name.c_str());
    // A missing metadata key comes back null and becomes an empty string.
    std::string out = value != nullptr ? value : "";
    mpv_free(value);
    return out;
}

void MpvEngine::onFileLoaded(PlayerCore& core) {
    loaded_ = true;
    // loaded_ is set first, so this seek runs at once instead of being stored again.
    if (pendingSeek_ >= 0) {
        seek(pendingSeek_);
        pendingSeek_ = -1;
    }
    core.onLoaded(metadata("artist"), metadata("title"), doubleProperty("duration"));
}

void MpvEngine::onEndFile(const mpv_event_end_file& end, PlayerCore& core) {
    // Ends of files we replaced or stopped ourselves are old news.
    if (currentEntry_ < 0 || end.playlist_entry_id != currentEntry_) {
        return;
    }
    // Only a natural end or an error finishes the current entry for the core; other end reasons
    // for it leave state unchanged.
    if (end.reason == MPV_END_FILE_REASON_EOF || end.reason == MPV_END_FILE_REASON_ERROR) {
        currentEntry_ = -1;
        loaded_ = false;
        core.onEnded(end.reason == MPV_END_FILE_REASON_ERROR);
    }
}

void MpvEngine::processEvents(PlayerCore& core) {
    char buffer[64];
    // The pipe is drained before events are read, so an event queued after the drain writes a new
    // byte and wakes the loop again; timeout 0 then empties mpv's queue.
    while (::read(wakeRead_.get(), buffer, sizeof buffer) > 0) {
    }
    for (;;) {
        const mpv_event* event = mpv_wait_event(mpv_, 0);
        if (event->event_id == MPV_EVENT_NONE) {
            return;
        }
        if (event->event_id == MPV_EVENT_FILE_LOADED) {
            onFileLoaded(core);
        } else if (event->event_id == MPV_EVENT_END_FILE) {
            onEndFile(*static_cast<const mpv_event_end_file*>(event->data), core);
        }
    }
}

}  // namespace pkplayer
