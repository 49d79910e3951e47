// The row walk: sources, methods, filters, file kind, hit limit and the memory modes.
#include <gtest/gtest.h>

#include "search/query/search_unit.h"
#include "search/resultgrid/resultgrid_unit.h"
#include "search_test_util.h"

namespace {

using namespace searchtest;
using pk::msf_album;
using pk::msf_genre;
using pk::msf_groups;
using pk::msf_rating;
using pk::msf_year;

// Fixture rows; each row's position is the index row number the tests expect back. The cases here
// are a .avi video (4), a path without extension (5), a .cue sheet (7), an upper-case .WAV (6),
// umlauts (2), a five-digit year (3) and rows lacking rating or group fields.
const std::vector<Row> kRows = {
    {"The Beatles - Help",
     "/m/Beatles/Help!/01 Help.mp3",
     {{msf_album, "Help!"},
      {msf_genre, "Rock"},
      {msf_rating, "5"},
      {msf_groups, "Party/Oldies"},
      {msf_year, "1965"}}},
    {"Beatles Tribute - Yesterday",
     "/m/Tribute/CD1/02.flac",
     {{msf_genre, "Pop"}, {msf_rating, "3"}, {msf_groups, "Oldies"}, {msf_year, "1982"}}},
    {"Die Ärzte - Schrei nach Liebe",
     "/m/Ärzte/Die Bestie/03.ogg",
     {{msf_album, "Die Bestie"}, {msf_genre, "Punk"}, {msf_year, "1993"}}},
    {"love love me do", "/m/x/love.mp3", {{msf_genre, "Rock"}, {msf_year, "19850"}}},
    {"Video clip beatles", "/m/v/clip.avi", {}},
    {"noext beatles", "/m/noext", {}},
    {"Queen - Bohemian Rhapsody",
     "/m/q/bo.WAV",
     {{msf_rating, "4"}, {msf_groups, "Party"}, {msf_year, "1975"}}},
    {"Beatles - Something [CUE 01]", "/m/c/sheet.cue", {}},
};

class Search : public SearchTest {
  protected:
    void SetUp() override {
        SearchTest::SetUp();
        // ASSERT stops the test when the index can't be built, so no search runs on an empty grid.
        ASSERT_TRUE(buildIndex(index, dir.path(), "test", kRows, mode()));
    }
    // Subclasses override this to attach the same rows in another memory mode.
    virtual uint8_t mode() const { return pk::kMemModeAll; }

    // Index rows of the hits, in grid order.
    std::vector<int64_t> run(const std::string& term, pk::RSuchoptionen opt) {
        // Clearing first keeps hits of the previous run out of this one's list.
        result.clear();
        // last keeps the whole outcome so tests can check treffer and ende afterwards.
        last = pk::suche(index, result, term, opt);
        std::vector<int64_t> refs;
        for (int32_t r = 0; r < result.rowcount(); ++r) {
            // A search without hits leaves one blank row (see MethodsOnTitleArtist); skipping
            // blanks turns that into an empty vector.
            if (!result.isblank(r)) {
                refs.push_back(std::stoll(result.grid().getcell(pk::kRgColRef, r)));
            }
        }
        return refs;
    }
    // The four letters are source, method, file kind and album key, in that order; the tests show
    // 'u' needs every word, 'o' any word and 'n' accepts "beatls" for "beatles".
    static pk::RSuchoptionen opt(char32_t quelle, char32_t verfahren = U'g', char32_t nach = U'a',
                                 char32_t album = U't') {
        return {quelle, verfahren, nach, album};
    }

    pk::TDbDynGrid index{"Backupgrid"};
    pk::TResultGrid result{index};
    pk::RSuchergebnis last;
};

using V = std::vector<int64_t>;

// File kind 'a' keeps the .mp3, .flac, .ogg, .WAV and .cue rows; 'v' keeps only the .avi; 'l'
// keeps both, and the row without extension matches under none.
TEST_F(Search, MethodsOnTitleArtist) {
    EXPECT_EQ(run("beatles", opt(U't')), (V{0, 1, 7}));  // video and extension-less rows drop
    EXPECT_EQ(run("\"beatles", opt(U't')), (V{1, 7}));   // anchored at the field's start
    EXPECT_EQ(run("help\"", opt(U't')), (V{0}));         // anchored at its end
    EXPECT_EQ(run("love love", opt(U't', U'u')), (V{3}));
    EXPECT_EQ(run("love love love", opt(U't', U'u')), V{});  // one occurrence serves one word
    EXPECT_EQ(run("hilfe queen ärzte", opt(U't', U'o')), (V{2, 6}));
    // Upper-case "ÄRZTE" finds "Ärzte", so case folding covers umlauts too.
    EXPECT_EQ(run("ÄRZTE schrei", opt(U't', U'u')), (V{2}));
    EXPECT_EQ(run("beatls", opt(U't', U'n')), (V{0, 1, 7}));
    EXPECT_EQ(run("zzz", opt(U't', U'n')), V{});
    EXPECT_EQ(last.treffer, 0);
    EXPECT_EQ(result.rowcount(), 1);  // the blank row stays when nothing was found
}

TEST_F(Search, StarAndFileKinds) {
    EXPECT_EQ(run("*", opt(U't', U'g', U'a')), (V{0, 1, 2, 3, 6, 7}));
    EXPECT_EQ(run("*", opt(U'g', U'o', U'v')), (V{4}));
    EXPECT_EQ(run("*", opt(U'a', U'n', U'l')), (V{0, 1, 2, 3, 4, 6, 7}));
    EXPECT_EQ(result.rowcount(), 7);  // the trailing empty row is gone
    EXPECT_EQ(pk::trefferanzeige(result), "7 Dat.");
}

TEST_F(Search, DeletedRowsNeverHit) {
    // The remaining rows keep their numbers: row 1 stays 1, nothing shifts up.
    ASSERT_TRUE(index.db_delrow(0));
    EXPECT_EQ(run("*", opt(U't', U'g', U'l')), (V{1, 2, 3, 4, 6, 7}));
    EXPECT_EQ(run("\"\"", opt(U't')), V{});  // its empty name does not match an empty field
}

TEST_F(Search, GenreAlbumAndAllSources) {
    EXPECT_EQ(run("rock", opt(U'g')), (V{0, 3}));
    EXPECT_EQ(run("\"rock\"", opt(U'l')), (V{0, 3}));
    EXPECT_EQ(run("help", opt(U'a', U'g', U'a', U't')), (V{0}));
    // Album key 'v' uses the folder name and skips a disc folder, so /m/Tribute/CD1/02.flac gives
    // "Tribute".
    EXPECT_EQ(run("\"tribute\"", opt(U'a', U'g', U'a', U'v')), (V{1}));  // above the disc folder
    // Key 'l' is both names quoted, here "\"Die Bestie\" \"Die Bestie\"", matched ignoring case.
    EXPECT_EQ(run("\"die bestie\" \"die bestie\"", opt(U'a', U'g', U'a', U'l')), (V{2}));
    // An unknown key letter gives an empty key, which nothing matches.
    EXPECT_EQ(run("bestie", opt(U'a', U'g', U'a', U'x')), V{});
}

TEST_F(Search, FurtherFilters) {
    // Ratings 5, 3 and 4 reach at least 3; rows without a rating never do.
    EXPECT_EQ(run("Wertung mind.: 3", opt(U'w')), (V{0, 1, 6}));
    EXPECT_EQ(run("Wertung genau: 3", opt(U'w')), (V{1}));
    // Groups are split at '/', so "Party/Oldies" matches both Oldies and party, ignoring case.
    EXPECT_EQ(run("Gruppe:Oldies", opt(U'w')), (V{0, 1}));
    EXPECT_EQ(run("Gruppe:party", opt(U'w')), (V{0, 6}));
    EXPECT_EQ(run("Genre: Punk", opt(U'w')), (V{2}));
    EXPECT_EQ(run("kein Filter", opt(U'w')), V{});
    EXPECT_TRUE(dialogs.queries.empty());
}

TEST_F(Search, TypedGenreAndYear) {
    // Answers are taken in order: "198*", then " punk " (trimmed, any case), then nullopt, which
    // cancels the third search.
    dialogs.inputs = {"198*", " punk ", std::nullopt};
    EXPECT_EQ(run("Jahr: <Eingabe>", opt(U'w')), (V{1}));  // 1982, not the five-digit 19850
    EXPECT_EQ(run("Genre: <Eingabe>", opt(U'w')), (V{2}));
    EXPECT_EQ(run("Jahr: <Eingabe>", opt(U'w')), V{});
    EXPECT_EQ(last.ende, pk::Suchende::abgebrochen);
    ASSERT_EQ(dialogs.queries.size(), 3u);
    EXPECT_EQ(dialogs.queries[0].caption, "Suche");
    EXPECT_EQ(dialogs.queries[0].prompt, "Bitte 4-stelliges Jahr eingeben: (198* möglich)");
    EXPECT_EQ(dialogs.queries[1].prompt, "Bitte geben Sie das gesuchte Genre ein:");
}

class SearchFromFile : public Search {
  protected:
    uint8_t mode() const override { return pk::kMemModeHeader; }
};

// Columns 1 and 3 come from the file in memory mode 5: the hits are the same.
TEST_F(SearchFromFile, SameHitsAsInMemory) {
    EXPECT_EQ(run("beatles", opt(U't')), (V{0, 1, 7}));
    EXPECT_EQ(run("rock", opt(U'l', U'o')), (V{0, 3}));
    EXPECT_EQ(run("Gruppe:Party", opt(U'w')), (V{0, 6}));
    EXPECT_EQ(run("*", opt(U'a', U'g', U'v', U'v')), (V{4}));
}

// 1001 "A" entries per row over 500 rows make 500500 entries, above the 500000 the message names;
// texts() holds that message exactly once.
TEST_F(SearchTest, HitLimitStopsOnceWithFirstHitsKept) {
    std::string groups;
    for (int i = 0; i < 1001; ++i) {
        groups += i ? "/A" : "A";
    }
    std::vector<Row> rows(500, Row{"viel", "/m/a.mp3", {{msf_groups, groups}}});
    pk::TDbDynGrid index("Backupgrid");
    ASSERT_TRUE(buildIndex(index, dir.path(), "gross", rows));
    pk::TResultGrid result(index);
    pk::RSuchergebnis r = pk::suche(index, result, "Gruppe:A", {U'w', U'g', U'a', U't'});
    EXPECT_EQ(r.ende, pk::Suchende::trefferlimit);
    EXPECT_EQ(result.rowcount(), pk::kTrefferlimit);
    // The last row within the limit is a real hit, not a blank.
    EXPECT_FALSE(result.isblank(pk::kTrefferlimit - 1));
    EXPECT_EQ(texts(), std::vector<std::string>{
                           "Die Suche ergab über 500000 Treffer, bitte schränken Sie die "
                           "Suchbedingung ein!"});
}

TEST(SearchHistory, NewestFirstCaseInsensitiveAtMostFifty) {
    std::vector<std::string> liste = {"Beatles", "", "Queen"};
    // The equal term, ignoring case and surrounding spaces, replaces "Beatles" at the front
    // instead of being added, so the size stays 3.
    pk::suchbegriffmerken(liste, " BEATLES ");
    EXPECT_EQ(liste, (std::vector<std::string>{" BEATLES ", "", "Queen"}));
    // The selection drops empty entries.
    EXPECT_EQ(pk::suchbegriffauswahl(liste), (std::vector<std::string>{" BEATLES ", "Queen"}));
    for (int i = 0; i < 60; ++i) {
        pk::suchbegriffmerken(liste, "t" + std::to_string(i));
    }
    // Sixty new terms cap the list at 50, with the newest first.
    EXPECT_EQ(liste.size(), 50u);
    EXPECT_EQ(liste.front(), "t59");
}

TEST(SearchFilterList, OrderAndForms) {
    const std::vector<std::string> liste = pk::filterliste({"Oldies", "Party"});
    // Four "mind." ratings, five exact ones, the year input, one entry per group, the genre input,
    // then 148 genres; index 13 is the first named genre.
    ASSERT_EQ(liste.size(), 4u + 5u + 1u + 2u + 1u + 148u);
    EXPECT_EQ(liste[0], "Wertung mind.: 1");
    EXPECT_EQ(liste[4], "Wertung genau: 1");
    EXPECT_EQ(liste[9], "Jahr: <Eingabe>");
    EXPECT_EQ(liste[10], "Gruppe:Oldies");
    EXPECT_EQ(liste[12], "Genre: <Eingabe>");
    EXPECT_EQ(liste[13].rfind("Genre: ", 0), 0u);
}

TEST(SearchAlbumKey, Modes) {
    EXPECT_EQ(pk::albumkey("Help!", "/m/B/CD2/x.mp3", U't'), "Help!");
    EXPECT_EQ(pk::albumkey("Help!", "/m/B/CD2/x.mp3", U'v'), "B");
    EXPECT_EQ(pk::albumkey("Help!", "/m/B/x.mp3", U'l'), "\"Help!\" \"B\"");
    EXPECT_EQ(pk::albumkey("Help!", "/m/B/x.mp3", U'q'), "");
}

}  // namespace
