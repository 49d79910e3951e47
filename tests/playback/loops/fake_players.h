#pragma once
// Players whose positions a test sets; every position change is recorded.
#include <array>
#include <utility>
#include <vector>

#include "playback/loops/loop_players.h"

class FakePlayers : public pk::TLoopPlayers {
  public:
    std::array<int64_t, 4> positions{0, 0, 0, 0};  // by player number
    std::vector<std::pair<int, int64_t>> sets;

    int64_t getposition(int player) override { return positions[static_cast<size_t>(player)]; }
    void setposition(int player, int64_t ms) override {
        sets.emplace_back(player, ms);
        positions[static_cast<size_t>(player)] = ms;
    }
};
