// indexerstellung: full build, quick update, time-shift rule, CUE rows, cancel, summary.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <map>
#include <regex>

#include "indexing/indexerstellung_unit.h"
#include "indexing/indexkonfig_unit.h"
#include "indexing/mediaindex_unit.h"
#include "indexing/pathlookup.h"
#include "indexing_test_util.h"
#include "media/filetype_unit.h"
#include "platform/scripted_dialogs.h"
#include "settings/konfig.h"
#include "tests/support/other_user.h"

namespace pk {
namespace {

using indextest::put;
using indextest::TempDir;

// SetUp copies media fixtures into a Musik tree; run() performs one build with a fresh status
// frame, and rows() reads the result back.
class Build : public ::testing::Test {
  protected:
    void SetUp() override {
        initfiletypes("", "", "");
        konfig().indexmemmode = 9;
        music = tmp.dir("Musik");
        put("indexing/artist_title.mp3", music + "Künstler/CD 1/01 Lied.mp3");
        put("indexing/only_title.ogg", music + "Künstler/CD 2/titel.ogg");
        put("indexing/placeholder.flac", music + "Sampler/platzhalter.flac");
        put("indexing/ohne Tags.wav", music + "Sampler/ohne Tags.wav");
        put("indexing/drei Spuren.cue", music + "Live/drei Spuren.cue");
        put("mp3/covers/front.jpg", music + "Künstler/CD 1/folder.jpg");
        ordner = tmp.dir("index");
    }

    // Each run gets a new Tstatusframe, so caption and log start empty. The scanner fills the
    // builder's file list before the build. Counters and summary are copied out before the builder
    // goes out of scope.
    bool run(bool quick, TStatusframeHost* host = nullptr) {
        status = std::make_unique<Tstatusframe>(host);
        TIndexerstellung e(grid, *status, scanner, verzliste);
        readFolderIntoList(scanner, &e.dateien(), music, true, true, true, true, false);
        // The name is passed with spaces around it, while rows() opens "Test", so the build is
        // expected to trim them.
        bool ok = e.indexerstellung(ordner, " Test ", quick, defaultPlatzhalter(), {});
        counters = e.counters();
        summary = e.summary();
        return ok;
    }

    // Rows by display name.
    std::map<std::string, dbrowdata> rows() {
        // A separate grid reads the finished file in mode 9. Rows failing db_checkrow are skipped,
        // and rows with the same column 0 collapse into one map entry.
        TDbDynGrid g("check");
        std::map<std::string, dbrowdata> out;
        EXPECT_TRUE(g.db_init(ordner, {"Test"}, 9));
        for (int64_t r = 0; r < g.rowcount(); ++r) {
            dbrowdata row;
            if (g.db_checkrow(r) && g.db_getrow(r, row)) {
                out[row[0]] = row;
            }
        }
        return out;
    }

    TempDir tmp;
    std::string music;
    std::string ordner;
    ScriptedDialogs dialogs;
    ScopedDialogs scope{dialogs};
    // One grid is handed to every builder as its working grid; the full-build test checks it is
    // left in mode 0.
    TDbDynGrid grid{"Backupgrid"};
    Tsubdirectory scanner;
    TVerzliste verzliste;
    std::unique_ptr<Tstatusframe> status;
    RIndexCounters counters;
    std::string summary;
};

TEST_F(Build, FullBuildRowsAndSummary) {
    ASSERT_TRUE(run(false));
    EXPECT_EQ(grid.db_getmode(), 0);  // detached afterwards
    auto r = rows();
    std::string names;
    for (const auto& [name, row] : r) {
        names += name + "|" + row[1] + "\n";
    }
    // Eight rows: four media files, three CUE tracks and the sheet's own row.
    ASSERT_EQ(r.size(), 8u) << names;
    const dbrowdata& mp3 = r.at("Künstler - Lied");
    EXPECT_EQ(mp3[1], music + "Künstler/CD 1/01 Lied.mp3");
    // Subfield vectors are indexed by the msf constant minus one.
    const RMediaSubfields m = splitMediaSubfields(mp3[3]);
    EXPECT_EQ(m[msf_album - 1], "Das Album");
    EXPECT_EQ(m[msf_genre - 1], "Rock");
    EXPECT_EQ(m[msf_track - 1], "3");
    EXPECT_EQ(m[msf_bpm - 1], "128");
    EXPECT_EQ(m[msf_year - 1], "2001");
    EXPECT_EQ(m[msf_mpeglayer - 1], "Layer 3");
    EXPECT_EQ(m[msf_duration - 1], "00:00");
    EXPECT_EQ(m[msf_filedate - 1].size(), 19u);
    // 17 tabs mean 18 subfields.
    EXPECT_EQ(std::count(mp3[3].begin(), mp3[3].end(), '\t'), 17);
    EXPECT_TRUE(r.count("Solo Gesang")) << names;
    EXPECT_TRUE(r.count("platzhalter"));  // "Untitled Track" holds a placeholder word
    const RMediaSubfields flac = splitMediaSubfields(r.at("platzhalter")[3]);
    EXPECT_EQ(flac[msf_channels - 1], "1 Channels");
    EXPECT_EQ(flac[msf_samplerate - 1], "8000");
    const RMediaSubfields wav = splitMediaSubfields(r.at("ohne Tags")[3]);
    EXPECT_EQ(wav[msf_samplerate - 1], "8000 Hz");
    EXPECT_EQ(wav[msf_bitrate - 1], "15 kByte/sec");
    // A 3-track sheet: three track rows and its own row, all pointing at the sheet.
    EXPECT_EQ(r.at("A - Eins [CUE 00:00:00]")[1], music + "Live/drei Spuren.cue");
    EXPECT_TRUE(r.count("C - Drei [CUE 02:30:10]"));
    EXPECT_EQ(r.at("drei Spuren [CUE]")[3], "");
    // added counts files, not rows: the mp3, ogg, flac, wav and cue files make 5.
    EXPECT_EQ(counters.added, 5);
    // The summary gives the duration in minutes with two decimals, followed by a rate line.
    std::regex text(
        "Index wurde erstellt/aktualisiert\n\rentfernte Dateien: 0\n\raktualisierte Dateien: "
        "0\n\rhinzugefügte Dateien: 5\n\r\n\rDauer: +[0-9]+\\.[0-9]{2} Min\\.\n\r\\( "
        "*[0-9]+\\.[0-9]{2}/ "
        "Min\\.\\)\n\r");
    EXPECT_TRUE(std::regex_match(summary, text)) << summary;
    EXPECT_EQ(dialogs.texts().back(), summary);
}

TEST_F(Build, QuickUpdateKeepsUnchangedAndTimeShiftedFiles) {
    ASSERT_TRUE(run(true));  // no index yet: a full build, with the rate line
    EXPECT_NE(summary.find("/ Min.)"), std::string::npos);
    // A time-zone change moves file dates by an hour either way.
    indextest::shiftTime(music + "Sampler/ohne Tags.wav", 3600);
    indextest::shiftTime(music + "Sampler/platzhalter.flac", -3600);
    // With both shifts inside the one-hour tolerance, the quick update re-reads nothing.
    ASSERT_TRUE(run(true));
    EXPECT_EQ(counters.added + counters.updated + counters.removed, 0);
    // Nothing was re-read, so the summary has no rate line.
    EXPECT_EQ(summary.find("/ Min.)"), std::string::npos);
    EXPECT_EQ(rows().size(), 8u);
}

TEST_F(Build, UpdateRereadsChangedKeepsPlayCountAndRemovesVanished) {
    ASSERT_TRUE(run(false));
    {
        TDbDynGrid g("edit");
        ASSERT_TRUE(g.db_init(ordner, {"Test"}, 9));
        for (int64_t r = 0; r < g.rowcount(); ++r) {
            dbrowdata row;
            g.db_getrow(r, row);
            if (row[0] == "Solo Gesang") {
                // A play count is set in the index to check that an update keeps it.
                setMediaSubfield(row[3], msf_playcount, "12");
                ASSERT_TRUE(g.db_updaterow(r, row));
            }
        }
    }
    // Two hours is outside the one-hour tolerance, so this file counts as updated.
    indextest::shiftTime(music + "Künstler/CD 2/titel.ogg", 7200);
    // Moving the wav to a new folder counts as one removed and one added file.
    std::filesystem::remove(music + "Sampler/ohne Tags.wav");
    put("indexing/ohne Tags.wav", music + "Neu/neu.wav");
    ASSERT_TRUE(run(true));
    EXPECT_EQ(counters.updated, 1);
    EXPECT_EQ(counters.removed, 1);
    EXPECT_EQ(counters.added, 1);
    auto r = rows();
    EXPECT_EQ(mediaSubfield(r.at("Solo Gesang")[3], msf_playcount), "12");
    EXPECT_FALSE(r.count("ohne Tags"));
    EXPECT_TRUE(r.count("neu"));
    EXPECT_EQ(r.size(), 8u);  // the sheet and its tracks were not added again
}

// Closes the frame on the third event processing that happens while the phase 2 caption is shown.
struct CancelInPhase2 : TStatusframeHost {
    Tstatusframe* frame = nullptr;
    int calls = 0;
    void processEvents() override {
        if (frame && frame->caption() == "lese neue Dateien - Bitte warten" && ++calls == 3) {
            frame->userclose();
        }
    }
};

TEST_F(Build, CancelDuringPhase2KeepsRowsWritten) {
    CancelInPhase2 host;
    // The second argument returns 1, 2, 3 … on successive calls.
    Tstatusframe frame(&host, [n = 0.0]() mutable { return n += 1.0; });
    host.frame = &frame;
    TIndexerstellung e(grid, frame, scanner, verzliste);
    readFolderIntoList(scanner, &e.dateien(), music, true, true, true, true, false);
    EXPECT_FALSE(e.indexerstellung(ordner, "Test", false, defaultPlatzhalter(), {}));
    EXPECT_EQ(dialogs.texts().back(), "Index erstellen/aktualisieren abgebrochen");
    EXPECT_EQ(frame.caption(), "Einlesen abgebrochen");
    EXPECT_EQ(e.dateien().rowcount(), 1);  // memory released
    auto r = rows();
    // Rows written before the cancel stay in the index, but not all eight.
    EXPECT_GE(r.size(), 1u);
    EXPECT_LT(r.size(), 8u);
}

// Calls `at` at the given event processing of phase 2.
struct InPhase2 : TStatusframeHost {
    Tstatusframe* frame = nullptr;
    int when = 1;
    std::function<void()> at;
    int calls = 0;
    void processEvents() override {
        if (frame && frame->caption() == "lese neue Dateien - Bitte warten" && ++calls == when) {
            at();
        }
    }
};

// Whole file as bytes, for byte-for-byte comparison while a build runs.
std::string fileBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A build or update works beside the index: until it is complete, readers find the old index
// as it was, then the new one whole.
TEST_F(Build, TheOldIndexStaysAsItIsUntilTheNewOneIsComplete) {
    ASSERT_TRUE(run(false));
    const std::string file = ordner + "Test.db";
    // A full build and then a quick update, each removing one file and adding another, so the row
    // count stays the same.
    const std::pair<bool, std::string> runs[] = {{false, "Sampler/platzhalter.flac"},
                                                 {true, "Künstler/CD 2/titel.ogg"}};
    for (const auto& [quick, vanished] : runs) {
        const std::string before = fileBytes(file);
        const size_t rowsBefore = rows().size();
        std::filesystem::remove(music + vanished);  // one row fewer, one more:
        // to_string(quick) gives "0" or "1", so each pass adds a file under a new name.
        put("indexing/ohne Tags.wav", music + "Neu/" + std::to_string(quick) + ".wav");
        InPhase2 host;
        Tstatusframe frame(&host);
        host.frame = &frame;
        bool unchanged = false;
        size_t rowsSeen = 0;
        // Runs in the middle of phase 2, while readers must still see the old file byte for byte.
        host.at = [&] {
            unchanged = fileBytes(file) == before;
            rowsSeen = rows().size();
        };
        TIndexerstellung e(grid, frame, scanner, verzliste);
        readFolderIntoList(scanner, &e.dateien(), music, true, true, true, true, false);
        ASSERT_TRUE(e.indexerstellung(ordner, "Test", quick, defaultPlatzhalter(), {})) << quick;
        EXPECT_TRUE(unchanged) << quick;
        EXPECT_EQ(rowsSeen, rowsBefore) << quick;
        EXPECT_EQ(rows().size(), rowsBefore) << quick;
        // The work folder is gone once the new index is in place.
        EXPECT_FALSE(std::filesystem::exists(ordner + ".pktmp")) << quick;
    }
}

// A build killed on the way leaves the old index; the next one clears away what it left.
TEST_F(Build, KilledBuildLeavesTheOldIndex) {
    ASSERT_TRUE(run(false));
    const auto before = rows();
    put("indexing/ohne Tags.wav", music + "Neu/neu.wav");
    // The SIGKILL ends only the forked child. _Exit in the child skips destructors and atexit
    // handlers in case the kill never comes.
    const pid_t child = ::fork();
    if (child == 0) {
        InPhase2 host;
        Tstatusframe frame(&host, [n = 0.0]() mutable { return n += 1.0; });
        host.frame = &frame;
        // The third phase 2 event processing falls in the middle of writing.
        host.when = 3;
        host.at = [] { ::kill(::getpid(), SIGKILL); };
        TIndexerstellung e(grid, frame, scanner, verzliste);
        readFolderIntoList(scanner, &e.dateien(), music, true, true, true, true, false);
        e.indexerstellung(ordner, "Test", false, defaultPlatzhalter(), {});
        std::_Exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The child must have died from the signal; the old rows are intact and .pktmp/Test.db is left
    // behind.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(rows(), before);
    EXPECT_TRUE(std::filesystem::exists(ordner + ".pktmp/Test.db"));
    // The next build clears the leftover and adds the row for neu.wav.
    ASSERT_TRUE(run(false));
    EXPECT_EQ(rows().size(), before.size() + 1);
    EXPECT_FALSE(std::filesystem::exists(ordner + ".pktmp"));
}

TEST_F(Build, UnreadableFileIsLoggedAndSkipped) {
    std::ofstream(music + "Sampler/kaputt.mp3") << std::string(300, 'x');
    // 300 junk bytes that no one may read.
    std::filesystem::permissions(music + "Sampler/kaputt.mp3", std::filesystem::perms::none);
    // Root reads every file: the build runs as another user.
    test::handToChild(tmp.dir());
    // Returns the build result, the last dialog and the status log. The checks below expect "ok"
    // first, the closing prompt second, then the file's path followed by its exception line.
    const auto seen = test::runWithoutRoot([&] {
        const bool ok = run(false);
        const std::vector<std::string> texts = dialogs.texts();
        std::vector<std::string> lines{ok ? "ok" : "failed", texts.empty() ? "" : texts.back()};
        lines.insert(lines.end(), status->log().begin(), status->log().end());
        return lines;
    });
    ASSERT_TRUE(seen);
    ASSERT_GE(seen->size(), 2u + 3u);
    EXPECT_EQ(seen->at(0), "ok");
    EXPECT_EQ(seen->at(1),
              "Bitte Lesen Sie die aufgetretenen Meldungen und schließen Sie dann das Fenster!");
    EXPECT_EQ(seen->at(2), music + "Sampler/kaputt.mp3");
    EXPECT_EQ(seen->at(3).rfind(">Exception beim Einlesen: Fehler beim Laden des Tag ", 0), 0u);
}

TEST(PathLookup, MatchesLikeIndexOfCisAndPrefersExactSpelling) {
    TdynGrid list("l");
    list.setcolcount(1);
    // Two spellings of a.mp3 and the same b path twice.
    for (const char* p : {"/m/a.mp3", "/M/A.MP3", "/m/b.mp3", "/m/b.mp3"}) {
        list.appendvalue(p);
    }
    TPathLookup lookup(list);
    // An exact spelling wins over an earlier case-folded match. Each index is handed out only
    // once.
    EXPECT_EQ(lookup.take("/M/A.MP3"), 1);  // the exact spelling, not the first folded match
    EXPECT_EQ(lookup.take("/m/A.mp3"), 0);  // folded match
    // Both a entries are already taken, so there is no match left.
    EXPECT_EQ(lookup.take("/m/a.mp3"), -1);
    // Duplicates come back in list order, 2 and then 3.
    EXPECT_EQ(lookup.take("/m/b.mp3"), 2);
    EXPECT_EQ(lookup.take("/m/b.mp3"), 3);
    EXPECT_EQ(lookup.take("/m/ä.mp3"), -1);
}

}  // namespace
}  // namespace pk
