/*
 * Checks the FLAC and WAV stream-header readers on fixture files, both through
 * TMediaInfo::ReadFrameHeader, which fills RHeaderinf with the format, its fields and TimeSec, and
 * through the format readers called directly. Return value and FormatReadOk are separate: a
 * readable file of the wrong kind returns true with FormatReadOk false, while a too-short or
 * missing file returns false. Data positions are checked against the file bytes or fixed offsets,
 * and one test patches a sample count past 31 bits into a copy.
 */
#include <gtest/gtest.h>

#include "media/mediainfo_unit.h"
#include "tests/media/stream/stream_test_util.h"

namespace pk {
namespace {

using streamtest::Bytes;
using streamtest::fixture;

bool analyse(const std::string& file, RHeaderinf& info) {
    return TMediaInfo::ReadFrameHeader(file, false, false, {}, info);
}

TEST(MediaInfoFlac, ReadsStreamInfo) {
    RHeaderinf info;
    ASSERT_TRUE(analyse(fixture("flac/stream_48k_24bit_stereo.flac"), info));
    EXPECT_EQ(info.Format, HIF_FLAC);
    EXPECT_TRUE(info.FormatReadOk);
    EXPECT_EQ(info.Flac.samlingRate, 48000);
    EXPECT_EQ(info.Flac.bitsPerSample, 24);
    EXPECT_EQ(info.Flac.channels, 2);
    EXPECT_EQ(info.Flac.totalNumberOfSamples, 2400);
    EXPECT_EQ(info.Flac.maxBlockSize, 4096);
    // 2400 samples at 48000 Hz give 0.05 s.
    EXPECT_DOUBLE_EQ(info.TimeSec, 0.05);
    ASSERT_TRUE(analyse(fixture("flac/stream_8k_16bit_mono.flac"), info));
    EXPECT_EQ(info.Flac.channels, 1);
    EXPECT_EQ(info.Flac.bitsPerSample, 16);
    EXPECT_EQ(info.Flac.md5AudioData[0], 0xBB);
}

TEST(MediaInfoFlac, DataPositionIsTheFirstAudioFrame) {
    for (const char* file : {"flac/stream_8k_16bit_mono.flac", "flac/stream_empty_blocks.flac"}) {
        SCOPED_TRACE(file);
        RHeaderinf info;
        ASSERT_TRUE(analyse(fixture(file), info));
        Bytes bytes = streamtest::readFile(fixture(file));
        ASSERT_LT(static_cast<size_t>(info.Flac.datapos) + 1, bytes.size());
        // Every FLAC audio frame starts with a sync code: 0xFF, then a byte whose top six bits are
        // 111110, so masking with 0xFC must give 0xF8.
        EXPECT_EQ(bytes[info.Flac.datapos], 0xFF);
        EXPECT_EQ(bytes[info.Flac.datapos + 1] & 0xFC, 0xF8);
    }
}

TEST(MediaInfoFlac, SampleCountsBeyond31Bits) {
    // 2^33 samples at 96 kHz: about 24.9 hours.
    Bytes data = streamtest::readFile(fixture("flac/stream_8k_16bit_mono.flac"));
    // Offset 18 skips the 4-byte "fLaC" marker, the 4-byte block header and the 10 bytes of block
    // and frame sizes; the next 8 bytes pack sample rate, channels, bits per sample and total
    // sample count.
    const uint8_t streamInfo[8] = {0x17, 0x70, 0x00, 0xF2, 0x00, 0x00, 0x00, 0x00};
    std::copy(std::begin(streamInfo), std::end(streamInfo), data.begin() + 18);  // 96000 Hz, 2^33
    streamtest::ScratchDir dir;
    RHeaderinf info;
    ASSERT_TRUE(analyse(dir.write("long.flac", data), info));
    EXPECT_EQ(info.Flac.samlingRate, 96000);
    EXPECT_EQ(info.Flac.totalNumberOfSamples, int64_t{1} << 33);
    // Duration is samples divided by rate: 8589934592 / 96000 is about 89478 s.
    EXPECT_DOUBLE_EQ(info.TimeSec, 8589934592.0 / 96000);
}

TEST(MediaInfoFlac, ShortForeignAndMalformedFiles) {
    struct Case {
        const char* file;
        bool result;
        bool formatOk;
        int32_t datapos;
    };
    // datapos stays 0 when nothing was read; the bogus block length is added as given, 0xFFFFFF
    // plus a 4-byte header beyond the 42 bytes of marker and STREAMINFO.
    const Case cases[] = {
        {"flac/stream_99bytes.flac", false, false, 0},
        {"flac/does_not_exist.flac", false, false, 0},
        {"flac/stream_not_flac.flac", true, false, 0},
        {"flac/stream_no_streaminfo.flac", true, false, 108},
        {"flac/stream_bogus_blocklen.flac", true, true, 42 + 4 + 0xFFFFFF},
        {"mp3/stream_cbr128_v1.mp3", true, false, 0},  // not admitted by name: nothing read
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        RHeaderinf info;
        EXPECT_EQ(TMediaInfoFLAC::ReadFrameHeaderFLAC(fixture(c.file), info), c.result);
        EXPECT_EQ(info.FormatReadOk, c.formatOk);
        EXPECT_EQ(info.Flac.datapos, c.datapos);
    }
}

TEST(MediaInfoWav, ReadsFormatAndDataPosition) {
    RHeaderinf info;
    ASSERT_TRUE(analyse(fixture("wav/real_info_ffmpeg.wav"), info));
    EXPECT_EQ(info.Format, HIF_WAV);
    EXPECT_TRUE(info.FormatReadOk);
    const TWaveFormatEx& f = info.Wav.WaveFormatEx;
    EXPECT_EQ(f.wFormatTag, 1);
    EXPECT_EQ(f.nChannels, 2);
    EXPECT_EQ(f.nSamplesPerSec, 11025u);
    EXPECT_EQ(f.nAvgBytesPerSec, 44100u);
    EXPECT_EQ(f.nBlockAlign, 4);
    EXPECT_EQ(f.wBitsPerSample, 16);
    EXPECT_EQ(f.cbSize, 0);
    EXPECT_EQ(info.Wav.datapos, 154);
    // The audio bytes from datapos 154 to 2358 divided by nAvgBytesPerSec 44100 give about 0.05 s.
    EXPECT_DOUBLE_EQ(info.TimeSec, (2358.0 - 154) / 44100);
}

TEST(MediaInfoWav, OddAndBrokenFiles) {
    struct Case {
        const char* file;
        bool result;
        bool formatOk;
        int32_t datapos;
    };
    // Files of a wrong RIFF form or with a broken chunk length still return true, but with
    // FormatReadOk false.
    const Case cases[] = {
        {"wav/list_before_fmt.wav", true, true, 86},
        {"wav/odd_chunk_padded.wav", true, true, 56},   // odd length, pad byte
        {"wav/bogus_info_sublen.wav", true, true, 80},  // odd LIST, pad byte
        {"wav/bogus_chunklen.wav", true, false, 0},
        {"wav/short_fmt.wav", true, false, 32},
        {"wav/riff_avi.wav", true, false, 0},
        {"wav/99bytes.wav", false, false, 0},
        {"wav/does_not_exist.wav", false, false, 0},
        {"", false, false, 0},
        {"mp3/stream_cbr128_v1.mp3", true, false, 0},  // not admitted by name: nothing read
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        RHeaderinf info;
        // An empty name is passed as an empty path rather than as the data folder.
        const std::string file = *c.file ? fixture(c.file) : std::string();
        EXPECT_EQ(TMediaInfoWAV::ReadFrameHeaderWAV(file, info), c.result);
        EXPECT_EQ(info.FormatReadOk, c.formatOk);
        EXPECT_EQ(info.Wav.datapos, c.datapos);
    }
}

TEST(MediaInfoWav, OpenStreamOverload) {
    TFileStream stream;
    ASSERT_TRUE(stream.openRead(fixture("wav/list_before_fmt.wav")));
    RHeaderinf info;
    // The stream overload reads the same header from a stream the caller has already opened.
    EXPECT_TRUE(TMediaInfoWAV::ReadFrameHeaderWAV(stream, info));
    EXPECT_EQ(info.Wav.WaveFormatEx.nSamplesPerSec, 8000u);
    EXPECT_DOUBLE_EQ(info.TimeSec, 0.1);
}

}  // namespace
}  // namespace pk
