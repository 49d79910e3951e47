#pragma once
// pkplayer's playlist: the files in order, the current entry and what is known of each.
#include <cstddef>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace pkplayer {

struct REntry {
    std::string path;
    std::string artist;
    std::string title;
    double durationSeconds = 0;
};

class Playlist {
  public:
    // Appends; the first entry of an empty list becomes the current one.
    void add(const std::string& path);
    void clear();

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    std::optional<size_t> current() const { return current_; }
    REntry* currentEntry();

    // Moves to the next or previous entry; false at the end (without repeat) or when empty.
    bool next(bool repeat, bool shuffle);
    bool previous(bool repeat);

  private:
    std::vector<REntry> entries_;
    std::optional<size_t> current_;
    std::mt19937 random_{std::random_device{}()};
};

}  // namespace pkplayer
