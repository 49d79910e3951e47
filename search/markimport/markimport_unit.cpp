// "Einlesen und Markieren": the list is read, every entry is looked up in the result rows from
// the last to the first, and the matching rows are marked.
#include "search/markimport/markimport_unit.h"

#include <sys/stat.h>

#include "_ShareIntern/units/db/dbtypes.h"
#include "media/filestream.h"
#include "platform/atomic_file.h"
#include "platform/dialogs.h"
#include "platform/encodings.h"
#include "platform/processes.h"
#include "platform/textrules.h"
#include "search/resultgrid/resultgrid_unit.h"

namespace pk {

namespace {

// The button caption is refreshed every fifth line.
constexpr int32_t kKnopfTakt = 5;

// Splits at blanks and skips empty pieces, e.g. " A  B " gives "A" and "B".
std::vector<std::string> worte(const std::string& schluessel) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start < schluessel.size()) {
        // find returns npos when no blank follows; min turns that into the text's end.
        const size_t ende = std::min(schluessel.find(' ', start), schluessel.size());
        if (ende > start) {
            out.push_back(schluessel.substr(start, ende - start));
        }
        start = ende + 1;
    }
    return out;
}

// The comparison texts of the rows, each built once: many entries meet the same rows.
class TZeilensuche {
  public:
    // An empty text and -1 mean "not yet built"; both vectors are sized by the row count now, so
    // the rows must not change while searching.
    TZeilensuche(TResultGrid& liste, const RMarkimporteinstellungen& e)
        : fliste(liste),
          fe(e),
          ftexte(static_cast<size_t>(liste.rowcount())),
          fexistiert(ftexte.size(), -1) {}

    // Marks the rows that match the key; the number of matches.
    int32_t markiere(const std::string& schluessel) {
        const std::vector<std::string> w = worte(schluessel);
        int32_t treffer = 0;
        // Rows are searched from the last to the first.
        for (int32_t r = fliste.rowcount() - 1; r >= 0; --r) {
            if (fliste.isblank(r) || !passt(r, schluessel, w)) {
                continue;
            }
            fliste.grid().setrow(r);
            fliste.markrows(r, r, false);
            ++treffer;
            if (fe.nureine) {
                break;
            }
        }
        return treffer;
    }

  private:
    bool passt(int32_t r, const std::string& schluessel, const std::vector<std::string>& w) {
        const std::string& x = text(r);
        if (fe.ident != Markident::titelartist) {
            // File-name identification: the key must occur in the row's uppercased path text.
            return x.find(schluessel) != std::string::npos;
        }
        // Every word of the key must occur somewhere in the text column, in any order, e.g. key
        // "ABBA SOS" matches "SOS - ABBA".
        for (const std::string& wort : w) {
            if (x.find(wort) == std::string::npos) {
                return false;
            }
        }
        // The existence check comes last because it asks the file system; its answer is cached per
        // row.
        return !fe.nurexistierende || existiert(r);
    }

    const std::string& text(int32_t r) {
        std::string& x = ftexte[static_cast<size_t>(r)];
        // A built text is never empty because of its padding blanks, so each row is built at most
        // once.
        if (x.empty()) {
            const std::string wert = fe.ident == Markident::titelartist
                                         ? fliste.grid().getcell(kRgColText, r)
                                         : fliste.lesedaten(ld_pfad, r);
            x = " " + upperSystem(trim(wert)) + " ";
        }
        return x;
    }

    bool existiert(int32_t r) {
        int8_t& e = fexistiert[static_cast<size_t>(r)];
        // -1 unknown, 0 missing, 1 present.
        if (e < 0) {
            e = fileexists(fliste.lesedaten(ld_pfad, r)) ? 1 : 0;
        }
        return e == 1;
    }

    TResultGrid& fliste;
    const RMarkimporteinstellungen& fe;
    std::vector<std::string> ftexte;
    std::vector<int8_t> fexistiert;
};

bool vorhanden(const std::string& datei) {
    struct stat st {};
    // stat follows links, so a link to a missing file counts as absent.
    return ::stat(datei.c_str(), &st) == 0;
}

void berichtoeffnen(const std::string& datei, const PcbOeffnen& oeffnen) {
    if (oeffnen) {
        oeffnen(datei);
        return;
    }
    // The error text is not used; a failed open is silent.
    std::string error;
    openWithDesktop(datei, error);
}

}  // namespace

RMarkimportergebnis markimport(TResultGrid& liste, const RMarkimporteinstellungen& e,
                               const PcbMarkKnopf& knopf) {
    // Without a callback the captions go to a no-op.
    const PcbMarkKnopf zeige = knopf ? knopf : [](const std::string&) {};
    RMarkimportergebnis r;
    zeige(std::string(markmsg::kLese));
    std::string bytes;
    // A read failure returns at once with fehler set and all counts zero.
    if (!readWholeFile(e.Dateiname, bytes, &r.fehler)) {
        return r;
    }
    TZeilensuche suche(liste, e);
    for (const std::string& zeile : marklistenzeilen(bytes)) {
        // zeilen counts every line, empty and unmatched ones included.
        if (++r.zeilen % kKnopfTakt == 0) {
            zeige(dbFormat(markmsg::kVerarbeite, {std::to_string(r.zeilen)}));
        }
        const std::string eintrag = markeintrag(zeile, e);
        const std::string schluessel = markschluessel(eintrag, e.ident);
        // Lines with an empty key go into neither list of the report.
        if (schluessel.empty()) {
            continue;
        }
        const int32_t treffer = suche.markiere(schluessel);
        r.markiert += treffer;
        // gefunden counts entries with at least one match, markiert the rows marked.
        r.gefunden += treffer > 0 ? 1 : 0;
        (treffer > 0 ? r.gefundenliste : r.nichtgefundenliste).push_back(eintrag);
    }
    return r;
}

std::vector<std::string> markberichtzeilen(const RMarkimportergebnis& r) {
    std::vector<std::string> z{std::string(markmsg::kGefunden), std::string(markmsg::kLinie), ""};
    z.insert(z.end(), r.gefundenliste.begin(), r.gefundenliste.end());
    z.insert(z.end(), {std::string(markmsg::kNichtGefunden), std::string(markmsg::kLinie), ""});
    z.insert(z.end(), r.nichtgefundenliste.begin(), r.nichtgefundenliste.end());
    return z;
}

bool markberichtschreiben(const RMarkimportergebnis& r, const std::string& datei) {
    std::string text;
    for (const std::string& zeile : markberichtzeilen(r)) {
        // Each line is converted to the ANSI code page and ended with CR LF, as the export files
        // are.
        text += utf8ToCp1252(zeile) + "\r\n";
    }
    // The report lives in the data folder: a link planted there is replaced, not written
    // through.
    std::string error;
    // The file is replaced as a whole, so a failed write does not leave a half-written report.
    if (writeFileAtomically(datei, text, &error, LinkHandling::replace)) {
        return true;
    }
    dialogs().warning(std::string(markmsg::kNichtGespeichert) + " " + datei +
                      std::string(kMsgBreak) + error);
    return false;
}

std::string markberichtdatei(const std::string& dataPath) {
    return dataPath + "/" + std::string(markmsg::kBerichtDatei);
}

bool einlesenundmarkieren(TResultGrid& liste, const RMarkimporteinstellungen& e,
                          const std::string& dataPath, const PcbMarkKnopf& knopf,
                          const PcbOeffnen& oeffnen, const std::function<void()>& schliessen) {
    if (e.Dateiname.empty()) {
        dialogs().information(markmsg::kKeineDatei);
        return false;
    }
    if (!vorhanden(e.Dateiname)) {
        dialogs().information(markmsg::kDateiFehlt);
        return false;
    }
    const RMarkimportergebnis r = markimport(liste, e, knopf);
    if (!r.fehler.empty()) {
        dialogs().warning(std::string(markmsg::kLesefehler) + " " + r.fehler + "!");
    }
    // The button shows "fertig" and the window closes before the result message appears.
    if (knopf) {
        knopf(std::string(markmsg::kFertig));
    }
    if (schliessen) {
        schliessen();
    }
    dialogs().information(dbFormat(
        markmsg::kErgebnis,
        {std::to_string(r.gefunden), std::to_string(r.zeilen), std::to_string(r.markiert)}));
    // A declined report still counts as success.
    if (!dialogs().confirmYesNo(markmsg::kBerichtFrage)) {
        return true;
    }
    const std::string datei = markberichtdatei(dataPath);
    if (markberichtschreiben(r, datei)) {
        dialogs().information(std::string(markmsg::kGespeichert) + " " + datei);
        berichtoeffnen(datei, oeffnen);
    }
    return true;
}

}  // namespace pk
