// What each console widget does when the user acts on it: one call into TConsoleControls.
#include <QGuiApplication>

#include "playback/console/console_mpc.h"
#include "playback/loops/loop_button.h"
#include "playback/ui/mpc_captions.h"
#include "playback/ui/mpc_panel.h"

namespace pk {

namespace {

// Qt's button is mapped to the console's two-value enum: only the right button counts as right,
// and every other button, the middle one included, counts as left.
TMouseButton mouse(Qt::MouseButton button) {
    return button == Qt::RightButton ? TMouseButton::right : TMouseButton::left;
}

// Same mapping as mouse, but into the loop controller's own enum.
TLoopMouse loopmouse(Qt::MouseButton button) {
    return button == Qt::RightButton ? TLoopMouse::right : TLoopMouse::left;
}

}  // namespace

// The panel keeps raw pointers, so mpc and controls must outlive every connection made here. loops
// may be null, and each use below checks it. Each call adds a full set of connections, on top of
// any made before.
void TMPCPanel::attach(TMPC& mpc, TConsoleControls& controls, TLoopButton* loops) {
    mpc_ = &mpc;
    controls_ = &controls;
    loops_ = loops;
    // Each timeout calls into whichever MPC the latest attach stored; this only connects the timer
    // and does not start it.
    connect(&mpctimer_, &QTimer::timeout, this, [this] { mpc_->mpctimerTimer(); });
    // Players are numbered 1 to 3; wireDeck turns that into decks_ indices 0 to 2.
    for (int player = 1; player <= 3; ++player) {
        wireDeck(player);
    }
    wireMixer();
    wireAutoDj();
}

void TMPCPanel::wireDeck(int player) {
    RDeck& d = decks_[static_cast<size_t>(player - 1)];
    // The remote button reports which half was clicked, and the bool goes through unchanged as
    // lefthalf.
    connect(d.remote, &TTwoHalfButton::halfClicked, this,
            [this, player](bool lefthalf) { controls_->btnfernsteuerung(player, lefthalf); });
    // Only a left release on the time label acts, because the right button opens the context menu
    // wired just below.
    d.time->onRelease = [this, player](Qt::MouseButton button) {
        if (button == Qt::LeftButton) {
            controls_->timelabelclick(player);
        }
    };
    wirePopup(d.title, player);
    wirePopup(d.time, player);
    // Deck 3 gets title, time and the sync button only. It has no radio button, seek bar, loop or
    // monitor wiring, so it returns here.
    if (player == 3) {
        connect(btnpreplayersyn_, &QPushButton::clicked, this,
                [this] { controls_->btnpreplayersyn(); });
        return;
    }
    wirePopup(player == 1 ? rbPlayer1_ : rbPlayer2_, player);
    // toggled fires on both edges, so only the on edge is forwarded. While quiet_ is set, a
    // selection changed by code does not call back into the console.
    connect(player == 1 ? rbPlayer1_ : rbPlayer2_, &QRadioButton::toggled, this,
            [this, player](bool on) {
                if (on && !quiet_) {
                    controls_->rbplayer(player);
                }
            });
    // The click position is passed raw, as pixel x and widget width, and the console turns it into
    // a playback position.
    d.progress->onSeek = [this, player](int x, int width) {
        controls_->fortschritt(player, x, width);
    };
    // The console is told first. Then the loop controller gets the button, the current Shift state
    // and a millisecond timestamp from the protocol clock.
    d.loop->onPress = [this, player](Qt::MouseButton button) {
        controls_->btnloop(player);
        if (loops_ != nullptr) {
            const bool shift = QGuiApplication::keyboardModifiers() & Qt::ShiftModifier;
            loops_->press(player, loopmouse(button), shift, mpc_->protocol().clock().nowMs());
        }
    };
    // The release passes neither player nor button, so it ends whatever press the loop controller
    // is holding.
    d.loop->onRelease = [this](Qt::MouseButton) {
        if (loops_ != nullptr) {
            loops_->release();
        }
    };
    // pressed rather than clicked: the monitor acts on mouse-down.
    connect(d.monitor, &QPushButton::pressed, this,
            [this, player] { controls_->btnmonitor(player); });
}

void TMPCPanel::wireMixer() {
    connect(btnfadein_, &QPushButton::clicked, this, [this] { controls_->btnfadein(); });
    connect(btnfadeout_, &QPushButton::clicked, this, [this] { controls_->btnfadeout(); });
    // valueChanged also fires for values set by code; quiet_ keeps such updates from echoing back
    // into the console.
    connect(TrackBarVol_, &QSlider::valueChanged, this, [this](int position) {
        if (!quiet_) {
            controls_->trackbarvol(position);
        }
    });
    connect(TrackBarFade_, &QSlider::valueChanged, this, [this](int position) {
        if (!quiet_) {
            controls_->trackbarfade(position);
        }
    });
    connect(btnautofade_, &QPushButton::clicked, this, [this] { controls_->btnautofade(); });
    btnautofade_->setContextMenuPolicy(Qt::CustomContextMenu);
    // exec returns the chosen action, or null when the menu is dismissed, so only an explicit
    // choice of the knockout item acts.
    connect(btnautofade_, &QWidget::customContextMenuRequested, this, [this](QPoint at) {
        if (knockoutMenu_.exec(btnautofade_->mapToGlobal(at)) == knockout_) {
            controls_->popupknockout();
        }
    });
    // The press passes the mapped button, but only a left release sends the matching up call; a
    // right press gets no up call.
    btnjump_->onPress = [this](Qt::MouseButton b) { controls_->btnjumpdown(mouse(b)); };
    btnjump_->onRelease = [this](Qt::MouseButton b) {
        if (b == Qt::LeftButton) {
            controls_->btnjumpup();
        }
    };
    // Same press/release pattern as the jump button.
    btnlaut_->onPress = [this](Qt::MouseButton b) { controls_->btnlautdown(mouse(b)); };
    btnlaut_->onRelease = [this](Qt::MouseButton b) {
        if (b == Qt::LeftButton) {
            controls_->btnlautup();
        }
    };
}

void TMPCPanel::wireAutoDj() {
    // The three auto-DJ widgets act on release and pass which button was used.
    autodjTrigger_->onRelease = [this](Qt::MouseButton b) { controls_->autodjtrigger(mouse(b)); };
    autodjTitle_->onRelease = [this](Qt::MouseButton b) { controls_->autodjtitle(mouse(b)); };
    autodjMode_->onRelease = [this](Qt::MouseButton b) { controls_->autodjmode(mouse(b)); };
}

// slot is the player number of the deck the widget belongs to; the menu is built for that slot at
// the click's global position.
void TMPCPanel::wirePopup(QWidget* widget, int slot) {
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(widget, &QWidget::customContextMenuRequested, this,
            [this, widget, slot](QPoint at) { showPopup(slot, widget->mapToGlobal(at)); });
}

// MPCPopupMenu: built for the slot it was opened on.
void TMPCPanel::showPopup(int slot, QPoint at) {
    // The menu lives on the stack and exec blocks until it closes, so its actions and their
    // connections are destroyed when this method returns.
    QMenu menu;
    // The first entry is a disabled heading that names the slot.
    menu.addAction(QString::fromUtf8(TConsoleControls::popuptitle(slot)))->setEnabled(false);
    // The generic action parameter lets each lambda keep its own type while sharing one
    // add-and-connect step.
    auto add = [&](const char* text, auto action) {
        connect(menu.addAction(QString::fromUtf8(text)), &QAction::triggered, this, action);
    };
    add(mpccaption::kShowPlayed, [this, slot] { controls_->popupshowremaining(slot, false); });
    add(mpccaption::kShowRemaining, [this, slot] { controls_->popupshowremaining(slot, true); });
    add(mpccaption::kMinimise, [this, slot] { controls_->popupminimise(slot); });
    add(mpccaption::kHide, [this, slot] { controls_->popuphide(slot); });
    add(mpccaption::kRestore, [this, slot] { controls_->popuprestore(slot); });
    add(mpccaption::kQuit, [this, slot] { controls_->popupquit(slot); });
    add(mpccaption::kStart, [this, slot] { controls_->popupstart(slot); });
    menu.addSeparator();
    QAction* player = menu.addAction(QString::fromUtf8(mpccaption::kAutoPlayer));
    player->setCheckable(true);
    // The check marks only show the panel's current flags. Triggering asks the console to toggle
    // and does not change autoPlayer_ or autoMonitor_ here.
    player->setChecked(autoPlayer_);
    connect(player, &QAction::triggered, this, [this] { controls_->popupautoplayer(); });
    QAction* monitor = menu.addAction(QString::fromUtf8(mpccaption::kAutoMonitor));
    monitor->setCheckable(true);
    monitor->setChecked(autoMonitor_);
    connect(monitor, &QAction::triggered, this, [this] { controls_->popupautomonitor(); });
    menu.exec(at);
}

}  // namespace pk
