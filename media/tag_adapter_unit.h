#pragma once
// Tag-like values from the file system: the album from the folder, a cover picture file from
// the folder, a title from the file name, safe file names and time texts.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pk {

// The system's upper-casing: a-z and ä, ö, ü only.
std::string toupperde(std::string_view text);
// Upper-cased words of the trimmed text into list[0], list[1], ...; the element after the last
// word is emptied (the list grows as needed).
void splitwords(std::string_view text, std::vector<std::string>& list);
// "hh:mm:ss:hh" (hours may exceed 99) of seconds or milliseconds.
std::string timetext(int64_t value, bool ismilliseconds);
// The name without folder and without its last extension.
std::string filetitle(std::string_view fileName);
// The text with control characters removed and " * / : < > ? \ | and a leading or trailing "."
// replaced by `replacement`.
std::string safefilename(std::string_view text, char replacement);
std::string folderof(std::string_view fileName);
std::string filenameof(std::string_view fileName);
// Whether a folder name stands for a disc of an album ("CD1", "Disc 2", "DISK3", ...).
bool isdiscfolder(std::string_view name);
// The first picture of `pattern` (empty: *.png, then *.jpg, then *.bmp) in the folder.
std::string findcoverinfolder(std::string_view pattern, std::string_view folder);
// A cover picture file for a media file: in its folder, else above a disc folder.
std::string findcover(std::string_view mediaFileName, std::string_view pattern);
// The album name from the folders: the file's folder, or the one above a disc folder.
std::string albumfolder(std::string_view mediaFileName);

}  // namespace pk
