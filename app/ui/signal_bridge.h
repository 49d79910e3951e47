#pragma once
// SIGTERM and SIGINT reach the event loop as a Qt signal: the handler only writes a byte to a
// pipe, a socket notifier reads it on the user-interface thread.
#include <QObject>
#include <QSocketNotifier>
#include <memory>

namespace pk {

class SignalBridge : public QObject {
    Q_OBJECT
  public:
    explicit SignalBridge(QObject* parent = nullptr);
    ~SignalBridge() override;
    bool installed() const { return notifier_ != nullptr; }

  Q_SIGNALS:
    void terminationRequested();

  private:
    void drain();

    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace pk
