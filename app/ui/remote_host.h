#pragma once
// The main program as other programs drive it: the window-message interface TPK_WMSAPI on the
// bus, its trace window and its 100 ms command timer.
#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <memory>

#include "platform/ui/qt_bus_window.h"
#include "remote/ui/api_trace_window.h"
#include "remote/wmsapi_host.h"
#include "remote/wmsapi_unit.h"
#include "remote/wmsapi_window.h"

namespace pk {

class TPlaybackHost;

struct RRemotePaths {
    std::string startPath;
    std::string dataPath;
};

class TRemoteHost : public TWmsApiHost {
  public:
    TRemoteHost(QMainWindow& mainform, TPlaybackHost& playback, RRemotePaths paths);
    ~TRemoteHost() override;

    // Registers the interface window; false (with the reason) when the bus refuses it.
    bool open(std::string& error);
    void stopTimer() { befehlexectimer_.stop(); }
    TPK_WMSAPI& api() { return api_; }

    std::function<void(const std::string& file)> onTagEditor;
    std::function<void()> onPrelistenCurrentRow;
    // The main window's own way to the tray (minimised while there is no tray icon).
    std::function<void()> onTray;

    bool mainwindowenabled() override;
    bool mainwindowvisible() override;
    void minimiseapplication() override;
    void totray() override;
    void openrestore() override;
    int32_t applicationstate() override { return appstate_; }
    // The application was minimised (2) or restored (1), by the user or by a command.
    void setApplicationState(int32_t state) { appstate_ = state; }
    void movemainwindow(int32_t top, int32_t left) override;
    RWindowRect mainwindowrect() override;

    TConsoleActions& console() override;
    int32_t target() override;
    void selecttarget(int player) override;
    double progress(int player) override;
    void prelistencurrentrow() override {
        if (onPrelistenCurrentRow)
            onPrelistenCurrentRow();
    }
    void synchronisepre() override;
    void preprev() override;
    void prenext() override;
    void monitor(int player) override;

    void opentageditor(const std::string& file) override;
    std::string startpath() override { return paths_.startPath; }
    std::string datapath() override { return paths_.dataPath; }

  private:
    QMainWindow& mainform_;
    TPlaybackHost& playback_;
    RRemotePaths paths_;
    int32_t appstate_ = 0;
    TPK_WMSAPI api_{*this};
    TWmsApiWindow window_{api_};
    TApiTraceWindow traceWindow_{api_};
    TQtBusWindow bus_{window_};
    QTimer befehlexectimer_;
};

}  // namespace pk
