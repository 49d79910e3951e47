// The search triggers of the main window: Enter or a drop-down choice in the search input, a
// click on a search option, "Alle", the index selector and "alle Index-Dateien". The walk runs
// on a worker thread; the window keeps repainting and the wait panel turns meanwhile.
#include <QToolBar>

#include "app/ui/index_host.h"
#include "app/ui/infothread_host.h"
#include "app/ui/mainform.h"
#include "platform/actiontrace.h"
#include "platform/ui/background_task.h"
#include "search/query/search_control.h"
#include "search/query/search_input.h"
#include "search/query/search_messages.h"
#include "search/resultgrid/resultgrid_unit.h"
#include "search/ui/resultgrid_model.h"
#include "search/ui/resultgrid_view.h"
#include "search/ui/search_panel.h"
#include "settings/konfig.h"

namespace pk {

void TMainform::wireSearch() {
    connect(search_, &TSearchPanel::searchWanted, this, [this] { runSearch(); });
    connect(search_, &TSearchPanel::optionChanged, this, [this](bool) {
        const RSuchoptionen letters = search_->options();
        konfigUpdate([&](RKonfig& cfg) {
            cfg.Suchquelle = letters.quelle;
            cfg.Suchverfahren = letters.verfahren;
            cfg.Suchenach = letters.nach;
        });
        prepareSearchInput();
    });
    connect(search_, &TSearchPanel::indexChanged, this, [this] { indexSelectionChanged(); });
    connect(search_, &TSearchPanel::allIndexesToggled, this, [this] {
        const bool all = search_->allIndexes();
        konfigUpdate([&](RKonfig& cfg) { cfg.SUCHEINALLENLISTEN = all; });
        indexSelectionChanged();
        runSearch();
        focusResultGrid();
    });
}

void TMainform::prepareSearchInput() {
    static const std::vector<std::string> kNone;
    search_->prepareInput(konfig().suchbegriff,
                          index_ ? index_->verwaltung().groups().names() : kNone);
}

// "Alle": every row of the selected file kind.
void TMainform::searchAll() {
    RSuchoptionen letters = search_->options();
    letters.quelle = U't';
    search_->setOptions(letters);
    konfigUpdate([](RKonfig& cfg) { cfg.Suchquelle = U't'; });
    prepareSearchInput();
    search_->setTerm(std::string(kAlleSuchbegriff));
    runSearch();
}

// While the walk fills the grid on its worker, the controls that reach the grid rest; the
// window keeps painting and the console stays at hand.
void TMainform::setSearchBusy(bool busy) {
    search_->setEnabled(!busy);
    grid_->setEnabled(!busy);
    toolBar_->setEnabled(!busy);
    if (busy)
        showWaitPanel();
    else
        hideWaitPanel();
}

void TMainform::indexSelectionChanged() {
    if (!searchControl_ || searching_)
        return;
    stopInfoThreadTraced(suchmsg::kTraceThreadStop);
    index_->select(search_->indexText());
    searchControl_->schliessen();
    search_->setHitCount({});
}

// Enter with a term: stop the information thread, load and search on the worker, then show the
// hits and start the thread again.
void TMainform::runSearch() {
    if (search_->term().empty())
        return;
    stopInfoThreadTraced(suchmsg::kTraceThreadStop);
    loadAndSearch(true);
}

// Load and search; `fromTrigger`: a search trigger (clears the input when so configured).
void TMainform::loadAndSearch(bool fromTrigger) {
    if (!searchControl_ || searching_)
        return;
    searching_ = true;
    setSearchBusy(true);
    grid_->applyListFont(font());
    search_->setHitCount({});
    index_->select(search_->indexText());
    RSuchoptionen letters = search_->options();
    letters.album = konfig().Suchalbum;
    const std::string term = search_->term();
    const bool all = search_->allIndexes();
    auto history = std::make_shared<std::vector<std::string>>(konfig().suchbegriff);
    auto label = std::make_shared<std::string>();
    gridModel_->suspend();
    runInBackground(
        this,
        [this, term, letters, all, history, label] {
            *label = searchControl_->ladenundsuchen(term, letters, all, history.get());
        },
        [this, fromTrigger, history, label] {
            konfigUpdate([&](RKonfig& cfg) { cfg.suchbegriff = *history; });
            gridModel_->resume();
            setSearchBusy(false);
            searching_ = false;
            search_->setHitCount(*label);
            if (fromTrigger && konfig().SUCHEEINGABELOESCHEN)
                search_->setTerm({});
            if (search_->options().quelle != U'w')
                prepareSearchInput();  // the new history entry, the typed text kept
            if (fromTrigger)
                startInfoThread();
            focusResultGrid();
            if (auto then = std::exchange(afterSearch_, {}))
                then();
        });
}

}  // namespace pk
