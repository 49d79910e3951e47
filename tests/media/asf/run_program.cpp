/*
 * Starts a program through a PATH lookup with posix_spawnp, with its standard output joined to a
 * pipe. It reads that output to the end and then reaps the child. A spawn failure, a failed wait,
 * a signal or a non-zero exit all give nullopt. python prefers the fixed system interpreter and
 * otherwise leaves the lookup to PATH.
 */
#include "run_program.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace pk::test {

namespace {

std::string readAll(int fd) {
    std::string out;
    char buffer[4096];
    ssize_t n;
    // Stops at end of file and also on a read error (-1), keeping whatever arrived before it.
    while ((n = read(fd, buffer, sizeof buffer)) > 0)
        out.append(buffer, static_cast<size_t>(n));
    return out;
}

}  // namespace

std::optional<std::string> runProgram(const std::vector<std::string>& argv) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    // The child keeps only the write end, now as its stdout; its copy of the read end is closed.
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must close its own write end before reading. Otherwise read never sees end of
    // file and readAll blocks.
    close(pipeFds[1]);
    std::string out = rc == 0 ? readAll(pipeFds[0]) : std::string();
    close(pipeFds[0]);
    int status = 0;
    if (rc != 0 || waitpid(pid, &status, 0) != pid)
        return std::nullopt;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return out;
}

std::string python() {
    return access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3";
}

}  // namespace pk::test
