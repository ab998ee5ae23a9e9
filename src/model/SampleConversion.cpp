/*
 * Converts audio samples between packed little-endian bytes, an array of int32 values and the
 * big-endian words written for the card. 16-bit and 24-bit input both land on the 24-bit scale in
 * the array, while 32-bit input keeps its full range. From the array, samples go out as 24-bit
 * bytes or, after an optional fit to whole sectors, as card words; card words can also be scaled
 * straight to 24-bit bytes without passing through the array. The functions share no state, and
 * those that take raw bytes throw std::invalid_argument on a partial sample.
 */
#include "SampleConversion.h"

#include <bit>
#include <cstring>

#include <cmath>
#include <stdexcept>
#include <string>

namespace sampleconv {

namespace {

// Zero is a multiple of any unit, so empty input passes and the converters return an empty result.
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

// Bits 24 to 31 are dropped without clamping, so a value outside the signed 24-bit range wraps:
// 8388608 is stored as 00 00 80, which reads back as -8388608.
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
        // The cast through int16 gives the sign: bytes 00 80 make 0x8000, which is -32768, and
        // times 256 that is -8388608, the 24-bit minimum.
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

void applySectorRule(SampleArray& samples) {
    const std::size_t remainder = (samples.size() * CARD_SAMPLE_BYTES) % LooperFormatConstants::SECTOR_SIZE;
    if (remainder == 0) return;
    const std::size_t pack = LooperFormatConstants::SECTOR_SIZE - remainder;
    // Pads with silence only when less than half a sector is missing; at exactly half or more, the
    // partial sector is cut off. A clip no longer than half a sector therefore ends up empty.
    if (pack < LooperFormatConstants::SECTOR_SIZE / 2)
        samples.resize(samples.size() + pack / CARD_SAMPLE_BYTES, 0);
    else
        samples.resize(samples.size() - remainder / CARD_SAMPLE_BYTES);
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
        // For v = 0x00123456 this gives 0x56341200, which a little-endian machine stores as 00 12
        // 34 56.
        const std::uint32_t be = (v >> 24) | ((v >> 8) & 0x0000FF00u) | ((v << 8) & 0x00FF0000u) | (v << 24);
        std::memcpy(dst, &be, 4);
    }
    return out;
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
            // in[0], the most significant byte of the card word, is left out, matching what put24
            // drops on the scaled path.
            dst[0] = in[3];
            dst[1] = in[2];
            dst[2] = in[1];
        }
        return out;
    }
    for (std::size_t i = 0; i < n; ++i, in += 4, dst += 3) {
        const double product = double(std::int32_t(readBE32(in))) * scale;
        // The cast truncates toward zero, so -3 times 0.5 gives -1, stored as FF FF FF. It goes
        // through int64 because the product can reach 2^62, far beyond int32.
        put24(dst, std::uint32_t(std::uint64_t(std::int64_t(product))));
    }
    return out;
}

} // namespace sampleconv
