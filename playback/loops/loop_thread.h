#pragma once
// The loop thread: every 5 ms it jumps a main player back to its loop start once the
// position reaches the loop end, and switches off loops that are too short.
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "playback/loops/loop_players.h"
#include "playback/loops/loop_state.h"

namespace pk {

inline constexpr int kLoopPassMs = 5;

// One pass over Player1 and Player2; errors are ignored.
void looppass(TLoopStates& states, TLoopPlayers& players);

class Ttimerthread_Loop {
  public:
    Ttimerthread_Loop(TLoopStates& states, TLoopPlayers& players);
    ~Ttimerthread_Loop();
    Ttimerthread_Loop(const Ttimerthread_Loop&) = delete;
    Ttimerthread_Loop& operator=(const Ttimerthread_Loop&) = delete;

    // Stops a running thread first.
    void start();
    // Sets the stop flag and waits for the thread to end.
    void stop();
    bool running() const { return thread_.joinable(); }

  private:
    void run();

    TLoopStates& states_;
    TLoopPlayers& players_;
    std::atomic<bool> stop_{false};
    std::mutex wakeLock_;
    std::condition_variable wake_;
    std::thread thread_;
};

}  // namespace pk
