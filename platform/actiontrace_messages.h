/*
 * The action trace's warning, dump-error and file-layout texts.
 */
#pragma once
// The action trace's German texts.
namespace pk::actiontrace_messages {

inline constexpr const char* kStartNotEnded = "Debug_Init konnte nicht gestartet werden!";
// The trailing "\r" ends the line before the system's error text, which the caller appends.
inline constexpr const char* kStartFailed = "Debug_Init Fehler!\r";
inline constexpr const char* kCloseFailed = "Debug_Done Fehler!\r";
inline constexpr const char* kDeleteFailed = "Debug_Done Fehler beim Löschen der Debugdatei!";
inline constexpr const char* kDumpNotActive = "debugdump fehler: debug nicht aktiv!";
inline constexpr const char* kDumpNotOpen = "debugdump fehler: debugdatei nicht offen!";
inline constexpr const char* kDumpException = "debug_dump exception: ";
// This and the next three texts lay out the trace file in contentLocked: the newest action, the
// ring between two markers, then the end marker.
inline constexpr const char* kNewest = "letzte aktion: ";
inline constexpr const char* kRingBegin = "->letzte Aktionen";
inline constexpr const char* kRingEnd = "<-letzte Aktionen";
// The end marker is followed by two NUL bytes in the file.
inline constexpr const char* kEndMarker = "(EOF)";

}  // namespace pk::actiontrace_messages
