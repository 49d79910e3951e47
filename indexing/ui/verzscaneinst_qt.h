#pragma once
// "Einstellungen: Verzeichnis hinzufügen": which file types to read from an added folder.
#include <QDialog>
#include <QRadioButton>

namespace pk {

class TIndexerstellenverzscaneinstQt : public QDialog {
    Q_OBJECT
  public:
    explicit TIndexerstellenverzscaneinstQt(QWidget* parent = nullptr);

    // Asks modally; true on OK with the chosen types.
    bool Anzeigen(bool& bAudio, bool& bVideo);

  private:
    QRadioButton* all_ = nullptr;
    QRadioButton* audio_ = nullptr;
    QRadioButton* video_ = nullptr;
};

}  // namespace pk
