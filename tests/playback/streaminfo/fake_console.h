/*
 * Stands in for the console. Each action call is added to a log as a text line such as "prevnext 1
 * -1" or "crossfade 0", and calls() returns a copy for the test to compare. Queries answer from
 * public fields the test sets first, and setknockout and setbetriebslautstaerke write back into
 * them. A mutex guards only the log, so entries can be added and read from different threads.
 */
#pragma once
// A console that records what the keypad and the remote interface ask of it.
#include <array>
#include <mutex>
#include <string>
#include <vector>

#include "playback/keypad/keypad_console.h"

class FakeConsole : public pk::TConsoleActions {
  public:
    bool startsucceeds = true;
    bool knockouton = false;
    int32_t master = 50;
    int32_t operating = 0;
    // Indexed straight by player number, 0 to 3.
    std::array<int32_t, 4> statuses{0, 0, 0, 0};  // by player number

    // Returns a copy made under the lock, so the test can read while another thread still adds
    // entries.
    std::vector<std::string> calls() {
        std::lock_guard<std::mutex> hold(lock_);
        return calls_;
    }

    bool multiplayerstart() override { return startsucceeds; }
    void docrossfade(bool fastnop) override { add("crossfade " + flag(fastnop)); }
    void volumeFade(int direction, int32_t fadepos, bool fastnop) override {
        add("volumefade " + std::to_string(direction) + " " + std::to_string(fadepos) + " " +
            flag(fastnop));
    }
    void tick() override { add("tick"); }
    int32_t status(int player) override { return statuses[static_cast<size_t>(player)]; }
    void play(int player) override { add("play " + std::to_string(player)); }
    void pause(int player) override { add("pause " + std::to_string(player)); }
    void stop(int player) override { add("stop " + std::to_string(player)); }
    void prevnext(int player, int direction) override {
        add("prevnext " + std::to_string(player) + " " + std::to_string(direction));
    }
    bool knockout() override { return knockouton; }
    void setknockout(bool on) override {
        knockouton = on;
        add("knockout " + flag(on));
    }
    int32_t volumefaderpos() override { return master; }
    int32_t betriebslautstaerke() override { return operating; }
    void setbetriebslautstaerke(int32_t volume) override { operating = volume; }

  protected:
    // Every recorded action passes through here, so the log keeps the order in which the calls
    // arrived.
    void add(const std::string& call) {
        std::lock_guard<std::mutex> hold(lock_);
        calls_.push_back(call);
    }

  private:
    static std::string flag(bool on) { return on ? "1" : "0"; }
    std::mutex lock_;
    std::vector<std::string> calls_;
};
