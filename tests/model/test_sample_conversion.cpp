// Sample conversions between WAV bytes, sample arrays and card bytes.
#include "SampleConversion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

using namespace sampleconv;

namespace {
// INT32_MIN and INT32_MAX are macros of the standard headers, so constants need other names.
constexpr std::int32_t INT32_MIN_V = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t INT32_MAX_V = std::numeric_limits<std::int32_t>::max();
} // namespace

// Three bytes, lowest first, make one sample: FF FF 7F is 0x7FFFFF = 8388607, and 00 00 80 has its
// top bit set, so it becomes -8388608. A decoder that shifted the value to the top of the word
// would give 2147483392 for the first.
TEST(SampleDecoding, TwentyFourBitIsSignExtendedNotShifted) {
    const Bytes in{0xFF, 0xFF, 0x7F, 0x00, 0x00, 0x80, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x56, 0x34, 0x12};
    EXPECT_EQ(convert24bitStringTo32bitArray(in), (SampleArray{8388607, -8388608, -1, 1, 0x123456}));
}

// Each value is multiplied by 256: FF 7F is 32767 and gives 8388352, 00 80 is -32768 and gives
// -8388608. So 16-bit and 24-bit sources share one scale.
TEST(SampleDecoding, SixteenBitIsScaledInto24BitRange) {
    const Bytes in{0xFF, 0x7F, 0x00, 0x80, 0xFF, 0xFF, 0x01, 0x00};
    EXPECT_EQ(convert16bitStringTo32bitArray(in), (SampleArray{8388352, -8388608, -256, 256}));
}

// The full 32-bit range stays, so these samples are on a larger scale than the ones decoded from
// 16 or 24 bits.
TEST(SampleDecoding, ThirtyTwoBitIsTakenUnchanged) {
    const Bytes in{0x00, 0x00, 0x00, 0x80, 0xFF, 0xFF, 0xFF, 0x7F, 0x01, 0x02, 0x03, 0x04};
    EXPECT_EQ(convert32bitStringTo32bitArray(in), (SampleArray{INT32_MIN_V, INT32_MAX_V, 0x04030201}));
}

TEST(SampleDecoding, EmptyInputGivesEmptyArray) {
    EXPECT_TRUE(convert24bitStringTo32bitArray({}).empty());
    EXPECT_TRUE(convert16bitStringTo32bitArray({}).empty());
    EXPECT_TRUE(convert32bitStringTo32bitArray({}).empty());
}

// Each length leaves a remainder: 4 bytes by 3, 3 bytes by 2 and 6 bytes by 4.
TEST(SampleDecoding, PartialSampleIsRefused) {
    EXPECT_THROW(convert24bitStringTo32bitArray(Bytes(4)), std::invalid_argument);
    EXPECT_THROW(convert16bitStringTo32bitArray(Bytes(3)), std::invalid_argument);
    EXPECT_THROW(convert32bitStringTo32bitArray(Bytes(6)), std::invalid_argument);
}

// The low three bytes are written and the top byte is dropped, with no clamping. 16777221 is
// 0x1000005 and leaves 05 00 00; the most negative 32-bit value leaves three zero bytes.
TEST(SampleEncoding, TwentyFourBitKeepsLowBitsAndWraps) {
    const SampleArray in{-1, 8388608, 16777221, 0x123456, INT32_MIN_V};
    const Bytes expected{0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x80, 0x05, 0x00,
                         0x00, 0x56, 0x34, 0x12, 0x00, 0x00, 0x00};
    const Bytes out = convert32bitArrayTo24bitString(in);
    EXPECT_EQ(out, expected);
    // 8388608 wraps to the most negative 24-bit value.
    EXPECT_EQ(convert24bitStringTo32bitArray(out)[1], -8388608);
}

// The card's order is the reverse of the WAV's: 0x01020304 is written as 01 02 03 04, with all 32
// bits kept and no scaling.
TEST(SampleEncoding, CardBytesAreBigEndian) {
    const SampleArray in{1, -1, INT32_MIN_V, 0x01020304};
    const Bytes expected{0, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF, 0x80, 0, 0, 0, 0x01, 0x02, 0x03, 0x04};
    EXPECT_EQ(cardBytesFromSampleArray(in), expected);
}

// ---- sector rule

struct SectorRuleCase {
    // Both counts are single samples, not frames or bytes. At 4 bytes each, 128 samples fill a
    // 512-byte sector.
    std::size_t in;
    std::size_t out;
};

class SectorRule : public testing::TestWithParam<SectorRuleCase> {};

TEST_P(SectorRule, FillsOrCutsToWholeSectors) {
    const auto [in, out] = GetParam();
    SampleArray samples(in);
    // Counting from 1 means no kept sample is 0, so one that was overwritten cannot pass for added
    // silence.
    for (std::size_t i = 0; i < in; ++i)
        samples[i] = std::int32_t(i + 1);
    // The function that predicts the size and the one that changes the array must agree, so both
    // are held to the same number.
    EXPECT_EQ(samplesAfterSectorRule(in), out);
    applySectorRule(samples);
    // This has to stop the test on a mismatch, because the loop below indexes up to the expected
    // size.
    ASSERT_EQ(samples.size(), out);
    for (std::size_t i = 0; i < out; ++i) {
        // Kept samples are untouched, added ones are silence.
        const std::int32_t expected = i < in ? std::int32_t(i + 1) : 0;
        ASSERT_EQ(samples[i], expected) << "at sample " << i;
    }
}

// A rest of up to 64 samples is cut and a longer one is filled to the next sector. 192 is 128 + 64
// and gives 128; 65 gives 128; 2000 is 15 x 128 + 80 and gives 2048.
INSTANTIATE_TEST_SUITE_P(Sizes, SectorRule,
                         testing::Values(SectorRuleCase{100, 128}, SectorRuleCase{64, 0},
                                         SectorRuleCase{65, 128}, SectorRuleCase{128, 128},
                                         SectorRuleCase{192, 128}, SectorRuleCase{2000, 2048},
                                         SectorRuleCase{0, 0}, SectorRuleCase{8192, 8192},
                                         SectorRuleCase{8192 + 63, 8192},
                                         SectorRuleCase{8192 + 65, 8192 + 128}));

// ---- WAV samples straight to card bytes

namespace {

// The slower way through the sample array, used as the reference for the one-pass functions. Any
// width but 2 and 3 is read as 4 bytes.
SampleArray decoded(const Bytes& wav, int width) {
    if (width == 2) return convert16bitStringTo32bitArray(wav);
    if (width == 3) return convert24bitStringTo32bitArray(wav);
    return convert32bitStringTo32bitArray(wav);
}

} // namespace

// Every width, in lengths around the word-wise part of the pass, with both signs and both extremes: the same
// card bytes and the same extremes as the sample array gives. The input is exactly as long as its samples,
// so a read past it shows under AddressSanitizer.
TEST(WaveToCard, OnePassGivesWhatTheSampleArrayGives) {
    // A fixed start makes each run use the same bytes. It must not be zero, since the shifts and
    // XORs below would then give zeros for ever.
    std::uint32_t x = 2463534242u;
    for (int width : {2, 3, 4}) {
        for (std::size_t count : {0, 1, 2, 3, 4, 5, 17, 64, 1000}) {
            Bytes wav(count * std::size_t(width));
            for (auto& b : wav) {
                x ^= x << 13, x ^= x >> 17, x ^= x << 5;
                b = std::uint8_t(x);
            }
            // With one sample the first and the middle would be the same one. From three up, index
            // 0 and index count / 2 are different samples.
            if (count >= 3) {
                // The most negative value first, the most positive in the middle.
                std::fill(wav.begin(), wav.begin() + width - 1, 0x00);
                wav[std::size_t(width) - 1] = 0x80;
                // The sample index is worked out before the multiplication, so the offset falls on
                // a sample's first byte: 5 samples of 3 bytes give 2 x 3 = 6, not 7.
                const std::size_t mid = count / 2 * std::size_t(width);
                std::fill(wav.begin() + std::ptrdiff_t(mid), wav.begin() + std::ptrdiff_t(mid) + width - 1,
                          0xFF);
                wav[mid + std::size_t(width) - 1] = 0x7F;
            }
            const SampleArray samples = decoded(wav, width);
            ASSERT_EQ(samples.size(), count);
            // The filler makes a byte that the conversion leaves unwritten show in the comparison
            // below.
            Bytes card(count * 4, 0xA5);
            cardBytesFromWaveSamples(wav, width, card.data());
            EXPECT_EQ(card, cardBytesFromSampleArray(samples)) << width << "-byte samples, " << count;

            // The range starts at 7 on both sides because the function widens what it is given and
            // does not reset it. With no samples both ends stay 7.
            std::int32_t lo = 7, hi = 7;
            minMaxOfWaveSamples(wav, width, lo, hi);
            std::int32_t expectedLo = 7, expectedHi = 7;
            for (std::int32_t v : samples) {
                expectedLo = std::min(expectedLo, v);
                expectedHi = std::max(expectedHi, v);
            }
            EXPECT_EQ(lo, expectedLo) << width << "-byte samples, " << count;
            EXPECT_EQ(hi, expectedHi) << width << "-byte samples, " << count;
            if (count >= 3) {
                EXPECT_EQ(lo, width == 4 ? INT32_MIN_V : -8388608);
                // The highest value depends on the width, since 16-bit samples are scaled: 32767 x
                // 256 is 8388352, short of the 24-bit maximum.
                EXPECT_EQ(hi, width == 4 ? INT32_MAX_V : width == 3 ? 8388607 : 8388352);
            }
        }
    }
}

TEST(WaveToCard, RefusesOtherWidthsAndPartialSamples) {
    Bytes out(16);
    std::int32_t lo = 0, hi = 0;
    EXPECT_THROW(cardBytesFromWaveSamples(Bytes(4), 1, out.data()), std::invalid_argument);
    // Ten bytes are two whole 5-byte samples, so the width alone must cause the refusal. Four
    // bytes at width 3 are the opposite case.
    EXPECT_THROW(cardBytesFromWaveSamples(Bytes(10), 5, out.data()), std::invalid_argument);
    EXPECT_THROW(cardBytesFromWaveSamples(Bytes(4), 3, out.data()), std::invalid_argument);
    EXPECT_THROW(minMaxOfWaveSamples(Bytes(3), 2, lo, hi), std::invalid_argument);
    EXPECT_THROW(minMaxOfWaveSamples(Bytes(6), 4, lo, hi), std::invalid_argument);
    EXPECT_THROW(minMaxOfWaveSamples(Bytes(2), 1, lo, hi), std::invalid_argument);
}

// ---- card samples to 24-bit WAV

struct SwapCase {
    std::int32_t card;
    double scale;
    std::int32_t wav; // the 24-bit value written
};

class SwapEndian : public testing::TestWithParam<SwapCase> {};

// The sample is written big-endian as on the card, and the three bytes that come back are read
// with the 24-bit WAV decoder.
TEST_P(SwapEndian, ScalesTruncatesTowardZeroAndPacks) {
    const auto [card, scale, wav] = GetParam();
    Bytes in(4);
    writeBE32(in.data(), std::uint32_t(card));
    const Bytes out = swapEndian(in, 0, scale);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(convert24bitStringTo32bitArray(out), SampleArray{wav});
}

// The fraction is dropped toward zero, not rounded down: -5 x 0.5 is -2.5 and gives -2, and -1 x
// 0.5 gives 0. For the same reason 8388607 x 8388607 / 8388608, a little over 8388606, gives
// 8388606.
INSTANTIATE_TEST_SUITE_P(Values, SwapEndian,
                         testing::Values(SwapCase{1, 1.0, 1}, SwapCase{8388607, 1.0, 8388607},
                                         SwapCase{-8388608, 1.0, -8388608},
                                         // 1.0 keeps the low 24 bits of out-of-range values.
                                         SwapCase{0x12345678, 1.0, 0x345678},
                                         SwapCase{-8388608, 8388607.0 / 8388608.0, -8388607},
                                         SwapCase{8388607, 8388607.0 / 8388608.0, 8388606},
                                         SwapCase{INT32_MIN_V, 8388607.0 / 2147483648.0, -8388607},
                                         SwapCase{INT32_MAX_V, 8388607.0 / 2147483648.0, 8388606},
                                         SwapCase{-5, 0.5, -2}, SwapCase{5, 0.5, 2}, SwapCase{-1, 0.5, 0}));

// FF FF FF FE is -2 and comes out as FE FF FF. The second argument is 0 in one call and 1 in the
// other, with the same bytes expected.
TEST(SwapEndianChunk, KeepsSampleOrderAndIgnoresLoop) {
    const Bytes in{0x00, 0x00, 0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFE, 0x00, 0x12, 0x34, 0x56};
    const Bytes expected{0x01, 0x00, 0x00, 0xFE, 0xFF, 0xFF, 0x56, 0x34, 0x12};
    EXPECT_EQ(swapEndian(in, 0, 1.0), expected);
    EXPECT_EQ(swapEndian(in, 1, 1.0), expected);
    // The general path agrees with the unscaled one when the factor only loses the fraction.
    EXPECT_EQ(swapEndian(in, 0, 1.0 + 1e-12), expected);
    EXPECT_TRUE(swapEndian({}, 0, 0.5).empty());
}

// The four bytes are one zero sample, whose product with 1e12 would be harmless, so the factor
// itself has to be refused and not just a result out of range.
TEST(SwapEndianChunk, RefusesBadInput) {
    EXPECT_THROW(swapEndian(Bytes(6), 0, 1.0), std::invalid_argument);
    EXPECT_THROW(swapEndian(Bytes(4), 0, std::nan("")), std::invalid_argument);
    EXPECT_THROW(swapEndian(Bytes(4), 0, std::numeric_limits<double>::infinity()), std::invalid_argument);
    EXPECT_THROW(swapEndian(Bytes(4), 0, 1e12), std::invalid_argument);
}
