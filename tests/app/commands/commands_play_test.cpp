// Play, append and pre-listen from the result grid.
#include <gtest/gtest.h>

#include "app/maincommands_port.h"
#include "tests/app/commands/commands_fixture.h"

namespace pk::test {
namespace {

using Texts = std::vector<std::string>;
// The hint that each row command shows when the result grid has no rows.
constexpr const char* kErstSuchen = "Sie müssen zuerst über die Suchfunktion Mediendateien suchen!";

// With current row 1, play(0) highlights that row and starts the target player with only its class
// and the file. It also records one play as display name, path and row.
TEST_F(CommandsTest, PlayHighlightsTheRowAndHandsItToTheTargetPlayer) {
    build();
    window_.current = 1;
    commands_->play(0);
    EXPECT_EQ(result_.grid().highlightrow(), 1);
    ASSERT_EQ(launcher_.starts.size(), 1u);
    EXPECT_EQ(launcher_.starts[0].program, konfig().MP3PLAYER);
    EXPECT_EQ(launcher_.starts[0].args, (Texts{"/CLASS=" + konfig().NAMEPLAYER1, files_[1]}));
    EXPECT_EQ(host_.recorded.plays, (Texts{"Zwei|" + files_[1] + "|1"}));
    EXPECT_TRUE(traced("Datei abspielen: " + files_[1]));

    // Destinations 1 and 2 append to that player's list; others count as the target.
    commands_->play(2);
    // Destination 2 adds the file to the second player's list with /ADD rather than starting it.
    EXPECT_EQ(launcher_.starts[1].args,
              (Texts{"/CLASS=" + konfig().NAMEPLAYER2, "/ADD", files_[1]}));
    // An unknown destination such as 7 yields the same arguments as destination 0.
    commands_->play(7);
    EXPECT_EQ(launcher_.starts[2].args, launcher_.starts[0].args);
    EXPECT_TRUE(dialogs_.texts().empty());
}

// Row 0 stores 4200 as its sync position and row 1 stores "x". Only the one call with the setting
// on and a numeric value should reach the playing deck.
TEST_F(CommandsTest, PlaySetsTheStoredSyncPositionOnlyWhenConfigured) {
    build(
        {{"Eins", files_[0], {{msf_syncpos, "4200"}}}, {"Zwei", files_[1], {{msf_syncpos, "x"}}}});
    auto deck = serve(TPlayerSlot::Player1);
    deck->status = kStatusPlaying;
    window_.current = 0;
    commands_->play(0);
    // With synchronisationspos still off, playing row 0 sends no position even though one is
    // stored.
    EXPECT_TRUE(deck->values(106).empty());
    konfig().synchronisationspos = true;
    commands_->play(0);
    window_.current = 1;
    commands_->play(0);
    // Three plays yield one value. The first came before the setting was on, and row 1's "x" is
    // not a number.
    EXPECT_EQ(deck->values(106), (std::vector<int64_t>{4200}));
}

// With the warning on and player 1 playing, a No answer stops the command before anything is
// launched or counted.
TEST_F(CommandsTest, PlayWarningRefusedHandsNothingOver) {
    build();
    konfig().playwarnung = true;
    protocol_->state().slot(TPlayerSlot::Player1).status = kStatusPlaying;
    dialogs_.answers = {DialogButton::No};
    commands_->play(0);
    EXPECT_EQ(dialogs_.texts(),
              (Texts{"Achtung: der angesprochene Player läuft derzeit, sind Sie sicher?"}));
    EXPECT_TRUE(launcher_.starts.empty());
    EXPECT_TRUE(host_.recorded.plays.empty());
}

// With the double-click setting off, Enter appends with /ADD and leaves the highlight at -1; it
// still records a play. With it on, Enter starts the file and highlights its row.
TEST_F(CommandsTest, EnterPlaysOrAppendsByTheDoubleClickSetting) {
    build();
    window_.current = 2;
    konfig().DOPPELKLICKMP3STARTEN = false;
    commands_->activate();
    ASSERT_EQ(launcher_.starts.size(), 1u);
    EXPECT_EQ(launcher_.starts[0].args,
              (Texts{"/CLASS=" + konfig().NAMEPLAYER1, "/ADD", files_[2]}));
    EXPECT_EQ(result_.grid().highlightrow(), -1);
    EXPECT_EQ(host_.recorded.plays, (Texts{"Drei|" + files_[2] + "|2"}));
    EXPECT_TRUE(traced("Datei an Playliste anfügen: " + files_[2]));

    konfig().DOPPELKLICKMP3STARTEN = true;
    commands_->activate();
    EXPECT_EQ(launcher_.starts[1].args, (Texts{"/CLASS=" + konfig().NAMEPLAYER1, files_[2]}));
    EXPECT_EQ(result_.grid().highlightrow(), 2);
}

// While the internal playlist is shown, append hands it the path, the display name and the info
// column text, and no player is launched. The append still counts as one play.
TEST_F(CommandsTest, AppendGoesToTheInternalPlaylistWhenItIsShown) {
    build();
    window_.shown = true;
    window_.current = 0;
    result_.grid().setcell(kRgColInfo, 0, "3:07");
    result_.markrows(0, 0, false);
    commands_->append();
    EXPECT_EQ(window_.playlist, (Texts{files_[0] + "|Eins|3:07"}));
    EXPECT_TRUE(launcher_.starts.empty());
    EXPECT_EQ(host_.recorded.plays.size(), 1u);

    window_.appendError = "Liste voll";
    commands_->append();
    // The window's error text follows a fixed prefix, joined by "\n\r".
    EXPECT_EQ(dialogs_.texts(), (Texts{"Fehler beim Hinzufügen zur Playliste!\n\rListe voll"}));
}

// Row 2 is marked before row 0, yet the files go out as row 0 then row 2. Each file gets a 100 ms
// pause and one tick between the wait panel turning on and off.
TEST_F(CommandsTest, AppendMarkedWaitsAfterEachFileAndAllShownTakesEveryRowOnce) {
    build();
    result_.markrows(2, 2, false);
    result_.markrows(0, 0, false);
    commands_->appendMarked();
    ASSERT_EQ(launcher_.starts.size(), 2u);
    EXPECT_EQ(launcher_.starts[0].args.back(), files_[0]);
    EXPECT_EQ(launcher_.starts[1].args.back(), files_[2]);
    EXPECT_EQ(sleeps_, (std::vector<int64_t>{100, 100}));
    EXPECT_EQ(window_.events, (Texts{"wait on", "tick", "tick", "wait off"}));
    EXPECT_TRUE(traced("Alle Dateien an Playliste anfügen"));

    // All three shown rows are added whether marked or not, taking the starts from 2 to 5.
    commands_->appendAllShown();
    EXPECT_EQ(launcher_.starts.size(), 5u);
    commands_->appendMarked();  // the all-shown flag held for one run only
    // Only the two marked rows again, taking the starts from 5 to 7.
    EXPECT_EQ(launcher_.starts.size(), 7u);

    // The internal playlist: no pause; an error ends the run with one warning.
    window_.shown = true;
    sleeps_.clear();
    // Three rows reach the internal playlist without any pause.
    commands_->appendAllShown();
    EXPECT_EQ(window_.playlist.size(), 3u);
    EXPECT_TRUE(sleeps_.empty());
    window_.appendError = "Liste voll";
    commands_->appendAllShown();
    // Three rows fail, but the run stops at the first error, so a single warning appears.
    EXPECT_EQ(dialogs_.texts(), (Texts{"Fehler beim Hinzufügen zur Playliste!\n\rListe voll"}));
}

// Starting from highlight 2: next stays on the last row, then the three previous calls play rows
// 1, 0 and 0 again. That makes four starts, and each one focuses the grid.
TEST_F(CommandsTest, PreviousNextAndContinuousPlayFollowTheHighlight) {
    build();
    result_.grid().sethighlightrow(2);
    commands_->next();  // the last row stays
    commands_->previous();
    commands_->previous();
    commands_->previous();  // row 0 stays
    EXPECT_EQ(result_.grid().highlightrow(), 0);
    ASSERT_EQ(launcher_.starts.size(), 4u);
    EXPECT_EQ(launcher_.starts[0].args.back(), files_[2]);
    EXPECT_EQ(launcher_.starts[1].args.back(), files_[1]);
    EXPECT_EQ(launcher_.starts[3].args.back(), files_[0]);
    EXPECT_EQ(window_.events, (Texts{"focus", "focus", "focus", "focus"}));

    window_.events.clear();
    window_.current = 1;
    // Continuous play first tells the console, then plays the current row and highlights it.
    commands_->continuousPlay();
    EXPECT_EQ(window_.events, (Texts{"continuous"}));
    EXPECT_EQ(launcher_.starts.back().args.back(), files_[1]);
    EXPECT_EQ(result_.grid().highlightrow(), 1);
}

// appendToPlayer(n) adds the file to player n with /ADD. prelisten starts the pre-player class
// without /ADD, turns the console monitor off and records the file in the PrePlayer slot. None of
// these count as a play.
TEST_F(CommandsTest, ArrowKeysAppendToOnePlayerAndMinusPrelistens) {
    build();
    window_.current = 1;
    commands_->appendToPlayer(1);
    commands_->appendToPlayer(2);
    commands_->prelisten();
    ASSERT_EQ(launcher_.starts.size(), 3u);
    EXPECT_EQ(launcher_.starts[0].args,
              (Texts{"/CLASS=" + konfig().NAMEPLAYER1, "/ADD", files_[1]}));
    EXPECT_EQ(launcher_.starts[1].args,
              (Texts{"/CLASS=" + konfig().NAMEPLAYER2, "/ADD", files_[1]}));
    EXPECT_EQ(launcher_.starts[2].args,
              (Texts{"/CLASS=" + konfig().MP3PLAYERPRECLASSNAME, files_[1]}));
    EXPECT_EQ(window_.events, (Texts{"monitor off"}));
    EXPECT_EQ(protocol_->state().slot(TPlayerSlot::PrePlayer).file, files_[1]);
    EXPECT_TRUE(traced("Datei Pre-Play: " + files_[1]));
    EXPECT_TRUE(host_.recorded.plays.empty());
}

TEST_F(CommandsTest, RowCommandsWithoutACurrentRowShowTheSearchHint) {
    build();
    // A broken reference warns once and the command does nothing else.
    window_.current = 0;
    result_.grid().setcell(kRgColRef, 0, "");
    commands_->play(0);
    commands_->deleteFile();
    EXPECT_EQ(dialogs_.texts(),
              (Texts{"Interner Fehler: lesedaten() ref feld von maingridrow leer!",
                     "Wollen Sie diese Datei wirklich löschen?",
                     "Interner Fehler: lesedaten() ref feld von maingridrow leer!"}));

    dialogs_.shown.clear();
    // With no rows at all, each listed command shows exactly the hint once and launches, opens or
    // asks for nothing.
    result_.clear();
    const std::vector<std::function<void()>> commands = {
        [this] { commands_->play(0); },           [this] { commands_->append(); },
        [this] { commands_->appendToPlayer(1); }, [this] { commands_->prelisten(); },
        [this] { commands_->deleteFile(); },      [this] { commands_->openFolder(); },
        [this] { commands_->openWith(); },        [this] { commands_->coverFromFolder(); },
        [this] { commands_->markAll(); },
    };
    for (const auto& command : commands) {
        command();
    }
    EXPECT_EQ(dialogs_.texts(), Texts(commands.size(), kErstSuchen));
    EXPECT_TRUE(launcher_.starts.empty());
    EXPECT_TRUE(launcher_.opened.empty());
    EXPECT_TRUE(chooser_.empty());
}

TEST_F(CommandsTest, PlusTogglesShiftRangesOnlyMarkAndBlankRowsStay) {
    build();
    // Row 3 is blank. Toggling it marks nothing and shows no dialog, while row 1 toggles on and
    // back off.
    result_.grid().setrowcount(4);  // the trailing empty row
    window_.current = 3;
    commands_->toggleMark();
    EXPECT_EQ(result_.countmarked(), 0);
    window_.current = 1;
    commands_->toggleMark();
    EXPECT_TRUE(result_.ismarked(1));
    commands_->toggleMark();
    EXPECT_FALSE(result_.ismarked(1));
    EXPECT_TRUE(dialogs_.texts().empty());
}

// The title-list adapter counts the three rows, plays a row by highlighting and launching it, and
// shows the first cell with two leading spaces. Removing row 1 from the index and rerunning the
// search through the window leaves Eins and Drei.
TEST_F(CommandsTest, TheGridAsTitleListPlaysRowsAndRemovesTheCurrentOne) {
    build();
    TResultGridTitles titles(*commands_);
    EXPECT_EQ(titles.rowCount(), 3);
    std::string error;
    EXPECT_TRUE(titles.play(2, error));
    EXPECT_EQ(titles.highlighted(), 2);
    EXPECT_EQ(launcher_.starts.at(0).args.back(), files_[2]);
    EXPECT_EQ(titles.firstCell(0), "  Eins");
    titles.selectRow(1);
    EXPECT_TRUE(titles.removeCurrentFromIndex());
    titles.rerunSearch();
    EXPECT_EQ(names(), (Texts{"Eins", "Drei"}));
}

// After setProtocol(nullptr), none of the five commands starts a program or raises the play count.
TEST_F(CommandsTest, WithoutPlayersOnlyTheInternalPlaylistTakesFilesAndCountsThem) {
    build();
    commands_->setProtocol(nullptr);
    window_.current = 0;
    commands_->play(0);
    commands_->append();
    commands_->appendToPlayer(2);
    commands_->prelisten();
    commands_->appendAllShown();
    EXPECT_TRUE(launcher_.starts.empty());
    EXPECT_EQ(mediaSubfieldOfRow(index_, 0, msf_playcount), "");

    window_.shown = true;
    commands_->append();
    // The info column is empty here, so the entry ends in "|". The play count of row 0 moves from
    // empty to "1".
    EXPECT_EQ(window_.playlist, (Texts{files_[0] + "|Eins|"}));
    EXPECT_EQ(mediaSubfieldOfRow(index_, 0, msf_playcount), "1");
    EXPECT_TRUE(dialogs_.texts().empty());
}

}  // namespace
}  // namespace pk::test
