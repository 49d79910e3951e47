#pragma once
// Fakes of what the user playlist talks to, and the fixture folder.
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/scripted_dialogs.h"
#include "playlists/playlist_entry.h"
#include "playlists/userplaylist_host.h"

namespace pk::testing {

inline std::string playlistData(const std::string& name) {
    return std::string(PK_TEST_DATA) + "/playlists/" + name;
}

class FakePlayer : public TPlaylistPlayer {
  public:
    bool refuse = false;
    std::vector<std::string> log;
    bool playfile(const std::string& display, const std::string& path) override {
        log.push_back("play " + display + " " + path);
        return !refuse;
    }
    void stopandclearpre() override { log.push_back("stopclearpre"); }
    void startpre(const std::string& path, const std::string& source) override {
        log.push_back("pre " + path + " " + source);
    }
};

// The status dialog's model; the user closes it when the progress reaches closeAt.
class FakeStatus : public TStatusdlgModel {
  public:
    int closeAt = -1;
    void setposition(int32_t p) override {
        TStatusdlgModel::setposition(p);
        if (closeAt >= 0 && p >= closeAt) {
            close();
        }
    }
};

class FakeHost : public TUserPlaylistHost {
  public:
    FakePlayer fplayer;
    FakeStatus fstatus;
    TDbDynGrid* index = nullptr;
    std::vector<std::string> log;
    std::vector<std::string> clipboard;
    TPlaylistPlayer* player() override { return &fplayer; }
    TStatusdlg* status() override { return &fstatus; }
    void stopinfothread() override { log.push_back("stopinfo"); }
    void monitoroff() override { log.push_back("monitoroff"); }
    void opentageditor(const std::string& path) override { log.push_back("tageditor " + path); }
    void setclipboardfiles(const std::vector<std::string>& paths) override { clipboard = paths; }
    TDbDynGrid* mediaindex() override { return index; }
    void showwait(bool on) override { log.push_back(on ? "wait on" : "wait off"); }
    // The work on a thread of its own, as the program runs it.
    void runwork(const std::function<void()>& work) override {
        log.push_back("work");
        std::thread(work).join();
    }
    // The copy's file work on a thread of its own; `duringwork` acts as the user while it
    // runs, before the window's next look at the status dialog.
    std::function<void()> duringwork;
    PcbOffThread filework() override {
        return [this](const std::function<void()>& work, const std::function<void()>& poll) {
            if (duringwork) {
                duringwork();
            }
            poll();
            std::thread(work).join();
        };
    }
    void opentexteditor(const std::string& file) override { log.push_back("editor " + file); }
};

// Describes a file by its name only, so tests need no media files.
class NameInfo : public TPlaylistFileInfo {
  public:
    RPlaylistFileText describe(const std::string& path) override {
        return {"Titel " + path, "Info"};
    }
};

}  // namespace pk::testing
