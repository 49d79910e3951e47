#pragma once
// German texts and fixed values of the list print.
#include <string_view>

namespace pk::druckmsg {

inline constexpr std::string_view kDokumenttitel = "Listendruck";
inline constexpr std::string_view kSchriftart = "Arial";
inline constexpr std::string_view kKonfigTitel = "Druckerkonfiguration:";
inline constexpr std::string_view kInfoPosition =
    "Bitte Position für Infospalte eingeben (mm von links):";
inline constexpr std::string_view kInfoPositionVorgabe = "150";
inline constexpr std::string_view kNummerieren =
    "Sollen Dateien und Verzeichnisse durchnummeriert werden?";
inline constexpr std::string_view kNummerierenHinweis =
    "(dies ist u.a. für einige mobile MP3Player/Autoradios nützlich)";
inline constexpr std::string_view kSuchergebnis = "Suchergebnis";
inline constexpr std::string_view kPlayliste = "Playliste";
inline constexpr std::string_view kStriche = "----";
inline constexpr std::string_view kAnzahl = "Anzahl der Titel:";
inline constexpr std::string_view kSpiellaenge = "Spiellänge:";

}  // namespace pk::druckmsg
