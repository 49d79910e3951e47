/*
 * Checks the playlist export in two layers. The pure line builders for CSV, ANSI M3U and UTF-8
 * M3U, URL encoding and duration reading are tested directly. Full export runs write into a
 * temporary folder with scripted dialogs, and the test compares the written bytes, the overwrite
 * question and the error on a failed write. Two runs export with a path-rewriting setting and read
 * the file back through the import, so both sides have to agree on the path mapping.
 */
#include "playlists/playlistexport_unit.h"

#include <gtest/gtest.h>

#include "playlist_fakes.h"
#include "playlists/playlist_messages.h"
#include "playlists/playlistimport_unit.h"
#include "tests/support/temp_folder.h"

namespace {

using pk::RM3uEntry;
using pk::testing::readBytes;
namespace plmsg = pk::plmsg;

// Any path gets a duration of 42, so the EXTINF lines are predictable.
int64_t fortyTwo(const std::string&) {
    return 42;
}

TEST(Export, CsvQuotesEveryTrimmedCell) {
    // An empty row still yields three quoted empty cells. Cells are trimmed, an inner double quote
    // becomes a space, and commas stay inside the quotes.
    EXPECT_EQ(pk::csvlines({{}}), (std::vector<std::string>{"\"\",\"\",\"\""}));
    EXPECT_EQ(pk::csvlines({{"  Er sagt \"Hallo\" ", "a,b", " /m/ä.mp3"}}),
              (std::vector<std::string>{"\"Er sagt  Hallo \",\"a,b\",\"/m/ä.mp3\""}));
}

TEST(Export, M3uAnsiWritesDurationsAndSkipsRowsWithoutPath) {
    const std::vector<RM3uEntry> rows = {
        {"  Grüße", "i", " E:\\a.mp3 "}, {"", "", "/b.mp3"}, {"C", "", " "}};
    // Rows whose trimmed path is empty are dropped. Only a row with a title gets an EXTINF line,
    // carrying the callback's duration and the trimmed title.
    EXPECT_EQ(pk::m3uansilines(rows, fortyTwo),
              (std::vector<std::string>{"#EXTM3U", "#EXTINF:42,Grüße", "E:\\a.mp3", "/b.mp3"}));
}

TEST(Export, M3uUtf8WithTheSqueezeboxPreset) {
    std::vector<std::string> asked;
    // Records which paths are asked for a duration. Only the first row has a title, so only its
    // path is asked.
    const pk::PcbDauer dauer = [&](const std::string& p) {
        asked.push_back(p);
        return int64_t{7};
    };
    const std::vector<RM3uEntry> rows = {{"  Grüße", "", "e:\\Musik\\Grüße Neu.mp3"},
                                         {"", "", "E:\\Musik\\x.mp3"},
                                         {"leer", "", ""}};
    // With the preset, "#CURTRACK 0" comes first. Each kept path gets an EXTURL line with the
    // URL-encoded form before it. "e:\" is replaced by "/media/usb0/", while "E:\" is left
    // unreplaced and only gets slashes.
    EXPECT_EQ(
        pk::m3uutf8lines(rows, pk::squeezeboxexportpreset(), dauer),
        (std::vector<std::string>{"#CURTRACK 0", "#EXTM3U",
                                  "#EXTURL:file:///media/usb0/Musik/Gr%C3%BC%C3%9Fe%20Neu.mp3",
                                  "#EXTINF:7,Grüße", "/media/usb0/Musik/Grüße Neu.mp3",
                                  "#EXTURL:file://E:/Musik/x.mp3", "E:/Musik/x.mp3"}));
    EXPECT_EQ(asked, (std::vector<std::string>{"e:\\Musik\\Grüße Neu.mp3"}));
    // Empty settings add no header line or URLs and leave the paths as they are.
    EXPECT_EQ(pk::m3uutf8lines(rows, {}, dauer),
              (std::vector<std::string>{"#EXTM3U", "#EXTINF:7,Grüße", "e:\\Musik\\Grüße Neu.mp3",
                                        "E:\\Musik\\x.mp3"}));
}

TEST(Export, UrlEncoding) {
    // Space, tab and the bytes of ä are percent-encoded. "%", "~", 0x7F, ":" and "/" are kept
    // unchanged.
    EXPECT_EQ(pk::urlencode("file:///a b/100%/ä\t\x7f~"), "file:///a%20b/100%/%C3%A4%09\x7f~");
}

TEST(Export, StreamDurationIsCutToWholeSeconds) {
    // The length is cut to whole seconds, and a path that cannot be read gives 0.
    EXPECT_EQ(pk::streamseconds(pk::testing::playlistData("Müller_Ärger.mp3")), 2);
    EXPECT_EQ(pk::streamseconds("/gibt/es/nicht.mp3"), 0);
}

class ExportRunTest : public ::testing::Test {
  protected:
    pk::testing::TempFolder dir;
    pk::ScriptedDialogs dlg;
    pk::ScopedDialogs scope{dlg};
    pk::TUserPlaylist list{dir.path()};
    pk::Tuserplaylistenexport exporter{list, fortyTwo};
};

TEST_F(ExportRunTest, EmptyListAsCsvAndTheOverwriteQuestion) {
    // Without a chosen file, start fails and writes nothing.
    EXPECT_FALSE(exporter.start());  // no file chosen
    exporter.file = dir.file("liste.csv");
    EXPECT_TRUE(exporter.start());
    // An empty list still writes a UTF-8 byte order mark and one row of three empty cells, ending
    // in CR LF.
    EXPECT_EQ(readBytes(exporter.file), "\xEF\xBB\xBF\"\",\"\",\"\"\r\n");
    list.addfile("/m/a.mp3", "A", "", 99, false);
    // The file now exists, so each start asks before overwriting. "No" cancels and leaves the old
    // bytes, and "Yes" rewrites the file.
    dlg.answers = {pk::DialogButton::No, pk::DialogButton::Yes};
    EXPECT_FALSE(exporter.start());
    EXPECT_EQ(readBytes(exporter.file), "\xEF\xBB\xBF\"\",\"\",\"\"\r\n");
    EXPECT_TRUE(exporter.start());
    EXPECT_EQ(dlg.texts(), (std::vector<std::string>{
                               std::string(plmsg::kExported), std::string(plmsg::kOverwrite),
                               std::string(plmsg::kOverwrite), std::string(plmsg::kExported)}));
}

TEST_F(ExportRunTest, AnsiBytesAndWriteFailure) {
    list.addfile("E:\\Grüße.mp3", "Grüße", "", 99, false);
    exporter.settings.format = pk::TExportFormat::m3uansi;
    exporter.file = dir.file("liste.m3u");
    ASSERT_TRUE(exporter.start());
    // The ANSI format writes each umlaut as one byte, with CR LF after every line.
    EXPECT_EQ(readBytes(exporter.file),
              "#EXTM3U\r\n#EXTINF:42,Gr\xFC\xDF\x65\r\nE:\\Gr\xFC\xDF\x65.mp3\r\n");
    dlg.shown.clear();
    exporter.file = dir.file("fehlt/liste.m3u");
    // A missing folder makes start fail with a single error message, and the exporter is enabled
    // again afterwards.
    EXPECT_FALSE(exporter.start());
    ASSERT_EQ(dlg.shown.size(), 1u);
    EXPECT_EQ(dlg.shown[0].kind, pk::MessageKind::Error);
    EXPECT_TRUE(exporter.enabled());
}

// What we export with the Squeezebox preset, our import with its preset reads back.
TEST_F(ExportRunTest, SqueezeboxRoundTrip) {
    // The paths cover an umlaut, spaces plus a "%" and a UNC share, which are the cases the path
    // mapping and URL encoding have to survive.
    const std::vector<std::string> paths = {
        "e:\\Musik\\Müller.mp3", "e:\\Musik\\Sub Dir\\b 100%.flac", "\\\\server\\share\\c.mp3"};
    for (const std::string& p : paths) {
        list.addfile(p, "T", "", 99, false);
    }
    exporter.applysqueezebox();
    exporter.file = dir.file("squeeze.m3u");
    ASSERT_TRUE(exporter.start());
    pk::TUserPlaylist back(dir.path());
    pk::testing::NameInfo names;
    pk::Tuserplaylistenimport import(back, &names);
    import.applysqueezebox();
    import.setfile(exporter.file);
    ASSERT_TRUE(import.startutf8());
    std::vector<std::string> got;
    for (const RM3uEntry& e : back.entries()) {
        got.push_back(e.path);
    }
    EXPECT_EQ(got, paths);
    // Applying the import's preset shows the notice about adjusting paths first.
    EXPECT_EQ(dlg.texts().front(), plmsg::kAdjustPaths);
}

TEST_F(ExportRunTest, LinuxPathsRoundTripWithAdjustedReplacement) {
    list.addfile("/home/ich/Musik/Grüße.mp3", "T", "", 99, false);
    exporter.settings = pk::squeezeboxexportpreset();
    // Changing von maps the whole music folder to "/media/usb0/", so the written path drops
    // "Musik/".
    exporter.settings.von = "/home/ich/Musik/";
    exporter.file = dir.file("squeeze.m3u");
    ASSERT_TRUE(exporter.start());
    EXPECT_NE(readBytes(exporter.file).find("\r\n/media/usb0/Grüße.mp3\r\n"), std::string::npos);
    pk::TUserPlaylist back(dir.path());
    pk::testing::NameInfo names;
    pk::Tuserplaylistenimport import(back, &names);
    import.utf8 = {true, "/media/usb0/", "/home/ich/Musik/", false};
    import.setfile(exporter.file);
    ASSERT_TRUE(import.startutf8());
    // Swapping the two folders in the import restores the original Linux path.
    EXPECT_EQ(back.path(0), "/home/ich/Musik/Grüße.mp3");
}

}  // namespace
