// The album explorer beside the main window: its searches walk the main window's index on a
// worker like the main search (the two never run at once), and choosing an album runs the main
// search for it.
#include "app/ui/index_host.h"
#include "app/ui/mainform.h"
#include "app/ui/playback_host.h"
#include "app/ui/program_windows.h"
#include "platform/dialogs.h"
#include "platform/ui/background_task.h"
#include "search/albums/album_flow_messages.h"
#include "search/query/search_control.h"
#include "search/query/search_messages.h"
#include "search/resultgrid/resultgrid_unit.h"
#include "search/ui/albenexplorer.h"
#include "search/ui/albflow.h"
#include "search/ui/resultgrid_model.h"
#include "search/ui/search_panel.h"
#include "settings/konfig.h"

namespace pk {

void TMainform::openAlbumExplorer() {
    albums_ = std::make_unique<TAlbumExplorer>();
    auto window = std::make_unique<TAlbenExplorer>(*albums_, index_->index(), *this);
    albumWindow_ = window.get();
    albumWindow_->dockTo(this);
    connect(albumWindow_, &TAlbenExplorer::searchWanted, this,
            [this](const std::string& term) { runAlbumSearch(term); });
    windows_->adopt("TAlbenExplorer", std::move(window));
    auto flow = std::make_unique<Talbflow>(albums_->grid(), index_->index(), *this);
    albumFlow_ = flow.get();
    windows_->adopt("Talbflow", std::move(flow));
    // A new index empties the album list; the load that does it may run on the search's worker.
    searchControl_->albumgridleeren = [this] {
        QMetaObject::invokeMethod(
            this,
            [this] {
                albums_->clear();
                albumWindow_->refresh();
            },
            Qt::QueuedConnection);
    };
}

// Nothing happens while any search runs: searching_ is the one flag shared with the main search
// and the grid work, so the album walk and the main search never overlap.
void TMainform::runAlbumSearch(const std::string& term) {
    if (!searchControl_ || searching_)
        return;
    // When begin returns false no walk runs; a browse request that waited for a search is served
    // at once instead.
    const bool go = albums_->begin(term);
    albumWindow_->refresh();
    if (!go) {
        if (albumWindow_->browsePending())
            albumWindow_->browseAfterSearch();
        return;
    }
    searching_ = true;
    // The information thread stops and the album window is disabled before the worker starts, so
    // neither reads the index while it loads.
    stopInfoThread();
    setSearchBusy(true);
    albumWindow_->setEnabled(false);
    // The index choice, the all-indexes flag and the album mode are read here on the window's
    // thread; the worker only gets copies.
    index_->select(search_->indexText());
    const bool all = search_->allIndexes();
    const char32_t mode = konfig().Suchalbum;
    // Shared by the worker and the completion step: the worker fills it, and the window reads it
    // afterwards. An empty optional is handled as "no index loaded".
    auto found = std::make_shared<std::optional<std::vector<RAlbumtreffer>>>();
    gridModel_->suspend();  // a load empties the result grid on the worker
    runInBackground(
        this,
        [this, term, all, mode, found] {
            *found = TAlbumExplorer::collect(
                index_->index(), [this, all] { return searchControl_->laden(all); }, term, mode,
                searchControl_->takt);
        },
        [this, found] {
            // With no result the search is closed and the hit count cleared before the grid model
            // resumes.
            if (!*found) {
                searchControl_->schliessen();
                search_->setHitCount({});
            }
            // The model resumes and the flags clear before the albums are shown, so the list and
            // the warning appear over a usable window.
            gridModel_->resume();
            setSearchBusy(false);
            searching_ = false;
            albumWindow_->setEnabled(true);
            if (*found)
                albums_->show(**found);
            albumWindow_->refresh();
            if (!*found)
                dialogs().warning(suchmsg::kKeinIndexGeladen);
            else if (albumWindow_->browsePending())
                albumWindow_->browseAfterSearch();
        });
}

// Source 'a' and method 'g' are set in both the panel and the settings, so the next search and the
// saved settings agree.
void TMainform::searchForAlbum(const std::string& quotedName) {
    if (!search_ || searching_)
        return;
    search_->setTerm({});
    RSuchoptionen letters = search_->options();
    letters.quelle = U'a';
    letters.verfahren = U'g';
    search_->setOptions(letters);
    konfigUpdate([](RKonfig& cfg) {
        cfg.Suchquelle = U'a';
        cfg.Suchverfahren = U'g';
    });
    prepareSearchInput();
    // The quoted name is set only after prepareSearchInput, so the search runs on that name alone.
    search_->setTerm(quotedName);
    runSearch();
}

// run() drops every action while searching_ is set, so the append waits in afterSearch_. A second
// call during the same search replaces the first.
void TMainform::appendShownToPlaylist() {
    // The album's files are shown once its search has run.
    if (searching_)
        afterSearch_ = [this] { run(TMainAction::appendShown); };
    else
        run(TMainAction::appendShown);
}

void TMainform::openFolderOf(const std::string& file) {
    if (commands_)
        commands_->openFolderOf(file);
}

// The cover browser over the explorer's albums.
void TMainform::browseAlbums(int32_t first, int32_t last) {
    if (albumFlow_)
        albumFlow_->showFlow(first, last);
}

// Returns true only when choose actually started a search. shown is then chained after any action
// already waiting in afterSearch_, so both run, the older one first.
bool TMainform::openAlbum(int32_t row, std::function<void()> shown) {
    if (!albums_ || searching_)
        return false;
    albumWindow_->selectAlbumRow(row);
    if (!albums_->choose(row, *this) || !searching_)
        return false;
    afterSearch_ = [then = std::move(afterSearch_), shown = std::move(shown)] {
        if (then)
            then();
        shown();
    };
    return true;
}

// Reads cell 0 of each row; with no result grid the list is empty.
std::vector<std::string> TMainform::resultTitles() {
    std::vector<std::string> titles;
    for (int32_t row = 0; results_ && row < results_->rowcount(); ++row)
        titles.push_back(results_->grid().getcell(0, row));
    return titles;
}

// A row outside 0 to rowcount-1 is ignored. The row becomes current first, because play acts on
// the current row.
void TMainform::playResult(int32_t row) {
    if (!results_ || row < 0 || row >= results_->rowcount())
        return;
    setCurrentRow(row);
    run(TMainAction::play);
}

// Gives 0 while the console is not open.
int32_t TMainform::faderpos() {
    return playback_ && playback_->opened() ? playback_->mpc().faderpos() : 0;
}

// Number 1 selects Player1 and every other number Player2. With the console closed the title is
// kKeinTitel and the position 0.
RFlowPlayer TMainform::player(int number) {
    if (!playback_ || !playback_->opened())
        return {std::string(albflowmsg::kKeinTitel), 0};
    const RConsolePlayer& p =
        playback_->mpc().player(number == 1 ? TPlayerSlot::Player1 : TPlayerSlot::Player2);
    return {p.title, p.position};
}

void TMainform::remoteButton(int number, bool lefthalf) {
    if (playback_ && playback_->opened())
        playback_->controls().btnfernsteuerung(number, lefthalf);
}

// As a click on the play button beside the console.
void TMainform::playButton() {
    if (commands_)
        commands_->continuousPlay();
}

}  // namespace pk
