#pragma once
// What a load leaves in the handler, reduced to what a write must carry over: the mapped
// texts and values, the pictures, and the kept raw frames with their flags and bytes (not
// their offsets, which a rewrite moves). A round trip compares two of these and aborts when
// they differ.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "media/tag_advanced_unit.h"

namespace pkfuzz {

struct RPicture {
    uint8_t type = 0;
    std::string mime;
    pk::TBytes bytes;
    bool operator==(const RPicture&) const = default;
};

struct RRawFrame {
    std::string name;
    pk::TBytes flags;
    pk::TBytes bytes;
    bool operator==(const RRawFrame&) const = default;
};

struct RTagModel {
    pk::RAdvancedTags tags;
    std::vector<RPicture> pictures;
    std::vector<RRawFrame> raws;
    bool operator==(const RTagModel&) const = default;
};

inline RTagModel tagModel(const pk::TAdvancedDatahandler& handler) {
    RTagModel model;
    model.tags = handler.Tags;
    for (const pk::RCover& c : handler.fCovers) {
        model.pictures.push_back({c.CoverType, c.CoverMime, c.CoverStream});
    }
    for (const pk::RAdvancedRawTag& raw : handler.fMoreTags) {
        model.raws.push_back({raw.framename, raw.frameflags, raw.framewertraw});
    }
    return model;
}

// The loaders refuse files of 512 bytes or less; a rewrite with a smaller tag can make one.
inline bool tooSmallToLoad(const std::string& file) {
    std::error_code ec;
    return std::filesystem::file_size(file, ec) <= 512 && !ec;
}

inline void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace pkfuzz
