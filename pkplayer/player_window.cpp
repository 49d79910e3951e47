/*
 * Passes pkplayer's bus messages and window text through to the player core. Checks a second
 * instance's file hand-off before the core sees it, and tracks whether the window is shown.
 */
#include "pkplayer/player_window.h"

#include <cstdio>

#include "pkplayer/player_messages.h"
#include "pkplayer/player_paths.h"

namespace pkplayer {

int64_t PlayerWindow::onSend(uint32_t msg, int64_t wparam, int64_t lparam) {
    return core_.onMessage(msg, wparam, lparam);
}

int64_t PlayerWindow::onCopyData(int64_t tag, std::string_view data) {
    const std::string path(data);
    // Only the two hand-off tags are accepted. The path must be absolute and free of NUL bytes. A
    // refused hand-off answers 0, an accepted one 1.
    if ((tag != kHandOffPlay && tag != kHandOffAdd) || path.empty() || path.front() != '/' ||
        path.find('\0') != std::string::npos) {
        std::fprintf(stderr, kRefusedHandOff);
        return 0;
    }
    core_.handOff(path, tag == kHandOffAdd);
    return 1;
}

std::string PlayerWindow::windowText() {
    return core_.windowText();
}

bool PlayerWindow::onShowState(pk::winmsg::ShowState state) {
    const bool wasVisible = visible_;
    // Any other show state, such as minimised, counts as hidden. The previous visibility is
    // returned.
    visible_ = state == pk::winmsg::ShowState::normal || state == pk::winmsg::ShowState::restore;
    return wasVisible;
}

}  // namespace pkplayer
