// Durations, rates and channel counts agree with an independent reader (ffprobe).
#include <gtest/gtest.h>

#include <sstream>

#include "media/mediainfo_unit.h"
#include "tests/media/stream/stream_test_util.h"
#include "tests/support/run_program.h"

namespace pk {
namespace {

// Defaults remain when ffprobe printed nothing or N/A, so a failed run does not match real values.
struct Probe {
    double duration = -1;
    int sampleRate = 0;
    int channels = 0;
    int64_t bitRate = 0;
};

// Asks ffprobe for the first audio stream and the container duration as key=value lines; lines
// without '=' or with N/A are skipped, and "sample_rate=48000" sets sampleRate to 48000.
Probe probe(const std::string& file) {
    std::string out =
        pk::test::runProgram({"ffprobe", "-v", "quiet", "-select_streams", "a:0", "-show_entries",
                              "stream=sample_rate,channels,bit_rate:format=duration", "-of",
                              "default=nw=1", file})
            .value_or("");
    Probe p;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        auto eq = line.find('=');
        if (eq == std::string::npos || line.substr(eq + 1) == "N/A")
            continue;
        std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        if (key == "duration")
            p.duration = std::stod(value);
        if (key == "sample_rate")
            p.sampleRate = std::stoi(value);
        if (key == "channels")
            p.channels = std::stoi(value);
        if (key == "bit_rate")
            p.bitRate = std::stoll(value);
    }
    return p;
}

struct CrossCase {
    const char* file;
    double durationTolerance;  // whole seconds for constant rates, frames for walked streams
    bool compareBitrate;
};

const CrossCase kCases[] = {
    {"mp3/stream_cbr80_v2_2500ms.mp3", 0.51, true},
    {"mp3/stream_cbr128_v1.mp3", 0.51, true},
    {"mp3/stream_cbr32_v2.mp3", 0.06, true},
    {"mp3/stream_cbr16_v25.mp3", 0.15, true},
    {"mp3/stream_vbr_v1_xing.mp3", 0.06, false},
    {"mp3/stream_layer2_v1.mp3", 0.51, true},
    {"flac/stream_48k_24bit_stereo.flac", 0.001, false},
    {"flac/stream_8k_16bit_mono.flac", 0.001, false},
    {"wav/real_info_ffmpeg.wav", 0.001, false},
    {"wav/real_8k_mono_u8.wav", 0.001, false},
};

// Any format other than FLAC or WAV is read from the MPEG fields.
int sampleRate(const RHeaderinf& h) {
    if (h.Format == HIF_FLAC)
        return h.Flac.samlingRate;
    if (h.Format == HIF_WAV)
        return static_cast<int>(h.Wav.WaveFormatEx.nSamplesPerSec);
    return h.Mpeg.samplingrate;
}

int channels(const RHeaderinf& h) {
    if (h.Format == HIF_FLAC)
        return h.Flac.channels;
    if (h.Format == HIF_WAV)
        return h.Wav.WaveFormatEx.nChannels;
    return h.Mpeg.channels;
}

TEST(StreamCrossCheck, AgreesWithFfprobe) {
    // The test is skipped where ffprobe cannot be run.
    if (!pk::test::runProgram({"ffprobe", "-version"}))
        GTEST_SKIP() << "no ffprobe";
    for (const CrossCase& c : kCases) {
        SCOPED_TRACE(c.file);
        const std::string file = streamtest::fixture(c.file);
        RHeaderinf info;
        ASSERT_TRUE(TMediaInfo::ReadFrameHeader(file, false, false, {}, info));
        Probe p = probe(file);
        EXPECT_NEAR(info.TimeSec, p.duration, c.durationTolerance);
        EXPECT_EQ(sampleRate(info), p.sampleRate);
        EXPECT_EQ(channels(info), p.channels);
        if (c.compareBitrate)
            EXPECT_EQ(info.Mpeg.bitrate * 1000, p.bitRate);
    }
}

}  // namespace
}  // namespace pk
