// The mark import's five presets, chosen by button or by the list file's extension.
#include "platform/actiontrace.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/textrules.h"
#include "search/markimport/markimport_unit.h"
#include "search/resultgrid/resultgrid_messages.h"
#include "search/resultgrid/resultgrid_unit.h"

namespace pk {

namespace {

// Switches to column mode; the Ausschnitt settings are left as they are.
void spalten(RMarkimporteinstellungen& e, std::string_view trenner, std::string_view qualifier,
             int32_t s1, int32_t s2) {
    e.spalten = true;
    e.trenner = trenner;
    e.qualifier = qualifier;
    e.spalte1 = s1;
    e.spalte2 = s2;
}

// The four texts joined by CR LF, with a blank line after the first.
std::string frage() {
    return std::string(markmsg::kVoreinstellung1) + "\r\n\r\n" +
           std::string(markmsg::kVoreinstellung2) + "\r\n" +
           std::string(markmsg::kVoreinstellung3) + "\r\n" + std::string(markmsg::kVoreinstellung4);
}

}  // namespace

std::string_view presetname(Markpreset p) {
    switch (p) {
        case Markpreset::datenexport:
            return markmsg::kPresetDatenexport;
        case Markpreset::lst:
            return markmsg::kPresetLst;
        case Markpreset::grp:
            return markmsg::kPresetGrp;
        case Markpreset::excel:
            return markmsg::kPresetExcel;
        case Markpreset::csv:
            return markmsg::kPresetCsv;
    }
    // Reached only for a value outside the enum's cases.
    return {};
}

std::optional<Markpreset> presetfuerdatei(std::string_view dateiname) {
    // The extension is uppercased first, so ".lst" and ".Lst" match; ".TXT" takes the
    // tab-separated Excel preset, and any other extension leaves the settings unchanged.
    const std::string ext = upperSystem(extractFileExt(dateiname));
    if (ext == ".LST") {
        return Markpreset::lst;
    }
    if (ext == ".GRP") {
        return Markpreset::grp;
    }
    if (ext == ".CSV") {
        return Markpreset::csv;
    }
    if (ext == ".TXT") {
        return Markpreset::excel;
    }
    return std::nullopt;
}

void voreinstellungsetzen(RMarkimporteinstellungen& e, Markpreset p, bool titelartist) {
    // Presets set only these two identifications, never the file name without path.
    e.ident = titelartist ? Markident::titelartist : Markident::dateiname;
    switch (p) {
        case Markpreset::datenexport:
            // Our data export: position | index | path | name | information.
            spalten(e, "|", "", titelartist ? 4 : 3, 0);
            break;
        case Markpreset::lst:
            spalten(e, "|", "", titelartist ? 3 : 1, titelartist ? 4 : 0);
            break;
        case Markpreset::grp:
            if (titelartist) {
                spalten(e, "|", "", 3, 4);
            } else {
                // By file name the entry is the text between the first "=" and the next "|" of the
                // whole line.
                e.spalten = false;
                e.ausschnitt = true;
                e.von = "=";
                e.bis = "|";
            }
            break;
        case Markpreset::excel:
            // markeintrag turns kTab into the tab character.
            spalten(e, markmsg::kTab, "", 1, titelartist ? 2 : 0);
            break;
        case Markpreset::csv:
            spalten(e, ",", "\"", titelartist ? 2 : 1, titelartist ? 3 : 0);
            break;
    }
}

void voreinstellung(RMarkimporteinstellungen& e, Markpreset p) {
    // The question is asked every time a preset is applied, also when a file is chosen.
    voreinstellungsetzen(e, p, dialogs().confirmYesNo(frage()));
    if (p == Markpreset::excel || p == Markpreset::csv) {
        dialogs().information(markmsg::kSpaltenAnpassen);
    }
}

void dateiwaehlen(RMarkimporteinstellungen& e, const std::string& datei) {
    e.Dateiname = datei;
    // The file name is always taken; only a known extension applies a preset and asks.
    if (const auto p = presetfuerdatei(datei)) {
        voreinstellung(e, *p);
    }
}

bool markimportoeffnen(TResultGrid& liste, int32_t currentRow,
                       const std::function<void()>& stopinfo) {
    // A blank current row shows the message and the window is not opened.
    if (liste.isblank(currentRow)) {
        dialogs().information(rgmsg::kErstSuchen);
        return false;
    }
    trace(markmsg::kTraceOeffnen);
    if (stopinfo) {
        stopinfo();
    }
    return true;
}

}  // namespace pk
