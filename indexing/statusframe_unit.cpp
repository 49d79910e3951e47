// Tstatusframe: throttled progress, statistics since the start of a run, pause and cancel.
#include "indexing/statusframe_unit.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "indexing/indexing_messages.h"
#include "platform/paths.h"

namespace pk {

namespace {

// pos() lets the host process events at most once per this many seconds, and always when akt is
// below 1.
constexpr double kEventInterval = 0.25;
// Statistics are recomputed after this many more files, or after kStatSeconds once more than
// kStatMinFiles files have come since the last recompute.
constexpr int64_t kStatFiles = 250;
constexpr double kStatSeconds = 30.0;
constexpr int64_t kStatMinFiles = 10;
// setaktion pads shorter action texts with spaces to this length and keeps longer ones whole.
constexpr size_t kActionWidth = 100;

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::string printed(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Counts at or above kStatusUnknownMax show as the unknown-total text.
std::string countText(int64_t n) {
    return n >= kStatusUnknownMax ? std::string(imsg::kStatusTotalUnknown) : std::to_string(n);
}

}  // namespace

// Picks the first unit whose scaled value reaches 1. For example, 0.0042 s is below 1 in seconds
// but 4.2 in ms, giving "4.20 ms". Values under 1 ns, zero included, fall through to picoseconds.
std::string statusTimePerFile(double s) {
    static const struct {
        double factor;
        const char* unit;
    } units[] = {{1.0, " s"}, {1e3, " ms"}, {1e6, " us"}, {1e9, " ns"}};
    for (const auto& u : units) {
        if (s * u.factor >= 1.0) {
            return printed("%.2f", s * u.factor) + u.unit;
        }
    }
    return printed("%.2f", s * 1e12) + " ps";
}

// For example, 0.5 s per file gives 60 / 0.5 = "120". Zero or negative input returns the none text
// and never divides.
std::string statusFilesPerMinute(double secondsPerFile) {
    if (secondsPerFile <= 0.0) {
        return std::string(imsg::kStatusNone);
    }
    return printed("%.0f", 60.0 / secondsPerFile);
}

// Under a day, the floor of r is split into hours, minutes and seconds, so 3725.9 gives 01:02:05.
// 90000 gives "1.0" plus the days text. The linear-estimate suffix is appended in every case.
std::string statusRemaining(double r) {
    std::string text;
    if (r <= 0.0) {
        text = imsg::kStatusRemainingNone;
    } else if (r >= 86400.0) {
        text = printed("%.1f", r / 86400.0) + std::string(imsg::kStatusDays);
    } else {
        auto s = static_cast<int64_t>(std::floor(r));
        char hms[32];
        std::snprintf(hms, sizeof hms, "%02d:%02d:%02d", static_cast<int>(s / 3600),
                      static_cast<int>(s / 60 % 60), static_cast<int>(s % 60));
        text = hms;
    }
    return text + std::string(imsg::kStatusLinear);
}

// A given clock replaces the steady clock for throttling, the run start and the statistics.
Tstatusframe::Tstatusframe(TStatusframeHost* host, std::function<double()> clock)
    : fhost(host), fclock(clock ? std::move(clock) : steadySeconds) {
    fpausecaption = imsg::kStatusPause;
    fclosecaption = imsg::kStatusCancelButton;
}

void Tstatusframe::notify() {
    if (fhost) {
        fhost->changed();
    }
}

void Tstatusframe::forcehandle() {
    if (fhost) {
        fhost->processEvents();
    }
}

void Tstatusframe::show(const std::string& caption) {
    fcaption = caption;
    fvisible = true;
    notify();
}

void Tstatusframe::setcaption(const std::string& caption) {
    fcaption = caption;
    notify();
}

// A call with akt at most 1 starts a new run first, which clears the log, the statistics and the
// pause and cancel flags. The bar takes akt and max only when 1 <= akt <= max: file 1 of 400 sets
// 1 of 400, while akt 0 leaves 0 of the unknown maximum. The return value turns false once
// userclose hid the window.
bool Tstatusframe::pos(int64_t akt, int64_t max, const std::string& datei, bool /*exp*/,
                       bool handlemessages) {
    const double now = fclock();
    if (akt < 1 || now - flastevents >= kEventInterval) {
        if (handlemessages) {
            forcehandle();
        }
        flastevents = now;
    }
    if (!fhidden) {
        std::string name = extractFileName(datei);
        flabels.lastfile = name.empty() ? datei : name;
    }
    if (akt <= 1) {
        startrun(max);
    }
    if (akt > 0 && akt <= max) {
        fprogress = akt;
        fprogressmax = max;
    }
    showcounts(akt, max);
    refreshstatistics(akt, max);
    notify();
    return fvisible;
}

void Tstatusframe::resetstatistics() {
    flabels.timeperfile = imsg::kStatusNone;
    flabels.filesperminute = imsg::kStatusNone;
    flabels.remaining = imsg::kStatusNone;
}

// The start time is taken here, so every average counts from this call. The pause button shows
// only for runs of two or more files.
void Tstatusframe::startrun(int64_t max) {
    resetstatistics();
    flog.clear();
    fprogress = 0;
    fprogressmax = kStatusUnknownMax;
    fstart = fclock();
    flaststat = fstart;
    flaststatcount = 0;
    fclosecaption = imsg::kStatusCancelButton;
    fpaused = false;
    fcancelled = false;
    fpausecaption = imsg::kStatusPause;
    fpausevisible = max >= 2;
}

// Example: max 400 and akt 150 give total 400, done 150 and left 250. While hidden, the blanks
// that sethidden set stay.
void Tstatusframe::showcounts(int64_t akt, int64_t max) {
    if (fhidden) {
        return;
    }
    flabels.total = countText(max);
    flabels.done = countText(akt);
    flabels.left = countText(max - akt);
}

// The average covers the whole run. A run started at 0 that reaches file 250 of 1000 at 50 s gives
// 0.2 s per file: "200.00 ms", "300" per minute, and 750 × 0.2 = 150 s shown as 00:02:30.
void Tstatusframe::refreshstatistics(int64_t akt, int64_t max) {
    const double now = fclock();
    const int64_t since = akt - flaststatcount;
    if (akt <= 0 ||
        !(since >= kStatFiles || (now - flaststat >= kStatSeconds && since > kStatMinFiles))) {
        return;
    }
    const double perFile = (now - fstart) / static_cast<double>(akt);
    flabels.timeperfile = statusTimePerFile(perFile);
    flabels.filesperminute = statusFilesPerMinute(perFile);
    flabels.remaining = statusRemaining(static_cast<double>(max - akt) * perFile);
    flaststat = now;
    flaststatcount = akt;
}

void Tstatusframe::setaktion(const std::string& aktionsbezeichnung) {
    std::string text = aktionsbezeichnung;
    if (text.size() < kActionWidth) {
        text.append(kActionWidth - text.size(), ' ');
    }
    // Repaints only for a visible, unhidden window whose action text changed.
    if (fvisible && !fhidden && text != flabels.action) {
        flabels.action = text;
        notify();
    }
}

// Each entry takes three log lines: the file, the message behind ">", and an empty line.
void Tstatusframe::addlog(const std::string& datei, const std::string& meldung) {
    flog.push_back(datei);
    flog.push_back(">" + meldung);
    flog.emplace_back();
    notify();
}

// If the log has entries, the window stays open with the close caption; otherwise it hides.
void Tstatusframe::closeframe() {
    if (fhost) {
        fhost->restoreMainWindow();
    }
    resetstatistics();
    fpausevisible = false;
    fclosecaption = imsg::kStatusCloseButton;
    if (flog.empty()) {
        fvisible = false;
    }
    notify();
}

// Only a visible window records a cancel. checkabbruch then reports it until the next run starts.
void Tstatusframe::userclose() {
    if (fvisible) {
        fpaused = false;
        fcancelled = true;
        flabels.action = imsg::kStatusNone;
        flog.clear();
    }
    fvisible = false;
    notify();
}

void Tstatusframe::togglepause() {
    fpaused = !fpaused;
    fpausecaption = fpaused ? imsg::kStatusResume : imsg::kStatusPause;
    notify();
}

// Statistics keep updating while hidden; only the counts, action and last file stop.
void Tstatusframe::sethidden(bool hidden) {
    fhidden = hidden;
    if (hidden) {
        flabels.total = flabels.done = flabels.left = imsg::kStatusNone;
        flabels.action = flabels.lastfile = imsg::kStatusNone;
    }
    notify();
}

}  // namespace pk
