#pragma once
// What loops need of the players: read and set a position. The bus implementation takes the
// class names and message numbers from the configuration when told to, so the loop thread
// never reads the configuration store itself.
#include <cstdint>
#include <mutex>
#include <string>

#include "settings/konfig.h"

namespace pk {

class TLoopPlayers {
  public:
    virtual ~TLoopPlayers() = default;
    // Player 1, 2 or 3 (pre-player); position in ms, 0 when the player does not answer.
    virtual int64_t getposition(int player) = 0;
    virtual void setposition(int player, int64_t ms) = 0;
};

// Talks to the players over the bus; safe to call from any thread.
class TBusLoopPlayers : public TLoopPlayers {
  public:
    explicit TBusLoopPlayers(const RKonfig& cfg) { configure(cfg); }
    // Takes class names and position messages from `cfg` (after the settings changed).
    void configure(const RKonfig& cfg);

    int64_t getposition(int player) override;
    void setposition(int player, int64_t ms) override;

  private:
    struct RTarget {
        std::string className;
        uint32_t msg = 0;
        int64_t lparam = 0;
    };
    RTarget target(int player, bool set);

    std::mutex lock_;
    std::string classes_[3];
    uint32_t getMsg_ = 0;
    int64_t getLparam_ = 0;
    uint32_t setMsg_ = 0;
    int64_t setLparam_ = 0;
};

}  // namespace pk
