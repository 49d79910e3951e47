// Showing the configuration dialog: every control from the in-memory settings.
#include <algorithm>

#include "app/konfigdialog_messages.h"
#include "app/konfigdialog_values.h"
#include "media/filetype_unit.h"
#include "platform/textrules.h"
#include "settings/language_override.h"

namespace pk {

namespace {

// Must match the save's all-memory value; any lower mode shows as low memory.
constexpr uint8_t kMemModeAll = 9;

void showStart(RKonfigDialogValues& v, const RKonfig& cfg, const RKonfigDialogEnv& env) {
    // An override code other than "DE" or "EN" shows no language.
    v.cbLang = languageFromCode(readLanguageOverride(env.dataPath));
    v.starttray_einstellung = cfg.STARTTRAY;
    v.e_userid = cfg.userid;
    v.startinfo_r = std::string(konfigmsg::kStartPath) + " " + env.startPath;
    v.startinfo_w = std::string(konfigmsg::kDataPath) + " " + env.dataPath;
    v.c_indexausnetzwerk = cfg.indexausnetzwerkladen;
    v.e_indexausnetzwerk = cfg.indexausnetzwerk;
    v.c_debugmodus = cfg.debugstart;
}

void showGeneral(RKonfigDialogValues& v, const RKonfig& cfg) {
    v.logJN = cfg.Log;
    v.logdateiname = cfg.Logdatei;
    v.fastcopyakt = cfg.FASTCOPY_aktiv;
    v.fastcopyzieleingabe = cfg.FASTCOPY_Ziel;
    v.ausMP3Indexloeschenfrage_check = cfg.ausMP3Indexloeschenfrage;
    v.c_Synchronisationsposition = cfg.synchronisationspos;
    v.c_index_wenigspeicher = cfg.indexmemmode < kMemModeAll;
    v.c_coveroptFilter = !cfg.coveroptdatei.empty();
    v.e_coveroptdatei = cfg.coveroptdatei;
}

void showSearch(RKonfigDialogValues& v, const RKonfig& cfg) {
    v.eingabeloeschen = cfg.SUCHEEINGABELOESCHEN;
    v.zusatzinfosladen = cfg.Zusatzinfosladen;
    // Values outside 0 to 2 show as -1, which save reads as no choice and leaves the setting
    // unchanged.
    v.spalten = cfg.AlsEigeneSpalte >= 0 && cfg.AlsEigeneSpalte <= 2 ? cfg.AlsEigeneSpalte : -1;
    // Rebuilds both column lists from the stored selection and widths.
    v.columns.load(cfg.zinfauswahl, cfg.zinfbreiten);
    v.doppelklick_mp3_starten = cfg.DOPPELKLICKMP3STARTEN;
    v.doppelklickwarnenwennlaueft = cfg.playwarnung;
}

void showDesign(RKonfigDialogValues& v, const RKonfig& cfg, const RKonfigDialogEnv& env) {
    v.ListBox_Styles = konfigStyleList(env.platformStyles);
    v.lbSelStyle = cfg.STYLENAME;
    v.listefettdrucken_wahl = cfg.listefettdrucken;
    v.listegrossdrucken_wahl = cfg.listegrossdrucken;
    v.dpiscaling_wahl = cfg.dpiscaling;
}

void showPlayers(RKonfigDialogValues& v, const RKonfig& cfg) {
    v.Windows_standard1 = cfg.STANDARDPLAYER;
    v.MP3Playereingabe = cfg.MP3PLAYER;
    // Trimmed for display; save appends the blank again from the space box.
    v.MP3PlayerParameteraddeingabe = trim(cfg.MP3PLAYERPARAMETERADD);
    v.Paramaddspacecheck = cfg.MP3PLAYERPARAMETERADDSPACE;
    v.MP3PlayerParameterclasseingabe = trim(cfg.MP3PLAYERPARAMETERCLASS);
    v.Paramclassspacecheck = cfg.MP3PLAYERPARAMETERCLASSSPACE;
    v.wartezeit_add_eingabe = std::to_string(cfg.wartezeit_add);
    v.mp3playerclassname1 = cfg.NAMEPLAYER1;
    v.mp3playerclassname2 = cfg.NAMEPLAYER2;
    v.c_videosgetrennt = cfg.VIDEOPLAYERGETRENNT;
    v.videoplayereingabe = cfg.VIDEOPLAYER;
    v.mp3playerpreeingabe = cfg.MP3PLAYERPRE;
    v.mp3playerpreclassnameeingabe = cfg.MP3PLAYERPRECLASSNAME;
}

// The row table hands out references; they are read from a copy.
void showCommands(RKonfigDialogValues& v, RKonfig k) {
    for (int r = 0; r < kKonfigCommandRows; ++r) {
        const RKonfigCommandRow& row = konfigCommandRows()[r];
        // Any stored kind other than 1 shows as the first item.
        v.commands[r].typ = row.typ(k) == 1 ? 1 : 0;
        v.commands[r].first = std::to_string(row.first(k));
        // Rows with one field show an empty second text.
        v.commands[r].second = row.second ? std::to_string(row.second(k)) : std::string();
    }
}

void showDj(RKonfigDialogValues& v, const RKonfig& cfg) {
    v.c_mpctimerautostart = cfg.MPC_autostart;
    // A value of 2 checks both boxes, 1 only minimise and 0 neither.
    v.c_playerminimieren = cfg.playerminimieren >= 1;
    v.c_playerverbergen = cfg.playerminimieren >= 2;
    v.c_playerbeenden = cfg.playerbeenden > 0;
    v.mpc_time_eingabe = std::to_string(cfg.MPC_time);
    v.fader_vol_aussen_eingabe = std::to_string(cfg.FADER_VOL_AUSSEN);
    v.fader_vol_innen_eingabe = std::to_string(cfg.FADER_VOL_INNEN);
    v.crossfade_speed_eingabe = std::to_string(cfg.FadeSpeed_autofade);
    v.fader_beschleunigung_check = cfg.fade_beschleunigung;
    v.knockout_nullzeit_eingabe = std::to_string(cfg.knockout_nullzeit);
    v.fadeinout_speed_eingabe = std::to_string(cfg.FadeSpeed_volumefade);
    v.fadeinout_proz_eingabe = std::to_string(cfg.Fadeproz_volumefadeout);
}

void showRest(RKonfigDialogValues& v, const RKonfig& cfg) {
    v.downloadpfadeingabe = cfg.DOWNLOADDIR;
    // The known extension lists come from ext_audio and ext_video; the editable fields hold only
    // the extra types.
    v.audiotypenliste = ext_audio;
    v.videotypenliste = ext_video;
    v.audiotypeneingabe = cfg.zusaetzlicheaudiodateien;
    v.videotypeneingabe = cfg.zusaetzlichevideodateien;
    v.c_cue = cfg.cuedateienlesen;
    v.c_keypad_aktiv = cfg.keypad_aktiv;
    v.c_keypad_asynch = cfg.keypad_asynch;
    v.E_sitext_vorn = cfg.sitext_vorn;
    v.E_sitext_hinten = cfg.sitext_hinten;
    v.e_streaminfdatei = cfg.streaminfdatei;
    v.c_streaminfdateiaktiv = cfg.streaminfdateiaktiv;
}

}  // namespace

RKonfigDialogValues konfigDialogShow(const RKonfig& cfg, const RKonfigDialogEnv& env) {
    RKonfigDialogValues v;
    showStart(v, cfg, env);
    showGeneral(v, cfg);
    showSearch(v, cfg);
    showDesign(v, cfg, env);
    showPlayers(v, cfg);
    // cfg is copied into showCommands because the row accessors take a non-const RKonfig.
    showCommands(v, cfg);
    showDj(v, cfg);
    showRest(v, cfg);
    return v;
}

KonfigLanguage languageFromCode(const std::string& code) {
    // Exact, case-sensitive match, so "de" gives none.
    if (code == "DE")
        return KonfigLanguage::deutsch;
    if (code == "EN")
        return KonfigLanguage::englisch;
    return KonfigLanguage::none;
}

std::string languageCode(KonfigLanguage language) {
    switch (language) {
        case KonfigLanguage::deutsch:
            return "DE";
        case KonfigLanguage::englisch:
            return "EN";
        // none yields an empty code, which the save treats as no change.
        case KonfigLanguage::none:
            break;
    }
    return {};
}

std::vector<std::string> konfigStyleList(const std::vector<std::string>& platformStyles) {
    const std::string windows(konfigmsg::kStyleWindows);
    std::vector<std::string> others;
    for (const std::string& style : platformStyles) {
        // Styles are trimmed and empty ones are dropped. A style that equals "Windows" or an
        // earlier entry, compared without case, is skipped, keeping the first spelling.
        const std::string name = trim(style);
        auto same = [&](const std::string& other) { return equalsSystemCi(other, name); };
        if (name.empty() || same(windows) || std::any_of(others.begin(), others.end(), same))
            continue;
        others.push_back(name);
    }
    // Sorted by uppercased name, then "Windows" and the separator go in front, e.g. {"b",
    // "Windows", "A"} gives Windows, separator, A, b.
    std::sort(others.begin(), others.end(), [](const std::string& a, const std::string& b) {
        return upperSystem(a) < upperSystem(b);
    });
    others.insert(others.begin(), {windows, std::string(konfigmsg::kStyleSeparator)});
    return others;
}

void setPlayerMinimise(RKonfigDialogValues& v, bool minimise) {
    v.c_playerminimieren = minimise;
}

// Hiding forces minimise on, while unhiding leaves minimise as it was, in line with the save's
// 2/1/0 encoding.
void setPlayerHide(RKonfigDialogValues& v, bool hide) {
    v.c_playerverbergen = hide;
    if (hide)
        v.c_playerminimieren = true;
}

// True when the stored style differs from the one in use (ignoring case and surrounding blanks) or
// the scaling flag differs.
bool konfigNeedsRestart(const RKonfig& cfg, const std::string& styleInUse, bool scalingInUse) {
    return !equalsSystemCi(trim(cfg.STYLENAME), trim(styleInUse)) || cfg.dpiscaling != scalingInUse;
}

}  // namespace pk
