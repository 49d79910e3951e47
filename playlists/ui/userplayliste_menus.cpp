// The playlist window's tool bar, context menu and file menu ("Playlistendateimenü").
#include <QAction>
#include <QEvent>
#include <QStyle>

#include "platform/dialogs.h"
#include "platform/paths.h"
#include "playlists/playlist_messages.h"
#include "playlists/ui/playlistexport_qt.h"
#include "playlists/ui/playlistimport_qt.h"
#include "playlists/ui/userplaylist_view.h"
#include "playlists/ui/userplayliste_qt.h"
#include "playlists/userplaylist_unit.h"

namespace pk {

namespace {

constexpr const char* kFileMenuTitle = "Playlistendateimenü";

// Moves the cursor into the visible part of the list when a tool button is hovered.
class TCursorIntoView : public QObject {
  public:
    TCursorIntoView(TUserPlaylistView& view, QObject* parent) : QObject(parent), view_(view) {}

  protected:
    // Only Enter events act; the base result is returned, so the hover still reaches the button.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Enter)
            view_.cursorIntoView();
        return QObject::eventFilter(watched, event);
    }

  private:
    TUserPlaylistView& view_;
};

// Each action gets an object name besides its caption; the action is returned for the caller to
// connect.
QAction* addItem(QMenu& menu, const char* caption, const char* name) {
    QAction* action = menu.addAction(QString::fromUtf8(caption));
    action->setObjectName(QString::fromUtf8(name));
    return action;
}

}  // namespace

void TuserplaylisteQt::buildToolBar() {
    toolBar_ = new QToolBar(this);
    toolBar_->setObjectName(QStringLiteral("ToolBar1"));
    toolBar_->setAccessibleName(QStringLiteral("Werkzeugleiste"));
    toolBar_->setIconSize(QSize(16, 16));
    // One standard icon per tool button in tag order; its seven entries match tools_ and
    // kPlaylistToolHints, which the loop reads with the same index.
    const std::array<QStyle::StandardPixmap, 7> icons{
        QStyle::SP_MediaPlay,           QStyle::SP_FileDialogInfoView, QStyle::SP_MediaVolume,
        QStyle::SP_DialogDiscardButton, QStyle::SP_TrashIcon,          QStyle::SP_DirOpenIcon,
        QStyle::SP_FileDialogListView};
    // One filter shared by all buttons and parented to the window, holding a reference to the
    // view, so view_ must already exist here.
    auto* hover = new TCursorIntoView(*view_, this);
    for (size_t i = 0; i < tools_.size(); ++i) {
        auto* button = new QToolButton(toolBar_);
        // Tags start at 1: index 0 gets tag 1 and index 6 tag 7, matching the cases in runTool and
        // the names ToolButton1 to ToolButton7.
        const int tag = static_cast<int>(i) + 1;
        const QString hint = QString::fromUtf8(kPlaylistToolHints[i]);
        button->setObjectName(QStringLiteral("ToolButton%1").arg(tag));
        button->setIcon(style()->standardIcon(icons[i]));
        button->setToolTip(hint);
        button->setStatusTip(hint);
        button->setAccessibleName(hint);
        button->installEventFilter(hover);
        // The tag is captured by value, so each button runs its own case.
        connect(button, &QToolButton::clicked, this, [this, tag] { runTool(tag); });
        toolBar_->addWidget(button);
        tools_[i] = button;
    }
    toolBar_->addSeparator();  // the spacer
}

void TuserplaylisteQt::runTool(int tag) {
    // Every tool first brings the cursor into the visible rows, so the command acts on a row the
    // user can see.
    view_->cursorIntoView();
    switch (tag) {
        case 1:
            return list_.playcurrent();
        case 2:
            return list_.dateiinfo();
        case 3:
            return list_.vorhoeren();
        case 4:
            return removeCurrent();
        case 5:
            return list_.removeall();
        case 6:
            return list_.copyall();
        case 7:
            // Tag 7 opens the file menu below its own button: the point (0, height) is the
            // button's bottom-left corner, mapped to global coordinates.
            return fileMenu_->popup(tools_[6]->mapToGlobal(QPoint(0, tools_[6]->height())));
        default:
            // Tags outside 1 to 7 do nothing.
            return;
    }
}

void TuserplaylisteQt::buildMenus() {
    fileMenu_ = new QMenu(QString::fromUtf8(kFileMenuTitle), this);
    fileMenu_->setObjectName(QStringLiteral("Playlistendateimenue"));
    connect(addItem(*fileMenu_, "Playliste laden", "mi_laden"), &QAction::triggered, this,
            [this] { loadPlaylist(false); });
    connect(addItem(*fileMenu_, "Playliste laden (hinzufügen)", "mi_hinzufuegen"),
            &QAction::triggered, this, [this] { loadPlaylist(true); });
    connect(addItem(*fileMenu_, "Playliste speichern", "mi_speichern"), &QAction::triggered, this,
            [this] { savePlaylist(); });
    connect(addItem(*fileMenu_, "Playliste löschen", "mi_loeschen"), &QAction::triggered, this,
            [this] { deletePlaylist(); });
    fileMenu_->addSeparator();
    connect(addItem(*fileMenu_, "Playliste importieren", "mi_importieren"), &QAction::triggered,
            this, [this] {
                // The import and export windows come through setImportExport; while they are unset
                // these items do nothing.
                if (import_)
                    import_->anzeigen();
            });
    connect(addItem(*fileMenu_, "Playliste exportieren", "mi_exportieren"), &QAction::triggered,
            this, [this] {
                if (export_)
                    export_->Anzeigen();
            });
    fileMenu_->addSeparator();
    connect(addItem(*fileMenu_, "Playliste drucken", "mi_drucken"), &QAction::triggered, this,
            [this] {
                // Without a print hook the item does nothing.
                if (hooks_.print)
                    hooks_.print();
            });

    contextMenu_ = new QMenu(this);
    contextMenu_->setObjectName(QStringLiteral("PopupMenu1"));
    QMenu& m = *contextMenu_;
    connect(addItem(m, "Datei abspielen (Doppelklick)", "mi_abspielen"), &QAction::triggered, this,
            [this] { list_.playcurrent(); });
    connect(addItem(m, "Datei vorhören (='-' Taste)", "mi_vorhoeren"), &QAction::triggered, this,
            [this] { list_.vorhoeren(); });
    connect(addItem(m, "Datei Info / Tag-Editor", "mi_dateiinfo"), &QAction::triggered, this,
            [this] { list_.dateiinfo(); });
    m.addSeparator();
    connect(addItem(m, "Datei aus Liste entfernen", "mi_entfernen"), &QAction::triggered, this,
            [this] { removeCurrent(); });
    connect(addItem(m, "Alle Dateien aus Liste entfernen", "mi_alleentfernen"), &QAction::triggered,
            this, [this] { list_.removeall(); });
    connect(addItem(m, "Playliste leeren", "mi_leeren"), &QAction::triggered, this,
            [this] { list_.leeren(); });
    m.addSeparator();
    connect(addItem(m, "Playliste nach einem Schlagwort durchsuchen (=F3-Taste)", "mi_suchen"),
            &QAction::triggered, this, [this] { list_.upsuche(); });
    connect(addItem(m, "Dateien dieser Playliste an einen anderen Ort kopieren", "mi_kopieren"),
            &QAction::triggered, this, [this] { list_.copyall(); });
    connect(
        addItem(m, "Dateien dieser Playliste in die Zwischenablage kopieren", "mi_zwischenablage"),
        &QAction::triggered, this, [this] { list_.clipboard(); });
    connect(addItem(m, "Dateigröße aller Dateien der Playliste bestimmen", "mi_groesse"),
            &QAction::triggered, this, [this] { list_.totalsize(); });
    connect(addItem(m, "Playliste überprüfen / reparieren", "mi_reparieren"), &QAction::triggered,
            this, [this] { list_.checkrepair(); });
    m.addSeparator();
    // The file menu also hangs at the end of the context menu, so both tool button 7 and the right
    // click reach the same actions.
    m.addMenu(fileMenu_);
}

std::string TuserplaylisteQt::choosePlaylistFile(const char* title, bool save,
                                                 const std::string& start) {
    FileRequest request;
    request.title = title;
    request.filter = std::string(plmsg::kFileFilter);
    // An empty start falls back to the playlist folder.
    request.start = start.empty() ? list_.playlistfolder() : start;
    request.save = save;
    // The callers treat an empty result as a dialog closed without a choice.
    return dialogs().chooseFile(request);
}

void TuserplaylisteQt::loadPlaylist(bool append) {
    const std::string file =
        choosePlaylistFile(append ? "Playliste laden (hinzufügen)" : "Playliste laden", false, {});
    if (file.empty())
        return;
    // Only a file actually chosen is remembered, so a cancelled load keeps the previous proposal
    // for the save dialog.
    lastOpened_ = file;
    list_.menuladen(file, append);
}

// The save dialog proposes the file chosen last; a name without extension gets ".m3u".
void TuserplaylisteQt::savePlaylist() {
    std::string file = choosePlaylistFile("Playliste speichern", true, lastOpened_);
    if (file.empty())
        return;
    // Example: "party" becomes "party.m3u", while "party.pls" stays as chosen.
    if (extractFileExt(file).empty())
        file += ".m3u";
    list_.menuspeichern(file);
}

void TuserplaylisteQt::deletePlaylist() {
    const std::string file = choosePlaylistFile("Playliste löschen", false, {});
    // Without a chosen file nothing is deleted.
    if (!file.empty())
        list_.menuloeschen(file);
}

}  // namespace pk
