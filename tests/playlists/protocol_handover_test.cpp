/*
 * Runs one play from the user playlist through the real player protocol, with fakes for the clock,
 * the program launcher and the player host. StillClock moves time forward on every read, so
 * waiting loops end without real sleeping. Launches records each program start, and Recording
 * collects the recorded plays. The test sets konfig to an external player and a list mode, plays
 * the highlighted title, restores konfig, and then checks the record, the launch and the list
 * afterwards.
 */
#include "playlists/userplaylist_protocol.h"

#include <gtest/gtest.h>

#include "playlist_fakes.h"
#include "settings/konfig.h"
#include "tests/support/temp_folder.h"

namespace {

using pk::testing::writeBytes;

class StillClock : public pk::TPlayerClock {
  public:
    // Each call to nowMs advances the clock by 10 ms, so a loop that polls until a deadline ends
    // after a bounded number of calls.
    int64_t nowMs() override { return now += 10; }
    void sleepMs(int64_t ms) override { now += ms; }
    void processMessages() override {}
    int64_t now = 0;
};

class Launches : public pk::TProgramLauncher {
  public:
    std::vector<std::vector<std::string>> started;
    bool start(const std::string& program, const std::vector<std::string>& args,
               std::string&) override {
        started.push_back(args);
        // The program is put in front of its arguments, so front() is the program and back() is
        // the last argument.
        started.back().insert(started.back().begin(), program);
        return true;
    }
    bool open(const std::string&, std::string&) override { return true; }
};

class Recording : public pk::TPlayerHost, public pk::TPlayRecorder {
  public:
    std::vector<std::string> plays;
    pk::TPlayRecorder* recorder() override { return this; }
    void recordPlay(const std::string& display, const std::string& path,
                    const std::string& ref) override {
        plays.push_back(display + "|" + path + "|" + ref);
    }
};

// Through the real protocol: the play is recorded and the file goes to the player program as
// an argument of its own; in wait-list mode the entry then leaves the list.
TEST(PlaylistHandover, PlaysThroughTheProtocol) {
    pk::testing::TempFolder dir;
    pk::ScriptedDialogs dlg;
    pk::ScopedDialogs scope(dlg);
    // konfig is global, so it is saved here and restored before the first ASSERT that could end
    // the test early.
    pk::RKonfig saved = pk::konfig();
    pk::konfig().STANDARDPLAYER = false;
    pk::konfig().VIDEOPLAYERGETRENNT = false;
    pk::konfig().playwarnung = false;
    pk::konfig().MP3PLAYER = dir.file("player");
    pk::konfig().userplaylistemode = 1;
    // The player program has to exist as a file; the launcher fake only records the call.
    writeBytes(pk::konfig().MP3PLAYER, "#!/bin/sh\n");
    const std::string song = dir.file("Lied mit Ä.mp3");
    writeBytes(song, "x");

    StillClock clock;
    Launches launcher;
    Recording host;
    pk::TPlayerProtocol protocol(clock, launcher, host);
    pk::TProtocolPlaylistPlayer player(protocol);
    // Only player() is overridden, so the playlist reaches the protocol player while every other
    // host call still goes to the FakeHost fakes.
    struct : pk::testing::FakeHost {
        pk::TPlaylistPlayer* p = nullptr;
        pk::TPlaylistPlayer* player() override { return p; }
    } listhost;
    listhost.p = &player;
    pk::TUserPlaylist list(dir.path(), &listhost);
    list.addfile(song, "Ä - Lied", "", 99, true);
    pk::TUserPlaylistTitles titles(list);
    titles.setHighlighted(0);
    // The first cell shows the display with two leading spaces.
    EXPECT_EQ(titles.firstCell(0), "  Ä - Lied");
    std::string error;
    EXPECT_TRUE(titles.play(titles.highlighted(), error));
    pk::konfig() = saved;

    // Each record is "display|path|ref"; the reference is empty for a play from the user playlist.
    EXPECT_EQ(host.plays, (std::vector<std::string>{"Ä - Lied|" + song + "|"}));
    ASSERT_EQ(launcher.started.size(), 1u);
    EXPECT_EQ(launcher.started[0].front(), dir.file("player"));
    EXPECT_EQ(launcher.started[0].back(), song);
    EXPECT_TRUE(list.isempty());
    // Once the list is empty, no row stays highlighted.
    EXPECT_EQ(titles.highlighted(), -1);
}

}  // namespace
