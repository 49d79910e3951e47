// ID3v1: the input is the whole file; it is loaded, written back, loaded again (a tag that
// was there must give the same fields) and blanked.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "media/tag_simple_unit.h"
#include "media/tag_toolbox_unit.h"
#include "media/textencoding_unit.h"

namespace {

std::string scratchFile() {
    return "/tmp/fuzz_id3v1_" + std::to_string(::getpid()) + ".mp3";
}

void writeFile(const std::string& name, const uint8_t* data, size_t size) {
    std::FILE* f = std::fopen(name.c_str(), "wb");
    if (f == nullptr)
        return;
    if (size > 0)
        std::fwrite(data, 1, size, f);
    std::fclose(f);
}

// A text comes back as read when the ANSI code page holds it and its bytes do not begin like
// a byte order mark (which the reader honours).
bool comesBackAsIs(const std::string& text) {
    const pk::TBytes bytes = pk::encodetext(text, pk::kCpAnsi, false);
    const auto starts = [&](std::initializer_list<uint8_t> mark) {
        return bytes.size() >= mark.size() && std::equal(mark.begin(), mark.end(), bytes.begin());
    };
    const bool mark = starts({0xFF, 0xFE}) || starts({0xFE, 0xFF}) || starts({0xEF, 0xBB, 0xBF});
    return !mark && pk::decodetext(bytes, pk::kCpAnsi) == text;
}

// The fields come back as read, except that an empty genre is stored as byte 0 (the first
// genre), and a text that does not come back as it is reads as the written block gives it.
pk::RSimpleTags expectedAfterWrite(const pk::RSimpleTags& tags) {
    pk::RSimpleTags expected = tags;
    if (expected.genre.empty()) {
        expected.genre = std::string(pk::genrelist()[0]);
    }
    const pk::RSimpleTags written = pk::TSimpleTag::parseblock(pk::TSimpleTag::buildblock(tags));
    for (std::string pk::RSimpleTags::*field :
         {&pk::RSimpleTags::Title, &pk::RSimpleTags::Artist, &pk::RSimpleTags::Album,
          &pk::RSimpleTags::Year, &pk::RSimpleTags::comment}) {
        if (!comesBackAsIs(tags.*field)) {
            expected.*field = written.*field;
        }
    }
    return expected;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string file = scratchFile();
    writeFile(file, data, size);
    pk::TSimpleTag tag;
    if (tag.loadfromfile(file) && tag.savetofile(file)) {
        const pk::RSimpleTags expected = expectedAfterWrite(tag.supportedtags());
        pk::TSimpleTag again;
        if (!again.loadfromfile(file) || !again.tagPresent() ||
            (tag.tagPresent() && again.supportedtags() != expected)) {
            std::abort();
        }
        again.kill(file);
    }
    ::unlink(file.c_str());
    return 0;
}
