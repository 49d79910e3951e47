// Subfields of the metadata column: the tabs before the wanted field are counted sixteen bytes
// a step.
#include <cstring>

#include "platform/textrules.h"
#include "search/query/search_plan.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pk {

namespace {

// Passes `tabs` tabs from p; nullptr when the text has fewer.
const char* nachTabs(const char* p, const char* ende, int64_t tabs) {
#if defined(__SSE2__)
    while (tabs > 0 && ende - p >= 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        auto maske =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8('\t'))));
        const int anzahl = __builtin_popcount(maske);
        if (anzahl < tabs) {
            tabs -= anzahl;
            p += 16;
            continue;
        }
        for (; tabs > 1; --tabs) {
            maske &= maske - 1;  // the earlier tabs of this step
        }
        return p + __builtin_ctz(maske) + 1;
    }
#endif
    for (; tabs > 0 && p < ende; ++p) {
        tabs -= *p == '\t' ? 1 : 0;
    }
    return tabs > 0 ? nullptr : p;
}

}  // namespace

// The n-th TAB-separated part, trimmed, as getsubfield reads it.
std::string_view subfieldView(std::string_view meta, int64_t n) {
    const char* ende = meta.data() + meta.size();
    const char* start = n < 1 ? nullptr : nachTabs(meta.data(), ende, n - 1);
    if (start == nullptr || start >= ende) {
        return {};
    }
    const void* tab = std::memchr(start, '\t', static_cast<size_t>(ende - start));
    const char* feldende = tab != nullptr ? static_cast<const char*>(tab) : ende;
    return trimView(std::string_view(start, static_cast<size_t>(feldende - start)));
}

}  // namespace pk
