#pragma once
// Message boxes for small programs that have no window of their own: where a display exists
// they show as boxes (and still go to standard error), otherwise standard error alone.
#include <QApplication>
#include <memory>
#include <string>

#include "platform/dialogs.h"
#include "platform/ui/qt_dialogs.h"

namespace pk {

// A desktop session's display; the offscreen and minimal platforms count as none.
bool displayAvailable();

class TDisplayDialogs {
  public:
    // The program's own arguments never reach Qt, so no file name is taken for a Qt option.
    explicit TDisplayDialogs(std::string caption);
    ~TDisplayDialogs();
    TDisplayDialogs(const TDisplayDialogs&) = delete;
    TDisplayDialogs& operator=(const TDisplayDialogs&) = delete;

  private:
    int argc_ = 1;
    char name_[16] = "Plattenkiste";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
    std::unique_ptr<QtDialogs> dialogs_;
    std::unique_ptr<ScopedDialogs> scope_;
};

}  // namespace pk
