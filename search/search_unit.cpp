// The row walk of the search. Rows are judged in blocks on the cells the table keeps in memory,
// under the table's guard; rows whose cells live only in the file are read back afterwards,
// and the hits of a block are added in table order.
#include "search/search_unit.h"

#include <chrono>

#include "platform/dialogs.h"
#include "platform/textrules.h"
#include "search/resultgrid_unit.h"
#include "search/search_block.h"
#include "search/search_messages.h"
#include "search/search_plan.h"

namespace pk {

namespace {

constexpr int64_t kBlock = 4096;
constexpr int32_t kNachladen = -1;

// Read access to the cells a table keeps in memory, without a copy per cell.
class TIndexZellen : private TDbDynGrid {
  public:
    static const std::vector<TDbCellColumn>& spalten(const TDbDynGridBase& grid) {
        return grid.*(&TIndexZellen::fdaten);
    }
};

class TSuchlauf {
  public:
    TSuchlauf(TDbDynGrid& index, TResultGrid& ergebnis, const RSuchplan& plan,
              const PcbSuchTakt& takt)
        : findex(index),
          fergebnis(ergebnis),
          fplan(plan),
          ftakt(takt),
          fblockweise(TSuchblock::moeglich(plan)) {}

    Suchende lauf();

  private:
    void beurteilen(int64_t von, int64_t bis);
    bool zeileImSpeicher(const std::vector<TDbCellColumn>& spalten, int64_t r, RZeile& z) const;
    void trefferMerken(const std::vector<TDbCellColumn>& spalten, int64_t von);
    void ausDatei(size_t i, int64_t r);
    bool hinzufuegen(int64_t von);
    void taktPruefen();

    TDbDynGrid& findex;
    TResultGrid& fergebnis;
    const RSuchplan& fplan;
    const PcbSuchTakt& ftakt;
    const bool fblockweise;
    TSuchblock fblock;
    std::vector<int32_t> fanzahl;     // per row of the block: hits, or kNachladen
    std::vector<std::string> fnamen;  // display names of the hits that pass the file kind
    std::vector<uint8_t> fnameDa;     // name taken and file kind checked while in memory
    std::vector<int64_t> fzeilen;     // the hits to add, in order
    std::vector<std::string_view> fnamenviews;
    std::string fpuffer;
    std::chrono::steady_clock::time_point ftakt_zuletzt = std::chrono::steady_clock::now();
};

// The cells the comparison needs, when the table holds them in memory.
bool TSuchlauf::zeileImSpeicher(const std::vector<TDbCellColumn>& spalten, int64_t r,
                                RZeile& z) const {
    std::string_view cells[kMiColCount];
    for (int64_t c = 0; c < kMiColCount; ++c) {
        if (fplan.braucht[c]) {
            const TDbCellColumn& spalte = spalten[static_cast<size_t>(c)];
            if (spalte.isMarker(static_cast<size_t>(r))) {
                return false;
            }
            cells[c] = spalte.get(static_cast<size_t>(r));
        }
    }
    z = {cells[kMiColName], cells[kMiColPath], cells[kMiColMeta]};
    return true;
}

// File kind and display name of the hits judged in memory, while the cells are at hand; a
// cell that lives only in the file is read afterwards.
void TSuchlauf::trefferMerken(const std::vector<TDbCellColumn>& spalten, int64_t von) {
    const TDbCellColumn& namen = spalten[kMiColName];
    const TDbCellColumn& pfade = spalten[kMiColPath];
    for (size_t i = 0; i < fanzahl.size(); ++i) {
        const auto r = static_cast<size_t>(von) + i;
        if (fanzahl[i] <= 0 || pfade.isMarker(r) || namen.isMarker(r)) {
            continue;
        }
        if (!dateiartpasst(fplan, pfade.get(r), fpuffer)) {
            fanzahl[i] = 0;
        } else {
            fnamen[i].assign(namen.get(r));
            fnameDa[i] = 1;
        }
    }
}

void TSuchlauf::ausDatei(size_t i, int64_t r) {
    dbrowdata zeile;
    fanzahl[i] = 0;
    if (findex.db_getrow(r, zeile) && zeile.size() >= static_cast<size_t>(kMiColCount)) {
        const int32_t n =
            treffer(fplan, {zeile[kMiColName], zeile[kMiColPath], zeile[kMiColMeta]}, fpuffer);
        if (n > 0 && dateiartpasst(fplan, zeile[kMiColPath], fpuffer)) {
            fnamen[i] = zeile[kMiColName];
            fanzahl[i] = n;
        }
    }
}

void TSuchlauf::beurteilen(int64_t von, int64_t bis) {
    fanzahl.assign(static_cast<size_t>(bis - von), 0);
    fnamen.assign(fanzahl.size(), {});
    fnameDa.assign(fanzahl.size(), 0);
    {
        TExtCriticalSectionLock lock(findex.guard());
        const std::vector<TDbCellColumn>& spalten = TIndexZellen::spalten(findex);
        const bool imSpeicher = spalten.size() >= static_cast<size_t>(kMiColCount) &&
                                spalten[0].size() >= static_cast<size_t>(bis);
        fblock.beginnen(fplan);
        for (int64_t r = von; r < bis; ++r) {
            int32_t& anzahl = fanzahl[static_cast<size_t>(r - von)];
            RZeile z;
            if (!imSpeicher || !zeileImSpeicher(spalten, r, z)) {
                anzahl = kNachladen;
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
        if (imSpeicher) {
            trefferMerken(spalten, von);
        }
    }
    for (size_t i = 0; i < fanzahl.size(); ++i) {
        const int64_t r = von + static_cast<int64_t>(i);
        if (fanzahl[i] == kNachladen) {
            ausDatei(i, r);
        } else if (fanzahl[i] > 0 && !fnameDa[i]) {  // path or name lives only in the file
            const std::string pfad = findex.getcell(kMiColPath, r);
            fnamen[i] = findex.getcell(kMiColName, r);
            fanzahl[i] = dateiartpasst(fplan, pfad, fpuffer) ? fanzahl[i] : 0;
        }
    }
}

// Adds the hits of the block; false at the hit limit, where the grid holds the first hits.
bool TSuchlauf::hinzufuegen(int64_t von) {
    const int64_t frei = int64_t{kTrefferlimit} + 1 - fergebnis.rowcount();
    fzeilen.clear();
    fnamenviews.clear();
    for (size_t i = 0; i < fanzahl.size(); ++i) {
        const int64_t r = von + static_cast<int64_t>(i);
        if (fanzahl[i] <= 0 || !findex.db_checkrow(r)) {  // deleted rows keep their number
            continue;
        }
        for (int32_t n = 0; n < fanzahl[i] && static_cast<int64_t>(fzeilen.size()) <= frei; ++n) {
            fzeilen.push_back(r);
            fnamenviews.push_back(fnamen[i]);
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

void TSuchlauf::taktPruefen() {
    const auto jetzt = std::chrono::steady_clock::now();
    if (ftakt && jetzt - ftakt_zuletzt >= std::chrono::seconds(1)) {
        ftakt_zuletzt = jetzt;
        ftakt();
    }
}

Suchende TSuchlauf::lauf() {
    const int64_t rc = findex.rowcount();
    for (int64_t von = 0; von < rc; von += kBlock) {
        taktPruefen();
        beurteilen(von, std::min(rc, von + kBlock));
        if (!hinzufuegen(von)) {
            return Suchende::trefferlimit;
        }
    }
    fergebnis.removetrailingempty();
    return Suchende::normal;
}

// The genre or year of a "<Eingabe>" filter; false when the question was cancelled.
bool fragen(RSuchplan& plan) {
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
    RSuchplan plan = suchplan(eingabe, opt);
    RSuchergebnis ergebnisinfo;
    if (plan.fragen && index.rowcount() > 0 && !fragen(plan)) {
        ergebnisinfo.ende = Suchende::abgebrochen;
        return ergebnisinfo;
    }
    TSuchlauf lauf(index, ergebnis, plan, takt);
    ergebnisinfo.ende = lauf.lauf();
    const int32_t rows = ergebnis.rowcount();
    ergebnisinfo.treffer = rows == 1 && ergebnis.isblank(0) ? 0 : rows;
    return ergebnisinfo;
}

}  // namespace pk
