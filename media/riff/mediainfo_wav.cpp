/*
 * Reads the format and the sample data position of a WAV file by walking its RIFF chunks from
 * offset 12, then computes the duration from them. ChunkWalk reads a 101-byte window at each chunk
 * start and lets visit take the fmt fields or the data offset. It moves on by the chunk length
 * plus any pad byte, and stops as soon as both are known or no further chunk header fits.
 */
#include "media/riff/mediainfo_wav.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

#include "media/filetype_unit.h"
#include "media/riff/riff_bytes.h"
#include "media/streamread.h"
#include "platform/textrules.h"

namespace pk {

namespace {

constexpr int64_t kHeadSize = 100;
constexpr int64_t kChunkHeader = 8;
constexpr int64_t kFirstChunk = 12;
constexpr uint32_t kMinFmtLength = 14;  // the old WAVEFORMAT record without bits per sample
constexpr size_t kFmtFields = 16;

using Window = std::array<uint8_t, kHeadSize + 1>;  // one more to see past a pad byte

// Bytes are taken from the highest address down, so 44 AC 00 00 gives 44100.
uint32_t littleEndian(const uint8_t* p, int count) {
    uint32_t value = 0;
    for (int k = count - 1; k >= 0; --k)
        value = (value << 8) | p[k];
    return value;
}

uint16_t le16(const uint8_t* p) {
    return static_cast<uint16_t>(littleEndian(p, 2));
}

// The format fields of a "fmt " chunk; only as many bytes as the chunk holds count.
void readFormat(const Window& w, uint32_t length, RHeaderinf& info) {
    std::array<uint8_t, kFmtFields> f{};
    // A 14-byte chunk fills only the first 14 bytes, which leaves wBitsPerSample at 0.
    std::copy_n(w.begin() + kChunkHeader, std::min<size_t>(length, kFmtFields), f.begin());
    TWaveFormatEx& fmt = info.Wav.WaveFormatEx;
    fmt.wFormatTag = le16(&f[0]);
    fmt.nChannels = le16(&f[2]);
    fmt.nSamplesPerSec = littleEndian(&f[4], 4);
    fmt.nAvgBytesPerSec = littleEndian(&f[8], 4);
    fmt.nBlockAlign = le16(&f[12]);
    fmt.wBitsPerSample = le16(&f[14]);
    fmt.cbSize = 0;
    info.FormatReadOk = true;
}

int32_t clampToInt32(int64_t value) {
    return static_cast<int32_t>(std::min<int64_t>(value, std::numeric_limits<int32_t>::max()));
}

class ChunkWalk {
  public:
    ChunkWalk(TFileStream& file, int64_t fileSize, RHeaderinf& info)
        : fFile(file), fSize(fileSize), fInfo(info) {}

    // Walks from `offset` while format or data position are missing; false on a read error.
    bool run(int64_t offset) {
        Window w{};
        if (readAt(fFile, offset, w) < 0)
            return false;
        bool haveData = false;
        for (;;) {
            // The top bit is masked, as in riffLength.
            const uint32_t length = littleEndian(&w[4], 4) & 0x7FFFFFFF;
            visit(w, offset, length, haveData);
            if (fInfo.FormatReadOk && haveData)
                return true;
            const int64_t end = offset + kChunkHeader + length;
            w.fill(0);
            const int64_t got = readAt(fFile, end, w);
            if (got < 0)
                return false;
            // The result is offset + 8 + length, plus one for a pad byte. In that case the window
            // read at end is shifted by one byte so that w[0] is the next identifier.
            offset = end - length + riffPaddedStep(length, w.data(), static_cast<size_t>(got));
            // Running out of chunk headers is not a read error, so a missing format or data chunk
            // still returns true.
            if (offset >= fSize - kChunkHeader)
                return true;
            if (offset != end)
                std::copy(w.begin() + 1, w.end(), w.begin());
        }
    }

  private:
    // Takes the format or the data position from the chunk at `offset` (its first bytes in `w`).
    void visit(const Window& w, int64_t offset, uint32_t length, bool& haveData) {
        std::string id = lowerAscii(trim(riffId(w.data())));
        if (id == "fmt" && length >= kMinFmtLength)
            readFormat(w, length, fInfo);
        if (id == "data") {
            // The data offset points past the chunk header, at the first sample byte.
            fInfo.Wav.datapos = clampToInt32(offset + kChunkHeader);
            haveData = true;
        }
    }

    TFileStream& fFile;
    int64_t fSize;
    RHeaderinf& fInfo;
};

}  // namespace

bool TMediaInfoWAV::ReadFrameHeaderWAV(TFileStream& FileStream, RHeaderinf& Headerinf) {
    Headerinf.Format = HIF_WAV;
    const int64_t fileSize = FileStream.isOpen() ? FileStream.size() : -1;
    std::array<uint8_t, kHeadSize> head{};
    if (fileSize < kHeadSize || readAt(FileStream, 0, head) != kHeadSize)
        return false;
    // Non-RIFF/WAVE files leave only the format set and still succeed.
    if (std::memcmp(&head[0], "RIFF", 4) != 0 || std::memcmp(&head[8], "WAVE", 4) != 0) {
        return true;
    }
    if (!ChunkWalk(FileStream, fileSize, Headerinf).run(kFirstChunk))
        return false;
    const uint32_t perSecond = Headerinf.Wav.WaveFormatEx.nAvgBytesPerSec;
    // Example: 1,764,044 bytes, data at 44 and 176400 bytes per second give 10 s. The whole rest
    // of the file counts, including any chunks after the data.
    if (Headerinf.FormatReadOk && perSecond != 0) {
        Headerinf.TimeSec = static_cast<double>(fileSize - Headerinf.Wav.datapos) / perSecond;
    }
    return true;
}

bool TMediaInfoWAV::ReadFrameHeaderWAV(const std::string& Filename, RHeaderinf& Headerinf) {
    Headerinf.Format = HIF_WAV;
    if (Filename.empty())
        return false;
    // Other extensions succeed without reading.
    if (!checkext(Filename, ext_wav))
        return true;
    TFileStream file;
    if (!file.openRead(Filename))
        return false;
    return ReadFrameHeaderWAV(file, Headerinf);
}

}  // namespace pk
