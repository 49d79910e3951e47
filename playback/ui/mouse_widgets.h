#pragma once
// The console's controls that act on press, on release and on drag. Their left-button actions
// come from the button signals, so the keyboard and an accessibility press work them as a left
// click does; the right button is the mouse's alone.
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <functional>

namespace pk {

class TPressButton : public QPushButton {
  public:
    explicit TPressButton(const QString& text, QWidget* parent = nullptr);
    // Left: pressed() (mouse, Space, accessibility press); right: the mouse press.
    std::function<void(Qt::MouseButton)> onPress;
    // Left: released(), also when the pointer leaves the held button; right: the mouse release.
    std::function<void(Qt::MouseButton)> onRelease;
    // A right press and release, as the menu key and an accessibility "showMenu" give it.
    void rightClick();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// A label that is clicked: left (mouse, Space or Enter with the focus on it, accessibility
// press) or right (mouse, the context-menu key).
class TClickLabel : public QLabel {
  public:
    explicit TClickLabel(QWidget* parent) : TClickLabel(QString(), parent) {}
    TClickLabel(const QString& text, QWidget* parent);
    std::function<void(Qt::MouseButton)> onRelease;
    void click(Qt::MouseButton button);

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// A progress bar that seeks: every press and every move with the left button held; with the
// focus on it Left and Right seek 5 % back and on, Home and End to the start and the end.
class TSeekBar : public QProgressBar {
  public:
    explicit TSeekBar(QWidget* parent);
    // `x` of `width`: the fraction of the length to seek to.
    std::function<void(int x, int width)> onSeek;
    // Seeks to `value` of the bar's range (clamped).
    void seekTo(int value);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void seek(QMouseEvent* event);
};

}  // namespace pk
