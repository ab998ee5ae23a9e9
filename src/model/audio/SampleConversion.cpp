#include "SampleConversion.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include <cmath>
#include <stdexcept>
#include <string>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#endif

namespace sampleconv {

namespace {

void requireMultiple(std::size_t size, std::size_t unit, const char* what) {
    if (size % unit != 0)
        throw std::invalid_argument(std::string(what) + ": byte count " + std::to_string(size) +
                                    " is not a multiple of " + std::to_string(unit));
}

// Unsigned arithmetic then a conversion to int32 (modular since C++20), then an arithmetic shift:
// sign extension without shifting a negative value left.
inline std::int32_t signExtend24(std::uint32_t v) {
    return std::int32_t(v << 8) >> 8;
}

inline void put24(std::uint8_t* out, std::uint32_t v) {
    out[0] = std::uint8_t(v);
    out[1] = std::uint8_t(v >> 8);
    out[2] = std::uint8_t(v >> 16);
}

} // namespace

SampleArray convert24bitStringTo32bitArray(ByteView data) {
    requireMultiple(data.size(), 3, "24-bit samples");
    const std::size_t n = data.size() / 3;
    SampleArray out(n);
    const std::uint8_t* in = data.data();
    std::int32_t* dst = out.data();
    for (std::size_t i = 0; i < n; ++i, in += 3)
        dst[i] =
            signExtend24(std::uint32_t(in[0]) | (std::uint32_t(in[1]) << 8) | (std::uint32_t(in[2]) << 16));
    return out;
}

SampleArray convert16bitStringTo32bitArray(ByteView data) {
    requireMultiple(data.size(), 2, "16-bit samples");
    const std::size_t n = data.size() / 2;
    SampleArray out(n);
    const std::uint8_t* in = data.data();
    std::int32_t* dst = out.data();
    for (std::size_t i = 0; i < n; ++i, in += 2) {
        const auto v = std::int16_t(std::uint16_t(in[0] | (in[1] << 8)));
        dst[i] = std::int32_t(v) * 256;
    }
    return out;
}

SampleArray convert32bitStringTo32bitArray(ByteView data) {
    requireMultiple(data.size(), 4, "32-bit samples");
    const std::size_t n = data.size() / 4;
    SampleArray out(n);
    const std::uint8_t* in = data.data();
    std::int32_t* dst = out.data();
    for (std::size_t i = 0; i < n; ++i, in += 4)
        dst[i] = std::int32_t(std::uint32_t(in[0]) | (std::uint32_t(in[1]) << 8) |
                              (std::uint32_t(in[2]) << 16) | (std::uint32_t(in[3]) << 24));
    return out;
}

Bytes convert32bitArrayTo24bitString(std::span<const std::int32_t> data) {
    Bytes out(data.size() * 3);
    std::uint8_t* dst = out.data();
    for (std::size_t i = 0; i < data.size(); ++i, dst += 3)
        put24(dst, std::uint32_t(data[i]));
    return out;
}

std::size_t samplesAfterSectorRule(std::size_t count) {
    const std::size_t remainder = (count * CARD_SAMPLE_BYTES) % LooperFormatConstants::SECTOR_SIZE;
    if (remainder == 0) return count;
    const std::size_t pack = LooperFormatConstants::SECTOR_SIZE - remainder;
    if (pack < LooperFormatConstants::SECTOR_SIZE / 2) return count + pack / CARD_SAMPLE_BYTES;
    return count - remainder / CARD_SAMPLE_BYTES;
}

void applySectorRule(SampleArray& samples) {
    samples.resize(samplesAfterSectorRule(samples.size()), 0);
}

Bytes cardBytesFromSampleArray(std::span<const std::int32_t> samples) {
    Bytes out(samples.size() * CARD_SAMPLE_BYTES);
    std::uint8_t* dst = out.data();
    // Byte-swap whole words and copy them out: the compiler turns this into vector shuffles.
    if constexpr (std::endian::native != std::endian::little) {
        for (std::size_t i = 0; i < samples.size(); ++i, dst += 4)
            writeBE32(dst, std::uint32_t(samples[i]));
        return out;
    }
    for (std::size_t i = 0; i < samples.size(); ++i, dst += 4) {
        const std::uint32_t v = std::uint32_t(samples[i]);
        const std::uint32_t be = (v >> 24) | ((v >> 8) & 0x0000FF00u) | ((v << 8) & 0x00FF0000u) | (v << 24);
        std::memcpy(dst, &be, 4);
    }
    return out;
}

namespace {

// The sample value of `Width` little-endian bytes at p, as the sample array holds it.
template <int Width> inline std::int32_t waveSample(const std::uint8_t* p) {
    if constexpr (Width == 2) return std::int32_t(std::int16_t(std::uint16_t(p[0] | (p[1] << 8)))) * 256;
    if constexpr (Width == 3)
        return signExtend24(std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16));
    if constexpr (Width == 4)
        return std::int32_t(std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
                            (std::uint32_t(p[3]) << 24));
}

inline std::uint32_t byteSwapped(std::uint32_t v) {
    return (v >> 24) | ((v >> 8) & 0x0000FF00u) | ((v << 8) & 0x00FF0000u) | (v << 24);
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define VORENDAL_WAVE_AVX2 1

// Every load converts to 24-bit samples, and both passes over the converted file go through the two loops
// below: with the processor's byte shuffles, eight samples a step instead of one. Each 128-bit half of a
// register takes four samples (12 bytes, read as 16): the shuffle puts each sample's three bytes at the top
// of a word, an arithmetic shift brings them down with their sign, and for the card a second shuffle reverses
// the bytes.
__attribute__((target("avx2"))) inline __m256i widened24(const std::uint8_t* p) {
    const __m256i top = _mm256_setr_epi8(-1, 0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, //
                                         -1, 0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11);
    const __m256i bytes =
        _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))),
                                _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 12)), 1);
    return _mm256_srai_epi32(_mm256_shuffle_epi8(bytes, top), 8);
}

// Samples the wide loops leave to the plain ones: eight a step, each step reading 4 bytes past its 24.
inline std::size_t wideSamples24(std::size_t n) {
    return n >= 10 ? (n - 2) / 8 * 8 : 0;
}

__attribute__((target("avx2"))) std::size_t cardBytes24Avx2(const std::uint8_t* in, std::size_t n,
                                                            std::uint8_t* out) {
    const __m256i reverse = _mm256_setr_epi8(3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12, //
                                             3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12);
    const std::size_t wide = wideSamples24(n);
    for (std::size_t i = 0; i < wide; i += 8)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 4 * i),
                            _mm256_shuffle_epi8(widened24(in + 3 * i), reverse));
    return wide;
}

__attribute__((target("avx2"))) std::size_t minMax24Avx2(const std::uint8_t* in, std::size_t n,
                                                         std::int32_t& lo, std::int32_t& hi) {
    const std::size_t wide = wideSamples24(n);
    if (wide == 0) return 0;
    __m256i mn = _mm256_set1_epi32(lo), mx = _mm256_set1_epi32(hi);
    for (std::size_t i = 0; i < wide; i += 8) {
        const __m256i v = widened24(in + 3 * i);
        mn = _mm256_min_epi32(mn, v);
        mx = _mm256_max_epi32(mx, v);
    }
    alignas(32) std::int32_t mins[8], maxs[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(mins), mn);
    _mm256_store_si256(reinterpret_cast<__m256i*>(maxs), mx);
    lo = *std::min_element(mins, mins + 8);
    hi = *std::max_element(maxs, maxs + 8);
    return wide;
}

bool hasAvx2() {
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has;
}
#else
#define VORENDAL_WAVE_AVX2 0
#endif

template <int Width> void cardBytesOf(const std::uint8_t* in, std::size_t n, std::uint8_t* out) {
    std::size_t i = 0;
#if VORENDAL_WAVE_AVX2
    if (Width == 3 && hasAvx2()) i = cardBytes24Avx2(in, n, out);
#endif
    if constexpr (std::endian::native == std::endian::little && Width == 3) {
        // A whole word from each sample that has 4 bytes after its start: one load, a sign extension and a
        // byte swap instead of three loads and their shifts. The last sample, byte by byte, reads nothing
        // past the data.
        for (; i + 2 <= n; ++i) {
            std::uint32_t w;
            std::memcpy(&w, in + 3 * i, 4);
            const std::uint32_t be = byteSwapped(std::uint32_t(std::int32_t(w << 8) >> 8));
            std::memcpy(out + 4 * i, &be, 4);
        }
    }
    for (; i < n; ++i)
        writeBE32(out + 4 * i, std::uint32_t(waveSample<Width>(in + Width * i)));
}

template <int Width>
void minMaxOf(const std::uint8_t* in, std::size_t n, std::int32_t& lo, std::int32_t& hi) {
    std::size_t i = 0;
#if VORENDAL_WAVE_AVX2
    if (Width == 3 && hasAvx2()) i = minMax24Avx2(in, n, lo, hi);
#endif
    // Branch-free, so the compiler vectorises it; minmax_element branches unpredictably on real audio.
    std::int32_t mn = lo, mx = hi;
    for (; i < n; ++i) {
        const std::int32_t v = waveSample<Width>(in + Width * i);
        mn = std::min(mn, v);
        mx = std::max(mx, v);
    }
    lo = mn;
    hi = mx;
}

std::size_t waveSamples(ByteView data, int width) {
    if (width < 2 || width > 4)
        throw std::invalid_argument("unsupported sample width " + std::to_string(width));
    requireMultiple(data.size(), std::size_t(width), "WAV samples");
    return data.size() / std::size_t(width);
}

} // namespace

void cardBytesFromWaveSamples(ByteView data, int width, std::uint8_t* out) {
    const std::size_t n = waveSamples(data, width);
    if (width == 2) cardBytesOf<2>(data.data(), n, out);
    if (width == 3) cardBytesOf<3>(data.data(), n, out);
    if (width == 4) cardBytesOf<4>(data.data(), n, out);
}

void minMaxOfWaveSamples(ByteView data, int width, std::int32_t& lo, std::int32_t& hi) {
    const std::size_t n = waveSamples(data, width);
    if (width == 2) minMaxOf<2>(data.data(), n, lo, hi);
    if (width == 3) minMaxOf<3>(data.data(), n, lo, hi);
    if (width == 4) minMaxOf<4>(data.data(), n, lo, hi);
}

Bytes swapEndian(ByteView data, int /*loop*/, double scale) {
    requireMultiple(data.size(), CARD_SAMPLE_BYTES, "card samples");
    // Keeps the product within int64, so the truncating conversion below is always defined.
    if (!std::isfinite(scale) || std::fabs(scale) > 2147483648.0)
        throw std::invalid_argument("sample scale factor out of range: " + std::to_string(scale));
    const std::size_t n = data.size() / CARD_SAMPLE_BYTES;
    Bytes out(n * 3);
    const std::uint8_t* in = data.data();
    std::uint8_t* dst = out.data();
    if (scale == 1.0) {
        // Every int32 times 1.0 is exact: the low three bytes, reversed.
        for (std::size_t i = 0; i < n; ++i, in += 4, dst += 3) {
            dst[0] = in[3];
            dst[1] = in[2];
            dst[2] = in[1];
        }
        return out;
    }
    for (std::size_t i = 0; i < n; ++i, in += 4, dst += 3) {
        const double product = double(std::int32_t(readBE32(in))) * scale;
        put24(dst, std::uint32_t(std::uint64_t(std::int64_t(product))));
    }
    return out;
}

} // namespace sampleconv
