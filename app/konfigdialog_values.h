#pragma once
// The configuration dialog as logic: what every control shows, filled from the settings, and
// the save that checks the controls in their fixed order and takes them back into the
// settings. The window shows these values and hands each button to one call here.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/konfigdialog_columns.h"
#include "app/konfigdialog_commands.h"
#include "settings/konfig.h"

namespace pk {

enum class KonfigLanguage { none = -1, deutsch = 0, englisch = 1 };

struct RKonfigDialogValues {
    // "Start"
    KonfigLanguage cbLang = KonfigLanguage::none;
    bool starttray_einstellung = false;
    std::string e_userid;
    std::string startinfo_r;
    std::string startinfo_w;
    bool c_indexausnetzwerk = false;
    std::string e_indexausnetzwerk;
    bool c_debugmodus = false;
    // "Allgemein"
    bool logJN = false;
    std::string logdateiname;
    bool fastcopyakt = false;
    std::string fastcopyzieleingabe;
    bool ausMP3Indexloeschenfrage_check = false;
    bool c_Synchronisationsposition = false;
    bool c_index_wenigspeicher = false;
    bool c_coveroptFilter = false;  // false: "erste Bilddatei"
    std::string e_coveroptdatei;
    // "Sucheinstellungen"
    bool eingabeloeschen = false;
    bool zusatzinfosladen = false;
    int spalten = 1;  // 0 "Kombiniert", 1 "Eine Spalte", 2 "Mehrere Spalten"
    TZinfColumns columns;
    bool doppelklick_mp3_starten = true;  // false: "Mediendatei zur Playliste ... hinzufügen"
    bool doppelklickwarnenwennlaueft = false;
    // "Design"
    std::vector<std::string> ListBox_Styles;
    std::string lbSelStyle;
    bool listefettdrucken_wahl = false;
    bool listegrossdrucken_wahl = false;
    bool dpiscaling_wahl = false;
    // "Player"
    bool Windows_standard1 = true;  // false: "Dateien mit angegebenen Programmen abspielen"
    std::string MP3Playereingabe;
    std::string MP3PlayerParameteraddeingabe;
    bool Paramaddspacecheck = false;
    std::string MP3PlayerParameterclasseingabe;
    bool Paramclassspacecheck = false;
    std::string wartezeit_add_eingabe;
    std::string mp3playerclassname1;
    std::string mp3playerclassname2;
    bool c_videosgetrennt = false;
    std::string videoplayereingabe;
    // "Pre-Player"
    std::string mp3playerpreeingabe;
    std::string mp3playerpreclassnameeingabe;
    // "Player (Erweitert)"
    std::array<RKonfigCommandFields, kKonfigCommandRows> commands;
    // "Web-Index"
    std::string downloadpfadeingabe;
    // "DJ-Modus"
    bool c_mpctimerautostart = false;
    bool c_playerminimieren = false;
    bool c_playerverbergen = false;
    bool c_playerbeenden = false;
    std::string mpc_time_eingabe;
    std::string fader_vol_aussen_eingabe;
    std::string fader_vol_innen_eingabe;
    std::string crossfade_speed_eingabe;
    bool fader_beschleunigung_check = false;
    std::string knockout_nullzeit_eingabe;
    std::string fadeinout_speed_eingabe;
    std::string fadeinout_proz_eingabe;
    // "Dateitypen"
    std::string audiotypenliste;
    std::string videotypenliste;
    std::string audiotypeneingabe;
    std::string videotypeneingabe;
    bool c_cue = false;
    // "Keypadsteuerung"
    bool c_keypad_aktiv = false;
    bool c_keypad_asynch = false;  // false: "nur wenn diese Anwendung den Focus hat regieren"
    // "Streaminfo"
    std::string E_sitext_vorn;
    std::string E_sitext_hinten;
    std::string e_streaminfdatei;
    bool c_streaminfdateiaktiv = false;
};

// What showing needs beyond the settings.
struct RKonfigDialogEnv {
    std::string startPath;
    std::string dataPath;
    std::vector<std::string> platformStyles;  // the visual styles the toolkit offers
};

// Fills every control from the settings (steps of showing, language and styles included).
RKonfigDialogValues konfigDialogShow(const RKonfig& cfg, const RKonfigDialogEnv& env);

// "Anwendungssprache" <-> the stored override.
KonfigLanguage languageFromCode(const std::string& code);
std::string languageCode(KonfigLanguage language);

// The style list: "Windows", the separator, then the other styles sorted, each name once.
std::vector<std::string> konfigStyleList(const std::vector<std::string>& platformStyles);

// Clicks that act at once.
void setPlayerMinimise(RKonfigDialogValues& v, bool minimise);
void setPlayerHide(RKonfigDialogValues& v, bool hide);  // checking it checks the first too

// What the save needs to apply settings on the way; every hook may be empty.
struct RKonfigSaveHooks {
    // The settings taken so far go live (other threads read them).
    std::function<void(const RKonfig&)> publish;
    std::function<void(int32_t mpcTime)> restartConsoleTimer;
    std::function<void()> resendVolumes;
    std::function<void()> initKeypad;
};

enum class KonfigSaveResult {
    stopped,  // a check failed: the dialog stays open, the file is not written
    taken,    // every control taken: apply, write the file and close
};

// "Konfig speichern" steps 1 to 12 on `cfg` (the caller's working copy of the settings, which
// it publishes whatever the result). Fields the save trims in place are trimmed in `v`.
KonfigSaveResult konfigDialogSave(RKonfigDialogValues& v, RKonfig& cfg, const std::string& dataPath,
                                  const RKonfigSaveHooks& hooks);

// After closing: whether a restart is needed for the style or the scaling in use.
bool konfigNeedsRestart(const RKonfig& cfg, const std::string& styleInUse, bool scalingInUse);

}  // namespace pk
