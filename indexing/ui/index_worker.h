#pragma once
// Runs the long steps of the index windows (folder walks, the build) on a worker thread. While
// one runs, the scanner and progress windows hand their logic to it; afterwards they draw its
// final state on the user-interface thread.
#include <QObject>
#include <functional>

namespace pk {

class TStatusframeQt;
class TSubdirectoryQt;

class TIndexWorker : public QObject {
    Q_OBJECT
  public:
    TIndexWorker(TStatusframeQt& status, TSubdirectoryQt& scanner);

    bool busy() const { return busy_; }
    // `work` on the worker, then `done` on the user-interface thread; refused while busy.
    bool run(std::function<void()> work, std::function<void()> done);
    // Asks a running step to stop (as closing both windows does) and waits until it has.
    void cancelAndWait();

  Q_SIGNALS:
    void busyChanged(bool busy);

  private:
    void setBusy(bool busy);

    TStatusframeQt& status_;
    TSubdirectoryQt& scanner_;
    bool busy_ = false;
};

}  // namespace pk
