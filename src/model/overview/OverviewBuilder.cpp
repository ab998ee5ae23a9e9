#include "OverviewBuilder.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <limits>

#if defined(_MSC_VER)
#include <cstdlib>
#endif

#if defined(__SSE2__) || defined(_M_X64)
#define VORENDAL_OVERVIEW_SSE2 1
#include <emmintrin.h>
#else
#define VORENDAL_OVERVIEW_SSE2 0
#endif

// A wider path where the compiler can build it for processors that have it and ask at run time.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define VORENDAL_OVERVIEW_AVX2 1
#include <immintrin.h>
#else
#define VORENDAL_OVERVIEW_AVX2 0
#endif

namespace {

inline std::uint32_t fromBigEndian(std::uint32_t v) {
    if constexpr (std::endian::native == std::endian::big) {
        return v;
    } else {
#if defined(_MSC_VER)
        return _byteswap_ulong(v);
#else
        return __builtin_bswap32(v);
#endif
    }
}

void minMaxScalar(const std::uint8_t* p, std::uint64_t samples, std::int32_t& lo, std::int32_t& hi) {
    std::int32_t mn = lo, mx = hi;
    for (std::uint64_t k = 0; k < samples; ++k) {
        std::uint32_t word;
        std::memcpy(&word, p + 4 * k, 4);
        const auto s = static_cast<std::int32_t>(fromBigEndian(word));
        mn = s < mn ? s : mn;
        mx = s > mx ? s : mx;
    }
    lo = mn;
    hi = mx;
}

#if VORENDAL_OVERVIEW_SSE2
// Compilers do not vectorise a byte swap without SSSE3, and the scan has to keep up with reading from the
// page cache: SSE2, which every x86-64 processor has, by hand. Two accumulators hide the latency.
inline __m128i swapBytes(__m128i x) {
    x = _mm_or_si128(_mm_slli_epi16(x, 8), _mm_srli_epi16(x, 8));
    x = _mm_shufflelo_epi16(x, _MM_SHUFFLE(2, 3, 0, 1));
    return _mm_shufflehi_epi16(x, _MM_SHUFFLE(2, 3, 0, 1));
}
inline __m128i min32(__m128i a, __m128i b) {
    const __m128i greater = _mm_cmpgt_epi32(a, b);
    return _mm_or_si128(_mm_and_si128(greater, b), _mm_andnot_si128(greater, a));
}
inline __m128i max32(__m128i a, __m128i b) {
    const __m128i greater = _mm_cmpgt_epi32(a, b);
    return _mm_or_si128(_mm_and_si128(greater, a), _mm_andnot_si128(greater, b));
}

void minMaxSse2(const std::uint8_t* p, std::uint64_t samples, std::int32_t& lo, std::int32_t& hi) {
    __m128i mn0 = _mm_set1_epi32(lo), mx0 = _mm_set1_epi32(hi), mn1 = mn0, mx1 = mx0;
    std::uint64_t k = 0;
    for (; k + 8 <= samples; k += 8) {
        const __m128i a = swapBytes(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 4 * k)));
        const __m128i b = swapBytes(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 4 * k + 16)));
        mn0 = min32(mn0, a);
        mx0 = max32(mx0, a);
        mn1 = min32(mn1, b);
        mx1 = max32(mx1, b);
    }
    alignas(16) std::int32_t mins[4], maxs[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(mins), min32(mn0, mn1));
    _mm_store_si128(reinterpret_cast<__m128i*>(maxs), max32(mx0, mx1));
    lo = std::min({mins[0], mins[1], mins[2], mins[3]});
    hi = std::max({maxs[0], maxs[1], maxs[2], maxs[3]});
    minMaxScalar(p + 4 * k, samples - k, lo, hi);
}
#endif

#if VORENDAL_OVERVIEW_AVX2
__attribute__((target("avx2"))) void minMaxAvx2(const std::uint8_t* p, std::uint64_t samples,
                                                std::int32_t& lo, std::int32_t& hi) {
    const __m256i swap = _mm256_setr_epi8(3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12, 3, 2, 1, 0, 7,
                                          6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12);
    __m256i mn0 = _mm256_set1_epi32(lo), mx0 = _mm256_set1_epi32(hi), mn1 = mn0, mx1 = mx0;
    std::uint64_t k = 0;
    for (; k + 16 <= samples; k += 16) {
        const __m256i a =
            _mm256_shuffle_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 4 * k)), swap);
        const __m256i b =
            _mm256_shuffle_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 4 * k + 32)), swap);
        mn0 = _mm256_min_epi32(mn0, a);
        mx0 = _mm256_max_epi32(mx0, a);
        mn1 = _mm256_min_epi32(mn1, b);
        mx1 = _mm256_max_epi32(mx1, b);
    }
    alignas(32) std::int32_t mins[8], maxs[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(mins), _mm256_min_epi32(mn0, mn1));
    _mm256_store_si256(reinterpret_cast<__m256i*>(maxs), _mm256_max_epi32(mx0, mx1));
    lo = *std::min_element(mins, mins + 8);
    hi = *std::max_element(maxs, maxs + 8);
    minMaxScalar(p + 4 * k, samples - k, lo, hi);
}

// Where the processor has them, 512-bit registers take twice the samples per instruction. A 64-byte load
// that straddles two cache lines costs about as much as two, which would undo that: the samples before the
// first line boundary go through the plain loop.
// The masked forms with every lane selected are the plain instructions; GCC 12 warns about the unmasked
// forms' undefined operand.
__attribute__((target("avx512f,avx512bw"))) void minMaxAvx512(const std::uint8_t* p, std::uint64_t samples,
                                                              std::int32_t& lo, std::int32_t& hi) {
    const std::uint64_t toLine = (64 - reinterpret_cast<std::uintptr_t>(p) % 64) % 64;
    if (toLine % 4 == 0 && toLine / 4 < samples) {
        minMaxScalar(p, toLine / 4, lo, hi);
        p += toLine;
        samples -= toLine / 4;
    }
    const __m512i swap = _mm512_set4_epi32(0x0c0d0e0f, 0x08090a0b, 0x04050607, 0x00010203);
    constexpr __mmask16 all = 0xffff;
    __m512i mn0 = _mm512_set1_epi32(lo), mx0 = _mm512_set1_epi32(hi), mn1 = mn0, mx1 = mx0;
    // Macros rather than lambdas: a lambda is compiled without this function's target, so it could not use
    // these instructions.
#define VORENDAL_LOAD(k) _mm512_shuffle_epi8(_mm512_loadu_si512(p + 4 * (k)), swap)
#define VORENDAL_MIN(a, b) _mm512_mask_min_epi32(a, all, a, b)
#define VORENDAL_MAX(a, b) _mm512_mask_max_epi32(a, all, a, b)
    std::uint64_t k = 0;
    // Eight registers a turn, reduced in pairs before they meet the running extremes: fewer turns of the loop
    // and shorter chains of dependent instructions for the same work.
    for (; k + 128 <= samples; k += 128) {
        const __m512i a = VORENDAL_LOAD(k), b = VORENDAL_LOAD(k + 16);
        const __m512i c = VORENDAL_LOAD(k + 32), d = VORENDAL_LOAD(k + 48);
        const __m512i e = VORENDAL_LOAD(k + 64), f = VORENDAL_LOAD(k + 80);
        const __m512i g = VORENDAL_LOAD(k + 96), h = VORENDAL_LOAD(k + 112);
        mn0 = VORENDAL_MIN(mn0, VORENDAL_MIN(VORENDAL_MIN(a, b), VORENDAL_MIN(c, d)));
        mx0 = VORENDAL_MAX(mx0, VORENDAL_MAX(VORENDAL_MAX(a, b), VORENDAL_MAX(c, d)));
        mn1 = VORENDAL_MIN(mn1, VORENDAL_MIN(VORENDAL_MIN(e, f), VORENDAL_MIN(g, h)));
        mx1 = VORENDAL_MAX(mx1, VORENDAL_MAX(VORENDAL_MAX(e, f), VORENDAL_MAX(g, h)));
    }
    for (; k + 16 <= samples; k += 16) {
        const __m512i a = VORENDAL_LOAD(k);
        mn0 = VORENDAL_MIN(mn0, a);
        mx0 = VORENDAL_MAX(mx0, a);
    }
    mn0 = VORENDAL_MIN(mn0, mn1);
    mx0 = VORENDAL_MAX(mx0, mx1);
#undef VORENDAL_LOAD
#undef VORENDAL_MIN
#undef VORENDAL_MAX
    alignas(64) std::int32_t mins[16], maxs[16];
    _mm512_store_si512(mins, mn0);
    _mm512_store_si512(maxs, mx0);
    lo = *std::min_element(mins, mins + 16);
    hi = *std::max_element(maxs, maxs + 16);
    minMaxScalar(p + 4 * k, samples - k, lo, hi);
}

#endif

using Kernel = void (*)(const std::uint8_t*, std::uint64_t, std::int32_t&, std::int32_t&);

Kernel kernelOf(OverviewBuilder::Scan scan) {
    switch (scan) {
#if VORENDAL_OVERVIEW_AVX2
    case OverviewBuilder::Scan::Avx512:
        return minMaxAvx512;
    case OverviewBuilder::Scan::Avx2:
        return minMaxAvx2;
#endif
#if VORENDAL_OVERVIEW_SSE2
    case OverviewBuilder::Scan::Sse2:
        return minMaxSse2;
#endif
    default:
        return minMaxScalar;
    }
}

// Chosen on first use, not during static initialisation, when the processor's features may not be known yet.
std::atomic<Kernel>& kernel() {
    static std::atomic<Kernel> chosen{kernelOf(OverviewBuilder::availableScans().front())};
    return chosen;
}

// The smallest and largest of `samples` big-endian words at p, folded into lo and hi.
inline void minMaxOf(const std::uint8_t* p, std::uint64_t samples, std::int32_t& lo, std::int32_t& hi) {
    kernel().load(std::memory_order_relaxed)(p, samples, lo, hi);
}

} // namespace

std::vector<OverviewBuilder::Scan> OverviewBuilder::availableScans() {
    std::vector<Scan> scans;
#if VORENDAL_OVERVIEW_AVX2
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw"))
        scans.push_back(Scan::Avx512);
    if (__builtin_cpu_supports("avx2")) scans.push_back(Scan::Avx2);
#endif
#if VORENDAL_OVERVIEW_SSE2
    scans.push_back(Scan::Sse2);
#endif
    scans.push_back(Scan::Portable);
    return scans;
}

void OverviewBuilder::useScan(Scan scan) {
    kernel() = kernelOf(scan);
}

OverviewBuilder::OverviewBuilder(std::uint64_t frames, int columns)
    : frames_(frames), columns_(std::clamp<std::uint64_t>(std::uint64_t(std::max(columns, 1)), 1,
                                                          std::uint64_t(LoopOverview::MAX_COLUMNS))) {
    result_.frames = frames;
    result_.columns.resize(columns_);
}

void OverviewBuilder::add(ByteView bytes) {
    const std::uint8_t* p = bytes.data();
    std::size_t n = bytes.size();
    if (seen_ >= frames_ || n == 0) return;
    if (carried_ > 0) {
        const std::size_t take = std::min(carry_.size() - carried_, n);
        std::memcpy(carry_.data() + carried_, p, take);
        carried_ += take;
        p += take;
        n -= take;
        if (carried_ < carry_.size()) return;
        carried_ = 0;
        addFrames(carry_.data(), 1);
        if (seen_ >= frames_) return;
    }
    const std::uint64_t whole = std::min<std::uint64_t>(n / 8, frames_ - seen_);
    addFrames(p, whole);
    p += whole * 8;
    n -= std::size_t(whole * 8);
    if (seen_ < frames_ && n > 0) {
        // Fewer than 8 bytes are left here: the start of a frame that the next chunk completes.
        std::memcpy(carry_.data(), p, n);
        carried_ = n;
    }
}

void OverviewBuilder::addFrames(const std::uint8_t* p, std::uint64_t count) {
    while (count > 0) {
        if (!columnOpen_) startColumnAt(seen_);
        const std::uint64_t span = std::min(count, columnEnd_ - seen_);
        minMaxOf(p, span * 2, min_, max_);
        p += span * 8;
        seen_ += span;
        count -= span;
        if (seen_ == columnEnd_) closeColumn();
    }
}

void OverviewBuilder::startColumnAt(std::uint64_t frame) {
    column_ = frame * columns_ / frames_;
    // The first frame of column c is the smallest i with i * columns >= c * frames.
    columnEnd_ = column_ + 1 >= columns_ ? frames_ : ((column_ + 1) * frames_ + columns_ - 1) / columns_;
    min_ = std::numeric_limits<std::int32_t>::max();
    max_ = std::numeric_limits<std::int32_t>::min();
    columnOpen_ = true;
}

void OverviewBuilder::closeColumn() {
    result_.columns[column_] = {min_, max_};
    columnOpen_ = false;
}

LoopOverview OverviewBuilder::finish() {
    if (columnOpen_) closeColumn();
    carried_ = 0;
    return std::move(result_);
}
