#pragma once
// The newest state a worker reported to a window: the worker puts, the window takes on its own
// thread. Only the latest state counts, so one queued call at a time is enough.
#include <atomic>
#include <mutex>
#include <utility>

namespace pk {

template <typename View>
class TLatestView {
  public:
    // Stores the state through `update` (which may reuse what it held); true when the window
    // has to be called (no call is on its way yet).
    template <typename Update>
    bool put(Update update) {
        {
            std::lock_guard lock(mutex_);
            update(view_);
        }
        return !posted_.exchange(true);
    }
    View take() {
        std::lock_guard lock(mutex_);
        posted_.store(false);
        return view_;
    }

  private:
    std::mutex mutex_;
    View view_;
    std::atomic<bool> posted_{false};
};

// Copies a growing log only when it changed (by length, first or last line).
template <typename Lines>
void refreshLog(Lines& held, const Lines& now) {
    if (held.size() != now.size() ||
        (!now.empty() && (held.front() != now.front() || held.back() != now.back()))) {
        held = now;
    }
}

}  // namespace pk
