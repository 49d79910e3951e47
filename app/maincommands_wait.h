#pragma once
// The wait panel's coffee cup: while a long command runs the picture alternates between two
// images, at most once per second.
#include <cstdint>
#include <functional>
#include <utility>

namespace pk {

// Monotonic milliseconds.
using PcbNowMs = std::function<int64_t()>;
PcbNowMs steadyNowMs();

class TWaitPicture {
  public:
    explicit TWaitPicture(PcbNowMs now) : now_(std::move(now)) {}
    // Picture 0 from now on.
    void start();
    // Called as often as the command likes; true when the picture changed.
    bool tick();
    int picture() const { return picture_; }

  private:
    PcbNowMs now_;
    int64_t since_ = 0;
    int picture_ = 0;
};

}  // namespace pk
