/*
 * Connects the information thread to the main window's result grid without letting the thread
 * touch that grid. Every grid access goes through onUiThread, which queues the work to the host's
 * own thread and blocks until it has run or stop() drops it; pending_, stopping_ and callDone_,
 * guarded by callLock_, are the state the two threads share. The thread reads references in
 * batches, builds each row's text on a private one-row grid and queues the results until
 * flushhandovers writes them back.
 */
#include "app/ui/infothread_host.h"

#include <QEvent>
#include <QThread>

#include "search/resultgrid/resultgrid_rowinf.h"
#include "settings/konfig.h"

namespace pk {

namespace {

// References fetched from the user-interface thread in one go.
constexpr int32_t kRefBatch = 256;

// The cells a handed-over row changes.
class TGridInfoCells : public TInfoCells {
  public:
    // Adapter for applyrowinf that maps its cell reads and writes onto the text and info columns
    // of the wrapped grid.
    explicit TGridInfoCells(TdynGrid& grid) : grid_(grid) {}
    std::string title(int32_t row) override { return grid_.getcell(kRgColText, row); }
    void settitle(int32_t row, const std::string& text) override {
        grid_.setcell(kRgColText, row, text);
    }
    void setinfo(int32_t row, const std::string& text) override {
        grid_.setcell(kRgColInfo, row, text);
    }

  private:
    TdynGrid& grid_;
};

}  // namespace

// Shared between the waiting thread and the queued lambda: done is set after the work ran, dropped
// by stop(), and the waiter wakes on either.
struct TResultInfoHost::RCall {
    bool done = false;
    bool dropped = false;
};

TResultInfoHost::TResultInfoHost(TResultGrid& grid, QWidget& mainwindow, RHooks hooks)
    : grid_(grid),
      mainwindow_(&mainwindow),
      hooks_(std::move(hooks)),
      lesen_(zusatzinfoLesen),
      rowgrid_(std::make_unique<TResultGrid>(grid.index(), grid.verwaltung())) {
    // Seeded here and then kept current by eventFilter, so mainwindowenabled can answer from the
    // thread without touching the widget.
    enabled_.store(mainwindow.isEnabled());
    mainwindow.installEventFilter(this);
}

TResultInfoHost::~TResultInfoHost() {
    stop();
    if (mainwindow_)
        mainwindow_->removeEventFilter(this);
}

bool TResultInfoHost::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mainwindow_ && event->type() == QEvent::EnabledChange)
        enabled_.store(mainwindow_->isEnabled());
    return QObject::eventFilter(watched, event);
}

void TResultInfoHost::start() {
    stop();
    if (mainwindow_)
        enabled_.store(mainwindow_->isEnabled());
    thread_.start(konfig().Zusatzinfosladen);
}

// A thread waiting for the user-interface thread is let go first, so the join cannot wait on
// a wait for this very thread.
void TResultInfoHost::stop() {
    {
        std::lock_guard lock(callLock_);
        stopping_ = true;
        if (pending_)
            pending_->dropped = true;
    }
    callDone_.notify_all();
    thread_.stop();
    {
        std::lock_guard lock(callLock_);
        stopping_ = false;
        // Cleared after the join so a later start() can hand work over again; any call still
        // recorded here was dropped.
        pending_.reset();
    }
    if (indicatorShown_) {
        indicatorShown_ = false;
        if (hooks_.showindicator)
            hooks_.showindicator(false);
    }
}

bool TResultInfoHost::onUiThread(const std::function<void()>& work) {
    // On the host's own thread the work runs directly, because queuing it and waiting would block
    // the very loop that must run it.
    if (QThread::currentThread() == thread()) {
        work();
        return true;
    }
    auto call = std::make_shared<RCall>();
    {
        std::lock_guard lock(callLock_);
        // Once stop() has begun, no new call is queued, so the thread gets false at once instead
        // of waiting.
        if (stopping_)
            return false;
        pending_ = call;
    }
    QMetaObject::invokeMethod(
        this,
        [this, call, &work] {
            {
                std::lock_guard lock(callLock_);
                if (call->dropped)
                    return;
            }
            work();
            {
                std::lock_guard lock(callLock_);
                call->done = true;
            }
            callDone_.notify_all();
        },
        Qt::QueuedConnection);
    std::unique_lock lock(callLock_);
    callDone_.wait(lock, [&call] { return call->done || call->dropped; });
    // Forgets the record only if no newer call has replaced it.
    if (pending_ == call)
        pending_.reset();
    return call->done;
}

void TResultInfoHost::setupgrid() {
    refs_.clear();
    refsFirst_ = 0;
    handovers_.clear();  // rows of a run that was stopped belong to another grid
    onUiThread([this] {
        rowcount_.store(grid_.rowcount());
        if (hooks_.setupgrid)
            hooks_.setupgrid();
    });
}

void TResultInfoHost::showindicator(bool visible) {
    flushhandovers();
    onUiThread([this, visible] {
        indicatorShown_ = visible;
        if (hooks_.showindicator)
            hooks_.showindicator(visible);
    });
}

bool TResultInfoHost::fetchrefs(int32_t first) {
    flushhandovers();
    std::vector<RRowRef> batch;
    int32_t count = 0;
    const bool fetched = onUiThread([&] {
        count = grid_.rowcount();
        // Example: first 300 with 400 rows fetches rows 300 to 399; a first at or past the row
        // count leaves the batch empty, and fetchrefs then reports false.
        for (int32_t r = first; r < std::min(count, first + kRefBatch); ++r)
            batch.push_back({grid_.isblank(r), grid_.grid().getcell(kRgColRef, r)});
    });
    if (!fetched)
        return false;
    rowcount_.store(count);
    refsFirst_ = first;
    refs_ = std::move(batch);
    return !refs_.empty();
}

// Runs on the thread: the row's reference goes into the one-row grid, which rowinf reads, so
// the shown grid is never read while the user-interface thread writes it (marks).
bool TResultInfoHost::rowinf(int32_t row, std::string& text) {
    const auto offset = static_cast<size_t>(row - refsFirst_);
    // The size_t offset wraps when the row lies before the batch, so that case is tested on its
    // own; outside the batch, a new batch starting at this row is fetched.
    if (row < refsFirst_ || offset >= refs_.size()) {
        if (!fetchrefs(row))
            return false;
    }
    const RRowRef& ref = refs_[static_cast<size_t>(row - refsFirst_)];
    int64_t indexrow = 0;
    if (ref.blank || !dbParseInt(ref.ref, indexrow) || indexrow < 0)
        return false;  // nothing to read; its messages belong to the commands
    TdynGrid& one = rowgrid_->grid();
    one.setcell(kRgColText, 0, std::string(kUnmarkedPrefix) + "-");
    one.setcell(kRgColRef, 0, ref.ref);
    return pk::rowinf(*rowgrid_, 0, false, text, lesen_);
}

void TResultInfoHost::applyinfo(int32_t row, const std::string& text) {
    // The grid can have shrunk since the references were fetched, so rows past its current count
    // are skipped.
    if (row < 0 || row >= grid_.rowcount())
        return;
    TGridInfoCells cells(grid_.grid());
    applyrowinf(cells, row, text, konfig().AlsEigeneSpalte);
}

// The shown rows still fill at once to the eye: a batch goes at most every 40 ms.
void TResultInfoHost::handover(int32_t row, const std::string& text) {
    constexpr size_t kBatchRows = 256;
    constexpr auto kBatchPause = std::chrono::milliseconds(40);
    handovers_.emplace_back(row, text);
    // Example: the 256th queued row flushes at once, and so does any row arriving 40 ms or more
    // after the last flush.
    if (handovers_.size() >= kBatchRows ||
        std::chrono::steady_clock::now() - lastHandover_ >= kBatchPause)
        flushhandovers();
}

void TResultInfoHost::flushhandovers() {
    // Stamped even with nothing queued, so the fetch and indicator calls that flush first also
    // restart the 40 ms pause.
    lastHandover_ = std::chrono::steady_clock::now();
    if (handovers_.empty())
        return;
    onUiThread([this] {
        for (const auto& [row, text] : handovers_)
            applyinfo(row, text);
    });
    // Cleared whether or not the call ran, so rows dropped by stop() are never written later.
    handovers_.clear();
}

}  // namespace pk
