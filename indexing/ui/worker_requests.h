#pragma once
// A window's logic object belongs to whichever thread runs its work: the user-interface
// thread between runs, the worker during one. Clicks made during a run wait here as requests
// until the worker takes them at its next poll; between runs they apply at once.
#include <atomic>
#include <functional>

namespace pk {

class TWorkerRequests {
  public:
    // Set while a worker owns the logic object.
    void setBusy(bool busy) { busy_.store(busy); }
    bool busy() const { return busy_.load(); }

    // Applies `action` now when no worker runs, else queues it under `flag`.
    void request(std::atomic<int>& flag, const std::function<void()>& action) {
        if (busy_.load()) {
            flag.fetch_add(1);
        } else {
            action();
        }
    }
    // Runs `action` once for each queued request of `flag` (on the owning thread).
    static void take(std::atomic<int>& flag, const std::function<void()>& action) {
        for (int n = flag.exchange(0); n > 0; --n) {
            action();
        }
    }

  private:
    std::atomic<bool> busy_{false};
};

}  // namespace pk
