// The row walk of the search. Rows are judged in blocks on the cells the table keeps in memory,
// under the table's guard; rows whose cells live only in the file are read back afterwards,
// and the hits of a block are added in table order.
#include "search/search_unit.h"

#include <chrono>

#include "platform/dialogs.h"
#include "platform/textrules.h"
#include "search/resultgrid_unit.h"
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
        : findex(index), fergebnis(ergebnis), fplan(plan), ftakt(takt) {}

    Suchende lauf();

  private:
    void beurteilen(int64_t von, int64_t bis);
    int32_t ausSpeicher(const std::vector<TDbCellColumn>& spalten, int64_t r);
    int32_t ausDatei(int64_t r, dbrowdata& zeile);
    bool hinzufuegen(int64_t von);
    void taktPruefen();

    TDbDynGrid& findex;
    TResultGrid& fergebnis;
    const RSuchplan& fplan;
    const PcbSuchTakt& ftakt;
    std::vector<int32_t> fanzahl;  // per row of the block: hits, or kNachladen
    std::vector<dbrowdata> fgelesen;
    std::string fpuffer;
    std::chrono::steady_clock::time_point ftakt_zuletzt = std::chrono::steady_clock::now();
};

int32_t TSuchlauf::ausSpeicher(const std::vector<TDbCellColumn>& spalten, int64_t r) {
    std::string_view cells[kMiColCount];
    for (int64_t c = 0; c < kMiColCount; ++c) {
        if (fplan.braucht[c]) {
            const TDbCellColumn& spalte = spalten[static_cast<size_t>(c)];
            if (spalte.isMarker(static_cast<size_t>(r))) {
                return kNachladen;
            }
            cells[c] = spalte.get(static_cast<size_t>(r));
        }
    }
    return treffer(fplan, {cells[kMiColName], cells[kMiColPath], cells[kMiColMeta]}, fpuffer);
}

int32_t TSuchlauf::ausDatei(int64_t r, dbrowdata& zeile) {
    if (!findex.db_getrow(r, zeile) || zeile.size() < static_cast<size_t>(kMiColCount)) {
        zeile.clear();
        return 0;
    }
    return treffer(fplan, {zeile[kMiColName], zeile[kMiColPath], zeile[kMiColMeta]}, fpuffer);
}

void TSuchlauf::beurteilen(int64_t von, int64_t bis) {
    fanzahl.assign(static_cast<size_t>(bis - von), 0);
    {
        TExtCriticalSectionLock lock(findex.guard());
        const std::vector<TDbCellColumn>& spalten = TIndexZellen::spalten(findex);
        const bool imSpeicher = spalten.size() >= static_cast<size_t>(kMiColCount);
        for (int64_t r = von; r < bis; ++r) {
            fanzahl[static_cast<size_t>(r - von)] =
                imSpeicher && static_cast<size_t>(r) < spalten[0].size() ? ausSpeicher(spalten, r)
                                                                         : kNachladen;
        }
    }
    fgelesen.assign(fanzahl.size(), {});
    for (size_t i = 0; i < fanzahl.size(); ++i) {
        if (fanzahl[i] == kNachladen) {
            fanzahl[i] = ausDatei(von + static_cast<int64_t>(i), fgelesen[i]);
        }
    }
}

// Adds the hits of the block that pass the file-kind filter; false at the hit limit.
bool TSuchlauf::hinzufuegen(int64_t von) {
    for (size_t i = 0; i < fanzahl.size(); ++i) {
        const int64_t r = von + static_cast<int64_t>(i);
        if (fanzahl[i] <= 0 || !findex.db_checkrow(r)) {  // deleted rows keep their number
            continue;
        }
        const dbrowdata& zeile = fgelesen[i];
        const std::string pfad = zeile.empty() ? findex.getcell(kMiColPath, r) : zeile[kMiColPath];
        if (!dateiartpasst(fplan, pfad, fpuffer)) {
            continue;
        }
        const std::string name = zeile.empty() ? findex.getcell(kMiColName, r) : zeile[kMiColName];
        for (int32_t n = 0; n < fanzahl[i]; ++n) {
            if (fergebnis.rowcount() > kTrefferlimit) {
                fergebnis.removetrailingempty();
                dialogs().information(
                    dbFormat(suchmsg::kTrefferlimit, {std::to_string(kTrefferlimit)}));
                return false;
            }
            fergebnis.addhit(r, name);
        }
    }
    return true;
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
