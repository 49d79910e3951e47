/*
 * Gives the terminal control over the media players: play opens a file in player 1, player 2 or
 * the pre-player, and player sends stop, pause, play, next, prev, volume or a status query to a
 * running player. Each call resets pk::konfig() to the defaults with the players next to pkctl,
 * then builds an RCliProtocol holding a clock, a launcher and a host for the player protocol. The
 * host's start dialog gives up after ten seconds. The player's window is found by its slot, and
 * commands go to that window.
 */
#include "cli/player_command.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/executable.h"
#include "platform/textrules.h"
#include "playback/players/player_protocol.h"
#include "settings/konfig.h"

namespace pkctl {

namespace {

constexpr const char* kNoWindow = "Kein Fenster der Klasse '%s' gefunden.\n";
constexpr const char* kNoFile = "Datei '%s' nicht gefunden.\n";
constexpr const char* kNotPlaying = "Der Player '%s' spielt die Datei nicht (Status %d).\n";

// Default player "1"; action and volume are filled in by the player subcommands before control()
// runs.
struct RPlayerOptions {
    std::string player = "1";
    std::string file;
    std::string action;
    int volume = 0;
};

// The main program's default settings, with the players next to pkctl.
void useDefaultSettings() {
    // The user's configuration is not read here. The defaults are built with the program folder
    // set to pkctl's own folder, and they replace the global configuration.
    pk::RKonfigEnv env;
    env.programFolder = pk::executableFolder();
    pk::konfig() = pk::defaultKonfig(env);
}

// The two-player start of the console waits for at most ten seconds here.
class TimedStartDialog : public pk::TStartDialog {
  public:
    void show() override {
        // The deadline starts when the dialog is shown, so abortRequested() turns true ten seconds
        // after that.
        deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    }
    void close() override {}
    bool abortRequested() override { return std::chrono::steady_clock::now() > deadline_; }

  private:
    std::chrono::steady_clock::time_point deadline_;
};

class CliHost : public pk::TPlayerHost {
  public:
    pk::TStartDialog* startDialog() override { return &dialog_; }

  private:
    TimedStartDialog dialog_;
};

struct RCliProtocol {
    pk::TSystemPlayerClock clock;
    pk::TSystemProgramLauncher launcher;
    CliHost host;
    // Declared last, so the clock, launcher and host it keeps references to are constructed before
    // it.
    pk::TPlayerProtocol protocol{clock, launcher, host};
};

pk::TPlayerSlot slotOf(const std::string& player) {
    // "pre" in any case picks the pre-player and "2" picks player 2. Every other text, including
    // the default "1", picks player 1.
    if (pk::upperAscii(player) == "PRE") {
        return pk::TPlayerSlot::PrePlayer;
    }
    return player == "2" ? pk::TPlayerSlot::Player2 : pk::TPlayerSlot::Player1;
}

int play(const RPlayerOptions& o) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(o.file, ec)) {
        std::fprintf(stderr, kNoFile, o.file.c_str());
        return 1;
    }
    useDefaultSettings();
    RCliProtocol p;
    const std::string file = std::filesystem::absolute(o.file, ec).string();
    const pk::TPlayerSlot slot = slotOf(o.player);
    // The pre-player is stopped and cleared, then started with the file. Its playing status is not
    // queried, so this branch always returns 0.
    if (slot == pk::TPlayerSlot::PrePlayer) {
        p.protocol.stopandclear(true, true);
        p.protocol.startfilepre(file, "");
        return 0;
    }
    p.protocol.settarget(slot == pk::TPlayerSlot::Player1 ? pk::kTargetPlayer1
                                                          : pk::kTargetPlayer2);
    // Standard-player mode is switched off in the configuration for this process, and the status
    // is queried after playtitle. Only kStatusPlaying counts as success; any other status is
    // printed with the error.
    pk::konfig().STANDARDPLAYER = false;
    p.protocol.playtitle({file, file, "", "", 0, 0, true, false});
    const int status =
        p.protocol.sendcommand(pk::TPlayerCommand::getstatus, p.protocol.findplayer(slot));
    if (status != pk::kStatusPlaying) {
        std::fprintf(stderr, kNotPlaying, p.protocol.classname(slot).c_str(), status);
        return 1;
    }
    return 0;
}

void printStatus(pk::TPlayerProtocol& protocol, const pk::winmsg::WindowHandle& w) {
    using pk::TPlayerCommand;
    std::printf("status\t%d\n", protocol.sendcommand(TPlayerCommand::getstatus, w));
    std::printf("position_ms\t%d\n", protocol.sendcommand(TPlayerCommand::getpos, w));
    std::printf("length_s\t%d\n", protocol.sendcommand(TPlayerCommand::getlength, w));
    std::printf("title\t%s\n", pk::winmsg::getWindowText(w).c_str());
}

int control(const RPlayerOptions& o) {
    useDefaultSettings();
    RCliProtocol p;
    const pk::TPlayerSlot slot = slotOf(o.player);
    const pk::winmsg::WindowHandle w = p.protocol.findplayer(slot);
    // With no window of the player's class there is nothing to control, so no command is sent.
    if (!w) {
        std::fprintf(stderr, kNoWindow, p.protocol.classname(slot).c_str());
        return 1;
    }
    using pk::TPlayerCommand;
    if (o.action == "status") {
        printStatus(p.protocol, w);
    } else if (o.action == "volume") {
        // Percent is scaled to the player's maximum and rounded half to even. For example, with a
        // maximum of 65535, 50 % gives 32767.5, which becomes 32768.
        const double scaled = std::clamp(o.volume, 0, 100) * pk::konfig().WM_LAUTST_MAXVAL / 100.0;
        p.protocol.sendcommand(TPlayerCommand::setvolume, w, pk::roundHalfEven(scaled));
    } else {
        // Any action not named here, in practice "prev", maps to previous.
        const TPlayerCommand command = o.action == "stop"    ? TPlayerCommand::stop
                                       : o.action == "pause" ? TPlayerCommand::pause
                                       : o.action == "play"  ? TPlayerCommand::play
                                       : o.action == "next"  ? TPlayerCommand::next
                                                             : TPlayerCommand::previous;
        p.protocol.sendcommand(command, w);
    }
    return 0;
}

void addPlayerOption(CLI::App* cmd, RPlayerOptions& o) {
    cmd->add_option("--player", o.player, "Player: 1, 2 oder pre (Vorgabe 1)")
        ->check(CLI::IsMember({"1", "2", "pre", "PRE"}));
}

void addPlay(CLI::App& app, int& exitCode) {
    auto o = std::make_shared<RPlayerOptions>();
    auto* cmd = app.add_subcommand("play", "Datei im Player abspielen (startet ihn bei Bedarf)");
    addPlayerOption(cmd, *o);
    cmd->add_option("FILE", o->file, "Mediendatei")->required();
    // The options are held by shared_ptr so they stay alive in the callback after addPlay returns.
    cmd->callback([o, &exitCode] { exitCode = play(*o); });
}

void addPlayer(CLI::App& app, int& exitCode) {
    auto o = std::make_shared<RPlayerOptions>();
    auto* cmd = app.add_subcommand("player", "Player fernsteuern");
    cmd->require_subcommand(1);
    // All action subcommands share one RPlayerOptions. Each callback writes its action before
    // calling control(), and only one subcommand runs per call.
    for (const char* action : {"status", "stop", "pause", "play", "next", "prev"}) {
        auto* sub = cmd->add_subcommand(action, std::string("Player: ") + action);
        addPlayerOption(sub, *o);
        sub->callback([o, action, &exitCode] {
            o->action = action;
            exitCode = control(*o);
        });
    }
    auto* volume = cmd->add_subcommand("volume", "Lautstärke in Prozent (0 ... 100) setzen");
    addPlayerOption(volume, *o);
    // The range check keeps N within 0 to 100, so the clamp in control() only repeats the bound.
    volume->add_option("N", o->volume, "Lautstärke 0 ... 100")
        ->required()
        ->check(CLI::Range(0, 100));
    volume->callback([o, &exitCode] {
        o->action = "volume";
        exitCode = control(*o);
    });
}

}  // namespace

void addPlayerCommands(CLI::App& app, int& exitCode) {
    addPlay(app, exitCode);
    addPlayer(app, exitCode);
}

}  // namespace pkctl
