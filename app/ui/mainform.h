#pragma once
// The main window. Its start-up, start timer and close follow TMainformStartup; the parts of
// later subsystems are stand-ins until those are built.
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <memory>

#include "app/startup.h"

namespace pk {

class TStandInWindows;
class TMPCPanel;
class TPlaybackHost;
class TRemoteHost;
class TIndexHost;

class TMainform : public QMainWindow, public StartupHost {
    Q_OBJECT
  public:
    explicit TMainform(StartupServices& services = systemStartupServices());
    ~TMainform() override;

    // Runs the creation sequence; false when the program must end (a warning was shown).
    bool FormCreate(const RStartupInput& input);
    // The other windows, created after the main window.
    void attachWindows(TStandInWindows* windows) { windows_ = windows; }
    const TMainformStartup& startup() const { return startup_; }
    // Null until the configuration is loaded.
    TPlaybackHost* playback() { return playback_.get(); }
    TRemoteHost* remote() { return remote_.get(); }

    using QMainWindow::isVisible;

    // StartupHost
    void perform(HostStep step) override;
    void setCaption(std::string_view caption) override;
    void showLogo(std::string_view text) override;
    void showNotice(std::string_view text) override;
    void wait(int milliseconds) override;
    bool isVisible(HostWindow window) override;
    int playlistRowCount() override;
    void selectPlaylistRow(int row) override;
    std::string indexSelectorText() override;
    void setWindowsEnabled(bool enabled) override;

  Q_SIGNALS:
    // The close sequence has run; the application ends.
    void closed();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildLayout();
    void performStart(HostStep step);
    void performClose(HostStep step);
    void showStandIn(std::string_view className, bool show);
    void collectKonfig();
    void savePlacement();
    void applyStyle();
    void openPlayback();
    void fillIndexSelector();
    void loadSelectedIndex();
    void wirePlaybackWindows();
    void showTagEditor(const std::string& file);
    std::string iniPath() const;

    TMainformStartup startup_;
    TStandInWindows* windows_ = nullptr;
    QTimer starttimer_;
    QTimer Mainformenabledtimer_;
    QTimer Starttimer_einfuehrung_;
    QLabel* logo_ = nullptr;
    QComboBox* indexSelector_ = nullptr;
    TMPCPanel* playerConsole_ = nullptr;
    std::unique_ptr<TPlaybackHost> playback_;
    std::unique_ptr<TRemoteHost> remote_;
    std::unique_ptr<TIndexHost> index_;
    std::unique_ptr<QWidget> tagEditor_;  // stand-in until the tag editor is built
};

}  // namespace pk
