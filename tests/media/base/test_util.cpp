#include "tests/media/base/test_util.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>

extern char** environ;

namespace pktest {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    fPath = fs::temp_directory_path() /
            ("pk_mediabase_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    fs::remove_all(fPath);
    fs::create_directories(fPath);
}

TempDir::~TempDir() {
    std::error_code ec;
    fs::remove_all(fPath, ec);
}

std::string TempDir::copyFixture(const std::string& relative, const std::string& as) const {
    std::string target = file(as.empty() ? fs::path(relative).filename().string() : as);
    fs::copy_file(fixture(relative), target, fs::copy_options::overwrite_existing);
    return target;
}

std::string fixture(const std::string& relative) {
    return std::string(PK_TEST_DATA) + "/" + relative;
}

std::vector<uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::vector<std::string> listFolder(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string runProgram(const std::vector<std::string>& argv, int* status) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    std::vector<char*> args;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    std::string out;
    char buf[4096];
    for (ssize_t n; (n = ::read(pipeFds[0], buf, sizeof buf)) > 0;)
        out.append(buf, size_t(n));
    ::close(pipeFds[0]);
    int st = -1;
    if (rc == 0)
        ::waitpid(pid, &st, 0);
    if (status != nullptr)
        *status = rc == 0 && WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return out;
}

}  // namespace pktest
