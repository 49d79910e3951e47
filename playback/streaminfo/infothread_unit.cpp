/*
 * Runs the background walk that fills each result row's extra information, and decides column
 * widths and where a row's text goes. start resets the shared row and data state and runs run on a
 * new thread. run lowers its priority, has the host set up the grid and show the indicator, then
 * fetches and hands over each row until the rows end, stop is requested or the main window is
 * disabled. stop sets the flag and joins; the destructor calls it, so the thread ends before its
 * object.
 */
#include "playback/streaminfo/infothread_unit.h"

#include <pthread.h>
#include <sched.h>

#include "platform/actiontrace.h"
#include "platform/textrules.h"

namespace pk {

namespace {

constexpr int32_t kMinTitleWidth = 50;

// The thread yields to everything else; where the system refuses, it runs as it is.
void lowestpriority() {
    // SCHED_IDLE requires priority 0; a refusal is ignored.
    sched_param param{};
    param.sched_priority = 0;
    pthread_setschedparam(pthread_self(), SCHED_IDLE, &param);
}

}  // namespace

RInfoColumns synsetupgridwidths(int32_t gridwidth, int32_t alsEigeneSpalte,
                                int32_t spaltenposition) {
    if (alsEigeneSpalte <= 0) {
        return {gridwidth, 1};
    }
    // For example, width 400 and position 300 give title 100 and info 300; width 320 gives title
    // 50 and info 270.
    if (gridwidth >= spaltenposition + kMinTitleWidth) {
        return {gridwidth - spaltenposition, spaltenposition};
    }
    return {kMinTitleWidth, gridwidth - kMinTitleWidth};
}

void applyrowinf(TInfoCells& cells, int32_t row, const std::string& text, int32_t alsEigeneSpalte) {
    if (alsEigeneSpalte <= 0) {
        cells.settitle(row, cells.title(row) + " " + text);
    } else {
        cells.setinfo(row, text);
    }
}

Ttimerthread_inf::~Ttimerthread_inf() {
    stop();
}

void Ttimerthread_inf::start(bool zusatzinfosladen) {
    if (!zusatzinfosladen) {
        return;
    }
    // Stopping first keeps a single thread running and keeps the state reset below from racing an
    // old run.
    stop();
    trace("timerthread_inf starten");
    stop_.store(false);
    frow_.store(-1);
    fdata_.clear();
    reading_.store(true);
    thread_ = std::thread([this] { run(); });
}

void Ttimerthread_inf::stop() {
    if (!thread_.joinable()) {
        return;
    }
    trace("timerthread_inf stoppen");
    stop_.store(true);
    thread_.join();
}

bool Ttimerthread_inf::mustend() {
    return stop_.load() || !host_.mainwindowenabled();
}

void Ttimerthread_inf::run() {
    lowestpriority();
    host_.setupgrid();
    host_.showindicator(true);
    for (int32_t row = 0; row < host_.rowcount() && !mustend(); ++row) {
        std::string text;
        try {
            if (!host_.rowinf(row, text)) {
                continue;
            }
            frow_.store(row);
            fdata_ = trim(text);
            host_.handover(row, fdata_);
        } catch (...) {
            // A failed row leaves only that row without its information.
        }
        frow_.store(-1);
    }
    host_.showindicator(false);
    reading_.store(false);
}

}  // namespace pk
