/*
 * Tests that arguments reach a spawned program without shell interpretation, that a missing or
 * empty program name reports an error, and that binding to the first processor works.
 */
#include "platform/processes.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/platform_os/temp_folder.h"

namespace {

// Reaps the child and returns its exit code, or -1 if it did not exit normally.
int waitExit(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Shell characters in an argument stay text: the argument names a file, nothing runs.
TEST(Processes, ArgumentsReachTheProgramUnchanged) {
    pktest::TempFolder dir;
    std::string name = dir.sub("a b; touch pwned $(id) 'ü'.txt");
    std::string error;
    auto pid = pk::spawnProgram("touch", {name}, error);
    ASSERT_TRUE(pid) << error;
    EXPECT_EQ(waitExit(*pid), 0);
    EXPECT_TRUE(std::filesystem::exists(name));
    // A relative "pwned" is looked up in the working directory, where a shell-run touch would have
    // created it.
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST(Processes, MissingProgramReportsError) {
    std::string error;
    EXPECT_FALSE(pk::spawnProgram("/gibt/es/nicht", {}, error));
    EXPECT_NE(error.find("/gibt/es/nicht"), std::string::npos);
    // An empty program name fails as well.
    EXPECT_FALSE(pk::startProgram("", {}, error));
}

TEST(Processes, BindToFirstProcessorInChild) {
    // The affinity change happens in a forked child, so the test process itself stays unbound.
    pid_t child = fork();
    if (child == 0) {
        cpu_set_t set;
        bool ok = pk::bindToFirstProcessor() && sched_getaffinity(0, sizeof set, &set) == 0 &&
                  CPU_COUNT(&set) == 1 && CPU_ISSET(0, &set);
        _exit(ok ? 0 : 1);
    }
    EXPECT_EQ(waitExit(child), 0);
}

}  // namespace
