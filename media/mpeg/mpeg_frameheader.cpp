/*
 * Decodes the four bytes of an MPEG audio frame header into the readable fields of RHeaderInfMpeg,
 * then derives the frame length in bytes and its duration. Each header byte has its own helper,
 * called in byte order, and the later ones rely on the version and layer that the first one sets.
 * Any reserved or forbidden value ends the decoding with false.
 */
#include "media/mpeg/mpeg_frameheader.h"

#include <array>
#include <cmath>

namespace pk {

namespace {

// Values of the two version bits; they also index the sampling rate table.
enum MpegVersion { kV25 = 0, kVReserved = 1, kV2 = 2, kV1 = 3 };

using BitrateRow = std::array<int32_t, 15>;

// Bit rates in kbit/s by the four-bit index; index 0 is free format, and decodeRates rejects index
// 15.
constexpr BitrateRow kV1L1 = {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448};
constexpr BitrateRow kV1L2 = {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384};
constexpr BitrateRow kV1L3 = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
constexpr BitrateRow kV2L1 = {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256};
constexpr BitrateRow kV2L23 = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};

constexpr std::array<std::array<int32_t, 3>, 4> kSamplingRates = {{
    {11025, 12000, 8000},   // 2.5
    {0, 0, 0},              // reserved
    {22050, 24000, 16000},  // 2
    {44100, 48000, 32000},  // 1
}};

constexpr std::array<const char*, 4> kChannelModes = {"Stereo", "Joint stereo", "Dual channel",
                                                      "Single channel"};
constexpr std::array<const char*, 4> kBandExtensions = {"bands 4 - 31", "bands 8 - 31",
                                                        "bands 12 - 31", "bands 16 - 31"};
constexpr std::array<const char*, 4> kLayer3Extensions = {"-", "Intensity stereo", "MS stereo",
                                                          "MS+Intensity stereo"};
constexpr std::array<const char*, 4> kEmphasis = {"-", "50/12 ms", "reversed", "CCIT J.17"};

// Versions 2 and 2.5 share one row per layer, and in them layers 2 and 3 also share a row.
const BitrateRow& bitrateRow(int version, int32_t layer) {
    if (version == kV1) {
        if (layer == 1)
            return kV1L1;
        return layer == 2 ? kV1L2 : kV1L3;
    }
    return layer == 1 ? kV2L1 : kV2L23;
}

bool decodeVersionAndLayer(uint8_t h1, RHeaderInfMpeg& out, int& version) {
    version = (h1 >> 3) & 0x03;
    static constexpr std::array<const char*, 4> kNames = {"2.5", "", "2", "1"};
    if (version == kVReserved)
        return false;
    out.vers = kNames[version];
    int layerBits = (h1 >> 1) & 0x03;
    if (layerBits == 0)
        return false;
    // Layer bits 3, 2 and 1 give layers 1, 2 and 3.
    out.layer = 4 - layerBits;
    // A cleared protection bit means a checksum follows the header.
    out.prot = (h1 & 0x01) == 0;
    return true;
}

bool decodeRates(uint8_t h2, int version, RHeaderInfMpeg& out) {
    int bitrateIndex = h2 >> 4;
    if (bitrateIndex == 15)
        return false;
    out.bitrate = bitrateRow(version, out.layer)[bitrateIndex];
    int rateIndex = (h2 >> 2) & 0x03;
    if (rateIndex == 3)
        return false;
    out.samplingrate = kSamplingRates[version][rateIndex];
    out.padding = (h2 & 0x02) != 0;
    out.privatebit = (h2 & 0x01) != 0;
    return true;
}

void decodeModes(uint8_t h3, RHeaderInfMpeg& out) {
    int mode = h3 >> 6;
    out.channelmode = kChannelModes[mode];
    out.channels = mode == 3 ? 1 : 2;
    int extension = (h3 >> 4) & 0x03;
    // The mode extension bits name joint stereo tools in layer 3 and band ranges in layers 1 and
    // 2.
    out.modeextension = out.layer == 3 ? kLayer3Extensions[extension] : kBandExtensions[extension];
    out.copyright = (h3 & 0x08) != 0;
    out.original = (h3 & 0x04) != 0;
    out.emphasis = kEmphasis[h3 & 0x03];
}

// Bytes per frame, truncated, with padding adding one slot (four bytes in layer 1). Example:
// version 1, layer 3, 128 kbit/s, 44100 Hz and no padding give trunc(144000 * 128 / 44100) = 417
// bytes, and 417 * 8 / 128000 is about 0.0261 s.
void computeFrameLength(int version, RHeaderInfMpeg& out) {
    const double ratio = static_cast<double>(out.bitrate) / out.samplingrate;
    const int pad = out.padding ? 1 : 0;
    if (out.layer == 1) {
        out.framegr = static_cast<int32_t>(std::trunc(12000.0 * ratio + pad)) * 4;
    } else if (out.layer == 2 || version == kV1) {
        out.framegr = static_cast<int32_t>(std::trunc(144000.0 * ratio + pad));
    } else {
        out.framegr = static_cast<int32_t>(std::trunc(72000.0 * ratio + pad));
    }
    out.framezeit = static_cast<double>(out.framegr) / (out.bitrate * 1000.0) * 8.0;
}

}  // namespace

bool checkMpegFrameHeader(const RFrameHeaderBuf& h, RHeaderInfMpeg& out) {
    if (h[0] == 0 && h[1] == 0 && h[2] == 0 && h[3] == 0)
        return false;
    // Requires the 11-bit frame sync: 0xFF, then the top three bits of the second byte set.
    if (h[0] != 0xFF || (h[1] & 0xE0) != 0xE0)
        return false;
    int version = 0;
    if (!decodeVersionAndLayer(h[1], out, version))
        return false;
    if (!decodeRates(h[2], version, out))
        return false;
    decodeModes(h[3], out);
    if (out.bitrate > 0 && out.samplingrate > 0)
        computeFrameLength(version, out);
    return true;
}

}  // namespace pk
