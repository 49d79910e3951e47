// Upper-casing as a function of each byte and the byte before it: a-z lose their 0x20 bit, and
// the second byte of ä, ö, ü (0xA4, 0xB6, 0xBC after 0xC3) loses it too.
#include "search/query/search_upper.h"

#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pk {

namespace {

#if defined(__SSE2__)

__m128i upper16(__m128i cur, __m128i prev) {
    const __m128i shifted = _mm_add_epi8(cur, _mm_set1_epi8(static_cast<char>(0x80 - 'a')));
    const __m128i lower = _mm_cmplt_epi8(shifted, _mm_set1_epi8(static_cast<char>(0x80 + 26)));
    const __m128i trail =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(cur, _mm_set1_epi8(static_cast<char>(0xA4))),
                                  _mm_cmpeq_epi8(cur, _mm_set1_epi8(static_cast<char>(0xB6)))),
                     _mm_cmpeq_epi8(cur, _mm_set1_epi8(static_cast<char>(0xBC))));
    const __m128i umlaut =
        _mm_and_si128(trail, _mm_cmpeq_epi8(prev, _mm_set1_epi8(static_cast<char>(0xC3))));
    const __m128i mask = _mm_and_si128(_mm_or_si128(lower, umlaut), _mm_set1_epi8(0x20));
    return _mm_sub_epi8(cur, mask);
}

__m128i load(const char* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// Sixteen bytes at `at`, which is not the first byte: the byte before is part of the text.
void step(char* out, const char* in, size_t at) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at),
                     upper16(load(in + at), load(in + at - 1)));
}

// The first sixteen bytes: nothing comes before them.
__m128i first(__m128i cur) {
    return upper16(cur, _mm_slli_si128(cur, 1));
}

#else

constexpr std::array<char, 256> kUpper = [] {
    std::array<char, 256> t{};
    for (int c = 0; c < 256; ++c)
        t[c] = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    return t;
}();

#endif

}  // namespace

void upperInto(char* out, std::string_view text) {
    const char* in = text.data();
    const size_t n = text.size();
    if (n == 0) {
        return;  // an empty cell may have no storage at all
    }
#if defined(__SSE2__)
    if (n < 16) {
        alignas(16) char tmp[16] = {};
        std::memcpy(tmp, in, n);
        _mm_store_si128(reinterpret_cast<__m128i*>(tmp), first(load(tmp)));
        std::memcpy(out, tmp, n);
        return;
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), first(load(in)));
    size_t at = 16;
    for (; at + 16 <= n; at += 16)
        step(out, in, at);
    if (at < n)
        step(out, in, n - 16);  // the last sixteen bytes again: the same bytes come out
#else
    const auto* u = reinterpret_cast<const unsigned char*>(in);
    for (size_t i = 0; i < n; ++i) {
        out[i] = kUpper[u[i]];
        if (i > 0 && u[i - 1] == 0xC3 && (u[i] == 0xA4 || u[i] == 0xB6 || u[i] == 0xBC))
            out[i] = static_cast<char>(u[i] - 0x20);
    }
#endif
}

void appendUpper(std::string& out, std::string_view text) {
    const size_t base = out.size();
    out.resize(base + text.size());
    upperInto(out.data() + base, text);
}

}  // namespace pk
