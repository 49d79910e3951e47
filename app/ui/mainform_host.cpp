// The steps the start-up and close sequences ask of the main window. Steps of subsystems that
// are not built yet do nothing here; their windows are the stand-ins.
#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include "app/ui/index_host.h"
#include "app/ui/infothread_host.h"
#include "app/ui/mainform.h"
#include "app/ui/playback_host.h"
#include "app/ui/playlist_host.h"
#include "app/ui/program_windows.h"
#include "app/ui/remote_host.h"
#include "app/ui/tray.h"
#include "app/ui/waitpanel.h"
#include "app/ui/window_placement_qt.h"
#include "media/filetype_unit.h"
#include "playback/ui/mpc_panel.h"
#include "playlists/userplaylist_unit.h"
#include "search/ui/albenexplorer.h"
#include "search/ui/resultgrid_model.h"
#include "search/ui/resultgrid_view.h"
#include "search/ui/search_panel.h"
#include "search/ui/zinfviewer.h"
#include "settings/konfig.h"

namespace pk {

// The split rests on the enum's order: each step from StopTimers onward goes to the close
// sequence, and each step before it goes to the start sequence.
void TMainform::perform(HostStep step) {
    if (step >= HostStep::StopTimers) {
        performClose(step);
    } else {
        performStart(step);
    }
}

// Steps with no case here fall to default and do nothing.
void TMainform::performStart(HostStep step) {
    switch (step) {
        case HostStep::StartLoopThread:
            playback_->startLoopThread();
            break;
        case HostStep::ApplyKonfigToWindow:
            keepMinimumSize();
            // Applying the settings to the window also opens playback.
            openPlayback();
            break;
        case HostStep::RegisterExtraExtensions:
            // The extra audio and video extensions come from the settings; the third list is left
            // empty.
            initfiletypes(konfig().zusaetzlicheaudiodateien, konfig().zusaetzlichevideodateien, "");
            break;
        case HostStep::BindGrids:
            gridModel_->applySettings(konfig());
            // The playlist grid is bound only when a playlist host exists.
            if (playlistHost_)
                playlistHost_->bindGrid(konfig());
            break;
        case HostStep::OpenDefaultPlaylist:
            playlist_->defaultladen();
            break;
        case HostStep::FillIndexSelector:
        // Filling and refilling the selector do the same work.
        case HostStep::RefillIndexSelector:
            fillIndexSelector();
            break;
        case HostStep::LoadIndexAndSearch:
            // The index loads and the search runs before the input is prepared.
            loadAndSearch(false);
            prepareSearchInput();
            break;
        case HostStep::HideWaitPanel:
            hideWaitPanel();
            break;
        case HostStep::SetVolumeFader:
            playback_->setVolumeFader();
            break;
        case HostStep::InitKeypad:
            playback_->initKeypad();
            break;
        case HostStep::StartConsoleTimer:
            playback_->startConsoleTimer();
            break;
        case HostStep::RestorePlacement:
            restoreQtPlacement(*this, iniPath(), "Mainform", konfig().dpiscaling, 580, 400);
            break;
        case HostStep::ApplyStyle:
            applyStyle();
            break;
        case HostStep::HideMainWindow:
            hide();
            break;
        case HostStep::SendToTray:
            toTray();
            break;
        case HostStep::EnableStartTimer:
            starttimer_.start();
            break;
        case HostStep::DisableStartTimer:
            starttimer_.stop();
            break;
        case HostStep::Repaint:
            repaint();
            break;
        case HostStep::ShowAlbumExplorer:
            // The album explorer and the playlist are shown only when showAtStart is set.
            showWindow("TAlbenExplorer", startup_.state().showAtStart);
            break;
        case HostStep::ShowPlaylist:
            showWindow("Tuserplayliste", startup_.state().showAtStart);
            break;
        case HostStep::ShowMainWindow:
            // showNormal restores a minimised or hidden window; raise then brings it to the front.
            showNormal();
            raise();
            break;
        case HostStep::HideLogo:
            logo_->hide();
            break;
        case HostStep::HidePlayerConsole:
            setConsoleShown(false);
            break;
        case HostStep::EnableLockTimer:
            Mainformenabledtimer_.start();
            break;
        case HostStep::EnableWelcomeTimer:
            Starttimer_einfuehrung_.start();
            break;
        case HostStep::DisableWelcomeTimer:
            Starttimer_einfuehrung_.stop();
            break;
        case HostStep::ShowWelcome:
            showWindow("Teinfuehrung", true);
            break;
        case HostStep::OpenIndexCreation:
            openIndexCreation();
            break;
        case HostStep::Terminate:
            break;  // FormCreate's false result ends the program
        default:
            break;
    }
}

// Steps that are not close steps do nothing here.
void TMainform::performClose(HostStep step) {
    switch (step) {
        case HostStep::StopTimers:
            // All three window timers, the console timer and, when present, the remote timer stop
            // before the threads and players shut down.
            starttimer_.stop();
            Mainformenabledtimer_.stop();
            Starttimer_einfuehrung_.stop();
            playback_->stopConsoleTimer();
            if (remote_)
                remote_->stopTimer();
            break;
        case HostStep::StopLoopThread:
            playback_->stopLoopThread();
            break;
        case HostStep::StopInfoThread:
            stopInfoThread();
            break;
        case HostStep::SaveDefaultPlaylist:
            if (playlist_)
                playlist_->defaultspeichern();
            break;
        case HostStep::HideTray:
            if (tray_)
                tray_->hide();
            break;
        case HostStep::ShutdownIndex:
            if (index_)
                index_->shutdown();
            break;
        case HostStep::CollectKonfig:
            collectKonfig();
            break;
        case HostStep::SavePlacement:
            savePlacement();
            break;
        case HostStep::CloseInfoViewer:
            // Only a visible viewer is closed.
            if (auto* box = windows_ ? windows_->as<Tzinfviewer>(kZinfviewerName) : nullptr) {
                if (box->isVisible())
                    box->close();  // keeps its placement
            }
            break;
        case HostStep::ShowPlayers:
            playback_->showPlayers();
            break;
        case HostStep::QuitPlayers:
            playback_->quitPlayers();
            break;
        case HostStep::CloseNotice:
            showWindow("TMeldungsdialog", false);
            break;
        default:
            break;
    }
}

// Does nothing without a window list. The album explorer is shown through its own window when that
// exists; every hide goes through the window list by class name.
void TMainform::showWindow(std::string_view className, bool show) {
    if (!windows_)
        return;
    if (show && albumWindow_ && className == "TAlbenExplorer") {
        albumWindow_->showExplorer(true);
    } else if (show) {
        windows_->show(className);
    } else {
        windows_->hide(className);
    }
}

// Settings that record the windows' state at program end.
void TMainform::collectKonfig() {
    // Every value is read before konfigUpdate, so the update only writes.
    bool explorer = windows_ && windows_->isVisible("TAlbenExplorer");
    bool playlist = windows_ && windows_->isVisible("Tuserplayliste");
    bool console = !playerConsole_->isHidden();
    std::string selected = indexSelectorText();
    const RSuchoptionen letters = search_->options();
    konfigUpdate([&](RKonfig& cfg) {
        cfg.ALBENEXPLORER = explorer;
        cfg.USERPLAYLISTE = playlist;
        // The playlist cursor is saved only when a playlist exists.
        if (playlist_)
            cfg.userplaylistesavepos = playlist_->cursor();
        cfg.mpcsichtbar = console;
        cfg.AKTUELL = selected;
        cfg.Suchquelle = letters.quelle;
        cfg.Suchverfahren = letters.verfahren;
        cfg.Suchenach = letters.nach;
    });
}

void TMainform::savePlacement() {
    std::string error;
    if (!saveQtPlacement(*this, iniPath(), "Mainform", konfig().dpiscaling, &error)) {
        // A failed save throws with the error text from saveQtPlacement.
        throw std::runtime_error(error);  // the close step traces it
    }
}

// "Windows" names the system's own look, which on this desktop is Qt's default style.
void TMainform::applyStyle() {
    // Nothing changes when the name is "Windows" in any case, is already the current style, or is
    // unknown to QStyleFactory. Example: "fusion" while "Fusion" is active leaves the style as it
    // is.
    QString wanted = QString::fromStdString(konfig().STYLENAME);
    if (wanted.compare(QStringLiteral("Windows"), Qt::CaseInsensitive) == 0)
        return;
    if (wanted.compare(QApplication::style()->name(), Qt::CaseInsensitive) == 0)
        return;
    if (!QStyleFactory::keys().contains(wanted, Qt::CaseInsensitive))
        return;
    QApplication::setStyle(wanted);
}

std::string TMainform::iniPath() const {
    // The ini file is found from the data path given at start-up.
    return konfigIniPath(startup_.state().dataPath);
}

}  // namespace pk
