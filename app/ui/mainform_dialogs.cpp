// The main window's dialogs that need its parts: the configuration dialog, whose settings the
// window applies after a save.
#include "app/help.h"
#include "app/ui/frmkonfig.h"
#include "app/ui/infothread_host.h"
#include "app/ui/mainform.h"
#include "app/ui/playback_host.h"
#include "app/ui/program_windows.h"
#include "app/ui/remote_host.h"
#include "playback/console/console_mpc.h"
#include "search/ui/resultgrid_model.h"
#include "search/ui/resultgrid_view.h"
#include "settings/konfig.h"

namespace pk {

void TMainform::attachDialogs() {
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
        playback_->protocol().rebuildclassswitch();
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

}  // namespace pk
