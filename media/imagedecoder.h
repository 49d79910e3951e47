#pragma once
// Decoding of cover pictures behind one small interface: the core reads picture headers
// itself; the GUI installs a decoder over its toolkit's images.
#include <cstdint>
#include <memory>
#include <span>

namespace pk {

enum class TImageFormat { bmp, jpeg, png, any };

// A decoded picture. The caller of a decoder owns it; GUI decoders derive to carry pixels.
class TGraphic {
  public:
    virtual ~TGraphic() = default;
    virtual int32_t width() const = 0;
    virtual int32_t height() const = 0;
    // Bits per pixel as stored: bitmaps their pixel format, JPEG 24 (8 grey), PNG its header's
    // bit depth, other formats 24.
    virtual int32_t colorDepth() const = 0;
};

class TImageDecoder {
  public:
    virtual ~TImageDecoder() = default;
    // Decodes `bytes` as `format` (`any`: recognised from the data); nullptr when it fails.
    virtual std::unique_ptr<TGraphic> decode(std::span<const uint8_t> bytes,
                                             TImageFormat format) const = 0;
};

// The decoder in use; the header decoder below until another one is installed.
const TImageDecoder& imagedecoder();
// Installs a decoder for the whole process (nullptr: back to the header decoder).
void setimagedecoder(std::shared_ptr<const TImageDecoder> decoder);

// Reads size and depth from the headers of BMP, JPEG, PNG and GIF data without decoding pixels.
class THeaderImageDecoder : public TImageDecoder {
  public:
    std::unique_ptr<TGraphic> decode(std::span<const uint8_t> bytes,
                                     TImageFormat format) const override;
};

}  // namespace pk
