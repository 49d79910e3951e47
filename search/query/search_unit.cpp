// The row walk of the search. Rows are judged in blocks on the cells the table keeps in memory,
// under the table's guard; rows whose cells live only in the file are read back afterwards,
// and the hits of a block are added in table order.
#include "search/query/search_unit.h"

#include <chrono>

#include "_ShareIntern/units/db/dbreadview.h"
#include "platform/dialogs.h"
#include "platform/textrules.h"
#include "search/query/search_block.h"
#include "search/query/search_messages.h"
#include "search/query/search_plan.h"
#include "search/resultgrid/resultgrid_unit.h"

namespace pk {

namespace {

constexpr int64_t kBlock = 4096;
constexpr int32_t kReadFromFile = -1;
constexpr int64_t kVoraus = 16;  // rows fetched ahead

class TSearchWalk {
  public:
    TSearchWalk(TDbDynGrid& index, TResultGrid& ergebnis, const RSearchPlan& plan,
                const PcbSuchTakt& takt)
        : findex(index),
          fergebnis(ergebnis),
          fplan(plan),
          ftakt(takt),
          fblockweise(TSuchblock::moeglich(plan)) {}

    Suchende lauf();

  private:
    void judge(int64_t von, int64_t bis);
    void imSpeicher(const TDbReadView& sicht, int64_t von, int64_t bis);
    bool zeileImSpeicher(const TDbReadView& sicht, int64_t r, RRowCells& z) const;
    void trefferMerken(const TDbReadView& sicht, int64_t von);
    void ausDatei(size_t i, int64_t r);
    void readRowsFromFile(int64_t von);
    void nameMerken(size_t i, std::string_view name);
    bool handOverHits(int64_t von);
    void taktPruefen();

    TDbDynGrid& findex;
    TResultGrid& fergebnis;
    const RSearchPlan& fplan;
    const PcbSuchTakt& ftakt;
    const bool fblockweise;
    TSuchblock fblock;
    // Per row of the block: hits that pass the file kind and have a record, or kReadFromFile.
    std::vector<int32_t> fanzahl;
    std::vector<uint32_t> fhits;     // rows of the block judged hits in memory
    std::vector<uint8_t> fgeprueft;  // file kind and record checked while in memory
    std::string fnamen;              // display names of the hits, one after another
    std::vector<std::pair<size_t, size_t>> fnamenort;  // per row: start and length
    std::vector<int64_t> fzeilen;                      // the hits to add, in order
    std::vector<std::string_view> fnamenviews;
    std::string fpuffer;
    std::chrono::steady_clock::time_point ftakt_zuletzt = std::chrono::steady_clock::now();
};

// The cells the comparison needs, when the table holds them in memory.
bool TSearchWalk::zeileImSpeicher(const TDbReadView& sicht, int64_t r, RRowCells& z) const {
    std::string_view cells[kMiColCount];
    for (int64_t c = 0; c < kMiColCount; ++c) {
        if (fplan.braucht[c]) {
            if (!sicht.inMemory(c, r)) {
                return false;
            }
            cells[c] = sicht.cell(c, r);
        }
    }
    z = {cells[kMiColName], cells[kMiColPath], cells[kMiColMeta]};
    return true;
}

void TSearchWalk::nameMerken(size_t i, std::string_view name) {
    fnamenort[i] = {fnamen.size(), name.size()};
    fnamen.append(name);
}

// File kind, record and display name of the hits judged in memory, while the cells are at
// hand; a hit whose path or name lives only in the file is checked afterwards.
void TSearchWalk::trefferMerken(const TDbReadView& sicht, int64_t von) {
    fhits.clear();
    for (size_t i = 0; i < fanzahl.size(); ++i) {
        const int64_t r = von + static_cast<int64_t>(i);
        if (fanzahl[i] > 0 && sicht.inMemory(kMiColPath, r) && sicht.inMemory(kMiColName, r)) {
            fhits.push_back(static_cast<uint32_t>(i));
        }
    }
    for (size_t k = 0; k < fhits.size(); ++k) {
        if (k + kVoraus < fhits.size()) {  // hits lie apart: fetch ahead
            const std::string_view pfad = sicht.cellAhead(kMiColPath, von + fhits[k + kVoraus]);
            __builtin_prefetch(pfad.data() + pfad.size());  // the extension
            __builtin_prefetch(sicht.rowAhead(von + fhits[k + kVoraus]));
        }
        const size_t i = fhits[k];
        const int64_t r = von + static_cast<int64_t>(i);
        fgeprueft[i] = 1;
        if (!sicht.rowexists(r) || !dateiartpasst(fplan, sicht.cell(kMiColPath, r), fpuffer)) {
            fanzahl[i] = 0;
        } else {
            nameMerken(i, sicht.cell(kMiColName, r));
        }
    }
}

void TSearchWalk::imSpeicher(const TDbReadView& sicht, int64_t von, int64_t bis) {
    fblock.beginnen(fplan);
    for (int64_t r = von; r < bis; ++r) {
        for (int64_t c = 0; c < kMiColCount; ++c) {  // the cells lie apart: fetch ahead
            if (fplan.braucht[c]) {
                __builtin_prefetch(sicht.cellAhead(c, r + kVoraus).data());
            }
        }
        int32_t& anzahl = fanzahl[static_cast<size_t>(r - von)];
        RRowCells z;
        if (!zeileImSpeicher(sicht, r, z)) {
            anzahl = kReadFromFile;
            fblock.leer();
        } else if (fblockweise) {
            fblock.zeile(z);
        } else {
            anzahl = treffer(fplan, z, fpuffer);
        }
    }
    if (fblockweise) {
        fblock.treffer(fanzahl, fpuffer);
    }
    trefferMerken(sicht, von);
}

void TSearchWalk::ausDatei(size_t i, int64_t r) {
    dbrowdata zeile;
    fanzahl[i] = 0;
    if (findex.db_getrow(r, zeile) && zeile.size() >= static_cast<size_t>(kMiColCount)) {
        const int32_t n =
            treffer(fplan, {zeile[kMiColName], zeile[kMiColPath], zeile[kMiColMeta]}, fpuffer);
        if (n > 0 && dateiartpasst(fplan, zeile[kMiColPath], fpuffer)) {
            nameMerken(i, zeile[kMiColName]);
            fanzahl[i] = n;
        }
    }
}

// Rows and cells that live only in the file, read back outside the guard.
void TSearchWalk::readRowsFromFile(int64_t von) {
    for (size_t i = 0; i < fanzahl.size(); ++i) {
        const int64_t r = von + static_cast<int64_t>(i);
        if (fanzahl[i] == kReadFromFile) {
            ausDatei(i, r);
        } else if (fanzahl[i] > 0 && !fgeprueft[i]) {
            const std::string pfad = findex.getcell(kMiColPath, r);
            nameMerken(i, findex.getcell(kMiColName, r));
            fanzahl[i] = dateiartpasst(fplan, pfad, fpuffer) ? fanzahl[i] : 0;
        } else {
            continue;
        }
        if (fanzahl[i] > 0 && !findex.db_checkrow(r)) {  // deleted rows keep their number
            fanzahl[i] = 0;
        }
    }
}

void TSearchWalk::judge(int64_t von, int64_t bis) {
    const auto n = static_cast<size_t>(bis - von);
    fanzahl.assign(n, 0);
    fgeprueft.assign(n, 0);
    fnamenort.assign(n, {0, 0});
    fnamen.clear();
    {
        const TDbReadView sicht(findex);
        if (sicht.colcount() >= kMiColCount) {
            imSpeicher(sicht, von, bis);
        } else {
            fanzahl.assign(n, kReadFromFile);
        }
    }
    readRowsFromFile(von);
}

// Adds the hits of the block; false at the hit limit, where the grid holds the first hits.
bool TSearchWalk::handOverHits(int64_t von) {
    const int64_t frei = int64_t{kTrefferlimit} + 1 - fergebnis.rowcount();
    fzeilen.clear();
    fnamenviews.clear();
    for (size_t i = 0; i < fanzahl.size(); ++i) {
        const std::string_view name(fnamen.data() + fnamenort[i].first, fnamenort[i].second);
        for (int32_t n = 0; n < fanzahl[i] && static_cast<int64_t>(fzeilen.size()) <= frei; ++n) {
            fzeilen.push_back(von + static_cast<int64_t>(i));
            fnamenviews.push_back(name);
        }
    }
    const bool limit = static_cast<int64_t>(fzeilen.size()) > frei;
    if (limit) {
        fzeilen.resize(static_cast<size_t>(std::max<int64_t>(frei, 0)));
        fnamenviews.resize(fzeilen.size());
    }
    fergebnis.addhits(fzeilen, fnamenviews);
    if (limit) {
        fergebnis.removetrailingempty();
        dialogs().information(dbFormat(suchmsg::kTrefferlimit, {std::to_string(kTrefferlimit)}));
    }
    return !limit;
}

void TSearchWalk::taktPruefen() {
    const auto jetzt = std::chrono::steady_clock::now();
    if (ftakt && jetzt - ftakt_zuletzt >= std::chrono::seconds(1)) {
        ftakt_zuletzt = jetzt;
        ftakt();
    }
}

Suchende TSearchWalk::lauf() {
    const int64_t rc = findex.rowcount();
    for (int64_t von = 0; von < rc; von += kBlock) {
        taktPruefen();
        judge(von, std::min(rc, von + kBlock));
        if (!handOverHits(von)) {
            return Suchende::trefferlimit;
        }
    }
    fergebnis.removetrailingempty();
    return Suchende::normal;
}

// The genre or year of a "<Eingabe>" filter; false when the question was cancelled.
bool fragen(RSearchPlan& plan) {
    InputRequest frage;
    frage.caption = std::string(suchmsg::kFrageTitel);
    frage.prompt =
        std::string(plan.filterfeld == msf_year ? suchmsg::kFrageJahr : suchmsg::kFrageGenre);
    const std::optional<std::string> antwort = dialogs().input(frage);
    if (!antwort) {
        return false;
    }
    plan.V = trim(upperSystem(*antwort));
    return true;
}

}  // namespace

RSuchergebnis suche(TDbDynGrid& index, TResultGrid& ergebnis, const std::string& eingabe,
                    const RSuchoptionen& opt, const PcbSuchTakt& takt) {
    RSearchPlan plan = suchplan(eingabe, opt);
    RSuchergebnis ergebnisinfo;
    if (plan.fragen && index.rowcount() > 0 && !fragen(plan)) {
        ergebnisinfo.ende = Suchende::abgebrochen;
        return ergebnisinfo;
    }
    TSearchWalk lauf(index, ergebnis, plan, takt);
    ergebnisinfo.ende = lauf.lauf();
    const int32_t rows = ergebnis.rowcount();
    ergebnisinfo.treffer = rows == 1 && ergebnis.isblank(0) ? 0 : rows;
    return ergebnisinfo;
}

}  // namespace pk
