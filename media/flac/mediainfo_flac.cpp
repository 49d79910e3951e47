/*
 * Reads the stream facts of a FLAC file from its first 100 bytes and finds where the audio frames
 * begin. ReadFrameHeaderFLAC checks the size and the "fLaC" marker. When the first block is a
 * 34-byte STREAMINFO, it fills info.Flac from it. It then walks the block headers to set datapos.
 * The file-name overload checks the extension and opens the file first.
 */
#include "media/flac/mediainfo_flac.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

#include "media/filetype_unit.h"
#include "media/streamread.h"

namespace pk {

namespace {

constexpr int64_t kMinFileSize = 100;
constexpr int kStreamInfoLength = 34;
constexpr int kInvalidBlockType = 127;

using Head = std::array<uint8_t, 100>;

// Example: bytes 00 AC 44 with count 3 give 0x00AC44 = 44100.
uint32_t bigEndian(const uint8_t* p, int count) {
    uint32_t value = 0;
    for (int k = 0; k < count; ++k)
        value = (value << 8) | p[k];
    return value;
}

void readStreamInfo(const Head& head, RHeaderinf& info) {
    // STREAMINFO data starts after the 4-byte marker and the 4-byte block header, at offset 8. Its
    // 34 bytes end at 42, within the 100 bytes read.
    const uint8_t* s = head.data() + 8;
    RHeaderInfFLAC& flac = info.Flac;
    flac.minBlockSize = static_cast<int32_t>(bigEndian(s, 2));
    flac.maxBlockSize = static_cast<int32_t>(bigEndian(s + 2, 2));
    flac.minFrameSize = static_cast<int32_t>(bigEndian(s + 4, 3));
    flac.maxFrameSize = static_cast<int32_t>(bigEndian(s + 7, 3));
    // The rate is the top 20 of these 24 bits: 44100 (0xAC44) followed by a nibble reads 0xAC44x,
    // and shifting right by 4 gives 0xAC44.
    flac.samlingRate = static_cast<int32_t>(bigEndian(s + 10, 3) >> 4);
    flac.channels = static_cast<int32_t>((s[12] >> 1) & 0x07) + 1;
    // Five bits spread over two bytes, stored minus one. For 16-bit audio the stored value is 15
    // (0b01111): the low bit of s[12] is 0 and the high nibble of s[13] is 0xF.
    flac.bitsPerSample = static_cast<int32_t>(((s[12] & 0x01) << 4) | (s[13] >> 4)) + 1;
    // All 36 bits: long high-rate recordings pass 2^31 samples.
    flac.totalNumberOfSamples = (int64_t{s[13] & 0x0F} << 32) | bigEndian(s + 14, 4);
    std::copy_n(s + 18, 16, flac.md5AudioData.begin());
    // Example: 441000 samples at 44100 Hz give 10.0 s; a zero count or rate leaves TimeSec unset.
    if (flac.totalNumberOfSamples > 0 && flac.samlingRate > 0) {
        info.TimeSec = static_cast<double>(flac.totalNumberOfSamples) / flac.samlingRate;
    }
    info.FormatReadOk = true;
}

bool looksLikeAudioFrame(const std::array<uint8_t, 4>& h) {
    return h[0] == 0xFF && h[1] >= 0xF8 && h[1] <= 0xFB;
}

// Skips the metadata blocks; the offset reached is where the audio frames begin.
int64_t walkMetadataBlocks(TFileStream& file, int64_t fileSize) {
    // Starts past the 4-byte marker. Each step adds the 4-byte header plus its 24-bit length, so a
    // 34-byte STREAMINFO moves pos from 4 to 42.
    int64_t pos = 4;
    bool last = false;
    while (!last && pos < fileSize) {
        std::array<uint8_t, 4> h{};
        if (readAt(file, pos, h) != 4)
            break;
        if ((h[0] & 0x7F) == kInvalidBlockType || looksLikeAudioFrame(h))
            break;
        last = (h[0] & 0x80) != 0;
        pos += 4 + bigEndian(h.data() + 1, 3);
    }
    return pos;
}

int32_t clampToInt32(int64_t value) {
    return static_cast<int32_t>(std::min<int64_t>(value, std::numeric_limits<int32_t>::max()));
}

}  // namespace

bool TMediaInfoFLAC::ReadFrameHeaderFLAC(TFileStream& FileStream, RHeaderinf& Headerinf) {
    Headerinf.Format = HIF_FLAC;
    const int64_t fileSize = FileStream.isOpen() ? FileStream.size() : -1;
    Head head{};
    if (fileSize < kMinFileSize || readAt(FileStream, 0, head) != kMinFileSize)
        return false;
    // Without the marker it returns true, leaving STREAMINFO fields and datapos untouched; only a
    // short or unreadable file gives false.
    if (std::memcmp(head.data(), "fLaC", 4) != 0)
        return true;
    if ((head[4] & 0x7F) == 0 && bigEndian(head.data() + 5, 3) == kStreamInfoLength) {
        readStreamInfo(head, Headerinf);
    }
    // Offsets beyond the int32 range are clamped to its maximum.
    Headerinf.Flac.datapos = clampToInt32(walkMetadataBlocks(FileStream, fileSize));
    return true;
}

bool TMediaInfoFLAC::ReadFrameHeaderFLAC(const std::string& Filename, RHeaderinf& Headerinf) {
    Headerinf.Format = HIF_FLAC;
    // Any other extension returns true without opening the file.
    if (!checkext(Filename, ext_flac))
        return true;
    TFileStream file;
    if (!file.openRead(Filename))
        return false;
    return ReadFrameHeaderFLAC(file, Headerinf);
}

}  // namespace pk
