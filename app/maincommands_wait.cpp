/*
 * Supplies a monotonic millisecond clock and a two-picture toggle that flips only after at least
 * one second has passed since start() or the previous flip.
 */
#include "app/maincommands_wait.h"

#include <chrono>

namespace pk {

namespace {
constexpr int64_t kPictureMs = 1000;
}

PcbNowMs steadyNowMs() {
    return [] {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    };
}

void TWaitPicture::start() {
    picture_ = 0;
    since_ = now_();
}

bool TWaitPicture::tick() {
    const int64_t now = now_();
    if (now - since_ < kPictureMs) {
        return false;
    }
    since_ = now;
    picture_ = 1 - picture_;
    return true;
}

}  // namespace pk
