/*
 * Builds the fixed table of the 13 command rows for the page "Player (Erweitert)" and the order in
 * which the save checks them. Each row reaches its settings through small capture-less lambdas
 * that return a reference into an RKonfig. One table therefore serves both filling the controls
 * and writing the settings on save. Rows made with PK_ROW use the same message for both fields.
 */
#include "app/konfigdialog_commands.h"

namespace pk {

namespace {

// The lambda captures nothing, and the unary + turns it into a plain function pointer, so it fits
// the row's pointer fields.
#define PK_REF(path)            \
    +[](RKonfig & k) -> auto& { \
        return k.path;          \
    }
// A PK_ROW row has a second field under the default label "Par:" (empty second label), and both
// fields are checked with the one message built from `name`.
#define PK_ROW(label, command, name)                                                    \
    RKonfigCommandRow {                                                                 \
        label, PK_REF(command.typ), PK_REF(command.param1), PK_REF(command.param2), {}, \
            "\"Befehl (" name ")\" muss numerisch sein!",                               \
            "\"Befehl (" name ")\" muss numerisch sein!"                                \
    }

// Rows 0 to 2 are written out in full. Volume checks both fields with their own messages. Set
// position leaves the second message empty, so its delay is taken without a check. Get position
// has no second field.
const std::array<RKonfigCommandRow, kKonfigCommandRows> kRows{{
    {"Lautstärke:", PK_REF(WM_LAUTST_TYP), PK_REF(WM_LAUTST), PK_REF(WM_LAUTST_MAXVAL),
     "Max. Val. (100%):", "\"Befehl (Lautstärke)\" muss numerisch sein!",
     "\"Max. Val. (100%)\" muss numerisch sein!"},
    {"Abspielpos setzen:",
     PK_REF(WM_setpos_TYP),
     PK_REF(WM_SETPOS),
     PK_REF(syn_korrektur),
     "Verzögerung (in ms):",
     "\"Befehl (SetPos)\" muss numerisch sein!",
     {}},
    {"Abspielpos lesen:",
     PK_REF(WM_getpos_TYP),
     PK_REF(WM_GETPOS),
     nullptr,
     {},
     "\"Befehl (GetPos)\" muss numerisch sein!",
     {}},
    PK_ROW("Abspielstatus:", WM_getstatus, "GetStatus"),
    PK_ROW("Play:", WM_PLAY, "Play"),
    PK_ROW("Pause:", WM_pause, "Pause"),
    PK_ROW("Stop:", WM_stop, "Stop"),
    PK_ROW("vorheriger Titel:", WM_PREV, "Prev"),
    PK_ROW("nächster Titel:", WM_NEXT, "Next"),
    PK_ROW("Beenden:", WM_beenden, "beenden"),
    PK_ROW("Playliste löschen:", WM_CLEARPLAYLIST, "Clearplaylist"),
    PK_ROW("Zufallmodus aus:", WM_zufallaus, "zufallaus"),
    PK_ROW("Wiederholung aus:", WM_wiederholungaus, "wiederholungaus"),
}};

#undef PK_ROW
#undef PK_REF

}  // namespace

const std::array<RKonfigCommandRow, kKonfigCommandRows>& konfigCommandRows() {
    return kRows;
}

// Volume, play, pause, stop, set and get position, status, previous, next, clear playlist,
// quit, repeat off, shuffle off.
const std::array<int, kKonfigCommandRows>& konfigCommandCheckOrder() {
    // Entries are row numbers into kRows. For example, entry 4 is row 1 (set position) and entry 9
    // is row 10 (clear playlist), which matches the order named above.
    static constexpr std::array<int, kKonfigCommandRows> order{0, 4, 5,  6, 1,  2, 3,
                                                               7, 8, 10, 9, 12, 11};
    return order;
}

}  // namespace pk
