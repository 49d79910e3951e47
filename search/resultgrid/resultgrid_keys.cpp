// The key table of the result grid and its Shift/Ctrl mark rules.
#include "search/resultgrid/resultgrid_keys.h"

#include "search/query/search_plan.h"
#include "search/resultgrid/resultgrid_unit.h"

namespace pk {

namespace {

// The command of a typed character that is not significant.
ResultCommand charcommand(std::string_view text, bool currentBlank) {
    if (text == "#")
        return ResultCommand::appendPlaylist;
    if (text == "+")
        return currentBlank ? ResultCommand::none : ResultCommand::toggleMark;
    if (text == "<")
        return ResultCommand::appendPlayer1;
    if (text == ">")
        return ResultCommand::appendPlayer2;
    if (text == "-")
        return ResultCommand::prelisten;
    return ResultCommand::focusSearch;
}

}  // namespace

ResultCommand doubleclickcommand(bool doppelklickmp3starten) {
    return doppelklickmp3starten ? ResultCommand::play : ResultCommand::appendPlaylist;
}

// A single character: one byte for 0-9, A-Z, a-z, two for the umlauts and ß.
bool issignificantchar(std::string_view text) {
    const bool onechar = text.size() == 1 || (text.size() == 2 && text[0] == '\xC3');
    return onechar && signifikant(text, 2).size() == 1;
}

RResultCommand resultgridcommand(const RResultKey& key, bool doppelklickmp3starten,
                                 bool currentBlank) {
    switch (key.code) {
        case ResultKey::enter:
            return {doubleclickcommand(doppelklickmp3starten), {}};
        case ResultKey::del:
            return {ResultCommand::deleteFile, {}};
        case ResultKey::up:
        case ResultKey::down:
            return {};
        case ResultKey::other:
            break;
    }
    // Keys that type nothing move or reach shortcuts; Ctrl combinations belong to shortcuts.
    if (key.text.empty() || key.ctrl)
        return {};
    if (issignificantchar(key.text))
        return {ResultCommand::searchChar, key.text};
    return {charcommand(key.text, currentBlank), {}};
}

void TResultGridSelection::mousepress(int32_t row, bool shift, bool ctrl) {
    if (ctrl)
        togglemark(row);
    if (shift)
        fgrid.markrows(fanchor, row, false);  // no anchor yet (-1): nothing
    fanchor = row;
}

void TResultGridSelection::arrowrelease(int32_t row, bool shift) {
    if (shift)
        fgrid.markrows(fanchor, row, false);
    fanchor = row;
}

void TResultGridSelection::togglemark(int32_t row) {
    fgrid.markrows(row, row, true);
}

}  // namespace pk
