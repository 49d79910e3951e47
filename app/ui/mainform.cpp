#include "app/ui/mainform.h"

#include <QCloseEvent>
#include <QThread>
#include <QVBoxLayout>

#include "app/ui/index_host.h"
#include "app/ui/playback_host.h"
#include "app/ui/remote_host.h"
#include "app/ui/standin_windows.h"
#include "playback/ui/mpc_panel.h"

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

// The interface goes first: it reaches into the console.
TMainform::~TMainform() {
    remote_.reset();
    playback_.reset();
    index_.reset();
}

void TMainform::buildLayout() {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    indexSelector_ = new QComboBox(central);
    indexSelector_->setObjectName(QStringLiteral("cbindex"));
    logo_ = new QLabel(central);
    logo_->setObjectName(QStringLiteral("startlogo"));
    logo_->setAlignment(Qt::AlignCenter);
    logo_->hide();
    playerConsole_ = new TMPCPanel(central);
    layout->addWidget(indexSelector_);
    layout->addWidget(logo_, 1);
    layout->addWidget(playerConsole_);
    setCentralWidget(central);
}

bool TMainform::FormCreate(const RStartupInput& input) {
    return startup_.FormCreate(input);
}

void TMainform::closeEvent(QCloseEvent* event) {
    startup_.FormCloseQuery();
    if (windows_)
        windows_->hideAll();
    event->accept();
    Q_EMIT closed();
}

void TMainform::setCaption(std::string_view caption) {
    setWindowTitle(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
}

void TMainform::showLogo(std::string_view text) {
    logo_->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    logo_->show();
}

void TMainform::showNotice(std::string_view text) {
    if (windows_) {
        windows_->showText("TMeldungsdialog",
                           QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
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
            return windows_ && windows_->isVisible("Tindexerstellen");
        case HostWindow::StatusDialog:
            return windows_ && windows_->isVisible("TStatusdlg");
        case HostWindow::TagEditor:
            return tagEditor_ && tagEditor_->isVisible();
    }
    return false;
}

// The playlist stand-in holds no rows yet.
int TMainform::playlistRowCount() {
    return 0;
}

void TMainform::selectPlaylistRow(int) {}

std::string TMainform::indexSelectorText() {
    return indexSelector_->currentText().toStdString();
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
