// The main window's dialogs that need its parts: the configuration dialog, whose settings the
// window applies after a save, the index management over the window's index list, and the
// progress window of table conversions.
#include "app/help.h"
#include "app/ui/frmkonfig.h"
#include "app/ui/index_host.h"
#include "app/ui/infothread_host.h"
#include "app/ui/mainform.h"
#include "app/ui/playback_host.h"
#include "app/ui/program_windows.h"
#include "app/ui/remote_host.h"
#include "indexing/ui/dbimport_progress_qt.h"
#include "indexing/ui/indexverwaltung_qt.h"
#include "indexing/ui/indexwindows.h"
#include "playback/console/console_mpc.h"
#include "search/query/search_control.h"
#include "search/ui/resultgrid_model.h"
#include "search/ui/resultgrid_view.h"
#include "search/ui/search_panel.h"
#include "settings/konfig.h"

namespace pk {

namespace {

constexpr const char* kImportProgressName = "Tdbdyngridimport_form";

}  // namespace

void TMainform::attachDialogs() {
    attachKonfigDialog();
    attachIndexManagement();
    windows_->adopt(kImportProgressName, std::make_unique<TDbImportProgressQt>());
}

void TMainform::attachKonfigDialog() {
    const std::string& startPath = startup_.state().startPath;
    auto konfigWindow = std::make_unique<Tfrmkonfig>(startPath, startup_.state().dataPath, this);
    RKonfigWindowHooks hooks;
    hooks.save.restartConsoleTimer = [this](int32_t ms) {
        playback_->stopConsoleTimer();
        if (ms > 0)
            playback_->startConsoleTimer();
    };
    hooks.save.resendVolumes = [this] {
        if (!playback_->opened())
            return;
        // The console's volume fader follows the new outer volume before the players hear it.
        playback_->protocol().rebuildclassswitch();
        playback_->mpc().setvolumefaderpos(konfig().FADER_VOL_AUSSEN);
        playback_->mpc().remotevolume();
    };
    hooks.save.initKeypad = [this] { playback_->initKeypad(); };
    hooks.applied = [this] { fillIndexSelector(); };
    hooks.listFontChanged = [this] {
        if (!gridModel_)
            return;
        gridModel_->applySettings(konfig());
        grid_->applyListFont(font());
    };
    hooks.clearSearchHistory = [this] {
        konfigUpdate([](RKonfig& cfg) { cfg.suchbegriff.clear(); });
        prepareSearchInput();
    };
    hooks.showApiTrace = [this] {
        if (remote_)
            remote_->api().showtrace();
    };
    hooks.help = [startPath] { showHelp(startPath); };
    hooks.endProgram = [this] { close(); };
    konfigWindow->setHooks(std::move(hooks));
    // While the dialog is open the information thread rests; afterwards the grid takes the
    // column settings and the thread fills the rows again.
    connect(konfigWindow.get(), &Tfrmkonfig::opening, this, [this] { stopInfoThread(); });
    connect(konfigWindow.get(), &QDialog::finished, this, [this] {
        if (!gridModel_)
            return;
        gridModel_->applySettings(konfig());
        grid_->applyListFont(font());
        grid_->applyColumnLayout();
        startInfoThread();
    });
    windows_->adopt("Tfrmkonfig", std::move(konfigWindow));
}

// The loaded index is closed while the dialog is open; afterwards the selector is filled
// again. A deleted index reaches the window as one deleted in the index dialog does.
void TMainform::attachIndexManagement() {
    auto manager = std::make_unique<TIndexverwaltungQt>(index_->verwaltung(), *indexWindows_);
    connect(manager.get(), &TIndexverwaltungQt::opening, this, [this] {
        stopInfoThread();
        searchControl_->schliessen();
        search_->setHitCount({});
    });
    connect(manager.get(), &QDialog::finished, this, [this] { fillIndexSelector(); });
    connect(manager.get(), &TIndexverwaltungQt::indexDeleted, indexWindows_.get(),
            &TIndexWindows::indexDeleted);
    windows_->adopt("Tindexverwaltung", std::move(manager));
}

}  // namespace pk
