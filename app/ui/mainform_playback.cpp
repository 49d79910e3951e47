// The main window's parts made once the settings are loaded: index, result grid with its model,
// view, information box and information thread, the search, the commands, playback and the
// remote-control interface.
#include <QLabel>
#include <QStatusBar>
#include <QVBoxLayout>
#include <cstdio>

#include "app/maincommands_port.h"
#include "app/ui/index_host.h"
#include "app/ui/infothread_host.h"
#include "app/ui/mainform.h"
#include "app/ui/playback_host.h"
#include "app/ui/program_windows.h"
#include "app/ui/remote_host.h"
#include "app/ui/tageditor_host.h"
#include "app/ui/window_placement_qt.h"
#include "indexing/ui/indexwindows.h"
#include "platform/processes.h"
#include "search/query/search_control.h"
#include "search/resultgrid/resultgrid_unit.h"
#include "search/ui/resultgrid_model.h"
#include "search/ui/resultgrid_view.h"
#include "search/ui/search_panel.h"
#include "search/ui/zinfviewer.h"
#include "settings/konfig.h"

namespace pk {

// The order matters. The index host comes first, because the recorder, the result grid and the
// index windows need it. remote_ must exist before openPlaylist, which replaces its
// onPrelistenCurrentRow hook only when remote_ is set. A failed remote open is only reported on
// stderr, and the window carries on.
void TMainform::openPlayback() {
    index_ = std::make_unique<TIndexHost>(startup_.state().dataPath, startup_.state().startPath);
    playback_->setRecorder(index_.get());
    playback_->open();
    wirePlaybackWindows();
    openResultGrid();
    openIndexWindows();
    remote_ = std::make_unique<TRemoteHost>(
        *this, *playback_, RRemotePaths{startup_.state().startPath, startup_.state().dataPath});
    remote_->onTagEditor = [this](const std::string& file) { showTagEditor(file); };
    remote_->onTray = [this] { toTray(); };
    remote_->onPrelistenCurrentRow = [this] { run(TMainAction::prelisten); };
    openPlaylist();
    std::string error;
    if (!remote_->open(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());  // other programs cannot reach us
    }
}

void TMainform::openResultGrid() {
    results_ = std::make_unique<TResultGrid>(index_->index(), &index_->verwaltung());
    // The model keeps a reference to results_, and the view a reference to the model, so results_
    // must outlive both.
    gridModel_ = std::make_unique<TResultGridModel>(*results_);
    grid_ = new TResultGridView(*gridModel_, gridHolder_);
    gridHolder_->layout()->addWidget(grid_);
    search_->setOptions(suchoptionenAusKonfig());
    search_->setAllIndexes(konfig().SUCHEINALLENLISTEN);

    searchControl_ =
        std::make_unique<TSuchsteuerung>(index_->verwaltung(), index_->index(), *results_);
    // The walk runs on a worker: the wait panel and the index window are the window's.
    searchControl_->takt = [this] {
        // Queued with the window as context, the call runs later on the window's thread, and it is
        // dropped if the window is gone by then.
        QMetaObject::invokeMethod(
            this, [this] { tickWaitPanel(); }, Qt::QueuedConnection);
    };
    searchControl_->indexerstellen = [this] {
        QMetaObject::invokeMethod(
            this, [this] { openIndexCreation(); }, Qt::QueuedConnection);
    };

    info_ = std::make_unique<TResultInfoHost>(
        *results_, *this,
        TResultInfoHost::RHooks{[this] {
                                    if (grid_)
                                        grid_->applyColumnLayout();
                                },
                                [this](bool shown) {
                                    if (shown)
                                        statusBar()->showMessage(
                                            QStringLiteral("Zusatzinformationen werden gelesen"));
                                    else
                                        statusBar()->clearMessage();
                                }});

    commands_ = std::make_unique<TMainCommands>(*results_, &playback_->protocol(), *this,
                                                RMainCommandEnv{startup_.state().startPath});
    // The playback sees the result grid only through these titles, which are built over commands_.
    gridTitles_ = std::make_unique<TResultGridTitles>(*commands_);
    playback_->setResultGrid(gridTitles_.get());
    // Wiring comes last, because the handlers reach the grid, the model, the search control and
    // the commands made above.
    wireResultGrid();
    wireSearch();
}

// The index creation windows build on a table of their own: the loaded index is closed while
// they write and the selector follows what they made or deleted.
void TMainform::openIndexWindows() {
    indexWindows_ = std::make_unique<TIndexWindows>(startup_.state().dataPath,
                                                    startup_.state().startPath, this);
    // Before a build, the information thread stops, the loaded index is closed and the hit count
    // is cleared.
    indexWindows_->beforeBuild = [this] {
        stopInfoThread();
        searchControl_->schliessen();
        search_->setHitCount({});
    };
    indexWindows_->afterBuild = [this](const std::string& name, bool ok) {
        // Only a successful build selects the new index, but the selector is refilled in every
        // case. The search that follows is not a trigger: it neither clears the input nor restarts
        // the information thread.
        if (ok)
            index_->select(name);
        fillIndexSelector();
        if (ok)
            search_->setIndexEntries(index_->verwaltung().selection().items, name);
        loadAndSearch(false);
    };
    connect(indexWindows_.get(), &TIndexWindows::indexDeleted, this, [this] {
        // A deletion closes the index and refills the selector without searching again.
        stopInfoThread();
        searchControl_->schliessen();
        fillIndexSelector();
    });
}

void TMainform::openIndexCreation() {
    if (indexWindows_)
        indexWindows_->openCreation();
}

// What the console needs of the main window: its lock state and its status line.
void TMainform::wirePlaybackWindows() {
    // Until remote_ exists, the main window counts as not enabled.
    playback_->mainwindowenabled = [this] { return remote_ && remote_->mainwindowenabled(); };
    playback_->onStatusText = [this](const std::string& text) {
        statusBar()->showMessage(QString::fromStdString(text));
    };
}

void TMainform::fillIndexSelector() {
    const RIndexSelection& selection = index_->refresh();
    search_->setIndexEntries(selection.items, selection.selected);
}

void TMainform::showTagEditor(const std::string& file) {
    tagEditor().edit(file);
}

// The tag editor is made on first use, and its hooks call back into this window. Its data path is
// copied at that moment.
TTageditorHost& TMainform::tagEditor() {
    if (!tagEditor_) {
        TTageditorHost::RHooks hooks;
        hooks.stopInfo = [this] { stopInfoThread(); };
        hooks.startInfo = [this] { startInfoThread(); };
        hooks.groups = [this] { return index_->verwaltung().groups().names(); };
        hooks.addGroup = [this](const std::string& name) {
            index_->verwaltung().groups().add(name);
        };
        hooks.openLink = [](const std::string& link) {
            // The error text is dropped; only the success flag goes back.
            std::string error;
            return openWithDesktop(link, error);
        };
        hooks.dataPath = startup_.state().dataPath;
        tagEditor_ = std::make_unique<TTageditorHost>(*results_, std::move(hooks));
    }
    return *tagEditor_;
}

}  // namespace pk
