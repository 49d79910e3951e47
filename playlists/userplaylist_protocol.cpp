/*
 * Connects the user playlist to the player protocol. TProtocolPlaylistPlayer turns the playlist's
 * play and pre-listen calls into TPlayerProtocol calls. TUserPlaylistTitles lets the console's
 * title choice read, highlight and play rows through the list itself.
 */
#include "playlists/userplaylist_protocol.h"

#include "playlists/playlist_messages.h"

namespace pk {

bool TProtocolPlaylistPlayer::playfile(const std::string& display, const std::string& path) {
    RPlayTitle title;
    title.file = path;
    title.display = display;
    title.source = std::string(plmsg::kPlaySource);
    return fprotocol.playtitle(title);
}

void TProtocolPlaylistPlayer::stopandclearpre() {
    // Both flags are passed as true; their meaning lies in TPlayerProtocol.
    fprotocol.stopandclear(true, true);
}

void TProtocolPlaylistPlayer::startpre(const std::string& path, const std::string& source) {
    fprotocol.startfilepre(path, source);
}

std::string TUserPlaylistTitles::firstCell(int row) {
    // A row outside the list gives an empty text instead of a grid read.
    return row >= 0 && row < flist.rowcount() ? flist.grid().getcell(kUpColDisplay, row)
                                              : std::string();
}

bool TUserPlaylistTitles::play(int row, std::string& /*error*/) {
    // Always reports success and leaves error untouched. abspielen shows its own warnings for a
    // missing file or a refused play.
    flist.abspielen(row);
    return true;
}

}  // namespace pk
