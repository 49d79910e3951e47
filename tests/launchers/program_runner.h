#pragma once
// Real processes for the external-control tests: a program run to its end with its standard
// error captured, and the built main program as a child on the test's own bus.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace pktest {

inline std::string readall(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Starts `program` with `args`; standard error and output go to the files given.
inline pid_t spawnProgram(const std::string& program, const std::vector<std::string>& args,
                          const std::string& errfile = "", const std::string& outfile = "") {
    std::vector<std::string> all{program};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!errfile.empty()) {
        posix_spawn_file_actions_addopen(&actions, 2, errfile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
    }
    if (!outfile.empty()) {
        posix_spawn_file_actions_addopen(&actions, 1, outfile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
    }
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

// Waits up to `seconds` for a child; kills it when it does not end. Its wait status.
inline int awaitChild(pid_t pid, int seconds) {
    int status = -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (waitpid(pid, &status, WNOHANG) != pid) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            ADD_FAILURE() << "process " << pid << " did not end";
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return status;
}

// Runs a program to its end (at most 20 s), expecting exit code 0; its standard error.
inline std::string runToEnd(const std::string& program, const std::vector<std::string>& args,
                            const std::string& errfile) {
    const pid_t pid = spawnProgram(program, args, errfile);
    EXPECT_GT(pid, 0);
    const int status = awaitChild(pid, 20);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return readall(errfile);
}

}  // namespace pktest
