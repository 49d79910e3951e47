#pragma once
// The mark import window "Mediendateien markieren (einlesen aus Listendatei)": the list file,
// how its entries identify result rows, how its lines are read, five presets, and
// "Einlesen und Markieren", whose caption follows the reading while the window repaints.
#include <array>
#include <functional>
#include <string>

#include "search/markimport/markimport_unit.h"
#include "search/ui/listwindow.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace pk {

class TResultGrid;

class Tmarkierungsimport : public TListWindow {
  public:
    // `dataPath`: the folder of the report file.
    Tmarkierungsimport(TResultGrid& liste, std::string dataPath, QWidget* owner = nullptr);

    // Stops the additional-information thread when the window opens.
    std::function<void()> stopinfothread;
    // Opens the report; empty: the desktop.
    PcbOeffnen berichtoeffnen;

    // Opens the window with a list file, whose extension selects a preset.
    void oeffnenmitdatei(const std::string& datei);

    // The settings as the controls show them, and the other way round.
    RMarkimporteinstellungen einstellungen() const;
    void zeigen(const RMarkimporteinstellungen& e);

  protected:
    bool opening() override;

  private:
    QWidget* buildIdentGroup();
    QWidget* buildReadGroup();
    QWidget* buildPresetGroup();
    void waehlen();
    void preset(Markpreset p);
    void einlesen();
    void followReadMode();

    TResultGrid& liste_;
    std::string dataPath_;
    std::string pendingFile_;
    QLineEdit* datei_;
    QRadioButton* identDateiname_;
    QRadioButton* identOhnePfad_;
    QRadioButton* identTitelArtist_;
    QCheckBox* nurEine_;
    QCheckBox* nurExistierende_;
    QRadioButton* ganzeZeilen_;
    QCheckBox* ausschnitt_;
    QLineEdit* von_;
    QLineEdit* bis_;
    QRadioButton* spalten_;
    QComboBox* trenner_;
    QLineEdit* qualifier_;
    QSpinBox* spalte1_;
    QSpinBox* spalte2_;
    QPushButton* start_;
    QWidget* controls_;
    bool running_ = false;
};

}  // namespace pk
