/*
 * A small tool window with a single 0 to 100 bar, registered as the table engine's progress hook
 * from construction until destruction. Every public call wraps its widget work in onUiThread. On
 * the widget's own thread the step runs at once, followed by an event pass that skips user input
 * so the bar repaints. From another thread the step is queued on the widget's thread.
 */
#include "indexing/ui/dbimport_progress_qt.h"

#include <QCoreApplication>
#include <QThread>
#include <QVBoxLayout>

#include "indexing/ui/ui_text.h"

namespace pk {

TDbImportProgressQt::TDbImportProgressQt(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("dbdyngridimport_form"));
    setWindowTitle(QStringLiteral("Verarbeitung"));
    auto* layout = new QVBoxLayout(this);
    ProgressBar1_ = new QProgressBar(this);
    ProgressBar1_->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1_->setAccessibleName(QStringLiteral("Fortschritt"));
    ProgressBar1_->setRange(0, 100);
    layout->addWidget(ProgressBar1_);
    resize(320, 60);
    setDbImportProgress(this);
}

TDbImportProgressQt::~TDbImportProgressQt() {
    setDbImportProgress(nullptr);
}

template <typename Step>
void TDbImportProgressQt::onUiThread(Step step) {
    if (QThread::currentThread() == thread()) {
        step();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    } else {
        QMetaObject::invokeMethod(this, step, Qt::QueuedConnection);
    }
}

void TDbImportProgressQt::open(std::string_view caption) {
    const QString title = uiText(caption);
    onUiThread([this, title] {
        setWindowTitle(title);
        ProgressBar1_->setValue(0);
        show();
        raise();
    });
}

void TDbImportProgressQt::setPosition(int percent) {
    // Out-of-range values are clamped: 130 shows as 100 and -5 as 0.
    onUiThread([this, percent] { ProgressBar1_->setValue(std::clamp(percent, 0, 100)); });
}

void TDbImportProgressQt::close() {
    onUiThread([this] { hide(); });
}

}  // namespace pk
