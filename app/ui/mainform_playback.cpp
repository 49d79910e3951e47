// The main window's index, playback and remote-control parts, made once the settings are loaded.
#include <QLabel>
#include <QStatusBar>
#include <QVBoxLayout>
#include <cstdio>

#include "app/ui/index_host.h"
#include "app/ui/mainform.h"
#include "app/ui/playback_host.h"
#include "app/ui/remote_host.h"
#include "app/ui/standin_windows.h"

namespace pk {

namespace {

inline constexpr const char* kTagEditorCaption = "Dateiinformationen / Tageditor";

}  // namespace

void TMainform::openPlayback() {
    index_ = std::make_unique<TIndexHost>(startup_.state().dataPath, startup_.state().startPath);
    playback_->setRecorder(index_.get());
    playback_->open();
    wirePlaybackWindows();
    remote_ = std::make_unique<TRemoteHost>(
        *this, *playback_, RRemotePaths{startup_.state().startPath, startup_.state().dataPath});
    remote_->onTagEditor = [this](const std::string& file) { showTagEditor(file); };
    remote_->onTray = [this] { perform(HostStep::SendToTray); };
    connect(indexSelector_, &QComboBox::activated, this, [this] { loadSelectedIndex(); });
    std::string error;
    if (!remote_->open(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());  // other programs cannot reach us
    }
}

// What the console needs of the main window: its lock state and its status line.
void TMainform::wirePlaybackWindows() {
    playback_->mainwindowenabled = [this] { return remote_ && remote_->mainwindowenabled(); };
    playback_->onStatusText = [this](const std::string& text) {
        statusBar()->showMessage(QString::fromStdString(text));
    };
}

void TMainform::fillIndexSelector() {
    const RIndexSelection& selection = index_->refresh();
    indexSelector_->clear();
    for (const std::string& item : selection.items) {
        indexSelector_->addItem(QString::fromStdString(item));
    }
    indexSelector_->setCurrentText(QString::fromStdString(selection.selected));
}

void TMainform::loadSelectedIndex() {
    index_->select(indexSelectorText());
    index_->load();
}

void TMainform::showTagEditor(const std::string& file) {
    if (!tagEditor_) {
        tagEditor_ = std::make_unique<QWidget>();
        tagEditor_->setObjectName(QStringLiteral("Tageditor"));
        tagEditor_->setWindowTitle(QString::fromUtf8(kTagEditorCaption));
        auto* layout = new QVBoxLayout(tagEditor_.get());
        auto* label = new QLabel(tagEditor_.get());
        label->setObjectName(QStringLiteral("file"));
        layout->addWidget(label);
    }
    tagEditor_->findChild<QLabel*>(QStringLiteral("file"))->setText(QString::fromStdString(file));
    tagEditor_->show();
    tagEditor_->raise();
}

}  // namespace pk
