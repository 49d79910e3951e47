#pragma once
// What the player protocol and the console need from outside: a clock, a way to start
// programs, the result grid and the playlist, the statistics and the start dialog. The GUI
// implements them; tests implement them with fakes.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "playback/players/player_types.h"

namespace pk {

// Time, sleeps and the event processing that keeps the user interface alive in waits.
class TPlayerClock {
  public:
    virtual ~TPlayerClock() = default;
    virtual int64_t nowMs() = 0;  // monotonic milliseconds
    virtual void sleepMs(int64_t ms) = 0;
    virtual void processMessages() = 0;
};

// The real clock; `events` runs for every processMessages() call (empty: nothing).
class TSystemPlayerClock : public TPlayerClock {
  public:
    explicit TSystemPlayerClock(std::function<void()> events = {}) : events_(std::move(events)) {}
    int64_t nowMs() override;
    void sleepMs(int64_t ms) override;
    void processMessages() override;

  private:
    std::function<void()> events_;
};

// Starting programs (argument vector, no shell) and opening documents with the desktop.
class TProgramLauncher {
  public:
    virtual ~TProgramLauncher() = default;
    virtual bool start(const std::string& program, const std::vector<std::string>& args,
                       std::string& error) = 0;
    virtual bool open(const std::string& document, std::string& error) = 0;
};

class TSystemProgramLauncher : public TProgramLauncher {
  public:
    bool start(const std::string& program, const std::vector<std::string>& args,
               std::string& error) override;
    bool open(const std::string& document, std::string& error) override;
};

// A list the automatic title choice walks: the result grid or the user playlist.
class TTitleList {
  public:
    virtual ~TTitleList() = default;
    virtual int rowCount() = 0;
    virtual int highlighted() = 0;  // -1: none
    virtual void setHighlighted(int row) = 0;
    virtual std::string firstCell(int row) = 0;
    // Plays the row (the grid in the target player, the playlist through its own play).
    virtual bool play(int row, std::string& error) = 0;
};

// The result grid, with what the offer to remove a missing file needs.
class TResultGridPort : public TTitleList {
  public:
    virtual int currentRow() = 0;
    virtual void selectRow(int row) = 0;
    // Deletes the index row behind the current grid row.
    virtual bool removeCurrentFromIndex() = 0;
    virtual void rerunSearch() = 0;
};

// The two-player start dialog; closing it in any way requests the abort.
class TStartDialog {
  public:
    virtual ~TStartDialog() = default;
    virtual void show() = 0;
    virtual void close() = 0;
    virtual bool abortRequested() = 0;
};

// Records a play in the index statistics and the play log.
class TPlayRecorder {
  public:
    virtual ~TPlayRecorder() = default;
    virtual void recordPlay(const std::string& display, const std::string& path,
                            const std::string& rowReference) = 0;
};

// The rest of the program as the protocol sees it. Every part may be absent.
class TPlayerHost {
  public:
    virtual ~TPlayerHost() = default;
    virtual TResultGridPort* resultGrid() { return nullptr; }
    virtual TTitleList* playlist() { return nullptr; }
    virtual bool playlistVisible() { return false; }
    // Moves the playlist's current row one up (-1) or down (1), when it can, and pre-listens it.
    virtual void prelistenPlaylistStep(int /*direction*/) {}
    virtual TStartDialog* startDialog() { return nullptr; }
    virtual TPlayRecorder* recorder() { return nullptr; }
    // Refreshes the loop window for a main player when it is shown.
    virtual void refreshLoopWindow(TPlayerSlot /*slot*/) {}
    // The main window's status label.
    virtual void setStatusText(const std::string& /*text*/) {}
};

}  // namespace pk
