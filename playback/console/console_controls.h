#pragma once
// The console's user controls: each writes its trace line, starts the timer and acts, as the
// widgets call them. Kept apart from TMPC so the widgets wire one call per event.
#include <cstdint>

#include "playback/console/console_mpc.h"

namespace pk {

enum class TMouseButton { left, right };

class TConsoleControls {
  public:
    explicit TConsoleControls(TMPC& mpc) : mpc_(mpc) {}

    void btnfadein();
    void btnfadeout();
    void trackbarvol(int32_t trackbarPosition);
    void trackbarfade(int32_t trackbarPosition);
    void rbplayer(int player);
    void btnautofade();
    void btnjumpdown(TMouseButton button);
    void btnjumpup();
    void btnlautdown(TMouseButton button);
    void btnlautup();
    // Release over the remote button of player 1, 2 or 3; `inside` false when released
    // outside, `lefthalf` for the stop half.
    void btnfernsteuerung(int player, bool lefthalf);
    void btnloop(int player);
    void btnmonitor(int player);
    void btnpreplayersyn();
    // Press or drag on a progress bar of width `width` at `x`.
    void fortschritt(int player, int32_t x, int32_t width);
    void timelabelclick(int player);
    void autodjtrigger(TMouseButton button);
    void autodjtitle(TMouseButton button);
    void autodjmode(TMouseButton button);

    // Context menu for slot 1, 2, 3 (0 unknown): its title and items.
    static const char* popuptitle(int slot);
    void popupshowremaining(int slot, bool remaining);
    void popupminimise(int slot);
    void popuphide(int slot);
    void popuprestore(int slot);
    void popupquit(int slot);
    void popupstart(int slot);
    void popupknockout();
    void popupautoplayer();
    void popupautomonitor();

    // The main window's and the playlist's play buttons: continuous play with `titlemode`.
    void continuousplay(int32_t titlemode);

  private:
    void traced(const char* line);
    void remoteplaypause(int player);

    TMPC& mpc_;
};

}  // namespace pk
