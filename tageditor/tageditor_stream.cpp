/*
 * Turns a header analysis into the stream property lines and turns a file name into the file facts
 * shown beside the tags. streamlines starts from emptystreamlines, so every line stays "unknown"
 * until the branch for the file's format overwrites it. The per-format helpers write only the
 * lines their format has. filefacts likewise starts from emptyfilefacts and fills the type from
 * the name first, then size and time only when stat succeeds.
 */
#include "tageditor/tageditor_stream.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdio>

#include "media/filetype_unit.h"
#include "media/tag_toolbox_unit.h"
#include "platform/datetime.h"
#include "platform/paths.h"
#include "platform/textrules.h"
#include "tageditor/tageditor_messages.h"

namespace pk {

namespace {

// Joins number, one space and unit; 44100 with kHz gives "44100 " followed by the kHz text.
std::string withunit(int64_t value, std::string_view unit) {
    return std::to_string(value) + " " + std::string(unit);
}

std::string yesno(bool value) {
    return std::string(value ? temsg::kJa : temsg::kNein);
}

// Fills only the mode, sampling rate and bitrate lines; the other lines keep the unknown text.
void wavlines(const RHeaderinf& info, RStreamLines& lines) {
    const TWaveFormatEx& format = info.Wav.WaveFormatEx;
    lines[sl_modus] = withunit(format.nChannels, temsg::kChannels);
    lines[sl_samplingrate] = withunit(format.nSamplesPerSec, temsg::kHz);
    // Integer division truncates, so 176400 bytes per second shows as 172.
    lines[sl_bitrate] = withunit(format.nAvgBytesPerSec / 1024, temsg::kKByteSec);
}

void flaclines(const RHeaderinf& info, RStreamLines& lines) {
    lines[sl_modus] = withunit(info.Flac.channels, temsg::kChannels);
    // Unlike the WAV and MPEG lines, the FLAC sampling rate gets no unit.
    lines[sl_samplingrate] = std::to_string(info.Flac.samlingRate);
    lines[sl_frames] = withunit(info.Flac.totalNumberOfSamples, temsg::kSamples);
}

void mpeglines(const RHeaderinf& info, bool scanrequested, RStreamLines& lines) {
    const RHeaderInfMpeg& mpeg = info.Mpeg;
    // A scanned or VBR stream has no fixed frame size, so it shows how many frame headers were
    // read; otherwise it shows the bytes per frame.
    lines[sl_frames] = info.isScan || info.isVBR
                           ? withunit(mpeg.headerreadcount, temsg::kFramesGelesen)
                           : withunit(mpeg.framegr, temsg::kBytesFrame);
    lines[sl_version] = std::string(temsg::kVersion) + " " + mpeg.vers;
    lines[sl_layer] = std::string(temsg::kLayer) + " " + std::to_string(mpeg.layer);
    lines[sl_bitrate] = withunit(mpeg.bitrate, temsg::kKBit);
    // When a scan was requested, the scan suffix is added instead of the VBR suffix, even for a
    // VBR stream.
    if (scanrequested)
        lines[sl_bitrate] += " " + std::string(temsg::kScan);
    else if (info.isVBR)
        lines[sl_bitrate] += " " + std::string(temsg::kVbr);
    lines[sl_samplingrate] = withunit(mpeg.samplingrate, temsg::kHz);
    lines[sl_crc] = yesno(mpeg.prot);
    lines[sl_padding] = yesno(mpeg.padding);
    lines[sl_privat] = yesno(mpeg.privatebit);
    lines[sl_copyright] = yesno(mpeg.copyright);
    lines[sl_original] = yesno(mpeg.original);
    // These three values are already text and are copied as they are.
    lines[sl_modus] = mpeg.channelmode;
    lines[sl_erweiterung] = mpeg.modeextension;
    lines[sl_betonung] = mpeg.emphasis;
}

}  // namespace

// The labels are in TStreamLine order, so an sl_ value indexes both this array and RStreamLines.
// The array is built once on the first call.
const std::array<const char*, sl_count>& streamlabels() {
    static const std::array<const char*, sl_count> labels{
        "Spieldauer:",  "Frames:",       "MPEG Version:", "Audiolayer:", "Prüfsumme:",
        "Bitrate:",     "Samplingrate:", "Gepuffert:",    "freies Bit:", "Modus:",
        "Erweiterung:", "Geschützt:",    "Original:",     "Betonung:"};
    return labels;
}

RStreamLines emptystreamlines() {
    RStreamLines lines;
    lines.fill(std::string(temsg::kUnbekannt));
    return lines;
}

RStreamLines streamlines(const RHeaderinf& info, bool scanrequested) {
    RStreamLines lines = emptystreamlines();
    // A failed read leaves every line unknown, including the play time.
    if (!info.FormatReadOk)
        return lines;
    lines[sl_dauer] = sec2mmss(info.TimeSec);
    // A format other than these three keeps only the play time.
    if (info.Format == HIF_WAV)
        wavlines(info, lines);
    else if (info.Format == HIF_FLAC)
        flaclines(info, lines);
    else if (info.Format == HIF_MPEG)
        mpeglines(info, scanrequested, lines);
    return lines;
}

RFileFacts emptyfilefacts() {
    return {std::string(temsg::kTypUnbekannt), std::string(temsg::kGroesseUnbekannt),
            std::string(temsg::kZeitUnbekannt)};
}

RFileFacts filefacts(const std::string& fileName) {
    RFileFacts facts = emptyfilefacts();
    const std::string ext = extractFileExt(fileName);
    // Drops the leading dot before upper-casing, so ".mp3" becomes "MP3". With no extension the
    // type stays empty.
    facts.type = upperAscii(ext.empty() ? ext : ext.substr(1));
    // The three checks are independent, so an extension listed in more than one group collects
    // every matching suffix.
    if (checkext(fileName, ext_audio))
        facts.type += temsg::kAudio;
    if (checkext(fileName, ext_video))
        facts.type += temsg::kVideo;
    if (checkext(fileName, ext_picture))
        facts.type += temsg::kImage;
    struct stat st {};
    // If stat fails, the type is already set but size and time keep their unknown texts.
    if (::stat(fileName.c_str(), &st) != 0)
        return facts;
    char size[64];
    // Divides by 1048576 and keeps two decimals, so 3670016 bytes become "3.50 MB".
    std::snprintf(size, sizeof size, "%1.2f MB", static_cast<double>(st.st_size) / 1048576.0);
    facts.size = size;
    // stat gives the modification time in seconds since the epoch; from_time_t turns it into a
    // system_clock time point for formatDateTime.
    facts.time = formatDateTime(std::chrono::system_clock::from_time_t(st.st_mtime));
    return facts;
}

}  // namespace pk
