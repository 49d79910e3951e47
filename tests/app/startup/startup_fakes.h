/*
 * Fakes that stand in for the window host and the services of TMainformStartup and write each call
 * into one shared log, so tests can compare the exact order of host steps, settings load and save,
 * and trace calls. S and T build log entries in the same form the fakes write them, which lets
 * tests spell out expected sequences. StartupTestBase wires host, services and startup together.
 * Its member order matters, since services takes host's log and startup takes both by reference.
 */
#pragma once
// A host and services that record what the start-up and close sequences ask of them.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/startup.h"
#include "platform/scripted_dialogs.h"
#include "tests/platform_os/temp_folder.h"

namespace pktest {

// Steps are logged by their numeric enum value, so an expected list built with S matches without
// needing step names.
inline std::string S(pk::HostStep step) {
    return "step " + std::to_string(static_cast<int>(step));
}
inline std::string T(std::string_view text) {
    return "trace " + std::string(text);
}

struct RecordingHost : pk::StartupHost {
    std::vector<std::string> log;
    // Only the main window counts as visible until a test adds or removes windows.
    std::set<pk::HostWindow> visible{pk::HostWindow::Main};
    std::string caption;
    std::string indexText = "Musik";
    int playlistRows = 0;
    int selectedRow = -1;
    bool enabled = true;
    // Throwing also needs failStep, so the default Terminate value never throws by itself.
    pk::HostStep failing = pk::HostStep::Terminate;  // a step that throws (none by default)
    bool failStep = false;

    void perform(pk::HostStep step) override {
        log.push_back(S(step));
        if (failStep && step == failing)
            throw std::runtime_error("Schritt fehlgeschlagen");
    }
    void setCaption(std::string_view text) override { caption = text; }
    void showLogo(std::string_view text) override { log.push_back("logo " + std::string(text)); }
    void showNotice(std::string_view text) override {
        log.push_back("notice " + std::string(text));
    }
    void wait(int ms) override { log.push_back("wait " + std::to_string(ms)); }
    bool isVisible(pk::HostWindow w) override { return visible.count(w) > 0; }
    int playlistRowCount() override { return playlistRows; }
    void selectPlaylistRow(int row) override { selectedRow = row; }
    std::string indexSelectorText() override { return indexText; }
    void setWindowsEnabled(bool on) override { enabled = on; }
};

struct RecordingServices : pk::StartupServices {
    // A reference to the host's log, so service calls and host steps interleave in one sequence.
    std::vector<std::string>& log;
    bool affinityOk = true;
    pk::RKonfigLoadResult loadResult{true, false};
    bool saveOk = true;
    std::string traceHeader, traceFolder;

    explicit RecordingServices(std::vector<std::string>& sharedLog) : log(sharedLog) {}
    bool bindToFirstProcessor() override {
        log.push_back("affinity");
        return affinityOk;
    }
    pk::RKonfigLoadResult loadKonfig(const pk::RKonfigEnv& env) override {
        log.push_back("load " + env.dataPath);
        return loadResult;
    }
    bool saveKonfig(const pk::RKonfigEnv& env, std::string& error) override {
        log.push_back("save " + env.dataPath);
        // The error text is filled on every call. With saveOk false the close sequence traces it,
        // as the failing-close test checks.
        error = "Speichern fehlgeschlagen";
        return saveOk;
    }
    // Header and folder are kept so tests can check what the start timer passes to the trace.
    bool traceStart(std::string_view header, std::string_view folder) override {
        traceHeader = header;
        traceFolder = folder;
        log.push_back("trace start");
        return true;
    }
    void trace(std::string_view text) override { log.push_back(T(text)); }
    bool traceEnd(bool deleteFile) override {
        log.push_back(deleteFile ? "trace end delete" : "trace end");
        return true;
    }
};

// A start-up over recording fakes, with scripted dialogs and a temporary folder.
struct StartupTestBase : ::testing::Test {
    TempFolder dir;
    pk::ScriptedDialogs dialogs;
    pk::ScopedDialogs scope{dialogs};
    RecordingHost host;
    // Declared after host because it binds to host.log, and members are built in declaration
    // order.
    RecordingServices services{host.log};
    pk::TMainformStartup startup{host, services};
};

}  // namespace pktest
