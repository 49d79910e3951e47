/*
 * Starts child processes with posix_spawn from an argument vector built out of the caller's
 * strings, with signal handling reset by SpawnAttributes. spawnProgram hands the pid to its
 * caller. startProgram wraps it and reaps the child on a detached thread. openWithDesktop passes
 * one target to xdg-open through startProgram.
 */
#include "platform/processes.h"

#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

extern char** environ;

namespace pk {

namespace {

// Children start with default signal handling and nothing blocked, whatever we set up.
class SpawnAttributes {
  public:
    // Every signal goes back to its default action and the child's mask starts empty, so signals
    // this process ignores or blocks do not carry over into the child.
    SpawnAttributes() {
        posix_spawnattr_init(&attr_);
        sigset_t none;
        sigemptyset(&none);
        sigset_t defaults;
        sigfillset(&defaults);
        posix_spawnattr_setsigmask(&attr_, &none);
        posix_spawnattr_setsigdefault(&attr_, &defaults);
        posix_spawnattr_setflags(&attr_, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }
    ~SpawnAttributes() { posix_spawnattr_destroy(&attr_); }
    const posix_spawnattr_t* get() const { return &attr_; }

  private:
    posix_spawnattr_t attr_;
};

// The pointers borrow the strings' buffers, so program and args must outlive the vector. The
// trailing null pointer ends argv as exec expects, and const_cast only meets posix_spawn's char*
// const[] parameter.
std::vector<char*> argumentVector(const std::string& program,
                                  const std::vector<std::string>& args) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    return argv;
}

}  // namespace

bool bindToFirstProcessor() {
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(0, &set);
    // Pid 0 applies the mask to the calling thread; the set holds processor 0 alone.
    return sched_setaffinity(0, sizeof set, &set) == 0;
}

std::optional<pid_t> spawnProgram(const std::string& program, const std::vector<std::string>& args,
                                  std::string& error) {
    if (program.empty()) {
        error = "no program given";
        return std::nullopt;
    }
    auto argv = argumentVector(program, args);
    SpawnAttributes attr;
    pid_t pid = 0;
    // A name with a slash is run as given, relative to the working directory when not absolute; a
    // bare name like "xdg-open" is looked up in PATH by posix_spawnp.
    bool searchPath = program.find('/') == std::string::npos;
    int rc = searchPath
                 ? posix_spawnp(&pid, program.c_str(), nullptr, attr.get(), argv.data(), environ)
                 : posix_spawn(&pid, program.c_str(), nullptr, attr.get(), argv.data(), environ);
    if (rc != 0) {
        // posix_spawn returns the error number instead of setting errno, so rc goes straight to
        // strerror.
        error = program + ": " + std::strerror(rc);
        return std::nullopt;
    }
    return pid;
}

bool startProgram(const std::string& program, const std::vector<std::string>& args,
                  std::string& error) {
    auto pid = spawnProgram(program, args, error);
    if (!pid)
        return false;
    // The thread captures only a copy of the pid and blocks in waitpid until the child exits, so
    // the child is reaped without the caller waiting.
    std::thread([child = *pid] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

bool openWithDesktop(const std::string& target, std::string& error) {
    // A file name beginning with '-' must not read as an option.
    std::string arg = !target.empty() && target[0] == '-' ? "./" + target : target;
    return startProgram("xdg-open", {arg}, error);
}

}  // namespace pk
