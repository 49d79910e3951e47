#pragma once
// "Indexverwaltung": the list of indexes with "Neu erstellen", "Aktualisieren", "Löschen",
// "Sichern (Backup)", and the run-time adjustment of the selected index; "Einstellungen"
// edits its web settings in TIndexverwaltungeinstQt. Over TIndexverwaltungDialog; "Neu
// erstellen" and "Aktualisieren" close it and open the index dialog of the index windows.
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "indexing/indexverwaltung_dialog.h"

namespace pk {

class TFolderListModel;
class TIndexWindows;

// "Einstellungen": the web root and the internet address of a web index.
class TIndexverwaltungeinstQt : public QDialog {
    Q_OBJECT
  public:
    explicit TIndexverwaltungeinstQt(QWidget* parent = nullptr);

    // Opens (window-modal) with `par`; "OK" closes only when the checks pass.
    void anzeigen(const Rwebeinst& par);
    Rwebeinst par() const;

  private:
    void ok();

    QLineEdit* webroot_ = nullptr;
    QLineEdit* internetadresse_ = nullptr;
};

class TIndexverwaltungQt : public QDialog {
    Q_OBJECT
  public:
    // `verwaltung`: the main window's index list and held adjustment.
    TIndexverwaltungQt(TIndexverwaltung& verwaltung, TIndexWindows& indexWindows,
                       QWidget* parent = nullptr);
    ~TIndexverwaltungQt() override;

    // Steps 1 to 4 of showing: the list, the main window's index selected, its adjustment.
    void anzeigen();
    TIndexverwaltungeinstQt& einstellungen() { return *einst_; }
    const TIndexverwaltungDialog& logic() const { return logic_; }

    void setVisible(bool visible) override;
    void done(int result) override;

  Q_SIGNALS:
    // Shown anew: the main window closes its loaded index first.
    void opening();
    // "Löschen" removed the index `name`.
    void indexDeleted(const QString& name);

  private:
    void build();
    QWidget* buildAdjustment();
    void showList();
    void showAdjustment();
    void takeAdjustment();
    void selectName(const QModelIndex& index);
    void create();
    void update();
    void remove();
    void chooseDrive();
    void saveAdjustment();

    TIndexverwaltung& verwaltung_;
    TIndexWindows& indexWindows_;
    TIndexverwaltungDialog logic_;
    TFolderListModel* model_ = nullptr;
    TIndexverwaltungeinstQt* einst_ = nullptr;
    QListView* list_ = nullptr;
    QGroupBox* adjustment_ = nullptr;
    std::array<QRadioButton*, 4> types_{};
    QLineEdit* drive_ = nullptr;
};

}  // namespace pk
