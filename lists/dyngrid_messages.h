/*
 * German warning texts for the string grid and the text files. The grid's warn() builds each
 * warning from kPrefix, the routine name, one of these texts, kMsgBreak, kSource and the grid's
 * debug name. The three file texts each hold one %s, so whatever formats them must pass exactly
 * one string.
 */
#pragma once
// The string grid's and the text files' German texts.
namespace pk::dyngrid_messages {

inline constexpr const char* kPrefix = "TdynGrid: ";
inline constexpr const char* kBelowZero = "Wert unterschreitet 0!";
inline constexpr const char* kNoColumns = "Keine Rows vorhanden da Colcount 0!";
inline constexpr const char* kNoMemory = "Nicht genügend Speicher!";
inline constexpr const char* kOutOfRange = "Außerhalb Bereich";
inline constexpr const char* kSource = "Quelle:";
inline constexpr const char* kWrongEncoding =
    "Datei %s hat eine falsche Zeichenkodierung und kann daher nicht geladen werden!";
inline constexpr const char* kCannotOpen = "Datei %s kann nicht geöffnet werden!";
inline constexpr const char* kCannotWrite = "Datei %s kann nicht geschrieben werden!";

}  // namespace pk::dyngrid_messages
