/*
 * Holds the extension lists as global strings, filled with built-in values during static
 * initialisation and again by each initfiletypes call, which appends user extras to the audio,
 * video and picture lists. checkext turns a file name's extension into a ".EXT," key and searches
 * the list text for it.
 */
#include "media/filetype_unit.h"

#include "platform/textrules.h"

namespace pk {

// These definitions precede kInitialised in this file, so they are constructed before its
// initialiser assigns them.
std::string ext_wav;
std::string ext_mp2;
std::string ext_mp3;
std::string ext_aacm4a;
std::string ext_aiff;
std::string ext_ogg;
std::string ext_flac;
std::string ext_wma;
std::string ext_wmv;
std::string ext_mid;
std::string ext_midi;
std::string ext_cue;
std::string ext_audio;
std::string ext_video;
std::string ext_picture;

namespace {

constexpr const char* kAudio =
    ".MP3,.MP3(D),.MP2,.MP1,.AAC,.APL,.WMA,.MID,.MIDI,.RMI,.KAR,.MIZ,.MOD,.MDZ,.NST,.STM,.STZ,"
    ".S3M,.S3Z,.IT,.ITZ,.XM,.XMZ,.MTM,.ULT,.669,.FAR,.AMF,.OKT,.PTM,.OGG,.MP4,.M4A,.M4B,.M4P,"
    ".CDA,.WAV,.VOC,.AU,.SND,.AIF,.AIFF,.NSA,.AVR,.CAF,.HTK,.IFF,.MAT,.PAF,.PVF,.RAW,.SD2,.SDS,"
    ".SF,.W64,.FLAC,.OPOS,";
constexpr const char* kVideo =
    ".NSV,.MPG,.MPEG,.M2V,.AVI,.ASF,.WMV,.DIVX,.VIDX,.MKV,.MP4,.M4V,.MOV,.FLV,.WEBM,";
constexpr const char* kPicture = ".GIF,.PNG,.JPG,.JPEG,.BMP,.ICO,.EMF,.WMF,.TIF,.TIFF,";

void resetfiletypes() {
    ext_wav = ".WAV,";
    ext_mp2 = ".MP2,";
    ext_mp3 = ".MP3,.MP3(D),";
    ext_aacm4a = ".AAC,.M4A,";
    ext_aiff = ".AIFF,";
    ext_ogg = ".OGG,";
    ext_flac = ".FLAC,";
    ext_wma = ".WMA,";
    ext_wmv = ".WMV,";
    ext_mid = ".MID,";
    ext_midi = ".MID,.MIDI,.RMI,.KAR,.MIZ,";
    ext_cue = ".CUE,";
    ext_audio = kAudio;
    ext_video = kVideo;
    ext_picture = kPicture;
}

void mergeextra(std::string& list, std::string_view extra) {
    std::string entries = upperSystem(trim(extra));
    if (entries.empty())
        return;
    // The comma closes the last entry like the built-in ones: " .ape,.wv " becomes ".APE,.WV,".
    if (entries.back() != ',')
        entries += ',';
    list += entries;
}

// The built-in values hold from the start, before the first explicit call.
const bool kInitialised = (resetfiletypes(), true);

}  // namespace

void initfiletypes(std::string_view extraAudio, std::string_view extraVideo,
                   std::string_view extraPicture) {
    resetfiletypes();
    mergeextra(ext_audio, extraAudio);
    mergeextra(ext_video, extraVideo);
    mergeextra(ext_picture, extraPicture);
}

bool checkext(std::string_view fileName, std::string_view list) {
    if (list.empty())
        return true;
    size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos)
        return false;
    // The key keeps its dot and comma, so "x.mp" gives ".MP," and does not match inside ".MP3,".
    std::string key = "." + upperSystem(trim(fileName.substr(dot + 1))) + ",";
    return list.find(key) != std::string_view::npos;
}

}  // namespace pk
