// Sorting and shuffling the result grid: keys by kind, order, stability, and the command's checks.
#include <gtest/gtest.h>

#include "platform/actiontrace.h"
#include "search/resultgrid/resultgrid_sort.h"
#include "search/resultgrid/resultgrid_unit.h"
#include "search_test_util.h"

namespace {

using namespace searchtest;
using Names = std::vector<std::string>;

// Writes "info"+row into the info column so tests can see every column travel with its row;
// removing the trailing blank row makes rowcount equal the number of hits.
class ResultGridSort : public SearchTest {
  protected:
    void fill(const std::vector<Row>& rows) {
        ASSERT_TRUE(buildIndex(index, dir.path(), "sort", rows));
        for (int64_t r = 0; r < static_cast<int64_t>(rows.size()); ++r) {
            result.addhit(r, index.getcell(0, r));
            result.grid().setcell(pk::kRgColInfo, static_cast<int32_t>(r),
                                  "info" + std::to_string(r));
        }
        result.removetrailingempty();
    }
    Names names() const {
        Names out;
        for (int32_t r = 0; r < result.rowcount(); ++r) {
            out.push_back(result.displayname(r));
        }
        return out;
    }
    // No random source is passed because only shuffling draws from it.
    void sorted(int art, bool aufsteigend) { pk::sortresultgrid(result, art, aufsteigend, {}); }

    pk::TDbDynGrid index{"Backupgrid"};
    pk::TResultGrid result{index};
};

// Keys are trimmed and upper-cased ("ä" to "Ä", "ß" and "×" unchanged); length, sample and bit
// rate are zero-padded to nine characters with the digits only ("44.1 kHz" gives 441), track and
// bpm to two, and the date is reordered to year-month-day.
TEST_F(ResultGridSort, KeysByKind) {
    const std::string metadaten = meta(Row{"",
                                           "",
                                           {{pk::msf_album, "  Abbey Road "},
                                            {pk::msf_duration, "3:07"},
                                            {pk::msf_samplerate, "44.1 kHz"},
                                            {pk::msf_bitrate, "320 kbit/s"},
                                            {pk::msf_filedate, "31.12.1999 23:59:59"},
                                            {pk::msf_track, "7"},
                                            {pk::msf_genre, "größe"},
                                            {pk::msf_bpm, "9"},
                                            {pk::msf_playcount, "12"}}});
    const std::string pfad = "/Musik/Älter/lied.Mp3 ";
    const struct {
        int art;
        std::string key;
    } cases[] = {
        {pk::rs_name, "×ÄRGER ß"},     {pk::rs_album, "ABBEY ROAD"},
        {pk::rs_laenge, "000003:07"},  {pk::rs_samplerate, "000000441"},
        {pk::rs_bitrate, "000000320"}, {pk::rs_verzeichnis, "/MUSIK/ÄLTER/"},
        {pk::rs_wertung, ""},          {pk::rs_datum, "1999-12-31"},
        {pk::rs_track, "07"},          {pk::rs_genre, "GRÖßE"},
        {pk::rs_dateityp, ".MP3"},     {pk::rs_bpm, "09"},
        {pk::rs_abspielzaehler, "12"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pk::sortkey(c.art, " ×ärger ß ", pfad, metadaten), c.key) << c.art;
    }
    // Only the full "dd.mm.yyyy hh:mm:ss" form is reordered; shorter forms keep their text,
    // trimmed and cut before the time.
    EXPECT_EQ(pk::datumskey("01.01.2000 00:00:00"), "2000-01-01");
    EXPECT_EQ(pk::datumskey(" 1.1.2000 12:00"), "1.1.2000");
    EXPECT_EQ(pk::datumskey("31.12.99"), "31.12.99");
    EXPECT_EQ(pk::datumskey("aa.bb.cccc"), "aa.bb.cccc");
}

// Keys compare by character code after upper-casing: digits before capitals, "10" before "2", and
// "ÄPFEL" (C3 84) before "ÖL" (C3 96), both after "ZEBRA".
TEST_F(ResultGridSort, NamesByCharacterCodeWithUmlautsAndNumbers) {
    fill({{"Zebra", "/m/1.mp3", {}},
          {"äpfel", "/m/2.mp3", {}},
          {"Apfel", "/m/3.mp3", {}},
          {"2 Songs", "/m/4.mp3", {}},
          {"10 Songs", "/m/5.mp3", {}},
          {"Öl", "/m/6.mp3", {}}});
    sorted(pk::rs_name, true);
    EXPECT_EQ(names(), (Names{"10 Songs", "2 Songs", "Apfel", "Zebra", "äpfel", "Öl"}));
    // Every column moves with its row.
    EXPECT_EQ(result.grid().getcell(pk::kRgColInfo, 2), "info2");
    EXPECT_EQ(result.grid().getcell(pk::kRgColRef, 2), "2");
    EXPECT_EQ(result.lesedaten(pk::ld_pfad, 3), "/m/1.mp3");
    sorted(pk::rs_name, false);
    EXPECT_EQ(names(), (Names{"Öl", "äpfel", "Zebra", "Apfel", "2 Songs", "10 Songs"}));
}

// The padded keys make text order equal value order: 000009:59 < 000010:00 < 000125:03, and
// 1999-06-15 < 1999-12-31 < 2000-01-01.
TEST_F(ResultGridSort, DatesDurationsAndRatesCompareAsValues) {
    fill({{"neu",
           "/m/a.ogg",
           {{pk::msf_filedate, "01.01.2000 00:00:00"},
            {pk::msf_duration, "125:03"},
            {pk::msf_samplerate, "8000 Hz"}}},
          {"alt",
           "/m/b.flac",
           {{pk::msf_filedate, "31.12.1999 23:59:59"},
            {pk::msf_duration, "9:59"},
            {pk::msf_samplerate, "44100 Hz"}}},
          {"mitte",
           "/m/c.MP3",
           {{pk::msf_filedate, "15.06.1999 12:00:00"},
            {pk::msf_duration, "10:00"},
            {pk::msf_samplerate, "22050 Hz"}}}});
    sorted(pk::rs_datum, true);
    EXPECT_EQ(names(), (Names{"mitte", "alt", "neu"}));
    sorted(pk::rs_laenge, true);
    EXPECT_EQ(names(), (Names{"alt", "mitte", "neu"}));
    sorted(pk::rs_samplerate, false);
    EXPECT_EQ(names(), (Names{"alt", "mitte", "neu"}));
    sorted(pk::rs_dateityp, true);
    EXPECT_EQ(names(), (Names{"alt", "mitte", "neu"}));  // .FLAC, .MP3, .OGG
}

// "Rock", "rock" and "POP", "Pop" give equal keys, and equal rows keep their first order even when
// sorting descending.
TEST_F(ResultGridSort, EqualKeysKeepTheirOrderInBothDirections) {
    fill({{"r1", "/m/1", {{pk::msf_genre, "Rock"}}},
          {"p1", "/m/2", {{pk::msf_genre, "Pop"}}},
          {"r2", "/m/3", {{pk::msf_genre, "rock"}}},
          {"p2", "/m/4", {{pk::msf_genre, "POP"}}},
          {"r3", "/m/5", {{pk::msf_genre, "Rock"}}}});
    sorted(pk::rs_genre, true);
    EXPECT_EQ(names(), (Names{"p1", "p2", "r1", "r2", "r3"}));
    sorted(pk::rs_genre, false);
    EXPECT_EQ(names(), (Names{"r1", "r2", "r3", "p1", "p2"}));
}

// Each row i is swapped with the row the source returns: with 0 every time, a b c d becomes b a c
// d, then c a b d, then d a b c. The source is asked once per row with the row count, 4.
TEST_F(ResultGridSort, ShuffleSwapsEachRowWithOneFromTheRandomSource) {
    fill({{"a", "/m/1", {}}, {"b", "/m/2", {}}, {"c", "/m/3", {}}, {"d", "/m/4", {}}});
    std::vector<uint32_t> asked;
    const pk::PcbRandom first = [&asked](uint32_t n) {
        asked.push_back(n);
        return 0u;
    };
    pk::sortresultgrid(result, pk::rs_mischen, true, first);
    EXPECT_EQ(names(), (Names{"d", "a", "b", "c"}));
    EXPECT_EQ(asked, (std::vector<uint32_t>{4, 4, 4, 4}));
    // Row 0 now holds hit "d", whose reference to index row 3 moved along.
    EXPECT_EQ(result.grid().getcell(pk::kRgColRef, 0), "3");

    // A trailing blank row stays where it is.
    result.grid().setrowcount(5);
    const pk::PcbRandom last = [](uint32_t n) { return n - 1; };
    pk::sortresultgrid(result, pk::rs_mischen, true, last);
    EXPECT_EQ(result.rowcount(), 5);
    EXPECT_TRUE(result.isblank(4));
    // mischorder gives the order for four rows directly from the same source.
    EXPECT_EQ(pk::mischorder(4, false, last), (std::vector<int32_t>{2, 0, 1, 3}));
}

// Both refusals show their message and return false before any wait starts; a sort that runs
// starts and ends the wait once each, clears the highlight to -1 and traces trefferText with the
// sort kind.
TEST_F(ResultGridSort, CommandChecksTracesAndClearsTheHighlight) {
    pk::test::TempDir traceDir("pktrace");
    ASSERT_TRUE(pk::traceStart("Test", traceDir.path()));
    fill({{"b", "/m/1", {}}, {"a", "/m/2", {}}});
    // Leaves a single row, which is fewer than the two a sort needs.
    result.grid().setrowcount(1);
    pk::RSortCommandEnv env;
    int waits = 0;
    env.warteStart = [&waits] { ++waits; };
    env.warteEnde = [&waits] { ++waits; };
    env.trefferText = "2 Dat.";
    EXPECT_FALSE(pk::sortcommand(result, pk::rs_name, true, env));
    // Brings the grid back to two hits so only the unread-files check can refuse.
    result.grid().setrowcount(2);
    result.addhit(1, "a");
    result.removetrailingempty();
    env.alleEingelesen = false;
    EXPECT_FALSE(pk::sortcommand(result, pk::rs_name, true, env));
    EXPECT_EQ(texts(), (Names{"Sortieren ist erst ab mind. zwei Einträgen im Suchergebnis möglich!",
                              "Es wurden noch nicht alle Dateien eingelesen, bitte versuchen Sie "
                              "es später noch einmal!"}));
    EXPECT_EQ(waits, 0);

    env.alleEingelesen = true;
    result.grid().sethighlightrow(1);
    EXPECT_TRUE(pk::sortcommand(result, pk::rs_name, true, env));
    EXPECT_EQ(names(), (Names{"a", "b"}));
    EXPECT_EQ(result.grid().highlightrow(), -1);
    EXPECT_EQ(waits, 2);
    EXPECT_NE(
        pk::traceDump().find("Einträge in Suchergebnis sortieren\n\r2 Dat. -> Sortiere nach:1"),
        std::string::npos);
    pk::traceEnd(true);

    // Handed to a runner (the window's worker): nothing moves until it runs the work, and the
    // wait ends after it.
    std::function<void()> work, done;
    env.run = [&](std::function<void()> w, std::function<void()> d) {
        work = std::move(w);
        done = std::move(d);
    };
    // With a runner set, the command returns true at once with the wait started; the rows move
    // only in work(), and done() ends the wait.
    EXPECT_TRUE(pk::sortcommand(result, pk::rs_name, false, env));
    EXPECT_EQ(names(), (Names{"a", "b"}));
    EXPECT_EQ(waits, 3);
    work();
    EXPECT_EQ(names(), (Names{"b", "a"}));
    done();
    EXPECT_EQ(waits, 4);
}

}  // namespace
