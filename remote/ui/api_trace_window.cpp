/*
 * Shows the interface's trace lines in a list window whose visibility follows the interface's
 * trace switch. The constructor makes refresh the interface's change callback, so each added line,
 * show or close rebuilds the list from tracelines, selects the last line and shows or hides the
 * window. Closing the window switches the trace off, which empties the lines.
 */
#include "remote/ui/api_trace_window.h"

#include <QCloseEvent>
#include <QVBoxLayout>

#include "remote/wmsapi_messages.h"

namespace pk {

namespace {

QString qt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

TApiTraceWindow::TApiTraceWindow(TPK_WMSAPI& api, QWidget* parent) : QWidget(parent), api_(api) {
    setObjectName(QStringLiteral("PK_WMSAPI"));
    setWindowTitle(qt(wmsapi::kCaption));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(qt(wmsapi::kLabel), this));
    MSGListbox_ = new QListWidget(this);
    MSGListbox_->setObjectName(QStringLiteral("MSGListbox"));
    layout->addWidget(MSGListbox_, 1);
    resize(420, 300);
    // Registered after the list exists, since refresh uses MSGListbox_; the callback captures
    // this, so the window must outlive any call the interface makes to it.
    api_.ontracechanged([this] { refresh(); });
}

void TApiTraceWindow::refresh() {
    MSGListbox_->clear();
    for (const std::string& line : api_.tracelines()) {
        MSGListbox_->addItem(QString::fromStdString(line));
    }
    if (MSGListbox_->count() > 0) {
        MSGListbox_->setCurrentRow(MSGListbox_->count() - 1);
    }
    setVisible(api_.tracevisible());
}

// Closing clears the list, as the trace starts anew when shown again.
void TApiTraceWindow::closeEvent(QCloseEvent* event) {
    // With the trace already off, this skips a second clear and a second callback.
    if (api_.tracevisible()) {
        api_.closetrace();
    }
    event->accept();
}

}  // namespace pk
