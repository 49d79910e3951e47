/*
 * Keeps entries in insertion order with an optional current index that is empty exactly when the
 * list is. next and previous move that index with wrap-around under repeat; next with shuffle
 * picks at random from a generator seeded once per playlist.
 */
#include "pkplayer/player_playlist.h"

namespace pkplayer {

void Playlist::add(const std::string& path) {
    entries_.push_back(REntry{path, {}, {}, 0});
    if (!current_) {
        current_ = 0;
    }
}

void Playlist::clear() {
    entries_.clear();
    current_.reset();
}

REntry* Playlist::currentEntry() {
    return current_ ? &entries_[*current_] : nullptr;
}

bool Playlist::next(bool repeat, bool shuffle) {
    if (!current_) {
        return false;
    }
    if (shuffle && entries_.size() > 1) {
        // Picks among the size - 1 other entries and skips the current one. Example: 4 entries,
        // current 2, n in 0..2; n = 2 becomes 3, so the same entry never plays twice in a row.
        std::uniform_int_distribution<size_t> pick(0, entries_.size() - 2);
        const size_t n = pick(random_);
        current_ = n >= *current_ ? n + 1 : n;
        return true;
    }
    if (*current_ + 1 < entries_.size()) {
        ++*current_;
        return true;
    }
    if (repeat) {
        current_ = 0;
        return true;
    }
    return false;
}

bool Playlist::previous(bool repeat) {
    if (!current_) {
        return false;
    }
    if (*current_ > 0) {
        --*current_;
        return true;
    }
    if (repeat) {
        // With repeat, stepping back from the first entry wraps to the last one.
        current_ = entries_.size() - 1;
        return true;
    }
    return false;
}

}  // namespace pkplayer
