#pragma once
// The libmpv side of pkplayer: one mpv instance that plays local files only.
#include <mpv/client.h>

#include <cstdint>
#include <string>

#include "pkplayer/player_core.h"
#include "pkplayer/player_settings.h"
#include "platform/winmsg/winmsg_socket.h"

namespace pkplayer {

class MpvEngine : public Engine {
  public:
    MpvEngine() = default;
    ~MpvEngine() override;
    MpvEngine(const MpvEngine&) = delete;
    MpvEngine& operator=(const MpvEngine&) = delete;

    bool init(const RAudioChoice& audio, std::string& error);
    // Readable when libmpv has events; then call processEvents().
    int wakeupFd() const { return wakeRead_.get(); }
    void processEvents(PlayerCore& core);

    void load(const std::string& path) override;
    void stop() override;
    void setPaused(bool paused) override;
    double positionSeconds() override;
    double durationSeconds() override;
    bool seek(double seconds) override;
    void setVolume(double percent) override;

  private:
    void setOptions(const RAudioChoice& audio);
    void onEndFile(const mpv_event_end_file& end, PlayerCore& core);
    void onFileLoaded(PlayerCore& core);
    std::string metadata(const char* key);
    double doubleProperty(const char* name);

    mpv_handle* mpv_ = nullptr;
    pk::winmsg::UniqueFd wakeRead_;
    pk::winmsg::UniqueFd wakeWrite_;
    int wakeWriteFd_ = -1;       // read by libmpv's threads through the wakeup callback
    int64_t currentEntry_ = -1;  // mpv's id of the file we loaded last; -1: none
    bool loaded_ = false;
    double pendingSeek_ = -1;  // a seek asked for while the file still loads
    bool paused_ = false;
    // Where a seek during a pause landed. Until playback goes on, mpv reports that point less
    // what the audio output has buffered, so the exact point is answered instead.
    double heldPosition_ = -1;
};

}  // namespace pkplayer
