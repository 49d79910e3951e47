#pragma once
// Path text rules: the platform separator through one helper; splitting accepts '/' and '\'.
#include <string>
#include <string_view>

namespace pk {

inline constexpr char kPathDelim = '/';

bool isPathDelim(char c);
// Adds the platform separator unless the text is empty or already ends in one.
std::string includeTrailingDelim(std::string_view path);
std::string excludeTrailingDelim(std::string_view path);
// The part after the last '/' or '\'.
std::string extractFileName(std::string_view path);
// Everything up to and including the last '/' or '\'.
std::string extractFilePath(std::string_view path);
// The extension with its dot, or empty.
std::string extractFileExt(std::string_view path);
std::string changeFileExt(std::string_view path, std::string_view ext);
// "X:\...", "\\server\share\..." and "/..." all count as absolute.
bool isAbsoluteAnyForm(std::string_view path);
// Turns '\' into the platform separator.
std::string toPlatformSeparators(std::string_view path);

}  // namespace pk
