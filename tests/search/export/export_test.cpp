// Export of the result list: the three formats, the conversions and the file steps.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/datetime.h"
#include "platform/encodings.h"
#include "platform/version.h"
#include "search/export/export_unit.h"
#include "tests/search/export/resultlist_fixture.h"

namespace {

using exporttest::ResultListTest;
using pk::Exportformat;
using pk::RExporteinstellungen;

// Checks how the result list becomes export lines in three formats and how exportieren writes them
// to a file. lines() calls each format's line builder with a collecting callback, so the format
// rules are tested without any file. The later tests go through exportieren, which asks before
// overwriting, reports progress per row and can be cancelled. The rows mix Windows paths carrying
// umlauts, apostrophes, backticks and quotes with a Unix path, so the drive, slash and quote
// conversions each have something to act on.
const std::vector<exporttest::Row> kRows = {
    {"Die Ärzte - Männer sind Schweine", "E:\\Musik\\Ärzte\\01 Männer.mp3", {}},
    {"O'Brien - Say \"Hi\"", "E:\\Musik\\Ärzte\\02 `Hi`.mp3", {}},
    {"Queen - Bohemian Rhapsody", "/m/q/bo.mp3", {}},
};

class Export : public ResultListTest {
  protected:
    void SetUp() override {
        ResultListTest::SetUp();
        fill(kRows);
        e.Dateiname = dir.file("liste.txt");
    }
    std::vector<std::string> lines(Exportformat f) {
        std::vector<std::string> out;
        const pk::PcbExportzeile add = [&out](const std::string& z) { out.push_back(z); };
        if (f == Exportformat::m3u) {
            pk::m3uexportzeilen(result, e, add);
        } else if (f == Exportformat::daten) {
            pk::datenexportzeilen(result, e, add);
        } else {
            // The text format gets a fixed date and time so its heading lines can be compared.
            pk::textexportzeilen(result, e, 1, *pk::parseDateTime("03.02.2025 04:05:06"), add);
        }
        return out;
    }
    RExporteinstellungen e;
};

TEST(ExportConversion, PathAndDataConversionsApplyOnlyWhenChosen) {
    RExporteinstellungen e;
    // With every option off, the path passes unchanged.
    EXPECT_EQ(pk::pfadkonvertieren("E:\\Musik\\a.mp3", e), "E:\\Musik\\a.mp3");
    e.laufwerkkonvertieren = true;
    // Drive conversion replaces everything up to and including the first colon with the target,
    // here the default "\\Computername\Pfad".
    EXPECT_EQ(pk::pfadkonvertieren("E:\\Musik\\a.mp3", e), "\\\\Computername\\Pfad\\Musik\\a.mp3");
    // For "/m/a:b.mp3" the cut at the first colon leaves "b.mp3"; a path without a colon is left
    // as it is.
    EXPECT_EQ(pk::pfadkonvertieren("/m/a:b.mp3", e), "\\\\Computername\\Pfadb.mp3");
    EXPECT_EQ(pk::pfadkonvertieren("/m/ab.mp3", e), "/m/ab.mp3");
    e.slashkonvertieren = true;
    // Slash conversion also turns the backslashes of the inserted target into slashes.
    EXPECT_EQ(pk::pfadkonvertieren("E:\\Musik\\a.mp3", e), "//Computername/Pfad/Musik/a.mp3");

    EXPECT_EQ(pk::datenkonvertieren("O'B `x` \"y\"", e), "O'B `x` \"y\"");
    e.apostrophersetzen = true;
    // Apostrophe replacement turns both ' and ` into two apostrophes; double quotes have a
    // separate option.
    EXPECT_EQ(pk::datenkonvertieren("O'B `x` \"y\"", e), "O''B ''x'' \"y\"");
    e.anfuehrungersetzen = true;
    e.anfuehrungersatz = "&quot;";
    EXPECT_EQ(pk::datenkonvertieren("O'B \"y\"", e), "O''B &quot;y&quot;");
}

TEST_F(Export, TextListWithHeaderFoldersAndInformationColumn) {
    // The information cell joins two values with a two-byte separator; the literal is split
    // because "\xBF128" would read 1, 2 and 8 as further hex digits of the escape.
    result.grid().setcell(pk::kRgColInfo, 0,
                          "3:12\xC2\xBF"
                          "128");
    e.pfadalszeile = true;
    const std::string header = "Liste - Plattenkiste Ver. " + pk::programVersion();
    // Each folder group starts with an empty line and a "=>" line. Its rows follow, indented two
    // spaces, as the name, a space and the information, with the separator turned into a comma; a
    // row without information therefore ends in a space.
    EXPECT_EQ(lines(Exportformat::text),
              (std::vector<std::string>{
                  "", header, "", "Datum: 03.02.2025", "Zeit: 04:05:06", "", "",
                  "=> E:\\Musik\\Ärzte\\", "  Die Ärzte - Männer sind Schweine 3:12,128",
                  "  O'Brien - Say \"Hi\" ", "", "=> /m/q/", "  Queen - Bohemian Rhapsody "}));
    e.pfadalszeile = false;
    e.titelliste = false;
    const auto files = lines(Exportformat::text);
    // Without folder lines and title list, each row is written as its full path after the six
    // heading lines.
    EXPECT_EQ(std::vector<std::string>(files.begin() + 6, files.end()),
              (std::vector<std::string>{kRows[0].path, kRows[1].path, kRows[2].path}));
}

TEST_F(Export, M3uSkipsTheTrailingEmptyRowAndConvertsPaths) {
    // Adds one empty row at the end; the m3u output must not give it a line.
    result.grid().setrowcount(result.rowcount() + 1);  // the trailing empty row
    e.laufwerkkonvertieren = true;
    e.laufwerkziel = "\\\\nas\\share";
    e.apostrophersetzen = true;
    // The apostrophe option changes `Hi` inside the path too; the Unix path has no colon and keeps
    // its form.
    EXPECT_EQ(
        lines(Exportformat::m3u),
        (std::vector<std::string>{"#EXTM3U", "\\\\nas\\share\\Musik\\Ärzte\\01 Männer.mp3",
                                  "\\\\nas\\share\\Musik\\Ärzte\\02 ''Hi''.mp3", "/m/q/bo.mp3"}));
    // The line builders on their own show no message.
    EXPECT_TRUE(texts().empty());
}

TEST_F(Export, DataLinesHaveFiveTrimmedFields) {
    result.grid().setcell(pk::kRgColInfo, 2, " info ");
    e.anfuehrungersetzen = true;
    const auto out = lines(Exportformat::daten);
    ASSERT_EQ(out.size(), 3u);
    for (const std::string& line : out) {
        // Five fields mean four separators on every line.
        EXPECT_EQ(std::count(line.begin(), line.end(), '|'), 4) << line;
    }
    // The path keeps its backticks because apostrophe replacement is off, while the name's double
    // quotes are doubled by the default quote replacement.
    EXPECT_EQ(out[1].substr(out[1].find('|')),
              "|liste|E:\\Musik\\Ärzte\\02 `Hi`.mp3|"
              "O'Brien - Say \"\"Hi\"\"|");
    // The information field is written trimmed.
    EXPECT_TRUE(out[2].ends_with("|/m/q/bo.mp3|Queen - Bohemian Rhapsody|info")) << out[2];
    // The first field differs from row to row.
    EXPECT_NE(out[0].substr(0, out[0].find('|')), out[1].substr(0, out[1].find('|')));
}

TEST_F(Export, WritesAnsiWithCrLfAndSaysDone) {
    ASSERT_TRUE(pk::exportieren(result, Exportformat::m3u, e));
    // The file is CP1252 with CRLF line ends, so the expectation goes through the same conversion.
    EXPECT_EQ(readFile(e.Dateiname),
              pk::utf8ToCp1252("#EXTM3U\r\nE:\\Musik\\Ärzte\\01 Männer.mp3\r\n"
                               "E:\\Musik\\Ärzte\\02 `Hi`.mp3\r\n/m/q/bo.mp3\r\n"));
    EXPECT_EQ(texts(), (std::vector<std::string>{"      Fertig!"}));
}

TEST_F(Export, ExistingFileIsOverwrittenOnlyAfterYes) {
    writeFile(e.Dateiname, "alt");
    dialogs.answers = {pk::DialogButton::No};
    // No leaves the file as it was and makes exportieren return false.
    EXPECT_FALSE(pk::exportieren(result, Exportformat::m3u, e));
    EXPECT_EQ(readFile(e.Dateiname), "alt");
    EXPECT_EQ(texts(),
              (std::vector<std::string>{"Wollen Sie die vorhandene Datei überschreiben?"}));

    dialogs.answers = {pk::DialogButton::Yes};
    EXPECT_TRUE(pk::exportieren(result, Exportformat::daten, e));
    EXPECT_NE(readFile(e.Dateiname), "alt");
}

TEST_F(Export, ProgressCountsEveryRowAndACancelLeavesNoFile) {
    std::vector<std::pair<int32_t, int32_t>> schritte;
    const pk::PcbExportfortschritt zaehlen = [&](int32_t fertig, int32_t gesamt) {
        schritte.emplace_back(fertig, gesamt);
        return true;
    };
    ASSERT_TRUE(pk::exportieren(result, Exportformat::text, e, pk::SystemTime{}, zaehlen));
    // The callback gets (rows done, total) once per row.
    EXPECT_EQ(schritte, (std::vector<std::pair<int32_t, int32_t>>{{1, 3}, {2, 3}, {3, 3}}));

    // Cancelled after the second row: the file (replaced after Yes) is gone, nothing is said.
    for (Exportformat f : {Exportformat::text, Exportformat::m3u, Exportformat::daten}) {
        writeFile(e.Dateiname, "alt");
        dialogs.shown.clear();
        dialogs.answers = {pk::DialogButton::Yes};
        const pk::PcbExportfortschritt abbrechen = [](int32_t fertig, int32_t) {
            // Returning false at the second row cancels the export.
            return fertig < 2;
        };
        EXPECT_FALSE(pk::exportieren(result, f, e, pk::SystemTime{}, abbrechen));
        // Neither the old file, already given up after Yes, nor a partial one remains, and no done
        // message follows.
        EXPECT_FALSE(std::filesystem::exists(e.Dateiname));
        EXPECT_EQ(texts(),
                  (std::vector<std::string>{"Wollen Sie die vorhandene Datei überschreiben?"}));
    }
}

TEST_F(Export, FailuresAreReported) {
    e.Dateiname.clear();
    // An empty file name fails with a request to choose a target.
    EXPECT_FALSE(pk::exportieren(result, Exportformat::text, e));
    e.Dateiname = dir.file("fehlt/liste.txt");
    // A missing folder fails with the system's error text appended to the message.
    EXPECT_FALSE(pk::exportieren(result, Exportformat::text, e));
    // A folder in the way cannot be deleted.
    e.Dateiname = dir.file("ordner");
    // A folder with content at the file name cannot be removed, so after Yes the delete fails.
    std::filesystem::create_directories(dir.file("ordner/x"));
    dialogs.answers = {pk::DialogButton::Yes};
    EXPECT_FALSE(pk::exportieren(result, Exportformat::text, e));
    EXPECT_EQ(texts(), (std::vector<std::string>{"Bitte erst eine Zieldatei wählen!",
                                                 "Fehler bei Export!\n\rNo such file or directory",
                                                 "Wollen Sie die vorhandene Datei überschreiben?",
                                                 "Datei konnte nicht gelöscht werden!"}));
}

}  // namespace
