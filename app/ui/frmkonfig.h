#pragma once
// "Konfiguration": the settings on 13 pages over the dialog's logic (konfigdialog_values.h).
// Opened modally by the main window's "Konfig"; "Konfig speichern" checks and takes the
// controls, writes the INI file and closes; the main window applies what takes effect at once.
#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/konfigdialog_values.h"

class QComboBox;
class QTabWidget;
class QPlainTextEdit;
class QLabel;
class QFrame;
class QListView;
class QTableView;
class QStringListModel;

namespace pk {

class TZinfColumnModel;
class TKonfigCommandModel;

// What the dialog asks of the main window; every hook may be empty.
struct RKonfigWindowHooks {
    RKonfigSaveHooks save;                     // console timer, volumes, keypad during the save
    std::function<void()> applied;             // after a save: grid column, playlist, index list
    std::function<void()> listFontChanged;     // bold or larger list font, set at once
    std::function<void()> clearSearchHistory;  // "Suchhistory löschen"
    std::function<void()> showApiTrace;        // "Trace"
    std::function<void()> help;                // F1
    std::function<void()> endProgram;          // after "Standard wiederherstellen"
};

class Tfrmkonfig : public QDialog {
    Q_OBJECT
  public:
    // `owner`: the window it is centred over; not its parent, the program's window list owns it.
    Tfrmkonfig(std::string startPath, std::string dataPath, QWidget* owner = nullptr);
    ~Tfrmkonfig() override;

    void setHooks(RKonfigWindowHooks hooks) { hooks_ = std::move(hooks); }
    // Fills every control from the settings and opens on the first page.
    void anzeigen();
    // "Konfig speichern": true when the settings were saved and the dialog closed.
    bool speichern();

    void setVisible(bool visible) override;
    void done(int result) override;

  Q_SIGNALS:
    // Shown anew (before the controls are filled).
    void opening();

  private:
    // Binding of the controls to the values (frmkonfig_bind.cpp).
    class TBinder;
    // Pages (frmkonfig_pages_*.cpp).
    QWidget* pageStart();
    QWidget* pageGeneral();
    QWidget* pageSearch();
    QWidget* pageDesign();
    QWidget* pagePlayer();
    QWidget* pagePrePlayer();
    QWidget* pagePlayerCommands();
    QWidget* pageWebIndex();
    QWidget* pageDj();
    QWidget* pageFileTypes();
    QWidget* pageKeypad();
    QWidget* pageStreamInfo();
    QWidget* pageApi();
    void buildButtons();
    // Page actions.
    void openDataFolder();
    void openDownloadFolder();
    void chooseFolder(std::string RKonfigDialogValues::*field);
    void chooseTextFile(std::string RKonfigDialogValues::*field);
    void chooseProgram(std::string RKonfigDialogValues::*field, const std::string& startField);
    void moveColumn(int command);
    void styleChosen(const QString& name);
    void showMinResolution();
    void restore();
    void trace();
    void toWidgets();
    void fromWidgets();

    QPointer<QWidget> owner_;
    std::string startPath_;
    std::string dataPath_;
    std::string styleInUse_;
    bool scalingInUse_ = true;
    RKonfigWindowHooks hooks_;
    RKonfigDialogValues values_;
    std::unique_ptr<TBinder> bind_;
    QTabWidget* pages_ = nullptr;
    QComboBox* languageBox_ = nullptr;
    QLabel* labelspezialinf_ = nullptr;
    QLabel* lbSelStyle_ = nullptr;
    QFrame* pnlstylepreview_ = nullptr;
    QWidget* preview_ = nullptr;
    QStringListModel* styles_ = nullptr;
    QListView* ListBox_Styles_ = nullptr;
    TZinfColumnModel* shownColumns_ = nullptr;
    TZinfColumnModel* availableColumns_ = nullptr;
    QTableView* ListView_zauswahl_ = nullptr;
    QTableView* ListView_zverfuegbar_ = nullptr;
    TKonfigCommandModel* commands_ = nullptr;
    std::vector<std::pair<QPlainTextEdit*, bool>> fileTypeLists_;  // list, audio
};

}  // namespace pk
