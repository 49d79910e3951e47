#pragma once
// The wait panel's rules: where it sits over its window, and which of its two pictures it
// shows; the picture changes at most once per second however often the running work ticks.
#include <chrono>
#include <functional>

namespace pk {

struct RPanelPlace {
    int x = 0;
    int y = 0;
};

// Centred over the area, 25 pixels below the middle.
RPanelPlace waitPanelPlace(int areaWidth, int areaHeight, int panelWidth, int panelHeight);

class TWaitPanelFrames {
  public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    static constexpr std::chrono::milliseconds kFrameTime{1000};

    // `clock` empty: the steady clock.
    explicit TWaitPanelFrames(Clock clock = {});

    // The panel is shown: the first picture, and a full second before it changes.
    void restart();
    // The work goes on: true when the picture changed.
    bool tick();
    int frame() const { return frame_; }  // 0 or 1

  private:
    std::chrono::steady_clock::time_point now() const;

    Clock clock_;
    std::chrono::steady_clock::time_point shownSince_{};
    int frame_ = 0;
};

}  // namespace pk
