#pragma once
// Fixed values and texts of the window-message interface, shared with the launchers.
#include <cstdint>
#include <string_view>

namespace pk::wmsapi {

inline constexpr std::string_view kClassName = "TPK_WMSAPI";
inline constexpr uint32_t kMsgSync = 1026;   // WM_USER + 2
inline constexpr uint32_t kMsgAsync = 1027;  // WM_USER + 3

inline constexpr std::string_view kCaption = "API Trace";
inline constexpr std::string_view kLabel =
    "Achtung: API reagiert nur wenn kein Untermenü geöffent ist!";
inline constexpr size_t kTraceLines = 100;
inline constexpr int kCommandTimerMs = 100;

// Command codes the launchers use.
inline constexpr int64_t kCodeToTray = 102;
inline constexpr int64_t kCodeOpenRestore = 103;
inline constexpr int64_t kCodeCommandFile = 900;
inline constexpr int64_t kCommandFileDataPath = 2;

// Results of code 900.
inline constexpr int64_t kFileRead = 1;
inline constexpr int64_t kFileBadArgument = 100;
inline constexpr int64_t kFileNone = 102;
inline constexpr int64_t kFileReadError = 103;

// The command file.
inline constexpr std::string_view kCommandFile = "EXEC.INI";
inline constexpr std::string_view kSection = "DO";
inline constexpr std::string_view kKeyCommand = "CMD";
inline constexpr std::string_view kKeyParameter = "CMDPAR";
inline constexpr std::string_view kCommandTagEdit = "TAGEDIT";

// Tag-edit requests for names that cannot travel in the command file, refused at either end.
inline constexpr std::string_view kNameTooLong =
    "Dateiname zu lang (höchstens 4095 Bytes), der Tageditor kann für diese Datei nicht geöffnet "
    "werden!";
inline constexpr std::string_view kNameWithLineBreak =
    "Dateiname enthält einen Zeilenumbruch, der Tageditor kann für diese Datei nicht geöffnet "
    "werden!";

// Trace lines.
inline constexpr std::string_view kTraceEvent = ">EXTEVENT: WPARAM=";
inline constexpr std::string_view kTraceLparam = " LPARAM=";
inline constexpr std::string_view kTraceResult = "< RESULT=";

}  // namespace pk::wmsapi
