// The configuration dialog's rules: which control shows and saves which setting, the order of
// the checks with their exact messages, what a failing check leaves behind, the language file.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "app/konfigdialog_pickers.h"
#include "app/konfigdialog_values.h"
#include "indexing/infobuilder_unit.h"
#include "media/filetype_unit.h"
#include "platform/scripted_dialogs.h"
#include "settings/inifile.h"
#include "settings/konfig.h"
#include "settings/konfig_keys.h"
#include "settings/language_override.h"
#include "tests/support/temp_dir.h"

namespace pk {
namespace {

using Values = RKonfigDialogValues;

// Each test gets a fresh temp data folder and the default settings; messages go to the scripted
// dialogs, which record their kind and text in d.shown.
class KonfigDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        // Resets the file type lists before each test, so ext_audio, checked against the shown
        // list below, starts from the same state every time.
        initfiletypes("", "", "");
        // The save refuses a download folder that does not exist, so the default one under the
        // data folder must be created first.
        std::filesystem::create_directories(data + "/download");
        cfg = defaultKonfig(RKonfigEnv{data, "/opt/pk", "1.0", {}});
    }
    // Passes the start path, the data path and the style names offered to the style list.
    Values show() { return konfigDialogShow(cfg, {"/opt/pk", data, {"Fusion", "windows"}}); }
    KonfigSaveResult save(Values& v) {
        // Records every settings state the save publishes, so a later hook can read the values
        // taken up to its call.
        hooks.publish = [this](const RKonfig& live) { published.push_back(live); };
        return konfigDialogSave(v, cfg, data, hooks);
    }
    // Shows, changes the controls, saves; the save must get through.
    void roundTrip(const std::function<void(Values&)>& change) {
        Values v = show();
        change(v);
        // On a stopped save, the recorded dialog texts are printed so the failing check is
        // visible.
        ASSERT_EQ(save(v), KonfigSaveResult::taken) << ::testing::PrintToString(d.texts());
    }

    pk::test::TempDir tmp{"pkkonfig"};
    std::string data = tmp.path() + "data";
    RKonfig cfg;
    RKonfigSaveHooks hooks;
    std::vector<RKonfig> published;
    ScriptedDialogs d;
    // Declared after d, so it is destroyed before d and no dialog call reaches d after its
    // destruction.
    ScopedDialogs scope{d};
};

TEST_F(KonfigDialog, ShowsTheSettingsAsTheControlsExpectThem) {
    cfg.userid = "ABC";
    // indexmemmode 5 shows the low-memory box checked; 9, set further down, shows it unchecked.
    cfg.indexmemmode = 5;
    // playerminimieren 1 checks only "minimise"; the value 2 checks "hide" as well.
    cfg.playerminimieren = 1;
    // playerbeenden 3 shows the box checked, while saving a checked box writes 1.
    cfg.playerbeenden = 3;
    cfg.coveroptdatei = "folder.jpg";
    cfg.MP3PLAYERPARAMETERADD = "/ADD ";
    // WM_PLAY is {kind, first, second}: command row 4 shows kind 1 and the second parameter "7";
    // rows 0 and 1 carry WM_LAUTST_MAXVAL and syn_korrektur.
    cfg.WM_PLAY = {1, 40045, 7};
    cfg.WM_LAUTST_TYP = 0;
    cfg.WM_LAUTST_MAXVAL = 200;
    cfg.syn_korrektur = 120;
    Values v = show();
    EXPECT_EQ(v.e_userid, "ABC");
    EXPECT_EQ(v.startinfo_r, "Startpfad: /opt/pk");
    EXPECT_EQ(v.startinfo_w, "Datenpfad: " + data);
    EXPECT_TRUE(v.c_index_wenigspeicher);
    EXPECT_TRUE(v.c_playerminimieren);
    EXPECT_FALSE(v.c_playerverbergen);
    EXPECT_TRUE(v.c_playerbeenden);
    EXPECT_TRUE(v.c_coveroptFilter);
    EXPECT_EQ(v.e_coveroptdatei, "folder.jpg");
    // The trailing blank is dropped from the field when shown; on saving, a checked
    // Paramaddspacecheck puts it back.
    EXPECT_EQ(v.MP3PlayerParameteraddeingabe, "/ADD");
    EXPECT_EQ(v.commands[4].typ, 1);
    EXPECT_EQ(v.commands[4].second, "7");
    EXPECT_EQ(v.commands[0].second, "200");
    EXPECT_EQ(v.commands[1].second, "120");
    EXPECT_EQ(v.commands[2].second, "");
    // "Windows" leads, then a separator, then the offered styles; the offered "windows" does not
    // appear a second time.
    EXPECT_EQ(v.ListBox_Styles, (std::vector<std::string>{"Windows", "------------", "Fusion"}));
    EXPECT_EQ(v.audiotypenliste, ext_audio);
    // No language override has been written yet, so no language is chosen.
    EXPECT_EQ(v.cbLang, KonfigLanguage::none);

    cfg.indexmemmode = 9;
    cfg.playerminimieren = 2;
    cfg.coveroptdatei.clear();
    v = show();
    EXPECT_FALSE(v.c_index_wenigspeicher);
    EXPECT_TRUE(v.c_playerverbergen);
    EXPECT_FALSE(v.c_coveroptFilter);
}

// Each row: the controls changed, then the settings expected after the save.
TEST_F(KonfigDialog, SavesEachControlIntoItsSetting) {
    struct Case {
        const char* what;
        std::function<void(Values&)> change;
        std::function<void(const RKonfig&)> expect;
    };
    const Case cases[] = {
        {"indexmemmode low", [](Values& v) { v.c_index_wenigspeicher = true; },
         [](const RKonfig& k) { EXPECT_EQ(k.indexmemmode, 5); }},
        {"indexmemmode all", [](Values& v) { v.c_index_wenigspeicher = false; },
         [](const RKonfig& k) { EXPECT_EQ(k.indexmemmode, 9); }},
        {"minimise and hide", [](Values& v) { setPlayerHide(v, true); },
         [](const RKonfig& k) { EXPECT_EQ(k.playerminimieren, 2); }},
        {"minimise only",
         [](Values& v) {
             // Hide unchecked but minimise checked gives 1; both unchecked give 0.
             setPlayerHide(v, false);
             setPlayerMinimise(v, true);
         },
         [](const RKonfig& k) { EXPECT_EQ(k.playerminimieren, 1); }},
        {"no minimise",
         [](Values& v) {
             setPlayerHide(v, false);
             setPlayerMinimise(v, false);
         },
         [](const RKonfig& k) { EXPECT_EQ(k.playerminimieren, 0); }},
        {"players quit", [](Values& v) { v.c_playerbeenden = true; },
         [](const RKonfig& k) { EXPECT_EQ(k.playerbeenden, 1); }},
        {"cover name trimmed",
         [](Values& v) {
             // With the filter checked the name is trimmed and kept; unchecked, the name is stored
             // empty whatever the field holds.
             v.c_coveroptFilter = true;
             v.e_coveroptdatei = "  cover.png ";
         },
         [](const RKonfig& k) { EXPECT_EQ(k.coveroptdatei, "cover.png"); }},
        {"first picture",
         [](Values& v) {
             v.c_coveroptFilter = false;
             v.e_coveroptdatei = "cover.png";
         },
         [](const RKonfig& k) { EXPECT_EQ(k.coveroptdatei, ""); }},
        {"parameters with and without blank",
         [](Values& v) {
             // Both fields are trimmed; only the one whose space box is checked gets a trailing
             // blank back.
             v.MP3PlayerParameteraddeingabe = " /ADD ";
             v.Paramaddspacecheck = true;
             v.MP3PlayerParameterclasseingabe = "/CLASS= ";
             v.Paramclassspacecheck = false;
         },
         [](const RKonfig& k) {
             EXPECT_EQ(k.MP3PLAYERPARAMETERADD, "/ADD ");
             EXPECT_TRUE(k.MP3PLAYERPARAMETERADDSPACE);
             EXPECT_EQ(k.MP3PLAYERPARAMETERCLASS, "/CLASS=");
         }},
        {"fast copy target", [](Values& v) { v.fastcopyzieleingabe = " /media/stick/"; },
         [](const RKonfig& k) { EXPECT_EQ(k.FASTCOPY_Ziel, "/media/stick"); }},
        {"fast copy target with backslash", [](Values& v) { v.fastcopyzieleingabe = "E:\\"; },
         [](const RKonfig& k) { EXPECT_EQ(k.FASTCOPY_Ziel, "E:"); }},
        {"double click appends",
         [](Values& v) {
             v.doppelklick_mp3_starten = false;
             v.spalten = 2;
         },
         [](const RKonfig& k) {
             EXPECT_FALSE(k.DOPPELKLICKMP3STARTEN);
             EXPECT_EQ(k.AlsEigeneSpalte, 2);
         }},
        {"empty number fields keep their settings",
         [](Values& v) {
             // An empty number field is not a failing check: the defaults 100 and 500 stay.
             v.fader_vol_aussen_eingabe.clear();
             v.knockout_nullzeit_eingabe.clear();
         },
         [](const RKonfig& k) {
             EXPECT_EQ(k.FADER_VOL_AUSSEN, 100);
             EXPECT_EQ(k.knockout_nullzeit, 500);
         }},
        {"numbers in range, hex too",
         [](Values& v) {
             // "$40" is hex for 64, 5000 is the highest knockout time taken (5001 fails below),
             // and 0 is a valid fade stop.
             v.fader_vol_aussen_eingabe = "$40";
             v.knockout_nullzeit_eingabe = "5000";
             v.fadeinout_proz_eingabe = "0";
         },
         [](const RKonfig& k) {
             EXPECT_EQ(k.FADER_VOL_AUSSEN, 64);
             EXPECT_EQ(k.knockout_nullzeit, 5000);
         }},
        {"player commands, kinds and the unchecked fields",
         [](Values& v) {
             // Row 0 reads hex, so "0x64" gives 100; row 1 keeps the leading number of "250 ms";
             // "abc" gives 0 without any message.
             v.commands[4] = {0, "1", "-2"};
             v.commands[0].second = "0x64";
             v.commands[1].second = "250 ms";
             v.wartezeit_add_eingabe = "abc";
         },
         [](const RKonfig& k) {
             EXPECT_EQ(k.WM_PLAY.typ, 0);
             EXPECT_EQ(k.WM_PLAY.param1, 1);
             EXPECT_EQ(k.WM_PLAY.param2, -2);
             EXPECT_EQ(k.WM_LAUTST_MAXVAL, 100);
             EXPECT_EQ(k.syn_korrektur, 250);
             EXPECT_EQ(k.wartezeit_add, 0);
         }},
        {"download folder without trailing separator",
         [this](Values& v) { v.downloadpfadeingabe = " " + data + "/download/ "; },
         [this](const RKonfig& k) { EXPECT_EQ(k.DOWNLOADDIR, data + "/download"); }},
        {"extensions with dots",
         [](Values& v) {
             // Surrounding blanks go; the lists keep their trailing commas.
             v.audiotypeneingabe = " .MPC,.APE, ";
             v.videotypeneingabe = ".MKV,";
         },
         [](const RKonfig& k) {
             EXPECT_EQ(k.zusaetzlicheaudiodateien, ".MPC,.APE,");
             EXPECT_EQ(k.zusaetzlichevideodateien, ".MKV,");
         }},
        {"columns", [](Values& v) { v.columns.load("12H", "45,60"); },
         [](const RKonfig& k) {
             EXPECT_EQ(k.zinfauswahl, "12H");
             // The missing third width is filled with the default of 'H', and the text ends with a
             // comma.
             EXPECT_EQ(k.zinfbreiten, "45,60," + std::to_string(defaultcolwith('H')) + ",");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the defaults, so a change in one case cannot satisfy a later one.
        cfg = defaultKonfig(RKonfigEnv{data, "/opt/pk", "1.0", {}});
        roundTrip(c.change);
        c.expect(cfg);
    }
}

// A failing check shows its message and stops: what came before is taken, what follows not.
TEST_F(KonfigDialog, AFailingCheckStopsWithItsMessage) {
    struct Case {
        std::function<void(Values&)> change;
        MessageKind kind;
        std::string message;
    };
    const Case cases[] = {
        {[](Values& v) { v.fader_vol_aussen_eingabe = "101"; }, MessageKind::Information,
         "\"Playerlautstärke Faderpos außen\" muss zwischen 0 und 100 % liegen!"},
        {[](Values& v) { v.fader_vol_innen_eingabe = "viel"; }, MessageKind::Information,
         "\"Playerlautstärke Faderpos mitte\" muss zwischen 0 und 100 % liegen!"},
        {[](Values& v) { v.crossfade_speed_eingabe = "0"; }, MessageKind::Information,
         "\"Auto-Fade-Geschwindigkeit\" muss numerisch u. zwischen 1-10 sein!"},
        {[](Values& v) { v.knockout_nullzeit_eingabe = "5001"; }, MessageKind::Information,
         "\"Knockout-Nullzeit\" muss numerisch und >= 0 sein!"},
        {[](Values& v) { v.fadeinout_speed_eingabe = "11"; }, MessageKind::Information,
         "\"Auto-Fade-Geschwindigkeit\" muss numerisch u. zwischen 1-10 sein!"},
        {[](Values& v) { v.fadeinout_proz_eingabe = "-1"; }, MessageKind::Information,
         "\"Auto-Fade-Stop\" muss numerisch u. zwischen 0-100% sein!"},
        {[](Values& v) { v.commands[0].second = ""; }, MessageKind::Information,
         "\"Max. Val. (100%)\" muss numerisch sein!"},
        {[](Values& v) { v.commands[4].first = "x"; }, MessageKind::Information,
         "\"Befehl (Play)\" muss numerisch sein!"},
        // The check order puts "Play" before "SetPos" although its row comes later.
        {[](Values& v) {
             // Two bad fields at once: only the message of the check that runs first is shown.
             v.commands[1].first = "x";
             v.commands[4].second = "y";
         },
         MessageKind::Information, "\"Befehl (Play)\" muss numerisch sein!"},
        {[](Values& v) { v.commands[12].second = "1.5"; }, MessageKind::Information,
         "\"Befehl (wiederholungaus)\" muss numerisch sein!"},
        {[](Values& v) { v.downloadpfadeingabe = ""; }, MessageKind::Warning,
         "Es muss ein Downloadverzeichnis angegeben werden!"},
        {[](Values& v) { v.downloadpfadeingabe = "/nicht/da/"; }, MessageKind::Warning,
         "Downloadverzeichnis existiert nicht!"},
        {[](Values& v) { v.audiotypeneingabe = "MPC,"; }, MessageKind::Warning,
         "Audiotypenerweiterung muss mit einem \"Punkt\" beginnen!"},
        {[](Values& v) { v.videotypeneingabe = " mkv"; }, MessageKind::Warning,
         "Videotypenerweiterung muss mit einem \"Punkt\" beginnen!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        cfg = defaultKonfig(RKonfigEnv{data, "/opt/pk", "1.0", {}});
        d.shown.clear();
        Values v = show();
        // After each stop, the tray setting taken before the checks is already live, while the
        // keypad setting taken after them is not.
        v.starttray_einstellung = true;  // taken in an early step
        v.c_keypad_aktiv = true;         // taken in the last step
        c.change(v);
        EXPECT_EQ(save(v), KonfigSaveResult::stopped);
        ASSERT_EQ(d.shown.size(), 1u);
        EXPECT_EQ(d.shown[0].kind, c.kind);
        EXPECT_EQ(d.shown[0].text, c.message);
        EXPECT_TRUE(cfg.STARTTRAY);
        EXPECT_FALSE(cfg.keypad_aktiv);
    }
    EXPECT_EQ(cfg.DOWNLOADDIR, data + "/download");  // a failing folder is never taken
}

// These checks only warn: all four messages appear in order and the save still goes through.
TEST_F(KonfigDialog, WarningsOfMissingPlayersDoNotStop) {
    Values v = show();
    v.Windows_standard1 = false;
    v.MP3PlayerParameteraddeingabe.clear();
    v.MP3Playereingabe.clear();
    v.c_videosgetrennt = true;
    v.videoplayereingabe.clear();
    v.c_indexausnetzwerk = true;
    v.e_indexausnetzwerk.clear();
    EXPECT_EQ(save(v), KonfigSaveResult::taken);
    EXPECT_EQ(d.texts(),
              (std::vector<std::string>{
                  "Kein Parameter \"Datei Hinzufügen\" eingetragen",
                  "Es wurde kein Player eingetragen", "Es wurde kein Videoplayer angegeben!",
                  "Wenn Sie den Index aus einem alternativen Pfad laden wollen, "
                  "müssen Sie diesen angeben!"}));
    // Unchecking Windows_standard1 clears STANDARDPLAYER.
    EXPECT_FALSE(cfg.STANDARDPLAYER);
}

TEST_F(KonfigDialog, HooksSeeTheSettingsTakenSoFar) {
    std::vector<std::string> calls;
    // Each hook reads published.back(), so a string like "timer 50 live 50" shows that the new
    // MPC_time was published before the timer restarted.
    hooks.restartConsoleTimer = [&](int32_t ms) {
        calls.push_back("timer " + std::to_string(ms) + " live " +
                        std::to_string(published.back().MPC_time));
    };
    hooks.resendVolumes = [&] {
        calls.push_back("volumes " + std::to_string(published.back().FADER_VOL_AUSSEN));
    };
    hooks.initKeypad = [&] {
        calls.push_back(std::string("keypad ") + (published.back().keypad_aktiv ? "on" : "off"));
    };
    Values v = show();
    v.mpc_time_eingabe = "50";
    v.fader_vol_aussen_eingabe = "80";
    v.c_keypad_aktiv = true;
    ASSERT_EQ(save(v), KonfigSaveResult::taken);
    // The hooks run in this order: console timer, then volumes, then keypad.
    EXPECT_EQ(calls, (std::vector<std::string>{"timer 50 live 50", "volumes 80", "keypad on"}));
}

TEST_F(KonfigDialog, LanguageIsStoredInTheConfigurationFile) {
    // An existing "DE" override shows as deutsch; switching to englisch writes "EN" and shows the
    // restart message once.
    ASSERT_TRUE(writeLanguageOverride(data, "DE"));
    Values v = show();
    EXPECT_EQ(v.cbLang, KonfigLanguage::deutsch);
    v.cbLang = KonfigLanguage::englisch;
    ASSERT_EQ(save(v), KonfigSaveResult::taken);
    EXPECT_EQ(readLanguageOverride(data), "EN");
    EXPECT_EQ(d.texts(), (std::vector<std::string>{
                             "Sprache EN wurde eingestellt, bitte starten Sie die Anwendung neu "
                             "damit die Änderung wirksam wird"}));
    d.shown.clear();
    v = show();
    EXPECT_EQ(v.cbLang, KonfigLanguage::englisch);
    ASSERT_EQ(save(v), KonfigSaveResult::taken);
    // Saving with the language unchanged shows no message.
    EXPECT_TRUE(d.shown.empty());  // the language already set

    // A key of the configuration file, kept by the settings' own save.
    pk::konfig().STYLENAME = "Fusion";
    // Writing the settings through saveKonfig leaves the language key in the configuration file.
    ASSERT_TRUE(pk::saveKonfig({data, data, "", {}}, pk::konfig(), nullptr));
    EXPECT_EQ(readLanguageOverride(data), "EN");
    pk::IniFile ini;
    ASSERT_TRUE(ini.load(pk::konfigIniPath(data)));
    // The key is read with its blank trimmed and in upper case, so " en" gives "EN".
    ini.writeString(pk::kKonfigSection, pk::kLanguageKey, " en");
    ASSERT_TRUE(ini.save(pk::konfigIniPath(data)));
    EXPECT_EQ(readLanguageOverride(data), "EN");
    // A value of 4096 characters reads back as empty.
    ASSERT_TRUE(writeLanguageOverride(data, std::string(4096, 'E')));
    EXPECT_EQ(readLanguageOverride(data), "");
}

TEST_F(KonfigDialog, RestartIsNeededForAnotherStyleOrScaling) {
    cfg.STYLENAME = "Fusion";
    cfg.dpiscaling = true;
    // Style names compare without case, while a changed scaling flag alone needs a restart.
    EXPECT_FALSE(konfigNeedsRestart(cfg, "fusion", true));
    EXPECT_TRUE(konfigNeedsRestart(cfg, "Windows", true));
    EXPECT_TRUE(konfigNeedsRestart(cfg, "Fusion", false));
}

TEST_F(KonfigDialog, ChoosersStartWhereTheFieldPoints) {
    // The program chooser opens in the program's folder; an empty field stays empty.
    EXPECT_EQ(programChooserStart("/usr/bin/vlc"), "/usr/bin");
    EXPECT_EQ(programChooserStart(""), "");
    // The data folder exists, so the full path is kept; for a missing folder only the file name
    // remains.
    EXPECT_EQ(textFileChooserStart(data + "/play.log"), data + "/play.log");
    EXPECT_EQ(textFileChooserStart("/nicht/da/play.log"), "play.log");
    // The widest width (680, from Mainform) and the tallest height (520, from frmkonfig) come from
    // different forms, and the hint names both.
    RMinResolution r = minResolution({{"Mainform", 680, 400}, {"frmkonfig", 600, 520}});
    EXPECT_EQ(r.text, "Absolute Mindestauflösung für den Betrieb dieser Software: 680x520");
    EXPECT_EQ(r.hint, "Mainform / frmkonfig");
}

}  // namespace
}  // namespace pk
