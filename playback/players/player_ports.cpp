/*
 * Backs the clock and launcher ports with the real system: steady time, thread sleeps, an optional
 * event callback, and the platform helpers for starting programs and opening documents.
 */
#include "playback/players/player_ports.h"

#include <chrono>
#include <thread>

#include "platform/processes.h"

namespace pk {

int64_t TSystemPlayerClock::nowMs() {
    using namespace std::chrono;
    // steady_clock is monotonic, so differences such as the start wait's 30000 ms limit are not
    // affected by changes to the wall clock.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void TSystemPlayerClock::sleepMs(int64_t ms) {
    // Zero or negative durations return at once.
    if (ms > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
}

void TSystemPlayerClock::processMessages() {
    // An empty callback makes the waits run without event processing.
    if (events_) {
        events_();
    }
}

bool TSystemProgramLauncher::start(const std::string& program, const std::vector<std::string>& args,
                                   std::string& error) {
    return startProgram(program, args, error);
}

bool TSystemProgramLauncher::open(const std::string& document, std::string& error) {
    return openWithDesktop(document, error);
}

}  // namespace pk
