/*
 * Allows one background step at a time. run refuses while busy_ is set and marks both windows'
 * request objects busy. The completion callback clears busy, lets both windows take their final
 * state, then calls done.
 */
#include "indexing/ui/index_worker.h"

#include <QCoreApplication>

#include "indexing/ui/statusframe_qt.h"
#include "indexing/ui/subdirectory_qt.h"
#include "platform/ui/background_task.h"

namespace pk {

TIndexWorker::TIndexWorker(TStatusframeQt& status, TSubdirectoryQt& scanner)
    : status_(status), scanner_(scanner) {}

void TIndexWorker::setBusy(bool busy) {
    busy_ = busy;
    status_.requests().setBusy(busy);
    scanner_.requests().setBusy(busy);
    Q_EMIT busyChanged(busy);
}

bool TIndexWorker::run(std::function<void()> work, std::function<void()> done) {
    if (busy_) {
        return false;
    }
    setBusy(true);
    runInBackground(this, std::move(work), [this, done = std::move(done)] {
        setBusy(false);
        status_.runEnded();
        scanner_.runEnded();
        if (done) {
            done();
        }
    });
    return true;
}

// Closing both windows on each pass is the stop request. Events are processed for up to 50 ms each
// time so the completion callback can clear busy_.
void TIndexWorker::cancelAndWait() {
    while (busy_) {
        status_.close();
        scanner_.close();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
}

}  // namespace pk
