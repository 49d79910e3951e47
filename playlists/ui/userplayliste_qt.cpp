/*
 * Builds the playlist window: a control row, the tool bar and the grid stacked vertically, then
 * the menus, view signals and window shortcuts, each forwarding to a call of the playlist logic. A
 * half-second timer refreshes the count label from the list. The window docks under a followed
 * main window through an event filter on that window's moves and resizes. Its show, hide and close
 * events switch drop acceptance on and off and decide when the default list is saved.
 */
#include "playlists/ui/userplayliste_qt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

#include "playlists/playlist_messages.h"
#include "playlists/ui/userplaylist_model.h"
#include "playlists/ui/userplaylist_view.h"
#include "playlists/userplaylist_unit.h"
#include "settings/konfig.h"

namespace pk {

namespace {

constexpr int kMinWidth = 400;
constexpr int kMinHeight = 200;
constexpr int kStatusIntervalMs = 500;
constexpr const char* kPlayHint = "fortlaufende Wiedergabe der Playliste ";

QPushButton* captionButton(const char* caption, const char* name, QWidget* parent) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromUtf8(name));
    button->setAccessibleName(button->text());
    return button;
}

}  // namespace

// The Qt::Window flag makes it a top-level window of its own even when it has a parent.
TuserplaylisteQt::TuserplaylisteQt(TUserPlaylist& list, QWidget* parent)
    : QWidget(parent, Qt::Window), list_(list) {
    setObjectName(QStringLiteral("userplayliste"));
    setWindowTitle(QStringLiteral("Playliste"));
    setMinimumSize(kMinWidth, kMinHeight);
    model_ = new TUserPlaylistModel(list_, this);
    view_ = new TUserPlaylistView(*model_, this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    buildToolBar();
    layout->addWidget(buildControlRow());
    layout->addWidget(toolBar_);
    layout->addWidget(view_, 1);
    buildMenus();
    wireView();
    wireKeys();

    statustimer_.setObjectName(QStringLiteral("statustimer"));
    statustimer_.setInterval(kStatusIntervalMs);
    connect(&statustimer_, &QTimer::timeout, this, [this] { statustimerTimer(); });
    statustimer_.start();
    // One immediate update fills the count label before the first tick, 500 ms later.
    statustimerTimer();
}

TuserplaylisteQt::~TuserplaylisteQt() {
    // mainWindow_ is a QPointer, so a main window already destroyed reads as null and is skipped.
    if (mainWindow_)
        mainWindow_->removeEventFilter(this);
}

QWidget* TuserplaylisteQt::buildControlRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    modePlaylist_ = new QRadioButton(QStringLiteral("Playliste"), row);
    modePlaylist_->setObjectName(QStringLiteral("rb_playliste"));
    modePlaylist_->setAccessibleName(modePlaylist_->text());
    modeWaitlist_ = new QRadioButton(QStringLiteral("Warteliste"), row);
    modeWaitlist_->setObjectName(QStringLiteral("rb_warteliste"));
    modeWaitlist_->setAccessibleName(modeWaitlist_->text());
    // Only the button becoming checked acts; the one unchecked by the exclusive pair is ignored,
    // so each switch calls setMode once.
    connect(modePlaylist_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            setMode(0);
    });
    connect(modeWaitlist_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            setMode(1);
    });
    auto* prev = captionButton("Vorh.", "b_vorh", row);
    auto* next = captionButton("Nächst.", "b_naechst", row);
    auto* play = captionButton("Absp.", "b_abspielen", row);
    play->setToolTip(QString::fromUtf8(kPlayHint));
    connect(prev, &QPushButton::clicked, this, [this] { list_.prevnext(-1); });
    connect(next, &QPushButton::clicked, this, [this] { list_.prevnext(1); });
    connect(play, &QPushButton::clicked, this, [this] { playButton(); });
    count_ = new QLabel(row);
    count_->setObjectName(QStringLiteral("lbl_anzahl"));
    count_->setAccessibleName(QStringLiteral("Anzahl"));
    for (QWidget* w :
         std::initializer_list<QWidget*>{modePlaylist_, modeWaitlist_, prev, next, play})
        layout->addWidget(w);
    layout->addStretch(1);
    layout->addWidget(count_);
    modePlaylist_->setChecked(true);
    return row;
}

void TuserplaylisteQt::wireView() {
    connect(view_, &TUserPlaylistView::playRequested, this, [this] { list_.playcurrent(); });
    connect(view_, &TUserPlaylistView::prelistenRequested, this, [this] { list_.vorhoeren(); });
    connect(view_, &TUserPlaylistView::removeRequested, this, [this] { removeCurrent(); });
    connect(view_, &TUserPlaylistView::filesDropped, this,
            [this](const QStringList& files) { dropFiles(files); });
    connect(view_, &TUserPlaylistView::contextMenuWanted, this,
            [this](const QPoint& at) { contextMenu_->popup(at); });
}

void TuserplaylisteQt::wireKeys() {
    // Each shortcut is window-wide, so it fires while any widget of this window has focus.
    auto add = [this](QKeySequence keys, auto then) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, then);
    };
    add(QKeySequence(Qt::Key_F3), [this] { list_.upsuche(); });
    add(QKeySequence(Qt::CTRL | Qt::Key_C), [this] { list_.clipboard(); });
    add(QKeySequence(Qt::Key_F11), [this] { contextMenu_->popup(mapToGlobal(QPoint(0, 0))); });
}

void TuserplaylisteQt::setMode(int mode) {
    // The configuration is written only when the mode actually changes.
    if (konfig().userplaylistemode != mode)
        konfigUpdate([mode](RKonfig& cfg) { cfg.userplaylistemode = mode; });
}

void TuserplaylisteQt::playButton() {
    // Continuous play is started first when the hook exists; the current entry is played either
    // way.
    if (hooks_.continuousPlay)
        hooks_.continuousPlay();
    list_.playcurrent();
}

void TuserplaylisteQt::removeCurrent() {
    list_.removeentry(list_.cursor());
}

void TuserplaylisteQt::dropFiles(const QStringList& files) {
    std::vector<std::string> paths;
    for (const QString& file : files)
        paths.push_back(file.toStdString());
    // Without a mainWindowEnabled hook the second argument is true; with one, the hook's answer is
    // passed.
    list_.dropfiles(paths, !hooks_.mainWindowEnabled || hooks_.mainWindowEnabled());
}

void TuserplaylisteQt::setImportExport(TuserplaylistenimportQt* import,
                                       TuserplaylistenexportQt* exporter) {
    import_ = import;
    export_ = exporter;
}

void TuserplaylisteQt::statustimerTimer() {
    const QString text = QString::fromStdString(list_.countlabel());
    // The label and its accessible description change only when the text does, so an unchanged
    // count is left untouched on each tick.
    if (count_->text() != text) {
        count_->setText(text);
        count_->setAccessibleDescription(text);
    }
}

void TuserplaylisteQt::anzeigen(bool vis) {
    // Both calls clear the search term and store the visibility; with vis false only the setting
    // changes and the window itself is not hidden here.
    list_.clearsearchterm();
    konfigUpdate([vis](RKonfig& cfg) { cfg.USERPLAYLISTE = vis; });
    if (vis) {
        show();  // the show prepares the window
        raise();
    }
}

void TuserplaylisteQt::setposition(bool groesseauch) {
    if (!mainWindow_)
        return;
    const QRect main = mainWindow_->frameGeometry();
    if (groesseauch) {
        // Without a screen 96 dpi is assumed. Example: at 144 dpi the height is 200 * 144 / 96 =
        // 300 pixels; at 96 dpi it is 200, and never below kMinHeight.
        const double dpi = screen() ? screen()->logicalDotsPerInch() : 96.0;
        resize(std::max(main.width(), kMinWidth),
               std::max(static_cast<int>(200 * dpi / 96), kMinHeight));
    }
    // The top-left corner goes to the main window's left edge, directly below its frame.
    move(main.left(), main.top() + main.height());
}

void TuserplaylisteQt::setgrid() {
    view_->applyColumnLayout();
}

void TuserplaylisteQt::follow(QWidget* mainWindow) {
    // The earlier main window stops being watched before the new one is, so only one window drives
    // the docking.
    if (mainWindow_)
        mainWindow_->removeEventFilter(this);
    mainWindow_ = mainWindow;
    if (mainWindow_)
        mainWindow_->installEventFilter(this);
}

bool TuserplaylisteQt::eventFilter(QObject* watched, QEvent* event) {
    // Only moves and resizes of the followed window, while this one is visible, re-dock it; a
    // resize also sets the size again, a move only the position.
    if (watched == mainWindow_ && isVisible() &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        setposition(event->type() == QEvent::Resize);
    // The event always goes on to the base class, so the main window still handles it.
    return QWidget::eventFilter(watched, event);
}

// Every show prepares the window as `anzeigen` does: docked, font, mode buttons, column
// widths, the current row in view, dropped files accepted.
void TuserplaylisteQt::showEvent(QShowEvent* event) {
    // Each show clears the closing mark, so a later plain hide saves again.
    closing_ = false;
    setposition(true);
    view_->applyListFont(mainWindow_ ? mainWindow_->font() : QApplication::font());
    (konfig().userplaylistemode == 1 ? modeWaitlist_ : modePlaylist_)->setChecked(true);
    QWidget::showEvent(event);
    // Column widths are computed from the viewport width, after the base class's show handling.
    setgrid();
    if (view_->currentIndex().isValid())
        view_->scrollTo(view_->currentIndex());
    view_->setDropsAccepted(true);
    statustimerTimer();
}

// Hidden by the tray or the program's end: the default list is kept on disk.
void TuserplaylisteQt::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    view_->setDropsAccepted(false);
    // A hide after closeEvent (closing_ set) or one from the window system (spontaneous) saves
    // nothing; other hides store the default list.
    if (!closing_ && !event->spontaneous())
        list_.defaultspeichern();
}

void TuserplaylisteQt::closeEvent(QCloseEvent* event) {
    closing_ = true;
    view_->setDropsAccepted(false);
    // The visibility is read before the base class's close handling runs.
    list_.formclose(isVisible());
    QWidget::closeEvent(event);
}

}  // namespace pk
