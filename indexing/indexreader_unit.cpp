// Display values and metadata subfields of one media file.
#include "indexing/indexreader_unit.h"

#include "indexing/indexfiles.h"
#include "indexing/indexing_messages.h"
#include "media/mediainfo_unit.h"
#include "platform/datetime.h"
#include "platform/textrules.h"

namespace pk {

namespace {

// A TAB inside a tag value would shift every later subfield of column 3.
std::string cellSafe(std::string value) {
    // Each TAB becomes a space, e.g. "a\tb" becomes "a b".
    for (char& c : value) {
        c = c == '\t' ? ' ' : c;
    }
    return value;
}

// The advanced value when present and non-blank, else the ID3v1 value when non-blank.
std::string pick(bool simplePresent, const std::string& simple, bool advancedPresent,
                 const std::string& advanced) {
    std::string value;
    // The advanced value wins because it is assigned last. A blank one is skipped: simple "Song"
    // with advanced "  " gives "Song". The chosen value is returned untrimmed.
    if (simplePresent && !trimView(simple).empty()) {
        value = simple;
    }
    if (advancedPresent && !trimView(advanced).empty()) {
        value = advanced;
    }
    return cellSafe(value);
}

bool isTrack(const std::string& track) {
    const std::string_view t = trimView(track);
    // Blank or "0" after trimming means no track number, so " 0 " is rejected.
    return !t.empty() && t != "0";
}

std::string pickTrack(const RSimpleTags& s, bool sp, const RAdvancedTags& a, bool ap) {
    std::string value;
    if (sp && isTrack(s.Track)) {
        value = s.Track;
    }
    if (ap && isTrack(a.Track)) {
        value = a.Track;
    }
    return cellSafe(value);
}

std::string positive(int32_t n) {
    // Zero and negative values give an empty cell.
    return n > 0 ? std::to_string(n) : std::string();
}

}  // namespace

void streamSubfields(const RHeaderinf& info, RMediaSubfields& meta) {
    // The subfield constants count from 1; `at` maps field f to index f-1.
    auto at = [&](mediasubfield f) -> std::string& { return meta[f - 1]; };
    // An unread or unknown format leaves every subfield as it was.
    if (!info.FormatReadOk || info.Format == HIF_UNKNOWN) {
        return;
    }
    at(msf_duration) = formatDuration(roundHalfEven(info.TimeSec));
    if (info.Format == HIF_MPEG) {
        at(msf_mpegversion) = "Version " + info.Mpeg.vers;
        at(msf_mpeglayer) = "Layer " + std::to_string(info.Mpeg.layer);
        at(msf_channels) = info.Mpeg.channelmode;
        at(msf_samplerate) = std::to_string(info.Mpeg.samplingrate) + " Hz";
        at(msf_bitrate) = std::to_string(info.Mpeg.bitrate) + " kBit";
    } else if (info.Format == HIF_FLAC) {
        at(msf_channels) = std::to_string(info.Flac.channels) + " Channels";
        // FLAC gets a sample rate without a unit and no bitrate.
        at(msf_samplerate) = std::to_string(info.Flac.samlingRate);
    } else {
        const TWaveFormatEx& w = info.Wav.WaveFormatEx;
        at(msf_channels) = std::to_string(w.nChannels) + " Channels";
        at(msf_samplerate) = std::to_string(w.nSamplesPerSec) + " Hz";
        // Integer division truncates: 176400 bytes per second gives "172 kByte/sec".
        at(msf_bitrate) = std::to_string(w.nAvgBytesPerSec / 1024) + " kByte/sec";
    }
}

bool TIndexFileReader::read(const std::string& path, const PcbStatus& aktion,
                            RDisplayValues& display, RMediaSubfields& meta, std::string& error) {
    // Both tag objects are members reused by every call, so the lock is held for the whole read.
    std::lock_guard guard(flock);
    // Cleared before loading so no value from the previous file can remain.
    fsimple.cleanup();
    fadvanced.cleanup(false);
    if (!fsimple.loadfromfile(path)) {
        error = std::string(imsg::kTagLoadFailed) + fsimple.error();
        return false;
    }
    if (!fadvanced.loadfromfile(path, false)) {
        error = std::string(imsg::kTagLoadFailed) + fadvanced.Error();
        return false;
    }
    const RSimpleTags& s = fsimple.supportedtags();
    const RAdvancedTags& a = fadvanced.supportedtags();
    const bool sp = fsimple.tagPresent();
    const bool ap = fadvanced.TagPresent();
    display = RDisplayValues{pick(sp, s.Title, ap, a.Title), pick(sp, s.Artist, ap, a.Artist),
                             pick(sp, s.Album, ap, a.Album), pick(sp, s.Year, ap, a.Year),
                             pick(sp, s.genre, ap, a.genre), pick(sp, s.comment, ap, a.comment),
                             pickTrack(s, sp, a, ap)};
    // Reset so subfields that are not set below stay empty.
    meta = RMediaSubfields{};
    RHeaderinf info;
    // The result is not checked here; streamSubfields relies on FormatReadOk instead.
    TMediaInfo::ReadFrameHeader(path, false, false, aktion, info);
    streamSubfields(info, meta);
    // Album, genre, track and year reuse the display picks, so both results agree.
    meta[msf_album - 1] = display.album;
    meta[msf_genre - 1] = display.genre;
    meta[msf_rating - 1] = positive(a.v_rating);
    meta[msf_groups - 1] = trimView(a.v_groups).empty() ? std::string() : cellSafe(a.v_groups);
    // The file date is set only when the write time could be read.
    if (auto when = fileWriteTime(path)) {
        meta[msf_filedate - 1] = formatDateTime(*when);
    }
    meta[msf_track - 1] = display.track;
    meta[msf_bpm - 1] = cellSafe(a.bpm);
    meta[msf_year - 1] = display.year;
    meta[msf_syncpos - 1] = positive(a.v_synchpos);
    return true;
}

}  // namespace pk
