#pragma once
// A player window of the test's own on the bus: records every message and answers status,
// position and length from values the test sets. Plus fakes for the protocol's ports.
#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "platform/winmsg/winmsg_serve_thread.h"
#include "playback/players/player_ports.h"

namespace pk::test {

struct RMessage {
    uint32_t msg;
    int64_t wparam;
    int64_t lparam;
    bool operator==(const RMessage&) const = default;
};

class FakePlayer : public winmsg::WindowHandler {
  public:
    explicit FakePlayer(const std::string& className);
    ~FakePlayer() override;

    int64_t onSend(uint32_t msg, int64_t wparam, int64_t lparam) override;
    std::string windowText() override;

    std::vector<RMessage> messages();
    // The wparams of every message with `lparam` (volumes: 122).
    std::vector<int64_t> values(int64_t lparam);
    void clear();

    std::atomic<int32_t> status{0};
    std::atomic<int64_t> positionMs{0};
    std::atomic<int64_t> lengthS{0};
    void setText(const std::string& text);

  private:
    std::mutex lock_;
    std::vector<RMessage> messages_;
    std::string text_;
    winmsg::ThreadedWindowServer server_;
};

// Time that passes only when the code sleeps.
class FastClock : public TPlayerClock {
  public:
    int64_t nowMs() override { return now; }
    void sleepMs(int64_t ms) override { now += ms; }
    void processMessages() override { ++processed; }
    int64_t now = 1000000;
    int processed = 0;
};

// Records the programs started and documents opened; starts nothing.
class RecordingLauncher : public TProgramLauncher {
  public:
    struct RStart {
        std::string program;
        std::vector<std::string> args;
    };
    bool start(const std::string& program, const std::vector<std::string>& args,
               std::string& error) override;
    bool open(const std::string& document, std::string& error) override;
    std::vector<RStart> starts;
    std::vector<std::string> opened;
};

// A list of rows for the title choice and the index-removal offer.
class FakeList : public TResultGridPort {
  public:
    std::vector<std::string> rows;
    int high = -1;
    int current = -1;
    std::vector<int> played;
    std::string failWith;  // play fails with this text when set
    bool removeResult = true;
    int removed = 0;
    int searches = 0;

    int rowCount() override { return static_cast<int>(rows.size()); }
    int highlighted() override { return high; }
    void setHighlighted(int row) override { high = row; }
    std::string firstCell(int row) override { return rows.at(static_cast<size_t>(row)); }
    bool play(int row, std::string& error) override;
    int currentRow() override { return current; }
    void selectRow(int row) override { current = row; }
    bool removeCurrentFromIndex() override;
    void rerunSearch() override { ++searches; }
};

class FakeHost : public TPlayerHost {
  public:
    FakeList grid;
    FakeList list;
    bool listVisible = false;
    std::vector<std::string> statusTexts;
    struct Recorder : TPlayRecorder {
        std::vector<std::string> plays;
        void recordPlay(const std::string& display, const std::string& path,
                        const std::string& ref) override {
            plays.push_back(display + "|" + path + "|" + ref);
        }
    } recorded;
    bool withGrid = true;

    TResultGridPort* resultGrid() override { return withGrid ? &grid : nullptr; }
    TTitleList* playlist() override { return &list; }
    bool playlistVisible() override { return listVisible; }
    TPlayRecorder* recorder() override { return &recorded; }
    void setStatusText(const std::string& text) override { statusTexts.push_back(text); }
};

}  // namespace pk::test
