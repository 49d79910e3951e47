/*
 * Drives TMediaInfo::ReadFrameHeader over MPEG audio fixtures and byte-crafted files, and checks
 * the RHeaderinf record it fills: format, version, rate, frame count, first-frame position and
 * duration. Every test goes through analyse. With default flags a constant-rate file is read for
 * ten frames. The scan flag walks the whole file. The noscan flag stops a variable-rate walk at
 * ten frames. Crafted files are written into a ScratchDir that is removed when the test ends. A
 * recorded first position is three less than the byte offset where that frame starts.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "media/mediainfo_unit.h"
#include "tests/media/stream/stream_test_util.h"

namespace pk {
namespace {

using streamtest::Bytes;
using streamtest::fixture;

// Time of one 416-byte frame at 384 kbit/s is 416 / 384000 * 8, about 0.0086667 seconds. This is
// the same length-over-rate figure that framezeit holds.
constexpr double kLayer1FrameTime = 416.0 / 384000.0 * 8.0;

// Defaults to an empty status callback and no scan flags. The call must succeed, and the file name
// is added to the failure message so the failing fixture is named.
RHeaderinf analyse(const std::string& file, bool scan = false, bool noscan = false,
                   const PcbStatus& status = {}) {
    RHeaderinf info;
    EXPECT_TRUE(TMediaInfo::ReadFrameHeader(file, scan, noscan, status, info)) << file;
    return info;
}

TEST(MediaInfoMp3, ConstantRateReadsTenFramesAndTakesDurationFromSize) {
    RHeaderinf info = analyse(fixture("mp3/stream_cbr80_v2_2500ms.mp3"));
    EXPECT_EQ(info.Format, HIF_MPEG);
    EXPECT_TRUE(info.FormatReadOk);
    EXPECT_FALSE(info.isVBR);
    EXPECT_FALSE(info.isScan);
    // Ten frames are enough at a constant rate, so the walk stops there.
    EXPECT_EQ(info.Mpeg.headerreadcount, 10);
    EXPECT_EQ(info.Mpeg.vers, "2");
    EXPECT_EQ(info.Mpeg.bitrate, 80);
    EXPECT_EQ(info.Mpeg.samplingrate, 24000);
    EXPECT_EQ(info.Mpeg.framegr, 240);
    // Duration comes from the bytes after the recorded first position, not from the frames read.
    // It is bits over 80 kbit/s, rounded to whole seconds by nearbyint.
    const double bytes = 25920.0 - info.Mpeg.headerposfirst;
    EXPECT_EQ(info.TimeSec, std::nearbyint(bytes / 80 * 8 / 1000));
}

TEST(MediaInfoMp3, FirstFrameAtPositionZeroIsRecordedAtTheNextFrame) {
    // The first frame's recorded position is -3, still negative, so the second one replaces it.
    RHeaderinf info = analyse(fixture("mp3/stream_cbr128_v1.mp3"));
    EXPECT_EQ(info.Mpeg.headerposfirst, 417 - 3);
    // The stored header bytes belong to the same frame as the stored position, the second one.
    EXPECT_EQ(info.Mpeg.headerbuffirst, (RFrameHeaderBuf{0xFF, 0xFB, 0x90, 0xC4}));
}

TEST(MediaInfoMp3, WalkStartsAfterTheId3Tag) {
    RHeaderinf info = analyse(fixture("mp3/stream_id3_4096.mp3"));
    // The frame right after the tag starts at offset 4096 and is recorded at 4093, and ten frames
    // are read from there.
    EXPECT_EQ(info.Mpeg.headerposfirst, 4096 - 3);
    EXPECT_EQ(info.Mpeg.headerreadcount, 10);
}

TEST(MediaInfoMp3, DurationOfALargeConstantRateFile) {
    // 128 kbit/s, 4,001,000 bytes, first frame recorded at 1000: 250 seconds.
    streamtest::ScratchDir dir;
    // 1003 zero bytes put the first frame at 1003, which is recorded as 1000.
    Bytes data(1003, 0);
    // Twenty 417-byte frames with the 128 kbit/s header, more than the ten a constant-rate read
    // needs.
    streamtest::append(data, streamtest::frames({0xFF, 0xFB, 0x90, 0xC0}, 417, 20));
    // The name holds non-ASCII bytes, and the reader must open it like any other path.
    std::string file = dir.write("gro\xC3\x9F.mp3", data);
    // The file is grown with zero bytes. Duration comes from size, so the zeros after the
    // twentieth frame count as well.
    std::filesystem::resize_file(file, 4001000);
    RHeaderinf info = analyse(file);
    EXPECT_EQ(info.Mpeg.headerposfirst, 1000);
    EXPECT_FALSE(info.isVBR);
    // (4,001,000 - 1000) * 8 / 128,000 gives exactly 250.
    EXPECT_EQ(info.TimeSec, 250.0);
}

TEST(MediaInfoMp3, LowRateCountsAsVariableAndIsWalkedToTheEnd) {
    RHeaderinf info = analyse(fixture("mp3/stream_cbr64_v1.mp3"));
    // At 64 kbit/s the file is treated as variable rate, so every frame is walked: 18 here.
    EXPECT_TRUE(info.isVBR);
    EXPECT_EQ(info.Mpeg.bitrate, 64);
    EXPECT_EQ(info.Mpeg.headerreadcount, 18);
    // After a full walk, framegr and framezeit are left at -1 rather than holding one frame's
    // values.
    EXPECT_EQ(info.Mpeg.framegr, -1);
    EXPECT_EQ(info.Mpeg.framezeit, -1.0);
    // Duration is the sum of frame times: 18 * 1152 / 44100 is about 0.4702 seconds.
    EXPECT_NEAR(info.TimeSec, 18 * 1152 / 44100.0, 0.002);
}

TEST(MediaInfoMp3, VariableRateSumsFrameTimesUnlessTheScanIsForbidden) {
    RHeaderinf full = analyse(fixture("mp3/stream_vbr_v1_xing.mp3"));
    EXPECT_TRUE(full.isVBR);
    EXPECT_EQ(full.Mpeg.headerreadcount, 41);
    EXPECT_NEAR(full.TimeSec, 41 * 1152 / 44100.0, 0.01);  // frame lengths are truncated
    // noscan, the third argument, stops the walk at ten frames even though the rate varies. The
    // duration then sums only those ten, about 0.2612 seconds.
    RHeaderinf partial = analyse(fixture("mp3/stream_vbr_v1_xing.mp3"), false, true);
    EXPECT_EQ(partial.Mpeg.headerreadcount, 10);
    EXPECT_NEAR(partial.TimeSec, 10 * 1152 / 44100.0, 0.01);
}

TEST(MediaInfoMp3, FullScanOfAConstantRateFile) {
    // scan forces a walk to the end even at 128 kbit/s, where reading would otherwise stop at ten
    // frames. isScan reports it, while isVBR stays false.
    RHeaderinf info = analyse(fixture("mp3/stream_cbr128_v1.mp3"), true);
    EXPECT_TRUE(info.isScan);
    EXPECT_FALSE(info.isVBR);
    EXPECT_EQ(info.Mpeg.headerreadcount, 18);
    EXPECT_EQ(info.Mpeg.bitrate, 128);
    // framegr is -1 here too, as after any full walk.
    EXPECT_EQ(info.Mpeg.framegr, -1);
}

TEST(MediaInfoMp3, HeadersStraddlingChunksAndProgress) {
    // 254 bytes of zeros put frame 24 across the end of the first 10240-byte chunk.
    streamtest::ScratchDir dir;
    // The first header is at 254, recorded as 251. 300 frames of 416 bytes make 125,054 bytes in
    // all.
    Bytes data(254, 0);
    streamtest::append(data, streamtest::layer1Frames(300));
    std::vector<std::string> reports;
    RHeaderinf info = analyse(dir.write("straddle.mp3", data), true, false,
                              [&reports](const std::string& s) { reports.push_back(s); });
    EXPECT_EQ(info.Mpeg.headerreadcount, 300);
    EXPECT_EQ(info.Mpeg.headerposfirst, 251);
    // 300 * 416 / 384000 * 8 gives 2.6 seconds, summed frame by frame.
    EXPECT_NEAR(info.TimeSec, 300 * kLayer1FrameTime, 1e-9);
    // Only two progress texts arrive. One 10240-byte chunk is 8% of 125,054 bytes, truncated.
    EXPECT_EQ(reports, (std::vector<std::string>{"Framescan: 0%", "Framescan: 8%"}));
}

TEST(MediaInfoMp3, LooksBehindAfterAFrameLengthThatMissed) {
    // Frames 3 bytes shorter than their headers: three of each four are found.
    RHeaderinf info = analyse(fixture("mp3/stream_lookbehind.mp3"), true);
    EXPECT_EQ(info.Mpeg.headerreadcount, 9);
}

TEST(MediaInfoMp3, TooManyInvalidPositionsEndTheWalk) {
    // Ten low-rate frames (so the walk goes on), 700,000 zero bytes, ten more frames.
    streamtest::ScratchDir dir;
    // Each frame is 208 bytes, and the low rate keeps the walk going past ten frames into the gap.
    Bytes lowRate = streamtest::frames({0xFF, 0xFB, 0x50, 0xC0}, 208, 10);  // 64 kbit/s
    Bytes data = lowRate;
    data.resize(data.size() + 700000, 0);
    streamtest::append(data, lowRate);
    RHeaderinf info = analyse(dir.write("gap.mp3", data));
    // The walk gives up inside the 700,000 zero bytes. Only the first ten frames count, and the
    // ten after the gap are never reached.
    EXPECT_EQ(info.Mpeg.headerreadcount, 10);
}

TEST(MediaInfoMp3, ShortBrokenAndForeignFilesFailSoftly) {
    struct Case {
        const char* file;
        int64_t frames;
    };
    // Each file is damaged, foreign or absent. frames gives the number of headers still expected
    // before reading fails.
    const Case cases[] = {
        {"mp3/stream_99bytes.mp3", 0},  {"mp3/stream_bogus_id3size.mp3", 0},
        {"mp3/stream_noframes.mp3", 0}, {"mp3/stream_truncated.mp3", 5},
        {"mp3/does_not_exist.mp3", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        RHeaderinf info = analyse(fixture(c.file));
        // Failure is soft: the call returns true and FormatReadOk stays true, but no duration is
        // given, not even for the truncated file with five headers.
        EXPECT_TRUE(info.FormatReadOk);
        EXPECT_EQ(info.Mpeg.headerreadcount, c.frames);
        EXPECT_EQ(info.TimeSec, 0.0);
        // With no frame found, the record keeps its cleared values: position -1, empty version,
        // layer 0.
        if (c.frames == 0) {
            EXPECT_EQ(info.Mpeg.headerposfirst, -1);
            EXPECT_EQ(info.Mpeg.vers, "");
            EXPECT_EQ(info.Mpeg.layer, 0);
        }
    }
}

TEST(MediaInfoMp3, Mp2AndM4aGoToTheMpegAnalyserWhichReadsNothing) {
    // The extension alone routes these to the MPEG analyser, the upper-case AAC included. Nothing
    // is read from them, so FormatReadOk is false.
    for (const char* file : {"mp3/stream_layer2_v1.mp2", "mp3/any.m4a", "mp3/any.AAC"}) {
        SCOPED_TRACE(file);
        RHeaderinf info = analyse(fixture(file));
        EXPECT_EQ(info.Format, HIF_MPEG);
        EXPECT_FALSE(info.FormatReadOk);
    }
    // The same layer 2 content under an .mp3 name is read: layer 2 at 48000 Hz.
    RHeaderinf layer2 = analyse(fixture("mp3/stream_layer2_v1.mp3"));
    EXPECT_EQ(layer2.Mpeg.layer, 2);
    EXPECT_EQ(layer2.Mpeg.samplingrate, 48000);
}

TEST(MediaInfo, OtherNamesGiveFalseAndAClearedRecord) {
    RHeaderinf info;
    // Values set beforehand show that the record is cleared even when the call returns false.
    info.TimeSec = 5;
    info.Mpeg.headerposfirst = 7;
    EXPECT_FALSE(TMediaInfo::ReadFrameHeader(fixture("cue/no_track.cue"), false, false, {}, info));
    // A .cue name belongs to no format handled here, so the format is HIF_UNKNOWN.
    EXPECT_EQ(info.Format, HIF_UNKNOWN);
    EXPECT_EQ(info.TimeSec, 0.0);
    EXPECT_EQ(info.Mpeg.headerposfirst, -1);
}

}  // namespace
}  // namespace pk
