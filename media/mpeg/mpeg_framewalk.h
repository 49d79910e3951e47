#pragma once
// The walk over the frame headers of an MPEG audio stream: chunked reading through one
// reusable buffer, never seeking backwards.
#include <cstdint>
#include <vector>

#include "media/filestream.h"
#include "media/mediainfo_definitions_unit.h"

namespace pk {

struct MpegWalkOptions {
    bool doalwaysframescan = false;
    bool donotframescan = false;
    PcbStatus cb_status;
};

class MpegFrameWalk {
  public:
    static constexpr int64_t kBufferSize = 102400;
    static constexpr int64_t kFirstChunk = 10240;
    static constexpr int64_t kMinFrames = 10;
    static constexpr int32_t kVbrBitrate = 64;
    static constexpr int64_t kVbrChanges = 1;
    static constexpr int64_t kErrorWindow = 512000;
    static constexpr int64_t kErrorRatio = 300;
    static constexpr int kLookBehind = 5;
    static constexpr int64_t kMinFileSize = 100;

    MpegFrameWalk(TFileStream& file, const MpegWalkOptions& options, RHeaderinf& info);
    // Walks from `start` until the rules say stop, the data end or the data look wrong.
    void run(int64_t start);
    // Sets the header fields, counts and duration from what the walk found.
    void finish();

  private:
    uint8_t byteAt(int64_t pos) const;
    bool nextChunk();
    void reportProgress();
    bool fetchHeader(RFrameHeaderBuf& h);
    bool lookBehind(RFrameHeaderBuf& h, RHeaderInfMpeg& fields) const;
    void acceptFrame(const RFrameHeaderBuf& h, const RHeaderInfMpeg& fields);
    bool enoughFrames() const;
    bool tooManyErrors() const;
    void setDuration();

    TFileStream& fFile;
    const MpegWalkOptions& fOptions;
    RHeaderinf& fInfo;
    int64_t fFileSize = 0;
    std::vector<uint8_t> fBuf;
    int64_t fLen = 0;       // bytes held in fBuf
    int64_t fBufPos = 0;    // file offset of fBuf[0]
    uint8_t fTail[3] = {};  // last bytes of the previous chunk, for p = -3 .. -1
    int64_t fP = 0;
    int64_t fValid = 0;
    int64_t fInvalid = 0;
    int64_t fChanges = 0;
    int fWindow = 0;
    int32_t fPrevBitrate = 0;
    double fTimeSum = 0.0;
    int64_t fBitrateSum = 0;
    int64_t fLastPercent = 0;
};

}  // namespace pk
