#pragma once
// The user playlist on the player protocol: its hand-over goes to TPlayerProtocol, and the
// automatic title choice walks it as a title list.
#include "playback/players/player_protocol.h"
#include "playlists/userplaylist_unit.h"

namespace pk {

class TProtocolPlaylistPlayer : public TPlaylistPlayer {
  public:
    explicit TProtocolPlaylistPlayer(TPlayerProtocol& protocol) : fprotocol(protocol) {}
    bool playfile(const std::string& display, const std::string& path) override;
    void stopandclearpre() override;
    void startpre(const std::string& path, const std::string& source) override;

  private:
    TPlayerProtocol& fprotocol;
};

// The playlist as the console's title choice ("PN", "PZ") sees it.
class TUserPlaylistTitles : public TTitleList {
  public:
    explicit TUserPlaylistTitles(TUserPlaylist& list) : flist(list) {}
    int rowCount() override { return flist.rowcount(); }
    int highlighted() override { return flist.highlight(); }
    void setHighlighted(int row) override { flist.sethighlight(row); }
    std::string firstCell(int row) override;
    bool play(int row, std::string& error) override;

  private:
    TUserPlaylist& flist;
};

}  // namespace pk
