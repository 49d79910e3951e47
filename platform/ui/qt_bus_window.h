#pragma once
// A bus window served on the Qt user-interface thread: the server's descriptor is watched by a
// socket notifier, so messages run between other events like window messages do. Requests are
// read as their bytes arrive, so a slow peer never blocks the event loop.
#include <QObject>
#include <QSocketNotifier>
#include <memory>
#include <string>
#include <string_view>

#include "platform/winmsg/winmsg_server.h"

namespace pk {

class TQtBusWindow : public QObject {
  public:
    explicit TQtBusWindow(winmsg::WindowHandler& handler, QObject* parent = nullptr);
    ~TQtBusWindow() override;

    bool registerClass(std::string_view className, std::string& error);
    void unregisterClass();
    bool registered() const { return server_.registered(); }

  private:
    winmsg::WindowServer server_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace pk
