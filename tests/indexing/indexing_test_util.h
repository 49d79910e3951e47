/*
 * Gives each test its own folder under the system temp directory, which the destructor deletes
 * with all its contents, plus helpers that copy fixtures from PK_TEST_DATA, write small files and
 * move modification times. Paths from dir() end in '/', so tests build file paths by plain
 * concatenation.
 */
#pragma once
// Temporary folders and fixture copies for the indexing tests.
#include <filesystem>
#include <fstream>
#include <string>

#include "indexing/indexfiles.h"

namespace indextest {

namespace fs = std::filesystem;

class TempDir {
  public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "pk-indexing-XXXXXX").string();
        // mkdtemp replaces the trailing X's in place, so the buffer must be writable and the
        // changed pattern is what gets kept.
        path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    // Folder path with trailing '/'.
    std::string dir(const std::string& sub = {}) const {
        if (sub.empty()) {
            return path_ + "/";
        }
        fs::create_directories(fs::path(path_) / sub);
        // A sub already ending in '/' gets no second separator.
        return (fs::path(path_) / sub).string() + (sub.empty() || sub.back() != '/' ? "/" : "");
    }
    std::string path(const std::string& rel) const { return (fs::path(path_) / rel).string(); }

  private:
    std::string path_;
};

inline std::string fixture(const std::string& rel) {
    return std::string(PK_TEST_DATA) + "/" + rel;
}

// Copies a fixture to `target`, creating folders.
inline void put(const std::string& fixtureRel, const std::string& target) {
    fs::create_directories(fs::path(target).parent_path());
    fs::copy_file(fixture(fixtureRel), target, fs::copy_options::overwrite_existing);
}

inline void touch(const std::string& target, const std::string& text = "x") {
    fs::create_directories(fs::path(target).parent_path());
    std::ofstream(target) << text;
}

// Moves a file's last-write time by `seconds`.
inline void shiftTime(const std::string& file, int seconds) {
    auto t = fs::last_write_time(file);
    // Moving the time forward or back makes an unchanged file look modified to an incremental
    // update.
    fs::last_write_time(file, t + std::chrono::seconds(seconds));
}

}  // namespace indextest
