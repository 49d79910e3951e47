#pragma once
// SIGTERM and SIGINT end the program at any moment: the handler only writes a byte to a pipe,
// and a socket notifier reads it on the user-interface thread in whichever event loop runs
// there, the nested one of a modal dialog included. It then ends every event loop; loops that
// start afterwards end at once, so the program unwinds and closes down.
#include <QObject>
#include <QSocketNotifier>
#include <memory>

namespace pk {

class SignalBridge : public QObject {
  public:
    // Needs the application object.
    explicit SignalBridge(QObject* parent = nullptr);
    ~SignalBridge() override;
    bool installed() const { return notifier_ != nullptr; }
    // A signal came and the event loops were told to end.
    bool terminationRequested() const { return requested_; }

  private:
    void drain();

    std::unique_ptr<QSocketNotifier> notifier_;
    bool requested_ = false;
};

}  // namespace pk
