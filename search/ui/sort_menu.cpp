/*
 * A frame that unrolls and rolls up by resizing itself in steps of kStepPixels every kStepMs,
 * driven by the repeating rollTimer_ and the open_ flag: while open_ is set, step() grows the
 * height towards fullHeight_, otherwise it shrinks it and hides the frame. closeTimer_ is
 * single-shot; open() and mouse moves over the list restart it, and when it runs out it calls
 * close(). Activating a list row, the shuffle button and Esc all go through close() before
 * anything is emitted, while the direction buttons only emit directionChanged and leave the menu
 * open.
 */
#include "search/ui/sort_menu.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace pk {

namespace {

// Below this height the rolled-up menu is gone.
constexpr int kRolledUp = 30;

}  // namespace

TSortMenu::TSortMenu(std::span<const std::string_view> kinds, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("sortwahl"));
    setAccessibleName(QStringLiteral("Sortieren"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("sortwahlliste"));
    list_->setAccessibleName(QStringLiteral("Sortierung"));
    for (std::string_view kind : kinds)
        list_->addItem(QString::fromUtf8(kind.data(), static_cast<qsizetype>(kind.size())));
    list_->setMouseTracking(true);
    list_->viewport()->installEventFilter(this);
    layout->addWidget(list_);
    auto* direction = new QHBoxLayout;
    up_ = new QRadioButton(QStringLiteral("aufst."), this);
    up_->setObjectName(QStringLiteral("sortaufsteigend"));
    up_->setAccessibleName(up_->text());
    down_ = new QRadioButton(QStringLiteral("abst."), this);
    down_->setObjectName(QStringLiteral("sortabsteigend"));
    down_->setAccessibleName(down_->text());
    direction->addWidget(up_);
    direction->addWidget(down_);
    layout->addLayout(direction);
    auto* shuffle = new QPushButton(QStringLiteral("zufällig mischen"), this);
    shuffle->setObjectName(QStringLiteral("zufallmischen"));
    shuffle->setAccessibleName(shuffle->text());
    layout->addWidget(shuffle);

    // The height the unrolling stops at, computed once here, so the kinds cannot change later: the
    // size hint plus one row height for each row above six, or less for fewer rows; e.g. 9 kinds
    // with 18-pixel rows add 54 pixels.
    fullHeight_ = sizeHint().height() + list_->sizeHintForRow(0) * (list_->count() - 6);
    rollTimer_.setInterval(kStepMs);
    connect(&rollTimer_, &QTimer::timeout, this, [this] { step(); });
    closeTimer_.setInterval(kCloseMs);
    closeTimer_.setSingleShot(true);
    connect(&closeTimer_, &QTimer::timeout, this, [this] { close(); });
    connect(up_, &QRadioButton::clicked, this, [this] { Q_EMIT directionChanged(true); });
    connect(down_, &QRadioButton::clicked, this, [this] { Q_EMIT directionChanged(false); });
    connect(list_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        // Rows count from 0 and kinds from 1, so row 0 is kind 1.
        const int kind = list_->row(item) + 1;
        // The menu starts rolling up before the receiver runs; ascending() still reads the radio
        // buttons, which close() leaves alone.
        close();
        Q_EMIT sortChosen(kind, ascending());
    });
    connect(shuffle, &QPushButton::clicked, this, [this] {
        close();
        Q_EMIT shuffleChosen();
    });
    // Starts hidden; only open() shows it.
    hide();
}

bool TSortMenu::ascending() const {
    // Reads "ascending" whenever the descending button is not checked, including when neither is.
    return !down_->isChecked();
}

void TSortMenu::open(QPoint topRight, bool ascending) {
    (ascending ? up_ : down_)->setChecked(true);
    const int width = sizeHint().width();
    // The right edge sits at topRight.x and the height starts at 0; e.g. x 600 and width 200 put
    // the left edge at 400.
    setGeometry(topRight.x() - width, topRight.y(), width, 0);
    open_ = true;
    show();
    raise();
    list_->setFocus();
    // Gives the list a current row so the keyboard has something to activate right after opening.
    if (list_->currentRow() < 0)
        list_->setCurrentRow(0);
    rollTimer_.start();
    closeTimer_.start();
}

void TSortMenu::close() {
    // A second close() does nothing, so it never restarts the timers of a menu already rolling up.
    if (!open_)
        return;
    open_ = false;
    closeTimer_.stop();
    // The same repeating timer now shrinks the frame, because open_ is false.
    rollTimer_.start();
}

// One step of unrolling or rolling up.
void TSortMenu::step() {
    if (open_) {
        // Clamped to fullHeight_: at 230 of 260 the next step gives 260 and stops the timer.
        const int height = std::min(fullHeight_, this->height() + kStepPixels);
        resize(width(), height);
        if (height >= fullHeight_)
            rollTimer_.stop();
        return;
    }
    const int height = this->height() - kStepPixels;
    // E.g. at height 70 the next step gives 20, below kRolledUp, so the frame hides instead of
    // shrinking further; open() starts again from height 0.
    if (height < kRolledUp) {
        rollTimer_.stop();
        hide();
        return;
    }
    resize(width(), height);
}

// Moving the mouse over the list keeps the menu open.
bool TSortMenu::eventFilter(QObject* watched, QEvent* event) {
    // Only while open_, so a menu already rolling up is not held open by the mouse.
    if (event->type() == QEvent::MouseMove && open_)
        closeTimer_.start();
    return QFrame::eventFilter(watched, event);
}

void TSortMenu::keyPressEvent(QKeyEvent* event) {
    // Esc rolls the menu up; every other key goes to QFrame.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QFrame::keyPressEvent(event);
}

}  // namespace pk
