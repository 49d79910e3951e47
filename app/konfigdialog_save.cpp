// "Konfig speichern": the controls are checked and taken in a fixed order; a failing check
// ends the save with its message and leaves what was taken before it in the settings.
#include <cstdio>

#include "app/konfigdialog_messages.h"
#include "app/konfigdialog_numbers.h"
#include "app/konfigdialog_values.h"
#include "platform/actiontrace.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/paths.h"
#include "platform/textrules.h"
#include "settings/language_override.h"

namespace pk {

namespace {

// Values stored in indexmemmode. Show treats anything below 9 as the low-memory choice.
constexpr uint8_t kMemModeLow = 5;
constexpr uint8_t kMemModeAll = 9;

// Holds references to the dialog values, settings, data path and hooks for one save; the object
// lives only for the call in konfigDialogSave.
class TKonfigSave {
  public:
    TKonfigSave(RKonfigDialogValues& v, RKonfig& cfg, const std::string& dataPath,
                const RKonfigSaveHooks& hooks)
        : v_(v), cfg_(cfg), dataPath_(dataPath), hooks_(hooks) {}

    // Steps before takeConsoleNumbers are always taken, even when a later check stops the save.
    // The hooks see the settings as taken so far, so a stopped save may already have published
    // part of them.
    KonfigSaveResult run() {
        trace(konfigmsg::kTraceSave);
        warnPlayers();
        takeSearch();
        takeLanguage();
        takeGeneral();
        // Stops at the first failing number; every field after it is left unchanged in the
        // settings.
        if (!takeConsoleNumbers())
            return KonfigSaveResult::stopped;
        live();
        // Runs only once all console numbers have passed their checks.
        if (hooks_.resendVolumes)
            hooks_.resendVolumes();
        if (!takeCommands() || !takeDownloadFolder())
            return KonfigSaveResult::stopped;
        takePrePlayer();
        if (!takeExtensions())
            return KonfigSaveResult::stopped;
        takeKeypadAndStreamInfo();
        return KonfigSaveResult::taken;
    }

  private:
    // Hands the current settings to the publish hook. It is called up to three times in one save,
    // so each later hook works on what was taken up to that point.
    void live() {
        if (hooks_.publish)
            hooks_.publish(cfg_);
    }

    void warnPlayers() {
        // These warnings appear only when the standard player is not chosen, and they never stop
        // the save.
        if (!v_.Windows_standard1) {
            if (v_.MP3PlayerParameteraddeingabe.empty())
                dialogs().warning(konfigmsg::kNoAddParameter);
            if (v_.MP3Playereingabe.empty())
                dialogs().warning(konfigmsg::kNoPlayer);
        }
        if (v_.c_videosgetrennt && v_.videoplayereingabe.empty())
            dialogs().warning(konfigmsg::kNoVideoPlayer);
    }

    void takeSearch() {
        cfg_.SUCHEEINGABELOESCHEN = v_.eingabeloeschen;
        cfg_.Zusatzinfosladen = v_.zusatzinfosladen;
        // A -1 from show means the stored value was outside 0 to 2, and the setting is then left
        // as it was.
        if (v_.spalten >= 0)
            cfg_.AlsEigeneSpalte = v_.spalten;
        cfg_.DOPPELKLICKMP3STARTEN = v_.doppelklick_mp3_starten;
        cfg_.playwarnung = v_.doppelklickwarnenwennlaueft;
        cfg_.zinfauswahl = v_.columns.auswahl();
        cfg_.zinfbreiten = v_.columns.breiten();
    }

    void takeLanguage() {
        // No language chosen gives an empty code and leaves the override untouched.
        const std::string code = languageCode(v_.cbLang);
        if (code.empty())
            return;
        const std::string before = readLanguageOverride(dataPath_);
        // The override is written even when unchanged; the notice appears only on a real change,
        // e.g. from "DE" to "EN".
        writeLanguageOverride(dataPath_, code);
        if (code != before)
            dialogs().information(languageSetText(code));
    }

    // Trims the field and appends one blank when the space box is checked, e.g. " -add" with the
    // box checked gives "-add ".
    static std::string parameter(const std::string& field, bool space) {
        return trim(field) + (space ? " " : "");
    }

    void takeGeneral() {
        cfg_.STARTTRAY = v_.starttray_einstellung;
        cfg_.indexausnetzwerkladen = v_.c_indexausnetzwerk;
        cfg_.indexausnetzwerk = v_.e_indexausnetzwerk;
        // Only warns; the empty path is kept.
        if (v_.c_indexausnetzwerk && v_.e_indexausnetzwerk.empty())
            dialogs().warning(konfigmsg::kNoIndexPath);
        cfg_.debugstart = v_.c_debugmodus;
        cfg_.STYLENAME = v_.lbSelStyle;
        cfg_.MP3PLAYER = v_.MP3Playereingabe;
        cfg_.STANDARDPLAYER = v_.Windows_standard1;
        cfg_.MP3PLAYERPARAMETERADD =
            parameter(v_.MP3PlayerParameteraddeingabe, v_.Paramaddspacecheck);
        cfg_.MP3PLAYERPARAMETERADDSPACE = v_.Paramaddspacecheck;
        cfg_.MP3PLAYERPARAMETERCLASS =
            parameter(v_.MP3PlayerParameterclasseingabe, v_.Paramclassspacecheck);
        cfg_.MP3PLAYERPARAMETERCLASSSPACE = v_.Paramclassspacecheck;
        cfg_.NAMEPLAYER1 = v_.mp3playerclassname1;
        cfg_.NAMEPLAYER2 = v_.mp3playerclassname2;
        cfg_.VIDEOPLAYERGETRENNT = v_.c_videosgetrennt;
        cfg_.VIDEOPLAYER = v_.videoplayereingabe;
        cfg_.Log = v_.logJN;
        cfg_.Logdatei = v_.logdateiname;
        cfg_.FASTCOPY_aktiv = v_.fastcopyakt;
        cfg_.FASTCOPY_Ziel = trim(excludeTrailingDelim(v_.fastcopyzieleingabe));
        cfg_.ausMP3Indexloeschenfrage = v_.ausMP3Indexloeschenfrage_check;
        cfg_.synchronisationspos = v_.c_Synchronisationsposition;
        // Low memory is stored as 5, otherwise 9.
        cfg_.indexmemmode = v_.c_index_wenigspeicher ? kMemModeLow : kMemModeAll;
        // The trimmed text is written back into the values, so it stays trimmed even when the
        // filter is off.
        v_.e_coveroptdatei = trim(v_.e_coveroptdatei);
        // An unchecked filter stores an empty file name, which show reads back as unchecked.
        cfg_.coveroptdatei = v_.c_coveroptFilter ? v_.e_coveroptdatei : std::string();
        cfg_.MPC_autostart = v_.c_mpctimerautostart;
        // Hide implies minimise: 2 means hide, 1 means minimise and 0 means neither. Show turns
        // this back into the two boxes.
        cfg_.playerminimieren = v_.c_playerverbergen ? 2 : (v_.c_playerminimieren ? 1 : 0);
        cfg_.playerbeenden = v_.c_playerbeenden ? 1 : 0;
    }

    // An empty field keeps the setting; anything else must be a number in the range.
    bool takeNumber(const std::string& field, int32_t& setting, int32_t low, int32_t high,
                    std::string_view message) {
        // For example, "" keeps the setting, "$40" gives 64, and "101" fails for the 0 to 100
        // faders.
        if (field.empty())
            return true;
        std::optional<int32_t> value = platformInteger(field);
        if (!value || *value < low || *value > high) {
            dialogs().information(message);
            return false;
        }
        setting = *value;
        return true;
    }

    void takeConsoleTime() {
        // An invalid time is skipped without a message and does not stop the save. A valid one is
        // published and then restarts the timer with the new value.
        std::optional<int32_t> value = platformInteger(v_.mpc_time_eingabe);
        if (v_.mpc_time_eingabe.empty() || !value)
            return;
        cfg_.MPC_time = *value;
        live();
        if (hooks_.restartConsoleTimer)
            hooks_.restartConsoleTimer(*value);
    }

    bool takeConsoleNumbers() {
        takeConsoleTime();
        if (!takeNumber(v_.fader_vol_aussen_eingabe, cfg_.FADER_VOL_AUSSEN, 0, 100,
                        konfigmsg::kFaderOuter) ||
            !takeNumber(v_.fader_vol_innen_eingabe, cfg_.FADER_VOL_INNEN, 0, 100,
                        konfigmsg::kFaderInner) ||
            !takeNumber(v_.crossfade_speed_eingabe, cfg_.FadeSpeed_autofade, 1, 10,
                        konfigmsg::kFadeSpeed))
            return false;
        // Taken only when the three checks before it pass.
        cfg_.fade_beschleunigung = v_.fader_beschleunigung_check;
        return takeNumber(v_.knockout_nullzeit_eingabe, cfg_.knockout_nullzeit, 0, 5000,
                          konfigmsg::kKnockout) &&
               takeNumber(v_.fadeinout_speed_eingabe, cfg_.FadeSpeed_volumefade, 1, 10,
                          konfigmsg::kFadeSpeed) &&
               takeNumber(v_.fadeinout_proz_eingabe, cfg_.Fadeproz_volumefadeout, 0, 100,
                          konfigmsg::kFadeStop);
    }

    // Any whole number; an empty field fails too.
    static bool takeParameter(const std::string& field, int32_t& setting,
                              std::string_view message) {
        // Unlike takeNumber, there is no range check and no pass for an empty field: "" fails.
        std::optional<int32_t> value = platformInteger(field);
        if (!value) {
            dialogs().information(message);
            return false;
        }
        setting = *value;
        return true;
    }

    bool takeCommands() {
        const auto& rows = konfigCommandRows();
        // Fields are checked in the check order and each valid one is written at once, so a later
        // failure leaves the earlier rows taken.
        for (int r : konfigCommandCheckOrder()) {
            const RKonfigCommandRow& row = rows[r];
            if (!takeParameter(v_.commands[r].first, row.first(cfg_), row.firstMessage))
                return false;
            // The set-position delay has no second message and is skipped here, while volume's max
            // value is checked.
            if (row.second && !row.secondMessage.empty() &&
                !takeParameter(v_.commands[r].second, row.second(cfg_), row.secondMessage))
                return false;
        }
        // Kinds are written only after every parameter passed; any item other than 1 stores 0.
        for (int r = 0; r < kKonfigCommandRows; ++r)
            rows[r].typ(cfg_) = static_cast<uint8_t>(v_.commands[r].typ == 1 ? 1 : 0);
        // The delay is taken from its leading number, e.g. "150 ms" gives 150 and "abc" gives 0.
        cfg_.syn_korrektur = leadingInteger(v_.commands[1].second);
        return true;
    }

    // Only a folder that exists is taken, so a failed check never leaves a broken one behind.
    bool takeDownloadFolder() {
        if (v_.downloadpfadeingabe.empty()) {
            dialogs().warning(konfigmsg::kDownloadEmpty);
            return false;
        }
        // Trimmed both before and after removing the trailing delimiter, so a blank left in front
        // of it is dropped too.
        const std::string folder = trim(excludeTrailingDelim(trim(v_.downloadpfadeingabe)));
        if (!folderExists(folder)) {
            dialogs().warning(konfigmsg::kDownloadMissing);
            return false;
        }
        cfg_.DOWNLOADDIR = folder;
        return true;
    }

    void takePrePlayer() {
        cfg_.MP3PLAYERPRE = v_.mp3playerpreeingabe;
        cfg_.MP3PLAYERPRECLASSNAME = v_.mp3playerpreclassnameeingabe;
        // No check is made: "abc" stores 0.
        cfg_.wartezeit_add = leadingInteger(v_.wartezeit_add_eingabe);
        cfg_.cuedateienlesen = v_.c_cue;
    }

    bool takeExtensions() {
        // The trimmed texts are written back, so the values hold them trimmed even when a check
        // then fails.
        v_.audiotypeneingabe = trim(v_.audiotypeneingabe);
        v_.videotypeneingabe = trim(v_.videotypeneingabe);
        // Only the first character is checked; an empty field is allowed and clears the extra
        // types.
        if (!v_.audiotypeneingabe.empty() && v_.audiotypeneingabe.front() != '.') {
            dialogs().warning(konfigmsg::kAudioDot);
            return false;
        }
        if (!v_.videotypeneingabe.empty() && v_.videotypeneingabe.front() != '.') {
            dialogs().warning(konfigmsg::kVideoDot);
            return false;
        }
        cfg_.zusaetzlicheaudiodateien = v_.audiotypeneingabe;
        cfg_.zusaetzlichevideodateien = v_.videotypeneingabe;
        return true;
    }

    void takeKeypadAndStreamInfo() {
        cfg_.keypad_aktiv = v_.c_keypad_aktiv;
        cfg_.keypad_asynch = v_.c_keypad_asynch;
        // Keypad settings are published before the keypad hook runs. The stream info settings
        // after it are taken without another publish.
        live();
        if (hooks_.initKeypad)
            hooks_.initKeypad();
        cfg_.sitext_vorn = v_.E_sitext_vorn;
        cfg_.sitext_hinten = v_.E_sitext_hinten;
        cfg_.streaminfdatei = v_.e_streaminfdatei;
        cfg_.streaminfdateiaktiv = v_.c_streaminfdateiaktiv;
    }

    RKonfigDialogValues& v_;
    RKonfig& cfg_;
    const std::string& dataPath_;
    const RKonfigSaveHooks& hooks_;
};

}  // namespace

// Returns taken only when every check passed.
KonfigSaveResult konfigDialogSave(RKonfigDialogValues& v, RKonfig& cfg, const std::string& dataPath,
                                  const RKonfigSaveHooks& hooks) {
    return TKonfigSave(v, cfg, dataPath, hooks).run();
}

}  // namespace pk
