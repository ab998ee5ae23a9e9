// Conversions between WAV sample bytes, sample arrays and the card's sample encoding.
//
// Card samples are signed 32-bit big-endian values, interleaved by frame (channel 1, channel 2),
// 128 samples to a 512-byte sector. WAV samples are little-endian two's complement of 2, 3 or 4
// bytes. A sample array is the working form between the two: one int32 per sample, in frame order.
//
// These run over whole loops chunk by chunk, so they only ever allocate their result.
#pragma once

#include "Bytes.h"
#include "LooperFormatConstants.h"

#include <cstdint>
#include <span>
#include <vector>

namespace sampleconv {

using SampleArray = std::vector<std::int32_t>;

inline constexpr std::size_t CARD_SAMPLE_BYTES = LooperFormatConstants::SAMPLE_BYTES;

// Packed 3-byte little-endian values, sign-extended, not shifted. The length must be a multiple of 3
// (std::invalid_argument otherwise).
SampleArray convert24bitStringTo32bitArray(ByteView data);

// Packed 2-byte little-endian values, each shifted left by 8 bits into the 24-bit range. The length
// must be a multiple of 2 (std::invalid_argument otherwise).
SampleArray convert16bitStringTo32bitArray(ByteView data);

// Packed 4-byte little-endian values taken unchanged. The length must be a multiple of 4.
SampleArray convert32bitStringTo32bitArray(ByteView data);

// Bits 0-23 of each value as 3 little-endian bytes; higher bits are dropped, so values outside the
// 24-bit range wrap.
Bytes convert32bitArrayTo24bitString(std::span<const std::int32_t> data);

// Makes the array a whole number of sectors of card samples: a remainder of more than half a sector
// (more than 64 samples) is filled with zero samples up to the next sector boundary, a remainder of
// half a sector or less is cut back to the previous boundary.
void applySectorRule(SampleArray& samples);

// The number of samples that applySectorRule leaves of `count`.
std::size_t samplesAfterSectorRule(std::size_t count);

// Each sample as 4 bytes, most significant first: the bytes that go onto the card.
Bytes cardBytesFromSampleArray(std::span<const std::int32_t> samples);

// Packed little-endian WAV samples of `width` bytes (2, 3 or 4) as card bytes at `out`, 4 for each sample:
// what decoding them into a sample array (as above) and cardBytesFromSampleArray give, in one pass and
// without the array. std::invalid_argument for another width or a partial sample.
void cardBytesFromWaveSamples(ByteView data, int width, std::uint8_t* out);

// The smallest and largest of the same samples as the sample array would hold them (16-bit ones times
// 256), folded into lo and hi. std::invalid_argument as above.
void minMaxOfWaveSamples(ByteView data, int width, std::int32_t& lo, std::int32_t& hi);

// Card bytes (a multiple of 4, std::invalid_argument otherwise) to 24-bit little-endian WAV samples:
// each big-endian value is multiplied by `scale` in double precision, truncated toward zero and packed
// as by convert32bitArrayTo24bitString. `loop` has no effect. `scale` must be finite and of magnitude at
// most 2^31 (std::invalid_argument otherwise).
Bytes swapEndian(ByteView data, int loop, double scale);

} // namespace sampleconv
