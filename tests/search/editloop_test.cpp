// The edit loop: manual previous/next, unattended apply to marked rows, renames, missing files.
#include <gtest/gtest.h>

#include <deque>
#include <fstream>

#include "search/resultgrid/resultgrid_editloop.h"
#include "search/resultgrid/resultgrid_unit.h"
#include "search_test_util.h"

namespace {

using namespace searchtest;

// Runs the tag editor loop over a four-row result list, with a scripted host standing in for the
// editor dialog, the info thread, the group list and the wait. The host records the i_ fields and
// file name each call receives and hands back queued o_ fields. A test can therefore follow which
// rows the loop visited, in what order and with what input. editloop takes the result list, a
// current row it updates, and the host; queued message-box answers steer the questions about
// marked rows.
class FakeHost : public pk::TEditLoopHost {
  public:
    std::deque<pk::RTagEditExt> answers;  // o_ fields the editor returns, in order
    std::vector<pk::RTagEditExt> seen;    // i_ fields it was given
    // File path passed to each tageditor call, in order.
    std::vector<std::string> files;
    // Starts with "Alt" so a group differing only in case can be tested; tageditor expects the
    // loop to pass this list as it stands at each call, including groups added in the meantime.
    std::vector<std::string> groups{"Alt"};
    std::vector<std::string> log;

    void tageditor(const std::string& datei, pk::RTagEditExt& ext,
                   std::vector<std::string>& gruppenarray) override {
        EXPECT_EQ(gruppenarray, groups);
        seen.push_back(ext);
        files.push_back(datei);
        // When the queue runs out, the editor answers with a default-built value.
        pk::RTagEditExt answer = answers.empty() ? pk::RTagEditExt{} : answers.front();
        if (!answers.empty())
            answers.pop_front();
        // Only the o_ fields are copied back, so the i_ fields the loop filled stay as given for
        // seen.
        ext.o_aktion = answer.o_aktion;
        ext.o_anzeigename = answer.o_anzeigename;
        ext.o_gruppen = answer.o_gruppen;
        ext.o_wertung = answer.o_wertung;
        ext.o_dateinameneu = answer.o_dateinameneu;
    }
    void infothreadStoppen() override { log.push_back("stop"); }
    void infothreadStarten() override { log.push_back("start"); }
    bool zusatzinfo(int32_t row, std::string& text) override {
        text = "info " + std::to_string(row);
        // Row 2 reports failure, which makes the loop write its fallback text into that row's
        // information cell.
        return row != 2;
    }
    std::vector<std::string> gruppenliste() override { return groups; }
    void gruppehinzufuegen(const std::string& name) override { groups.push_back(name); }
    bool lokal(std::string&) override { return true; }
    void warten(int32_t ms) override { log.push_back("wait " + std::to_string(ms)); }
};

// o_dateinameneu stays default, so there is no rename unless the caller sets one.
pk::RTagEditExt answer(pk::Rtageditextoutaktion aktion, std::string name = "",
                       std::string gruppen = "", int32_t wertung = 0) {
    pk::RTagEditExt ext;
    ext.o_aktion = aktion;
    ext.o_anzeigename = std::move(name);
    ext.o_gruppen = std::move(gruppen);
    ext.o_wertung = wertung;
    return ext;
}

class EditLoop : public SearchTest {
  protected:
    void SetUp() override {
        SearchTest::SetUp();
        std::vector<Row> rows;
        // Each row gets a real one-byte file, because the loop reports a missing file instead of
        // editing it; the names carry an umlaut to cover non-ASCII paths.
        for (int i = 0; i < 4; ++i) {
            const std::string file = dir.file("Lied " + std::to_string(i) + " ä.mp3");
            std::ofstream(file) << "x";
            rows.push_back({"lied " + std::to_string(i),
                            file,
                            {{pk::msf_groups, "G" + std::to_string(i)}, {pk::msf_rating, "2"}}});
        }
        ASSERT_TRUE(buildIndex(index, dir.path(), "el", rows));
        for (int64_t r = 0; r < 4; ++r)
            result.addhit(r, index.getcell(0, r));
        result.removetrailingempty();
    }
    // index is declared before result because result is built from it.
    pk::TDbDynGrid index{"Backupgrid"};
    pk::TResultGrid result{index};
    FakeHost host;
};

TEST_F(EditLoop, ManualPreviousAndNext) {
    // Next on rows 0 and 1, Prev from row 2 back to row 1, then Cancel there; " Neu A " and
    // "Party/alt" test trimming and group splitting.
    host.answers = {answer(pk::oa_Next, " Neu A ", "Party/alt"), answer(pk::oa_Next, "B"),
                    answer(pk::oa_Prev, "C"), answer(pk::oa_Cancel, "verworfen")};
    int32_t current = 0;
    pk::editloop(result, current, host);
    ASSERT_EQ(host.seen.size(), 4u);
    // i_posinf is the 1-based position over the row count; the Prev step brings row 1 back as
    // "2/4".
    EXPECT_EQ(host.seen[0].i_posinf, "1/4");
    EXPECT_EQ(host.seen[2].i_posinf, "3/4");
    EXPECT_EQ(host.seen[3].i_posinf, "2/4");
    EXPECT_TRUE(host.seen[0].i_prevnext);
    EXPECT_EQ(host.seen[1].i_gruppen, "G1");
    // The groups and rating come from the index row.
    EXPECT_EQ(host.seen[1].i_wertung, 2);
    EXPECT_EQ(current, 1);
    // The name is stored trimmed, behind a two-space prefix.
    EXPECT_EQ(result.grid().getcell(0, 0), "  Neu A");
    EXPECT_EQ(result.grid().getcell(1, 0), "info 0");
    EXPECT_EQ(result.grid().getcell(1, 2), "(geändert)");  // the information could not be built
    EXPECT_EQ(result.grid().getcell(0, 1), "  B");         // Cancel keeps the row as it was
    // "Party/alt" is split at the slash; "alt" matches the existing "Alt" regardless of case, so
    // only "Party" is added.
    EXPECT_EQ(host.groups, (std::vector<std::string>{"Alt", "Party"}));  // "alt" is there
    // The info thread is stopped for the loop and started again after it, with a 250 ms wait in
    // between.
    EXPECT_EQ(host.log, (std::vector<std::string>{"stop", "wait 250", "start"}));
    EXPECT_TRUE(texts().empty());
}

TEST_F(EditLoop, OkWithMarkedRowsAppliesToEachMarkedRow) {
    // Marks rows 0, 2 and 3, so row 1 is skipped in the unattended part.
    result.markrows(0, 0, false);
    result.markrows(2, 3, false);
    // Yes applies the first answer to the marked rows; No declines merging, so groups are replaced
    // and the rating is overwritten.
    dialogs.answers = {pk::DialogButton::Yes, pk::DialogButton::No};
    host.answers = {answer(pk::oa_Ok, "lied 0", "Party", 4), answer(pk::oa_AutoOk, "lied 2"),
                    answer(pk::oa_AutoOk, "lied 3")};
    int32_t current = 0;
    pk::editloop(result, current, host);
    ASSERT_EQ(host.files.size(), 3u);
    EXPECT_EQ(host.files[1], index.getcell(1, 2));
    EXPECT_EQ(host.files[2], index.getcell(1, 3));
    // The No shows up as the overwrite action, with prev/next off for the unattended rows; these
    // rows receive the groups and rating of the Ok answer rather than their own.
    EXPECT_EQ(host.seen[1].i_aktion, pk::ia_AutoOverwriteRating);
    EXPECT_FALSE(host.seen[1].i_prevnext);
    EXPECT_EQ(host.seen[1].i_gruppen, "Party");
    EXPECT_EQ(host.seen[2].i_wertung, 4);
    // A marked row shows the × prefix in place of the two spaces.
    EXPECT_EQ(result.grid().getcell(0, 3), "×lied 3");
    EXPECT_EQ(texts(), (std::vector<std::string>{
                           "Sie haben 3 Dateien markiert, wollen Sie die Bewertung/Gruppe für "
                           "diese Dateien übernehmen?",
                           "Wollen Sie die neuen Gruppen/Wertung mit den ggf. bereits "
                           "zugeordneten zusammenführen?\n\r(Gruppen hizunfügen, Wertung nur "
                           "ggf. erhöhen)\n\rBei Auswahl \"Nein\" werden ggf. zugeordnete "
                           "Gruppen gelöscht und die Wertung überschrieben!"}));
}

TEST_F(EditLoop, RenameMissingFileAndBlankRow) {
    pk::RTagEditExt rename = answer(pk::oa_Cancel);
    // The fake editor only reports the new name; no file is moved on disk.
    rename.o_dateinameneu = dir.file("neu.mp3");
    host.answers = {rename};
    int32_t current = 1;
    pk::editloop(result, current, host);
    EXPECT_EQ(index.getcell(1, 1), dir.file("neu.mp3"));  // the new name is written even on Cancel
    pk::editloop(result, current, host);                  // that file does not exist
    int32_t blank = 9;
    // Row 9 lies outside the list, which gives the search-first message.
    pk::editloop(result, blank, host);
    EXPECT_EQ(texts(), (std::vector<std::string>{
                           "Datei nicht auffindbar!\n\r\n\r" + dir.file("neu.mp3"),
                           "Sie müssen zuerst über die Suchfunktion Mediendateien suchen!"}));
}

}  // namespace
