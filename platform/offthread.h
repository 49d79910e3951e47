#pragma once
// File work handed off the user-interface thread by logic that knows no threads: the window
// gives a runner that runs `work` elsewhere and returns once it has ended, calling `poll` on
// the calling thread meanwhile (where a cancel request is turned into a flag the work reads).
// Without a runner (tests, pkctl) the work runs at once.
#include <functional>

namespace pk {

using PcbOffThread =
    std::function<void(const std::function<void()>& work, const std::function<void()>& poll)>;

inline void runOffThread(const PcbOffThread& runner, const std::function<void()>& work,
                         const std::function<void()>& poll = {}) {
    if (runner) {
        runner(work, poll);
    } else {
        work();
    }
}

}  // namespace pk
