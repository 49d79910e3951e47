#include "_ShareIntern/units/db/dbrecordscan.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pk {

namespace {

constexpr unsigned char kRecordSep = 0x02;
constexpr unsigned char kFieldEnd = 0x05;
constexpr char kBom[] = "\xEF\xBB\xBF";

// Bit i: byte i is >= 0x80.
inline uint32_t highBits(const unsigned char* bytes) {
#if defined(__SSE2__)
    return static_cast<uint32_t>(
        _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes))));
#else
    return dbClassify16Plain(bytes).high;
#endif
}

// Length of the well-formed multi-byte sequence at p (lead byte >= 0x80), 0 when malformed.
size_t sequenceLength(const unsigned char* p, const unsigned char* end) {
    unsigned char lead = p[0];
    size_t need = lead >= 0xF5 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (need == 0 || static_cast<size_t>(end - p) < need) {
        return 0;
    }
    for (size_t i = 1; i < need; ++i) {
        if ((p[i] & 0xC0) != 0x80) {
            return 0;
        }
    }
    // Overlong forms, surrogates and code points above U+10FFFF.
    bool bad = (lead == 0xE0 && p[1] < 0xA0) || (lead == 0xED && p[1] >= 0xA0) ||
               (lead == 0xF0 && p[1] < 0x90) || (lead == 0xF4 && p[1] >= 0x90);
    return bad ? 0 : need;
}

inline RDbByteMasks classify(const unsigned char* bytes) {
#if defined(__SSE2__)
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    __m128i low = _mm_cmpeq_epi8(_mm_min_epu8(v, _mm_set1_epi8(kFieldEnd)), v);
    return {static_cast<uint32_t>(_mm_movemask_epi8(low)),
            static_cast<uint32_t>(_mm_movemask_epi8(v))};
#else
    return dbClassify16Plain(bytes);
#endif
}

// Walks the 32-byte windows of a record, attributing non-ASCII bytes to fields.
class TRecordScanner {
  public:
    TRecordScanner(std::string_view data, uint32_t* ends, size_t maxEnds, RDbRecordScan& scan)
        : p_(reinterpret_cast<const unsigned char*>(data.data())),
          n_(data.size()),
          ends_(ends),
          maxEnds_(maxEnds),
          scan_(scan) {}

    void run() {
        scan_ = {};
        for (size_t base = 0; base < n_; base += kWindow) {
            RDbByteMasks m = window(base);
            m.high &= ~skipNext_;
            skipNext_ = 0;
            if (m.control != 0 && controls(base, m)) {
                return;
            }
            high_ |= m.high != 0;
        }
        scan_.length = n_;
    }

  private:
    // Two 16-byte classifications a step: records are some hundred bytes long.
    static constexpr size_t kWindow = 32;
    // The block's bytes were just written by the reading thread on another core: fetching them
    // ahead hides most of the wait for them.
    static constexpr size_t kPrefetch = 512;

    static RDbByteMasks classify32(const unsigned char* bytes) {
        RDbByteMasks low = classify(bytes);
        RDbByteMasks high = classify(bytes + 16);
        return {low.control | high.control << 16, low.high | high.high << 16};
    }

    RDbByteMasks window(size_t base) const {
        if (n_ - base >= kWindow) {
            if (n_ - base > kPrefetch) {
                __builtin_prefetch(p_ + base + kPrefetch);
            }
            return classify32(p_ + base);
        }
        unsigned char tail[kWindow];
        std::memset(tail, 'A', sizeof tail);
        std::memcpy(tail, p_ + base, n_ - base);
        return classify32(tail);
    }

    // Handles the control bytes of a window; true at the record's end.
    bool controls(size_t base, RDbByteMasks& m) {
        for (uint32_t bits = m.control; bits != 0; bits &= bits - 1) {
            unsigned i = static_cast<unsigned>(std::countr_zero(bits));
            unsigned char c = p_[base + i];
            if (c == kFieldEnd) {
                fieldEnd(base, i, m);
            } else if (c == kRecordSep) {
                scan_.length = base + i;
                scan_.complete = true;
                return true;
            } else if (c == 0) {
                scan_.hasZero = true;
            }
        }
        return false;
    }

    void fieldEnd(size_t base, unsigned i, RDbByteMasks& m) {
        high_ |= (m.high & ((1u << i) - 1)) != 0;
        if (scan_.fields < maxEnds_) {
            ends_[scan_.fields] =
                static_cast<uint32_t>(base + i) | (high_ ? RDbRecordScan::kNonAscii : 0);
        }
        ++scan_.fields;
        m.high &= ~((2u << i) - 1);
        high_ = false;
        // The UTF-8 marker opening the next field is no reason to decode it.
        size_t next = base + i + 1;
        if (n_ - next >= 3 && std::memcmp(p_ + next, kBom, 3) == 0) {
            uint64_t marker = uint64_t{7} << (i + 1);
            m.high &= ~static_cast<uint32_t>(marker);
            skipNext_ = static_cast<uint32_t>(marker >> kWindow);
        }
    }

    const unsigned char* p_;
    size_t n_;
    uint32_t* ends_;
    size_t maxEnds_;
    RDbRecordScan& scan_;
    bool high_ = false;      // the current field holds a byte >= 0x80
    uint32_t skipNext_ = 0;  // marker bytes that fall into the next window
};

}  // namespace

RDbByteMasks dbClassify16Plain(const unsigned char* bytes) {
    RDbByteMasks m;
    for (unsigned i = 0; i < 16; ++i) {
        m.control |= static_cast<uint32_t>(bytes[i] <= kFieldEnd) << i;
        m.high |= static_cast<uint32_t>(bytes[i] >= 0x80) << i;
    }
    return m;
}

RDbByteMasks dbClassify16(const unsigned char* bytes) {
    return classify(bytes);
}

bool dbWellFormedUtf8Plain(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    while (p < end) {
        size_t length = *p < 0x80 ? 1 : sequenceLength(p, end);
        if (length == 0) {
            return false;
        }
        p += length;
    }
    return true;
}

namespace {

// Checks [p, end) up to its last 16 bytes, where it stops; false when malformed.
bool wellFormedSteps(const unsigned char*& p, const unsigned char* end) {
    while (end - p >= 16) {
        uint32_t high = highBits(p);
        if (high == 0) {
            p += 16;
            continue;
        }
        p += std::countr_zero(high);
        size_t length = sequenceLength(p, end);
        if (length == 0) {
            return false;
        }
        p += length;
    }
    return true;
}

}  // namespace

// Loading checks every field that holds non-ASCII bytes: ASCII runs pass 16 bytes a step. The
// last bytes are checked in a copy padded with ASCII, which ends any sequence they cut off.
bool dbWellFormedUtf8(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    if (!wellFormedSteps(p, end)) {
        return false;
    }
    unsigned char tail[32];
    std::memset(tail, 'A', sizeof tail);
    auto rest = static_cast<size_t>(end - p);
    std::memcpy(tail, p, rest);
    const unsigned char* q = tail;
    // Stops once every step from `rest` on would see padding only.
    return wellFormedSteps(q, tail + rest + 16);
}

void dbScanRecord(std::string_view data, uint32_t* ends, size_t maxEnds, RDbRecordScan& scan) {
    TRecordScanner(data, ends, maxEnds, scan).run();
}

}  // namespace pk
