#pragma once
// The result grid as the player protocol and the console see it: the automatic title choice
// plays its rows, and the offer to remove a missing file reaches the current row.
#include "app/maincommands.h"
#include "playback/players/player_ports.h"

namespace pk {

class TResultGridTitles : public TResultGridPort {
  public:
    explicit TResultGridTitles(TMainCommands& commands) : commands_(commands) {}

    int rowCount() override;
    int highlighted() override;
    void setHighlighted(int row) override;
    std::string firstCell(int row) override;
    // The row becomes the highlighted row and plays in the target player.
    bool play(int row, std::string& error) override;
    int currentRow() override;
    void selectRow(int row) override;
    bool removeCurrentFromIndex() override;
    void rerunSearch() override;

  private:
    TMainCommands& commands_;
};

}  // namespace pk
