/*
 * Places the wait panel and switches its two pictures on a clock that can be injected.
 */
#include "app/waitpanel_frames.h"

namespace pk {

RPanelPlace waitPanelPlace(int areaWidth, int areaHeight, int panelWidth, int panelHeight) {
    // Integer division: an area of 801 and a panel of 96 gives x = 352; a panel larger than its
    // area gives negative coordinates.
    return {(areaWidth - panelWidth) / 2, (areaHeight - panelHeight) / 2 + 25};
}

TWaitPanelFrames::TWaitPanelFrames(Clock clock) : clock_(std::move(clock)) {
    restart();
}

std::chrono::steady_clock::time_point TWaitPanelFrames::now() const {
    // An injected clock replaces steady_clock::now.
    return clock_ ? clock_() : std::chrono::steady_clock::now();
}

void TWaitPanelFrames::restart() {
    frame_ = 0;
    shownSince_ = now();
}

bool TWaitPanelFrames::tick() {
    auto t = now();
    // Example: after restart at t, a tick at t + 999 ms changes nothing; one at t + 1000 ms
    // switches frame 0 to 1 and restarts the second from there.
    if (t - shownSince_ < kFrameTime)
        return false;
    frame_ = 1 - frame_;
    shownSince_ = t;
    return true;
}

}  // namespace pk
