// List print: questions, page layout in millimetres, numbering and the footer.
#include <gtest/gtest.h>

#include "search/print/print_unit.h"
#include "tests/search/export/resultlist_fixture.h"

namespace {

using pk::Druckschrift;
using pk::RDruckzeile;

// Builds n rows whose first column keeps two leading spaces, which the layout copies unchanged
// into the printed text, as the loop below checks.
std::vector<RDruckzeile> rows(int n) {
    std::vector<RDruckzeile> out;
    for (int i = 0; i < n; ++i) {
        out.push_back({"  Titel " + std::to_string(i), "info", "/m/a/" + std::to_string(i)});
    }
    return out;
}

// Rows start at y=25 mm and step 4 mm, so row 66 lands at 25+4*66=289 and row 67 is the first to
// move to the second page, starting again at y=5.
TEST(PrintLayout, SeventyRowsFillTheFirstPageAndContinueOnTheSecond) {
    const pk::RDrucklayout l =
        pk::drucklayout(rows(70), pk::Drucklistenart::suchergebnis, {}, "4 Minuten, 2 Sekunden");
    // One title text, one text per row, then three footer texts: separator, title count and
    // playing time.
    ASSERT_EQ(l.texte.size(), 1u + 70u + 3u);
    EXPECT_EQ(l.seiten, 2);
    const pk::RDrucktext& titel = l.texte[0];
    EXPECT_EQ(titel.text, "Plattenkiste Suchergebnis");
    EXPECT_EQ(titel.schrift, Druckschrift::titel);
    // Packs x and y into one number so a single check covers both: 3005 means x=30 mm, y=5 mm.
    EXPECT_EQ(titel.x * 100 + titel.y, 30 * 100 + 5);
    // Only the sum of the logo's x, y and height is checked here, 25 in all.
    EXPECT_EQ(l.logox + l.logoy + l.logohoehe, 5 + 5 + 15);
    for (int i = 0; i < 70; ++i) {
        const pk::RDrucktext& t = l.texte[static_cast<size_t>(i) + 1];
        // The first page holds rows 0 to 66; rows 67 to 69 continue on page two at 5, 9 and 13 mm.
        const int seite = i < 67 ? 0 : 1;
        const int y = i < 67 ? 25 + 4 * i : 5 + 4 * (i - 67);
        EXPECT_EQ(std::tuple(t.seite, t.x, t.y, t.text),
                  std::tuple(seite, 5, y, "  Titel " + std::to_string(i)));
    }
    // The separator sits one step below the last row on page two (13+4=17); the count follows at
    // 21 and the playing time at 25.
    EXPECT_EQ(l.texte[71].text, "----");
    EXPECT_EQ(l.texte[71].y, 17);
    EXPECT_EQ(l.texte[72].text, "Anzahl der Titel: 70");
    EXPECT_EQ(l.texte[73].text, "Spiellänge: 4 Minuten, 2 Sekunden");
    EXPECT_EQ(l.texte[73].y, 25);
}

// Numbering counts folder changes in list order: "/m/A/" and "/m/a/" compare as one folder (1_1,
// 1_2), "/m/b/" is folder 2, and returning to "/m/A/" gives 3_1 rather than reusing 1.
TEST(PrintLayout, NumberingAndInformationColumnForAPlaylist) {
    const std::vector<RDruckzeile> z = {{"a", "ia", "/m/A/1.mp3"},
                                        {"b", "ib", "/m/a/2.mp3"},  // same folder, other case
                                        {"c", "ic", "/m/b/3.mp3"},
                                        {"d", "id", "/m/A/4.mp3"}};
    pk::RDruckeinstellungen e;
    e.infospalte = true;
    e.infoposition = 120;
    e.nummerieren = true;
    // No playing-time text is passed, so the footer ends with the count line at y=45, one step
    // below the separator at 41.
    const pk::RDrucklayout l = pk::drucklayout(z, pk::Drucklistenart::playliste, e);
    // Each text is flattened to "x,y text" so the whole layout, including the info column at
    // x=120, is compared in one assertion.
    std::vector<std::string> texte;
    for (const pk::RDrucktext& t : l.texte) {
        texte.push_back(std::to_string(t.x) + "," + std::to_string(t.y) + " " + t.text);
    }
    EXPECT_EQ(texte, (std::vector<std::string>{
                         "30,5 Plattenkiste Playliste", "5,25 a 1_1", "120,25 ia 1_1", "5,29 b 1_2",
                         "120,29 ib 1_2", "5,33 c 2_1", "120,33 ic 2_1", "5,37 d 3_1",
                         "120,37 id 3_1", "5,41 ----", "5,45 Anzahl der Titel: 4"}));
    EXPECT_EQ(l.seiten, 1);
}

// The figures fit a 210 mm width and a 297 mm height: 5*4960/210 is about 118.1 and 289*7016/297
// is about 6827.0.
TEST(PrintLayout, PixelsOfMillimetres) {
    EXPECT_EQ(pk::druckpixelx(210, 4960), 4960);
    EXPECT_EQ(pk::druckpixelx(5, 4960), 118);
    EXPECT_EQ(pk::druckpixely(289, 7016), 6827);
}

// Reuses the export fixture, which supplies the scripted dialogs, texts() and fill().
class PrintQuestions : public exporttest::ResultListTest {};

TEST_F(PrintQuestions, PositionAndNumberingAreAsked) {
    // The scripted dialogs reply "80" to the position query and Yes to the numbering question.
    dialogs.inputs = {std::string("80")};
    dialogs.answers = {pk::DialogButton::Yes};
    auto e = pk::druckfragen(1);
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->infospalte && e->nummerieren);
    EXPECT_EQ(e->infoposition, 80);
    ASSERT_EQ(dialogs.queries.size(), 1u);
    EXPECT_EQ(dialogs.queries[0].caption, "Druckerkonfiguration:");
    EXPECT_EQ(dialogs.queries[0].prompt, "Bitte Position für Infospalte eingeben (mm von links):");
    EXPECT_EQ(dialogs.queries[0].initial, "150");
    EXPECT_EQ(texts(), (std::vector<std::string>{
                           "Sollen Dateien und Verzeichnisse durchnummeriert werden?\n\r\n\r"
                           "(dies ist u.a. für einige mobile MP3Player/Autoradios nützlich)"}));

    // A cancelled position query makes druckfragen return nothing, here with argument 2.
    dialogs.inputs = {std::nullopt};
    EXPECT_FALSE(pk::druckfragen(2));
    // A position that is not a number falls back to the offered 150.
    dialogs.inputs = {std::string("viel")};
    dialogs.answers = {pk::DialogButton::No};
    e = pk::druckfragen(1);
    EXPECT_EQ(e->infoposition, 150);
    EXPECT_FALSE(e->nummerieren);
    // With argument 0 there is no info column, and the query count stays at 3, so no position
    // query was made for this call.
    e = pk::druckfragen(0);
    EXPECT_FALSE(e->infospalte);
    EXPECT_EQ(dialogs.queries.size(), 3u);
}

TEST_F(PrintQuestions, RowsOfTheResultGrid) {
    fill({{"Eins", "/m/1.mp3", {{pk::msf_duration, "02:05"}}}, {"Zwei", "/m/2.mp3", {}}});
    // The third row is blank; druckzeilen returns only the two hits.
    result.grid().setrowcount(3);
    // The bytes C2 BF are the UTF-8 "¿", which the print row shows as a comma; "b" is a separate
    // literal because a hex escape would otherwise swallow it as a further hex digit.
    result.grid().setcell(pk::kRgColInfo, 1,
                          "a\xC2\xBF"
                          "b");
    const auto z = pk::druckzeilen(result, true);
    ASSERT_EQ(z.size(), 2u);
    EXPECT_EQ(z[1].spalte0, "  Zwei");
    EXPECT_EQ(z[1].spalte1, "a,b");
    EXPECT_EQ(z[1].pfad, "/m/2.mp3");
    // With false as the second argument the path column stays empty.
    EXPECT_EQ(pk::druckzeilen(result, false)[0].pfad, "");
    EXPECT_EQ(z[0].spalte1, "");
    // With the information column printed, an empty cell gets the thread's text; a filled one
    // stays as shown.
    pk::konfig().zinfauswahl = "12";
    // Row 0's info cell is empty, so it is filled from the row's data; row 1's filled cell "a,b"
    // is kept.
    const auto mitinfo = pk::druckzeilen(result, false, true);
    EXPECT_EQ(mitinfo[0].spalte1, "MP3,02:05");
    EXPECT_EQ(mitinfo[1].spalte1, "a,b");
}

}  // namespace
