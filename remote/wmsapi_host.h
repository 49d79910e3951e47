#pragma once
// The main program as the window-message interface drives it. The main window implements it;
// players are numbered 1 (Player1), 2 (Player2) and 3 (PrePlayer).
#include <cstdint>
#include <string>

#include "playback/keypad/keypad_console.h"

namespace pk {

struct RWindowRect {
    int32_t top = 0;
    int32_t left = 0;
    int32_t width = 0;
    int32_t height = 0;
};

class TWmsApiHost {
  public:
    virtual ~TWmsApiHost() = default;
    // False while a modal dialog or menu of the main program is open.
    virtual bool mainwindowenabled() = 0;
    virtual bool mainwindowvisible() = 0;
    virtual void minimiseapplication() = 0;
    virtual void totray() = 0;
    virtual void openrestore() = 0;  // "öffnen / wiederherstellen"
    // 1 normal, 2 minimised, 0 before the application was first minimised or restored.
    virtual int32_t applicationstate() = 0;
    // Moves the main window and the windows docked to it.
    virtual void movemainwindow(int32_t top, int32_t left) = 0;
    virtual RWindowRect mainwindowrect() = 0;

    virtual TConsoleActions& console() = 0;
    virtual int32_t target() = 0;  // 1 or 2
    // As the target radio buttons do: target, multiplayerstart, remotevolume.
    virtual void selecttarget(int player) = 0;
    virtual double progress(int player) = 0;  // percent of a main player
    // Pre-listen the current row of the playlist when it is shown, else of the result grid.
    virtual void prelistencurrentrow() = 0;
    virtual void synchronisepre() = 0;  // mode 1, silent
    virtual void preprev() = 0;
    virtual void prenext() = 0;
    virtual void monitor(int player) = 0;  // as the monitor button does

    virtual void opentageditor(const std::string& file) = 0;
    virtual std::string startpath() = 0;
    virtual std::string datapath() = 0;
};

}  // namespace pk
