#pragma once
// Message texts and step names of the ID3v2 reader and writer.
#include <string_view>

namespace pk::id3msg {

inline constexpr std::string_view kTooSmall = " < ";
inline constexpr std::string_view kMinSize = "512";
inline constexpr std::string_view kSuffixLoad = " (loadfromfileid3v2)";
inline constexpr std::string_view kSuffixFrames = "(loadfromfileid3v2)";
inline constexpr std::string_view kSuffixBuild = " (createtagbuf)";
inline constexpr std::string_view kPrefixSave = "savtofileid3v2: ";
inline constexpr std::string_view kHeaderTooShort = "id3v2 header len error [<10Bytes]";
inline constexpr std::string_view kHeaderTooLong = "ID3v2-Tag header len error [>buffer]";
inline constexpr std::string_view kTagSize = "TagSize error ";
inline constexpr std::string_view kCopyFailed = "Fehler beim kopieren der Daten";
inline constexpr std::string_view kCopySuffix = " (2)";
// A save refuses to replace a tag that could not be read completely (its frames would be lost).
inline constexpr std::string_view kOldTagUnreadable =
    "Der vorhandene ID3v2-Tag ist beschädigt oder zu groß und wurde nicht vollständig gelesen; "
    "die Datei wurde nicht verändert";
inline constexpr std::string_view kOldTagBeyondFile =
    "Der vorhandene ID3v2-Tag ist länger als die Datei; die Datei wurde nicht verändert";

// Progress steps
inline constexpr std::string_view kStepPreset = "Preset";
inline constexpr std::string_view kStepTagCreate = "tagcreate";
inline constexpr std::string_view kStepCopyData = "copydata";
inline constexpr std::string_view kStepCopyInf = "(copy data)";
inline constexpr std::string_view kStepMoveFile = "movefile";

}  // namespace pk::id3msg
