#pragma once
// A button whose two halves act apart ("Stop | Play", "<  >"). The mouse clicks the half it lets
// go over; with the focus on the button Left and Right click the left and the right half, Space
// and Enter the default half; accessibility tools see the press (the default half) and one
// action per half, named after it.
#include <QPushButton>
#include <QString>

namespace pk {

class TTwoHalfButton : public QPushButton {
    Q_OBJECT
  public:
    TTwoHalfButton(const QString& text, const QString& leftAction, const QString& rightAction,
                   bool defaultLeft, QWidget* parent);

    const QString& leftAction() const { return leftAction_; }
    const QString& rightAction() const { return rightAction_; }
    bool defaultLeft() const { return defaultLeft_; }
    void clickHalf(bool lefthalf) { Q_EMIT halfClicked(lefthalf); }

  Q_SIGNALS:
    void halfClicked(bool lefthalf);

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QString leftAction_;
    QString rightAction_;
    bool defaultLeft_;
    int mouseHalf_ = -1;  // of the mouse release under way: 1 left, 0 right
};

}  // namespace pk
