// Mark import: entries of a line, keys, list decoding, presets, matching and the command.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/encodings.h"
#include "search/export/export_unit.h"
#include "search/markimport/markimport_unit.h"
#include "tests/search/export/resultlist_fixture.h"

namespace {

using exporttest::ResultListTest;
using pk::Markident;
using pk::Markpreset;
using pk::RMarkimporteinstellungen;

// Builds line-mode settings. Without ausschnitt the whole trimmed line is the entry. With it, the
// entry is the text after the first "von" up to the next "bis", and an empty "bis" runs to the end
// of the line.
RMarkimporteinstellungen zeilen(bool ausschnitt = false, std::string von = "",
                                std::string bis = "") {
    RMarkimporteinstellungen e;
    e.ausschnitt = ausschnitt;
    e.von = std::move(von);
    e.bis = std::move(bis);
    return e;
}

// Builds column-mode settings. The line is split at the first character of trenner, and text
// inside qualifier quotes stays whole. Columns s1 and s2 count from 1, 0 means none, and the
// picked fields are joined by one space.
RMarkimporteinstellungen spalten(std::string trenner, std::string qualifier, int s1, int s2) {
    RMarkimporteinstellungen e;
    e.spalten = true;
    e.trenner = std::move(trenner);
    e.qualifier = std::move(qualifier);
    e.spalte1 = s1;
    e.spalte2 = s2;
    return e;
}

// Columns come out in the order given: 4 then 1 turns "a|b|c|d|" into "d a". An empty picked field
// adds no space, so "a||c" with 2 and 3 gives "c". "TAB" means a tab character, so a leading tab
// makes field 1 empty.
TEST(MarkEntry, LinesExcerptsAndColumns) {
    struct Case {
        const char* zeile;
        RMarkimporteinstellungen e;
        const char* eintrag;
    };
    const Case cases[] = {
        {"  ganze Zeile \t", zeilen(), "ganze Zeile"},
        {"   ", zeilen(), ""},
        {"1=E:\\a.mp3|120", zeilen(true, "=", "|"), "E:\\a.mp3"},
        {"1=E:\\a.mp3", zeilen(true, "=", "|"), ""},        // "bis" missing
        {"E:\\a.mp3|120", zeilen(true, "=", "|"), ""},      // "von" missing
        {"abc=", zeilen(true, "=", ""), ""},                // "von" is the last character
        {"a=b=c", zeilen(true, "=", ""), "b=c"},            // up to the end
        {"|x", zeilen(true, "", "|"), ""},                  // "bis" at the first position
        {"Ärger»mitte«", zeilen(true, "»", "«"), "mitte"},  // non-ASCII delimiters
        {"a|b|c|d", spalten("|", "", 3, 4), "c d"},
        {"a|b|c|d|", spalten("|", "", 4, 1), "d a"},
        {"a||c", spalten("|", "", 2, 3), "c"},  // empty fields still count
        {"a|b", spalten("|", "", 7, 0), ""},    // beyond the last field
        {"\tQueen\tBohemian", spalten("TAB", "", 2, 3), "Queen Bohemian"},
        {"\"1\",\"Die Ärzte\",\"Männer, sind\"", spalten(",", "\"", 2, 3),
         "Die Ärzte Männer, sind"},
        {"x;\"offen;rest", spalten(";", "\"", 2, 0), "offen;rest"},  // unclosed qualifier
        {"a;b", spalten("", "", 1, 0), "a;b"},                       // no separator chosen
        {"a;b", spalten(";x", "", 2, 0), "b"},                       // first character counts
    };
    // The line is streamed on failure, so the failing case is named.
    for (const Case& c : cases) {
        EXPECT_EQ(pk::markeintrag(c.zeile, c.e), c.eintrag) << c.zeile;
    }
}

// Keys are trimmed and uppercased, umlauts included, while ß stays as it is. dateinameohnepfad
// keeps what follows the last backslash or slash.
TEST(MarkEntry, KeysByIdentification) {
    EXPECT_EQ(pk::markschluessel(" e:\\Musik\\Äa.mp3 ", Markident::dateiname), "E:\\MUSIK\\ÄA.MP3");
    EXPECT_EQ(pk::markschluessel("e:\\Musik\\Äa.mp3", Markident::dateinameohnepfad), "ÄA.MP3");
    EXPECT_EQ(pk::markschluessel("/m/x/ß.mp3", Markident::dateinameohnepfad), "ß.MP3");
    EXPECT_EQ(pk::markschluessel("c:", Markident::dateinameohnepfad), "");
    // In titelartist mode each non-letter character becomes a space and the ends are trimmed. " -
    // \"" is four characters, which gives four spaces after ÄRZTE; "\" (" gives three spaces
    // before LIVE; the trailing "!)" is dropped.
    EXPECT_EQ(pk::markschluessel("Die Ärzte - \"Männer\" (Live!)", Markident::titelartist),
              "DIE ÄRZTE    MÄNNER   LIVE");
    // A line of punctuation only gives an empty key, so it can match nothing.
    EXPECT_EQ(pk::markschluessel("-- ! --", Markident::titelartist), "");
}

// CRLF, LF and CR all end a line. A final line end adds no empty line, but a blank line before it
// is kept, so "a\r\n\r\n" gives "a" and "". An empty input gives no lines.
TEST(MarkList, EncodingsAndLineEnds) {
    using V = std::vector<std::string>;
    EXPECT_EQ(pk::marklistenzeilen("a\r\nb\nc\rd"), (V{"a", "b", "c", "d"}));
    EXPECT_EQ(pk::marklistenzeilen("a\r\n\r\n"), (V{"a", ""}));
    // After a UTF-8 mark, a later line that is not valid UTF-8 is still read as "ä", so the choice
    // of encoding does not end at the mark.
    EXPECT_EQ(pk::marklistenzeilen("\xEF\xBB\xBF\xC3\xA4\n\xE4"), (V{"ä", "ä"}));
    EXPECT_EQ(pk::marklistenzeilen(pk::utf8ToCp1252("Männer\r\n")), (V{"Männer"}));
    // UTF-16 input is recognised by its mark in both byte orders, and its line ends are split the
    // same way.
    EXPECT_EQ(pk::marklistenzeilen("\xFF\xFE" + pk::utf8ToUtf16Bytes("ä\r\nb", false)),
              (V{"ä", "b"}));
    EXPECT_EQ(pk::marklistenzeilen("\xFE\xFF" + pk::utf8ToUtf16Bytes("ö", true)), (V{"ö"}));
    EXPECT_EQ(pk::marklistenzeilen(""), V{});
}

// The preset follows the extension, whatever its case: lst, grp, csv, and txt for excel. Other
// extensions, and a name with no dot, get no preset.
TEST(MarkPreset, ExtensionsAndSettings) {
    EXPECT_EQ(pk::presetfuerdatei("/x/liste.lst"), Markpreset::lst);
    EXPECT_EQ(pk::presetfuerdatei("L.Grp"), Markpreset::grp);
    EXPECT_EQ(pk::presetfuerdatei("a.CSV"), Markpreset::csv);
    EXPECT_EQ(pk::presetfuerdatei("a.txt"), Markpreset::excel);
    EXPECT_EQ(pk::presetfuerdatei("a.m3u"), std::nullopt);
    EXPECT_EQ(pk::presetfuerdatei("txt"), std::nullopt);

    // Every preset sets ident from the title/artist choice and sets a column layout. With
    // title/artist the columns reach the title fields (lst 3 and 4). Without it they reach the
    // path (lst 1).
    struct Case {
        Markpreset p;
        bool titelartist;
        bool spalten;
        const char* trenner;
        const char* qualifier;
        int s1, s2;
    };
    const Case cases[] = {
        {Markpreset::datenexport, true, true, "|", "", 4, 0},
        {Markpreset::datenexport, false, true, "|", "", 3, 0},
        {Markpreset::lst, true, true, "|", "", 3, 4},
        {Markpreset::lst, false, true, "|", "", 1, 0},
        {Markpreset::grp, true, true, "|", "", 3, 4},
        {Markpreset::excel, true, true, "TAB", "", 1, 2},
        {Markpreset::excel, false, true, "TAB", "", 1, 0},
        {Markpreset::csv, true, true, ",", "\"", 2, 3},
        {Markpreset::csv, false, true, ",", "\"", 1, 0},
    };
    for (const Case& c : cases) {
        // Starting from line settings shows that the preset itself switches columns on and sets
        // the separator.
        RMarkimporteinstellungen e = zeilen();
        pk::voreinstellungsetzen(e, c.p, c.titelartist);
        SCOPED_TRACE(std::string(pk::presetname(c.p)));
        EXPECT_EQ(e.ident, c.titelartist ? Markident::titelartist : Markident::dateiname);
        EXPECT_EQ(e.spalten, c.spalten);
        EXPECT_EQ(e.trenner, c.trenner);
        EXPECT_EQ(e.qualifier, c.qualifier);
        EXPECT_EQ(e.spalte1, c.s1);
        EXPECT_EQ(e.spalte2, c.s2);
    }
    // When grp is applied without title/artist, columns are switched off even if set before, and
    // the excerpt between "=" and "|" is used.
    RMarkimporteinstellungen grp = spalten("|", "", 3, 4);
    pk::voreinstellungsetzen(grp, Markpreset::grp, false);
    EXPECT_FALSE(grp.spalten);
    EXPECT_TRUE(grp.ausschnitt);
    EXPECT_EQ(grp.von + grp.bis, "=|");
}

// Rows 1 and 2 share their title words and the file name "Bohemian Rhapsody.mp3" but lie in
// different folders. Row 2 adds "(Live)". This lets the tests tell the identification modes apart.
const std::vector<exporttest::Row> kRows = {
    {"Die Ärzte - Männer sind Schweine", "E:\\Musik\\Ärzte\\01 Männer.mp3", {}},
    {"Queen - Bohemian Rhapsody", "E:\\Musik\\Queen\\Bohemian Rhapsody.mp3", {}},
    {"Queen - Bohemian Rhapsody (Live)", "E:\\Musik\\Live\\Bohemian Rhapsody.mp3", {}},
    {"Beatles - Help", "E:\\Musik\\Beatles\\Help.mp3", {}},
};

// Fills the result list with kRows before each test, so result rows 0 to 3 match kRows.
class MarkImport : public ResultListTest {
  protected:
    void SetUp() override {
        ResultListTest::SetUp();
        fill(kRows);
    }
    std::string fixture(const char* name) const {
        return std::string(PK_TEST_DATA) + "/markimport/" + name;
    }
    // Returns the mark of each result row in order, for comparing with expected vectors.
    std::vector<bool> marks() const {
        std::vector<bool> out;
        for (int32_t r = 0; r < result.rowcount(); ++r) {
            out.push_back(result.ismarked(r));
        }
        return out;
    }
    pk::RMarkimportergebnis run(const char* name, Markpreset p, bool titelartist) {
        RMarkimporteinstellungen e;
        e.Dateiname = fixture(name);
        e.nurexistierende = false;
        pk::voreinstellungsetzen(e, p, titelartist);
        return pk::markimport(result, e);
    }
};

// Each shipped list names two indexed rows and one entry that is not indexed, in a different
// encoding or layout.
TEST_F(MarkImport, EveryFixtureFindsTwoOfThreeEntries) {
    struct Case {
        const char* datei;
        Markpreset p;
        bool titelartist;
    };
    const Case cases[] = {
        {"bpm_ansi.lst", Markpreset::lst, true},     {"bpm_ansi.lst", Markpreset::lst, false},
        {"bpm_utf8.grp", Markpreset::grp, true},     {"bpm_utf8.grp", Markpreset::grp, false},
        {"liste_bom.csv", Markpreset::csv, true},    {"liste_bom.csv", Markpreset::csv, false},
        {"excel_ansi.txt", Markpreset::excel, true}, {"excel_unicode.txt", Markpreset::excel, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.datei) + (c.titelartist ? " Titel" : " Datei"));
        // Marks from the previous case are cleared, so each run checks only its own.
        result.unmarkall();
        const pk::RMarkimportergebnis r = run(c.datei, c.p, c.titelartist);
        EXPECT_EQ(r.fehler, "");
        EXPECT_EQ(r.gefunden, 2);
        EXPECT_EQ(r.markiert, 2);
        ASSERT_EQ(r.nichtgefundenliste.size(), 1u);
        EXPECT_NE(r.nichtgefundenliste[0].find("icht da"), std::string::npos);
        // Title/artist marks the last matching row: the live version of the song.
        EXPECT_EQ(marks(), (std::vector<bool>{true, !c.titelartist, c.titelartist, false}));
    }
    // No message text was recorded: markimport reports only through its result.
    EXPECT_TRUE(texts().empty());
}

// nureine is off, so every matching row is marked. The first line matches rows 1 and 2 whatever
// the word order and punctuation. "help help" matches row 3 again, so markiert reaches 4 while
// gefunden stays 3.
TEST_F(MarkImport, TitleAndArtistIgnoreWordOrderAndPunctuation) {
    writeFile(dir.file("l.txt"), "rhapsody, BOHEMIAN -- (queen)\nhelp!!! beatles\nhelp help\n");
    RMarkimporteinstellungen e = zeilen();
    e.Dateiname = dir.file("l.txt");
    e.ident = Markident::titelartist;
    e.nurexistierende = false;
    e.nureine = false;
    const pk::RMarkimportergebnis r = pk::markimport(result, e);
    EXPECT_EQ(r.zeilen, 3);
    EXPECT_EQ(r.gefunden, 3);  // one entry marking two rows counts once
    EXPECT_EQ(r.markiert, 4);
    EXPECT_EQ(marks(), (std::vector<bool>{false, true, true, true}));
}

// Only row 1 points at a file that exists. With nurexistierende left unchanged, "Beatles Help"
// therefore matches nothing and only row 1 is marked.
TEST_F(MarkImport, OnlyExistingFilesForTitleAndArtist) {
    const std::string datei = dir.file("Queen - Bohemian Rhapsody.mp3");
    writeFile(datei, "x");
    pk::dbrowdata values;
    ASSERT_TRUE(result.lesedaten_row(1, values));
    // Column 1 of a row holds its path.
    values[1] = datei;
    ASSERT_TRUE(result.schreibedaten_row(1, values));
    writeFile(dir.file("l.txt"), "Queen Bohemian\nBeatles Help\n");
    RMarkimporteinstellungen e = zeilen();
    e.Dateiname = dir.file("l.txt");
    e.ident = Markident::titelartist;
    const pk::RMarkimportergebnis r = pk::markimport(result, e);
    EXPECT_EQ(r.gefunden, 1);
    EXPECT_EQ(marks(), (std::vector<bool>{false, true, false, false}));
}

// "/other/place/help.mp3" matches row 3 by file name alone, with case ignored. With 11 lines the
// caption shows "lese..." and then a progress text every fifth line.
TEST_F(MarkImport, FileNameWithoutPathAndButtonCaptions) {
    writeFile(dir.file("l.txt"),
              "x1\nx2\nx3\nx4\n/other/place/help.mp3\nx6\nx7\nx8\nx9\nx10\nx11\n");
    RMarkimporteinstellungen e = zeilen();
    e.Dateiname = dir.file("l.txt");
    e.ident = Markident::dateinameohnepfad;
    std::vector<std::string> knopf;
    const pk::RMarkimportergebnis r =
        pk::markimport(result, e, [&knopf](const std::string& t) { knopf.push_back(t); });
    EXPECT_EQ(r.gefundenliste, (std::vector<std::string>{"/other/place/help.mp3"}));
    EXPECT_EQ(r.nichtgefundenliste.size(), 10u);
    EXPECT_EQ(knopf,
              (std::vector<std::string>{"lese...", "verarbeite...(5)", "verarbeite...(10)"}));
}

// Exports the list in the data format and imports that file again with the matching preset, once
// by title/artist and once by file name.
TEST_F(MarkImport, RoundTripOfOurDataExport) {
    pk::RExporteinstellungen ex;
    ex.Dateiname = dir.file("daten.txt");
    ASSERT_TRUE(pk::exportieren(result, pk::Exportformat::daten, ex));
    for (bool titelartist : {true, false}) {
        result.unmarkall();
        RMarkimporteinstellungen e;
        e.Dateiname = ex.Dateiname;
        e.nurexistierende = false;
        pk::voreinstellungsetzen(e, Markpreset::datenexport, titelartist);
        const pk::RMarkimportergebnis r2 = pk::markimport(result, e);
        EXPECT_EQ(r2.gefunden, 4) << titelartist;
        // By title and artist the live version's words also fit the studio entry.
        EXPECT_EQ(marks(), (std::vector<bool>{true, !titelartist, true, true}));
    }
}

// The first two calls fail: first with no file name, then with a file that does not exist. Each
// failure shows a message. The answers cover the summary (Ok) and the question about saving the
// report (Yes).
TEST_F(MarkImport, CommandMessagesAndReport) {
    RMarkimporteinstellungen e;
    EXPECT_FALSE(pk::einlesenundmarkieren(result, e, dir.path()));
    e.Dateiname = dir.file("fehlt.lst");
    EXPECT_FALSE(pk::einlesenundmarkieren(result, e, dir.path()));
    e.Dateiname = fixture("bpm_ansi.lst");
    pk::voreinstellungsetzen(e, Markpreset::lst, false);
    dialogs.answers = {pk::DialogButton::Ok, pk::DialogButton::Yes};
    std::string geoeffnet;
    // The window closes once the button says "fertig", before the result is shown.
    std::vector<std::string> knopf;
    size_t meldungenbeimschliessen = 0;
    // The data path is passed without its trailing slash, yet the report still ends up at
    // dir.file("markierungsimport.txt").
    ASSERT_TRUE(pk::einlesenundmarkieren(
        result, e, dir.path().substr(0, dir.path().size() - 1),
        [&](const std::string& t) { knopf.push_back(t); },
        [&](const std::string& d) {
            geoeffnet = d;
            return true;
        },
        [&] { meldungenbeimschliessen = dialogs.shown.size(); }));
    EXPECT_EQ(knopf, (std::vector<std::string>{"lese...", "fertig"}));
    EXPECT_EQ(meldungenbeimschliessen, 2u);
    const std::string bericht = dir.file("markierungsimport.txt");
    EXPECT_EQ(texts(),
              (std::vector<std::string>{
                  "Bitte Eingabedatei auswählen!", "Bitte existierende Eingabedatei auswählen!",
                  "Es wurden 2 / 4 Dateien gefunden, 2 Einträge temporär im Suchergebnis "
                  "markiert!",
                  "Wollen Sie die Liste der gefundenen und nicht gefundenen Titel ablegen?",
                  "Gespeichert als " + bericht}));
    EXPECT_EQ(geoeffnet, bericht);
    // The report is written in cp1252 with CRLF: found paths first, then the entries not found.
    EXPECT_EQ(readFile(bericht),
              pk::utf8ToCp1252("gefunden im aktuellen Suchergebnis:\r\n"
                               "=========================================\r\n\r\n"
                               "E:\\Musik\\Ärzte\\01 Männer.mp3\r\n"
                               "E:\\Musik\\Queen\\Bohemian Rhapsody.mp3\r\n"
                               "nicht gefunden im aktuellen Suchergebnis:\r\n"
                               "=========================================\r\n\r\n"
                               "E:\\Musik\\Fehlt\\nicht da.mp3\r\n"));
}

// The report path is a link to another file. Writing the report replaces the link with a regular
// file and leaves the linked file as it was.
TEST_F(MarkImport, ReportReplacesALinkPlantedInTheDataFolder) {
    const std::string fremd = dir.file("fremd.txt");
    const std::string bericht = dir.file("markierungsimport.txt");
    writeFile(fremd, "fremd");
    std::filesystem::create_symlink(fremd, bericht);
    pk::RMarkimportergebnis r;
    r.gefundenliste = {"a.mp3"};
    ASSERT_TRUE(pk::markberichtschreiben(r, bericht));
    EXPECT_FALSE(std::filesystem::is_symlink(bericht));
    EXPECT_EQ(readFile(fremd), "fremd");
    EXPECT_NE(readFile(bericht).find("a.mp3\r\n"), std::string::npos);
}

// A folder given as the list makes reading fail. The command still returns true and shows three
// messages: the error, a summary of zero entries, and the save question, answered No.
TEST_F(MarkImport, ReadErrorIsReportedAndTheRunEnds) {
    RMarkimporteinstellungen e;
    e.Dateiname = dir.file("ordner");
    std::filesystem::create_directory(e.Dateiname);
    dialogs.answers = {pk::DialogButton::Ok, pk::DialogButton::Ok, pk::DialogButton::No};
    EXPECT_TRUE(pk::einlesenundmarkieren(result, e, dir.path()));
    ASSERT_EQ(texts().size(), 3u);
    EXPECT_TRUE(texts()[0].starts_with("Beim Einlesen ist ein Fehler passiert: ")) << texts()[0];
    EXPECT_TRUE(texts()[0].ends_with("!"));
    EXPECT_EQ(texts()[1],
              "Es wurden 0 / 0 Dateien gefunden, 0 Einträge temporär im Suchergebnis markiert!");
}

// voreinstellung asks whether to identify by title and artist: Yes sets titelartist, No sets
// dateiname. csv also warns that the column numbers may need adjusting; lst shows no such warning.
TEST_F(MarkImport, PresetButtonAsksAndWarnsAboutColumns) {
    RMarkimporteinstellungen e;
    dialogs.answers = {pk::DialogButton::Yes};
    pk::voreinstellung(e, Markpreset::csv);
    EXPECT_EQ(e.ident, Markident::titelartist);
    dialogs.answers = {pk::DialogButton::No};
    pk::voreinstellung(e, Markpreset::lst);
    EXPECT_EQ(e.ident, Markident::dateiname);
    const std::string frage =
        "Dateien markieren aus Dateiliste - Voreinstellung:\r\n\r\n"
        "Wollen Sie die Dateien der Liste über Titel und Artist im Suchergebnis zu "
        "identifizieren?\r\n"
        "Wählen Sie \"Nein\" die Dateien über die Dateinamen im Suchergebnis identifizieren.\r\n"
        "(funktioniert nur wenn die Datei- und Pfadangaben in der Liste mit Ihrem System "
        "übereinstimmen)";
    EXPECT_EQ(texts(), (std::vector<std::string>{
                           frage,
                           "Die Spalte(n)-Nummern müssen ggf. der Datei manuell angepasst "
                           "werden!",
                           frage}));
}

// Row 9 lies beyond the four rows, so opening is refused with a message and the stop callback is
// not called. Row 0 opens and calls it.
TEST_F(MarkImport, OpeningNeedsACurrentRowAndAFileSelectsItsPreset) {
    bool gestoppt = false;
    EXPECT_FALSE(pk::markimportoeffnen(result, 9, [&] { gestoppt = true; }));
    EXPECT_FALSE(gestoppt);
    EXPECT_TRUE(pk::markimportoeffnen(result, 0, [&] { gestoppt = true; }));
    EXPECT_TRUE(gestoppt);

    RMarkimporteinstellungen e;
    // An extension with no preset only stores the name and leaves column mode off.
    pk::dateiwaehlen(e, "/x/liste.m3u");
    EXPECT_EQ(e.Dateiname, "/x/liste.m3u");
    EXPECT_FALSE(e.spalten);
    dialogs.answers = {pk::DialogButton::No};
    // ".Grp" selects the grp preset after the question, answered No, so the excerpt mode is set.
    pk::dateiwaehlen(e, "/x/Liste.Grp");
    EXPECT_TRUE(e.ausschnitt);
    ASSERT_EQ(texts().size(), 2u);
    EXPECT_EQ(texts()[0], "Sie müssen zuerst über die Suchfunktion Mediendateien suchen!");
    EXPECT_TRUE(texts()[1].starts_with("Dateien markieren aus Dateiliste - Voreinstellung:"));
}

}  // namespace
