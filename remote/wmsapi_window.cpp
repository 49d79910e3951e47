/*
 * Routes bus messages to the interface: sent and posted messages take the same path, and only 1026
 * and 1027 are handled, while others answer 0. A normal or restore show state switches the trace
 * on, and any other state switches it off; the answer is whether the trace was on before.
 */
#include "remote/wmsapi_window.h"

#include "remote/wmsapi_messages.h"

namespace pk {

int64_t TWmsApiWindow::onSend(uint32_t msg, int64_t wparam, int64_t lparam) {
    if (msg == wmsapi::kMsgSync) {
        return api_.ExtEvent(wparam, lparam);
    }
    if (msg == wmsapi::kMsgAsync) {
        return api_.ExtEventasynch(wparam, lparam);
    }
    return 0;
}

void TWmsApiWindow::onPost(uint32_t msg, int64_t wparam, int64_t lparam) {
    onSend(msg, wparam, lparam);
}

std::string TWmsApiWindow::windowText() {
    return std::string(wmsapi::kCaption);
}

bool TWmsApiWindow::onShowState(winmsg::ShowState state) {
    const bool before = api_.tracevisible();
    if (state == winmsg::ShowState::normal || state == winmsg::ShowState::restore) {
        api_.showtrace();
    } else {
        api_.closetrace();
    }
    return before;
}

}  // namespace pk
