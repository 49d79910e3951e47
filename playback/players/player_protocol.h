#pragma once
// The player remote-control protocol: finding, starting and commanding the three player
// processes by window messages, with every number taken from the configuration.
#include <cstdint>
#include <functional>
#include <string>

#include "playback/players/player_ports.h"
#include "playback/players/player_types.h"
#include "settings/konfig.h"

namespace pk {

enum class TPlayerCommand {
    play,
    pause,
    stop,
    previous,
    next,
    clearplaylist,
    quit,
    shuffleoff,
    repeatoff,
    getstatus,
    getpos,
    getlength,
    setpos,
    setvolume
};

// The message a command goes out as: number, wparam, lparam (value replaces wparam where the
// caller supplies it).
struct RPlayerMessage {
    uint32_t msg = 0;
    int64_t wparam = 0;
    int64_t lparam = 0;
};
RPlayerMessage playermessage(const RKonfig& cfg, TPlayerCommand command, int64_t value = 0);

// An existing regular file (media files and player programs); false for an empty path.
bool playerfileexists(const std::string& path);

// Destination of a play: 0 the target player, 1 Player1, 2 Player2.
struct RPlayTitle {
    std::string file;
    std::string display;       // for the statistics
    std::string rowReference;  // index row number as text, may be empty
    std::string source;        // medium name for the not-found message
    int destination = 0;
    int64_t startPosition = 0;   // ms; > 0 is set once the player plays
    bool waitForPlayer = false;  // the result grid waits, the playlist does not
    bool record = true;          // record the play in the statistics
};

class TPlayerProtocol {
  public:
    TPlayerProtocol(TPlayerClock& clock, TProgramLauncher& launcher, TPlayerHost& host);

    RPlayerRuntime& state() { return state_; }
    TPlayerClock& clock() { return clock_; }
    TPlayerHost& host() { return host_; }
    TProgramLauncher& launcher() { return launcher_; }

    // Sends a command; the result as a signed 32-bit value (0 from a missing window).
    int32_t sendcommand(TPlayerCommand command, const winmsg::WindowHandle& window,
                        int64_t value = 0);
    int32_t sendcommand(TPlayerCommand command, TPlayerSlot slot, int64_t value = 0);
    // Looks the slot's window up again and keeps it in the state.
    winmsg::WindowHandle findplayer(TPlayerSlot slot);
    std::string classname(TPlayerSlot slot) const;

    // Sets the target (1 = Player1, 0 = Player2) and rebuilds its class switch text.
    void settarget(int32_t target);
    // The class switch text of the target: switch, quoted class name, one blank.
    void rebuildclassswitch();
    std::string classswitch(TPlayerSlot slot) const;

    void stopandclear(bool preplayer, bool stopfirst);
    void zufallwiederholungaus(const winmsg::WindowHandle& window);

    // Hands a file to a player program; empty program and switch open it with the desktop.
    void startfile(const std::string& program, const std::string& switches, std::string file,
                   const std::string& source);
    void startfilepre(const std::string& file, const std::string& source);
    // Plays a title as the result grid and the playlist do. False when the warning was refused.
    bool playtitle(const RPlayTitle& title);
    // Appends to the target player's own playlist (no stop, no clear, no wait).
    void appendtitle(const RPlayTitle& title);

    // Starts or finds the two main players. `multiplayerstart` of the console wraps it.
    bool startmainplayers();
    bool startDialogVisible() const { return startDialogVisible_; }

    // Modes 1-4: pre-player onto target, target onto pre-player, Player1 / Player2 onto it.
    void synchronise(int mode, bool forceposition, bool silent);
    // What synchronise runs to start the main players (the console's multiplayerstart).
    void setmainstarter(std::function<bool()> starter);
    // The playlist's previous / next when it is shown, else the player's own.
    void prevnext(TPlayerSlot slot, int direction);

  private:
    void bookkeepfile(const std::string& program, const std::string& switches,
                      const std::string& file);
    bool handover(const std::string& program, const std::string& switches, const std::string& path);
    void offerindexremoval();
    bool playwarningrefused();
    std::string choosePlayProgram(const std::string& file) const;
    void waitforplaying(TPlayerSlot slot);
    void minimisepre();
    void startmissingmain(bool one, bool two);
    bool waitformainplayers(TStartDialog* dialog);
    void minimisemain();
    void reportmissingmain();
    bool loadsource(int mode, TPlayerSlot source, bool silent);
    void pollstatus(TPlayerSlot slot);
    void followsource(TPlayerSlot source, TPlayerSlot destination, bool force);
    void measurecorrection(TPlayerSlot source, TPlayerSlot destination);
    int64_t measureoffset(TPlayerSlot source, TPlayerSlot destination);

    TPlayerClock& clock_;
    TProgramLauncher& launcher_;
    TPlayerHost& host_;
    RPlayerRuntime state_;
    bool startDialogVisible_ = false;
    std::function<bool()> mainstarter_;
};

}  // namespace pk
