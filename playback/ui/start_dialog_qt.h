#pragma once
// The two-player start dialog: shown while the decks start; closing it in any way (its
// button included) asks the start to give up.
#include <QDialog>

#include "playback/players/player_ports.h"

namespace pk {

class TStartDialogQt : public QDialog, public TStartDialog {
  public:
    explicit TStartDialogQt(QWidget* parent = nullptr);

    void show() override;
    void close() override;
    bool abortRequested() override { return aborted_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

  private:
    bool aborted_ = false;
};

}  // namespace pk
