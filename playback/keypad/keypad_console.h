#pragma once
// The player console as the keypad and the window-message interface drive it. The console
// implements it; players are numbered 1 (Player1), 2 (Player2) and 3 (PrePlayer).
#include <cstdint>

namespace pk {

class TConsoleActions {
  public:
    virtual ~TConsoleActions() = default;
    virtual bool multiplayerstart() = 0;
    virtual void docrossfade(bool fastnop) = 0;
    virtual void volumeFade(int direction, int32_t fadepos, bool fastnop) = 0;
    virtual void tick() = 0;  // one console timer tick
    virtual int32_t status(int player) = 0;
    virtual void play(int player) = 0;
    virtual void pause(int player) = 0;
    virtual void stop(int player) = 0;
    // Previous (-1) or next (1) title via the playlist.
    virtual void prevnext(int player, int direction) = 0;
    virtual bool knockout() = 0;
    virtual void setknockout(bool on) = 0;
    virtual int32_t volumefaderpos() = 0;  // the master volume
    virtual int32_t betriebslautstaerke() = 0;
    virtual void setbetriebslautstaerke(int32_t volume) = 0;
};

// One tick, then play a stopped or paused player and pause a playing one.
void playpause(TConsoleActions& console, int player);
// Fade in to the operating volume; warns and returns false while it is unknown (0).
bool fadeintooperating(TConsoleActions& console, bool fastnop);
// With a master volume above 0: remember it as the operating volume and fade out to
// `fadepos`. False when the master volume is 0.
bool fadeoutfrommaster(TConsoleActions& console, int32_t fadepos);

}  // namespace pk
