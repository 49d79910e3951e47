/*
 * Tests the named single-instance lock: the already-running message, the refusal of a second lock
 * on the same name until it is released, names that take no lock, visibility to a forked child,
 * and how the runtime directory follows XDG_RUNTIME_DIR. Each test places its locks in its own
 * TempFolder, so tests do not contend with each other.
 */
#include "platform/singleinstance.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/platform_os/temp_folder.h"

namespace {

using Result = pk::SingleInstanceLock::Result;

TEST(SingleInstance, MessageNamesTheExecutable) {
    EXPECT_EQ(pk::alreadyRunningMessage("Plattenkiste"),
              "Anwendung \"Plattenkiste\" läuft bereits!");
}

TEST(SingleInstance, SecondLockOnSameNameIsRefusedUntilReleased) {
    pktest::TempFolder dir;
    pk::SingleInstanceLock first;
    pk::SingleInstanceLock second;
    // The name is trimmed, so "  Plattenkiste " and "Plattenkiste" contend for the same lock.
    EXPECT_EQ(first.acquire("  Plattenkiste ", dir.path()), Result::Acquired);
    EXPECT_EQ(second.acquire("Plattenkiste", dir.path()), Result::AlreadyRunning);
    // A refused lock object can still take a lock on a different name.
    EXPECT_EQ(second.acquire("pkplayer", dir.path()), Result::Acquired);  // other name: own lock
    // After release, a new lock object gets the name.
    first.release();
    pk::SingleInstanceLock third;
    EXPECT_EQ(third.acquire("Plattenkiste", dir.path()), Result::Acquired);
}

TEST(SingleInstance, EmptyOrPathLikeNamesTakeNoLock) {
    pktest::TempFolder dir;
    pk::SingleInstanceLock lock;
    EXPECT_EQ(lock.acquire("   ", dir.path()), Result::NoName);
    // A blank name gives NoName and a path-like name gives Failed; neither leaves the lock held.
    EXPECT_EQ(lock.acquire("../x", dir.path()), Result::Failed);
    EXPECT_FALSE(lock.held());
}

// The lock is per process: a child that forks off sees it held; a child started by exec does
// not inherit it (close-on-exec), so started players cannot keep it alive.
TEST(SingleInstance, OtherProcessSeesTheLock) {
    pktest::TempFolder dir;
    pk::SingleInstanceLock lock;
    ASSERT_EQ(lock.acquire("Plattenkiste", dir.path()), Result::Acquired);
    pid_t child = fork();
    if (child == 0) {
        pk::SingleInstanceLock other;
        // The child exits 0 only if it is refused.
        _exit(other.acquire("Plattenkiste", dir.path()) == Result::AlreadyRunning ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(SingleInstance, RuntimeDirectoryFollowsXdgVariable) {
    pktest::TempFolder dir;
    const char* old = getenv("XDG_RUNTIME_DIR");
    std::string saved = old ? old : "";
    setenv("XDG_RUNTIME_DIR", (dir.path() + "/").c_str(), 1);
    // The trailing slash is dropped from the result.
    EXPECT_EQ(pk::userRuntimeDirectory(), dir.path());
    setenv("XDG_RUNTIME_DIR", "relative/dir", 1);
    // A relative value is not used; the fallback is /tmp/plattenkiste- followed by the user id.
    EXPECT_EQ(pk::userRuntimeDirectory(), "/tmp/plattenkiste-" + std::to_string(getuid()));
    // The original value is restored, or the variable is unset if there was none.
    if (old)
        setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
    else
        unsetenv("XDG_RUNTIME_DIR");
}

}  // namespace
