#pragma once
// The status dialog's window: the log above the progress bar, kept on top and centred over
// its owner when shown. It draws the model the long runs write to; closing it makes the
// model invisible, which the run takes as a request to cancel.
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QWidget>
#include <string>

#include "platform/statusdlg.h"

namespace pk {

class TStatusdlgQt : public QWidget {
  public:
    // `owner`: the window it is centred over (none: where the system puts it).
    explicit TStatusdlgQt(QWidget* owner = nullptr);
    ~TStatusdlgQt() override;

    // What the long runs are given.
    TStatusdlgModel& model() { return model_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void refresh();
    void refreshLog();
    void showOverOwner();

    TStatusdlgModel model_;
    QPointer<QWidget> owner_;
    QPlainTextEdit* log_ = nullptr;
    QProgressBar* progress_ = nullptr;
    // The log lines the text area holds: new lines are appended, a shorter log redrawn.
    size_t shownLines_ = 0;
    std::string shownFirst_;
    std::string shownLast_;
};

}  // namespace pk
