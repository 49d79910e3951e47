#pragma once
// pkplayer's window on the bus: messages go to the player core.
#include "pkplayer/player_core.h"
#include "platform/winmsg/winmsg_server.h"

namespace pkplayer {

class PlayerWindow : public pk::winmsg::WindowHandler {
  public:
    explicit PlayerWindow(PlayerCore& core) : core_(core) {}

    int64_t onSend(uint32_t msg, int64_t wparam, int64_t lparam) override;
    int64_t onCopyData(int64_t tag, std::string_view data) override;
    std::string windowText() override;
    bool onShowState(pk::winmsg::ShowState state) override;

  private:
    PlayerCore& core_;
    bool visible_ = true;
};

}  // namespace pkplayer
