/*
 * Starts another program with standard input from /dev/null and its standard output and error on
 * pipes, reads both until they close, then collects its exit code. run does the work, runShell
 * passes one command line to /bin/sh, and runProgram keeps only the output of a run that exits
 * with 0.
 */
#include "tests/support/run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

extern char** environ;

namespace pk::test {

namespace {

struct Pipe {
    std::array<int, 2> fd{-1, -1};
    // Close-on-exec keeps the pipe ends out of the child; only the dup2 copies onto stdout and
    // stderr survive there.
    bool open() { return ::pipe2(fd.data(), O_CLOEXEC) == 0; }
    void closeEnd(int end) {
        if (fd[end] >= 0) {
            ::close(fd[end]);
            fd[end] = -1;
        }
    }
    ~Pipe() {
        closeEnd(0);
        closeEnd(1);
    }
};

// Reads both pipes until both are closed, so neither can fill up and stall the program.
void drain(Pipe& out, Pipe& err, RRun& result) {
    std::array<pollfd, 2> fds{{{out.fd[0], POLLIN, 0}, {err.fd[0], POLLIN, 0}}};
    std::array<std::string*, 2> sinks{&result.out, &result.err};
    char buffer[4096];
    // Each pipe drops out of the poll set once a read returns 0 or fails, because poll skips
    // negative descriptors. A failing poll gives up and keeps what was read.
    while (fds[0].fd >= 0 || fds[1].fd >= 0) {
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            return;
        }
        for (size_t i = 0; i < fds.size(); ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) {
                continue;
            }
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<size_t>(n));
            } else {
                fds[i].fd = -1;
            }
        }
    }
}

pid_t spawn(const std::vector<std::string>& argv, Pipe& out, Pipe& err) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out.fd[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err.fd[1], STDERR_FILENO);
    std::vector<char*> args;
    for (const std::string& a : argv) {
        args.push_back(const_cast<char*>(a.c_str()));
    }
    args.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp searches PATH for a bare program name, and the child gets this process's
    // environment.
    const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

}  // namespace

RRun run(const std::vector<std::string>& argv) {
    RRun result;
    Pipe out;
    Pipe err;
    if (argv.empty() || !out.open() || !err.open()) {
        return result;
    }
    const pid_t pid = spawn(argv, out, err);
    // The parent must drop its write ends, or the reads in drain never see end of file and wait
    // forever.
    out.closeEnd(1);
    err.closeEnd(1);
    if (pid < 0) {
        return result;
    }
    drain(out, err, result);
    int status = 0;
    // A program killed by a signal leaves status at -1.
    if (::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
        result.status = WEXITSTATUS(status);
    }
    return result;
}

RRun runShell(const std::string& command) {
    return run({"/bin/sh", "-c", command});
}

std::optional<std::string> runProgram(const std::vector<std::string>& argv) {
    RRun result = run(argv);
    // A program that could not start also has status -1, so it yields nothing here too.
    if (result.status != 0) {
        return std::nullopt;
    }
    return std::move(result.out);
}

std::string python() {
    // Uses /usr/bin/python3 when it is executable, and otherwise lets the PATH lookup decide.
    return ::access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3";
}

}  // namespace pk::test
