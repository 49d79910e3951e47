#include "tests/media/stream/stream_test_util.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <random>

extern char** environ;

namespace streamtest {

namespace fs = std::filesystem;

std::string fixture(const std::string& relative) {
    return std::string(PK_TEST_DATA) + "/" + relative;
}

Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

ScratchDir::ScratchDir() {
    std::random_device rd;
    fPath = fs::temp_directory_path() / ("pk-stream-" + std::to_string(rd()));
    fs::create_directories(fPath);
}

ScratchDir::~ScratchDir() {
    std::error_code ec;
    fs::remove_all(fPath, ec);
}

std::string ScratchDir::path(const std::string& name) const {
    return (fPath / name).string();
}

std::string ScratchDir::write(const std::string& name, const Bytes& bytes) const {
    std::string file = path(name);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return file;
}

Bytes frames(const Bytes& header, int length, int count) {
    Bytes one(static_cast<size_t>(length), 0);
    std::copy(header.begin(), header.end(), one.begin());
    Bytes all;
    for (int k = 0; k < count; ++k)
        append(all, one);
    return all;
}

Bytes layer1Frames(int count) {
    return frames({0xFF, 0xFF, 0xC0, 0xC0}, 416, count);
}

void append(Bytes& to, const Bytes& more) {
    to.insert(to.end(), more.begin(), more.end());
}

std::string runProgram(const std::vector<std::string>& argv) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    std::string out;
    char buf[4096];
    for (ssize_t n; rc == 0 && (n = read(pipeFds[0], buf, sizeof buf)) > 0;)
        out.append(buf, n);
    close(pipeFds[0]);
    int status = 0;
    if (rc == 0)
        waitpid(pid, &status, 0);
    return rc == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? out : std::string();
}

}  // namespace streamtest
