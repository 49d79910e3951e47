// The protocol's rules against player windows and a program launcher of the test's own.
#include <gtest/gtest.h>
#include <unistd.h>

#include "media/filetype_unit.h"
#include "playback/players/player_cmdline.h"
#include "playback/players/player_messages.h"
#include "tests/playback/players/protocol_fixture.h"

namespace pk::test {
namespace {

using Args = std::vector<std::string>;

// Each case pairs a text with the arguments it should give. Quotes group spaces and are dropped,
// and two backslashes before a quote become one backslash. A single backslash escapes the quote.
// Backslashes not before a quote stay, as in C:\Pfad\, and "q""x" gives q"x. An empty quoted pair
// is an empty argument, and empty text gives no arguments.
TEST(PlayerCmdline, SplitsByWindowsRules) {
    const struct {
        const char* text;
        Args args;
    } cases[] = {
        {"/CLASS=\"Winamp v1.x\" /ADD ", {"/CLASS=Winamp v1.x", "/ADD"}},
        {"/CLASS= \"Deck (2)\" ", {"/CLASS=", "Deck (2)"}},
        {"  a\tb  ", {"a", "b"}},
        {"\"\" x", {"", "x"}},
        {"a\\\\\"b c\"", {"a\\b c"}},
        {"a\\\"b", {"a\"b"}},
        {"C:\\Pfad\\ \"q\"\"x\"", {"C:\\Pfad\\", "q\"x"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(splitcommandline(c.text), c.args) << c.text;
    }
    // Only the switch text is split. The file stays one argument, with its quotes and space
    // intact.
    EXPECT_EQ(playerarguments("/ADD ", "/m/\"x y\".ogg"), (Args{"/ADD", "/m/\"x y\".ogg"}));
}

// Without WM_PLAY set, play goes out as kWmCommand with wparam 40045. A value given to setvolume,
// here 76, goes into wparam, while lparam keeps the command's fixed number.
TEST(PlayerCommands, KindChoosesTheMessageAndCallersSupplyValues) {
    RKonfig cfg;
    const RPlayerMessage play = playermessage(cfg, TPlayerCommand::play);
    EXPECT_EQ(play.msg, winmsg::kWmCommand);
    EXPECT_EQ(play.wparam, 40045);
    // Once WM_PLAY is set to {0, 7, 8}, play goes out as kWmUser with wparam 7 and lparam 8.
    cfg.WM_PLAY = {0, 7, 8};
    const RPlayerMessage user = playermessage(cfg, TPlayerCommand::play);
    EXPECT_EQ(user.msg, winmsg::kWmUser);
    EXPECT_EQ(user.wparam, 7);
    EXPECT_EQ(user.lparam, 8);
    EXPECT_EQ(playermessage(cfg, TPlayerCommand::getlength).wparam, 1);
    EXPECT_EQ(playermessage(cfg, TPlayerCommand::getpos).wparam, 0);
    EXPECT_EQ(playermessage(cfg, TPlayerCommand::setvolume, 76).wparam, 76);
    EXPECT_EQ(playermessage(cfg, TPlayerCommand::setvolume, 76).lparam, 122);
    EXPECT_EQ(playermessage(cfg, TPlayerCommand::setpos, 1500).lparam, 106);
    EXPECT_EQ(playermessage(cfg, TPlayerCommand::shuffleoff).lparam, 253);
}

// A name with quotes, $(rm) and non-ASCII letters must reach the launcher as one unchanged
// argument. The served deck gets exactly the two listed messages, and the host records display,
// file and the third title field joined by bars.
TEST_F(ProtocolTest, PlayStopsClearsAndHandsTheFileOverAsOneArgument) {
    auto deck = serve(TPlayerSlot::Player1);
    const std::string file = writeFile("Größe \"1\" $(rm).ogg", "x");
    RPlayTitle title{file, "Anzeige", "7", "Index", 0, 0, false, true};
    ASSERT_TRUE(protocol_->playtitle(title));
    ASSERT_EQ(launcher_.starts.size(), 1u);
    EXPECT_EQ(launcher_.starts[0].program, konfig().MP3PLAYER);
    EXPECT_EQ(launcher_.starts[0].args, (Args{"/CLASS=" + konfig().NAMEPLAYER1, file}));
    EXPECT_EQ(deck->messages(), (std::vector<RMessage>{{winmsg::kWmCommand, 40047, 40047},
                                                       {winmsg::kWmUser, 101, 101}}));
    EXPECT_EQ(host_.recorded.plays, (std::vector<std::string>{"Anzeige|" + file + "|7"}));
    EXPECT_EQ(protocol_->state().slot(TPlayerSlot::Player1).file, file);

    // Destination 2 sends the title to Player2 with /ADD. appendtitle with the same title still
    // goes to Player1, also with /ADD.
    title.destination = 2;
    protocol_->playtitle(title);
    EXPECT_EQ(launcher_.starts[1].args, (Args{"/CLASS=" + konfig().NAMEPLAYER2, "/ADD", file}));
    protocol_->appendtitle(title);
    EXPECT_EQ(launcher_.starts[2].args, (Args{"/CLASS=" + konfig().NAMEPLAYER1, "/ADD", file}));
}

// A class switch ending in a space splits off the deck name as its own argument. Target Player2
// routes the title there, and with the last title field false no play is recorded.
TEST_F(ProtocolTest, SwitchSpacesAndTargetChangeTheArguments) {
    konfig().MP3PLAYERPARAMETERCLASS = "/CLASS= ";
    protocol_->settarget(kTargetPlayer2);
    const std::string file = writeFile("lied.ogg", "x");
    protocol_->playtitle({file, "", "", "", 0, 0, false, false});
    EXPECT_EQ(launcher_.starts.at(0).args, (Args{"/CLASS=", konfig().NAMEPLAYER2, file}));
    EXPECT_EQ(protocol_->state().slot(TPlayerSlot::Player2).file, file);
    EXPECT_TRUE(host_.recorded.plays.empty());
}

// With VIDEOPLAYERGETRENNT the mkv file starts VIDEOPLAYER. With STANDARDPLAYER set as well, it
// goes to the launcher's open instead.
TEST_F(ProtocolTest, ChoosesDesktopVideoPlayerOrPlayer) {
    initfiletypes("", "", "");
    const std::string video = writeFile("film.mkv", "x");
    konfig().VIDEOPLAYERGETRENNT = true;
    konfig().VIDEOPLAYER = writeFile("vlc", "");
    protocol_->playtitle({video, "", "", "", 0, 0, false, false});
    EXPECT_EQ(launcher_.starts.at(0).program, konfig().VIDEOPLAYER);
    konfig().STANDARDPLAYER = true;
    protocol_->playtitle({video, "", "", "", 0, 0, false, false});
    EXPECT_EQ(launcher_.opened, (Args{video}));
}

TEST_F(ProtocolTest, CueSheetPlaysItsAudioFile) {
    initfiletypes("", "", "");
    const std::string audio = writeFile("album.flac", "x");
    const std::string cue =
        writeFile("album.cue",
                  "FILE \"album.flac\" WAVE\nTRACK 01 AUDIO\nTITLE \"Eins\"\nINDEX 01 00:00:00\n");
    // The launch receives the audio file named in the sheet's FILE line, resolved next to the
    // sheet, not the .cue itself.
    protocol_->startfile(konfig().MP3PLAYER, "", cue, "");
    ASSERT_EQ(launcher_.starts.size(), 1u);
    EXPECT_EQ(launcher_.starts[0].args.back(), audio);
}

// The folder part of the source is put before a relative name: Medien/Index gives Medien/lied.ogg,
// and Index, which has no folder, leaves it bare. An absolute path passes unchanged even with a
// backslash source.
TEST_F(ProtocolTest, RelativeFilesTakeTheSourceFolder) {
    ASSERT_EQ(chdir(root_.c_str()), 0);
    writeFile("lied.ogg", "x");
    protocol_->startfile(konfig().MP3PLAYER, "", "lied.ogg", "Medien/Index");
    protocol_->startfile(konfig().MP3PLAYER, "", "lied.ogg", "Index");
    const std::string absolute = root_ + "/lied.ogg";
    protocol_->startfile(konfig().MP3PLAYER, "", absolute, "Medien\\Index");
    EXPECT_EQ(launcher_.starts.at(0).args, (Args{"Medien/lied.ogg"}));
    EXPECT_EQ(launcher_.starts.at(1).args, (Args{"lied.ogg"}));
    EXPECT_EQ(launcher_.starts.at(2).args, (Args{absolute}));
}

// A missing file first asks for the medium, named by the source's part from its last backslash,
// here \Sammlung. Then it offers removal. Yes removes the row and searches again. Row 2 was the
// last of three, so the current row moves to 1.
TEST_F(ProtocolTest, MissingFileAsksForTheMediumAndOffersRemoval) {
    host_.grid.rows = {"a", "b", "c"};
    host_.grid.current = 2;
    dialogs_.answers = {DialogButton::Ok, DialogButton::Yes};
    protocol_->startfile(konfig().MP3PLAYER, "", root_ + "/fehlt.mp3", "Musik\\Sammlung");
    EXPECT_TRUE(launcher_.starts.empty());
    EXPECT_EQ(dialogs_.texts(), (Args{"Datei 'Musik\\Sammlung' nicht gefunden!\n\r\n\rBitte "
                                      "Datenträger '\\Sammlung' einlegen !",
                                      "Wollen Sie diesen Eintrag aus dem Index entfernen?"}));
    EXPECT_EQ(host_.grid.removed, 1);
    EXPECT_EQ(host_.grid.searches, 1);
    EXPECT_EQ(host_.grid.current, 1);  // the removed row was the last

    dialogs_.shown.clear();
    dialogs_.answers = {DialogButton::Ok, DialogButton::Yes};
    // When removal fails, a third dialog reports the error after the two questions.
    host_.grid.removeResult = false;
    protocol_->startfile(konfig().MP3PLAYER, "", root_ + "/fehlt.mp3", "Sammlung");
    EXPECT_EQ(dialogs_.texts().at(0),
              "Datei 'Sammlung' nicht gefunden!\n\r\n\rBitte Datenträger "
              "'Sammlung' einlegen !");
    EXPECT_EQ(dialogs_.texts().at(2), "Fehler beim Entfernen des Eintrags aus dem Index");

    dialogs_.shown.clear();
    // With an empty source only the medium prompt appears.
    protocol_->startfile(konfig().MP3PLAYER, "", root_ + "/fehlt.mp3", "");
    EXPECT_EQ(dialogs_.shown.size(), 1u);  // no source: nothing to remove
}

TEST_F(ProtocolTest, MissingPlayerProgramWarns) {
    konfig().MP3PLAYER = root_ + "/gibtsnicht";
    // A program path that does not exist gives only kPlayerNotConfigured, and nothing is launched.
    protocol_->startfile(konfig().MP3PLAYER, "/X", writeFile("a.ogg", "x"), "");
    EXPECT_EQ(dialogs_.texts(), (Args{playermsg::kPlayerNotConfigured}));
}

// With the fader at 50 and Player1 playing, the warning appears, and No cancels. playtitle then
// returns false, with nothing started or recorded. At -50 the title plays without a second
// question.
TEST_F(ProtocolTest, PlayWarningAsksOnlyForTheAudibleRunningTarget) {
    konfig().playwarnung = true;
    protocol_->state().faderpos = 50;
    protocol_->state().slot(TPlayerSlot::Player1).status = kStatusPlaying;
    dialogs_.answers = {DialogButton::No};
    const std::string file = writeFile("a.ogg", "x");
    EXPECT_FALSE(protocol_->playtitle({file, "", "", "", 0, 0, false, true}));
    EXPECT_EQ(dialogs_.texts(), (Args{playermsg::kPlayWarning}));
    EXPECT_TRUE(launcher_.starts.empty());
    EXPECT_TRUE(host_.recorded.plays.empty());
    protocol_->state().faderpos = -50;
    EXPECT_TRUE(protocol_->playtitle({file, "", "", "", 0, 0, false, true}));
    EXPECT_EQ(dialogs_.shown.size(), 1u);
}

TEST_F(ProtocolTest, WaitsForThePlayerAndSetsTheStartPosition) {
    auto deck = serve(TPlayerSlot::Player2);
    deck->status = 1;
    const std::string file = writeFile("a.ogg", "x");
    protocol_->playtitle({file, "", "", "", 2, 4200, true, false});
    EXPECT_EQ(deck->values(106), (std::vector<int64_t>{4200}));
    // Status 0 never reports ready, so playtitle polls until its limit runs out on the fast clock.
    deck->status = 0;
    const int64_t before = clock_.now;
    protocol_->playtitle({file, "", "", "", 2, 0, true, false});
    EXPECT_EQ(clock_.now - before, 1010);  // 101 polls of 10 ms, then it gives up
}

// The pre-player start fills only the PrePlayer slot's file. A program of just a space then gives
// kPrePlayerNotConfigured.
TEST_F(ProtocolTest, PrePlayerStartKeepsItsOwnFileAndChecksTheProgram) {
    const std::string file = writeFile("vor.ogg", "x");
    protocol_->startfilepre(file, "Playliste");
    ASSERT_EQ(launcher_.starts.size(), 1u);
    EXPECT_EQ(launcher_.starts[0].args, (Args{"/CLASS=" + konfig().MP3PLAYERPRECLASSNAME, file}));
    EXPECT_EQ(protocol_->state().slot(TPlayerSlot::PrePlayer).file, file);
    EXPECT_TRUE(protocol_->state().slot(TPlayerSlot::Player1).file.empty());
    konfig().MP3PLAYERPRE = " ";
    protocol_->startfilepre(file, "Playliste");
    EXPECT_EQ(dialogs_.texts(), (Args{playermsg::kPrePlayerNotConfigured}));
}

TEST_F(ProtocolTest, MainPlayerStartChecksConfigurationAndProgram) {
    // WM_LAUTST_MAXVAL 0 counts as an incomplete configuration.
    konfig().WM_LAUTST_MAXVAL = 0;
    EXPECT_FALSE(protocol_->startmainplayers());
    EXPECT_EQ(dialogs_.texts(), (Args{"Konfiguration unvollständig!\n\r\n\rBitte füllen Sie alle "
                                      "Felder unter \"Konfig\" aus!"}));
    konfig().WM_LAUTST_MAXVAL = 255;
    konfig().MP3PLAYER = root_ + "/fehlt";
    protocol_->settarget(kTargetPlayer2);
    // With the player program missing, the start fails, STANDARDPLAYER is switched on and the
    // target is reset to Player1, all without a second dialog.
    EXPECT_FALSE(protocol_->startmainplayers());
    EXPECT_TRUE(konfig().STANDARDPLAYER);
    EXPECT_EQ(protocol_->state().target, kTargetPlayer1);
    EXPECT_EQ(dialogs_.shown.size(), 1u);
}

// abortRequested turns true on its third poll. The counters let the test check that show and close
// are each called once.
class AbortingDialog : public TStartDialog {
  public:
    void show() override { ++shown; }
    void close() override { ++closed; }
    bool abortRequested() override { return ++polls >= 3; }
    int shown = 0, closed = 0, polls = 0;
};

// Player1 is already served, so only Player2 is launched, with just the class switch. It never
// appears, so the dialog aborts and the fader warning shows. Once Player2 is served, the next
// start succeeds without launching anything and clears STANDARDPLAYER.
TEST_F(ProtocolTest, MainPlayerStartStartsTheMissingDeckAndReportsIt) {
    auto one = serve(TPlayerSlot::Player1);
    EXPECT_TRUE(launcher_.starts.empty());
    struct DialogHost : FakeHost {
        AbortingDialog dialog;
        TStartDialog* startDialog() override { return &dialog; }
    } host;
    TPlayerProtocol protocol(clock_, launcher_, host);
    EXPECT_FALSE(protocol.startmainplayers());
    ASSERT_EQ(launcher_.starts.size(), 1u);
    EXPECT_EQ(launcher_.starts[0].args, (Args{"/CLASS=" + konfig().NAMEPLAYER2}));
    EXPECT_EQ(host.dialog.shown, 1);
    EXPECT_EQ(host.dialog.closed, 1);
    EXPECT_EQ(dialogs_.texts(),
              (Args{"Konnte Remote-Verbindung zu Player2 nicht herstellen bzw. Player nicht "
                    "richtig starten!\n\r\n\rDer Fader ist nicht einsatzbereit!"}));
    auto two = serve(TPlayerSlot::Player2);
    EXPECT_TRUE(protocol.startmainplayers());
    EXPECT_FALSE(konfig().STANDARDPLAYER);
    EXPECT_EQ(launcher_.starts.size(), 1u);
}

TEST_F(ProtocolTest, SynchroniseLoadsTheTitleAndMeasuresTheCorrection) {
    auto one = serve(TPlayerSlot::Player1);
    auto two = serve(TPlayerSlot::Player2);
    auto pre = serve(TPlayerSlot::PrePlayer);
    // With no title loaded, the first call warns. The second call, whose last flag is true, shows
    // no further dialog.
    protocol_->synchronise(3, false, false);
    EXPECT_EQ(dialogs_.texts(), (Args{playermsg::kLoadTitleFirst}));
    protocol_->synchronise(3, false, true);
    EXPECT_EQ(dialogs_.shown.size(), 1u);

    const std::string file = writeFile("a.ogg", "x");
    protocol_->state().slot(TPlayerSlot::Player1).file = file;
    one->status = 1;
    pre->status = 1;
    one->positionMs = 5000;
    pre->positionMs = 4800;  // stays behind by 200 ms whatever is set
    // The pre-player always reports 200 ms less than what the deck reports. Four positions go to
    // it, 180 ms apart from 5100, and each measurement shows the same 200 ms lag.
    protocol_->synchronise(3, false, true);
    ASSERT_EQ(launcher_.starts.size(), 1u);
    EXPECT_EQ(launcher_.starts[0].args, (Args{"/CLASS=" + konfig().MP3PLAYERPRECLASSNAME, file}));
    EXPECT_EQ(protocol_->state().slot(TPlayerSlot::PrePlayer).file, file);
    EXPECT_EQ(pre->values(106), (std::vector<int64_t>{5100, 5280, 5460, 5640}));
    EXPECT_EQ(host_.statusTexts, (Args(4, "Syn: 200 ms")));
    EXPECT_EQ(konfig().syn_korrektur, 0);  // 820 ms is out of range

    pre->clear();
    pre->positionMs = 5000;
    // The pre-player now matches the deck at 5000. A single position is sent, and syn_korrektur
    // keeps its 100.
    konfig().syn_korrektur = 100;
    protocol_->synchronise(3, false, true);
    EXPECT_EQ(launcher_.starts.size(), 1u);  // same file: not loaded again
    EXPECT_EQ(pre->values(106), (std::vector<int64_t>{5100}));
    EXPECT_EQ(konfig().syn_korrektur, 100);

    pre->clear();
    // With deck status 3, the pre-player's third message is kWmCommand 40046, and the position
    // sent is 5000.
    one->status = 3;
    protocol_->synchronise(3, false, true);
    EXPECT_EQ(pre->messages().at(2), (RMessage{winmsg::kWmCommand, 40046, 40046}));
    EXPECT_EQ(pre->values(106), (std::vector<int64_t>{5000}));
}

}  // namespace
}  // namespace pk::test
