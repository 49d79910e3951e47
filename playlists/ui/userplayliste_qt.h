#pragma once
// Tuserplayliste ("Playliste"): the user playlist's window, docked below the main window. The
// grid shows the playlist's own string grid; every button, key, menu item and drop is one call
// of the playlist logic.
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>
#include <array>
#include <functional>
#include <string>

namespace pk {

class TUserPlaylist;
class TUserPlaylistModel;
class TUserPlaylistView;
class TuserplaylistenimportQt;
class TuserplaylistenexportQt;

// What the window needs from the rest of the program; every part may be absent.
struct RUserplaylisteHooks {
    // The console's continuous play from the playlist ("PN"), before the play button plays.
    std::function<void()> continuousPlay;
    // Dropped files are ignored while the main window is disabled.
    std::function<bool()> mainWindowEnabled;
    // "Playliste drucken": the list print for this list.
    std::function<void()> print;
};

// The tool bar's hints, tags 1 to 7.
inline constexpr std::array<const char*, 7> kPlaylistToolHints{
    "Datei abspielen (Doppelklick)",
    "Datei Info / Tageditor",
    "Datei vorhöhren (auf optionaler 2. Soundkarte) (='<'-Taste)",
    "Datei aus Liste entfernen",
    "Alle Dateien aus Liste entfernen",
    "Alle Dateien der Playliste an einen anderen Ort kopieren",
    "Paylistendateimenü (laden, speichern, löschen, importieren, ...)"};

class TuserplaylisteQt : public QWidget {
    Q_OBJECT

  public:
    explicit TuserplaylisteQt(TUserPlaylist& list, QWidget* parent = nullptr);
    ~TuserplaylisteQt() override;

    TUserPlaylist& list() { return list_; }
    TUserPlaylistModel& model() { return *model_; }
    TUserPlaylistView& view() { return *view_; }
    QMenu& fileMenu() { return *fileMenu_; }
    QMenu& contextMenu() { return *contextMenu_; }
    void setHooks(RUserplaylisteHooks hooks) { hooks_ = std::move(hooks); }
    void setImportExport(TuserplaylistenimportQt* import, TuserplaylistenexportQt* exporter);

    // Prepares the window (size, docked place, font, mode buttons) and shows it when `vis`.
    void anzeigen(bool vis);
    // Below the main window at its left edge; with `groesseauch` also its width and 200
    // pixels (at 96 dpi) high.
    void setposition(bool groesseauch);
    // Column widths from Spaltenposition.
    void setgrid();
    // Docks below this window and follows its moves and resizes.
    void follow(QWidget* mainWindow);
    // The count label from the list (the status timer's tick).
    void statustimerTimer();

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Layout and wiring (userplayliste_qt.cpp).
    QWidget* buildControlRow();
    void wireView();
    void wireKeys();
    void setMode(int mode);
    void playButton();
    void dropFiles(const QStringList& files);
    void removeCurrent();
    // Tool bar and menus (userplayliste_menus.cpp).
    void buildToolBar();
    void buildMenus();
    void runTool(int tag);
    void loadPlaylist(bool append);
    void savePlaylist();
    void deletePlaylist();
    std::string choosePlaylistFile(const char* title, bool save, const std::string& start);

    TUserPlaylist& list_;
    RUserplaylisteHooks hooks_;
    TUserPlaylistModel* model_ = nullptr;
    TUserPlaylistView* view_ = nullptr;
    QRadioButton* modePlaylist_ = nullptr;
    QRadioButton* modeWaitlist_ = nullptr;
    QLabel* count_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    std::array<QToolButton*, 7> tools_{};
    QMenu* fileMenu_ = nullptr;
    QMenu* contextMenu_ = nullptr;
    QTimer statustimer_;
    QPointer<QWidget> mainWindow_;
    TuserplaylistenimportQt* import_ = nullptr;
    TuserplaylistenexportQt* export_ = nullptr;
    std::string lastOpened_;  // the save dialog proposes it
    bool closing_ = false;
};

}  // namespace pk
