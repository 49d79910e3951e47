/*
 * Checks checkMpegFrameHeader, which decodes a four-byte MPEG audio frame header into an
 * RHeaderInfMpeg and returns false for headers it refuses. A table of valid headers pins every
 * decoded field, including frame length and frame time. Separate tests cover the flag bits, a zero
 * rate and the refused headers. Each call fills the record passed in, so a record reused across
 * calls must be fully overwritten.
 */
#include "media/mpeg/mpeg_frameheader.h"

#include <gtest/gtest.h>

namespace pk {
namespace {

// One valid header with every field checkMpegFrameHeader is expected to decode from it. The three
// texts are compared as strings.
struct HeaderCase {
    const char* name;
    RFrameHeaderBuf bytes;
    const char* vers;
    int32_t layer;
    int32_t bitrate;
    int32_t samplingrate;
    int32_t framegr;
    const char* channelmode;
    const char* modeextension;
    const char* emphasis;
};

// The rows cover versions 1, 2 and 2.5, all three layers, the four channel-mode texts, and padded
// as well as unpadded frames.
const HeaderCase kValid[] = {
    {"v1_l3_128_mono",
     {0xFF, 0xFB, 0x90, 0xC0},
     "1",
     3,
     128,
     44100,
     417,
     "Single channel",
     "-",
     "-"},
    {"v2_l3_64_22050", {0xFF, 0xF3, 0x80, 0x00}, "2", 3, 64, 22050, 208, "Stereo", "-", "-"},
    {"v25_l3_8_8000", {0xFF, 0xE3, 0x18, 0x80}, "2.5", 3, 8, 8000, 72, "Dual channel", "-", "-"},
    {"v1_l2_192_padded",
     {0xFF, 0xFD, 0xA6, 0x6D},
     "1",
     2,
     192,
     48000,
     577,
     "Joint stereo",
     "bands 12 - 31",
     "50/12 ms"},
    {"v1_l1_384",
     {0xFF, 0xFF, 0xC0, 0xC2},
     "1",
     1,
     384,
     44100,
     416,
     "Single channel",
     "bands 4 - 31",
     "reversed"},
    {"v2_l1_256_24000",
     {0xFF, 0xF7, 0xE4, 0x73},
     "2",
     1,
     256,
     24000,
     512,
     "Joint stereo",
     "bands 16 - 31",
     "CCIT J.17"},
    {"v1_l3_ms_intensity",
     {0xFF, 0xFB, 0xE0, 0x70},
     "1",
     3,
     320,
     44100,
     1044,
     "Joint stereo",
     "MS+Intensity stereo",
     "-"},
    {"v2_l2_160_16000",
     {0xFF, 0xF5, 0xE8, 0x10},
     "2",
     2,
     160,
     16000,
     1440,
     "Stereo",
     "bands 8 - 31",
     "-"},
};

TEST(MpegFrameHeader, DecodesVersionsLayersRatesAndModes) {
    for (const HeaderCase& c : kValid) {
        SCOPED_TRACE(c.name);
        RHeaderInfMpeg m;
        ASSERT_TRUE(checkMpegFrameHeader(c.bytes, m));
        EXPECT_EQ(m.vers, c.vers);
        EXPECT_EQ(m.layer, c.layer);
        EXPECT_EQ(m.bitrate, c.bitrate);
        EXPECT_EQ(m.samplingrate, c.samplingrate);
        EXPECT_EQ(m.framegr, c.framegr);
        // Frame time is the frame length in bits over the rate. For the first row, 417 / 128000 *
        // 8 gives 0.0260625 seconds.
        EXPECT_DOUBLE_EQ(m.framezeit, c.framegr / (c.bitrate * 1000.0) * 8.0);
        EXPECT_EQ(m.channelmode, c.channelmode);
        // Only a single-channel header gives one channel; every other mode gives two.
        EXPECT_EQ(m.channels, std::string(c.channelmode) == "Single channel" ? 1 : 2);
        EXPECT_EQ(m.modeextension, c.modeextension);
        EXPECT_EQ(m.emphasis, c.emphasis);
    }
}

TEST(MpegFrameHeader, FlagBits) {
    RHeaderInfMpeg m;
    ASSERT_TRUE(checkMpegFrameHeader({0xFF, 0xFA, 0x93, 0x0C}, m));
    EXPECT_TRUE(m.prot);  // protection bit 0: a CRC follows
    EXPECT_TRUE(m.privatebit);
    EXPECT_TRUE(m.padding);
    EXPECT_TRUE(m.copyright);
    EXPECT_TRUE(m.original);
    // The same record is reused, so this second call must clear the flags the first one set.
    ASSERT_TRUE(checkMpegFrameHeader({0xFF, 0xFB, 0x90, 0x00}, m));
    EXPECT_FALSE(m.prot || m.privatebit || m.padding || m.copyright || m.original);
}

TEST(MpegFrameHeader, FreeFormatIsValidWithoutLength) {
    RHeaderInfMpeg m;
    // A rate of 0 is accepted without a length: framegr and framezeit stay 0 instead of coming
    // from a division by zero.
    ASSERT_TRUE(checkMpegFrameHeader({0xFF, 0xFB, 0x00, 0xC0}, m));
    EXPECT_EQ(m.bitrate, 0);
    EXPECT_EQ(m.framegr, 0);
    EXPECT_EQ(m.framezeit, 0.0);
}

TEST(MpegFrameHeader, RejectsInvalidHeaders) {
    // Apart from the all-zero entry, each is the first valid row with the one field its name gives
    // changed.
    const std::pair<const char*, RFrameHeaderBuf> invalid[] = {
        {"all zero", {0, 0, 0, 0}},
        {"no sync", {0xFE, 0xFB, 0x90, 0xC0}},
        {"short sync", {0xFF, 0xDB, 0x90, 0xC0}},
        {"reserved version", {0xFF, 0xEB, 0x90, 0xC0}},
        {"reserved layer", {0xFF, 0xF9, 0x90, 0xC0}},
        {"bitrate 15", {0xFF, 0xFB, 0xF0, 0xC0}},
        {"rate 3", {0xFF, 0xFB, 0x9C, 0xC0}},
    };
    for (const auto& [name, bytes] : invalid) {
        SCOPED_TRACE(name);
        // A fresh record for each case, so no value left from an earlier case can hide a failure.
        RHeaderInfMpeg m;
        EXPECT_FALSE(checkMpegFrameHeader(bytes, m));
    }
}

}  // namespace
}  // namespace pk
