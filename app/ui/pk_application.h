#pragma once
// The application object: exceptions that reach the event loop go to the exception report
// instead of ending the program.
#include <QApplication>
#include <memory>

#include "app/exceptionreport.h"

namespace pk {

// The application's windows as the exception report names them.
class QtWindowInspector : public WindowInspector {
  public:
    std::optional<RWindowInfo> activeWindow() override;
    std::vector<RWindowInfo> visibleWindows() override;
};

class TPkApplication : public QApplication {
  public:
    TPkApplication(int& argc, char** argv);
    ~TPkApplication() override;

    bool notify(QObject* receiver, QEvent* event) override;
    TApplicationEventHandler& eventHandler() { return *handler_; }

  private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    QtWindowInspector inspector_;
    std::unique_ptr<TApplicationEventHandler> handler_;
};

}  // namespace pk
