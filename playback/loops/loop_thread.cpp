/*
 * Runs loops on a background thread that checks Player1 and Player2 every kLoopPassMs. When a
 * running loop's position reaches its end, the player is sent back to the start. When the monitor
 * mirrors that player, the pre-player goes to the same start. The stop flag is set under the wake
 * mutex, so a waiting thread wakes at once.
 */
#include "playback/loops/loop_thread.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace pk {

namespace {

void loopplayer(TLoopStates& states, TLoopPlayers& players, int player) {
    // Never null here, because only players 1 and 2 are passed in.
    TLoopSlot& slot = *states.slot(player);
    const int32_t state = slot.state();
    if (!looprunning(state)) {
        return;
    }
    const RLoopRange range = slot.range();
    // The sum is computed in 64 bits so a start near the top of uint32 cannot wrap. A start of
    // 1000 needs an end of at least 1250.
    if (static_cast<uint64_t>(range.end) < static_cast<uint64_t>(range.start) + kLoopMinLength) {
        // The state read above is passed on, so a state the user interface changed in between is
        // kept.
        slot.switchoff(state);
        return;
    }
    if (players.getposition(player) < static_cast<int64_t>(range.end)) {
        return;
    }
    players.setposition(player, range.start);
    if (states.monitor() == player) {
        players.setposition(kLoopPrePlayer, range.start);
    }
}

// One step above normal where the system permits it; otherwise the thread runs as it is.
void raisepriority() {
    const auto tid = static_cast<id_t>(syscall(SYS_gettid));
    errno = 0;
    const int now = getpriority(PRIO_PROCESS, tid);
    if (errno == 0) {
        // A lower nice value means a higher priority; a failure without privilege is ignored.
        setpriority(PRIO_PROCESS, tid, now - 1);
    }
}

}  // namespace

void looppass(TLoopStates& states, TLoopPlayers& players) {
    try {
        loopplayer(states, players, kLoopPlayer1);
        loopplayer(states, players, kLoopPlayer2);
    } catch (...) {
        // A failed pass is repeated 5 ms later.
    }
}

Ttimerthread_Loop::Ttimerthread_Loop(TLoopStates& states, TLoopPlayers& players)
    : states_(states), players_(players) {}

Ttimerthread_Loop::~Ttimerthread_Loop() {
    stop();
}

void Ttimerthread_Loop::start() {
    stop();
    stop_.store(false);
    thread_ = std::thread([this] { run(); });
}

void Ttimerthread_Loop::stop() {
    if (!thread_.joinable()) {
        return;
    }
    {
        std::lock_guard<std::mutex> hold(wakeLock_);
        stop_.store(true);
    }
    wake_.notify_all();
    thread_.join();
}

void Ttimerthread_Loop::run() {
    raisepriority();
    std::unique_lock<std::mutex> hold(wakeLock_);
    while (!stop_.load()) {
        hold.unlock();
        looppass(states_, players_);
        hold.lock();
        wake_.wait_for(hold, std::chrono::milliseconds(kLoopPassMs),
                       [this] { return stop_.load(); });
    }
}

}  // namespace pk
