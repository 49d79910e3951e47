// ASF header load: prefix check, object walk, attribute records, value texts, and a rebuild of
// every header that parsed (which must parse again to the same attributes).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "media/asf/asf_reader.h"
#include "media/asf/asf_writer.h"
#include "media/asf/tag_wma_values.h"
#include "platform/textrules.h"

namespace {

// Runs every attribute through the value and rating parsers; the results are discarded, and only
// crashes matter.
void mapValues(const pk::asf::AsfHeader& header) {
    for (const pk::asf::AsfAttribute& a : header.attributes) {
        std::string text = pk::wma::valueText(a, pk::upperAscii(a.name));
        int32_t rating = 0;
        std::string groups;
        pk::wma::parsePrivateRating(text, rating, groups);
        (void)pk::wma::ratingFromShared(text);
    }
}

// Headers that cannot be built are skipped. A built header must parse again with the same number
// of attributes, or the run aborts so the fuzzer records the input.
void rebuild(const pk::asf::AsfHeader& header, uint64_t tail) {
    std::string bytes, error;
    if (!pk::asf::buildAsfHeader(header, tail, bytes, error))
        return;
    pk::asf::AsfHeader again;
    pk::asf::AsfParseError parseError;
    if (!pk::asf::parseAsfHeader(bytes, again, parseError) ||
        again.attributes.size() != header.attributes.size()) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    uint64_t headerSize = 0;
    pk::asf::AsfParseError error;
    // Rejecting a header larger than the input keeps `size - headerSize` below from wrapping
    // around.
    if (!pk::asf::readHeaderPrefix(input, headerSize, error) || headerSize > size)
        return 0;
    pk::asf::AsfHeader header;
    if (!pk::asf::parseAsfHeader(input.substr(0, headerSize), header, error))
        return 0;
    mapValues(header);
    rebuild(header, size - headerSize);
    return 0;
}
