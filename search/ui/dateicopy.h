#pragma once
// The copy window "Dateie(en) kopieren / verschieben ": which rows (current, marked, all
// shown), the target folder, copy or move, "Index anpassen", and "Starten". The run logs to
// the program's status dialog, whose closing cancels it.
#include <functional>

#include "search/copymove/copymove_unit.h"
#include "search/ui/listwindow.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace pk {

class TResultGrid;
class TStatusdlg;

class TDateicopyQt : public TListWindow {
  public:
    TDateicopyQt(TResultGrid& liste, TStatusdlg& status, QWidget* owner = nullptr);

    // The window's logic; the main window sets its hooks (stopping the information thread).
    TDateicopy& logik() { return logik_; }
    // Disables the other windows while a run goes on (true) and enables them again (false).
    std::function<void(bool busy)> beschaeftigt;

  protected:
    bool opening() override;

  private:
    void auswahl(Kopierauswahl a);
    void verschieben(bool an);
    void starten();
    void showLogic();

    TResultGrid& liste_;
    TDateicopy logik_;
    QRadioButton* nuraktuelles_;
    QRadioButton* allemarkierten_;
    QRadioButton* alleangezeigten_;
    QLabel* auswahltext_;
    QLineEdit* verzeichnis_;
    QRadioButton* verschieben_;
    QRadioButton* kopieren_;
    QCheckBox* changeIndex_;
};

}  // namespace pk
