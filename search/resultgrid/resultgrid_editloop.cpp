// The edit loop over the result rows.
#include "search/resultgrid/resultgrid_editloop.h"

#include <sys/stat.h>

#include <algorithm>

#include "indexing/mediaindex_unit.h"
#include "platform/actiontrace.h"
#include "platform/dialogs.h"
#include "platform/textrules.h"
#include "search/resultgrid/resultgrid_messages.h"
#include "search/resultgrid/resultgrid_unit.h"

namespace pk {

namespace {

// True only when stat succeeds and the path names a regular file, so a folder, a missing file and
// an empty path all give false.
bool fileExists(const std::string& pfad) {
    struct stat st {};
    return ::stat(pfad.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Lives for one editloop call and carries state from one schritt to the next. It starts in manual
// mode. After an OK that applies to the marked rows, fmodus changes to an auto mode, and each
// later step visits the next marked row.
class TEditLoop {
  public:
    TEditLoop(TResultGrid& grid, int32_t& current, TEditLoopHost& host)
        : fgrid(grid), fcurrent(current), fhost(host) {}

    // One pass; false when the loop ends.
    bool schritt();

  private:
    void vorbereiten(RTagEditExt& ext);
    bool naechsteMarkierte();
    void uebernehmen(const RTagEditExt& ext);
    void zeileSchreiben(const RTagEditExt& ext, const std::string& pfad);
    bool weiter(const RTagEditExt& ext);

    TResultGrid& fgrid;
    int32_t& fcurrent;
    TEditLoopHost& fhost;
    // ia_ManLoad means the user edits row by row. The other two values mean the unattended pass
    // that writes fgruppen and fwertung to each marked row.
    Rtageditextautorunaktion fmodus = ia_ManLoad;
    std::string fgruppen;
    int32_t fwertung = 0;
    // forigin is the row where that OK was given, and the pass skips it because it was already
    // written. fscan is the last row the pass visited, or -1 before the first.
    int32_t forigin = -1;
    int32_t fscan = -1;
};

// Scans forward from fscan + 1, so each row is visited at most once and the pass ends after the
// last marked row. Example: with rows 2 and 5 marked and origin 2, the first call moves to 5 and
// the second returns false.
bool TEditLoop::naechsteMarkierte() {
    for (int32_t r = fscan + 1; r < fgrid.rowcount(); ++r) {
        if (r != forigin && fgrid.ismarked(r)) {
            fcurrent = fscan = r;
            return true;
        }
    }
    return false;
}

// In auto mode the editor gets the groups and rating chosen at the OK, with no previous/next
// buttons. In manual mode it gets the row's own meta subfields, and a rating that will not parse
// becomes 0.
void TEditLoop::vorbereiten(RTagEditExt& ext) {
    if (fmodus != ia_ManLoad) {
        ext.i_aktion = fmodus;
        ext.i_prevnext = false;
        ext.i_gruppen = fgruppen;
        ext.i_wertung = fwertung;
    } else {
        const std::string meta = fgrid.lesedaten(ld_meta, fcurrent);
        int64_t wertung = 0;
        ext.i_aktion = ia_ManLoad;
        ext.i_prevnext = true;
        ext.i_gruppen = TDbDynGrid::getsubfield(meta, msf_groups);
        ext.i_wertung = dbParseInt(TDbDynGrid::getsubfield(meta, msf_rating), wertung)
                            ? static_cast<int32_t>(wertung)
                            : 0;
    }
    // The position is shown 1-based: current 0 of 12 rows gives "1/12".
    ext.i_posinf = std::to_string(fcurrent + 1) + "/" + std::to_string(fgrid.rowcount());
}

// The editor's result goes into the group list and the row of the grid.
void TEditLoop::uebernehmen(const RTagEditExt& ext) {
    // The group list is fetched again for each name, so a name added earlier in this loop counts
    // as present, and a name given twice is added once. Names are compared case-insensitively by
    // the system rules.
    for (const std::string& gruppe : splitGroups(ext.o_gruppen)) {
        const std::vector<std::string> liste = fhost.gruppenliste();
        if (std::none_of(liste.begin(), liste.end(),
                         [&](const std::string& g) { return equalsSystemCi(g, gruppe); })) {
            fhost.gruppehinzufuegen(gruppe);
        }
    }
    // The mark prefix is kept, so the row stays marked under its new display name.
    fgrid.grid().setcell(kRgColText, fcurrent,
                         fgrid.markprefix(fcurrent) + trim(ext.o_anzeigename));
    std::string info;
    // If re-reading the file fails, the info cell shows kInfoGeaendert instead.
    fgrid.grid().setcell(kRgColInfo, fcurrent,
                         fhost.zusatzinfo(fcurrent, info) ? info : std::string(kInfoGeaendert));
}

void TEditLoop::zeileSchreiben(const RTagEditExt& ext, const std::string& pfad) {
    dbrowdata row;
    // A row that cannot be read, or that is too short to hold the path column, only raises a
    // warning, and nothing is written.
    if (!fgrid.lesedaten_row(fcurrent, row) || row.size() <= static_cast<size_t>(kMiColPath)) {
        dialogs().warning(rgmsg::kLesefehler);
        return;
    }
    const std::string neu = trim(ext.o_dateinameneu);
    // The file counts as renamed only when the new name is non-empty and differs from the trimmed
    // old path.
    const bool umbenannt = !neu.empty() && neu != trim(pfad);
    if (umbenannt) {
        row[kMiColPath] = neu;
    }
    // Cancel without a rename writes nothing. Any other answer writes the row back, even when it
    // is unchanged.
    if ((ext.o_aktion != oa_Cancel || umbenannt) && !fgrid.schreibedaten_row(fcurrent, row)) {
        dialogs().warning(rgmsg::kSchreibfehler);
    }
}

// Where the editor's answer leads; false ends the loop.
bool TEditLoop::weiter(const RTagEditExt& ext) {
    // Prev and Next stop at the ends: Prev on row 0 stays on 0. AutoOk keeps an auto pass running,
    // and naechsteMarkierte advances it. Cancel and any other answer end the loop.
    switch (ext.o_aktion) {
        case oa_Prev:
            fcurrent -= fcurrent > 0 ? 1 : 0;
            return true;
        case oa_Next:
            fcurrent += fcurrent < fgrid.rowcount() - 1 ? 1 : 0;
            return true;
        case oa_AutoOk:
            return true;
        case oa_Ok:
            break;
        default:
            return false;
    }
    // The apply to marked rows is offered only when at least one row is marked, the editor
    // returned groups or a positive rating, and the user confirms.
    const int32_t marked = fgrid.countmarked();
    if (marked < 1 || (ext.o_gruppen.empty() && ext.o_wertung <= 0) ||
        !dialogs().confirmYesNo(dbFormat(rgmsg::kMarkiertFrage, {std::to_string(marked)}))) {
        return false;
    }
    forigin = fcurrent;
    // Resetting fscan makes the pass start its scan at row 0.
    fscan = -1;
    fgruppen = ext.o_gruppen;
    fwertung = ext.o_wertung;
    const std::string frage = std::string(rgmsg::kZusammenfuehren1) + std::string(kMsgBreak) +
                              std::string(rgmsg::kZusammenfuehren2) + std::string(kMsgBreak) +
                              std::string(rgmsg::kZusammenfuehren3);
    // Yes merges the groups and rating into each marked row; no overwrites them.
    fmodus = dialogs().confirmYesNo(frage) ? ia_AutoMergeRating : ia_AutoOverwriteRating;
    return true;
}

bool TEditLoop::schritt() {
    RTagEditExt ext;
    // In auto mode this step first moves fcurrent to the next marked row, and the loop ends when
    // none is left.
    if (fmodus != ia_ManLoad && !naechsteMarkierte()) {
        return false;
    }
    vorbereiten(ext);
    std::string pfad = fgrid.lesedaten(ld_pfad, fcurrent);
    trace(std::string(rgmsg::kTraceDateiInfo) + pfad);
    // lokal may replace pfad with the local copy of a web entry. When it returns false, the loop
    // ends.
    if (!fhost.lokal(pfad)) {
        return false;
    }
    // A row without a path would otherwise come back unchanged for ever.
    if (!fileExists(pfad)) {
        // A row with an empty path ends the loop without a message.
        if (!pfad.empty()) {
            dialogs().information(std::string(rgmsg::kNichtAuffindbar) + std::string(kMsgBreak) +
                                  std::string(kMsgBreak) + pfad);
        }
        return false;
    }
    std::vector<std::string> gruppenarray = fhost.gruppenliste();
    // The editor gets a copy of the group list and may change that copy.
    fhost.tageditor(pfad, ext, gruppenarray);
    if (ext.o_aktion != oa_Cancel) {
        uebernehmen(ext);
    }
    zeileSchreiben(ext, pfad);
    return weiter(ext);
}

}  // namespace

void editloop(TResultGrid& grid, int32_t& current, TEditLoopHost& host) {
    // There is nothing to edit on the blank row. The info thread is stopped for the whole loop and
    // restarted after a 250 ms wait.
    if (grid.isblank(current)) {
        dialogs().information(rgmsg::kErstSuchen);
        return;
    }
    trace(rgmsg::kTraceThreadStop);
    host.infothreadStoppen();
    trace(rgmsg::kTraceMedieninfo);
    TEditLoop loop(grid, current, host);
    while (loop.schritt()) {
    }
    host.warten(250);
    host.infothreadStarten();
}

}  // namespace pk
