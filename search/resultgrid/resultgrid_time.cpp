// Total playing time of the result rows.
#include "indexing/mediaindex_unit.h"
#include "platform/dialogs.h"
#include "platform/textrules.h"
#include "search/resultgrid/resultgrid_messages.h"
#include "search/resultgrid/resultgrid_unit.h"
#include "settings/konfig.h"

namespace pk {

namespace {

// Text that dbParseInt rejects counts as 0, so a bad part adds nothing instead of failing.
int64_t intOrZero(std::string_view text) {
    int64_t value = 0;
    return dbParseInt(text, value) ? value : 0;
}

}  // namespace

int64_t spieldauersekunden(std::string_view dauer) {
    if (dauer == "??" || utf16Length(dauer) <= 2) {
        return 0;
    }
    const size_t colon = dauer.find(':');
    if (colon == std::string_view::npos) {
        return intOrZero(dauer);
    }
    // Minutes come before the first colon and seconds after it: "3:25" gives 3 * 60 + 25 = 205.
    return intOrZero(dauer.substr(0, colon)) * 60 + intOrZero(dauer.substr(colon + 1));
}

std::string spieldauerformat(int64_t sekunden) {
    // Splits into hours, minutes and seconds: 3725 gives 1, 2 and 5, written as "1 Stunden, 2
    // Minuten, 5 Sekunden"; the seconds always appear, even when 0.
    const int64_t h = sekunden / 3600;
    const int64_t m = (sekunden - h * 3600) / 60;
    const int64_t s = sekunden - h * 3600 - m * 60;
    std::string text;
    if (h > 0) {
        text += std::to_string(h) + " " + std::string(rgmsg::kStunden) + ", ";
    }
    if (m > 0) {
        text += std::to_string(m) + " " + std::string(rgmsg::kMinuten) + ", ";
    }
    return text + std::to_string(s) + " " + std::string(rgmsg::kSekunden);
}

std::string TResultGrid::spieldauertext() {
    int64_t total = 0;
    for (int32_t r = 0; r < fgrid.rowcount(); ++r) {
        // Blank rows are skipped, so the trailing empty row adds nothing.
        if (!isblank(r)) {
            total +=
                spieldauersekunden(TDbDynGrid::getsubfield(lesedaten(ld_meta, r), msf_duration));
        }
    }
    return spieldauerformat(total);
}

void TResultGrid::spieldauercommand(int32_t currentRow, bool alleEingelesen) {
    // The checks run in this order, and the first one that fails shows its message and ends the
    // command.
    if (isblank(currentRow)) {
        dialogs().information(rgmsg::kErstSuchen);
        return;
    }
    if (!alleEingelesen) {
        dialogs().warning(rgmsg::kNichtEingelesen);
        return;
    }
    if (!konfig().Zusatzinfosladen) {
        dialogs().warning(rgmsg::kZusatzinfosAus);
        return;
    }
    const std::string text = spieldauertext();
    dialogs().information(std::string(rgmsg::kSpieldauer) + std::string(kMsgBreak) + text +
                          std::string(kMsgBreak) + std::string(kMsgBreak) +
                          dbFormat(rgmsg::kVerarbeitet, {std::to_string(fgrid.rowcount())}));
}

}  // namespace pk
