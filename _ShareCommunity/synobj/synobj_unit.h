#pragma once
// Guard lock of a table: one mutual-exclusion lock plus a flag telling whether it is held
// through this object, so internal routines can assert that their caller holds it.
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>

namespace pk {

// A broken guard contract (nested entry, release without entry, routine run unguarded).
// Only programming errors raise it; correct callers never see it.
class EAssertionFailed : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

class TExtCriticalSection {
  public:
    explicit TExtCriticalSection(std::string sName);
    TExtCriticalSection(const TExtCriticalSection&) = delete;
    TExtCriticalSection& operator=(const TExtCriticalSection&) = delete;

    // Blocks while another thread holds the lock; entering twice on one thread fails.
    void Enter();
    void Leave();
    bool IsActive() const { return fbIsActive.load(std::memory_order_acquire); }
    const std::string& debugName() const { return fsDebugName; }

  private:
    // Recursive like the system's critical section, so a nested entry reaches the flag check
    // instead of deadlocking.
    std::recursive_mutex FCriticalSection;
    std::string fsDebugName;
    std::atomic<bool> fbIsActive{false};
};

// Enter on construction, Leave on destruction (also when the guarded code raises).
class TExtCriticalSectionLock {
  public:
    explicit TExtCriticalSectionLock(TExtCriticalSection& cs) : cs_(cs) { cs_.Enter(); }
    ~TExtCriticalSectionLock() { cs_.Leave(); }
    TExtCriticalSectionLock(const TExtCriticalSectionLock&) = delete;
    TExtCriticalSectionLock& operator=(const TExtCriticalSectionLock&) = delete;

  private:
    TExtCriticalSection& cs_;
};

// Raises EAssertionFailed with `text` when the guard is not held.
void assertGuardActive(const TExtCriticalSection& cs, const char* text);

}  // namespace pk
