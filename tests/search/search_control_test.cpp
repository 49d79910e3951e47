// Load and search: index selection, loading on demand, history and the no-index question.
#include <gtest/gtest.h>

#include <filesystem>

#include "indexing/indexverwaltung_unit.h"
#include "search/query/search_control.h"
#include "search/resultgrid/resultgrid_unit.h"
#include "search_test_util.h"

namespace {

using namespace searchtest;

// The index "Musik" is written under dir/index/ and closed with db_done before refresh, so the
// management finds it; the two callbacks only count calls.
class SearchControl : public SearchTest {
  protected:
    void SetUp() override {
        SearchTest::SetUp();
        std::filesystem::create_directories(dir.path() + "index");
        pk::TDbDynGrid writer("writer");
        ASSERT_TRUE(buildIndex(
            writer, dir.path() + "index/", "Musik",
            {{"The Beatles - Help", "/m/help.mp3", {}}, {"Nena - Leuchtturm", "/m/nena.mp3", {}}}));
        writer.db_done();
        verwaltung.refresh(false);
        steuerung.albumgridleeren = [this] { ++albumLeer; };
        steuerung.indexerstellen = [this] { ++erstellen; };
    }

    // dir.path() ends with a slash, which the first argument drops.
    pk::TIndexverwaltung verwaltung{dir.path().substr(0, dir.path().size() - 1), dir.path()};
    pk::TDbDynGrid index{"Backupgrid"};
    pk::TResultGrid result{index};
    pk::TSuchsteuerung steuerung{verwaltung, index, result};
    int albumLeer = 0;
    int erstellen = 0;
};

// An empty term returns "0 Dat." without asking; the No answer creates nothing and the Yes answer
// calls indexerstellen once.
TEST_F(SearchControl, NoIndexAsksToScanTheDrives) {
    verwaltung.selection().selected = std::string(pk::kKeinIndex);
    dialogs.answers = {pk::DialogButton::No, pk::DialogButton::Yes};
    EXPECT_EQ(steuerung.ladenundsuchen("", {}, false, nullptr), "0 Dat.");  // empty: no question
    EXPECT_EQ(steuerung.ladenundsuchen("help", {}, false, nullptr), "0 Dat.");
    EXPECT_EQ(erstellen, 0);
    steuerung.ladenundsuchen("help", {}, false, nullptr);
    EXPECT_EQ(erstellen, 1);
    EXPECT_EQ(texts(), std::vector<std::string>(2,
                                                "Es ist zur Zeit kein Index geladen,\n\r"
                                                "möchten Sie jetzt Ihre Datenträger nach "
                                                "Mediendateien durchsuchen lassen?"));
}

// The first search loads the index and clears the album grid once; "*" hits both rows.
TEST_F(SearchControl, LoadsOnDemandAndKeepsTheHistory) {
    verwaltung.selection().selected = "Musik";
    std::vector<std::string> verlauf;
    EXPECT_EQ(steuerung.ladenundsuchen("beatles", {}, false, &verlauf), "1 Dat.");
    EXPECT_GE(index.db_getmode(), 1);
    EXPECT_EQ(albumLeer, 1);  // emptied by the load
    EXPECT_EQ(steuerung.ladenundsuchen("*", {}, false, &verlauf), "2 Dat.");
    EXPECT_EQ(steuerung.ladenundsuchen("Gruppe:x", {U'w'}, false, &verlauf), "0 Dat.");
    // The history lists the newest term first, and the search with no hits was not added.
    EXPECT_EQ(verlauf, (std::vector<std::string>{"*", "beatles"}));
    // Closing unloads the index and leaves only the blank row in the result.
    steuerung.schliessen();
    EXPECT_LT(index.db_getmode(), 1);
    EXPECT_EQ(result.rowcount(), 1);
    verwaltung.selection().selected = "Fehlt";
    // A name with no index gives an empty text and loads nothing.
    EXPECT_EQ(steuerung.ladenundsuchen("beatles", {}, false, &verlauf), "");
    EXPECT_LT(index.db_getmode(), 1);
}

}  // namespace
