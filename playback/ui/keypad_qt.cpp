/*
 * Connects the keypad logic to Qt. An application-wide event filter captures number-pad presses
 * and releases and records a pressed state and a toggle bit per key code, and a timer calls the
 * keypad's tick with this object and the console actions. init removes the filter and stops the
 * timer first, then installs both only when the keypad accepts the settings, so repeated calls
 * leave at most one of each.
 */
#include "playback/ui/keypad_qt.h"

#include <QApplication>
#include <QKeyEvent>

#include "settings/konfig.h"

namespace pk {

namespace {

constexpr int32_t kNumLock = 144;

// Digits map to 96 through 105, so Key_7 gives 103. Any other key gives 0, which marks a key the
// keypad ignores.
int32_t padkey(int qtKey) {
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        return 96 + (qtKey - Qt::Key_0);
    }
    switch (qtKey) {
        case Qt::Key_Asterisk:
            return 106;
        case Qt::Key_Plus:
            return 107;
        case Qt::Key_Minus:
            return 109;
        case Qt::Key_Period:
        case Qt::Key_Comma:  // the decimal key of German keyboards
            return 110;
        case Qt::Key_Slash:
            return 111;
        default:
            return 0;
    }
}

}  // namespace

int32_t keypadvirtualkey(int qtKey, Qt::KeyboardModifiers modifiers) {
    if (qtKey == Qt::Key_NumLock) {
        return kNumLock;
    }
    // Only keys carrying the keypad modifier count, so main-row digits pass through; NumLock is
    // always taken.
    return modifiers.testFlag(Qt::KeypadModifier) ? padkey(qtKey) : 0;
}

TQtKeypad::TQtKeypad(TConsoleActions& console, std::function<bool()> mainwindowenabled)
    : console_(console), mainwindowenabled_(std::move(mainwindowenabled)) {
    keypadtimer_.setInterval(kKeypadTickMs);
    connect(&keypadtimer_, &QTimer::timeout, this,
            [this] { keypad_.tick(*this, console_, konfig().keypad_asynch); });
}

TQtKeypad::~TQtKeypad() {
    qApp->removeEventFilter(this);
}

void TQtKeypad::init() {
    qApp->removeEventFilter(this);
    keypadtimer_.stop();
    if (keypad_.init(konfig())) {
        qApp->installEventFilter(this);
        keypadtimer_.start();
    }
}

bool TQtKeypad::mainwindowenabled() {
    // Without a callback the main window counts as enabled.
    return !mainwindowenabled_ || mainwindowenabled_();
}

bool TQtKeypad::applicationactive() {
    return QApplication::activeWindow() != nullptr;
}

// Bit 0: pressed now (global polling) or the key's toggle state (polling with the focus).
int32_t TQtKeypad::keystate(int32_t key, bool global) {
    return global ? (down_[key] ? 1 : 0) : (toggles_[key] & 1);
}

// A number-pad key belongs to the keypad while it is on; no input field sees it.
bool TQtKeypad::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
        return QObject::eventFilter(watched, event);
    }
    auto* key = static_cast<QKeyEvent*>(event);
    const int32_t vk = keypadvirtualkey(key->key(), key->modifiers());
    if (vk == 0) {
        return QObject::eventFilter(watched, event);
    }
    // Auto-repeat is skipped, and the toggle flips only when a key goes from up to down, so
    // holding a key flips it once.
    if (!key->isAutoRepeat()) {
        const bool press = event->type() == QEvent::KeyPress;
        if (press && !down_[vk]) {
            toggles_[vk] ^= 1;
        }
        down_[vk] = press;
    }
    // Every number-pad event is consumed, auto-repeats included.
    return true;
}

}  // namespace pk
