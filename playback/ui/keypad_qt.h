#pragma once
// The keypad on Qt: number-pad keys are read from the application's key events (and kept
// from every other widget while the keypad is on), and polled every 25 ms by the keypad timer.
// The desktop does not tell a program about keys pressed in other programs' windows, so
// "always react" reacts only while a window of this program has the focus.
#include <QObject>
#include <QTimer>
#include <functional>
#include <map>

#include "playback/keypad/keypad_unit.h"

namespace pk {

// The Windows virtual-key code of a number-pad key event (96 ... 111, num lock 144); 0 for
// any other key.
int32_t keypadvirtualkey(int qtKey, Qt::KeyboardModifiers modifiers);

class TQtKeypad : public QObject, public TKeyStates {
  public:
    TQtKeypad(TConsoleActions& console, std::function<bool()> mainwindowenabled);
    ~TQtKeypad() override;

    // Reads the slots and keypad_aktiv anew: starts or stops the timer and the key filter.
    void init();
    bool active() const { return keypadtimer_.isActive(); }

    bool mainwindowenabled() override;
    bool applicationactive() override;
    int32_t keystate(int32_t key, bool global) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    TKeypad keypad_;
    TConsoleActions& console_;
    std::function<bool()> mainwindowenabled_;
    QTimer keypadtimer_;
    std::map<int32_t, bool> down_;
    std::map<int32_t, int32_t> toggles_;
};

}  // namespace pk
