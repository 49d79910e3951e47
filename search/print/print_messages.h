/*
 * German texts and fixed values of the list print: the two questions asked after the printer
 * choice with the default info position, the heading words placed after the product word, the
 * footer labels below the list, and the captions of the progress window shown while pages are
 * sent.
 */
#pragma once
// German texts and fixed values of the list print.
#include <string_view>

namespace pk::druckmsg {

inline constexpr std::string_view kDokumenttitel = "Listendruck";
inline constexpr std::string_view kSchriftart = "Arial";
inline constexpr std::string_view kKonfigTitel = "Druckerkonfiguration:";
inline constexpr std::string_view kInfoPosition =
    "Bitte Position für Infospalte eingeben (mm von links):";
// Same value as the default `infoposition` of the print settings, so accepting the proposal and a
// rejected entry both give 150 mm.
inline constexpr std::string_view kInfoPositionVorgabe = "150";
inline constexpr std::string_view kNummerieren =
    "Sollen Dateien und Verzeichnisse durchnummeriert werden?";
inline constexpr std::string_view kNummerierenHinweis =
    "(dies ist u.a. für einige mobile MP3Player/Autoradios nützlich)";
inline constexpr std::string_view kSuchergebnis = "Suchergebnis";
inline constexpr std::string_view kPlayliste = "Playliste";
// Printed as its own line between the last list row and the count.
inline constexpr std::string_view kStriche = "----";
inline constexpr std::string_view kAnzahl = "Anzahl der Titel:";
inline constexpr std::string_view kSpiellaenge = "Spiellänge:";

// The print window (caption kDokumenttitel) while the pages go to the printer.
inline constexpr std::string_view kSeite = "Seite";
inline constexpr std::string_view kSeiteVon = "von";
inline constexpr std::string_view kFortschritt = "Fortschritt";
inline constexpr std::string_view kAbbrechen = "Abbrechen";
inline constexpr std::string_view kStartfehler = "Der Druck konnte nicht gestartet werden!";

}  // namespace pk::druckmsg
