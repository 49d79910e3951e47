#pragma once
// The player console's widgets. They show what TMPC tells them and hand every user action to
// TConsoleControls; no rule of the console lives here.
#include <QFrame>
#include <QMenu>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <array>
#include <functional>

#include "platform/ui/two_half_button.h"
#include "playback/console/console_controls.h"
#include "playback/console/console_view.h"
#include "playback/ui/mouse_widgets.h"

namespace pk {

class TLoopButton;

class TMPCPanel : public QFrame, public TConsoleView {
  public:
    explicit TMPCPanel(QWidget* parent = nullptr);

    // Wires the widgets to the console; call once, before the console's first change.
    void attach(TMPC& mpc, TConsoleControls& controls, TLoopButton* loops);
    // The loop window of a main player (held loop button).
    std::function<void(int player)> onOpenLoopWindow;

    // TConsoleView
    void setTimer(bool enabled, int32_t intervalMs) override;
    void setFaderTrackbar(int32_t position) override;
    void setVolumeTrackbar(int32_t position) override;
    void setTarget(int32_t target) override;
    void setKnockoutChecked(bool checked) override;
    void setAutoPlayerChoiceChecked(bool checked) override;
    void setAutoMonitorChoiceChecked(bool checked) override;
    void setAutoDjLabels(const RAutoDjLabels& labels) override;
    void setTitleLabel(TPlayerSlot slot, const std::string& text, const std::string& hint) override;
    void setTimeLabel(TPlayerSlot slot, const std::string& text, bool visible) override;
    void setProgress(TPlayerSlot slot, int32_t percent) override;
    void setLoopCaption(TPlayerSlot slot, const std::string& caption) override;
    void setMonitorCaptions(const std::string& player1, const std::string& player2) override;
    void openLoopWindow(int player) override;

  private:
    struct RDeck {
        TTwoHalfButton* remote = nullptr;
        TClickLabel* title = nullptr;
        TClickLabel* time = nullptr;
        TSeekBar* progress = nullptr;    // main players only
        TPressButton* loop = nullptr;    // main players only
        QPushButton* monitor = nullptr;  // main players only
    };
    QWidget* buildDeck(int player);
    QWidget* buildMixer();
    QWidget* buildAutoDj();
    void wireDeck(int player);
    void wireMixer();
    void wireAutoDj();
    void wirePopup(QWidget* widget, int slot);
    void showPopup(int slot, QPoint at);
    RDeck& deck(TPlayerSlot slot) { return decks_[static_cast<size_t>(slot)]; }
    // Changes made by the console must not come back as user actions.
    template <typename Set>
    void quietly(Set set);

    TMPC* mpc_ = nullptr;
    TConsoleControls* controls_ = nullptr;
    TLoopButton* loops_ = nullptr;
    std::array<RDeck, 3> decks_;
    QRadioButton* rbPlayer1_ = nullptr;
    QRadioButton* rbPlayer2_ = nullptr;
    QSlider* TrackBarFade_ = nullptr;
    QSlider* TrackBarVol_ = nullptr;
    QPushButton* btnfadein_ = nullptr;
    QPushButton* btnfadeout_ = nullptr;
    QPushButton* btnautofade_ = nullptr;
    TPressButton* btnjump_ = nullptr;
    TPressButton* btnlaut_ = nullptr;
    QPushButton* btnpreplayersyn_ = nullptr;
    TClickLabel* autodjTrigger_ = nullptr;
    TClickLabel* autodjTitle_ = nullptr;
    TClickLabel* autodjMode_ = nullptr;
    QMenu knockoutMenu_;
    QAction* knockout_ = nullptr;
    bool autoPlayer_ = false;
    bool autoMonitor_ = false;
    QTimer mpctimer_;
    bool quiet_ = false;
};

}  // namespace pk
