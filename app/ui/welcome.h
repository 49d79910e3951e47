#pragma once
// The welcome window shown on the first start of a version: the first steps, and a way
// straight to the index creation.
#include <QDialog>

namespace pk {

class Teinfuehrung : public QDialog {
    Q_OBJECT
  public:
    explicit Teinfuehrung(QWidget* parent = nullptr);

  Q_SIGNALS:
    // "Index erstellen": the window closes and the index creation should open.
    void indexCreationWanted();
};

}  // namespace pk
