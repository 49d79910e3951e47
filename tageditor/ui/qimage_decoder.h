#pragma once
// Cover pictures decoded with QImage: the decoder the program installs for the core.
#include <QImage>

#include "media/imagedecoder.h"

namespace pk {

class TQtGraphic : public TGraphic {
  public:
    explicit TQtGraphic(QImage image) : image_(std::move(image)) {}
    int32_t width() const override { return image_.width(); }
    int32_t height() const override { return image_.height(); }
    int32_t colorDepth() const override { return image_.depth(); }
    const QImage& image() const { return image_; }

  private:
    QImage image_;
};

class TQtImageDecoder : public TImageDecoder {
  public:
    std::unique_ptr<TGraphic> decode(std::span<const uint8_t> bytes,
                                     TImageFormat format) const override;
};

// Installs TQtImageDecoder for the process (once; later calls keep it).
void installQtImageDecoder();

}  // namespace pk
