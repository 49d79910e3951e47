#pragma once
// The export window "Liste exportieren": the output file, the text export's options, the path
// and data conversions of the special formats, and one button per format. The export runs on
// the user-interface thread row by row, the progress bar following and "Abbrechen" answering.
#include <string>

#include "search/export/export_unit.h"
#include "search/ui/listwindow.h"

class QCheckBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace pk {

class TResultGrid;

class Texportliste : public TListWindow {
  public:
    explicit Texportliste(TResultGrid& liste, QWidget* owner = nullptr);

    // The settings as the controls show them.
    RExporteinstellungen einstellungen() const;
    bool exportlaeuft() const { return running_; }

  protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QWidget* buildTextGroup();
    QWidget* buildSpecialGroup();
    void waehlen();
    void exportiere(Exportformat format);
    void setRunning(bool running);

    TResultGrid& liste_;
    QLineEdit* datei_;
    QPushButton* waehlen_;
    QCheckBox* pfadzeile_;
    QRadioButton* titelliste_;
    QRadioButton* dateiliste_;
    QCheckBox* laufwerk_;
    QLineEdit* laufwerkziel_;
    QCheckBox* slash_;
    QCheckBox* apostroph_;
    QLineEdit* apostrophersatz_;
    QCheckBox* anfuehrung_;
    QLineEdit* anfuehrungersatz_;
    QWidget* formate_;
    QProgressBar* progress_;
    QPushButton* abbrechen_;
    bool running_ = false;
    bool cancel_ = false;
};

}  // namespace pk
