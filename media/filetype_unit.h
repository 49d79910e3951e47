#pragma once
// The catalogue of file-name extensions: every decision about the kind of a file tests the
// file name against one of these lists with checkext().
//
// Each list is text of entries ".EXT," (dot, upper-case extension, comma), concatenated.
#include <string>
#include <string_view>

namespace pk {

extern std::string ext_wav;
extern std::string ext_mp2;
extern std::string ext_mp3;
extern std::string ext_aacm4a;
extern std::string ext_aiff;
extern std::string ext_ogg;
extern std::string ext_flac;
extern std::string ext_wma;
extern std::string ext_wmv;
extern std::string ext_mid;
extern std::string ext_midi;
extern std::string ext_cue;
extern std::string ext_audio;
extern std::string ext_video;
extern std::string ext_picture;

// Resets every list to its built-in value, then appends the extra entries (configuration keys
// "zusaetzlicheaudiodateien", "zusaetzlichevideodateien"); repeated calls do not accumulate.
void initfiletypes(std::string_view extraAudio, std::string_view extraVideo,
                   std::string_view extraPicture);

// Whether the file's extension (from the last "." of the whole name) is an entry of `list`.
// An empty list admits every file; a name without "." matches nothing.
bool checkext(std::string_view fileName, std::string_view list);

}  // namespace pk
