/*
 * Finds the first occurrence of a word in a byte range and returns its start, or nullptr. With
 * SSE2 and a word of at least two bytes, it tests 16 start positions per step by comparing the
 * first, middle and last byte of the word, confirms each candidate with memcmp, and leaves the
 * tail to memmem.
 */
#include "search/query/search_finder.h"

#include <string.h>

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pk {

const char* TFinder::findScalar(const char* anfang, const char* ende) const {
    const void* hit =
        ::memmem(anfang, static_cast<size_t>(ende - anfang), fwort.data(), fwort.size());
    return static_cast<const char*>(hit);
}

const char* TFinder::find(const char* anfang, const char* ende) const {
    const size_t n = fwort.size();
#if defined(__SSE2__)
    if (n >= 2) {
        const size_t mitte = n / 2;  // a third byte makes false candidates rare
        const __m128i erstes = _mm_set1_epi8(fwort.front());
        const __m128i mittleres = _mm_set1_epi8(fwort[mitte]);
        const __m128i letztes = _mm_set1_epi8(fwort.back());
        const char* p = anfang;
        // A step reads the sixteen bytes at p, at p + mitte and at p + n - 1.
        for (; ende - p >= static_cast<ptrdiff_t>(n + 15); p += 16) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const __m128i m = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + mitte));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + n - 1));
            const __m128i treffer = _mm_and_si128(
                _mm_and_si128(_mm_cmpeq_epi8(a, erstes), _mm_cmpeq_epi8(m, mittleres)),
                _mm_cmpeq_epi8(b, letztes));
            auto maske = static_cast<unsigned>(_mm_movemask_epi8(treffer));
            while (maske != 0) {
                // The lowest set bit is the leftmost candidate, so the earliest match is returned
                // first.
                const int bit = __builtin_ctz(maske);
                // Compares the n - 2 inner bytes; for a two-byte word that is zero bytes, and the
                // vector test alone decides.
                if (std::memcmp(p + bit + 1, fwort.data() + 1, n - 2) == 0) {
                    return p + bit;
                }
                maske &= maske - 1;
            }
        }
        // Every start before p was rejected, so the scalar search covers only the remaining tail.
        return findScalar(p, ende);
    }
#endif
    return findScalar(anfang, ende);
}

}  // namespace pk
