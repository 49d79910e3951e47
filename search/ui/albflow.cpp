/*
 * Shows a frameless, application-modal cover browser over the available area of its screen: a
 * front row of album covers, a back row of plain tiles, and fixed picture buttons for the player,
 * continuous play and leafing. flow_ holds the layout and which album each front tile shows; keys,
 * swipes and the leaf buttons only queue requests there, and movetimer takes one request per tick
 * and animates the step. Covers come from TCoverLoader, which signals ready per album and is
 * paused while the host opens an album. Opening the middle cover asks the host for a search and
 * fills the title list in the cover's place once the hits are shown; playing a title hands over to
 * the host and brings the browser back to the front for a while.
 */
#include "search/ui/albflow.h"

#include <QCloseEvent>
#include <QGestureEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QTouchEvent>

#include "search/albums/album_flow_messages.h"
#include "search/ui/albflow_pictures.h"
#include "search/ui/cover_loader.h"
#include "search/ui/flowobj.h"
#include "search/ui/flowtouch.h"
#include "settings/konfig.h"

namespace pk {

namespace {

constexpr int kPictureSize = 64;  // height of the fixed picture buttons
constexpr int kMargin = 10;

QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

template <typename Widget>
Widget* named(Widget* widget, const QString& objectName, const QString& accessibleName) {
    widget->setObjectName(objectName);
    widget->setAccessibleName(accessibleName);
    widget->setToolTip(accessibleName);
    return widget;
}

// Only these six keys reach the key table; others give nullopt and are left to the default
// handling.
std::optional<TFlowKey> flowkey(int key) {
    switch (key) {
        case Qt::Key_Up:
            return TFlowKey::up;
        case Qt::Key_Down:
            return TFlowKey::down;
        case Qt::Key_Left:
            return TFlowKey::left;
        case Qt::Key_Right:
            return TFlowKey::right;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return TFlowKey::enter;
        case Qt::Key_Escape:
            return TFlowKey::escape;
        default:
            return std::nullopt;
    }
}

}  // namespace

Talbflow::Talbflow(const TdynGrid& albums, TDbDynGrid& index, TAlbumFlowHost& host, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), albums_(albums), host_(host) {
    setWindowTitle(QStringLiteral("Albenauswahl"));
    setAccessibleName(QStringLiteral("Albenauswahl"));
    setWindowModality(Qt::ApplicationModal);
    setFocusPolicy(Qt::StrongFocus);
    // A finger on the covers belongs to the browser (swipes leaf, a tap opens); a finger on a
    // picture button or the title list is left to them as a click.
    setAttribute(Qt::WA_AcceptTouchEvents);
    grabGesture(Qt::SwipeGesture);
    grabGesture(flowSwipeGesture());
    grabGesture(flowTapGesture());
    loader_ = new TCoverLoader(index, this);
    connect(loader_, &TCoverLoader::ready, this, [this](int32_t album) { coverArrived(album); });
    // Intervals in milliseconds: keys polled every 10, one flow step per 100, the running title
    // every 500 and the bring-to-front tick every 1000. Nothing starts here; showFlow starts the
    // first three and playTitle the last.
    const std::pair<QTimer*, int> timers[] = {
        {&keytimer_, 10}, {&movetimer_, 100}, {&titeltimer_, 500}, {&btftimer_, 1000}};
    const char* names[] = {"keytimer", "movetimer", "titeltimer", "btftimer"};
    for (size_t i = 0; i < std::size(timers); ++i) {
        timers[i].first->setParent(this);
        timers[i].first->setObjectName(QString::fromLatin1(names[i]));
        timers[i].first->setInterval(timers[i].second);
    }
    connect(&keytimer_, &QTimer::timeout, this, [this] { keytimerTimer(); });
    connect(&movetimer_, &QTimer::timeout, this, [this] { movetimerTimer(); });
    connect(&titeltimer_, &QTimer::timeout, this, [this] { titeltimerTimer(); });
    connect(&btftimer_, &QTimer::timeout, this, [this] { btftimerTimer(); });
    buildControls();
}

// The tiles are deleted and both tile lists emptied before the widget goes.
Talbflow::~Talbflow() {
    freeTiles();
}

void Talbflow::buildControls() {
    titles_ = named(new QListWidget(this), QStringLiteral("titelliste"), QStringLiteral("Titel"));
    titles_->hide();
    titles_->installEventFilter(this);
    connect(titles_, &QListWidget::activated, this,
            [this](const QModelIndex& at) { playTitle(at.row()); });

    p_titel_ =
        named(new QLabel(this), QStringLiteral("p_titel"), QStringLiteral("Laufender Titel"));
    QFont font = p_titel_->font();
    font.setBold(true);
    font.setPixelSize(21);
    p_titel_->setFont(font);
    p_titel_->setStyleSheet(QStringLiteral("color: white"));

    // A picture whose halves act apart: a container named as the picture, a button per half.
    auto halves = [this](const QPixmap& picture, const QString& objectName, const QString& name,
                         const QString& left, const QString& right, auto onLeft, auto onRight) {
        // Each half is a THalfButton (left with half false); object names add _links or _rechts,
        // and a click runs that half's own handler.
        auto* box = named(new QWidget(this), objectName, name);
        auto* layout = new QHBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        for (const auto& [half, caption, then] :
             {std::tuple{false, left, std::function<void()>(onLeft)},
              std::tuple{true, right, std::function<void()>(onRight)}}) {
            auto* button =
                named(new THalfButton(picture, half, box),
                      objectName + (half ? QStringLiteral("_rechts") : QStringLiteral("_links")),
                      caption);
            connect(button, &QAbstractButton::clicked, this, then);
            layout->addWidget(button);
        }
        return box;
    };
    // The left half stops and the right half starts or pauses whichever player audiblePlayer
    // picks; remoteButton tells them apart by its bool.
    playerImage_ = halves(
        albflowpictures::player(kPictureSize), QStringLiteral("imgplayer"),
        QStringLiteral("Playerkontrolle"), QStringLiteral("Playerkontrolle: Stopp"),
        QStringLiteral("Playerkontrolle: Start/Pause"),
        [this] { host_.remoteButton(audiblePlayer(), true); },
        [this] { host_.remoteButton(audiblePlayer(), false); });
    // These only queue a request; the next movetimer tick performs the step.
    leafImage_ = halves(
        albflowpictures::leafing(kPictureSize), QStringLiteral("imgblaettern"),
        QStringLiteral("Blättern"), QStringLiteral("zurückblättern"), QStringLiteral("vorblättern"),
        [this] { flow_.request(albflow_previous); }, [this] { flow_.request(albflow_next); });
    auto* repeat = named(new QPushButton(this), QStringLiteral("imgwiedergabe"),
                         QStringLiteral("fortlaufende Wiedergabe"));
    repeat->setFlat(true);
    repeat->setIcon(albflowpictures::repeat(kPictureSize));
    repeat->setIconSize({kPictureSize, kPictureSize});
    connect(repeat, &QPushButton::clicked, this, [this] { host_.playButton(); });
    repeatImage_ = repeat;
    // Tab reaches the picture buttons, Space presses them.
    for (QWidget* picture : {playerImage_, leafImage_, repeatImage_}) {
        // The repeat picture is a button itself and is added by the cast; the halves add their
        // child buttons. TabFocus keeps clicks from taking focus, and the filter lets browser keys
        // reach the key table.
        auto buttons = picture->findChildren<QAbstractButton*>();
        if (auto* button = qobject_cast<QAbstractButton*>(picture))
            buttons << button;
        for (QAbstractButton* button : buttons) {
            button->setFocusPolicy(Qt::TabFocus);
            button->installEventFilter(this);
        }
    }
}

void Talbflow::placeControls() {
    // With kPictureSize 64 and kMargin 10 the pictures sit 74 pixels above the bottom: the player
    // at x 10 with width 128, repeat at x 158, the title from x 242 to 10 short of the right edge,
    // and the leaf picture 10 from the top right corner.
    const int bottom = height() - kPictureSize - kMargin;
    playerImage_->setGeometry(kMargin, bottom, 2 * kPictureSize, kPictureSize);
    repeatImage_->setGeometry(3 * kMargin + 2 * kPictureSize, bottom, kPictureSize, kPictureSize);
    leafImage_->setGeometry(width() - kMargin - 2 * kPictureSize, kMargin, 2 * kPictureSize,
                            kPictureSize);
    const int left = 5 * kMargin + 3 * kPictureSize;
    p_titel_->setGeometry(left, bottom, std::max(0, width() - left - kMargin), kPictureSize);
    // Raised after the tiles are made, so the controls stay above them.
    for (QWidget* control :
         {playerImage_, repeatImage_, leafImage_, static_cast<QWidget*>(p_titel_)})
        control->raise();
}

void Talbflow::showFlow(int32_t first, int32_t last) {
    // A range that albflowrange rejects leaves the window as it is.
    if (!albflowrange(first, last))
        return;
    hideTitles();
    if (const QScreen* monitor = screen())
        setGeometry(monitor->availableGeometry());
    p_titel_->setText(qs(albflowmsg::kKeinTitel));
    titeltimer_.start();
    // The layout must come before buildTiles, which takes row sizes and tile positions from it;
    // placeControls follows so the controls sit above the new tiles.
    flow_.layout(height(), width(), first, last);
    buildTiles();
    placeControls();
    // The key state is cleared before the key timer starts, so keys held before showing do
    // nothing.
    keys_.reset();
    keytimer_.start();
    // albflow_presetnop is a value movetimerTimer treats as no step.
    flow_.request(albflow_presetnop);
    movetimer_.start();
    show();
    raise();
    activateWindow();
    setFocus();
}

void Talbflow::buildTiles() {
    freeTiles();
    background_ = albflowpictures::background(size());
    backTile_ = albflowpictures::backTile(flow_.back().side);
    placeholder_ = albflowpictures::frontPlaceholder(flow_.front().side);
    // The loader gets the cover side and a count of three times the front tiles plus eight; 7
    // front tiles give 29.
    loader_->configure(flow_.front().side, konfig().coveroptdatei, 3 * flow_.front().count + 8);
    for (size_t i = 0; i < flow_.backLefts().size(); ++i) {
        auto* tile = new TFlowObj(this);
        tile->setObjectName(QStringLiteral("IH%1").arg(i));
        tile->setAccessibleName(QStringLiteral("Hintergrund"));
        // Back tiles take no input and only show backTile_.
        tile->setEnabled(false);
        tile->setBackground(backTile_);
        fih_.push_back(tile);
    }
    for (size_t i = 0; i < flow_.frontLefts().size(); ++i) {
        auto* tile = new TFlowObj(this);
        tile->setObjectName(QStringLiteral("IV%1").arg(i));
        tile->setAttribute(Qt::WA_AcceptTouchEvents);
        // A click on any front tile opens the middle album, not the clicked one.
        connect(tile, &QAbstractButton::clicked, this, [this] { openMiddle(); });
        fiv_.push_back(tile);
        drawCover(static_cast<int>(i));
    }
    placeTiles();
    // Tiles are placed before they are shown, so none appears at a default position.
    for (TFlowObj* tile : fiv_)
        tile->show();
    for (TFlowObj* tile : fih_)
        tile->show();
}

void Talbflow::freeTiles() {
    for (auto* rows : {&fiv_, &fih_}) {
        for (TFlowObj* tile : *rows)
            delete tile;
        rows->clear();
    }
}

// Square tiles of the row's side at the row's top; run again on every animation frame as flow_
// moves the lefts.
void Talbflow::placeTiles() {
    const RFlowRow& front = flow_.front();
    for (size_t i = 0; i < fiv_.size(); ++i)
        fiv_[i]->setGeometry(flow_.frontLefts()[i], front.top, front.side, front.side);
    const RFlowRow& back = flow_.back();
    for (size_t i = 0; i < fih_.size(); ++i)
        fih_[i]->setGeometry(flow_.backLefts()[i], back.top, back.side, back.side);
}

TFlowObj* Talbflow::frontTile(int i) const {
    // nullptr for an index outside the front row.
    return i >= 0 && static_cast<size_t>(i) < fiv_.size() ? fiv_[static_cast<size_t>(i)] : nullptr;
}

// The picture when the loader has it, else the placeholder until it arrives.
void Talbflow::drawCover(int tile) {
    const int32_t album = flow_.albums()[static_cast<size_t>(tile)];
    // Tiles with no album keep whatever they show.
    if (album == kFlowUnassigned)
        return;
    TFlowObj* obj = fiv_[static_cast<size_t>(tile)];
    const RFlowAlbum shown = flowalbum(albums_, album);
    obj->setHint(qs(flowhint(shown)));
    const std::optional<QImage> picture = loader_->cached(album);
    // A cached non-null image is shown at once. With no entry yet the placeholder shows and, when
    // the album has an index row, a load is requested; a null image in the cache keeps the
    // placeholder and asks for nothing.
    if (picture && !picture->isNull()) {
        obj->setGraphic(*picture);
        return;
    }
    obj->setPlaceholder(placeholder_, qs(shown.name), qs(flowtitlecount(shown)));
    if (!picture && shown.indexRow)
        loader_->request(album, *shown.indexRow);
}

// Redraws every front tile now showing the arriving album; a cover for an album no longer in the
// row changes nothing.
void Talbflow::coverArrived(int32_t album) {
    for (size_t i = 0; i < fiv_.size() && i < flow_.albums().size(); ++i) {
        if (flow_.albums()[i] == album)
            drawCover(static_cast<int>(i));
    }
}

void Talbflow::keytimerTimer() {
    // The tick is taken even when the application is inactive, so the key table advances, but no
    // move, open or close follows.
    const RFlowKeyTick tick = keys_.tick();
    if (QGuiApplication::applicationState() != Qt::ApplicationActive)
        return;
    if (tick.move != albflow_presetnop)
        flow_.request(tick.move);
    if (tick.open)
        openMiddle();
    if (tick.close)
        close();
}

// One step: recycle a tile of each row, slide both rows in five frames, then the new cover.
void Talbflow::movetimerTimer() {
    // Takes at most one request per tick; without tiles nothing happens.
    const int32_t move = flow_.takeRequest();
    if (move == albflow_presetnop || fiv_.empty())
        return;
    // A step first closes an open title list.
    hideTitles();
    const RFlowStep step = flow_.step(move);
    // A negative front index means no step was made.
    if (step.front < 0)
        return;
    // The tile that changes album shows the placeholder of its new album during the slide.
    const RFlowAlbum recycled = flowalbum(albums_, flow_.albums()[static_cast<size_t>(step.front)]);
    fiv_[static_cast<size_t>(step.front)]->setPlaceholder(placeholder_, qs(recycled.name),
                                                          qs(flowtitlecount(recycled)));
    // The five frames run within this one tick, each with a repaint and a one-millisecond pause;
    // no other event is handled until they end.
    for (int k = 1; k <= kAlbflowFrames; ++k) {
        flow_.frame(k);
        placeTiles();
        repaint();
        QThread::msleep(1);
    }
    drawCover(step.front);
    // The loader is told which albums the row now holds.
    loader_->retain(flow_.albums());
}

void Talbflow::titeltimerTimer() {
    // Fader position and both players decide the running title.
    p_titel_->setText(qs(runningtitle(host_.faderpos(), host_.player(1), host_.player(2))));
}

// A started player may take the foreground: the browser comes back for 11 ticks.
void Talbflow::btftimerTimer() {
    // playTitle sets 11 ticks at one per second; when they run out the timer stops itself.
    if (btfTicks_ <= 0) {
        btftimer_.stop();
        return;
    }
    --btfTicks_;
    raise();
    activateWindow();
    if (titles_->isVisible())
        titles_->setFocus();
}

void Talbflow::openMiddle() {
    // A second open while a title list is shown is ignored, as is a middle tile whose album is
    // outside the flow range.
    if (titles_->isVisible())
        return;
    const int tile = flow_.middle();
    if (tile < 0 || !flow_.inRange(flow_.albums()[static_cast<size_t>(tile)]))
        return;
    const int32_t album = flow_.albums()[static_cast<size_t>(tile)];
    TFlowObj* cover = fiv_[static_cast<size_t>(tile)];
    // The list takes the cover's place; the unselectable wait item in the disabled list and the
    // immediate repaint show before the search starts.
    cover->hide();
    titles_->setGeometry(cover->geometry());
    titles_->clear();
    auto* wait = new QListWidgetItem(qs(albflowmsg::kEinenMoment), titles_);
    wait->setFlags(Qt::NoItemFlags);
    titles_->setEnabled(false);
    titles_->show();
    titles_->raise();
    repaint();
    // The search fills the result grid on a worker; the list follows once the hits are shown,
    // unless the user leafed on meanwhile. The loader keeps off the index while it loads.
    const uint64_t opening = ++opening_;
    loader_->setPaused(true);
    // The callback may run after the window is gone; the QPointer then makes it return at once.
    QPointer<Talbflow> self(this);
    // opening_ numbers the opens; hideTitles also raises it, so a callback arriving after a leaf
    // or a close sees a different number and fills nothing.
    const bool started = host_.openAlbum(album, [self, opening] {
        if (!self)
            return;
        self->loader_->setPaused(false);
        if (opening == self->opening_)
            self->fillTitles();
    });
    // When the host does not start the open, the loader resumes and the cover comes back.
    if (!started) {
        loader_->setPaused(false);
        hideTitles();
    }
}

void Talbflow::fillTitles() {
    titles_->clear();
    for (const std::string& title : host_.resultTitles())
        titles_->addItem(QString::fromStdString(title));
    titles_->setEnabled(true);
    // The first title is selected when there is one, and the list takes focus so Enter plays.
    if (titles_->count() > 0)
        titles_->setCurrentRow(0);
    titles_->setFocus();
}

void Talbflow::hideTitles() {
    // Raising opening_ even with no list shown cancels any fill still pending.
    ++opening_;
    if (titles_->isVisible() || titles_->count() > 0) {
        titles_->hide();
        titles_->clear();
    }
    // Also shows the cover that openMiddle hid.
    for (TFlowObj* tile : fiv_)
        tile->show();
}

void Talbflow::playTitle(int row) {
    // The row is the title's row in the host's result; the browser is then brought back once a
    // second for 11 ticks.
    host_.playResult(row);
    btfTicks_ = 11;
    btftimer_.start();
}

int Talbflow::audiblePlayer() {
    // A fader at or below 0 picks player 2, above 0 player 1.
    return host_.faderpos() <= 0 ? 2 : 1;
}

// Held keys are kept from their events; repeats of a held key change nothing.
bool Talbflow::keyEvent(QKeyEvent* event, bool down) {
    const std::optional<TFlowKey> key = flowkey(event->key());
    // Unmapped keys and auto-repeats return false, leaving them to the default handling.
    if (!key || event->isAutoRepeat())
        return false;
    if (down)
        keys_.press(*key);
    else
        keys_.release(*key);
    return true;
}

void Talbflow::keyPressEvent(QKeyEvent* event) {
    if (!keyEvent(event, true))
        QWidget::keyPressEvent(event);
}

void Talbflow::keyReleaseEvent(QKeyEvent* event) {
    if (!keyEvent(event, false))
        QWidget::keyReleaseEvent(event);
}

// The title list keeps its keys (Enter plays); the key table sees them too. A focused picture
// button keeps Space and Tab; the browser's keys go to the key table alone.
bool Talbflow::eventFilter(QObject* watched, QEvent* event) {
    // Non-key events pass through untouched.
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QWidget::eventFilter(watched, event);
    const bool kept = keyEvent(static_cast<QKeyEvent*>(event), event->type() == QEvent::KeyPress);
    // Mapped keys are consumed for picture buttons but still reach the title list; unmapped keys
    // such as Space and Tab reach the button.
    if (kept && watched != titles_)
        return true;
    return QWidget::eventFilter(watched, event);
}

// Swipe left leafs on, right back, down opens the middle album; a tap on a cover opens it too.
bool Talbflow::gesture(QEvent* event) {
    auto* gestures = static_cast<QGestureEvent*>(event);
    // Only finished gestures count; a swipe is checked before a tap, and the gesture event is
    // always consumed.
    for (QGesture* g : gestures->gestures()) {
        if (g->state() != Qt::GestureFinished)
            continue;
        if (const std::optional<TFlowSwipe> swipe = flowSwipe(*g))
            swiped(*swipe);
        else if (const std::optional<QPointF> tap = flowTap(*g))
            tapped(mapFromGlobal(tap->toPoint()));
    }
    return true;
}

void Talbflow::swiped(TFlowSwipe swipe) {
    switch (swipe) {
        case TFlowSwipe::left:
            flow_.request(albflow_next);
            break;
        case TFlowSwipe::right:
            flow_.request(albflow_previous);
            break;
        case TFlowSwipe::down:
            openMiddle();
            break;
    }
}

void Talbflow::tapped(QPoint at) {
    // Taps on a picture button or the title list are left to them; a tap on any visible front tile
    // opens the middle album.
    if (onControl(at))
        return;
    for (TFlowObj* tile : fiv_) {
        if (tile->isVisible() && tile->geometry().contains(at)) {
            openMiddle();
            return;
        }
    }
}

bool Talbflow::onControl(QPoint at) const {
    // The title list counts as a control, so touches on it are not taken as browser gestures.
    for (QWidget* control :
         {playerImage_, repeatImage_, leafImage_, static_cast<QWidget*>(titles_)}) {
        if (control->isVisible() && control->geometry().contains(at))
            return true;
    }
    return false;
}

// A touch that begins on a control is not ours: it reaches the control as a click.
bool Talbflow::touch(QTouchEvent* event) {
    if (event->type() == QEvent::TouchBegin && event->pointCount() > 0 &&
        onControl(event->points().first().position().toPoint())) {
        event->ignore();
        return false;
    }
    // Every other touch is accepted, so the widget keeps receiving that touch's later events.
    event->accept();
    return true;
}

bool Talbflow::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::Gesture:
            return gesture(event);
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            // Touch events do not go on to QWidget::event.
            return touch(static_cast<QTouchEvent*>(event));
        case QEvent::WindowDeactivate:
            keys_.reset();  // no release arrives for a key let go elsewhere
            break;
        default:
            break;
    }
    return QWidget::event(event);
}

void Talbflow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Only the exposed rectangle is copied from the background pixmap.
    painter.drawPixmap(event->rect(), background_, event->rect());
}

void Talbflow::closeEvent(QCloseEvent* event) {
    // Tiles are freed on close; showFlow builds them anew.
    hideTitles();
    freeTiles();
    QWidget::closeEvent(event);
}

void Talbflow::hideEvent(QHideEvent* event) {
    // Only hides made by the program stop the timers, clear the keys and cancel loads; a hide from
    // the window system keeps them running.
    if (!event->spontaneous()) {
        keytimer_.stop();
        movetimer_.stop();
        titeltimer_.stop();
        btftimer_.stop();
        keys_.reset();
        loader_->cancel();
    }
    QWidget::hideEvent(event);
}

}  // namespace pk
