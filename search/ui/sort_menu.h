#pragma once
// The sort menu that unrolls below the search options: the sort kinds, the direction and
// "zufällig mischen". It closes by itself after three seconds without the mouse over the list.
#include <QFrame>
#include <QTimer>
#include <span>
#include <string_view>

class QListWidget;
class QRadioButton;

namespace pk {

class TSortMenu : public QFrame {
    Q_OBJECT
  public:
    // `kinds`: the captions of sort kinds 1, 2, … in order.
    TSortMenu(std::span<const std::string_view> kinds, QWidget* parent);

    // Unrolls at the given top-right corner (parent coordinates) with the direction shown.
    void open(QPoint topRight, bool ascending);
    // Rolls up and hides (Esc, a click in the result grid, the close timer, a choice).
    void close();
    bool isOpen() const { return open_; }
    bool ascending() const;

    static constexpr int kStepPixels = 50;
    static constexpr int kStepMs = 5;
    static constexpr int kCloseMs = 3000;

  Q_SIGNALS:
    void sortChosen(int kind, bool ascending);  // kind 1 … n
    void shuffleChosen();
    void directionChanged(bool ascending);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void step();

    QListWidget* list_ = nullptr;
    QRadioButton* up_ = nullptr;
    QRadioButton* down_ = nullptr;
    QTimer rollTimer_;
    QTimer closeTimer_;
    int fullHeight_ = 0;
    bool open_ = false;
};

}  // namespace pk
