#pragma once
// What the user playlist needs from the rest of the program: the players, the information
// thread, the tag editor, the status dialog, the clipboard, the media index and the text
// editor. The GUI implements them; tests use fakes. Every part may be absent.
#include <functional>
#include <string>
#include <vector>

#include "platform/offthread.h"
#include "platform/statusdlg.h"

namespace pk {

class TDbDynGrid;

// Hand-over to the player protocol.
class TPlaylistPlayer {
  public:
    virtual ~TPlaylistPlayer() = default;
    // Play warning, play statistics, then the file in the target player (destination 0, no
    // waiting, no start position). False when the play warning was refused.
    virtual bool playfile(const std::string& display, const std::string& path) = 0;
    virtual void stopandclearpre() = 0;
    virtual void startpre(const std::string& path, const std::string& source) = 0;
};

class TUserPlaylistHost {
  public:
    virtual ~TUserPlaylistHost() = default;
    virtual TPlaylistPlayer* player() { return nullptr; }
    // The program's status dialog; closing it cancels a playlist copy.
    virtual TStatusdlg* status() { return nullptr; }
    virtual void stopinfothread() {}
    virtual void monitoroff() {}
    virtual void opentageditor(const std::string& /*path*/) {}
    // Wide paths as a shell file-drop list.
    virtual void setclipboardfiles(const std::vector<std::string>& /*paths*/) {}
    // The loaded media index, loading it as the main window does when none is loaded; null
    // (after emptying the result grids) when that fails.
    virtual TDbDynGrid* mediaindex() { return nullptr; }
    virtual void showwait(bool /*visible*/) {}
    // Long file work (the check and repair's scan): runs `work` off the user-interface thread
    // and returns when it has ended, the program staying alive and its windows resting.
    virtual void runwork(const std::function<void()>& work) { work(); }
    // The runner of the copy's file work (see platform/offthread.h); the windows stay usable.
    virtual PcbOffThread filework() { return {}; }
    virtual void opentexteditor(const std::string& /*file*/) {}
};

}  // namespace pk
