// pkplayer: a player remote-controlled over the message bus, playing through libmpv.
#include <poll.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "pkplayer/mpv_engine.h"
#include "pkplayer/player_args.h"
#include "pkplayer/player_messages.h"
#include "pkplayer/player_paths.h"
#include "pkplayer/player_window.h"
#include "platform/winmsg/winmsg.h"
#include "platform/winmsg/winmsg_server.h"
#include "platform/winmsg/winmsg_socket.h"

namespace {

using namespace pkplayer;

// Local files only, made absolute so a running instance elsewhere finds them too.
std::vector<std::string> acceptedFiles(const std::vector<std::string>& files) {
    std::error_code ec;
    // The error_code form keeps a failing current_path from throwing.
    const std::string cwd = std::filesystem::current_path(ec).string();
    std::vector<std::string> out;
    for (const auto& file : files) {
        if (looksLikeUrl(file)) {
            std::fprintf(stderr, kRefusedUrl, file.c_str());
        } else {
            out.push_back(absolutePath(file, cwd));
        }
    }
    return out;
}

int handToRunning(const RPlayerArgs& args, const std::vector<std::string>& files) {
    const auto window = pk::winmsg::findWindow(args.className);
    for (size_t i = 0; i < files.size(); ++i) {
        // The first file replaces what plays unless /ADD was given; every later file is appended,
        // so "a b" plays a and queues b.
        const int64_t tag = args.add || i > 0 ? kHandOffAdd : kHandOffPlay;
        // Gives up at the first file the running instance does not answer with 1; files sent
        // before it stay handed over.
        if (pk::winmsg::sendCopyData(window, tag, files[i]) != 1) {
            std::fprintf(stderr, kHandOffFailed, args.className.c_str());
            return 1;
        }
    }
    return 0;
}

pk::winmsg::UniqueFd blockTerminationSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    // The mask is set before MpvEngine creates any thread, and new threads inherit it, so SIGINT
    // and SIGTERM reach the process only through the signalfd. Ignoring SIGPIPE makes a write to a
    // closed socket return an error instead of ending the process.
    sigprocmask(SIG_BLOCK, &set, nullptr);
    signal(SIGPIPE, SIG_IGN);
    return pk::winmsg::UniqueFd(signalfd(-1, &set, SFD_CLOEXEC));
}

void runLoop(PlayerCore& core, MpvEngine& engine, pk::winmsg::WindowServer& server, int signalFd) {
    while (!core.quitRequested()) {
        pollfd fds[3] = {
            {server.pollFd(), POLLIN, 0}, {engine.wakeupFd(), POLLIN, 0}, {signalFd, POLLIN, 0}};
        // A failed poll, such as one interrupted by a signal, just retries after rechecking
        // quitRequested.
        if (poll(fds, 3, -1) < 0) {
            continue;
        }
        // A termination signal leaves the loop at once, before any pending engine or server work,
        // so runPlayer can still unregister the class.
        if ((fds[2].revents & POLLIN) != 0) {
            return;
        }
        if ((fds[1].revents & POLLIN) != 0) {
            engine.processEvents(core);
        }
        if ((fds[0].revents & POLLIN) != 0) {
            server.handlePending();
        }
    }
}

void startFiles(PlayerCore& core, const RPlayerArgs& args, const std::vector<std::string>& files) {
    for (size_t i = 0; i < files.size(); ++i) {
        core.handOff(files[i], args.add || i > 0);
    }
}

// Class registration decides which process is the player. The engine is constructed but not
// initialised before it, so a second instance hands its files over without ever starting mpv.
int runPlayer(const RPlayerArgs& args, const std::vector<std::string>& files) {
    const pk::winmsg::UniqueFd signals = blockTerminationSignals();
    MpvEngine engine;
    PlayerCore core(engine);
    PlayerWindow window(core);
    pk::winmsg::WindowServer server(window);
    std::string error;
    if (!server.registerClass(args.className, error)) {
        // Registration failed, but a window with this class exists, so another instance is taken
        // to own it and gets the files.
        if (pk::winmsg::findWindow(args.className)) {
            return handToRunning(args, files);
        }
        std::fprintf(stderr, kNoWindowClass, args.className.c_str(), error.c_str());
        return 1;
    }
    // The audio choice must be known before init, because init applies it before mpv_initialize.
    const RAudioChoice audio = chooseAudio(std::getenv("PKPLAYER_AUDIO_OUTPUT"),
                                           loadAudioSettings(settingsPath()), args.className);
    if (!engine.init(audio, error)) {
        std::fprintf(stderr, kNoPlayer, error.c_str());
        return 1;
    }
    // Files start only after init, since handOff loads them through the engine.
    startFiles(core, args, files);
    runLoop(core, engine, server, signals.get());
    server.unregisterClass();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const RPlayerArgs args = parseArgs(std::vector<std::string>(argv + 1, argv + argc));
    return runPlayer(args, acceptedFiles(args.files));
}
