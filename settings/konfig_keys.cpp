/*
 * Builds, once, the table that maps each KONFIG key name to a function returning a reference to
 * the matching RKonfig member, so load and save can walk one list instead of naming every field.
 * The return type of that function picks the RKonfigField alternative: string, int32, bool and
 * uint8 members go in directly, while char32 members come wrapped with their accepted letters. The
 * macros only shape the entries. makeKeys lists them in table order, and konfigKeys hands out that
 * same vector on every call. historyKey builds the numbered keys of the history lists.
 */
#include "settings/konfig_keys.h"

namespace pk {

namespace {

// #name stringizes the member, so the key text equals the member name exactly, case included. The
// unary + turns the captureless lambda into a plain function pointer. Its deduced `auto&` return
// type makes the variant pick the matching alternative, so a member of any other type does not
// compile.
#define PK_KEY(name)                       \
    RKonfigKey {                           \
#name, +[](RKonfig & k) -> auto& { \
            return k.name;                 \
        }                                  \
    }
// Same as PK_KEY, but the char32_t accessor is wrapped in RKonfigChar together with the letter set
// accepted on load; passing nullptr, as Suchalbum does, keeps any letter.
#define PK_CHAR(name, allowed)          \
    RKonfigKey {                        \
#name, RKonfigChar {            \
            +[](RKonfig & k) -> auto& { \
                return k.name;          \
            }                           \
            , allowed                   \
        }                               \
    }
// Used where the key text differs from the member or the member is nested, e.g. key "WM_PLAY_TYP"
// with path WM_PLAY.typ.
#define PK_FIELD(key, path)              \
    RKonfigKey {                         \
        key, +[](RKonfig & k) -> auto& { \
            return k.path;               \
        }                                \
    }
// Expands to three table entries, e.g. PK_COMMAND(WM_PLAY, "WM_PLAY_TYP", "WM_PLAY1", "WM_PLAY2")
// yields WM_PLAY_TYP for WM_PLAY.typ, WM_PLAY1 for WM_PLAY.param1 and WM_PLAY2 for WM_PLAY.param2.
#define PK_COMMAND(name, typKey, firstKey, secondKey) \
    PK_FIELD(typKey, name.typ), PK_FIELD(firstKey, name.param1), PK_FIELD(secondKey, name.param2)

std::vector<RKonfigKey> makeKeys() {
    // The entries keep this order in the returned vector; the command keys spell their case as
    // given here, e.g. "WM_clearplaylist1" beside the member WM_CLEARPLAYLIST.
    return {
        PK_KEY(debugstart),
        PK_KEY(STARTTRAY),
        PK_KEY(STYLENAME),
        PK_KEY(dpiscaling),
        PK_KEY(ALBENEXPLORER),
        PK_KEY(USERPLAYLISTE),
        PK_KEY(userplaylistemode),
        PK_KEY(userplaylistesavepos),
        PK_KEY(mpcsichtbar),
        PK_KEY(AKTUELL),
        PK_KEY(indexausnetzwerk),
        PK_KEY(indexausnetzwerkladen),
        PK_KEY(indexmemmode),
        PK_KEY(cuedateienlesen),
        PK_KEY(zusaetzlicheaudiodateien),
        PK_KEY(zusaetzlichevideodateien),
        PK_CHAR(Suchquelle, U"taglw"),
        PK_CHAR(Suchverfahren, U"guon"),
        PK_CHAR(Suchenach, U"avl"),
        PK_CHAR(Suchalbum, nullptr),
        PK_KEY(SUCHEINALLENLISTEN),
        PK_KEY(SUCHEEINGABELOESCHEN),
        PK_KEY(sortaufsteigend),
        PK_KEY(Zusatzinfosladen),
        PK_KEY(AlsEigeneSpalte),
        PK_KEY(Spaltenposition),
        PK_KEY(stroredabfragepos),
        PK_KEY(zinfauswahl),
        PK_KEY(zinfbreiten),
        PK_KEY(MP3PLAYER),
        PK_KEY(STANDARDPLAYER),
        PK_KEY(NAMEPLAYER1),
        PK_KEY(NAMEPLAYER2),
        PK_KEY(MP3PLAYERPRE),
        PK_KEY(MP3PLAYERPRECLASSNAME),
        PK_KEY(VIDEOPLAYER),
        PK_KEY(VIDEOPLAYERGETRENNT),
        PK_KEY(MP3PLAYERPARAMETERADD),
        PK_KEY(MP3PLAYERPARAMETERADDSPACE),
        PK_KEY(MP3PLAYERPARAMETERCLASS),
        PK_KEY(MP3PLAYERPARAMETERCLASSSPACE),
        PK_KEY(wartezeit_add),
        PK_KEY(DOPPELKLICKMP3STARTEN),
        PK_KEY(playwarnung),
        PK_KEY(playerminimieren),
        PK_KEY(playerbeenden),
        PK_KEY(MPC_time),
        PK_KEY(MPC_autostart),
        PK_KEY(FADER_VOL_AUSSEN),
        PK_KEY(FADER_VOL_INNEN),
        PK_KEY(FadeSpeed_autofade),
        PK_KEY(FadeSpeed_volumefade),
        PK_KEY(Fadeproz_volumefadeout),
        PK_KEY(fade_beschleunigung),
        PK_KEY(knockout_nullzeit),
        PK_KEY(syn_korrektur),
        PK_KEY(synchronisationspos),
        PK_KEY(time_p1_reverse),
        PK_KEY(time_p2_reverse),
        PK_KEY(time_pre_reverse),
        PK_KEY(keypad_aktiv),
        PK_KEY(keypad_asynch),
        PK_COMMAND(WM_PLAY, "WM_PLAY_TYP", "WM_PLAY1", "WM_PLAY2"),
        PK_COMMAND(WM_pause, "WM_pause_TYP", "WM_pause1", "WM_pause2"),
        PK_COMMAND(WM_stop, "WM_stop_TYP", "WM_stop1", "WM_stop2"),
        PK_COMMAND(WM_PREV, "WM_PREV_TYP", "WM_PREV1", "WM_PREV2"),
        PK_COMMAND(WM_NEXT, "WM_NEXT_TYP", "WM_NEXT1", "WM_NEXT2"),
        PK_COMMAND(WM_CLEARPLAYLIST, "WM_CLEARPLAYLIST_TYP", "WM_clearplaylist1",
                   "WM_clearplaylist2"),
        PK_COMMAND(WM_beenden, "WM_beenden_TYP", "WM_beenden1", "WM_beenden2"),
        PK_COMMAND(WM_zufallaus, "WM_zufallaus_TYP", "WM_zufallaus1", "WM_zufallaus2"),
        PK_COMMAND(WM_wiederholungaus, "WM_wiederholungaus_TYP", "WM_wiederholungaus1",
                   "WM_wiederholungaus2"),
        PK_COMMAND(WM_getstatus, "WM_getstatus_TYP", "WM_GETstatus1", "WM_GETstatus2"),
        PK_KEY(WM_getpos_TYP),
        PK_KEY(WM_GETPOS),
        PK_KEY(WM_setpos_TYP),
        PK_KEY(WM_SETPOS),
        PK_KEY(WM_LAUTST_TYP),
        PK_KEY(WM_LAUTST),
        PK_KEY(WM_LAUTST_MAXVAL),
        PK_KEY(Log),
        PK_KEY(Logdatei),
        PK_KEY(streaminfdatei),
        PK_KEY(streaminfdateiaktiv),
        PK_KEY(sitext_vorn),
        PK_KEY(sitext_hinten),
        PK_KEY(DOWNLOADDIR),
        PK_KEY(FASTCOPY_Ziel),
        PK_KEY(FASTCOPY_aktiv),
        PK_KEY(ausMP3Indexloeschenfrage),
        PK_KEY(listefettdrucken),
        PK_KEY(listegrossdrucken),
        PK_KEY(coveroptdatei),
        PK_KEY(Bildeditor),
        PK_KEY(SUPPORTMAIL),
    };
}

#undef PK_COMMAND
#undef PK_FIELD
#undef PK_CHAR
#undef PK_KEY

}  // namespace

const std::vector<RKonfigKey>& konfigKeys() {
    // A function-local static is built on the first call only, with initialization that is
    // thread-safe by the language rules; later calls return a reference to the same vector.
    static const std::vector<RKonfigKey> keys = makeKeys();
    return keys;
}

// For example, historyKey("X", 3) gives "X3". base must not be null, since it is the left operand
// of the string concatenation.
std::string historyKey(const char* base, int n) {
    return base + std::to_string(n);
}

}  // namespace pk
