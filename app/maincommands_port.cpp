#include "app/maincommands_port.h"

namespace pk {

int TResultGridTitles::rowCount() {
    return commands_.grid().rowcount();
}

int TResultGridTitles::highlighted() {
    return commands_.grid().grid().highlightrow();
}

void TResultGridTitles::setHighlighted(int row) {
    commands_.grid().grid().sethighlightrow(row);
}

std::string TResultGridTitles::firstCell(int row) {
    return commands_.grid().grid().getcell(kRgColText, row);
}

// The grid's own messages tell what went wrong; nothing is left for the caller to add.
bool TResultGridTitles::play(int row, std::string& /*error*/) {
    setHighlighted(row);
    commands_.playRow(row, 0);
    return true;
}

int TResultGridTitles::currentRow() {
    return commands_.host().currentRow();
}

void TResultGridTitles::selectRow(int row) {
    commands_.host().setCurrentRow(row);
}

bool TResultGridTitles::removeCurrentFromIndex() {
    return commands_.grid().loeschedaten_row(commands_.host().currentRow());
}

void TResultGridTitles::rerunSearch() {
    commands_.host().rerunSearch();
}

}  // namespace pk
