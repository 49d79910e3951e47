#pragma once
// The tag loaders read files: each input is written to a scratch file of this process, and
// one handler serves every input.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "media/tag_advanced_unit.h"

namespace pkfuzz {

inline std::string scratchFile(const char* extension) {
    return "/tmp/pk_fuzz_" + std::to_string(::getpid()) + extension;
}

inline void writeScratch(const std::string& name, const uint8_t* data, size_t size) {
    std::FILE* f = std::fopen(name.c_str(), "wb");
    if (f == nullptr) {
        return;
    }
    if (size > 0) {
        std::fwrite(data, 1, size, f);
    }
    std::fclose(f);
}

// What one load leaves in the handler, cleared before the next.
inline void clearTags(pk::TAdvancedDatahandler& handler) {
    handler.Tags = {};
    handler.fCovers.clear();
    handler.fMoreTags.clear();
}

}  // namespace pkfuzz
