/*
 * Implements the guard lock. Enter takes the recursive mutex and then sets the active flag. Leave
 * clears the flag before unlocking, so the flag is true only while one Enter is unmatched.
 */
#include "_ShareCommunity/synobj/synobj_unit.h"

#include <utility>

namespace pk {

TExtCriticalSection::TExtCriticalSection(std::string sName) : fsDebugName(std::move(sName)) {}

void TExtCriticalSection::Enter() {
    FCriticalSection.lock();
    if (fbIsActive.load(std::memory_order_acquire)) {
        // Only the holder can get here (the lock is recursive): undo the extra level.
        FCriticalSection.unlock();
        throw EAssertionFailed("TExtCriticalSection() still active!");
    }
    fbIsActive.store(true, std::memory_order_release);
}

void TExtCriticalSection::Leave() {
    if (!fbIsActive.load(std::memory_order_acquire)) {
        throw EAssertionFailed("TExtCriticalSection() not active!");
    }
    // Cleared before the unlock so that the next thread to enter never sees the flag still set.
    fbIsActive.store(false, std::memory_order_release);
    FCriticalSection.unlock();
}

void assertGuardActive(const TExtCriticalSection& cs, const char* text) {
    if (!cs.IsActive()) {
        throw EAssertionFailed(text);
    }
}

}  // namespace pk
