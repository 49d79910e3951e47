#pragma once
// What pkplayer does with the player messages, over an engine that plays one file. Kept apart
// from libmpv so the rules can be tested with a stand-in engine.
#include <cstddef>
#include <cstdint>
#include <string>

#include "pkplayer/player_playlist.h"

namespace pkplayer {

// Message numbers pkplayer answers (the defaults the main program sends).
namespace cmd {
inline constexpr int64_t kPrevious = 40044;
inline constexpr int64_t kPlay = 40045;
inline constexpr int64_t kPause = 40046;
inline constexpr int64_t kStop = 40047;
inline constexpr int64_t kNext = 40048;
inline constexpr int64_t kQuit = 40001;
}  // namespace cmd
namespace ipc {
inline constexpr int64_t kClearPlaylist = 101;
inline constexpr int64_t kStatus = 104;
inline constexpr int64_t kPosition = 105;  // wparam 0: ms, 1: length in s, 2: length in ms
inline constexpr int64_t kSetPosition = 106;
inline constexpr int64_t kVolume = 122;  // wparam 0 ... 255; -666 reads it
inline constexpr int64_t kListLength = 124;
inline constexpr int64_t kListPosition = 125;
inline constexpr int64_t kGetShuffle = 250;
inline constexpr int64_t kGetRepeat = 251;
inline constexpr int64_t kSetRepeat = 252;
inline constexpr int64_t kSetShuffle = 253;
inline constexpr int64_t kQueryVolume = -666;
}  // namespace ipc

// Copy-data tags a second pkplayer uses to hand over a file.
inline constexpr int64_t kHandOffPlay = 1;
inline constexpr int64_t kHandOffAdd = 2;

enum class PlayState : int64_t { stopped = 0, playing = 1, paused = 3 };

class Engine {
  public:
    virtual ~Engine() = default;
    virtual void load(const std::string& path) = 0;  // and start playing it from the start
    virtual void stop() = 0;
    virtual void setPaused(bool paused) = 0;
    virtual double positionSeconds() = 0;
    virtual double durationSeconds() = 0;
    virtual bool seek(double seconds) = 0;
    virtual void setVolume(double percent) = 0;
};

class PlayerCore {
  public:
    explicit PlayerCore(Engine& engine) : engine_(engine) {}

    // A bus message; its result.
    int64_t onMessage(uint32_t msg, int64_t wparam, int64_t lparam);
    // A file from the command line or from a second instance.
    void handOff(const std::string& path, bool add);
    std::string windowText();
    bool quitRequested() const { return quit_; }

    // From the engine: the current file is loaded, or it ended (finished or failed).
    void onLoaded(const std::string& artist, const std::string& title, double duration);
    void onEnded(bool failed);

    void play();
    void pause();
    void stop();
    void step(bool forward);
    void clear();
    PlayState status() const { return state_; }

  private:
    int64_t onCommand(int64_t id);
    int64_t onUser(int64_t wparam, int64_t lparam);
    int64_t position(int64_t what);
    int64_t seek(int64_t ms);
    int64_t volume(int64_t value);
    void startCurrent();

    Engine& engine_;
    Playlist playlist_;
    PlayState state_ = PlayState::stopped;
    int volume_ = 255;
    bool shuffle_ = false;
    bool repeat_ = false;
    bool quit_ = false;
    size_t failedInARow_ = 0;  // so a list of unplayable files does not cycle for ever
};

}  // namespace pkplayer
