/*
 * Shows five figures from a figure source in a window, one label per row of a fixed table, and
 * rereads them every second while the window is shown. The constructor builds the labels from the
 * table and reads once. showEvent reads again and starts the one-second timer, and hideEvent stops
 * it, so nothing is read while the window is hidden. Each row names its figure through a member
 * pointer, so the table, the labels and refresh stay in step by index alone.
 */
#include "app/ui/memoryinfo.h"

#include <QFormLayout>
#include <QVBoxLayout>

#include "app/ui/app_icon.h"
#include "app/ui/window_parts.h"
#include "app/windows_messages.h"
#include "platform/ui/qt_text.h"

namespace pk {

namespace {

// One row: its caption, the optional member of RMemoryFigures it shows, and whether the value is
// printed as kilobytes or as a plain count.
struct RFigureRow {
    std::string_view label;
    std::optional<int64_t> RMemoryFigures::*figure;
    bool kilobytes;
};

// The order here is the order of the labels in values_, and the count must match the five labels
// the window keeps.
constexpr std::array<RFigureRow, 5> kRows{{
    {msg::kMemoryResident, &RMemoryFigures::residentKb, true},
    {msg::kMemoryResidentPeak, &RMemoryFigures::residentPeakKb, true},
    {msg::kMemoryVirtual, &RMemoryFigures::virtualKb, true},
    {msg::kMemoryVirtualPeak, &RMemoryFigures::virtualPeakKb, true},
    {msg::kMemoryThreads, &RMemoryFigures::threads, false},
}};

std::string figureText(const RFigureRow& row, const RMemoryFigures& figures) {
    const std::optional<int64_t>& value = figures.*row.figure;
    // An empty optional shows the unknown text instead of a number; the thread count is printed
    // plainly, so 12 shows as "12".
    if (!value)
        return std::string(msg::kMemoryUnknown);
    return row.kilobytes ? formatKilobytes(*value) : std::to_string(*value);
}

}  // namespace

Tmemoryinfo::Tmemoryinfo(QWidget* parent, FigureSource source)
    : QWidget(parent, Qt::Window),
      source_(source ? std::move(source) : FigureSource(ownMemoryFigures)) {
    setObjectName(QStringLiteral("Tmemoryinfo"));
    setWindowTitle(qtText(msg::kMemoryCaption));
    setWindowIcon(plattenkisteIcon());
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    for (size_t i = 0; i < kRows.size(); ++i) {
        auto* value = new QLabel(this);
        // Labels are named value0 to value4 by row index.
        value->setObjectName(QStringLiteral("value%1").arg(i));
        // The figure's name, so a screen reader says what the number is.
        value->setAccessibleName(qtText(kRows[i].label));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(qtText(kRows[i].label), value);
        values_[i] = value;
    }
    QHBoxLayout* buttons = addButtonRow(layout);
    connect(addButton(buttons, msg::kClose, "btnschliessen"), &QPushButton::clicked, this,
            &QWidget::close);
    timer_.setInterval(1000);
    // Setting the interval does not run the timer; it fires only after showEvent starts it.
    connect(&timer_, &QTimer::timeout, this, [this] { refresh(); });
    // The labels are filled before the window is first shown.
    refresh();
}

void Tmemoryinfo::refresh() {
    RMemoryFigures figures = source_();
    for (size_t i = 0; i < kRows.size(); ++i)
        values_[i]->setText(qtText(figureText(kRows[i], figures)));
}

void Tmemoryinfo::showEvent(QShowEvent* event) {
    refresh();
    timer_.start();
    QWidget::showEvent(event);
}

void Tmemoryinfo::hideEvent(QHideEvent* event) {
    timer_.stop();
    QWidget::hideEvent(event);
}

}  // namespace pk
