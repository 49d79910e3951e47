/*
 * Gives each protocol test its own settings, root folder and protocol, with deck and pre-listen
 * class names that carry the test's name. SetUp runs BusTest's SetUp first, because root_ comes
 * from it and is then used for the data path, the program folder and the empty player file. The
 * protocol is built on a fast clock, a recording launcher and a fake host, so nothing really
 * starts. serve registers a FakePlayer under the class name the protocol uses for a slot, so the
 * protocol's messages reach it. Scripted dialogs stay installed for the fixture's lifetime through
 * ScopedDialogs.
 */
#pragma once
// Settings, dialogs and a bus directory of a test's own, with player windows the test serves.
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/scripted_dialogs.h"
#include "playback/players/player_protocol.h"
#include "settings/konfig.h"
#include "tests/playback/players/fake_player.h"
#include "tests/winmsg/bus_fixture.h"

namespace pk::test {

class ProtocolTest : public BusTest {
  protected:
    void SetUp() override {
        BusTest::SetUp();
        RKonfigEnv env;
        env.dataPath = root_;
        env.programFolder = root_;
        konfig() = defaultKonfig(env);
        // Adding the test name to every class name keeps the windows of different tests apart on
        // the bus.
        const std::string id = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        konfig().NAMEPLAYER1 = "Deck 1 " + id;
        konfig().NAMEPLAYER2 = "Deck 2 " + id;
        konfig().MP3PLAYERPRECLASSNAME = "Vorhören " + id;
        // The player program is an empty file in root_. Program checks find it, and the recording
        // launcher never runs it.
        konfig().MP3PLAYER = writeFile("pkplayer", "");
        konfig().MP3PLAYERPRE = konfig().MP3PLAYER;
        konfig().STANDARDPLAYER = false;
        protocol_ = std::make_unique<TPlayerProtocol>(clock_, launcher_, host_);
    }
    void TearDown() override {
        // protocol_ is released before BusTest's teardown runs.
        protocol_.reset();
        BusTest::TearDown();
    }

    std::string writeFile(const std::string& name, const std::string& content) {
        const std::string path = root_ + "/" + name;
        // Writes in binary mode so the bytes land unchanged, then returns the full path for use as
        // a file argument.
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    std::unique_ptr<FakePlayer> serve(TPlayerSlot slot) {
        return std::make_unique<FakePlayer>(protocol_->classname(slot));
    }

    FastClock clock_;
    RecordingLauncher launcher_;
    FakeHost host_;
    ScriptedDialogs dialogs_;
    // scoped_ is declared after dialogs_, so it is built with a dialogs_ that already exists and
    // installs it for the fixture's lifetime.
    ScopedDialogs scoped_{dialogs_};
    std::unique_ptr<TPlayerProtocol> protocol_;
};

}  // namespace pk::test
