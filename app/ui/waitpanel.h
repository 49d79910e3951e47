#pragma once
// The wait panel: a small frame with a coffee cup over its window while long work runs; the
// steam rises left and right in turn as the work ticks.
#include <QFrame>

#include "app/waitpanel_frames.h"

namespace pk {

class TWaitPanel : public QFrame {
  public:
    // `owner`: the window the panel lies over; `clock` empty: the steady clock.
    explicit TWaitPanel(QWidget* owner, TWaitPanelFrames::Clock clock = {});

    // Shows the panel centred over its window (25 pixels below the middle), painted at once.
    void showPanel();
    void hidePanel();
    // The work goes on: the picture changes when a second has passed, painted at once.
    void tick();
    int frame() const { return frames_.frame(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    TWaitPanelFrames frames_;
};

}  // namespace pk
