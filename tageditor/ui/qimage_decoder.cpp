/*
 * Decodes cover bytes into a QImage-backed TGraphic. Known formats pass a format hint; others let
 * QImage detect the format from the content. The install function registers the decoder for the
 * core once per process.
 */
#include "tageditor/ui/qimage_decoder.h"

namespace pk {

std::unique_ptr<TGraphic> TQtImageDecoder::decode(std::span<const uint8_t> bytes,
                                                  TImageFormat format) const {
    const char* hint = nullptr;
    if (format == TImageFormat::bmp)
        hint = "BMP";
    else if (format == TImageFormat::jpeg)
        hint = "JPEG";
    else if (format == TImageFormat::png)
        hint = "PNG";
    QImage image;
    // Empty input, a failed load or a null image all yield nullptr. The byte count is narrowed to
    // int for QImage.
    if (bytes.empty() || !image.loadFromData(bytes.data(), static_cast<int>(bytes.size()), hint) ||
        image.isNull())
        return nullptr;
    return std::make_unique<TQtGraphic>(std::move(image));
}

void installQtImageDecoder() {
    // A function-local static runs its initializer only once, so repeated calls register nothing
    // new.
    static const bool installed = [] {
        setimagedecoder(std::make_shared<TQtImageDecoder>());
        return true;
    }();
    (void)installed;
}

}  // namespace pk
