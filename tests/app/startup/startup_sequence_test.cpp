/*
 * Tests TMainformStartup against the recording fakes. It covers the steps FormCreate runs and the
 * ways it fails, the one-shot start timer, the close query with its traces, and the lock timer
 * that disables windows. Each test sets the global konfig and the start input, calls the methods
 * in the order the window would (FormCreate, then starttimerTimer, then FormCloseQuery) and
 * compares the recorded log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/startup.h"
#include "platform/scripted_dialogs.h"
#include "platform/version.h"
#include "startup_fakes.h"
#include "tests/platform_os/temp_folder.h"

namespace {

using pk::HostStep;
using pktest::S;
using pktest::T;

struct StartupFixture : pktest::StartupTestBase {
    pk::RStartupInput input;

    void SetUp() override {
        // The global konfig is reset because tests change fields such as STARTTRAY that FormCreate
        // and the timers read.
        pk::konfig() = pk::RKonfig{};
        std::filesystem::create_directories(dir.sub("appdata"));
        input.executablePath = dir.sub("bin/Plattenkiste");
        input.bases = {dir.sub("appdata"), ""};
    }
    std::string dataPath() const { return dir.sub("appdata/Plattenkiste"); }
    // True when the exact entry appears anywhere in the log, for steps whose position is not
    // checked.
    bool logged(const std::string& entry) const {
        return std::find(host.log.begin(), host.log.end(), entry) != host.log.end();
    }
    // Entries of the log from the first `from` on.
    std::vector<std::string> logFrom(const std::string& from) const {
        // When from is absent the result is empty, so comparisons against an expected list fail
        // instead of matching older entries.
        auto it = std::find(host.log.begin(), host.log.end(), from);
        return {it, host.log.end()};
    }
};

// The settings load sits between starting the loop thread and applying the settings to the window,
// and the placement is restored both before and after DPI scaling. The start folder is the
// executable's folder, and the data folder is created, including UserPlaylists.
TEST_F(StartupFixture, FormCreateRunsItsStepsInOrder) {
    ASSERT_TRUE(startup.FormCreate(input));
    std::vector<std::string> expected{
        S(HostStep::PrepareWindow),           S(HostStep::CreateHelpers),
        S(HostStep::StartLoopThread),         "load " + dataPath(),
        S(HostStep::ApplyKonfigToWindow),     S(HostStep::RestorePlacement),
        S(HostStep::ApplyDpiScaling),         S(HostStep::RestorePlacement),
        S(HostStep::RegisterExtraExtensions), S(HostStep::ApplyStyle),
        S(HostStep::EnableStartTimer)};
    EXPECT_EQ(host.log, expected);
    EXPECT_EQ(host.caption, "Plattenkiste Ver. " + pk::programVersion());
    EXPECT_EQ(startup.state().startPath, dir.sub("bin"));
    EXPECT_EQ(startup.state().dataPath, dataPath());
    EXPECT_TRUE(std::filesystem::is_directory(dataPath() + "/UserPlaylists"));
    EXPECT_TRUE(startup.state().showAtStart);
    EXPECT_TRUE(dialogs.shown.empty());
}

// The second-to-last step is HideMainWindow, right before the start timer is enabled. The timer
// then sends the window to the tray instead of showing it.
TEST_F(StartupFixture, TraySwitchOrSettingStartsHidden) {
    input.arguments = {" /TRAY "};
    ASSERT_TRUE(startup.FormCreate(input));
    EXPECT_FALSE(startup.state().showAtStart);
    EXPECT_EQ(host.log.end()[-2], S(HostStep::HideMainWindow));
    startup.starttimerTimer();
    EXPECT_TRUE(logged(S(HostStep::SendToTray)));
    EXPECT_FALSE(logged(S(HostStep::ShowMainWindow)));

    host.log.clear();
    input.arguments = {"-tray"};  // not a switch
    // "-tray" is not a switch, but the STARTTRAY setting alone also starts hidden.
    pk::konfig().STARTTRAY = true;
    ASSERT_TRUE(startup.FormCreate(input));
    EXPECT_FALSE(startup.state().showAtStart);
}

// A refused processor binding only shows a message; FormCreate still returns true.
TEST_F(StartupFixture, OnecoreRefusedWarnsAndGoesOn) {
    input.arguments = {"onecore"};
    services.affinityOk = false;
    ASSERT_TRUE(startup.FormCreate(input));
    EXPECT_TRUE(logged("affinity"));
    EXPECT_EQ(dialogs.texts(),
              std::vector<std::string>{"Fehler beim Ausführen der Prozessorzuordnung"});
}

// With both bases empty no data path can be found, so only PrepareWindow and Terminate run after
// the single message.
TEST_F(StartupFixture, MissingDataPathEndsStartWithoutWriting) {
    input.bases = {"", ""};
    EXPECT_FALSE(startup.FormCreate(input));
    ASSERT_EQ(dialogs.texts().size(), 1u);
    EXPECT_EQ(dialogs.texts()[0].rfind("Interner Fehler: Es konnte kein Datenpfad", 0), 0u);
    EXPECT_EQ(host.log,
              (std::vector<std::string>{S(HostStep::PrepareWindow), S(HostStep::Terminate)}));
    startup.FormCloseQuery();  // a failed start saves nothing
    EXPECT_EQ(host.log.size(), 2u);
}

// A failed settings load shows one message and ends with Terminate. The later close query then
// saves nothing, so a broken settings file is not overwritten.
TEST_F(StartupFixture, UnreadableKonfigEndsStart) {
    services.loadResult.loaded = false;
    EXPECT_FALSE(startup.FormCreate(input));
    EXPECT_EQ(dialogs.texts(),
              std::vector<std::string>{"Die Konfigurationsdatei konnte nicht gelesen/geschreiben "
                                       "werden,\n\rProgramm wird beendet!"});
    EXPECT_EQ(host.log.back(), S(HostStep::Terminate));
    startup.FormCloseQuery();
    EXPECT_FALSE(logged("save " + dataPath()));
}

// userplaylistesavepos 2 with three playlist rows selects row 2, and debugstart leads to the trace
// start after the logo is hidden. The logo texts and the 500 ms wait fall between the index steps.
TEST_F(StartupFixture, StartTimerRunsOnceInOrder) {
    pk::konfig().USERPLAYLISTE = true;
    pk::konfig().userplaylistesavepos = 2;
    pk::konfig().debugstart = true;
    pk::konfig().mpcsichtbar = false;
    host.playlistRows = 3;
    services.loadResult.newVersion = true;
    ASSERT_TRUE(startup.FormCreate(input));
    host.log.clear();
    startup.starttimerTimer();
    std::vector<std::string> expected{S(HostStep::DisableStartTimer),
                                      S(HostStep::Repaint),
                                      S(HostStep::BindGrids),
                                      S(HostStep::OpenDefaultPlaylist),
                                      S(HostStep::ShowAlbumExplorer),
                                      S(HostStep::ShowPlaylist),
                                      S(HostStep::ShowMainWindow),
                                      S(HostStep::SetVolumeFader),
                                      "logo Einlesen der Indexdatei(en)",
                                      S(HostStep::FillIndexSelector),
                                      S(HostStep::LoadIndexAndSearch),
                                      S(HostStep::HideWaitPanel),
                                      "logo Start wird abgeschlossen",
                                      S(HostStep::Repaint),
                                      "wait 500",
                                      S(HostStep::HideLogo),
                                      "trace start",
                                      S(HostStep::HidePlayerConsole),
                                      S(HostStep::Relayout),
                                      S(HostStep::EnableLockTimer),
                                      S(HostStep::InitKeypad),
                                      S(HostStep::StartConsoleTimer),
                                      S(HostStep::EnableWelcomeTimer)};
    EXPECT_EQ(host.log, expected);
    EXPECT_EQ(host.selectedRow, 2);
    // The header joins program version, start folder after "RP:" and data folder after "WP:". The
    // trace file goes into the data folder.
    EXPECT_EQ(services.traceHeader, "Plattenkiste " + pk::programVersion() +
                                        " RP: " + dir.sub("bin") + " WP: " + dataPath());
    EXPECT_EQ(services.traceFolder, dataPath());
    host.log.clear();
    // The start timer disables itself first, so a second tick logs nothing.
    startup.starttimerTimer();
    EXPECT_TRUE(host.log.empty());
}

TEST_F(StartupFixture, NoindexAndHiddenStartSkipTheirSteps) {
    input.arguments = {"NOINDEX", "tray"};
    pk::konfig().ALBENEXPLORER = false;
    pk::konfig().MPC_autostart = false;
    pk::konfig().userplaylistesavepos = 3;
    host.playlistRows = 3;
    host.visible.clear();
    services.loadResult.newVersion = true;
    ASSERT_TRUE(startup.FormCreate(input));
    startup.starttimerTimer();
    // Under this mix of switches, settings and no visible windows, each listed step is left out.
    for (auto step : {HostStep::LoadIndexAndSearch, HostStep::ShowAlbumExplorer, HostStep::Relayout,
                      HostStep::StartConsoleTimer, HostStep::EnableWelcomeTimer}) {
        EXPECT_FALSE(logged(S(step))) << S(step);
    }
    EXPECT_EQ(host.selectedRow, -1);  // row 3 of 3 does not exist
}

// Playlist visible; each close stage writes its trace line before its step. Settings are saved
// once between CollectKonfig and SavePlacement, and the trace ends with its file deleted.
TEST_F(StartupFixture, CloseSequenceTracesEachStepAndSavesOnce) {
    host.visible.insert(pk::HostWindow::Playlist);
    ASSERT_TRUE(startup.FormCreate(input));
    startup.FormCloseQuery();
    std::vector<std::string> expected{
        T("Programmende: Timer stoppen"),
        S(HostStep::StopTimers),
        T("Programmende: Thread 02 (LoopThread) stoppen"),
        S(HostStep::StopLoopThread),
        T("Programmende: Thread 01 (Zusatzinformationsthread) stoppen"),
        S(HostStep::StopInfoThread),
        T("Programmende: Shutdown (DB)"),
        S(HostStep::ShutdownIndex),
        T("Programmende: Shutdown (Konfig)"),
        S(HostStep::CollectKonfig),
        "save " + dataPath(),
        S(HostStep::SavePlacement),
        S(HostStep::ClearDockMarkers),
        S(HostStep::CloseInfoViewer),
        S(HostStep::SaveDefaultPlaylist),
        T("Programmende: Shutdown (Tray)"),
        S(HostStep::HideTray),
        T("Programmende: Shutdown (Debug)"),
        "trace end delete",
        S(HostStep::ShowPlayers)};
    EXPECT_EQ(logFrom(T("Programmende: Timer stoppen")), expected);
    size_t size = host.log.size();
    // A second close query after a finished close adds nothing to the log.
    startup.FormCloseQuery();
    EXPECT_EQ(host.log.size(), size);
}

// The stop of the loop thread throws: its message is traced right after the step and the next
// stage still runs. The failed save's error is traced and the placement is saved anyway.
// playerbeenden 1 adds the notice, QuitPlayers and CloseNotice at the end.
TEST_F(StartupFixture, FailingCloseStepIsTracedAndTheRestRuns) {
    pk::konfig().playerbeenden = 1;
    services.saveOk = false;
    ASSERT_TRUE(startup.FormCreate(input));
    host.failStep = true;
    host.failing = HostStep::StopLoopThread;
    startup.FormCloseQuery();
    auto log = logFrom(S(HostStep::StopLoopThread));
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[1], T("Schritt fehlgeschlagen"));
    EXPECT_EQ(log[2], T("Programmende: Thread 01 (Zusatzinformationsthread) stoppen"));
    EXPECT_TRUE(logged(T("Speichern fehlgeschlagen")));
    EXPECT_TRUE(logged(S(HostStep::SavePlacement)));
    EXPECT_EQ(logFrom("notice Die Player werden beendet!"),
              (std::vector<std::string>{"notice Die Player werden beendet!",
                                        S(HostStep::QuitPlayers), S(HostStep::CloseNotice)}));
}

TEST_F(StartupFixture, LockTimerDisablesWhileBusyWindowsShow) {
    // Each tick sets the windows enabled only while neither the status dialog nor the tag editor
    // is visible.
    startup.MainformenabledtimerTimer();
    EXPECT_TRUE(host.enabled);
    host.visible.insert(pk::HostWindow::StatusDialog);
    startup.MainformenabledtimerTimer();
    EXPECT_FALSE(host.enabled);
    host.visible.erase(pk::HostWindow::StatusDialog);
    host.visible.insert(pk::HostWindow::TagEditor);
    startup.MainformenabledtimerTimer();
    EXPECT_FALSE(host.enabled);
}

}  // namespace
