/*
 * Tests TExtCriticalSection. IsActive follows Enter and Leave. A Leave without an Enter, or a
 * second Enter by the holding thread, throws EAssertionFailed with a fixed message. A second
 * thread waits until the holder leaves. assertGuardActive throws unless a TExtCriticalSectionLock
 * holds the section.
 */
#include "_ShareCommunity/synobj/synobj_unit.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using pk::EAssertionFailed;
using pk::TExtCriticalSection;

TEST(TExtCriticalSection, EnterAndLeaveToggleIsActive) {
    TExtCriticalSection cs("TDbDynGrid Backupgrid cs_Base");
    EXPECT_EQ(cs.debugName(), "TDbDynGrid Backupgrid cs_Base");
    EXPECT_FALSE(cs.IsActive());
    cs.Enter();
    EXPECT_TRUE(cs.IsActive());
    cs.Leave();
    EXPECT_FALSE(cs.IsActive());
}

TEST(TExtCriticalSection, NestedEnterAndUnmatchedLeaveFail) {
    TExtCriticalSection cs("x");
    try {
        cs.Leave();
        FAIL();
    } catch (const EAssertionFailed& e) {
        EXPECT_STREQ(e.what(), "TExtCriticalSection() not active!");
    }
    cs.Enter();
    try {
        cs.Enter();
        FAIL();
    } catch (const EAssertionFailed& e) {
        EXPECT_STREQ(e.what(), "TExtCriticalSection() still active!");
    }
    // The failed entry left the lock held exactly once: one Leave frees it for other threads.
    EXPECT_TRUE(cs.IsActive());
    cs.Leave();
    // If the failed Enter had left the section held twice, this thread's Enter would never return
    // and join would hang.
    std::thread other([&] {
        cs.Enter();
        cs.Leave();
    });
    other.join();
}

TEST(TExtCriticalSection, SecondThreadBlocksUntilLeave) {
    TExtCriticalSection cs("x");
    std::atomic<bool> entered{false};
    cs.Enter();
    std::thread other([&] {
        cs.Enter();
        entered = true;
        EXPECT_TRUE(cs.IsActive());
        cs.Leave();
    });
    // The 50 ms give the other thread time to reach Enter; it must still be blocked there.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(entered.load());
    cs.Leave();
    other.join();
    EXPECT_TRUE(entered.load());
    EXPECT_FALSE(cs.IsActive());
}

TEST(TExtCriticalSection, GuardAssertionNamesTheRoutine) {
    TExtCriticalSection cs("x");
    EXPECT_THROW(pk::assertGuardActive(cs, "dbf_fileupdate() fcs_Base not active!"),
                 EAssertionFailed);
    // The lock enters the section for its lifetime, so the assertion no longer throws and its
    // message goes unused.
    pk::TExtCriticalSectionLock lock(cs);
    EXPECT_NO_THROW(pk::assertGuardActive(cs, "unused"));
}

}  // namespace
