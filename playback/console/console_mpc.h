#pragma once
// The player console `TMPC`: crossfader, master volume, fades, monitor, Auto DJ and the timer
// tick that follows the players. It talks to its widgets through TConsoleView and to the
// players through TPlayerProtocol; its clock is injected so fades run without real waits.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "playback/console/console_view.h"
#include "playback/keypad/keypad_console.h"
#include "playback/players/player_protocol.h"

namespace pk {

class TLoopButton;

// What the console knows of one player between ticks.
struct RConsolePlayer {
    std::string title;     // parsed window text; "- -" when the window is gone
    int64_t length = 0;    // ms
    int64_t position = 0;  // ms
    double progress = 0;   // percent, main players only
    bool showRemaining = false;
    // What the widgets show now, so they are only rewritten on change.
    std::string titleLabel;
    std::string timeLabel;
    bool timeVisible = true;
    int32_t progressShown = -1;
    std::string loopCaption;
};

// Streaming information step of the tick: titles of both decks and the fader position.
using PcbStreamInfo =
    std::function<void(const std::string& title1, const std::string& title2, int32_t faderpos)>;

class TMPC : public TConsoleActions {
  public:
    TMPC(TPlayerProtocol& protocol, TConsoleView& view);

    // Random row numbers 0 ... n-1 for the random title choice.
    void setrandom(std::function<int(int n)> random) { random_ = std::move(random); }
    void setloopbutton(TLoopButton* button) { loopbutton_ = button; }
    void setstreaminfo(PcbStreamInfo hook) { streaminfo_ = std::move(hook); }

    // Timer
    void mpctimerein();
    void mpctimeraus();
    bool timerenabled() const { return timerEnabled_; }
    void mpctimerTimer();

    // Fader and volume
    int32_t faderpos() const { return -fadeTrackbar_; }
    void setfaderpos(int32_t neuerwert);
    int32_t volumefaderpos() override { return 100 - volTrackbar_; }
    void setvolumefaderpos(int32_t neuerwert);
    void remotevolume();

    bool multiplayerstart() override;
    void docrossfade(bool fastnop) override;
    void Dovolumefade(int direction, int32_t fadepos, bool fastnop);
    void doautotitelwahl();
    void monitoraus();
    void preprev();
    void prenext();

    // TConsoleActions (players 1, 2, 3)
    void volumeFade(int direction, int32_t fadepos, bool fastnop) override {
        Dovolumefade(direction, fadepos, fastnop);
    }
    void tick() override { mpctimerTimer(); }
    int32_t status(int player) override;
    void play(int player) override;
    void pause(int player) override;
    void stop(int player) override;
    void prevnext(int player, int direction) override;
    bool knockout() override { return knockout_; }
    void setknockout(bool on) override;
    int32_t betriebslautstaerke() override { return operatingVolume_; }
    void setbetriebslautstaerke(int32_t volume) override { operatingVolume_ = volume; }

    // Target player: selecting a radio button (1 or 2) as the widgets and the console do.
    void selecttarget(int player);
    int32_t target() const { return protocol_.state().target; }

    // Auto DJ and other state
    int32_t triggermode() const { return triggerMode_; }
    void settriggermode(int32_t mode);
    int32_t titlemode() const { return titleMode_; }
    void settitlemode(int32_t mode);
    int32_t deckmode() const { return deckMode_; }
    void setdeckmode(int32_t mode);
    int32_t monitor() const { return monitor_; }
    void setmonitor(int player);  // as the monitor buttons do
    int32_t pending() const { return pending_; }
    int64_t scheduled() const { return scheduled_; }
    bool idle() const { return idle_; }
    void setoverrides(int32_t player1, int32_t player2);
    void resetloudest() { loudest_ = 0; }
    int64_t loudest() const { return loudest_; }
    bool autoplayerchoice() const { return autoPlayer_; }
    void setautoplayerchoice(bool on);
    bool automonitorchoice() const { return autoMonitor_; }
    void setautomonitorchoice(bool on);
    const RConsolePlayer& player(TPlayerSlot slot) const {
        return players_[static_cast<size_t>(slot)];
    }
    void setshowremaining(TPlayerSlot slot, bool on);
    TPlayerProtocol& protocol() { return protocol_; }

  private:
    // Tick steps
    void refreshautodjlabels();
    void refreshclockmarks(int64_t now);
    void refreshloops(int64_t now);
    void followplayer(TPlayerSlot slot);
    void readtitle(TPlayerSlot slot);
    void showtime(TPlayerSlot slot, int32_t status);
    void showmissing(TPlayerSlot slot);
    void evaluatetrigger(const RConsolePlayer& p);
    void runpending();
    void automaticchoices();
    void showprogress();
    void mirrormonitor();
    // Fades
    bool startcrossfade();
    void crossfadesteps(bool fastnop);
    void knockoutpause();
    void waituntil(int64_t from, double ms);
    void endcrossfade(bool fastnop);
    void volumefadesteps(int direction, int32_t fadepos, bool fastnop, double delay);
    void startifstopped(TPlayerSlot slot);
    // Title choice
    void nextrow(TTitleList& list, bool playlist);
    void randomrow(TTitleList& list);
    int drawrow(int count, int highlighted);
    void playrow(TTitleList& list, int row, bool random);

    RConsolePlayer& info(TPlayerSlot slot) { return players_[static_cast<size_t>(slot)]; }
    int32_t slotstatus(TPlayerSlot slot) const { return protocol_.state().slot(slot).status; }
    void setslotstatus(TPlayerSlot slot, int32_t status) {
        protocol_.state().slot(slot).status = status;
    }

    TPlayerProtocol& protocol_;
    TConsoleView& view_;
    TPlayerClock& clock_;
    std::function<int(int)> random_;
    TLoopButton* loopbutton_ = nullptr;
    PcbStreamInfo streaminfo_;

    int32_t fadeTrackbar_ = -100;
    int32_t volTrackbar_ = 0;
    bool knockout_ = false;
    bool autoPlayer_ = false;
    bool autoMonitor_ = false;
    bool timerEnabled_ = false;
    bool idle_ = true;
    int32_t outer_ = 100;
    int32_t inner_ = 30;
    int32_t operatingVolume_ = 100;
    int64_t loudest_ = 0;
    std::array<int32_t, 2> override_{0, 0};
    int32_t monitor_ = 0;
    int32_t triggerMode_ = 0;
    int32_t titleMode_ = 0;
    int32_t deckMode_ = 0;
    int32_t pending_ = 0;
    int64_t scheduled_ = 0;
    std::array<RConsolePlayer, kPlayerSlotCount> players_;
    RAutoDjLabels labels_;
    bool labelsShown_ = false;
    int64_t lastScroll_ = 0;
    int64_t lastBlinkA_ = 0;
    int64_t lastBlinkB_ = 0;
    bool scrollDue_ = false;
    bool blinkA_ = false;
    bool blinkB_ = false;
};

}  // namespace pk
