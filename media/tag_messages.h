#pragma once
// Message texts of the tag model, the ID3v1 tag and the file helpers, in one place.
#include <string_view>

namespace pk::tagmsg {

// ID3v1 (TSimpleTag)
inline constexpr std::string_view kSimpleNotFound = "Datei nicht gefunden";
inline constexpr std::string_view kTooSmall = " <= 200 Bytes!";
inline constexpr std::string_view kStringToBuf = "StringToBuf() error";
inline constexpr std::string_view kSuffixLoadV1 = " (loadfromfileid3v1)";
inline constexpr std::string_view kSuffixSave = " (savetofile)";

// TAdvancedTag
inline constexpr std::string_view kAdvancedNotFound = "Datei wurde nicht gefunden";

// File helpers of the data handler
inline constexpr std::string_view kCopyMove = "Fehler beim Copy/Move";
inline constexpr std::string_view kMissing = "Datei existiert nicht";
// %s: the source file name
inline constexpr std::string_view kReplaceFailed =
    "Fehler beim entfernen/überschreiben der Datei %s !";

}  // namespace pk::tagmsg
