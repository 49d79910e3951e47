/*
 * German user texts of the loop window, plus the loop file's extension and its key names.
 * loopfilename and TLoopFile build and read the files with these three values, so changing them
 * stops existing loop files from being found or read.
 */
#pragma once
// Texts of the loops: the loop window's caption parts and its messages.
#include <string_view>

namespace pk::loopmsg {

inline constexpr std::string_view kCaption = "Loop";
inline constexpr std::string_view kNoTitle = "kein Titel";
inline constexpr std::string_view kFileExt = ".lp";
inline constexpr std::string_view kKeyStart = "start";
inline constexpr std::string_view kKeyStop = "stop";
inline constexpr std::string_view kSaveCaption = "Loop speichern";
inline constexpr std::string_view kSavePrompt = "Bitte Bezeichnung eingeben:";
inline constexpr std::string_view kNameMissing =
    "Sie müssen eine Bezeichnung eingeben um die Loop zu speichern!";
inline constexpr std::string_view kSaveFailed = "Fehler beim Speichern der Loop";
inline constexpr std::string_view kDeleteFailed = "Fehler beim Löschen der Loop";

}  // namespace pk::loopmsg
