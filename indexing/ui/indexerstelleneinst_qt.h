#pragma once
// "Metainformationen übergehen": the twelve placeholder words of the running program, edited
// in place and closed with "Ok".
#include <QDialog>
#include <QLineEdit>
#include <array>

#include "indexing/indexkonfig_unit.h"

namespace pk {

class TIndexerstelleneinstQt : public QDialog {
    Q_OBJECT
  public:
    explicit TIndexerstelleneinstQt(QWidget* parent = nullptr);

    // Shows the words held by the program; "Ok" keeps what was typed.
    void anzeigen();

  private:
    void take();

    std::array<QLineEdit*, kPlatzhalterCount> fields_{};
};

}  // namespace pk
