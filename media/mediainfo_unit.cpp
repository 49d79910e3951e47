/*
 * Picks the stream analyser by file extension after resetting the result record, so each analyser
 * starts from default fields.
 */
#include "media/mediainfo_unit.h"

#include "media/filetype_unit.h"

namespace pk {

bool TMediaInfo::ReadFrameHeader(const std::string& Filename, bool doalwaysframescan,
                                 bool donotframescan, const PcbStatus& cb_status,
                                 RHeaderinf& Headerinf) {
    Headerinf = RHeaderinf{};
    // MP2 and AAC/M4A names also go to the MPEG analyser, which opens only .mp3 files and leaves
    // the others with just the format set.
    if (checkext(Filename, ext_mp3) || checkext(Filename, ext_mp2) ||
        checkext(Filename, ext_aacm4a)) {
        return TMediaInfoMP3::ReadFrameHeaderMP3(Filename, doalwaysframescan, donotframescan,
                                                 cb_status, Headerinf);
    }
    if (checkext(Filename, ext_wav))
        return TMediaInfoWAV::ReadFrameHeaderWAV(Filename, Headerinf);
    if (checkext(Filename, ext_flac))
        return TMediaInfoFLAC::ReadFrameHeaderFLAC(Filename, Headerinf);
    return false;
}

}  // namespace pk
