/*
 * Stands in for the main window behind TPK_WMSAPI in tests. Every query answers from a public
 * field that a test sets before the call. Every action appends a text such as "move 300 65535"
 * through add, which comes from FakeConsole, so a test can compare the recorded list with the one
 * it expects. console() returns this same object, so console actions and window actions land in
 * one list in call order.
 */
#pragma once
// The main window as a test sees it: records every action the interface triggers.
#include <atomic>

#include "remote/wmsapi_host.h"
#include "tests/playback/streaminfo/fake_console.h"

class FakeWmsApiHost : public pk::TWmsApiHost, public FakeConsole {
  public:
    // Atomic so that a test can switch it while the threaded window server reads it.
    std::atomic<bool> enabled{true};
    bool visible = true;
    int32_t appstate = 1;
    pk::RWindowRect rect{120, 40, 800, 600};
    int32_t currenttarget = 1;
    std::array<double, 3> progresses{0, 0, 0};
    std::string start = "/nonexistent";
    std::string data = "/nonexistent";

    bool mainwindowenabled() override { return enabled.load(); }
    bool mainwindowvisible() override { return visible; }
    void minimiseapplication() override { add("minimise"); }
    void totray() override { add("tray"); }
    void openrestore() override { add("restore"); }
    int32_t applicationstate() override { return appstate; }
    void movemainwindow(int32_t top, int32_t left) override {
        add("move " + std::to_string(top) + " " + std::to_string(left));
    }
    pk::RWindowRect mainwindowrect() override { return rect; }
    pk::TConsoleActions& console() override { return *this; }
    int32_t target() override { return currenttarget; }
    void selecttarget(int player) override { add("target " + std::to_string(player)); }
    // The player number indexes progresses directly, so only 0 to 2 are valid.
    double progress(int player) override { return progresses[static_cast<size_t>(player)]; }
    void prelistencurrentrow() override { add("prelisten"); }
    void synchronisepre() override { add("synchronise"); }
    void preprev() override { add("preprev"); }
    void prenext() override { add("prenext"); }
    void monitor(int player) override { add("monitor " + std::to_string(player)); }
    void opentageditor(const std::string& file) override { add("tagedit " + file); }
    std::string startpath() override { return start; }
    std::string datapath() override { return data; }
};
