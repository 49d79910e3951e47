#pragma once
// The choice which files go to the clipboard: the current file, the marked or the shown ones.
#include <QDialog>

namespace pk {

class Tzwischenablagewahl : public QDialog {
  public:
    // The choices as the clipboard command numbers them; closing the window chooses none.
    enum Choice { None = 0, Current = 1, Marked = 2, Shown = 3 };

    explicit Tzwischenablagewahl(QWidget* parent = nullptr);

    // Shows the window modally and returns the choice.
    int choose();
    // The same with a window of its own over `parent`.
    static int ask(QWidget* parent);
};

}  // namespace pk
