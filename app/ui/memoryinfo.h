#pragma once
// The memory information window (Ctrl+M): the process's memory figures and threads,
// refreshed every second while it is shown.
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>

#include "platform/memoryinfo.h"

namespace pk {

class Tmemoryinfo : public QWidget {
  public:
    using FigureSource = std::function<RMemoryFigures()>;

    // `source` empty: this process's figures.
    explicit Tmemoryinfo(QWidget* parent = nullptr, FigureSource source = {});

    // Reads and shows the figures now.
    void refresh();
    const QTimer& refreshTimer() const { return timer_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    FigureSource source_;
    QTimer timer_;
    std::array<QLabel*, 5> values_{};
};

}  // namespace pk
