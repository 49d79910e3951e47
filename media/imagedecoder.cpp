/*
 * Reads width, height and colour depth from the headers of PNG, JPEG, BMP and GIF data without
 * decoding any pixels. Each format reader checks the data's length before its fixed-offset reads.
 * It then passes the numbers to make, which refuses non-positive or oversized sizes. A
 * process-wide slot holds this header decoder until setimagedecoder replaces it.
 */
#include "media/imagedecoder.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <iterator>
#include <utility>

namespace pk {

namespace {

class THeaderGraphic : public TGraphic {
  public:
    THeaderGraphic(int32_t w, int32_t h, int32_t depth) : fWidth(w), fHeight(h), fDepth(depth) {}
    int32_t width() const override { return fWidth; }
    int32_t height() const override { return fHeight; }
    int32_t colorDepth() const override { return fDepth; }

  private:
    int32_t fWidth;
    int32_t fHeight;
    int32_t fDepth;
};

using Bytes = std::span<const uint8_t>;
using Graphic = std::unique_ptr<TGraphic>;

// These readers do no bounds checks; each caller makes sure the offsets lie inside the data.
uint32_t be16(Bytes b, size_t at) {
    return uint32_t(b[at] << 8 | b[at + 1]);
}
uint32_t be32(Bytes b, size_t at) {
    return be16(b, at) << 16 | be16(b, at + 2);
}
uint32_t le16(Bytes b, size_t at) {
    return uint32_t(b[at] | b[at + 1] << 8);
}
uint32_t le32(Bytes b, size_t at) {
    return le16(b, at) | le16(b, at + 2) << 16;
}

Graphic make(int64_t w, int64_t h, int32_t depth) {
    // A width or height of 0, a negative value, or one beyond int32 gives nullptr.
    if (w <= 0 || h <= 0 || w > INT32_MAX || h > INT32_MAX)
        return nullptr;
    return std::make_unique<THeaderGraphic>(int32_t(w), int32_t(h), depth);
}

Graphic decodePng(Bytes b) {
    static constexpr uint8_t kSig[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // 29 bytes cover the signature and the IHDR width, height and bit depth at offsets 16, 20 and
    // 24.
    if (b.size() < 29 || !std::equal(std::begin(kSig), std::end(kSig), b.begin()))
        return nullptr;
    if (b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R')
        return nullptr;
    return make(be32(b, 16), be32(b, 20), b[24]);
}

bool isStartOfFrame(uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool hasNoLength(uint8_t marker) {
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8);
}

Graphic decodeJpeg(Bytes b) {
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8)
        return nullptr;
    // Walks the segments after the start marker. Each loop needs 4 bytes for the marker and its
    // length.
    size_t pos = 2;
    while (pos + 4 <= b.size()) {
        if (b[pos] != 0xFF)
            return nullptr;
        uint8_t marker = b[pos + 1];
        if (marker == 0xFF || hasNoLength(marker)) {
            pos += marker == 0xFF ? 1 : 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA)
            return nullptr;  // no frame header before the data
        size_t length = be16(b, pos + 2);
        if (isStartOfFrame(marker) && length >= 8 && pos + 10 <= b.size()) {
            // The height comes before the width. One component gives depth 8; any other count
            // gives 24.
            return make(be16(b, pos + 7), be16(b, pos + 5), b[pos + 9] == 1 ? 8 : 24);
        }
        if (length < 2)
            return nullptr;
        // The length counts its own 2 bytes but not the marker's, so a length of 16 at pos 2 moves
        // to 20.
        pos += 2 + length;
    }
    return nullptr;
}

Graphic decodeBmp(Bytes b) {
    if (b.size() < 26 || b[0] != 'B' || b[1] != 'M')
        return nullptr;
    uint32_t header = le32(b, 14);
    // A 12-byte header holds 16-bit width, height and bit count. A header of 40 bytes or more
    // holds 32-bit fields.
    if (header == 12)
        return make(le16(b, 18), le16(b, 20), int32_t(le16(b, 24)));
    if (header < 40 || b.size() < 30)
        return nullptr;
    // The height's sign is dropped, so -300 gives 300.
    int64_t height = std::llabs(int64_t(int32_t(le32(b, 22))));
    return make(int32_t(le32(b, 18)), height, int32_t(le16(b, 28)));
}

Graphic decodeGif(Bytes b) {
    if (b.size() < 10 || b[0] != 'G' || b[1] != 'I' || b[2] != 'F')
        return nullptr;
    return make(le16(b, 6), le16(b, 8), 24);
}

std::shared_ptr<const TImageDecoder>& installed() {
    static std::shared_ptr<const TImageDecoder> decoder = std::make_shared<THeaderImageDecoder>();
    return decoder;
}

}  // namespace

std::unique_ptr<TGraphic> THeaderImageDecoder::decode(std::span<const uint8_t> bytes,
                                                      TImageFormat format) const {
    switch (format) {
        case TImageFormat::bmp:
            return decodeBmp(bytes);
        case TImageFormat::jpeg:
            return decodeJpeg(bytes);
        case TImageFormat::png:
            return decodePng(bytes);
        case TImageFormat::any:
            break;
    }
    // With any, the formats are tried in this order and the first non-null result wins. GIF is
    // reached only this way.
    for (auto* step : {decodePng, decodeJpeg, decodeBmp, decodeGif}) {
        if (auto graphic = step(bytes))
            return graphic;
    }
    return nullptr;
}

const TImageDecoder& imagedecoder() {
    return *installed();
}

void setimagedecoder(std::shared_ptr<const TImageDecoder> decoder) {
    installed() = decoder ? std::move(decoder) : std::make_shared<THeaderImageDecoder>();
}

}  // namespace pk
