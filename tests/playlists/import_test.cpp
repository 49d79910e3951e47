/*
 * Checks the playlist import. ansicandidate pulls a path candidate out of a line in whole-line,
 * excerpt or column mode, and acceptcandidate filters those candidates. Presets are chosen by file
 * extension, and utf8importpath rewrites UTF-8 lines with a folder replacement and a base folder.
 * Full runs read test data files into a user playlist, with scripted dialogs and fake name info.
 * They check the resulting paths, the progress captions and the warning texts.
 */
#include "playlists/playlistimport_unit.h"

#include <gtest/gtest.h>

#include "playlist_fakes.h"
#include "playlists/playlist_messages.h"
#include "tests/support/temp_folder.h"

namespace {

using pk::RAnsiImportSettings;
using pk::TAnsiImportMode;
using pk::testing::playlistData;
namespace plmsg = pk::plmsg;

// Builds settings for excerpt mode, which cuts the path between a start character and an end
// character.
RAnsiImportSettings excerpt(const char* von, const char* bis) {
    RAnsiImportSettings s;
    s.excerpt = true;
    s.von = von;
    s.bis = bis;
    return s;
}

// Builds settings for column mode from a separator, a quote character and a column counted from 1.
RAnsiImportSettings columns(const char* trenner, const char* tz, int spalte) {
    RAnsiImportSettings s;
    s.mode = TAnsiImportMode::columns;
    s.c2_trenner = trenner;
    s.c2_tz = tz;
    s.c2_spalte1 = spalte;
    return s;
}

TEST(AnsiImport, CandidatesOfEveryMode) {
    struct Case {
        const char* name;
        RAnsiImportSettings settings;
        const char* line;
        const char* candidate;
    } cases[] = {
        {"whole line", {}, "E:\\a b.mp3", "E:\\a b.mp3"},
        {"grp", excerpt("=", "|"), "T1=E:\\Eins.mp3 |128", "E:\\Eins.mp3"},
        {"grp without bar", excerpt("=", "|"), "T2=E:\\ohne.mp3", ""},
        {"start char last", excerpt("=", ""), "Titel=", ""},
        {"start char only", excerpt("=", ""), "a=b=c", "b=c"},
        {"end char only at first place", excerpt("", "|"), "|abc", ""},
        {"end searched from the line start", excerpt("=", "|"), "a|b=c|d", ""},
        {"no chars given", excerpt("", ""), "abc", "abc"},
        {"umlaut chars", excerpt("ä", "ö"), "xäPfadöy", "Pfad"},
        {"csv comma inside quotes", columns(",", "\"", 2), "\"Eins\",\"E:\\Eins, Zwei.mp3\"",
         "E:\\Eins, Zwei.mp3"},
        {"csv first", columns(",", "\"", 1), "\"Eins\",\"x\"", "Eins"},
        {"unclosed quote", columns(",", "\"", 1), "\"abc,def", ""},
        {"data export", columns("|", "", 2), "x|E:\\a.mp3|120", "E:\\a.mp3"},
        {"tab typed lower", columns("tab", "", 1), "E:\\t.mp3\tzwei", "E:\\t.mp3"},
        {"typed separator", columns(";x", "", 2), "a;b", "b"},
        {"missing column", columns("|", "", 3), "a|b", ""},
        {"empty column", columns("|", "", 1), "|b", ""},
    };
    // The cases show the excerpt rules. When an end character is set and missing, the result is
    // empty. Only a start character gives the rest after its first occurrence ("a=b=c" gives
    // "b=c"). The end character is searched from the line start, so a "|" before the "=" gives
    // nothing. In column mode, quotes protect a separator, an unclosed quote gives nothing, "tab"
    // means a tab, and ";x" splits "a;b" at ";".
    for (const Case& c : cases) {
        EXPECT_EQ(pk::ansicandidate(c.line, c.settings), c.candidate) << c.name;
    }
    EXPECT_TRUE(pk::acceptcandidate("E:\\a.mp3"));
    // An empty candidate, a "#" line and a bracketed group header are refused.
    for (const char* refused : {"", "#EXTINF:1,x", "[Gruppe]"}) {
        EXPECT_FALSE(pk::acceptcandidate(refused)) << refused;
    }
}

TEST(AnsiImport, PresetsAndTheirExtensions) {
    RAnsiImportSettings s;
    // A known extension returns true, but without the flag the settings stay whole lines.
    EXPECT_TRUE(pk::dateityperkennenpreset("/x/a.lst", false, s));
    EXPECT_EQ(s.mode, TAnsiImportMode::wholelines);  // not applied without the flag
    // Only the file's own extension counts, not a folder name, and ".Grp" matches regardless of
    // case.
    EXPECT_FALSE(pk::dateityperkennenpreset("/x.lst/a.m3u", true, s));
    EXPECT_TRUE(pk::dateityperkennenpreset("/x/a.Grp", true, s));
    EXPECT_TRUE(s.excerpt);
    EXPECT_EQ(s.von + s.bis, "=|");
    const struct {
        pk::TAnsiPreset preset;
        const char* trenner;
        const char* tz;
        int spalte;
    } table[] = {{pk::TAnsiPreset::datenexportdatei, "|", "", 2},
                 {pk::TAnsiPreset::exceltab, "TAB", "", 1},
                 {pk::TAnsiPreset::bpmlst, "|", "", 1},
                 {pk::TAnsiPreset::csv, ",", "\"", 1}};
    // Every column preset switches to column mode with its own separator, quote character and
    // column.
    for (const auto& row : table) {
        const RAnsiImportSettings p = pk::ansipreset(row.preset);
        EXPECT_EQ(p.mode, TAnsiImportMode::columns);
        EXPECT_EQ(p.c2_trenner, row.trenner);
        EXPECT_EQ(p.c2_tz, row.tz);
        EXPECT_EQ(p.c2_spalte1, row.spalte);
    }
}

TEST(Utf8Import, LinesToPaths) {
    const pk::RUtf8ImportSettings squeeze = pk::squeezeboximportpreset();
    const pk::RUtf8ImportSettings none;
    struct Case {
        const pk::RUtf8ImportSettings& settings;
        const char* line;
        const char* path;
    } cases[] = {
        {squeeze, " /media/usb0/Musik/Müller.mp3 ", "e:\\Musik\\Müller.mp3"},
        {squeeze, "#EXTINF:1,x", ""},
        {squeeze, "\\relativ\\datei.mp3", "/home/u/relativ/datei.mp3"},
        {squeeze, "ab", ""},
        {squeeze, "\\\\server\\x.mp3", "\\\\server\\x.mp3"},
        {squeeze, "1/zahl.mp3", ""},
        {none, "/home/u/Musik/ä.mp3", "/home/u/Musik/ä.mp3"},
        {none, "Ä/x.mp3", ""},
        {none, "c:x", "c:x"},
    };
    // Under the preset, "/media/usb0/" becomes "e:\" with backslashes. A line starting with a
    // backslash is joined to the base folder with slashes, and a UNC path is kept. Comment lines,
    // "ab" and "1/zahl.mp3" give nothing. With default settings, absolute paths and "c:x" pass
    // unchanged.
    for (const Case& c : cases) {
        EXPECT_EQ(pk::utf8importpath(c.line, c.settings, "/home/u/"), c.path) << c.line;
    }
    // The replacement prefix is matched case-sensitively, so "/MEDIA" is not replaced but joined
    // to the base folder.
    EXPECT_EQ(pk::utf8importpath("/MEDIA/usb0/x.mp3", squeeze, "/home/u/"),
              "/home/u/MEDIA/usb0/x.mp3");
}

class ImportRunTest : public ::testing::Test {
  protected:
    // Collects the playlist's paths in order.
    std::vector<std::string> paths() const {
        std::vector<std::string> out;
        for (const pk::RM3uEntry& e : list.entries()) {
            out.push_back(e.path);
        }
        return out;
    }

    pk::testing::TempFolder dir;
    pk::ScriptedDialogs dlg;
    pk::ScopedDialogs scope{dlg};
    pk::testing::NameInfo names;
    pk::TUserPlaylist list{dir.path()};
    pk::Tuserplaylistenimport import{list, &names};
};

TEST_F(ImportRunTest, AnsiPresetsByExtension) {
    const struct {
        const char* file;
        std::vector<std::string> paths;
    } cases[] = {{"bpm.lst", {"E:\\Musik\\Müller.mp3"}},
                 {"bpm.grp", {"E:\\Musik\\Eins.mp3"}},
                 {"liste.csv", {"Titel", "Eins", "Zwei ; nicht"}},
                 {"excel.txt", {"E:\\Musik\\Tab.mp3"}}};
    // Each file picks its preset by extension, and every run replaces the list. CSV column 1 also
    // keeps the header cell "Titel".
    for (const auto& c : cases) {
        import.setfile(playlistData(c.file));
        EXPECT_TRUE(import.startansi());
        EXPECT_EQ(paths(), c.paths) << c.file;
    }
    import.setfile(playlistData("liste.csv"));
    import.ansi.c2_spalte1 = 2;
    import.startansi();
    // Column 2 yields the header "Pfad" and a path that contains a quoted comma.
    EXPECT_EQ(paths(), (std::vector<std::string>{"Pfad", "E:\\Musik\\Eins, Zwei.mp3"}));
    EXPECT_EQ(list.grid().getcell(0, 1), "  Titel E:\\Musik\\Eins, Zwei.mp3");
    // None of these runs shows a dialog.
    EXPECT_TRUE(dlg.shown.empty());
}

TEST_F(ImportRunTest, WholeLinesReplaceTheListAndShowProgress) {
    list.addfile("/alt.mp3", "alt", "", 99, false);
    std::vector<std::string> captions;
    import.oncaption = [&](const std::string& c) { captions.push_back(c);
};
import.anzeigen();
import.setfile(playlistData("windows_ansi.m3u"));
// The earlier entry "/alt.mp3" is gone, so the import replaced the list instead of appending.
EXPECT_TRUE(import.startansi());
EXPECT_EQ(paths(), (std::vector<std::string>{
                       "E:\\Musik\\Müller\\Über den Wolken.mp3",
                       "\\\\server\\share\\Ärzte\\Schrei.mp3", "D:\\Sammlung\\ohne Titel.flac",
                       "\\Unterordner\\relativ1.mp3", "Unterordner\\relativ2.mp3"}));
// The caption callback follows the phases from showing the window, through reading and processing,
// to the end.
EXPECT_EQ(captions,
          (std::vector<std::string>{"Einlesen", "lese...", "verarbeite...(6)", "fertig"}));
// After the run the import is no longer enabled.
EXPECT_FALSE(import.enabled());
}  // namespace

TEST_F(ImportRunTest, ReadErrorsAreWarnedAndNoFileDoesNothing) {
    // With no file set, both starts fail silently.
    EXPECT_FALSE(import.startansi());
    EXPECT_FALSE(import.startutf8());
    EXPECT_TRUE(dlg.shown.empty());
    import.setfile(dir.file("fehlt.txt"));
    // A missing file gives one warning that begins with the error prefix and ends in "!".
    EXPECT_FALSE(import.startansi());
    ASSERT_EQ(dlg.shown.size(), 1u);
    EXPECT_EQ(dlg.shown[0].text.rfind("Beim Einlesen ist ein Fehler passiert: ", 0), 0u);
    EXPECT_EQ(dlg.shown[0].text.back(), '!');
    import.setfile(playlistData("no_bom.txt"));
    // A file without a byte order mark is refused by the UTF-8 import with the encoding message,
    // which ends in "!!".
    EXPECT_FALSE(import.startutf8());
    EXPECT_EQ(dlg.texts().back(), "Beim Einlesen ist ein Fehler passiert: Datei " +
                                      playlistData("no_bom.txt") +
                                      " hat eine falsche Zeichenkodierung und kann daher nicht "
                                      "geladen werden!!");
}

TEST_F(ImportRunTest, Utf8WithTheSqueezeboxPreset) {
    import.applysqueezebox();
    // Applying the preset shows exactly one dialog, the notice about adjusting paths.
    EXPECT_EQ(dlg.texts(), (std::vector<std::string>{std::string(plmsg::kAdjustPaths)}));
    import.setfile(playlistData("squeezebox.m3u"));
    EXPECT_TRUE(import.startutf8());
    // A relative line is resolved against the playlist file's own folder.
    EXPECT_EQ(paths(),
              (std::vector<std::string>{"e:\\Musik\\Müller.mp3", playlistData("relativ/datei.mp3"),
                                        "\\\\server\\x.mp3"}));
}

TEST_F(ImportRunTest, RealFileGetsTagsAndInformation) {
    // Built without fake name info, this import reads the real file's tags. The first cell gets
    // "Müller - Ärger", and another cell of the row is filled in.
    pk::Tuserplaylistenimport real(list);
    pk::testing::writeBytes(dir.file("liste.txt"), playlistData("Müller_Ärger.mp3") + "\r\n");
    real.setfile(dir.file("liste.txt"));
    // Resetting ansi to its defaults reads whole lines.
    real.ansi = {};
    real.startansi();
    EXPECT_EQ(list.grid().getcell(0, 0), "  Müller - Ärger");
    EXPECT_NE(list.grid().getcell(1, 0), "");
}

}  // namespace
