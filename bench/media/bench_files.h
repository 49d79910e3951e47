#pragma once
// Shared by the media read benchmark and its baseline: the file list of a folder, the bytes
// this process has read so far, and the figures line.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace benchmedia {

inline std::vector<std::string> listFiles(const std::string& folder) {
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder)) {
        if (e.is_regular_file())
            files.push_back(e.path().string());
    }
    return files;
}

// Bytes read by this process through read system calls ("rchar" of /proc/self/io).
inline int64_t bytesRead() {
    std::ifstream io("/proc/self/io");
    std::string key;
    int64_t value = 0;
    while (io >> key >> value) {
        if (key == "rchar:")
            return value;
    }
    return 0;
}

// Runs `perFile` over all files `passes` times after one warm-up pass; prints the best pass.
template <typename F>
void measure(const char* name, const std::vector<std::string>& files, int passes, F perFile) {
    for (const std::string& f : files)
        perFile(f);
    double best = 1e300;
    int64_t bytes = 0;
    for (int p = 0; p < passes; ++p) {
        const int64_t before = bytesRead();
        const auto start = std::chrono::steady_clock::now();
        for (const std::string& f : files)
            perFile(f);
        const double s =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (s < best)
            best = s;
        bytes = bytesRead() - before;
    }
    const double n = static_cast<double>(files.size());
    std::printf(
        "%-10s files %zu  time %.3f s  %.0f files/s  %.1f us/file  read %.1f MB  %.1f MB/s\n", name,
        files.size(), best, n / best, best / n * 1e6, bytes / 1e6, bytes / 1e6 / best);
}

}  // namespace benchmedia
