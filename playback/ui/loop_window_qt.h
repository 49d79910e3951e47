/*
 * TLoopWindow is both the Qt window and the TLoopView that its own Tloopmenue drives. The
 * constructor creates that logic from the loop states and the player-file callback, and logic()
 * gives callers direct access to it.
 */
#pragma once
// The loop window of a main player: the widgets of Tloopmenue, which holds every rule.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "playback/loops/loop_window.h"

namespace pk {

class TLoopWindow : public QWidget, public TLoopView {
  public:
    TLoopWindow(TLoopStates& states, std::function<std::string(int player)> playerfile,
                QWidget* placeBelow = nullptr);
    ~TLoopWindow() override;

    // Valid for the window's whole life, since logic_ is set in the constructor and never reset.
    Tloopmenue& logic() { return *logic_; }

    // Answers from the Qt widget state, so a window that is hidden or was never shown reports
    // false.
    bool isVisible() override { return QWidget::isVisible(); }
    void setCaption(const std::string& caption) override;
    std::string startText() override;
    std::string stopText() override;
    void setStartText(const std::string& text) override;
    void setStopText(const std::string& text) override;
    void setStartTime(const std::string& text) override;
    void setStopTime(const std::string& text) override;
    void setStoredLoops(const std::vector<std::string>& names, bool enabled) override;
    std::string selectedLoop() override;
    void setArrowTimer(bool running) override;
    void placeBelowMainWindow() override;
    void show() override;

  private:
    QWidget* buildField(TLoopField field, QLineEdit*& edit, QLabel*& time);
    QWidget* buildStore();

    std::unique_ptr<Tloopmenue> logic_;
    // Not owned; when it is null, placeBelowMainWindow does nothing.
    QWidget* placeBelow_;
    QLineEdit* e_lstart_ = nullptr;
    QLineEdit* e_lstop_ = nullptr;
    QLabel* startTime_ = nullptr;
    QLabel* stopTime_ = nullptr;
    QComboBox* storedLoops_ = nullptr;
    QWidget* storeButtons_ = nullptr;
    QTimer arrowTimer_;
};

}  // namespace pk
