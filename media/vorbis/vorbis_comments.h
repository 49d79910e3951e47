#pragma once
// The Vorbis comment block (vendor string, counted NAME=value entries, little-endian
// lengths) as Ogg Vorbis and FLAC store it: parse and compose.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pk::vorbis {

inline constexpr uint32_t kMaxComments = 250;
inline constexpr uint32_t kMaxCommentLength = 1048575;
inline constexpr std::string_view kVendor = "reference tag_advanced_vorbis";

struct Comment {
    std::string name;   // trimmed, upper case
    std::string value;  // trimmed
    std::string raw;    // the entry's bytes as stored
};

struct CommentBlock {
    std::vector<Comment> comments;  // only entries with "=" and a non-empty name and value
    int64_t size = 0;               // length + 4 of every entry read
    // False when entries were announced but not read (bad count or length, data cut off);
    // such a block must never be rewritten from what was read.
    bool complete = true;
    std::string problem;
};

CommentBlock parseCommentBlock(std::string_view data);

// Builds a block from entries of the form NAME=value (already UTF-8).
std::string composeCommentBlock(const std::vector<std::string>& entries);

}  // namespace pk::vorbis
