#pragma once
// Lays out an ID3v2.3 tag in a caller's buffer: header, frames, 41 bytes of padding.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace pk::id3v2 {

inline constexpr size_t kPaddingSize = 41;

class TagWriter {
  public:
    // `buffer` must hold at least 10 bytes; it is not zero-filled here.
    TagWriter(uint8_t* buffer, size_t capacity);

    // Appends one frame; false (and "TagSize error " + id in `error`) when the tag would
    // outgrow the buffer.
    bool addFrame(std::string_view id, const uint8_t flags[2], std::string_view content,
                  std::string& error);
    // Writes padding and the header's size; returns the tag size, 0 when no frame was added.
    size_t finish();

    int frameCount() const { return frames_; }

  private:
    uint8_t* buffer_;
    size_t capacity_;
    size_t pos_;
    int frames_ = 0;
};

}  // namespace pk::id3v2
