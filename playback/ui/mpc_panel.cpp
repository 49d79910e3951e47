/*
 * Builds the console panel as five rows, from top to bottom: player 1, the mixer, player 2, the
 * pre-player and the auto-DJ labels. It keeps a pointer to each control for the TConsoleView
 * setters. Each deck row is stored in decks_ by player number, and only players 1 and 2 get a seek
 * bar, a loop button and a monitor button. The fader, volume and target setters run inside
 * quietly, so quiet_ is true while those widgets change.
 */
#include "playback/ui/mpc_panel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "playback/console/console_messages.h"
#include "playback/ui/mpc_captions.h"

namespace pk {

namespace {

QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

// Sets the object name and returns the same widget, so building and naming fit into one
// expression.
template <typename W>
W* named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Tag appended to per-deck object names: 1 gives "P1", 2 gives "P2", and any other number gives
// "PPre".
const char* deckName(int player) {
    return player == 1 ? "P1" : (player == 2 ? "P2" : "PPre");
}

}  // namespace

// The row order puts the mixer between the two main players, while decks_ is indexed by player
// number, not by row.
TMPCPanel::TMPCPanel(QWidget* parent) : QFrame(parent) {
    mpctimer_.setParent(this);  // found by name like the other controls
    setObjectName(QStringLiteral("MPC"));
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(buildDeck(1));
    layout->addWidget(buildMixer());
    layout->addWidget(buildDeck(2));
    layout->addWidget(buildDeck(3));
    layout->addWidget(buildAutoDj());
    mpctimer_.setObjectName(QStringLiteral("mpctimer"));
    // The knockout entry lives in knockoutMenu_, a member menu that sits in no layout, and it is
    // checkable so setKnockoutChecked can tick it.
    knockout_ = knockoutMenu_.addAction(QString::fromUtf8(mpccaption::kKnockout));
    knockout_->setCheckable(true);
}

QWidget* TMPCPanel::buildDeck(int player) {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // Player 1 fills decks_[0], player 2 fills decks_[1] and player 3 fills decks_[2].
    RDeck& d = decks_[static_cast<size_t>(player - 1)];
    const std::string tag = deckName(player);
    // Each main player gets a target radio button; the pre-player gets the SYN button instead.
    if (player == 1 || player == 2) {
        auto* rb = named(
            new QRadioButton(
                QString::fromUtf8(player == 1 ? mpccaption::kPlayer1 : mpccaption::kPlayer2), row),
            player == 1 ? "rbPlayer1" : "rbPlayer2");
        (player == 1 ? rbPlayer1_ : rbPlayer2_) = rb;
        layout->addWidget(rb);
    } else {
        btnpreplayersyn_ =
            named(new QPushButton(QString::fromUtf8(mpccaption::kSyn), row), "btnpreplayersyn");
        layout->addWidget(btnpreplayersyn_);
    }
    d.remote = new TTwoHalfButton(QString::fromUtf8(mpccaption::kRemote), QStringLiteral("Stop"),
                                  QStringLiteral("Play"), false, row);
    // Example: for player 3 the name is "btnfernsteuerung_PPre".
    d.remote->setObjectName(qt("btnfernsteuerung_" + tag));
    d.title = new TClickLabel(QString::fromUtf8(consolemsg::kNoTitle), row);
    d.title->setObjectName(qt("title_" + tag));
    d.title->setMinimumWidth(200);
    d.time = new TClickLabel(QString::fromUtf8(consolemsg::kZeroTime), row);
    d.time->setObjectName(qt("time_" + tag));
    // The time label keeps its space when setTimeLabel hides it, so the title beside it does not
    // change width.
    QSizePolicy keep = d.time->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    d.time->setSizePolicy(keep);
    layout->addWidget(d.remote);
    layout->addWidget(d.title, 1);
    layout->addWidget(d.time);
    // For player 3, the progress, loop and monitor pointers stay null, which setProgress and
    // setLoopCaption check for.
    if (player != 3) {
        d.progress = new TSeekBar(row);
        d.progress->setObjectName(qt("pgfortschritt_" + tag));
        // The range of 0 to 100 matches the percent that setProgress writes, and it is the range
        // that seekTo clamps to.
        d.progress->setRange(0, 100);
        d.progress->setTextVisible(false);
        d.progress->setAccessibleName(qt("Position Player" + std::to_string(player)));
        d.loop = new TPressButton(QString::fromUtf8(consolemsg::kLoopOff), row);
        d.loop->setObjectName(qt("btnLoop_" + tag));
        d.monitor = new QPushButton(QString::fromUtf8(consolemsg::kMonitorOff), row);
        d.monitor->setObjectName(qt("btnmonitor_" + tag));
        layout->addWidget(d.progress);
        layout->addWidget(d.loop);
        layout->addWidget(d.monitor);
    }
    return row;
}

QWidget* TMPCPanel::buildMixer() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    btnfadein_ = named(new QPushButton(QString::fromUtf8(mpccaption::kFadeIn), row), "btnfadein");
    btnfadeout_ =
        named(new QPushButton(QString::fromUtf8(mpccaption::kFadeOut), row), "btnfadeout");
    TrackBarVol_ = named(new QSlider(Qt::Horizontal, row), "TrackBarVol");
    TrackBarVol_->setRange(0, 100);
    TrackBarVol_->setInvertedAppearance(true);  // position 0 is the full master volume
    TrackBarFade_ = named(new QSlider(Qt::Horizontal, row), "TrackBarFade");
    // The crossfader spans -100 to 100 and starts at -100, one end of its travel.
    TrackBarFade_->setRange(-100, 100);
    TrackBarFade_->setValue(-100);
    // Sliders have no caption: a screen reader names them by these.
    TrackBarVol_->setAccessibleName(QStringLiteral("Gesamtlautstärke"));
    TrackBarFade_->setAccessibleName(QStringLiteral("Crossfader"));
    btnautofade_ =
        named(new QPushButton(QString::fromUtf8(mpccaption::kAutofade), row), "btnautofade");
    btnjump_ = named(new TPressButton(QString::fromUtf8(mpccaption::kJump), row), "btnjump");
    btnlaut_ = named(new TPressButton(QString::fromUtf8(mpccaption::kLaut), row), "btnlaut");
    for (QWidget* w : {static_cast<QWidget*>(btnfadein_), static_cast<QWidget*>(btnfadeout_),
                       static_cast<QWidget*>(TrackBarVol_)}) {
        layout->addWidget(w);
    }
    // In the mixer row, only the crossfader takes up spare width.
    layout->addWidget(TrackBarFade_, 1);
    layout->addWidget(btnautofade_);
    layout->addWidget(btnjump_);
    layout->addWidget(btnlaut_);
    return row;
}

QWidget* TMPCPanel::buildAutoDj() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // Created without text; setAutoDjLabels fills them in.
    autodjTrigger_ = named(new TClickLabel(row), "autodj_autofadeausloesen");
    autodjTitle_ = named(new TClickLabel(row), "autodj_autotitelwahl");
    autodjMode_ = named(new TClickLabel(row), "autodj_mode");
    // Their texts are short codes; a screen reader reads the name, then the code as the value.
    autodjTrigger_->setAccessibleName(QStringLiteral("Auto-DJ: Überblendauslöser"));
    autodjTitle_->setAccessibleName(QStringLiteral("Auto-DJ: Titelwahl"));
    autodjMode_->setAccessibleName(QStringLiteral("Auto-DJ: Modus"));
    layout->addWidget(autodjTrigger_);
    layout->addWidget(autodjTitle_);
    layout->addWidget(autodjMode_);
    // The stretch keeps the three labels packed at the left.
    layout->addStretch(1);
    return row;
}

// Restores the previous flag instead of clearing it, so a nested quietly call leaves quiet_ true
// until the outermost call ends.
template <typename Set>
void TMPCPanel::quietly(Set set) {
    const bool was = quiet_;
    quiet_ = true;
    set();
    quiet_ = was;
}

void TMPCPanel::setTimer(bool enabled, int32_t intervalMs) {
    // When the timer is disabled or the interval is 0 or less, it is stopped. Otherwise start
    // restarts it with the new interval, even if it was already running.
    if (!enabled || intervalMs <= 0) {
        mpctimer_.stop();
        return;
    }
    mpctimer_.start(intervalMs);
}

void TMPCPanel::setFaderTrackbar(int32_t position) {
    quietly([&] { TrackBarFade_->setValue(position); });
}

void TMPCPanel::setVolumeTrackbar(int32_t position) {
    quietly([&] { TrackBarVol_->setValue(position); });
}

void TMPCPanel::setTarget(int32_t target) {
    // Any target other than kTargetPlayer1 checks the player 2 radio button.
    quietly([&] { (target == kTargetPlayer1 ? rbPlayer1_ : rbPlayer2_)->setChecked(true); });
}

// Unlike the slider and radio setters, this one does not run inside quietly.
void TMPCPanel::setKnockoutChecked(bool checked) {
    knockout_->setChecked(checked);
}

// Only recorded in a member; no widget is changed.
void TMPCPanel::setAutoPlayerChoiceChecked(bool checked) {
    autoPlayer_ = checked;
}

void TMPCPanel::setAutoMonitorChoiceChecked(bool checked) {
    autoMonitor_ = checked;
}

void TMPCPanel::setAutoDjLabels(const RAutoDjLabels& labels) {
    autodjTrigger_->setText(qt(labels.trigger));
    autodjTitle_->setText(qt(labels.title));
    autodjTitle_->setToolTip(qt(labels.titleHint));
    autodjMode_->setText(qt(labels.deck));
    autodjMode_->setToolTip(qt(labels.deckHint));
}

void TMPCPanel::setTitleLabel(TPlayerSlot slot, const std::string& text, const std::string& hint) {
    deck(slot).title->setText(qt(text));
    deck(slot).title->setToolTip(qt(hint));
}

void TMPCPanel::setTimeLabel(TPlayerSlot slot, const std::string& text, bool visible) {
    // The text is updated even while the label is hidden, so it is current when the label is shown
    // again.
    deck(slot).time->setText(qt(text));
    deck(slot).time->setVisible(visible);
}

void TMPCPanel::setProgress(TPlayerSlot slot, int32_t percent) {
    // Null for the pre-player, so calls for that slot are ignored.
    if (TSeekBar* bar = deck(slot).progress) {
        bar->setValue(percent);
    }
}

void TMPCPanel::setLoopCaption(TPlayerSlot slot, const std::string& caption) {
    if (TPressButton* button = deck(slot).loop) {
        button->setText(qt(caption));
    }
}

void TMPCPanel::setMonitorCaptions(const std::string& player1, const std::string& player2) {
    // Both main-player monitor buttons are set together; the pre-player has none.
    deck(TPlayerSlot::Player1).monitor->setText(qt(player1));
    deck(TPlayerSlot::Player2).monitor->setText(qt(player2));
}

void TMPCPanel::openLoopWindow(int player) {
    // With no callback set, nothing happens.
    if (onOpenLoopWindow) {
        onOpenLoopWindow(player);
    }
}

}  // namespace pk
