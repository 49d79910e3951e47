#pragma once
// Widgets that report presses and releases with the mouse button and position, as the
// console's controls act on press, on release inside the control, and on drag.
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <functional>

namespace pk {

class TPressButton : public QPushButton {
  public:
    using QPushButton::QPushButton;
    std::function<void(Qt::MouseButton)> onPress;
    // The button, whether the release was inside, and whether in the left half.
    std::function<void(Qt::MouseButton, bool inside, bool lefthalf)> onRelease;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class TClickLabel : public QLabel {
  public:
    using QLabel::QLabel;
    std::function<void(Qt::MouseButton)> onRelease;

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A progress bar that seeks: every press and every move with the left button held.
class TSeekBar : public QProgressBar {
  public:
    using QProgressBar::QProgressBar;
    std::function<void(int x, int width)> onSeek;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    void seek(QMouseEvent* event);
};

}  // namespace pk
