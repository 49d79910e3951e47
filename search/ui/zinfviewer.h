#pragma once
// The information box Tzinfviewer: the current result row's file, index and tag values as
// fixed-pitch text, read-only.
#include <QWidget>
#include <functional>

class QPlainTextEdit;

namespace pk {

class TResultGrid;

inline constexpr const char* kZinfviewerName = "Tzinfviewer";
inline constexpr int kZinfviewerWidth = 580;
inline constexpr int kZinfviewerHeight = 400;

// The window placement kept in the configuration file ("FORM_" + kZinfviewerName); the main
// window supplies it (the Qt placement helpers live above this folder).
struct RZinfviewerPlacement {
    std::function<void(QWidget& window, int defaultWidth, int defaultHeight)> restore;
    std::function<void(const QWidget& window)> save;
};

class Tzinfviewer : public QWidget {
  public:
    explicit Tzinfviewer(TResultGrid& grid, RZinfviewerPlacement placement = {},
                         QWidget* parent = nullptr);

    // Title and text for result row `row`, caret at the start.
    void fill(int32_t row);
    // Fills, shows and raises the window.
    void showrow(int32_t row);
    void savePlacement() const;
    QPlainTextEdit& textArea() { return *text_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    TResultGrid& grid_;
    RZinfviewerPlacement placement_;
    QPlainTextEdit* text_;
};

}  // namespace pk
