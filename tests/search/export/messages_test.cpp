// The German texts of export, print, mark import and copy/move, pinned in one table.
#include <gtest/gtest.h>

#include "search/copymove/copymove_messages.h"
#include "search/export/export_messages.h"
#include "search/markimport/markimport_messages.h"
#include "search/print/print_messages.h"

namespace {

// Compares each message constant of the export, mark import, print and copy/move units with the
// literal it must equal, one table row per constant, so a changed text fails with the pair shown.
TEST(ListMessages, TextsAreTheSystemsOwn) {
    namespace e = pk::exportmsg;
    namespace m = pk::markmsg;
    namespace d = pk::druckmsg;
    namespace c = pk::copymsg;
    // string_view compares by content; the line of '=' signs is built with an explicit length of
    // 41, so its length is pinned as well.
    const std::pair<std::string_view, std::string_view> texte[] = {
        {e::kKeineZieldatei, "Bitte erst eine Zieldatei wählen!"},
        {e::kFertig, "      Fertig!"},
        {e::kLaufwerkZiel, "\\\\Computername\\Pfad"},
        {e::kApostrophErsatz, "''"},
        {e::kAnfuehrungErsatz, "\"\""},
        {m::kStart, "Einlesen und Markieren"},
        {m::kLese, "lese..."},
        {m::kFertig, "fertig"},
        {m::kBerichtDatei, "markierungsimport.txt"},
        {m::kLinie, std::string_view("=========================================", 41)},
        {m::kPresetDatenexport, "Datenexportdatei"},
        {m::kPresetLst, "BPM LST Datei"},
        {m::kPresetGrp, "BPM GRP Datei"},
        {m::kPresetExcel, "Excel Textausgabe (Tab)"},
        {m::kPresetCsv, "CSV Datei (\"..\",\"..\",\"..\")"},
        {m::kTraceOeffnen, "Thread 01:32 stoppen"},
        {d::kDokumenttitel, "Listendruck"},
        {d::kSchriftart, "Arial"},
        {c::kTitel, "Dateie(en) kopieren / verschieben "},
        {c::kTraceThread, "Thread 01:5 stoppen"},
        {c::kTraceAufruf, "Dateien kopieren/verschieben Menüaufruf: "},
        {c::kVerzeichnisWaehlen, "Bitte Verzeichnis wählen"},
    };
    for (const auto& [text, erwartet] : texte) {
        EXPECT_EQ(text, erwartet);
    }
}

}  // namespace
