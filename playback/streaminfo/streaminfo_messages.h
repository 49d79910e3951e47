/*
 * Fixed German texts of the stream information window: its bus class name, the caption shown
 * before any player reports, a label and the separator between prefix, title and suffix.
 */
#pragma once
// Texts of the stream information window.
#include <string_view>

namespace pk::streaminfomsg {

inline constexpr std::string_view kClassName = "TPK_STREAMINFO";
inline constexpr std::string_view kInitialCaption = "Titel Stream Informationen - warte auf Player";
inline constexpr std::string_view kLabel =
    "Dieses Formular wird nie sichtbar, stellt aber über den Fenstertext Informationen über den "
    "aktuell gespielten Titel zur Verfügung.";
inline constexpr std::string_view kSeparator = " - ";

}  // namespace pk::streaminfomsg
