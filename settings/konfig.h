#pragma once
// The configuration store: every process-wide setting of the main program, kept in section
// KONFIG of the INI file in the data path. Fields carry the names of their INI keys.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/datetime.h"

namespace pk {

inline constexpr int kHistoryLength = 50;
inline constexpr int kMainformMinWidth = 680;
inline constexpr int kMainformMinHeight = 400;

// One player command: message kind (held as a byte) and its two message parameters.
struct RPlayerCommand {
    uint8_t typ = 0;
    int32_t param1 = 0;
    int32_t param2 = 0;
};

struct RKonfig {
    // Start and bookkeeping
    int32_t INSTDATUM = 0;
    std::string PROGVERS;
    std::string userid;
    int32_t UCOUNT = 0;
    bool debugstart = false;
    bool STARTTRAY = false;
    std::string STYLENAME = "Windows";
    bool dpiscaling = true;
    // Windows shown at start
    bool ALBENEXPLORER = true;
    bool USERPLAYLISTE = false;
    int32_t userplaylistemode = 0;
    int32_t userplaylistesavepos = 0;
    bool mpcsichtbar = true;
    // Index
    std::string AKTUELL;
    std::string indexausnetzwerk;
    bool indexausnetzwerkladen = false;
    uint8_t indexmemmode = 9;
    bool cuedateienlesen = true;
    std::string zusaetzlicheaudiodateien;
    std::string zusaetzlichevideodateien;
    // Search
    char32_t Suchquelle = U't';
    char32_t Suchverfahren = U'g';
    char32_t Suchenach = U'a';
    char32_t Suchalbum = U't';
    bool SUCHEINALLENLISTEN = false;
    bool SUCHEEINGABELOESCHEN = false;
    bool sortaufsteigend = true;
    std::vector<std::string> suchbegriff;      // keys suchbegriff1 ... suchbegriff50
    std::vector<std::string> suchbegriff_alb;  // keys suchbegriff_alb1 ... suchbegriff_alb50
    // Additional information columns
    bool Zusatzinfosladen = true;
    int32_t AlsEigeneSpalte = 1;
    int32_t Spaltenposition = 200;
    int32_t stroredabfragepos = 1;
    std::string zinfauswahl = "12HF";
    std::string zinfbreiten;
    // Players; the parameter texts carry their trailing blank in memory when the SPACE flag is set
    std::string MP3PLAYER;
    bool STANDARDPLAYER = true;
    std::string NAMEPLAYER1 = "Winamp v1.x";
    std::string NAMEPLAYER2 = "Winamp v1.x (2)";
    std::string MP3PLAYERPRE;
    std::string MP3PLAYERPRECLASSNAME = "PrePlayer";
    std::string VIDEOPLAYER;
    bool VIDEOPLAYERGETRENNT = false;
    std::string MP3PLAYERPARAMETERADD = "/ADD ";
    bool MP3PLAYERPARAMETERADDSPACE = true;
    std::string MP3PLAYERPARAMETERCLASS = "/CLASS=";
    bool MP3PLAYERPARAMETERCLASSSPACE = false;
    int32_t wartezeit_add = 100;
    bool DOPPELKLICKMP3STARTEN = true;
    bool playwarnung = false;
    int32_t playerminimieren = 0;
    int32_t playerbeenden = 0;
    // Player console and fades
    int32_t MPC_time = 100;
    bool MPC_autostart = true;
    int32_t FADER_VOL_AUSSEN = 100;
    int32_t FADER_VOL_INNEN = 30;
    int32_t FadeSpeed_autofade = 5;
    int32_t FadeSpeed_volumefade = 2;
    int32_t Fadeproz_volumefadeout = 0;
    bool fade_beschleunigung = false;
    int32_t knockout_nullzeit = 500;
    int32_t syn_korrektur = 100;
    bool synchronisationspos = false;
    bool time_p1_reverse = false;
    bool time_p2_reverse = false;
    bool time_pre_reverse = false;
    bool keypad_aktiv = false;
    bool keypad_asynch = false;
    // Player command numbers
    RPlayerCommand WM_PLAY{1, 40045, 40045};
    RPlayerCommand WM_pause{1, 40046, 40046};
    RPlayerCommand WM_stop{1, 40047, 40047};
    RPlayerCommand WM_PREV{1, 40044, 40044};
    RPlayerCommand WM_NEXT{1, 40048, 40048};
    RPlayerCommand WM_CLEARPLAYLIST{0, 101, 101};
    RPlayerCommand WM_beenden{1, 40001, 40001};
    RPlayerCommand WM_zufallaus{0, 0, 253};
    RPlayerCommand WM_wiederholungaus{0, 0, 252};
    RPlayerCommand WM_getstatus{0, 104, 104};
    // Commands whose first parameter is given at call time: kind and second parameter
    uint8_t WM_getpos_TYP = 0;
    int32_t WM_GETPOS = 105;
    uint8_t WM_setpos_TYP = 0;
    int32_t WM_SETPOS = 106;
    uint8_t WM_LAUTST_TYP = 0;
    int32_t WM_LAUTST = 122;
    int32_t WM_LAUTST_MAXVAL = 255;
    // Logs, stream information and files
    bool Log = false;
    std::string Logdatei;
    std::string streaminfdatei;
    bool streaminfdateiaktiv = false;
    std::string sitext_vorn;
    std::string sitext_hinten;
    std::string DOWNLOADDIR;
    std::string FASTCOPY_Ziel = "E:\\";
    bool FASTCOPY_aktiv = false;
    bool ausMP3Indexloeschenfrage = true;
    bool listefettdrucken = false;
    bool listegrossdrucken = false;
    std::string coveroptdatei;
    std::string Bildeditor;
    // Our own: address of the feedback mail and the exception report
    std::string SUPPORTMAIL = "support@plattenkiste.invalid";
};

// What the defaults and the file location depend on.
struct RKonfigEnv {
    std::string dataPath;             // no trailing delimiter
    std::string programFolder;        // folder of the executables; default players live there
    std::string programVersion;       // running program version (short form + " 64Bit")
    std::function<SystemTime()> now;  // clock; empty: the system clock
};

// data path + "/Plattenkiste.INI"
std::string konfigIniPath(const std::string& dataPath);

// Every setting at its default for this environment.
RKonfig defaultKonfig(const RKonfigEnv& env);

struct RKonfigLoadResult {
    bool loaded = false;      // false: the file could not be read or written
    bool newVersion = false;  // first start of this program version
};

// Loads the settings into `cfg` (starting from the defaults), counts the start and writes the
// bookkeeping keys at once. Never throws.
RKonfigLoadResult loadKonfig(const RKonfigEnv& env, RKonfig& cfg);

// Reads the settings into `cfg` (starting from the defaults) without counting a start and
// without writing anything: for tools that run beside the main program. False when the file
// exists but cannot be read.
bool readKonfig(const RKonfigEnv& env, RKonfig& cfg);

// Writes every setting except INSTDATUM and PROGVERS; userid only when the file has none.
// Keeps the file's other sections. Returns false with `error` set when the file cannot be written.
bool saveKonfig(const RKonfigEnv& env, const RKonfig& cfg, std::string* error = nullptr);

enum class KonfigResetResult {
    Cancelled,   // the user did not confirm
    Failed,      // the file could not be moved aside; the program continues
    EndProgram,  // a fresh file is in place: end the program without saving the configuration
};

// Reset from the configuration dialog: asks, moves the INI file to a dated backup and starts a
// fresh file holding only the user id.
KonfigResetResult resetKonfig(const RKonfigEnv& env, const RKonfig& cfg);

// The process-wide settings. The user-interface thread reads and writes them directly; other
// threads read through konfigSnapshot(), and the user-interface thread changes settings that
// other threads read through konfigUpdate().
RKonfig& konfig();
RKonfig konfigSnapshot();
void konfigUpdate(const std::function<void(RKonfig&)>& change);

}  // namespace pk
