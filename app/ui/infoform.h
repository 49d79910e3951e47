#pragma once
// The product information window (Ctrl+I, "Info", the tray menu): product, version and
// copyright, the manual and the feedback mail.
#include <QDialog>
#include <string>

#include "app/help.h"

namespace pk {

class Tinfoform : public QDialog {
  public:
    explicit Tinfoform(QWidget* parent = nullptr);

    // The folder the manual lies in (the program's start path).
    void setStartPath(std::string startPath) { startPath_ = std::move(startPath); }
    // How the manual and the mail link are opened; the desktop's handler unless replaced.
    void setOpener(DocumentOpener open) { open_ = std::move(open); }

  private:
    void openManual();
    void sendFeedback();

    std::string startPath_;
    DocumentOpener open_;
};

}  // namespace pk
