#pragma once
// The information thread over the main window's result grid. The thread reads the index and
// the files; the grid itself is read and written only on the user-interface thread: the
// thread fetches the rows' references in batches from there and hands every result back
// there, waiting until it is written.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "indexing/zusatzinfo_unit.h"
#include "playback/streaminfo/infothread_unit.h"
#include "search/resultgrid/resultgrid_unit.h"

namespace pk {

class TResultInfoHost : public QObject, public TInfoThreadHost {
  public:
    struct RHooks {
        std::function<void()> setupgrid;          // SynSetupGrid: the grid's column widths
        std::function<void(bool)> showindicator;  // the busy indicator of the information
    };

    // Lives on the user-interface thread; `mainwindow` decides "main window enabled".
    TResultInfoHost(TResultGrid& grid, QWidget& mainwindow, RHooks hooks);
    ~TResultInfoHost() override;

    // Start after a search (only with Zusatzinfosladen), stop before files or the index are
    // touched. Stop returns when the thread has ended; results not yet written are dropped.
    void start();
    void stop();
    bool running() const { return thread_.running(); }
    bool reading() const { return thread_.reading(); }
    int32_t frow() const { return thread_.frow(); }

    // TInfoThreadHost, called by the thread.
    void setupgrid() override;
    void showindicator(bool visible) override;
    int32_t rowcount() override { return rowcount_.load(); }
    bool rowinf(int32_t row, std::string& text) override;
    void handover(int32_t row, const std::string& text) override;
    bool mainwindowenabled() override { return enabled_.load(); }

    // The reader of files without metadata (tests); the indexer's reader by default.
    void setreader(PcbZusatzinfoLesen lesen) { lesen_ = std::move(lesen); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct RCall;
    struct RRowRef {
        bool blank = true;
        std::string ref;
    };

    // Runs `work` on the user-interface thread and waits for it; false when stop() dropped it.
    // The work must not run an event loop (stop() could then not drop it).
    bool onUiThread(const std::function<void()>& work);
    bool fetchrefs(int32_t first);
    void applyinfo(int32_t row, const std::string& text);
    // Hands the collected rows to the grid in one call (one wait for the user-interface
    // thread per batch, not per row: under load each wait costs a scheduling slice).
    void flushhandovers();

    TResultGrid& grid_;
    QPointer<QWidget> mainwindow_;
    RHooks hooks_;
    PcbZusatzinfoLesen lesen_;
    std::atomic<bool> enabled_{true};
    std::atomic<int32_t> rowcount_{0};
    bool indicatorShown_ = false;  // user-interface thread only

    std::mutex callLock_;
    std::condition_variable callDone_;
    std::shared_ptr<RCall> pending_;
    bool stopping_ = false;

    // Thread side: the references of rows [refsFirst_, refsFirst_ + refs_.size()), and a
    // one-row grid over the same index that rowinf reads instead of the shown grid.
    int32_t refsFirst_ = 0;
    std::vector<RRowRef> refs_;
    std::unique_ptr<TResultGrid> rowgrid_;
    std::vector<std::pair<int32_t, std::string>> handovers_;
    std::chrono::steady_clock::time_point lastHandover_;

    Ttimerthread_inf thread_{*this};  // last: ends before the members it uses go
};

}  // namespace pk
