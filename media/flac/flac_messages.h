#pragma once
// Message texts and step names of the FLAC metadata writer.
#include <string_view>

namespace pk::flacmsg {

inline constexpr std::string_view kPrefixSave = "savtofileid3v2: ";
inline constexpr std::string_view kMoveFailed = "Fehler beim kopieren der Daten (move)";
// A save refuses to rewrite metadata that was not read completely.
inline constexpr std::string_view kNotFlac = "Keine FLAC-Datei (Kennung fLaC fehlt)";
inline constexpr std::string_view kBlocksUnreadable =
    "Die Metadaten-Blöcke der FLAC-Datei sind beschädigt und wurden nicht vollständig gelesen; "
    "die Datei wurde nicht verändert";
inline constexpr std::string_view kBlockTooLarge = "Metadaten-Block zu groß: ";

// Progress steps
inline constexpr std::string_view kStepPreset = "Preset";
inline constexpr std::string_view kStepCopyMeta = "CopyMetaBlockData";
inline constexpr std::string_view kStepTagFrame = "CreateTagFrame";
inline constexpr std::string_view kStepCoverFrame = "CreateCoverFrame";
inline constexpr std::string_view kStepCopyAudio = "CopyAudioData";
inline constexpr std::string_view kStepMoveFile = "movefile";

}  // namespace pk::flacmsg
