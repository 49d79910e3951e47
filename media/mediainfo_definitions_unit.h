#pragma once
// The record that the stream analysers fill: format, duration and the per-format details.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace pk {

enum RHeaderInfFormat { HIF_UNKNOWN, HIF_MPEG, HIF_FLAC, HIF_WAV };

// One MPEG frame header, bytes in file order.
using RFrameHeaderBuf = std::array<uint8_t, 4>;

struct RHeaderInfMpeg {
    int64_t headerposfirst = -1;
    RFrameHeaderBuf headerbuffirst{};
    RFrameHeaderBuf headerbuflastread{};
    int64_t headerreadcount = 0;
    int32_t framegr = 0;
    double framezeit = 0.0;
    std::string vers;
    int32_t layer = 0;
    bool prot = false;
    int32_t bitrate = 0;
    int32_t samplingrate = 0;
    bool padding = false;
    bool privatebit = false;
    int32_t channels = 0;
    std::string channelmode;
    std::string modeextension;
    bool copyright = false;
    bool original = false;
    std::string emphasis;
};

struct RHeaderInfFLAC {
    int32_t datapos = 0;
    int32_t minBlockSize = 0;
    int32_t maxBlockSize = 0;
    int32_t minFrameSize = 0;
    int32_t maxFrameSize = 0;
    int32_t samlingRate = 0;
    int32_t channels = 0;
    int32_t bitsPerSample = 0;
    int64_t totalNumberOfSamples = 0;
    std::array<uint8_t, 16> md5AudioData{};
};

// The platform's 18-byte wave format record.
struct TWaveFormatEx {
    uint16_t wFormatTag = 0;
    uint16_t nChannels = 0;
    uint32_t nSamplesPerSec = 0;
    uint32_t nAvgBytesPerSec = 0;
    uint16_t nBlockAlign = 0;
    uint16_t wBitsPerSample = 0;
    uint16_t cbSize = 0;
};

struct RHeaderInfWav {
    int32_t datapos = 0;
    TWaveFormatEx WaveFormatEx;
};

struct RHeaderinf {
    RHeaderInfFormat Format = HIF_UNKNOWN;
    bool FormatReadOk = false;
    double TimeSec = 0.0;
    bool isScan = false;
    bool isVBR = false;
    RHeaderInfMpeg Mpeg;
    RHeaderInfFLAC Flac;
    RHeaderInfWav Wav;
};

// Progress callback taking one text; may be empty.
using PcbStatus = std::function<void(const std::string&)>;

}  // namespace pk
