/*
 * Checks loading, saving, tool reading and resetting of the program settings against an INI file
 * in a temporary data folder. The fixture fills an environment with that folder, a program folder
 * below it, a fixed version text and a clock that returns the adjustable now. This makes the
 * bookkeeping keys come out the same on every run. Most tests write INI text, load it into a fresh
 * settings record through loadFrom, and then check fields or parse the file on disk again with
 * iniOnDisk.
 */
#include "settings/konfig.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>

#include "platform/scripted_dialogs.h"
#include "settings/inifile.h"
#include "settings/konfig_messages.h"
#include "tests/support/temp_folder.h"

namespace {

using pk::IniFile;
using pk::testing::readBytes;
using pk::testing::TempFolder;
using pk::testing::writeBytes;

// Builds a point in time from local calendar fields; tm_isdst -1 lets mktime pick daylight saving,
// so it matches the local time stamp in the backup name.
pk::SystemTime localTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

class Konfig : public ::testing::Test {
  protected:
    Konfig() {
        env.dataPath = dir.path();
        env.programFolder = dir.file("bin");
        env.programVersion = "3.12a 64Bit";
        // Captures this, so a later change to now, as in LaterStartsCountAndKeepTheirIdentity,
        // reaches the code under test.
        env.now = [this] { return now; };
    }

    std::string iniPath() const { return pk::konfigIniPath(dir.path()); }
    IniFile iniOnDisk() const { return IniFile::parse(readBytes(iniPath())); }
    pk::RKonfig loadFrom(const std::string& text) {
        writeBytes(iniPath(), text);
        pk::RKonfig cfg;
        // A failed load is reported through EXPECT, and the record is still returned so the
        // caller's checks run.
        EXPECT_TRUE(pk::loadKonfig(env, cfg).loaded);
        return cfg;
    }

    TempFolder dir;
    pk::SystemTime now = localTime(2024, 3, 5, 14, 7, 9);
    pk::RKonfigEnv env;
};

TEST_F(Konfig, IniFileLivesInTheDataPath) {
    EXPECT_EQ(pk::konfigIniPath("/home/u/.local/share/Plattenkiste"),
              "/home/u/.local/share/Plattenkiste/Plattenkiste.INI");
}

TEST_F(Konfig, EmptyFileGivesEveryDefaultAndAFirstStart) {
    // The file exists but is empty, so nothing is read from it.
    writeBytes(iniPath(), "");
    pk::RKonfig cfg;
    pk::RKonfigLoadResult result = pk::loadKonfig(env, cfg);
    EXPECT_TRUE(result.loaded);
    // No stored version matches the current one, so this load counts as a new version.
    EXPECT_TRUE(result.newVersion);
    EXPECT_EQ(cfg.INSTDATUM, 45356);  // 05.03.2024
    EXPECT_EQ(cfg.PROGVERS, "3.12a 64Bit");
    EXPECT_EQ(cfg.UCOUNT, 1);
    // The identity is 25 characters, each taken from A through Y.
    ASSERT_EQ(cfg.userid.size(), 25u);
    EXPECT_EQ(cfg.userid.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXY"), std::string::npos);
    // The search history always has 50 slots, all empty here.
    EXPECT_EQ(cfg.suchbegriff, std::vector<std::string>(50));
    // The ADD parameter gets one space appended in memory because its space flag defaults to 1,
    // while the file stores it without.
    EXPECT_EQ(cfg.MP3PLAYERPARAMETERADD, "/ADD ");
    IniFile written = iniOnDisk();  // the bookkeeping keys are written by the load itself
    EXPECT_EQ(written.find("KONFIG", "INSTDATUM"), "45356");
    EXPECT_EQ(written.find("KONFIG", "PROGVERS"), "3.12a 64Bit");
    EXPECT_EQ(written.find("KONFIG", "userid"), cfg.userid);
    EXPECT_EQ(written.find("KONFIG", "UCOUNT"), "1");
    EXPECT_EQ(written.find("KONFIG", "STYLENAME"), "Windows");
}

TEST_F(Konfig, MissingFileIsCreatedAndDefaultsAreSavedUnderTheirKeys) {
    pk::RKonfig cfg;
    ASSERT_TRUE(pk::loadKonfig(env, cfg).loaded);
    ASSERT_TRUE(pk::saveKonfig(env, cfg));
    // Path defaults come from the environment: the players lie in the program folder, and the log
    // file and download folder in the data path.
    const std::string bin = dir.file("bin");
    const std::pair<const char*, std::string> expected[] = {
        {"debugstart", "0"},
        {"STARTTRAY", "0"},
        {"STYLENAME", "Windows"},
        {"dpiscaling", "1"},
        {"ALBENEXPLORER", "1"},
        {"USERPLAYLISTE", "0"},
        {"userplaylistemode", "0"},
        {"userplaylistesavepos", "0"},
        {"mpcsichtbar", "1"},
        {"AKTUELL", ""},
        {"indexausnetzwerk", ""},
        {"indexausnetzwerkladen", "0"},
        {"indexmemmode", "9"},
        {"cuedateienlesen", "1"},
        {"zusaetzlicheaudiodateien", ""},
        {"zusaetzlichevideodateien", ""},
        {"Suchquelle", "t"},
        {"Suchverfahren", "g"},
        {"Suchenach", "a"},
        {"Suchalbum", "t"},
        {"SUCHEINALLENLISTEN", "0"},
        {"SUCHEEINGABELOESCHEN", "0"},
        {"sortaufsteigend", "1"},
        {"Zusatzinfosladen", "1"},
        {"AlsEigeneSpalte", "1"},
        {"Spaltenposition", "200"},
        {"stroredabfragepos", "1"},
        {"zinfauswahl", "12HF"},
        {"zinfbreiten", ""},
        {"MP3PLAYER", bin + "/pkplayer"},
        {"STANDARDPLAYER", "1"},
        {"NAMEPLAYER1", "Winamp v1.x"},
        {"NAMEPLAYER2", "Winamp v1.x (2)"},
        {"MP3PLAYERPRE", bin + "/pkplayer"},
        {"MP3PLAYERPRECLASSNAME", "PrePlayer"},
        {"VIDEOPLAYER", "/usr/bin/vlc"},
        {"VIDEOPLAYERGETRENNT", "0"},
        {"MP3PLAYERPARAMETERADD", "/ADD"},
        {"MP3PLAYERPARAMETERADDSPACE", "1"},
        {"MP3PLAYERPARAMETERCLASS", "/CLASS="},
        {"MP3PLAYERPARAMETERCLASSSPACE", "0"},
        {"wartezeit_add", "100"},
        {"DOPPELKLICKMP3STARTEN", "1"},
        {"playwarnung", "0"},
        {"playerminimieren", "0"},
        {"playerbeenden", "0"},
        {"MPC_time", "100"},
        {"MPC_autostart", "1"},
        {"FADER_VOL_AUSSEN", "100"},
        {"FADER_VOL_INNEN", "30"},
        {"FadeSpeed_autofade", "5"},
        {"FadeSpeed_volumefade", "2"},
        {"FadeProz_volumefadeout", "0"},
        {"fade_beschleunigung", "0"},
        {"knockout_nullzeit", "500"},
        {"syn_korrektur", "100"},
        {"synchronisationspos", "0"},
        {"time_p1_reverse", "0"},
        {"time_p2_reverse", "0"},
        {"time_pre_reverse", "0"},
        {"keypad_aktiv", "0"},
        {"keypad_asynch", "0"},
        {"WM_PLAY_TYP", "1"},
        {"WM_PLAY1", "40045"},
        {"WM_PLAY2", "40045"},
        {"WM_pause_TYP", "1"},
        {"WM_Pause1", "40046"},
        {"WM_pause2", "40046"},
        {"WM_stop_TYP", "1"},
        {"WM_stop1", "40047"},
        {"WM_stop2", "40047"},
        {"WM_PREV_TYP", "1"},
        {"WM_PREV1", "40044"},
        {"WM_PREV2", "40044"},
        {"WM_NEXT_TYP", "1"},
        {"WM_NEXT1", "40048"},
        {"WM_NEXT2", "40048"},
        {"WM_CLEARPLAYLIST_TYP", "0"},
        {"WM_clearplaylist1", "101"},
        {"WM_clearplaylist2", "101"},
        {"WM_beenden_TYP", "1"},
        {"WM_beenden1", "40001"},
        {"WM_beenden2", "40001"},
        {"WM_zufallaus_TYP", "0"},
        {"WM_zufallaus1", "0"},
        {"WM_zufallaus2", "253"},
        {"WM_wiederholungaus_TYP", "0"},
        {"WM_wiederholungaus1", "0"},
        {"WM_wiederholungaus2", "252"},
        {"WM_getstatus_TYP", "0"},
        {"WM_GETstatus1", "104"},
        {"WM_GETstatus2", "104"},
        {"WM_getpos_TYP", "0"},
        {"WM_GETPOS", "105"},
        {"WM_setpos_TYP", "0"},
        {"WM_SETPOS", "106"},
        {"WM_LAUTST_TYP", "0"},
        {"WM_LAUTST", "122"},
        {"WM_LAUTST_MAXVAL", "255"},
        {"Log", "0"},
        {"Logdatei", dir.path() + "/Plattenkiste.log"},
        {"streaminfdatei", ""},
        {"streaminfdateiaktiv", "0"},
        {"sitext_vorn", ""},
        {"sitext_hinten", ""},
        {"DOWNLOADDIR", dir.path() + "/download"},
        {"FASTCOPY_Ziel", "E:\\"},
        {"FASTCOPY_aktiv", "0"},
        {"ausMP3Indexloeschenfrage", "1"},
        {"listefettdrucken", "0"},
        {"listegrossdrucken", "0"},
        {"coveroptdatei", ""},
        {"Bildeditor", ""},
        {"UCOUNT", "1"},
        {"suchbegriff1", ""},
        {"suchbegriff50", ""},
        {"suchbegriff_alb1", ""},
        {"suchbegriff_alb50", ""},
    };
    // The table lists only the first and last key of each history list; keys 2 to 49 of both lists
    // are the 48 + 48 = 96 counted below.
    IniFile ini = iniOnDisk();
    for (const auto& [key, value] : expected)
        EXPECT_EQ(ini.find("konfig", key), value) << key;
    // The table above, 96 more history keys, INSTDATUM, PROGVERS, userid and SUPPORTMAIL.
    EXPECT_EQ(ini.keys("KONFIG").size(), std::size(expected) + 96 + 4);
}

TEST_F(Konfig, LaterStartsCountAndKeepTheirIdentity) {
    pk::RKonfig first;
    pk::loadKonfig(env, first);
    // 48 hours pass before the second start, yet the install day and identity must stay those of
    // the first start.
    now += std::chrono::hours(48);
    pk::RKonfig second;
    pk::RKonfigLoadResult result = pk::loadKonfig(env, second);
    EXPECT_FALSE(result.newVersion);
    // UCOUNT rises by one with each load.
    EXPECT_EQ(second.UCOUNT, 2);
    EXPECT_EQ(second.userid, first.userid);
    EXPECT_EQ(second.INSTDATUM, first.INSTDATUM);
}

TEST_F(Konfig, NewProgramVersionIsAFirstStartAgain) {
    pk::RKonfig cfg = loadFrom(
        "[KONFIG]\nINSTDATUM=40000\nPROGVERS= 3.11 64Bit \nSTYLENAME=Carbon\nuserid=ABC\n"
        "UCOUNT=41\n");
    // A different stored version resets install day, version and style but keeps the identity and
    // goes on counting: 41 + 1 = 42.
    EXPECT_EQ(cfg.INSTDATUM, 45356);
    EXPECT_EQ(cfg.PROGVERS, "3.12a 64Bit");
    EXPECT_EQ(cfg.STYLENAME, "Windows");
    EXPECT_EQ(cfg.userid, "ABC");
    EXPECT_EQ(cfg.UCOUNT, 42);
    // Trailing blanks are trimmed, so this is the current version and the install day and style
    // stay as stored.
    cfg = loadFrom("[KONFIG]\nINSTDATUM=40000\nPROGVERS=3.12a 64Bit  \nSTYLENAME=Carbon\n");
    EXPECT_EQ(cfg.INSTDATUM, 40000);
    EXPECT_EQ(cfg.STYLENAME, "Carbon");
}

TEST_F(Konfig, LoadRulesBeyondPlainTypes) {
    struct Case {
        const char* text;
        std::function<bool(const pk::RKonfig&)> holds;
    };
    // indexmemmode keeps 0 and 5 and replaces 7 and 261 with the default 9; a _TYP value of 257
    // reads as 1; letter keys take a word's first character, ä included, and fall back to their
    // default on unknown or empty text; key names match in any letter case.
    const Case cases[] = {
        {"indexmemmode=7", [](auto& c) { return c.indexmemmode == 9; }},
        {"indexmemmode=5", [](auto& c) { return c.indexmemmode == 5; }},
        {"indexmemmode=0", [](auto& c) { return c.indexmemmode == 0; }},
        {"indexmemmode=261", [](auto& c) { return c.indexmemmode == 9; }},
        {"Suchquelle=x", [](auto& c) { return c.Suchquelle == U't'; }},
        {"Suchquelle=", [](auto& c) { return c.Suchquelle == U't'; }},
        {"Suchquelle=w", [](auto& c) { return c.Suchquelle == U'w'; }},
        {"Suchverfahren=nah", [](auto& c) { return c.Suchverfahren == U'n'; }},
        {"Suchenach=v", [](auto& c) { return c.Suchenach == U'v'; }},
        {"Suchalbum=ä", [](auto& c) { return c.Suchalbum == U'ä'; }},
        {"MP3PLAYERPARAMETERCLASSSPACE=1",
         [](auto& c) { return c.MP3PLAYERPARAMETERCLASS == "/CLASS= "; }},
        {"MP3PLAYERPARAMETERADDSPACE=0", [](auto& c) { return c.MP3PLAYERPARAMETERADD == "/ADD"; }},
        {"MP3PLAYERPARAMETERADD=/add   ",
         [](auto& c) { return c.MP3PLAYERPARAMETERADD == "/add "; }},
        {"wm_pause1=17\nFADEPROZ_VOLUMEFADEOUT=3",
         [](auto& c) { return c.WM_pause.param1 == 17 && c.Fadeproz_volumefadeout == 3; }},
        {"WM_PLAY_TYP=257", [](auto& c) { return c.WM_PLAY.typ == 1; }},
        {"dpiscaling=-2\nplaywarnung=ja", [](auto& c) { return c.dpiscaling && !c.playwarnung; }},
        {"AKTUELL=  Hörbücher  ", [](auto& c) { return c.AKTUELL == "Hörbücher"; }},
        {"suchbegriff1=a\nsuchbegriff3=c",
         [](auto& c) {
             // A history key missing between given ones stays empty, and the list stays 50 long.
             return c.suchbegriff.size() == 50 && c.suchbegriff[0] == "a" &&
                    c.suchbegriff[1].empty() && c.suchbegriff[2] == "c";
         }},
    };
    // Each case gets its own file with only these lines in the KONFIG section; every other field
    // keeps its default.
    for (const Case& c : cases) {
        EXPECT_TRUE(c.holds(loadFrom(std::string("[KONFIG]\n") + c.text + "\n"))) << c.text;
    }
}

TEST_F(Konfig, StandardPlayerDefaultsToWhetherThePlayerProgramExists) {
    // Without a program file in bin the default is on; once the file exists it is off, while an
    // explicit 1 in the file still turns it on.
    EXPECT_TRUE(loadFrom("").STANDARDPLAYER);
    std::filesystem::create_directory(dir.file("bin"));
    writeBytes(dir.file("bin/pkplayer"), "#!");
    EXPECT_FALSE(loadFrom("").STANDARDPLAYER);
    EXPECT_TRUE(loadFrom("[KONFIG]\nSTANDARDPLAYER=1\n").STANDARDPLAYER);
}

TEST_F(Konfig, SaveWritesAllFiftyHistoryKeysAndNothingBeyond) {
    // suchbegriff7 from the file must be blanked by the shorter in-memory list, not survive the
    // save.
    pk::RKonfig cfg = loadFrom("[KONFIG]\nsuchbegriff7=alt\n");
    cfg.suchbegriff = {"Beatles", "Queen"};
    // 60 album entries, of which only the first 50 are written.
    cfg.suchbegriff_alb.assign(60, "x");
    ASSERT_TRUE(pk::saveKonfig(env, cfg));
    IniFile ini = iniOnDisk();
    EXPECT_EQ(ini.find("KONFIG", "suchbegriff1"), "Beatles");
    EXPECT_EQ(ini.find("KONFIG", "suchbegriff2"), "Queen");
    EXPECT_EQ(ini.find("KONFIG", "suchbegriff7"), "");
    EXPECT_EQ(ini.find("KONFIG", "suchbegriff50"), "");
    EXPECT_EQ(ini.find("KONFIG", "suchbegriff_alb50"), "x");
    EXPECT_FALSE(ini.find("KONFIG", "suchbegriff_alb51").has_value());
}

TEST_F(Konfig, SaveKeepsBookkeepingOtherSectionsAndAnExistingUserid) {
    pk::RKonfig cfg = loadFrom("[KONFIG]\nuserid=FROMFILE\n[FORM_Mainform]\nTOP=5\n");
    cfg.INSTDATUM = 1;
    cfg.PROGVERS = "0.1";
    cfg.userid = "INMEMORY";
    cfg.AKTUELL = "Klassik";
    cfg.MP3PLAYERPARAMETERCLASSSPACE = true;
    ASSERT_TRUE(pk::saveKonfig(env, cfg));
    IniFile ini = iniOnDisk();
    // The bookkeeping keys come from the environment and the file, not the record: its 1 and "0.1"
    // are ignored, and the file's userid wins over the record's.
    EXPECT_EQ(ini.find("KONFIG", "INSTDATUM"), "45356");
    EXPECT_EQ(ini.find("KONFIG", "PROGVERS"), "3.12a 64Bit");
    EXPECT_EQ(ini.find("KONFIG", "userid"), "FROMFILE");
    EXPECT_EQ(ini.find("KONFIG", "AKTUELL"), "Klassik");
    EXPECT_EQ(ini.find("FORM_Mainform", "TOP"), "5");
    // With no userid in the file, the save writes the record's own.
    writeBytes(iniPath(), "[KONFIG]\n");
    ASSERT_TRUE(pk::saveKonfig(env, cfg));
    EXPECT_EQ(iniOnDisk().find("KONFIG", "userid"), "INMEMORY");
}

TEST_F(Konfig, ReadingForAToolNeitherCountsNorWrites) {
    // CR LF line ends, so a byte-for-byte match below also shows the file was not rewritten with
    // other line ends.
    const std::string text = "[KONFIG]\r\nUCOUNT=7\r\nindexmemmode=5\r\n";
    writeBytes(iniPath(), text);
    pk::RKonfig cfg;
    ASSERT_TRUE(pk::readKonfig(env, cfg));
    EXPECT_EQ(cfg.indexmemmode, 5);
    // UCOUNT is not increased and the file keeps its exact bytes.
    EXPECT_EQ(readBytes(iniPath()), text);
    std::filesystem::remove(iniPath());
    // A missing file still reads successfully and is not created.
    EXPECT_TRUE(pk::readKonfig(env, cfg));
    EXPECT_FALSE(std::filesystem::exists(iniPath()));
}

TEST_F(Konfig, UnreadableOrUnwritableFileFailsTheLoad) {
    std::filesystem::create_directory(iniPath());  // the INI path names a folder
    pk::RKonfig cfg;
    EXPECT_FALSE(pk::loadKonfig(env, cfg).loaded);
    std::string error;
    EXPECT_FALSE(pk::saveKonfig(env, cfg, &error));
    EXPECT_FALSE(error.empty());
    // A data folder that does not exist also fails the load, and so does an empty data path.
    env.dataPath = dir.file("fehlt");
    EXPECT_FALSE(pk::loadKonfig(env, cfg).loaded);
    env.dataPath.clear();
    EXPECT_FALSE(pk::loadKonfig(env, cfg).loaded);
}

TEST_F(Konfig, ResetKeepsABackupAndStartsAFreshFile) {
    pk::RKonfig cfg = loadFrom("[KONFIG]\nuserid=QWERTY\nAKTUELL=Rock\n[FORM_Mainform]\nTOP=5\n");
    const std::string before = readBytes(iniPath());
    pk::ScriptedDialogs scripted;
    pk::ScopedDialogs scope(scripted);
    // The first reset meets Abort at its confirmation and changes nothing; the second confirms
    // with Ok.
    scripted.answers = {pk::DialogButton::Abort, pk::DialogButton::Ok};
    EXPECT_EQ(pk::resetKonfig(env, cfg), pk::KonfigResetResult::Cancelled);
    EXPECT_EQ(readBytes(iniPath()), before);
    EXPECT_EQ(pk::resetKonfig(env, cfg), pk::KonfigResetResult::EndProgram);
    // The old text is kept under a name stamped with the fixed clock's local time.
    EXPECT_EQ(readBytes(dir.file("Plattenkiste.inibackup_2024-03-05_14_07_09")), before);
    // The fresh file holds only the identity, so the next load is a first start that keeps the
    // same userid.
    EXPECT_EQ(readBytes(iniPath()), "[KONFIG]\nuserid=QWERTY\n");
    // Three messages across both resets; the first and the last are checked here.
    ASSERT_EQ(scripted.shown.size(), 3u);
    EXPECT_EQ(scripted.shown[0].kind, pk::MessageKind::Confirmation);
    EXPECT_EQ(scripted.shown[0].text, "Achtung: Ihre aktuelle Konfiguration wird jetzt gelöscht!");
    EXPECT_EQ(scripted.shown[0].buttons,
              (std::vector<pk::DialogButton>{pk::DialogButton::Ok, pk::DialogButton::Abort}));
    EXPECT_EQ(scripted.shown[2].kind, pk::MessageKind::Information);
    EXPECT_EQ(scripted.shown[2].text,
              "Konfiguration wurde entfernt, Startkonfiguration wird wiederhergestellt!\n\r\n\r"
              "Bitte Anwendung neu starten!");
    pk::RKonfig next;
    EXPECT_TRUE(pk::loadKonfig(env, next).newVersion);
    EXPECT_EQ(next.userid, "QWERTY");
}

TEST_F(Konfig, ResetWithoutAFileReportsTheFailure) {
    pk::ScriptedDialogs scripted;
    pk::ScopedDialogs scope(scripted);
    // Without a file the reset fails, its error is the second message shown, and no file is
    // created.
    EXPECT_EQ(pk::resetKonfig(env, pk::RKonfig{}), pk::KonfigResetResult::Failed);
    ASSERT_EQ(scripted.shown.size(), 2u);
    EXPECT_EQ(scripted.shown[1].kind, pk::MessageKind::Error);
    EXPECT_EQ(scripted.shown[1].text,
              "Fehler beim Löschen der Konfigurationsdatei\n\r"
              "Bitte Anwendung schließen und Datei manuell löschen");
    EXPECT_FALSE(std::filesystem::exists(iniPath()));
}

TEST(KonfigMessages, LoadFailureText) {
    // The message text is compared byte for byte, including its line-end pair.
    EXPECT_STREQ(pk::konfig_messages::kLoadFailed,
                 "Die Konfigurationsdatei konnte nicht gelesen/geschreiben werden,\n\r"
                 "Programm wird beendet!");
}

}  // namespace
