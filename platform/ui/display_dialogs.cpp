/*
 * Creates a QApplication and Qt message boxes only when displayAvailable finds a usable display.
 * Without one, every pointer member stays null and no Qt object is made.
 */
#include "platform/ui/display_dialogs.h"

#include <cstdlib>
#include <cstring>

namespace pk {

bool displayAvailable() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    // Only the prefix is compared, so a value that begins with "offscreen" or "minimal" and adds
    // options also counts as no display.
    if (platform && (std::strncmp(platform, "offscreen", 9) == 0 ||
                     std::strncmp(platform, "minimal", 7) == 0)) {
        return false;
    }
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

TDisplayDialogs::TDisplayDialogs(std::string caption) {
    if (!displayAvailable()) {
        return;
    }
    app_ = std::make_unique<QApplication>(argc_, argv_);
    dialogs_ = std::make_unique<QtDialogs>(std::move(caption));
    // Built last, after the dialogs it refers to. Members are destroyed in reverse order, so
    // scope_ ends before dialogs_ and app_.
    scope_ = std::make_unique<ScopedDialogs>(*dialogs_);
}

TDisplayDialogs::~TDisplayDialogs() = default;

}  // namespace pk
