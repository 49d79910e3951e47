// The export window's three formats and the steps they share.
#include "search/export/export_unit.h"

#include <sys/stat.h>

#include <cstdio>

#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/product.h"
#include "platform/textrules.h"
#include "platform/version.h"
#include "search/export/export_ansifile.h"
#include "search/resultgrid/resultgrid_unit.h"
#include "settings/konfig.h"

namespace pk {

namespace {

// Works byte by byte, so zeichen must hold single-byte characters. Each matching byte gets the
// whole ersatz, e.g. ersetzen("a'b`", "'`", "''") gives "a''b''".
std::string ersetzen(std::string_view wert, std::string_view zeichen, std::string_view ersatz) {
    std::string out;
    out.reserve(wert.size());
    for (char c : wert) {
        if (zeichen.find(c) != std::string_view::npos) {
            out += ersatz;
        } else {
            out += c;
        }
    }
    return out;
}

// Path conversions run first and data conversions after, as both the M3U and the data export write
// the path.
std::string pfadunddaten(TResultGrid& liste, int32_t r, const RExporteinstellungen& e) {
    return datenkonvertieren(pfadkonvertieren(liste.lesedaten(ld_pfad, r), e), e);
}

// lstat does not follow links, so a link whose target is missing still counts as existing.
bool existiert(const std::string& datei) {
    struct stat st {};
    return ::lstat(datei.c_str(), &st) == 0;
}

// The title list's row: column 0 as shown, the information column after a blank.
std::string titelzeile(TResultGrid& liste, int32_t r, int32_t alsEigeneSpalte) {
    std::string zeile = liste.grid().getcell(kRgColText, r);
    if (alsEigeneSpalte >= 1) {
        zeile += ' ';
        zeile += liste.grid().displaytext(kRgColInfo, r);
    }
    return zeile;
}

void textkopf(SystemTime jetzt, const PcbExportzeile& zeile) {
    // The split relies on the date filling characters 0 to 9 with one separator at index 10.
    const std::string datumzeit = formatDateTime(jetzt);
    zeile("");
    zeile(std::string(exportmsg::kListe) + " - " + std::string(kProductWord) +
          std::string(exportmsg::kVer) + programVersion());
    zeile("");
    zeile(std::string(exportmsg::kDatum) + " " + datumzeit.substr(0, 10));
    zeile(std::string(exportmsg::kZeit) + " " + datumzeit.substr(11));
    zeile("");
}

bool weiter(const PcbExportfortschritt& fortschritt, int32_t r, const TResultGrid& liste) {
    // Without a callback the export always goes on; r + 1 is passed, so the last row reports
    // rowcount of rowcount.
    return !fortschritt || fortschritt(r + 1, liste.rowcount());
}

// Deletes an existing target after asking. True when the target is free to be written.
bool zielfrei(const std::string& datei) {
    if (!existiert(datei)) {
        return true;
    }
    // After "no" or a failed remove the file still exists and false follows; only a failed remove
    // shows a warning.
    if (dialogs().confirmYesNo(exportmsg::kUeberschreiben) && std::remove(datei.c_str()) != 0) {
        dialogs().warning(exportmsg::kNichtGeloescht);
    }
    // The file system is checked again rather than relying on remove's result.
    return !existiert(datei);
}

}  // namespace

std::string pfadkonvertieren(std::string_view wert, const RExporteinstellungen& e) {
    std::string out(wert);
    // Only the first colon counts: everything up to and including it becomes laufwerkziel, e.g.
    // "C:\Musik\a.mp3" with target "\\Server\Pfad" gives "\\Server\Pfad\Musik\a.mp3". Slash
    // conversion runs afterwards, so it turns the target's backslashes too.
    const size_t doppelpunkt = out.find(':');
    if (e.laufwerkkonvertieren && doppelpunkt != std::string::npos) {
        out = e.laufwerkziel + out.substr(doppelpunkt + 1);
    }
    if (e.slashkonvertieren) {
        out = ersetzen(out, "\\", "/");
    }
    return out;
}

std::string datenkonvertieren(std::string_view wert, const RExporteinstellungen& e) {
    std::string out(wert);
    if (e.apostrophersetzen) {
        // Double quotes are replaced after this step, so a double quote inside apostrophersatz is
        // itself replaced in the second pass.
        out = ersetzen(out, "'`", e.apostrophersatz);
    }
    if (e.anfuehrungersetzen) {
        out = ersetzen(out, "\"", e.anfuehrungersatz);
    }
    return out;
}

// Blank rows (the trailing row) carry no file and are left out of every format.
bool textexportzeilen(TResultGrid& liste, const RExporteinstellungen& e, int32_t alsEigeneSpalte,
                      SystemTime jetzt, const PcbExportzeile& zeile,
                      const PcbExportfortschritt& fortschritt) {
    textkopf(jetzt, zeile);
    std::string vorher;
    // Progress is reported after every row, blank ones included, so a cancel takes effect at the
    // next row.
    for (int32_t r = 0; r < liste.rowcount(); ++r) {
        if (!liste.isblank(r)) {
            const std::string pfad = liste.lesedaten(ld_pfad, r);
            const std::string ordner = extractFilePath(pfad);
            // vorher starts empty, so the first file whose folder is not empty gets a folder line,
            // and a folder met again after another folder gets a second line.
            if (e.pfadalszeile && ordner != vorher) {
                zeile("");
                zeile(std::string(exportmsg::kOrdnerPrefix) + ordner);
            }
            vorher = ordner;
            zeile(e.titelliste ? titelzeile(liste, r, alsEigeneSpalte) : pfad);
        }
        if (!weiter(fortschritt, r, liste)) {
            return false;
        }
    }
    return true;
}

bool m3uexportzeilen(TResultGrid& liste, const RExporteinstellungen& e, const PcbExportzeile& zeile,
                     const PcbExportfortschritt& fortschritt) {
    zeile(std::string(exportmsg::kExtM3u));
    for (int32_t r = 0; r < liste.rowcount(); ++r) {
        if (!liste.isblank(r)) {
            zeile(pfadunddaten(liste, r, e));
        }
        if (!weiter(fortschritt, r, liste)) {
            return false;
        }
    }
    return true;
}

bool datenexportzeilen(TResultGrid& liste, const RExporteinstellungen& e,
                       const PcbExportzeile& zeile, const PcbExportfortschritt& fortschritt) {
    for (int32_t r = 0; r < liste.rowcount(); ++r) {
        if (!liste.isblank(r)) {
            // Five trimmed fields joined by "|": position, index name, converted path, converted
            // text column and information column.
            zeile(trim(liste.lesedaten(ld_recpos, r)) + "|" +
                  trim(liste.lesedaten(ld_indexname, r)) + "|" + trim(pfadunddaten(liste, r, e)) +
                  "|" + trim(datenkonvertieren(liste.grid().getcell(kRgColText, r), e)) + "|" +
                  trim(liste.grid().getcell(kRgColInfo, r)));
        }
        if (!weiter(fortschritt, r, liste)) {
            return false;
        }
    }
    return true;
}

bool exportieren(TResultGrid& liste, Exportformat format, const RExporteinstellungen& e,
                 SystemTime jetzt, const PcbExportfortschritt& fortschritt) {
    if (e.Dateiname.empty()) {
        dialogs().warning(exportmsg::kKeineZieldatei);
        return false;
    }
    if (!zielfrei(e.Dateiname)) {
        return false;
    }
    // neu makes the open fail if the target has appeared since zielfrei. A failed open writes no
    // rows and leaves vollstaendig true, so close returns false and the error with the system text
    // is shown.
    TAnsiTextWriter datei(e.Dateiname, Ansianlegen::neu);
    const PcbExportzeile zeile = [&datei](const std::string& z) { datei.WriteLine(z); };
    bool vollstaendig = true;
    if (datei.isopen()) {
        if (format == Exportformat::text) {
            vollstaendig =
                textexportzeilen(liste, e, konfig().AlsEigeneSpalte, jetzt, zeile, fortschritt);
        } else if (format == Exportformat::m3u) {
            vollstaendig = m3uexportzeilen(liste, e, zeile, fortschritt);
        } else {
            vollstaendig = datenexportzeilen(liste, e, zeile, fortschritt);
        }
    }
    // Only a cancel gets here; the partial file is removed and no message follows.
    if (!vollstaendig) {
        datei.discard();
        return false;
    }
    if (!datei.close()) {
        dialogs().warning(std::string(exportmsg::kFehler) + std::string(kMsgBreak) + datei.error());
        return false;
    }
    dialogs().information(exportmsg::kFertig);
    return true;
}

}  // namespace pk
