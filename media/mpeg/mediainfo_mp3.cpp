/*
 * Finds where MPEG audio begins in a file and hands the stream to the frame walk, which fills the
 * result record. The name overload opens only .mp3 files. The stream overload reads the first 100
 * bytes to skip a leading ID3v2 tag or RIFF header and runs the walk from there. It always calls
 * finish, so even a stream that could not be read leaves FormatReadOk set, with zero counts and
 * duration.
 */
#include "media/mpeg/mediainfo_mp3.h"

#include <array>
#include <cstring>

#include "media/filetype_unit.h"
#include "media/mpeg/mpeg_framewalk.h"
#include "media/streamread.h"
#include "media/tag_toolbox_unit.h"

namespace pk {

namespace {

constexpr int64_t kRiffAudioStart = 44;

// Where the audio starts: after an ID3v2 tag (its footer not counted), after a RIFF header.
int64_t audioStart(const std::array<uint8_t, 100>& head) {
    if (std::memcmp(head.data(), "ID3", 3) == 0) {
        // The tag size in bytes 6 to 9 does not count the 10-byte tag header, so that is added
        // back.
        return int64_t{synchsafe2int(head[6], head[7], head[8], head[9])} + 10;
    }
    if (std::memcmp(head.data(), "RIFF", 4) == 0)
        return kRiffAudioStart;
    return 0;
}

}  // namespace

bool TMediaInfoMP3::ReadFrameHeaderMP3(TFileStream& FileStream, bool doalwaysframescan,
                                       bool donotframescan, const PcbStatus& cb_status,
                                       RHeaderinf& Headerinf) {
    Headerinf.Format = HIF_MPEG;
    MpegWalkOptions options{doalwaysframescan, donotframescan, cb_status};
    MpegFrameWalk walk(FileStream, options, Headerinf);
    std::array<uint8_t, 100> head{};
    if (FileStream.isOpen() && FileStream.size() >= MpegFrameWalk::kMinFileSize &&
        readAt(FileStream, 0, head) == static_cast<int64_t>(head.size())) {
        walk.run(audioStart(head));
    }
    walk.finish();
    return true;
}

bool TMediaInfoMP3::ReadFrameHeaderMP3(const std::string& Filename, bool doalwaysframescan,
                                       bool donotframescan, const PcbStatus& cb_status,
                                       RHeaderinf& Headerinf) {
    Headerinf.Format = HIF_MPEG;
    // Other extensions return true with only the format set. A failed open is caught by the isOpen
    // check of the stream overload.
    if (!checkext(Filename, ext_mp3))
        return true;
    TFileStream file;
    file.openRead(Filename);
    return ReadFrameHeaderMP3(file, doalwaysframescan, donotframescan, cb_status, Headerinf);
}

}  // namespace pk
