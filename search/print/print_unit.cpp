// The list print's page layout.
#include "search/print/print_unit.h"

#include "_ShareIntern/units/db/dbtypes.h"
#include "indexing/infobuilder_unit.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/product.h"
#include "platform/textrules.h"
#include "search/print/print_messages.h"
#include "search/resultgrid/resultgrid_unit.h"

namespace pk {

namespace {

// Rounds half to even after scaling in floating point; example: 150 mm on a page 4960 pixels wide
// gives 150 × 4960 / 210 = 3542.86, so 3543.
int32_t skaliert(int32_t mm, int32_t pixel, int32_t seite) {
    return static_cast<int32_t>(
        roundHalfEven(static_cast<double>(mm) * static_cast<double>(pixel) / seite));
}

// Places texts line by line, starting a new page below the lower edge.
class TDruckzeiger {
  public:
    // Only keeps a reference, so the layout must outlive the pointer; page and row start on page 0
    // at the first row.
    explicit TDruckzeiger(RDrucklayout& layout) : flayout(layout) {}
    void text(int32_t x, std::string t, Druckschrift s = Druckschrift::normal) {
        flayout.texte.push_back({fseite, x, fy, std::move(t), s});
    }
    void naechstezeile() {
        // Rows fall at 25, 29, … 289 on the first page (67 rows, since 289 is not below the edge),
        // then at 5 … 289 on each later page (72 rows).
        fy += kDruckZeilenabstand;
        if (fy > kDruckUnterkante) {
            ++fseite;
            fy = kDruckRand;
        }
    }
    void zeile(std::string t) {
        text(kDruckRand, std::move(t));
        naechstezeile();
    }

  private:
    RDrucklayout& flayout;
    int32_t fseite = 0;
    int32_t fy = kDruckErsteZeile;
};

// Folder number and file number within the folder, as " folder_file".
class TNummerierung {
  public:
    // The folder is compared upper-cased and trimmed, and only with the previous row, so a folder
    // that comes back after another gets a new number. Example: A\1, A\2, B\1 give " 1_1", " 1_2",
    // " 2_1".
    std::string naechste(const std::string& pfad) {
        const std::string ordner = trim(upperSystem(extractFilePath(pfad)));
        // The start value -1 makes the first call count folder 1 even when its path gives an empty
        // folder, which would equal the empty `fvorher`.
        if (fordner < 0 || ordner != fvorher) {
            ++fordner;
            fdatei = 0;
            fvorher = ordner;
        }
        ++fdatei;
        return " " + std::to_string(fordner + 1) + "_" + std::to_string(fdatei);
    }

  private:
    int32_t fordner = -1;
    int32_t fdatei = 0;
    std::string fvorher;
};

// The items of an information text joined as the grid shows them.
std::string alsanzeige(std::string_view text, std::string_view trenner) {
    std::string out;
    // Each separator is replaced by `trenner`; a text without one comes back unchanged.
    for (size_t at; (at = text.find(kSubValueSeparator)) != std::string_view::npos;) {
        out.append(text.substr(0, at)).append(trenner);
        text.remove_prefix(at + kSubValueSeparator.size());
    }
    return out.append(text);
}

// The information column as the grid shows it. A row the information thread has not reached
// (or the thread did not run) gets the text the thread would give it, from the index data.
std::string infotext(TResultGrid& liste, int32_t r) {
    std::string gezeigt = liste.grid().displaytext(kRgColInfo, r);
    if (!trim(gezeigt).empty()) {
        return gezeigt;
    }
    const std::string pfad = liste.lesedaten(ld_pfad, r);
    // Without a path there is nothing to build from, so the blank displayed text is kept.
    if (pfad.empty()) {
        return gezeigt;
    }
    return alsanzeige(
        buildinfbyconfig(pfad, liste.lesedaten(ld_indexname, r), liste.lesedaten(ld_meta, r)),
        liste.grid().columnsubseparator());
}

}  // namespace

int32_t druckpixelx(int32_t mm, int32_t seitenbreite) {
    return skaliert(mm, seitenbreite, kA4Breite);
}

int32_t druckpixely(int32_t mm, int32_t seitenhoehe) {
    return skaliert(mm, seitenhoehe, kA4Hoehe);
}

// An entry that is not a whole number keeps the proposed position.
std::optional<RDruckeinstellungen> druckfragen(int32_t alsEigeneSpalte) {
    // The info position stays at 150 unless the entry parses as a whole number from 0 to 210.
    RDruckeinstellungen e;
    e.infospalte = alsEigeneSpalte > 0;
    if (e.infospalte) {
        const auto antwort = dialogs().input({std::string(druckmsg::kKonfigTitel),
                                              std::string(druckmsg::kInfoPosition),
                                              std::string(druckmsg::kInfoPositionVorgabe)});
        if (!antwort) {
            return std::nullopt;
        }
        int64_t mm = 0;
        if (dbParseInt(trim(*antwort), mm) && mm >= 0 && mm <= kA4Breite) {
            e.infoposition = static_cast<int32_t>(mm);
        }
    }
    // Asked whether or not an info column was chosen.
    e.nummerieren = dialogs().confirmYesNo(std::string(druckmsg::kNummerieren) + "\n\r\n\r" +
                                           std::string(druckmsg::kNummerierenHinweis));
    return e;
}

std::vector<RDruckzeile> druckzeilen(TResultGrid& liste, bool mitpfad, bool mitinfo) {
    std::vector<RDruckzeile> out;
    for (int32_t r = 0; r < liste.rowcount(); ++r) {
        if (!liste.isblank(r)) {
            // The text column is read as its raw cell and the info column as displayed, unless
            // `mitinfo` fills empty cells.
            out.push_back({liste.grid().getcell(kRgColText, r),
                           mitinfo ? infotext(liste, r) : liste.grid().displaytext(kRgColInfo, r),
                           mitpfad ? liste.lesedaten(ld_pfad, r) : std::string()});
        }
    }
    return out;
}

RDrucklayout drucklayout(const std::vector<RDruckzeile>& zeilen, Drucklistenart art,
                         const RDruckeinstellungen& e, const std::string& spiellaenge) {
    RDrucklayout layout;
    TDruckzeiger z(layout);
    // The heading sits on page 0 at the top edge, outside the pointer, which starts lower at the
    // first row.
    layout.texte.push_back(
        {0, kDruckTitelX, kDruckRand,
         std::string(kProductWord) + " " +
             std::string(art == Drucklistenart::suchergebnis ? druckmsg::kSuchergebnis
                                                             : druckmsg::kPlayliste),
         Druckschrift::titel});
    TNummerierung nummer;
    for (const RDruckzeile& zeile : zeilen) {
        // The same number goes after both columns of a row.
        const std::string suffix = e.nummerieren ? nummer.naechste(zeile.pfad) : std::string();
        z.text(kDruckRand, zeile.spalte0 + suffix);
        if (e.infospalte) {
            z.text(e.infoposition, zeile.spalte1 + suffix);
        }
        // Each row takes one line, whether or not the info column is printed.
        z.naechstezeile();
    }
    z.zeile(std::string(druckmsg::kStriche));
    z.zeile(std::string(druckmsg::kAnzahl) + " " + std::to_string(zeilen.size()));
    if (art == Drucklistenart::suchergebnis) {
        z.zeile(std::string(druckmsg::kSpiellaenge) + " " + spiellaenge);
    }
    // The page count comes from the last text, a footer line; the list is never empty here because
    // the heading and the footer are always added.
    layout.seiten = layout.texte.back().seite + 1;
    return layout;
}

}  // namespace pk
