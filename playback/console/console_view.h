#pragma once
// What the console shows: the widgets implement it, tests record it. Every call carries the
// new value; the console only calls when a shown value changes.
#include <cstdint>
#include <string>

#include "playback/players/player_types.h"

namespace pk {

struct RAutoDjLabels {
    std::string trigger;
    std::string title;
    std::string titleHint;
    std::string deck;
    std::string deckHint;

    bool operator==(const RAutoDjLabels&) const = default;
};

class TConsoleView {
  public:
    virtual ~TConsoleView() = default;
    // The console timer `mpctimer`: interval in ms, enabled or not.
    virtual void setTimer(bool enabled, int32_t intervalMs) = 0;
    virtual void setFaderTrackbar(int32_t position) = 0;   // TrackBarFade: -faderpos
    virtual void setVolumeTrackbar(int32_t position) = 0;  // TrackBarVol: 100 - master
    virtual void setTarget(int32_t target) = 0;  // rbPlayer1 checked for 1, rbPlayer2 for 0
    virtual void setKnockoutChecked(bool checked) = 0;
    virtual void setAutoPlayerChoiceChecked(bool checked) = 0;
    virtual void setAutoMonitorChoiceChecked(bool checked) = 0;
    virtual void setAutoDjLabels(const RAutoDjLabels& labels) = 0;
    virtual void setTitleLabel(TPlayerSlot slot, const std::string& text,
                               const std::string& hint) = 0;
    // `visible` false during the dark phase of a blinking time.
    virtual void setTimeLabel(TPlayerSlot slot, const std::string& text, bool visible) = 0;
    virtual void setProgress(TPlayerSlot slot, int32_t percent) = 0;
    virtual void setLoopCaption(TPlayerSlot slot, const std::string& caption) = 0;
    virtual void setMonitorCaptions(const std::string& player1, const std::string& player2) = 0;
    virtual void openLoopWindow(int player) = 0;
};

}  // namespace pk
