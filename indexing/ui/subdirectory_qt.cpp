/*
 * Shows the Tsubdirectory scanner in a top-most window and routes clicks back to it. The button
 * and the close box both end in closeEvent, which hands userclose to requests_. Between runs it is
 * applied at once; during a walk it is counted until the worker's next processEvents or changed
 * takes it. A change is drawn directly on the window's own thread, or captured from a worker into
 * pending_ and drawn later by a queued deliver.
 */
#include "indexing/ui/subdirectory_qt.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QThread>
#include <QVBoxLayout>

#include "indexing/ui/ui_text.h"

namespace pk {

TSubdirectoryQt::TSubdirectoryQt(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint), logic_(this) {
    setObjectName(QStringLiteral("subdirectory"));
    build();
    RView view = capture();
    // Draws once, so the window starts in the logic's state.
    draw(view);
}

void TSubdirectoryQt::build() {
    auto named = [this](QLabel* label, const char* name, const QString& accessible) {
        label->setObjectName(QLatin1String(name));
        label->setAccessibleName(accessible);
        return label;
    };
    folder_ = named(new QLabel(this), "verzeichnis", QStringLiteral("Verzeichnis"));
    status_ = named(new QLabel(this), "status", QStringLiteral("Status"));
    activity_ = named(new QLabel(this), "aktivitaet", QStringLiteral("Aktivität"));
    // Plain text, so a folder name is shown as written and never read as rich text.
    folder_->setTextFormat(Qt::PlainText);
    log_ = new QPlainTextEdit(this);
    log_->setObjectName(QStringLiteral("log"));
    log_->setAccessibleName(QStringLiteral("Meldungen"));
    log_->setReadOnly(true);
    button_ = new QPushButton(this);
    button_->setObjectName(QStringLiteral("abbrechen"));

    auto* statusRow = new QHBoxLayout;
    statusRow->addWidget(status_, 1);
    statusRow->addWidget(activity_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(button_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(folder_);
    layout->addLayout(statusRow);
    layout->addWidget(log_, 1);
    layout->addLayout(buttons);
    resize(520, 300);
    connect(button_, &QPushButton::clicked, this, [this] { close(); });
}

void TSubdirectoryQt::closeEvent(QCloseEvent* event) {
    // The event is ignored, so the window itself never closes; it hides only when the logic
    // reports it invisible and draw follows that.
    event->ignore();
    requests_.request(closeRequests_, [this] { logic_.userclose(); });
}

void TSubdirectoryQt::takeRequests() {
    // Guards against a nested take if userclose calls back into processEvents or changed.
    if (taking_) {
        return;
    }
    taking_ = true;
    TWorkerRequests::take(closeRequests_, [this] { logic_.userclose(); });
    taking_ = false;
}

void TSubdirectoryQt::processEvents() {
    takeRequests();
}

TSubdirectoryQt::RView TSubdirectoryQt::capture() const {
    RView view;
    view.visible = logic_.visible();
    view.caption = logic_.caption();
    view.folder = logic_.folderlabel();
    view.status = logic_.status();
    view.activity = logic_.activity();
    view.button = logic_.buttoncaption();
    return view;
}

void TSubdirectoryQt::changed() {
    takeRequests();
    if (QThread::currentThread() == thread()) {
        runEnded();
        return;
    }
    // The pending view's log is moved out before capture() overwrites the view, passed with the
    // logic's log to refreshLog, and moved back.
    const bool post = pending_.put([this](RView& view) {
        std::vector<std::string> log = std::move(view.log);
        view = capture();
        refreshLog(log, logic_.log());
        view.log = std::move(log);
    });
    if (post) {
        // A delivery is queued only when put says so; deliver then draws whatever state take hands
        // over.
        QMetaObject::invokeMethod(this, &TSubdirectoryQt::deliver, Qt::QueuedConnection);
    }
}

void TSubdirectoryQt::deliver() {
    draw(pending_.take());
}

void TSubdirectoryQt::runEnded() {
    takeRequests();
    RView view = capture();
    view.log = logic_.log();
    draw(view);
}

void TSubdirectoryQt::draw(const RView& view) {
    setWindowTitle(uiText(view.caption));
    folder_->setText(uiText(view.folder));
    status_->setText(uiText(view.status));
    activity_->setText(uiText(view.activity));
    button_->setText(uiText(view.button));
    button_->setAccessibleName(button_->text());
    QStringList lines;
    for (const std::string& line : view.log) {
        lines << uiText(line);
    }
    const QString text = lines.join(QLatin1Char('\n'));
    // The text is replaced only when it differs, so an unchanged log is not reset on every draw.
    if (log_->toPlainText() != text) {
        log_->setPlainText(text);
    }
    if (view.visible != isVisible()) {
        setVisible(view.visible);
    }
}

}  // namespace pk
