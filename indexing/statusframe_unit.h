#pragma once
// Tstatusframe: the progress window of the index build as logic. It keeps every label, the
// progress, the log and the pause and cancel flags; the GUI draws them and forwards clicks.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pk {

inline constexpr int64_t kStatusUnknownMax = 2147483647;

// What the window needs from its host: events, repaint, the main window.
class TStatusframeHost {
  public:
    virtual ~TStatusframeHost() = default;
    virtual void processEvents() {}
    virtual void changed() {}  // labels, progress or log changed: repaint
    virtual void restoreMainWindow() {}
};

struct RStatusLabels {
    std::string total = "--";
    std::string done = "--";
    std::string left = "--";
    std::string action = "--";
    std::string lastfile = "--";
    std::string timeperfile = "--";
    std::string filesperminute = "--";
    std::string remaining = "--";
};

class Tstatusframe {
  public:
    // `clock` gives seconds on a steady scale; empty: the steady clock.
    explicit Tstatusframe(TStatusframeHost* host = nullptr, std::function<double()> clock = {});

    void show(const std::string& caption);
    void setcaption(const std::string& caption);
    // Progress of file `akt` of `max`; false once the window was closed (cancel).
    bool pos(int64_t akt, int64_t max, const std::string& datei, bool exp, bool handlemessages);
    void setaktion(const std::string& aktionsbezeichnung);
    void addlog(const std::string& datei, const std::string& meldung);
    bool checkpaused() const { return fpaused; }
    bool checkabbruch() const { return fcancelled; }
    void forcehandle();
    void closeframe();

    // User actions.
    void userclose();
    void togglepause();
    void sethidden(bool hidden);

    // What the window shows.
    const std::string& caption() const { return fcaption; }
    bool visible() const { return fvisible; }
    const RStatusLabels& labels() const { return flabels; }
    const std::vector<std::string>& log() const { return flog; }
    int64_t progress() const { return fprogress; }
    int64_t progressmax() const { return fprogressmax; }
    bool pausevisible() const { return fpausevisible; }
    const std::string& pausecaption() const { return fpausecaption; }
    const std::string& closecaption() const { return fclosecaption; }

  private:
    void startrun(int64_t max);
    void showcounts(int64_t akt, int64_t max);
    void refreshstatistics(int64_t akt, int64_t max);
    void resetstatistics();
    void notify();

    TStatusframeHost* fhost;
    std::function<double()> fclock;
    std::string fcaption;
    bool fvisible = false;
    bool fhidden = false;
    bool fpaused = false;
    bool fcancelled = false;
    RStatusLabels flabels;
    std::vector<std::string> flog;
    int64_t fprogress = 0;
    int64_t fprogressmax = 100;
    bool fpausevisible = false;
    std::string fpausecaption;
    std::string fclosecaption;
    double flastevents = -1.0;
    double fstart = 0.0;
    double flaststat = 0.0;
    int64_t flaststatcount = 0;
};

// Statistics texts (average time per file in seconds, files left).
std::string statusTimePerFile(double secondsPerFile);
std::string statusFilesPerMinute(double secondsPerFile);
std::string statusRemaining(double remainingSeconds);

}  // namespace pk
