#pragma once
// Records shared by every tag class: the tag kinds, the rich tag record and the progress
// callback of tag rewrites.
#include <cstdint>
#include <functional>
#include <string>

namespace pk {

// The kind of a tag; the ordinals are stored and shown, keep their order.
enum RTagtyp : uint8_t {
    tt_unsupported = 0,
    tt_id3v1 = 1,
    tt_id3v2 = 2,
    tt_vorbis = 3,
    tt_flac = 4,
    tt_wma = 5,
    tt_midi = 6,
    tt_wav = 7,
};

// Every field a rich tag maps. Texts are UTF-8; Track, Year and bpm stay text.
struct RAdvancedTags {
    std::string Track;
    std::string Title;
    std::string Artist;
    std::string Album;
    std::string Year;
    std::string genre;
    std::string comment;
    std::string orgartist;
    std::string composer;
    std::string url;
    std::string copyright;
    std::string encoder;
    std::string bpm;
    std::string v_groups;    // the user's groups joined with "/"
    int32_t v_rating = 0;    // 0 = unrated, 1 to 5 = stars
    int32_t v_synchpos = 0;  // milliseconds from the start of the audio, 0 = none

    bool operator==(const RAdvancedTags&) const = default;
};

// Progress of a long tag operation: total `ges`, amount `done`, step name `inf`. May be empty.
using PcbTagUserProcess = std::function<void(int64_t ges, int64_t done, const std::string& inf)>;

}  // namespace pk
