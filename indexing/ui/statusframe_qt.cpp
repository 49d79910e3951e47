/*
 * Draws the status logic's state in a top-level window that stays on top, and turns the window's
 * buttons into requests to that logic. changed draws at once on the window's own thread. From
 * another thread, it stores the newest state in pending_ and posts one queued deliver, which draws
 * at most every kDrawIntervalMs. Pause and close go through requests_, and a hide toggle made
 * while busy is stored. takeRequests, called from changed, processEvents and runEnded, carries out
 * what is waiting. runEnded draws the final state with the full log.
 */
#include "indexing/ui/statusframe_qt.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include "indexing/ui/ui_text.h"

namespace pk {

namespace {

// A worker reports every file; drawing every report kept the user-interface thread busy beside
// the worker and slowed the build by half. The newest state is drawn at most this often, well
// within the 100 ms in which the window repaints.
constexpr qint64 kDrawIntervalMs = 40;

}  // namespace

TStatusframeQt::TStatusframeQt(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint), logic_(this) {
    setObjectName(QStringLiteral("statusframe"));
    build();
    // Draws the logic's initial state once. The log in this capture is still empty.
    draw(capture());
}

QLabel* TStatusframeQt::addValue(QGridLayout* grid, int row, int column, const QString& caption,
                                 const char* name) {
    auto* label = new QLabel(caption, this);
    auto* value = new QLabel(QStringLiteral("--"), this);
    value->setObjectName(QLatin1String(name));
    // chopped(1) drops the caption's trailing colon.
    value->setAccessibleName(caption.chopped(1));
    label->setBuddy(value);
    grid->addWidget(label, row, column);
    grid->addWidget(value, row, column + 1);
    return value;
}

void TStatusframeQt::build() {
    auto* grid = new QGridLayout;
    total_ = addValue(grid, 0, 0, QStringLiteral("Dateien gesamt:"), "gesamt");
    done_ = addValue(grid, 1, 0, QStringLiteral("Erledigt:"), "erledigt");
    left_ = addValue(grid, 2, 0, QStringLiteral("Verbleibend:"), "verbleibend");
    timeperfile_ = addValue(grid, 0, 2, QStringLiteral("Zeit pro Datei:"), "zeitprodatei");
    filesperminute_ =
        addValue(grid, 1, 2, QStringLiteral("Dateien pro Minute:"), "dateienprominute");
    remaining_ = addValue(grid, 2, 2, QStringLiteral("Restzeit:"), "restzeit");
    action_ = addValue(grid, 3, 0, QStringLiteral("Aktion:"), "aktion");
    lastfile_ = addValue(grid, 4, 0, QStringLiteral("Letzte Datei:"), "letztedatei");
    grid->addWidget(action_, 3, 1, 1, 3);
    grid->addWidget(lastfile_, 4, 1, 1, 3);

    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("fortschritt"));
    progress_->setAccessibleName(QStringLiteral("Fortschritt"));
    log_ = new QPlainTextEdit(this);
    log_->setObjectName(QStringLiteral("log"));
    log_->setAccessibleName(QStringLiteral("Meldungen"));
    log_->setReadOnly(true);

    hide_ = new QCheckBox(QStringLiteral("ausblenden"), this);
    hide_->setObjectName(QStringLiteral("ausblenden"));
    hide_->setAccessibleName(hide_->text());
    pause_ = new QPushButton(this);
    pause_->setObjectName(QStringLiteral("pause"));
    close_ = new QPushButton(this);
    close_->setObjectName(QStringLiteral("abbrechen"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(hide_);
    buttons->addStretch();
    buttons->addWidget(pause_);
    buttons->addWidget(close_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(progress_);
    layout->addWidget(log_, 1);
    layout->addLayout(buttons);
    resize(560, 360);

    connect(pause_, &QPushButton::clicked, this,
            [this] { requests_.request(pauseRequests_, [this] { logic_.togglepause(); }); });
    connect(close_, &QPushButton::clicked, this, [this] { close(); });
    connect(hide_, &QCheckBox::toggled, this, [this](bool hidden) {
        if (requests_.busy()) {
            // While requests_ is busy, the choice is stored as 1 or 0 and applied by the next
            // takeRequests. The value -1 means nothing is waiting.
            hiddenRequest_.store(hidden ? 1 : 0);
        } else {
            logic_.sethidden(hidden);
        }
    });
}

void TStatusframeQt::closeEvent(QCloseEvent* event) {
    // The logic decides what closing means (cancel during a run) and hides the window.
    event->ignore();
    requests_.request(closeRequests_, [this] { logic_.userclose(); });
}

void TStatusframeQt::takeRequests() {
    // A call made while requests are being taken returns at once, so nested calls do not take them
    // twice.
    if (taking_) {
        return;
    }
    taking_ = true;
    // exchange reads and clears the waiting hide choice in one step, so a toggle made after this
    // point stays waiting for the next take.
    const int hidden = hiddenRequest_.exchange(-1);
    if (hidden >= 0) {
        logic_.sethidden(hidden == 1);
    }
    TWorkerRequests::take(pauseRequests_, [this] { logic_.togglepause(); });
    TWorkerRequests::take(closeRequests_, [this] { logic_.userclose(); });
    taking_ = false;
}

void TStatusframeQt::processEvents() {
    takeRequests();
}

TStatusframeQt::RView TStatusframeQt::capture() const {
    RView view;
    view.caption = logic_.caption();
    view.visible = logic_.visible();
    view.labels = logic_.labels();
    view.progress = logic_.progress();
    view.progressmax = logic_.progressmax();
    view.paused = logic_.checkpaused();
    view.pausevisible = logic_.pausevisible();
    view.pausecaption = logic_.pausecaption();
    view.closecaption = logic_.closecaption();
    return view;
}

void TStatusframeQt::changed() {
    takeRequests();
    if (QThread::currentThread() == thread()) {
        RView view = capture();
        view.log = logic_.log();
        draw(view);
        return;
    }
    // The lambda runs under pending_'s lock. It keeps the log from the previous report, copies the
    // logic's log only when refreshLog finds it changed, and captures everything else anew. post
    // is true only for the first report since the last take, so at most one deliver is on its way.
    const bool post = pending_.put([this](RView& view) {
        std::vector<std::string> log = std::move(view.log);
        view = capture();
        refreshLog(log, logic_.log());
        view.log = std::move(log);
    });
    if (post) {
        QMetaObject::invokeMethod(this, &TStatusframeQt::deliver, Qt::QueuedConnection);
    }
}

void TStatusframeQt::deliver() {
    if (!requests_.busy()) {
        // take also clears the posted flag, so the next report posts again.
        pending_.take();  // a late report: runEnded has drawn the final state
        return;
    }
    // Example: 15 ms after the last draw, wait is 25 and deliver runs again in 25 ms. Reports in
    // between only update pending_ and post nothing. The first delivery has no valid timer and
    // draws at once.
    const qint64 wait = sinceDraw_.isValid() ? kDrawIntervalMs - sinceDraw_.elapsed() : 0;
    if (wait > 0) {
        QTimer::singleShot(wait, this, &TStatusframeQt::deliver);  // the state stays pending
        return;
    }
    sinceDraw_.start();
    draw(pending_.take());
}

void TStatusframeQt::restoreMainWindow() {
    Q_EMIT restoreMainWindowRequested();
}

void TStatusframeQt::runEnded() {
    takeRequests();
    RView view = capture();
    view.log = logic_.log();
    draw(view);
}

void TStatusframeQt::draw(const RView& view) {
    setWindowTitle(uiText(view.caption));
    total_->setText(uiText(view.labels.total));
    done_->setText(uiText(view.labels.done));
    left_->setText(uiText(view.labels.left));
    action_->setText(uiText(view.labels.action).trimmed());
    lastfile_->setText(uiText(view.labels.lastfile));
    timeperfile_->setText(uiText(view.labels.timeperfile));
    filesperminute_->setText(uiText(view.labels.filesperminute));
    remaining_->setText(uiText(view.labels.remaining));
    // The bar counts in int; the logic's "unknown" maximum is INT_MAX.
    progress_->setMaximum(static_cast<int>(std::min<int64_t>(view.progressmax, INT32_MAX)));
    progress_->setValue(static_cast<int>(std::min<int64_t>(view.progress, INT32_MAX)));
    // The bar is greyed while the run is paused.
    progress_->setEnabled(!view.paused);
    pause_->setText(uiText(view.pausecaption));
    pause_->setAccessibleName(pause_->text().trimmed());
    pause_->setVisible(view.pausevisible);
    close_->setText(uiText(view.closecaption));
    close_->setAccessibleName(close_->text());
    drawLog(view.log);
    // Visibility is set only when it differs, so drawing does not show or hide the window again
    // each time.
    if (view.visible != isVisible()) {
        setVisible(view.visible);
    }
}

void TStatusframeQt::drawLog(const std::vector<std::string>& log) {
    if (log.size() < shownLines_ || (!log.empty() && shownLines_ > 0 && log[0] != shownFirst_)) {
        log_->clear();
        shownLines_ = 0;
    }
    for (; shownLines_ < log.size(); ++shownLines_) {
        log_->appendPlainText(uiText(log[shownLines_]));
    }
    shownFirst_ = log.empty() ? std::string() : log[0];
}

}  // namespace pk
