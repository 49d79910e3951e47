#pragma once
// The loop window (Tloopmenue) of one main player: entry fields for start and end, activate
// and deactivate, press-and-hold arrows, and the loops stored in the loop file.
#include <functional>
#include <string>
#include <vector>

#include "playback/loops/loop_file.h"
#include "playback/loops/loop_state.h"

namespace pk {

// The widgets the logic drives; the GUI implements it, tests record it.
class TLoopView {
  public:
    virtual ~TLoopView() = default;
    virtual bool isVisible() = 0;
    virtual void setCaption(const std::string& caption) = 0;
    virtual std::string startText() = 0;  // e_lstart
    virtual std::string stopText() = 0;   // e_lstop
    virtual void setStartText(const std::string& text) = 0;
    virtual void setStopText(const std::string& text) = 0;
    // The formatted times beside the fields.
    virtual void setStartTime(const std::string& text) = 0;
    virtual void setStopTime(const std::string& text) = 0;
    // Drop-down of stored loops and the buttons "laden", "speichern", "löschen".
    virtual void setStoredLoops(const std::vector<std::string>& names, bool enabled) = 0;
    virtual std::string selectedLoop() = 0;
    // The 100 ms repetition of a held arrow.
    virtual void setArrowTimer(bool running) = 0;
    virtual void placeBelowMainWindow() = 0;
    virtual void show() = 0;
};

enum class TLoopField { start, stop };
enum class TLoopArrow { none, startUp, startDown, stopUp, stopDown };

inline constexpr int kLoopArrowStep = 10;
inline constexpr int kLoopArrowMs = 100;

class Tloopmenue {
  public:
    // `playerfile` gives the file a main player (1 or 2) holds, empty when none.
    Tloopmenue(TLoopView& view, TLoopStates& states,
               std::function<std::string(int player)> playerfile);

    // With `nurwennschonvisible` only a shown window is refreshed; players other than 1 and 2
    // do nothing.
    void anzeigen(int player, bool nurwennschonvisible);
    int player() const { return player_; }
    const std::string& loopfile() const { return loopfile_; }

    void aktivieren();    // "Loop aktivieren / aktualisieren", Enter in a field
    void deaktivieren();  // "Loop deaktivieren"
    void fieldedited(TLoopField field);
    void arrowpressed(TLoopArrow arrow);
    void arrowtick();
    void arrowreleased();
    void laden();
    void speichern();
    void loeschen();

  private:
    std::string caption(const std::string& file) const;
    void fillfields(TLoopSlot& slot);
    void filllist();
    void stoparrow();
    void settext(TLoopField field, const std::string& text);
    std::string text(TLoopField field);

    TLoopView& view_;
    TLoopStates& states_;
    std::function<std::string(int)> playerfile_;
    int player_ = 0;
    std::string loopfile_;
    TLoopArrow arrow_ = TLoopArrow::none;
};

}  // namespace pk
