// The main window's commands: the result grid's keys and mouse, the context menu, the tool bar,
// the shortcuts and sorting, all handed to TMainCommands; and what the commands ask of the window.
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>

#include "app/ui/index_host.h"
#include "app/ui/infothread_host.h"
#include "app/ui/mainform.h"
#include "app/ui/picview.h"
#include "app/ui/playback_host.h"
#include "app/ui/playlist_host.h"
#include "app/ui/program_windows.h"
#include "app/ui/tageditor_host.h"
#include "app/ui/waitpanel.h"
#include "app/ui/zwischenablagewahl.h"
#include "platform/actiontrace.h"
#include "platform/ui/background_task.h"
#include "platform/ui/clipboard_files.h"
#include "platform/ui/statusdlg_qt.h"
#include "platform/ui/two_half_button.h"
#include "playback/ui/mpc_panel.h"
#include "search/query/search_control.h"
#include "search/resultgrid/resultgrid_sort.h"
#include "search/ui/resultgrid_model.h"
#include "search/ui/resultgrid_view.h"
#include "search/ui/search_panel.h"
#include "search/ui/sort_menu.h"
#include "search/ui/zinfviewer.h"
#include "settings/konfig.h"

namespace pk {

namespace {

// The console's title choice that takes the next row of the result grid.
constexpr int32_t kTitleModeResultGrid = 1;

// The length is passed explicitly because a string_view need not end in a null character.
QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// Every action is dropped when there are no commands or while a search or grid work runs. Import,
// copy/move, print and export open their named windows instead of calling a command.
void TMainform::run(TMainAction action) {
    if (!commands_ || searching_)
        return;
    TMainCommands& c = *commands_;
    switch (action) {
        case TMainAction::play:
            c.play(0);
            break;
        case TMainAction::appendPlaylist:
            c.append();
            break;
        case TMainAction::prelisten:
            c.prelisten();
            break;
        case TMainAction::tagEditor: {
            int32_t row = currentRow();
            tagEditor().editloop(row);
            // The row is set back as current after the editor loop, which receives the variable.
            setCurrentRow(row);
            break;
        }
        case TMainAction::infoBox:
            c.infoBox();
            break;
        case TMainAction::mark:
            c.toggleMark();
            break;
        case TMainAction::markAll:
            c.markAll();
            break;
        case TMainAction::unmarkAll:
            c.unmarkAll();
            break;
        case TMainAction::markImport:
            showWindow("Tmarkierungsimport", true);
            break;
        case TMainAction::appendMarked:
            c.appendMarked();
            break;
        case TMainAction::appendShown:
            c.appendAllShown();
            break;
        case TMainAction::copyMove:
            showWindow("TDateicopy", true);
            break;
        case TMainAction::fastCopy:
            c.fastCopy();
            break;
        case TMainAction::deleteFile:
            c.deleteFile();
            break;
        case TMainAction::deleteMarked:
            c.deleteMarked();
            break;
        case TMainAction::coverFromFolder:
            c.coverFromFolder();
            break;
        case TMainAction::openWith:
            c.openWith();
            break;
        case TMainAction::clipboard:
            c.copyToClipboard();
            break;
        case TMainAction::openFolder:
            c.openFolder();
            break;
        case TMainAction::print:
            showWindow("Tprintform", true);
            break;
        case TMainAction::exportList:
            showWindow("Texportliste", true);
            break;
        case TMainAction::playingTime:
            c.totalPlayingTime();
            break;
    }
}

// Each grid signal is routed to run() or a command. Play calls activate directly and so checks
// searching_ itself.
void TMainform::wireResultGrid() {
    TResultGridView* g = grid_;
    connect(g, &TResultGridView::playRequested, this, [this] {
        if (commands_ && !searching_)
            commands_->activate();
    });
    connect(g, &TResultGridView::appendPlaylistRequested, this,
            [this] { run(TMainAction::appendPlaylist); });
    connect(g, &TResultGridView::markToggleRequested, this, [this] { run(TMainAction::mark); });
    connect(g, &TResultGridView::appendPlayer1Requested, this, [this] {
        if (commands_)
            commands_->appendToPlayer(1);
    });
    connect(g, &TResultGridView::appendPlayer2Requested, this, [this] {
        if (commands_)
            commands_->appendToPlayer(2);
    });
    connect(g, &TResultGridView::prelistenRequested, this, [this] { run(TMainAction::prelisten); });
    connect(g, &TResultGridView::deleteFileRequested, this,
            [this] { run(TMainAction::deleteFile); });
    connect(g, &TResultGridView::searchTextTyped, this,
            [this](const QString& text) { search_->appendToTerm(text); });
    connect(g, &TResultGridView::searchFocusWanted, this, [this] { search_->focusInputAtEnd(); });
    connect(g, &TResultGridView::contextMenuWanted, this,
            [this](const QPoint& at) { showContextMenu(at); });
    // A click closes the sort menu. It refills the info viewer only when that viewer is visible.
    connect(g, &TResultGridView::gridClicked, this, [this](int row) {
        sortMenu_->close();
        if (windows_ && windows_->isVisible(kZinfviewerName)) {
            if (auto* box = windows_->as<Tzinfviewer>(kZinfviewerName))
                box->fill(row);
        }
    });
    // An empty string is returned for a path that lokaledatei rejects; otherwise the row's path is
    // returned.
    g->setDragFile([this](int32_t row) {
        std::string path = results_->lesedaten(ld_pfad, row);
        // A drag never asks the browser to fetch a link.
        if (!lokaledatei(path, konfig().DOWNLOADDIR, [](const std::string&) { return false; }))
            return std::string();
        return path;
    });
    connect(columnButton_, &TTwoHalfButton::halfClicked, this,
            [this](bool lefthalf) { columnWidthButtonClicked(lefthalf); });
    connect(sortMenu_, &TSortMenu::sortChosen, this, [this](int kind, bool ascending) {
        // The direction is stored before sortBy, so it is already in the settings when the sort
        // runs.
        konfigUpdate([&](RKonfig& cfg) { cfg.sortaufsteigend = ascending; });
        sortBy(kind);
    });
    // Shuffling keeps the stored direction unchanged.
    connect(sortMenu_, &TSortMenu::shuffleChosen, this, [this] { sortBy(rs_mischen); });
    // A change of direction alone is only stored; no sort runs.
    connect(sortMenu_, &TSortMenu::directionChanged, this, [](bool ascending) {
        konfigUpdate([&](RKonfig& cfg) { cfg.sortaufsteigend = ascending; });
    });
}

// The window's own keys; Ctrl+D does nothing on purpose.
void TMainform::wireShortcuts() {
    // The shortcut is parented to the window, which owns it. Its window context makes it fire
    // anywhere in this window.
    auto add = [this](QKeySequence keys, auto then) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, then);
    };
    add(QKeySequence(Qt::Key_F1), [this] {
        if (commands_)
            commands_->help();
    });
    add(QKeySequence(Qt::Key_F3), [this] {
        if (windows_ && windows_->isVisible("Tuserplayliste"))
            windows_->window("Tuserplayliste")->activateWindow();
    });
    // The menu opens at the window's top-left corner.
    add(QKeySequence(Qt::Key_F11), [this] { showContextMenu(mapToGlobal(QPoint(0, 0))); });
    add(QKeySequence(Qt::CTRL | Qt::Key_C), [this] {
        // Copies files only while the result grid has focus.
        if (grid_ && grid_->hasFocus())
            run(TMainAction::clipboard);
    });
    add(QKeySequence(Qt::CTRL | Qt::Key_F), [this] {
        if (playback_ && playback_->opened())
            playback_->controls().btnautofade();
    });
    add(QKeySequence(Qt::CTRL | Qt::Key_I), [this] { showWindow("Tinfoform", true); });
    add(QKeySequence(Qt::CTRL | Qt::Key_K), [this] { run(TMainAction::fastCopy); });
    add(QKeySequence(Qt::CTRL | Qt::Key_M), [this] { showWindow("Tmemoryinfo", true); });
    add(QKeySequence(Qt::CTRL | Qt::Key_T), [this] { toTray(); });
    add(QKeySequence(Qt::CTRL | Qt::Key_D), [] {});
}

// The context menu in its two columns: the second column is a submenu-free break, drawn as a
// separator with the entries after it (Qt menus have no columns).
void TMainform::showContextMenu(const QPoint& globalPos) {
    // The menu is built anew on each call and destroyed when exec returns. The menu's exec blocks
    // until an entry is chosen or the menu is dismissed.
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("PopupMenu1"));
    menu.setAccessibleName(QStringLiteral("Kontextmenü"));
    for (const RMenuEntry& entry : kResultGridMenu) {
        if (entry.separatorBefore || entry.newColumn)
            menu.addSeparator();
        QAction* action = menu.addAction(qs(entry.caption));
        // The command is captured by value, so each entry keeps its own action after the loop
        // moves on.
        connect(action, &QAction::triggered, this,
                [this, command = entry.action] { run(command); });
    }
    sortMenu_->close();
    menu.exec(globalPos);
}

// Pointing at or clicking a tool button: the current row stays inside the visible rows.
void TMainform::keepCurrentRowVisible() {
    // rowAt gives -1 when no row lies at that point. With no row at the top, nothing is done.
    if (!grid_ || results_->rowcount() == 0)
        return;
    const int top = grid_->rowAt(0);
    const int bottom = grid_->rowAt(grid_->viewport()->height() - 1);
    if (top < 0)
        return;
    // If no row reaches the bottom of the viewport, the last row counts as the bottom. Example:
    // top 10 and bottom 29 give 20 visible rows; 5 rows, top 0 and bottom -1 give 5.
    const int visible = (bottom < 0 ? results_->rowcount() - 1 : bottom) - top + 1;
    const int32_t row = rowKeptVisible(currentRow(), top, visible);
    // setCurrentRow is called only when rowKeptVisible returns a different row.
    if (row != currentRow())
        setCurrentRow(row);
}

// A second call closes an open menu. Otherwise the menu opens at the search panel's bottom-right
// corner, in the central widget's coordinates, with the stored direction.
void TMainform::openSortMenu() {
    if (sortMenu_->isOpen()) {
        sortMenu_->close();
        return;
    }
    const QPoint corner =
        search_->mapTo(centralWidget(), QPoint(search_->width(), search_->height()));
    sortMenu_->open(corner, konfig().sortaufsteigend);
}

void TMainform::sortBy(int kind) {
    if (!commands_ || searching_)
        return;
    commands_->sort(kind);
}

void TMainform::columnWidthButtonClicked(bool lefthalf) {
    if (!commands_ || !grid_)
        return;
    const int width = columnButton_->width();
    // The left half reports x = 0 and the right half x = width - 1, together with the button's
    // width and the viewport's width.
    commands_->columnWidthButton(lefthalf ? 0 : width - 1, width, grid_->viewport()->width());
    grid_->applyColumnLayout();
    if (playlistHost_ && playlistHost_->window())
        playlistHost_->window()->setgrid();  // the playlist grid follows
}

// --- TMainCommandHost ---

// A sort moves every row of the grid: it runs on a worker while the grid and the controls that
// reach it rest, as during a search; the window keeps painting.
void TMainform::runGridWork(std::function<void()> work, std::function<void()> done) {
    // The flags are set and the model suspended before the worker starts. Meanwhile run, sortBy
    // and the album search return early.
    searching_ = true;
    setSearchBusy(true);
    gridModel_->suspend();
    // Completion resumes the model and clears the flags before done runs, so done sees a usable
    // grid. Focus returns to the grid last.
    runInBackground(this, std::move(work), [this, done = std::move(done)] {
        gridModel_->resume();
        setSearchBusy(false);
        searching_ = false;
        done();
        focusResultGrid();
    });
}

// Gives -1 when there is no grid.
int32_t TMainform::currentRow() {
    return grid_ ? grid_->currentRow() : -1;
}

// A row outside the grid's range is ignored; a valid one is made current and scrolled into view.
void TMainform::setCurrentRow(int32_t row) {
    if (!grid_ || row < 0 || row >= results_->rowcount())
        return;
    grid_->setCurrentIndex(grid_->model()->index(row, 0));
    grid_->scrollTo(grid_->model()->index(row, 0));
}

void TMainform::focusGrid() {
    focusResultGrid();
}

void TMainform::focusResultGrid() {
    // Focus moves only while the window is visible and enabled.
    if (grid_ && QWidget::isVisible() && isEnabled())
        grid_->setFocus();
}

bool TMainform::mainWindowVisible() {
    return QWidget::isVisible();
}

bool TMainform::mainWindowEnabled() {
    return isEnabled();
}

void TMainform::showWaitPanel() {
    waitPanel_->showPanel();
}

void TMainform::hideWaitPanel() {
    waitPanel_->hidePanel();
}

void TMainform::tickWaitPanel() {
    waitPanel_->tick();
}

void TMainform::stopInfoThread() {
    if (info_)
        info_->stop();
}

void TMainform::stopInfoThreadTraced(std::string_view text) {
    trace(text);
    stopInfoThread();
}

void TMainform::startInfoThread() {
    // The thread starts only when Zusatzinfosladen is set in the settings.
    if (info_ && konfig().Zusatzinfosladen)
        info_->start();
}

bool TMainform::infoThreadReading() {
    return info_ && info_->reading();
}

void TMainform::rerunSearch() {
    // The commands go on right after: the walk runs here, not on the worker.
    if (!searchControl_)
        return;
    // The album letter comes from the settings, not from the panel.
    RSuchoptionen letters = search_->options();
    letters.album = konfig().Suchalbum;
    // A copy of the stored search terms, so whatever ladenundsuchen does with it never reaches the
    // settings.
    auto history = konfig().suchbegriff;
    search_->setHitCount(
        searchControl_->ladenundsuchen(search_->term(), letters, search_->allIndexes(), &history));
}

// Empty when there is no result grid.
std::string TMainform::hitCountText() {
    return results_ ? trefferanzeige(*results_) : std::string();
}

void TMainform::putFilesOnClipboard(const std::vector<std::string>& files) {
    copyFilesToClipboard(files);
}

int TMainform::chooseClipboardScope() {
    return Tzwischenablagewahl::ask(this);
}

// Does nothing when there is no window list or no picture viewer.
void TMainform::showPicture(const std::string& path) {
    if (auto* viewer = windows_ ? windows_->as<Tpicview>("Tpicview") : nullptr)
        viewer->showPicture(path);
}

void TMainform::showInfoBox(int32_t row) {
    if (auto* box = windows_ ? windows_->as<Tzinfviewer>(kZinfviewerName) : nullptr)
        box->showrow(row);
}

TStatusdlg& TMainform::statusDialog() {
    static TStatusdlgModel detached;  // no window yet (tests without the other windows)
    // Without a status window, the function-static model is returned. It lives as long as the
    // program and is shared by every such call.
    auto* status = windows_ ? windows_->as<TStatusdlgQt>("TStatusdlg") : nullptr;
    return status ? static_cast<TStatusdlg&>(status->model()) : detached;
}

void TMainform::consoleMonitorOff() {
    if (playback_ && playback_->opened())
        playback_->mpc().monitoraus();
}

void TMainform::consoleContinuousPlay() {
    // The console's continuous play takes its titles from the result grid's next rows.
    if (playback_ && playback_->opened())
        playback_->controls().continuousplay(kTitleModeResultGrid);
}

}  // namespace pk
