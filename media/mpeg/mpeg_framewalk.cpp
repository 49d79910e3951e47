/*
 * Scans an MPEG stream frame by frame. run reads the file in chunks into one buffer and fetches
 * the four bytes at position p, which is relative to the buffer start and may be -3 to -1 when a
 * header straddles two chunks. It decodes them, then jumps ahead by the frame length or steps one
 * byte after a miss. The walk stops early after enough constant-rate frames or too many misses.
 * finish, called after run, turns the counters into the result record.
 */
#include "media/mpeg/mpeg_framewalk.h"

#include <algorithm>

#include "media/mpeg/mpeg_frameheader.h"
#include "media/streamread.h"
#include "platform/textrules.h"

namespace pk {

namespace {

constexpr int64_t kChangeCap = 9999;

}  // namespace

MpegFrameWalk::MpegFrameWalk(TFileStream& file, const MpegWalkOptions& options, RHeaderinf& info)
    : fFile(file), fOptions(options), fInfo(info) {}

uint8_t MpegFrameWalk::byteAt(int64_t pos) const {
    // Negative positions map into the tail, so p = -1 is the last byte of the previous chunk.
    return pos >= 0 ? fBuf[static_cast<size_t>(pos)] : fTail[3 + pos];
}

bool MpegFrameWalk::nextChunk() {
    for (int k = 0; k < 3; ++k) {
        int64_t from = fLen - 3 + k;
        fTail[k] = from >= 0 ? fBuf[static_cast<size_t>(from)] : 0;
    }
    fBufPos += fLen;
    fP -= fLen;
    int64_t want = std::min(kBufferSize, fFileSize - fBufPos);
    fLen = 0;
    if (want <= 0)
        return false;
    int64_t got = readAt(fFile, fBufPos, std::span(fBuf.data(), static_cast<size_t>(want)));
    if (got <= 0)
        return false;
    fLen = got;
    reportProgress();
    return true;
}

void MpegFrameWalk::reportProgress() {
    int64_t percent = roundHalfEven(static_cast<double>(fBufPos) / fFileSize * 100.0);
    if (percent - fLastPercent < 5)
        return;
    if (fOptions.cb_status)
        fOptions.cb_status("Framescan: " + std::to_string(fLastPercent) + "%");
    fLastPercent = percent;
}

// The 4 bytes at p, reading on where they lie beyond the buffer or straddle its end.
bool MpegFrameWalk::fetchHeader(RFrameHeaderBuf& h) {
    while (fP >= fLen) {
        if (!nextChunk())
            return false;
    }
    // For a straddling header, reading on rebases p into -3..-1. For example, fLen 10240 and p
    // 10238 become p -2, which uses two tail bytes and the first two bytes of the new chunk.
    if (fP + 4 > fLen) {
        if (fP >= 0) {
            if (!nextChunk())
                return false;
        }
        if (fP + 4 > fLen)
            return false;  // the file ends inside the header
    }
    for (int k = 0; k < 4; ++k)
        h[k] = byteAt(fP + k);
    return true;
}

// Headers ending up to kLookBehind bytes before p, after a frame length that missed.
bool MpegFrameWalk::lookBehind(RFrameHeaderBuf& h, RHeaderInfMpeg& fields) const {
    // Only tried right after a valid frame, because a miss sets fWindow to 0. The search stays
    // within the current buffer.
    for (int64_t d = 0; d <= fWindow && fP - d > 2; ++d) {
        int64_t end = fP - d;
        if (fBuf[end - 3] != 0xFF || (fBuf[end - 2] & 0xE0) != 0xE0)
            continue;
        RFrameHeaderBuf candidate = {fBuf[end - 3], fBuf[end - 2], fBuf[end - 1], fBuf[end]};
        RHeaderInfMpeg candidateFields;
        if (checkMpegFrameHeader(candidate, candidateFields)) {
            h = candidate;
            fields = candidateFields;
            return true;
        }
    }
    return false;
}

void MpegFrameWalk::acceptFrame(const RFrameHeaderBuf& h, const RHeaderInfMpeg& fields) {
    const int32_t b = fields.bitrate;
    // A free-format, changed or low (64 kbit/s or less) bit rate counts toward VBR. Free format
    // and low rates saturate the counter at once.
    if (b < 1) {
        fChanges = kChangeCap;
    } else if (fPrevBitrate > 0 && fPrevBitrate != b) {
        fChanges = std::min(fChanges + 1, kChangeCap);
    }
    if (b <= kVbrBitrate)
        fChanges = kChangeCap;
    fPrevBitrate = b;
    fTimeSum += fields.framezeit;
    fBitrateSum += b;
    RHeaderInfMpeg& mpeg = fInfo.Mpeg;
    mpeg.headerbuflastread = h;
    if (mpeg.headerposfirst < 0) {
        mpeg.headerposfirst = fBufPos + fP - 3;
        mpeg.headerbuffirst = h;
    }
    ++fValid;
    fWindow = kLookBehind;
    fP += fields.framegr < 1 ? 1 : fields.framegr;
}

bool MpegFrameWalk::enoughFrames() const {
    // A constant-rate stream stops after 10 frames. Once a rate change is seen, the walk runs on
    // unless donotframescan is set, and doalwaysframescan disables the early stop entirely.
    if (fOptions.doalwaysframescan || fValid < kMinFrames)
        return false;
    return fChanges < kVbrChanges || fOptions.donotframescan;
}

bool MpegFrameWalk::tooManyErrors() const {
    return kErrorWindow < fBufPos + fInfo.Mpeg.headerposfirst && fValid * kErrorRatio < fInvalid;
}

void MpegFrameWalk::run(int64_t start) {
    fFileSize = fFile.size();
    if (fFileSize <= 0 || start < 0)
        return;
    // The first read is only 10240 bytes, so a stream that settles within it reads little; later
    // chunks fill the whole buffer.
    int64_t want = std::min(kFirstChunk, fFileSize - start);
    // No chunk reaches past the end of the file: a small file does not pay for a full buffer.
    fBuf.resize(static_cast<size_t>(std::clamp<int64_t>(fFileSize - start, 0, kBufferSize)));
    fBufPos = start;
    if (want > 0) {
        int64_t got = readAt(fFile, start, std::span(fBuf.data(), static_cast<size_t>(want)));
        if (got < 0)
            return;
        fLen = got;
    }
    for (;;) {
        RFrameHeaderBuf h{};
        if (!fetchHeader(h))
            return;
        RHeaderInfMpeg fields;
        bool valid = checkMpegFrameHeader(h, fields);
        if (!valid && fWindow > 0)
            valid = lookBehind(h, fields);
        if (valid) {
            acceptFrame(h, fields);
        } else {
            ++fInvalid;
            fWindow = 0;
            ++fP;
        }
        if (enoughFrames() || tooManyErrors())
            return;
        if (fBufPos + fP >= fFileSize)
            return;
    }
}

void MpegFrameWalk::finish() {
    RHeaderInfMpeg& mpeg = fInfo.Mpeg;
    if (fValid > 0)
        checkMpegFrameHeader(mpeg.headerbuflastread, mpeg);
    mpeg.headerreadcount = fValid;
    fInfo.isVBR = fChanges >= kVbrChanges;
    fInfo.isScan = fOptions.doalwaysframescan;
    setDuration();
    fInfo.FormatReadOk = true;
}

void MpegFrameWalk::setDuration() {
    RHeaderInfMpeg& mpeg = fInfo.Mpeg;
    if (!fInfo.isVBR && !fInfo.isScan) {
        if (mpeg.bitrate == 0 || fFileSize <= 0 || mpeg.headerposfirst < 0) {
            fInfo.TimeSec = 0;
            return;
        }
        double bytes = static_cast<double>(fFileSize - mpeg.headerposfirst);
        // Constant rate: the bytes after the first header over the bit rate. For example,
        // 4,000,000 bytes at 128 kbit/s give 250 s.
        fInfo.TimeSec = static_cast<double>(roundHalfEven(bytes / mpeg.bitrate * 8.0 / 1000.0));
        return;
    }
    // VBR or a full scan uses the summed frame times and the mean bit rate over the valid frames.
    fInfo.TimeSec = fTimeSum;
    const int64_t frames = fValid > 0 ? fValid : 1;
    mpeg.bitrate = static_cast<int32_t>(
        roundHalfEven(static_cast<double>(fBitrateSum) / static_cast<double>(frames)));
    mpeg.framegr = -1;
    mpeg.framezeit = -1.0;
}

}  // namespace pk
