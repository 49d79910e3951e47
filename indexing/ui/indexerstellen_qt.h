#pragma once
// "Erstellen/Aktualisieren eines Index": the index name, the folders to read with their file
// types, the file count and the options. Folder walks run on the worker (the scanner window
// shows them); "Index Erstellen / Aktualisieren" closes the dialog with OK and the owner starts
// the build.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTimer>

#include "indexing/indexkonfig_unit.h"

namespace pk {

class TIndexWorker;
class TFolderListModel;
class TIndexerstelleneinstQt;
class TIndexerstellenverzscaneinstQt;

class TIndexerstellenQt : public QDialog {
    Q_OBJECT
  public:
    TIndexerstellenQt(TIndexerstellen& logic, TIndexWorker& worker, QWidget* parent = nullptr);
    ~TIndexerstellenQt() override;

    // Opens the dialog (steps 1 to 3 of opening); the 250 ms timer offers the saved folders.
    void anzeigen(bool autoverzvorschlagen, const std::string& auswahlindexname);

    TIndexerstelleneinstQt& einstellungen() { return *einst_; }
    TIndexerstellenverzscaneinstQt& verzscaneinst() { return *verzscan_; }

    void reject() override;

  Q_SIGNALS:
    // OK: the owner runs the build with the dialog's logic.
    void createRequested();
    // "Löschen" removed the index file of `name`.
    void indexDeleted(const QString& name);

  private:
    void build();
    void wire();
    void addFolder();
    void nameChanged();
    void create();
    void loeschen();
    void showState();
    void showNames();
    void setBusy(bool busy);

    TIndexerstellen& logic_;
    TIndexWorker& worker_;
    TFolderListModel* model_ = nullptr;
    TIndexerstelleneinstQt* einst_ = nullptr;
    TIndexerstellenverzscaneinstQt* verzscan_ = nullptr;
    QComboBox* name_ = nullptr;
    QListView* folders_ = nullptr;
    QLabel* count_ = nullptr;
    QCheckBox* subfolders_ = nullptr;
    QCheckBox* quick_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* restart_ = nullptr;
    QPushButton* create_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* restrictions_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QTimer timer_;
};

}  // namespace pk
