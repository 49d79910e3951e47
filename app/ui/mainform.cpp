#include "app/ui/mainform.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QThread>
#include <QVBoxLayout>

#include "app/ui/index_host.h"
#include "app/ui/infothread_host.h"
#include "app/ui/listwindows_host.h"
#include "app/ui/meldungsdialog.h"
#include "app/ui/playback_host.h"
#include "app/ui/playlist_host.h"
#include "app/ui/program_windows.h"
#include "app/ui/remote_host.h"
#include "app/ui/tageditor_host.h"
#include "app/ui/tray.h"
#include "app/ui/welcome.h"
#include "app/ui/window_placement_qt.h"
#include "indexing/ui/indexwindows.h"
#include "indexing/ui/statusframe_qt.h"
#include "playback/ui/mpc_panel.h"
#include "playlists/userplaylist_unit.h"
#include "search/query/search_control.h"
#include "search/resultgrid/resultgrid_unit.h"
#include "search/ui/resultgrid_model.h"
#include "search/ui/resultgrid_view.h"
#include "search/ui/search_panel.h"
#include "search/ui/zinfviewer.h"
#include "settings/konfig.h"

namespace pk {

TMainform::TMainform(StartupServices& services) : startup_(*this, services) {
    setObjectName(QStringLiteral("Mainform"));
    buildLayout();
    playback_ = std::make_unique<TPlaybackHost>(*playerConsole_);
    starttimer_.setInterval(100);
    starttimer_.setSingleShot(true);
    connect(&starttimer_, &QTimer::timeout, this, [this] { startup_.starttimerTimer(); });
    Mainformenabledtimer_.setInterval(100);
    connect(&Mainformenabledtimer_, &QTimer::timeout, this,
            [this] { startup_.MainformenabledtimerTimer(); });
    Starttimer_einfuehrung_.setInterval(100);
    Starttimer_einfuehrung_.setSingleShot(true);
    connect(&Starttimer_einfuehrung_, &QTimer::timeout, this,
            [this] { startup_.Starttimer_einfuehrungTimer(); });
}

// The interface goes first: it reaches into the console. The information thread ends before
// the grid it fills, the grid before the index it points into.
TMainform::~TMainform() {
    remote_.reset();
    commands_.reset();
    playlistHost_.reset();
    playlist_.reset();
    indexWindows_.reset();
    info_.reset();
    searchControl_.reset();
    playback_.reset();
    delete grid_;
    gridModel_.reset();
    results_.reset();
    index_.reset();
}

void TMainform::attachWindows(TProgramWindows* windows) {
    windows_ = windows;
    attachPlaylistWindows();
    if (results_) {
        const std::string ini = iniPath();
        RZinfviewerPlacement placement{
            [ini](QWidget& w, int width, int height) {
                restoreQtPlacement(w, ini, kZinfviewerName, konfig().dpiscaling, width, height);
            },
            [ini](const QWidget& w) {
                saveQtPlacement(w, ini, kZinfviewerName, konfig().dpiscaling, nullptr);
            }};
        windows_->adopt(kZinfviewerName, std::make_unique<Tzinfviewer>(*results_, placement));
        openAlbumExplorer();
        adoptListWindows(*this, *windows_);
    }
    if (results_)
        attachDialogs();
    if (auto* welcome = windows_->as<Teinfuehrung>("Teinfuehrung")) {
        connect(welcome, &Teinfuehrung::indexCreationWanted, this, [this] { openIndexCreation(); });
    }
}

bool TMainform::FormCreate(const RStartupInput& input) {
    return startup_.FormCreate(input);
}

void TMainform::closeEvent(QCloseEvent* event) {
    // A search walk on its worker uses the index and the grid: let it end first.
    while (searching_)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    startup_.FormCloseQuery();
    if (windows_)
        windows_->hideAll();
    event->accept();
    Q_EMIT closed();
}

// The application window state that other programs ask for follows the user's own minimise
// and restore too.
void TMainform::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !remote_)
        return;
    if (windowState() & Qt::WindowMinimized)
        remote_->setApplicationState(2);
    else if (QWidget::isVisible())
        remote_->setApplicationState(1);
}

// The layout's needs change as parts show and hide (the console's decks, the logo); the window
// never gets smaller than they are, nor than 680 × 400. A fixed minimum alone would let the
// layout cut the captions of the search options and squeeze the buttons.
bool TMainform::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::LayoutRequest && keepsMinimumSize_)
        keepMinimumSize();
    return handled;
}

void TMainform::keepMinimumSize() {
    keepsMinimumSize_ = true;
    const QSize needed = minimumSizeHint().expandedTo(QSize(kMainformMinWidth, kMainformMinHeight));
    if (minimumSize() != needed)
        setMinimumSize(needed);
}

void TMainform::setCaption(std::string_view caption) {
    setWindowTitle(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
}

void TMainform::showLogo(std::string_view text) {
    logo_->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    logo_->show();
}

void TMainform::showNotice(std::string_view text) {
    if (auto* notice = windows_ ? windows_->as<TMeldungsdialog>("TMeldungsdialog") : nullptr)
        notice->showText(text);
}

// A plain pause: handling events here would let a close run in the middle of the start.
void TMainform::wait(int milliseconds) {
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

bool TMainform::isVisible(HostWindow window) {
    switch (window) {
        case HostWindow::Main:
            return QWidget::isVisible();
        case HostWindow::Playlist:
            return windows_ && windows_->isVisible("Tuserplayliste");
        case HostWindow::IndexProgress:
            return indexWindows_ && indexWindows_->statusWindow().isVisible();
        case HostWindow::StatusDialog:
            return windows_ && windows_->isVisible("TStatusdlg");
        case HostWindow::TagEditor:
            return tagEditor_ && tagEditor_->visible();
    }
    return false;
}

int TMainform::playlistRowCount() {
    return playlist_ ? playlist_->rowcount() : 0;
}

void TMainform::selectPlaylistRow(int row) {
    if (playlist_)
        playlist_->setcursor(row);
}

std::string TMainform::indexSelectorText() {
    return search_->indexText();
}

void TMainform::setWindowsEnabled(bool enabled) {
    setEnabled(enabled);
    if (!windows_)
        return;
    for (const char* name : {"TAlbenExplorer", "Tuserplayliste"}) {
        if (windows_->isVisible(name))
            windows_->window(name)->setEnabled(enabled);
    }
}

}  // namespace pk
