// The preview's sample stream on fake cards: card samples to output frames in each format, the seamless
// repeat at the loop's end whatever the read and chunk sizes, bounded card reads, the loop description
// from the slot header, and a card that fails or a read from a foreign thread ending the stream cleanly.
#include "FakeSectorDevice.h"
#include "LooperFormatConstants.h"
#include "PreviewSource.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStringList>

#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Format = PreviewSource::SampleFormat;

constexpr std::uint64_t PARTITION_START = LooperFormatConstants::PARTITION_START;
constexpr std::uint64_t BASE_START = 5000; // partition sector of the test loops' base layer

// A fake device that also records the size of every read, to show the reads stay bounded.
class CountingDevice : public FakeSectorDevice {
  public:
    Bytes readData(std::uint64_t start, std::uint64_t count) override {
        readSizes.push_back(count);
        return FakeSectorDevice::readData(start, count);
    }
    std::vector<std::uint64_t> readSizes;
};

struct Disk {
    Disk() {
        auto owned = std::make_unique<CountingDevice>();
        dev = owned.get();
        disk = std::make_unique<LooperDisk>(std::move(owned));
    }
    // Card samples (left, right, left, ...) from a partition sector on, as big-endian words.
    void put(std::uint64_t sector, const std::vector<std::int32_t>& samples) {
        Bytes bytes(samples.size() * 4);
        for (std::size_t i = 0; i < samples.size(); ++i)
            writeBE32(bytes.data() + i * 4, std::uint32_t(samples[i]));
        bytes.resize((bytes.size() + 511) / 512 * 512, 0);
        dev->poke(PARTITION_START + sector, bytes);
    }
    CountingDevice* dev;
    std::unique_ptr<LooperDisk> disk;
    CardAccess access;
};

PreviewSource::Loop loopOf(std::uint64_t frames, std::uint64_t capacitySectors = 4096,
                           std::uint32_t absMax = 0) {
    return {BaseExtent{BASE_START, frames / 64, capacitySectors}, frames, absMax};
}

// Reads exactly `bytes` bytes in reads of the given sizes, taken in turn.
QByteArray readAllOf(PreviewSource& src, qint64 bytes, const std::vector<qint64>& sizes) {
    QByteArray out;
    for (std::size_t i = 0; out.size() < bytes; ++i) {
        const qint64 want = std::min<qint64>(sizes[i % sizes.size()], bytes - out.size());
        QByteArray part(want, '\0');
        const qint64 got = src.read(part.data(), want);
        if (got <= 0) break;
        out.append(part.constData(), got);
    }
    return out;
}

template <typename T> T at(const QByteArray& b, std::size_t index) {
    T v;
    std::memcpy(&v, b.constData() + index * sizeof(T), sizeof(T));
    return v;
}

const char* nameOf(Format f) {
    return f == Format::Int16 ? "Int16" : f == Format::Int32 ? "Int32" : "Float";
}

} // namespace

// ---- conversion

struct ConversionCase {
    const char* name;
    std::int32_t card;
    std::uint32_t absMax;
    std::int16_t int16;
    std::int32_t int32;
    float real;
};

class Conversion : public ::testing::TestWithParam<ConversionCase> {};

// Each card value goes out in every format, on the left channel, beside a right channel of its own, so a
// swapped or shifted channel shows too.
TEST_P(Conversion, CardValueBecomesExactOutputSampleInEachFormat) {
    const ConversionCase& c = GetParam();
    for (Format f : {Format::Int16, Format::Int32, Format::Float}) {
        SCOPED_TRACE(nameOf(f));
        Disk d;
        std::vector<std::int32_t> sector(128, 0);
        sector[0] = c.card;
        sector[1] = 256 * 7; // right channel of frame 0
        d.put(BASE_START, sector);
        PreviewSource src(*d.disk, d.access, loopOf(64, 4096, c.absMax), f);
        const QByteArray out = readAllOf(src, src.bytesPerFrame(), {1 << 20});
        ASSERT_EQ(out.size(), src.bytesPerFrame());
        switch (f) {
        case Format::Int16:
            EXPECT_EQ(at<std::int16_t>(out, 0), c.int16);
            if (c.absMax <= 8388607) {
                EXPECT_EQ(at<std::int16_t>(out, 1), 7);
            }
            break;
        case Format::Int32:
            EXPECT_EQ(at<std::int32_t>(out, 0), c.int32);
            if (c.absMax <= 8388607) {
                EXPECT_EQ(at<std::int32_t>(out, 1), 7 * 65536);
            }
            break;
        case Format::Float:
            EXPECT_EQ(at<float>(out, 0), c.real);
            if (c.absMax <= 8388607) {
                EXPECT_EQ(at<float>(out, 1), 7.0f / 32768.0f);
            }
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, Conversion,
    ::testing::Values(
        ConversionCase{"Zero", 0, 0, 0, 0, 0.0f},
        ConversionCase{"OneStep16", 256, 0, 1, 65536, 3.0517578125e-05f},
        ConversionCase{"MinusOneStep16", -256, 0, -1, -65536, -3.0517578125e-05f},
        ConversionCase{"BelowOneStep16", 255, 0, 0, 65280, 3.039836883544922e-05f},
        ConversionCase{"MinusOne", -1, 0, -1, -256, -1.1920928955078125e-07f},
        ConversionCase{"PositiveFullScale", 8388607, 8388607, 32767, 2147483392, 0.9999998807907104f},
        ConversionCase{"NegativeFullScale", -8388608, 8388607, -32768,
                       std::numeric_limits<std::int32_t>::min(), -1.0f},
        ConversionCase{"Pattern", 0x123456, 0, 0x1234, 0x12345600, 0.14222216606140137f},
        // A value beyond the 24-bit range under a peak that claims less is held at full scale.
        ConversionCase{"AboveRangeIsClamped", 8388608, 0, 32767, 2147483392, 0.9999998807907104f},
        ConversionCase{"BelowRangeIsClamped", std::numeric_limits<std::int32_t>::min(), 0, -32768,
                       std::numeric_limits<std::int32_t>::min(), -1.0f},
        // A loop loaded from a 32-bit file is brought into range by its peak, as saving does.
        ConversionCase{"ScaledFull32BitNegative", std::numeric_limits<std::int32_t>::min(), 2147483648u,
                       -32768, -2147483392, -0.9999998807907104f},
        ConversionCase{"ScaledBy24BitPeakOver2", 1000, 16777216u, 1, 499 * 256, 5.9485435485839844e-05f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PreviewSourceScale, FollowsTheLoopsPeakLikeSaving) {
    EXPECT_EQ(PreviewSource::scaleFor(0), 1.0);
    EXPECT_EQ(PreviewSource::scaleFor(8388607), 1.0);
    EXPECT_EQ(PreviewSource::scaleFor(8388608), 8388607.0 / 8388608.0);
    EXPECT_EQ(PreviewSource::scaleFor(2147483648u), 8388607.0 / 2147483648.0);
}

// ---- repeating the loop

struct WrapCase {
    const char* name;
    std::uint64_t frames;
    std::uint64_t chunkSectors;
    std::vector<qint64>
        readFrames; // read sizes in frames, taken in turn (the byte size is used when negative)
    Format format;
};

class Wrap : public ::testing::TestWithParam<WrapCase> {};

// Frame k of the loop carries k on the left and -(k + 1) on the right (in 16-bit steps), so every output
// frame tells which loop frame it came from: the stream must run 0, 1, ..., frames - 1, 0, 1, ... with no
// frame missing or repeated at the seam, for three and a half rounds.
TEST_P(Wrap, LoopRepeatsWithoutGapOrRepeatedFrame) {
    const WrapCase& c = GetParam();
    Disk d;
    std::vector<std::int32_t> samples;
    for (std::uint64_t k = 0; k < c.frames; ++k) {
        samples.push_back(std::int32_t(k) * 256);
        samples.push_back(-std::int32_t(k + 1) * 256);
    }
    // What follows the loop's last frame in its last sector must never be played.
    for (int i = 0; i < 128; ++i)
        samples.push_back(0x7FFF00);
    d.put(BASE_START, samples);

    PreviewSource src(*d.disk, d.access, loopOf(c.frames), c.format, c.chunkSectors);
    const int fb = src.bytesPerFrame();
    std::vector<qint64> sizes;
    for (qint64 r : c.readFrames)
        sizes.push_back(r < 0 ? -r : r * fb);
    const qint64 total = qint64(c.frames * 7 / 2) * fb;
    const QByteArray out = readAllOf(src, total, sizes);
    ASSERT_EQ(out.size(), total);

    for (qint64 i = 0; i < total / fb; ++i) {
        const auto k = std::int32_t(std::uint64_t(i) % c.frames);
        switch (c.format) {
        case Format::Int16:
            ASSERT_EQ(at<std::int16_t>(out, std::size_t(2 * i)), k) << "output frame " << i;
            ASSERT_EQ(at<std::int16_t>(out, std::size_t(2 * i + 1)), -(k + 1)) << "output frame " << i;
            break;
        case Format::Int32:
            ASSERT_EQ(at<std::int32_t>(out, std::size_t(2 * i)), k * 65536) << "output frame " << i;
            ASSERT_EQ(at<std::int32_t>(out, std::size_t(2 * i + 1)), -(k + 1) * 65536)
                << "output frame " << i;
            break;
        case Format::Float:
            ASSERT_EQ(at<float>(out, std::size_t(2 * i)), float(k) / 32768.0f) << "output frame " << i;
            ASSERT_EQ(at<float>(out, std::size_t(2 * i + 1)), -float(k + 1) / 32768.0f)
                << "output frame " << i;
            break;
        }
    }
    EXPECT_EQ(src.position(), std::uint64_t(total / fb) % c.frames);

    // Every card read stays within one chunk, and a loop that fits one chunk is read once however often
    // it repeats.
    for (std::uint64_t n : d.dev->readSizes)
        EXPECT_LE(n, c.chunkSectors);
    if (c.frames <= c.chunkSectors * 64) {
        EXPECT_EQ(src.cardReads(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, Wrap,
    ::testing::Values(WrapCase{"OneSectorInOneLargeRead", 64, 64, {4096}, Format::Int16},
                      WrapCase{"OneSectorInFrameReads", 64, 64, {1}, Format::Int32},
                      WrapCase{"ThreeSectorsChunksOfOne", 192, 1, {7}, Format::Int16},
                      WrapCase{"ThreeSectorsChunksOfTwo", 192, 2, {100, 3}, Format::Float},
                      WrapCase{"PartialLastSectorShorterThanRead", 150, 64, {4096}, Format::Int16},
                      WrapCase{"PartialLastSectorChunksOfOne", 150, 1, {13, 64, 1}, Format::Int32},
                      WrapCase{"ManyChunksOddByteReads16", 1000, 4, {-333, -1, -7}, Format::Int16},
                      WrapCase{"ManyChunksOddByteReadsFloat", 1000, 3, {-333, -5}, Format::Float},
                      WrapCase{"ManyChunksSinkPeriods", 3000, 64, {882}, Format::Float}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- a foreground operation holding the card

struct HeldCase {
    const char* name;
    std::uint64_t frames;
    std::uint64_t chunkSectors;
    qint64 before;     // frames read before the card is held
    qint64 during;     // frames asked for while it is held
    qint64 playedHeld; // of those, loop frames still handed out (from the chunk in memory)
};

class Held : public ::testing::TestWithParam<HeldCase> {};

// While a load or an erase holds the card (on this same thread), the source does not touch the card and
// does not wait: it finishes the chunk it has, then hands out silent frames; once the card is free the loop
// goes on from the frame where it was held. Frame k carries k on the left and -(k + 1) on the right, so a
// silent frame (0, 0) never looks like a loop frame.
TEST_P(Held, SilenceWhileTheCardIsHeldThenTheLoopGoesOn) {
    const HeldCase& c = GetParam();
    Disk d;
    std::vector<std::int32_t> samples;
    for (std::uint64_t k = 0; k < c.frames; ++k) {
        samples.push_back(std::int32_t(k) * 256);
        samples.push_back(-std::int32_t(k + 1) * 256);
    }
    d.put(BASE_START, samples);
    PreviewSource src(*d.disk, d.access, loopOf(c.frames), Format::Int16, c.chunkSectors);
    auto expectFrames = [&](const QByteArray& out, qint64 from, qint64 count, std::uint64_t firstLoopFrame) {
        for (qint64 i = 0; i < count; ++i) {
            const auto k = std::int32_t((firstLoopFrame + std::uint64_t(i)) % c.frames);
            ASSERT_EQ(at<std::int16_t>(out, std::size_t(2 * (from + i))), k) << "output frame " << from + i;
            ASSERT_EQ(at<std::int16_t>(out, std::size_t(2 * (from + i) + 1)), -(k + 1))
                << "output frame " << from + i;
        }
    };

    if (c.before > 0) {
        const QByteArray out = readAllOf(src, c.before * 4, {c.before * 4});
        expectFrames(out, 0, c.before, 0);
    }
    const int readsBefore = src.cardReads();
    const std::size_t deviceReadsBefore = d.dev->readSizes.size();
    {
        CardAccess::Exclusive load(d.access);
        QByteArray out(c.during * 4, '\x55');
        ASSERT_EQ(src.read(out.data(), out.size()), out.size());
        expectFrames(out, 0, c.playedHeld, std::uint64_t(c.before));
        for (qint64 i = c.playedHeld; i < c.during; ++i) {
            ASSERT_EQ(at<std::int16_t>(out, std::size_t(2 * i)), 0) << "output frame " << i;
            ASSERT_EQ(at<std::int16_t>(out, std::size_t(2 * i + 1)), 0) << "output frame " << i;
        }
        EXPECT_EQ(src.cardReads(), readsBefore);
        EXPECT_EQ(d.dev->readSizes.size(), deviceReadsBefore);
        EXPECT_EQ(src.silentReads(), c.playedHeld < c.during ? 1 : 0);
    }
    const qint64 after = qint64(c.frames) + 10;
    const QByteArray out = readAllOf(src, after * 4, {after * 4});
    expectFrames(out, 0, after, std::uint64_t(c.before + c.playedHeld));
    EXPECT_FALSE(src.failed());
}

INSTANTIATE_TEST_SUITE_P(Cases, Held,
                         ::testing::Values(HeldCase{"BeforeTheFirstRead", 256, 64, 0, 40, 0},
                                           HeldCase{"AtAChunkBoundary", 256, 1, 64, 30, 0},
                                           HeldCase{"InsideARead", 256, 1, 100, 50, 28},
                                           HeldCase{"LoopInMemoryPlaysOn", 150, 64, 100, 100, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PreviewSource, IsAnEndlessSequentialReadOnlyStream) {
    Disk d;
    PreviewSource src(*d.disk, d.access, loopOf(64), Format::Int16);
    EXPECT_TRUE(src.isOpen());
    EXPECT_TRUE(src.isSequential());
    EXPECT_FALSE(src.atEnd());
    EXPECT_GE(src.bytesAvailable(), qint64(1) << 30);
    EXPECT_EQ(src.bytesAvailable() % src.bytesPerFrame(), 0);
    EXPECT_EQ(src.write("x", 1), -1);
}

TEST(PreviewSource, PlaysNoFrameBeyondTheBaseLayersCapacity) {
    Disk d;
    // A header that claims more frames than its layer holds: one sector of capacity, two claimed.
    std::vector<std::int32_t> samples;
    for (int k = 0; k < 128; ++k) {
        samples.push_back(k * 256);
        samples.push_back(0);
    }
    d.put(BASE_START, samples);
    PreviewSource src(*d.disk, d.access, {BaseExtent{BASE_START, 2, 1}, 128, 0}, Format::Int16);
    EXPECT_EQ(src.frames(), 64u);
    const QByteArray out = readAllOf(src, 65 * 4, {65 * 4});
    EXPECT_EQ(at<std::int16_t>(out, 2 * 63), 63);
    EXPECT_EQ(at<std::int16_t>(out, 2 * 64), 0) << "frame 64 lies beyond the layer: the loop starts again";
}

// ---- the loop as the card describes it

class Describe : public ::testing::Test {
  protected:
    static constexpr std::uint32_t SLOT_MB = 100;
    void SetUp() override {
        card = makeFakeCard(std::int64_t(PARTITION_START * 512) + std::int64_t(4) * SLOT_MB * (1 << 20), 3,
                            SLOT_MB);
    }
    void setLoop(int loop, std::uint32_t length, std::uint32_t basePosition, std::uint32_t absMax = 0) {
        NamedItems h = card.disk->getSlotHeader(1);
        NamedItems& l = h.rec("Loop").at(std::size_t(loop - 1)).rec();
        l["Length"] = length;
        l["BasePosition"] = basePosition;
        l.rec("Data").rec("Base")["AbsMaxVal"] = absMax;
        card.disk->writeSlotHeader(1, h);
    }
    FakeCard card;
};

TEST_F(Describe, TakesTheBaseExtentFramesAndPeakFromTheSlotHeader) {
    setLoop(2, 300, 3, 1234);
    const auto loop = PreviewSource::describe(*card.disk, 1, 2);
    ASSERT_TRUE(loop.has_value());
    EXPECT_EQ(loop->extent, card.disk->getBaseAddress(1, 2));
    EXPECT_EQ(loop->extent.length, 2u);
    EXPECT_EQ(loop->frames, 150u) << "Length counts the samples of both channels";
    EXPECT_EQ(loop->absMaxVal, 1234u);
    EXPECT_FALSE(PreviewSource::describe(*card.disk, 1, 1).has_value()) << "loop 1 holds nothing";
}

TEST_F(Describe, NoLoopWithoutBaseOrWithoutOneWholeFrame) {
    setLoop(1, 0, 1);
    EXPECT_FALSE(PreviewSource::describe(*card.disk, 1, 1).has_value());
    setLoop(1, 256, 0);
    EXPECT_FALSE(PreviewSource::describe(*card.disk, 1, 1).has_value());
    setLoop(1, 1, 1);
    EXPECT_FALSE(PreviewSource::describe(*card.disk, 1, 1).has_value());
    setLoop(1, 2, 1);
    ASSERT_TRUE(PreviewSource::describe(*card.disk, 1, 1).has_value());
    EXPECT_EQ(PreviewSource::describe(*card.disk, 1, 1)->frames, 1u);
}

// ---- ending the stream

TEST(PreviewSourceFailure, ACardThatFailsEndsTheStreamAndReportsOnceFromTheEventLoop) {
    Disk d;
    std::vector<std::int32_t> samples(4 * 128, 256);
    d.put(BASE_START, samples);
    PreviewSource src(*d.disk, d.access, loopOf(256), Format::Int16, 2); // two chunks of two sectors
    QStringList failed;
    QObject::connect(&src, &PreviewSource::readFailed, [&](const QString& m) { failed << m; });

    QByteArray first(128 * 4, '\0');
    ASSERT_EQ(src.read(first.data(), first.size()), 128 * 4);
    d.dev->failRead(1);
    QByteArray buf(200 * 4, '\0');
    // The frames read before the failure come out; the stream then ends without an exception.
    EXPECT_EQ(src.read(buf.data(), buf.size()), 0);
    EXPECT_TRUE(src.failed());
    EXPECT_TRUE(src.atEnd());
    EXPECT_EQ(src.bytesAvailable(), 0);
    EXPECT_TRUE(src.errorString().contains("injected read failure")) << src.errorString().toStdString();
    EXPECT_EQ(failed.count(), 0) << "never emitted inside a read";
    EXPECT_EQ(src.read(buf.data(), buf.size()), 0);
    QCoreApplication::processEvents();
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.at(0), src.errorString());
}

TEST(PreviewSourceFailure, FramesBeforeAFailureInsideOneReadAreKept) {
    Disk d;
    std::vector<std::int32_t> samples(4 * 128, 256);
    d.put(BASE_START, samples);
    PreviewSource src(*d.disk, d.access, loopOf(256), Format::Int16, 1);
    d.dev->failRead(3); // the third sector
    QByteArray buf(256 * 4, '\0');
    EXPECT_EQ(src.read(buf.data(), buf.size()), 128 * 4);
    EXPECT_TRUE(src.failed());
}

TEST(PreviewSourceFailure, AClosedCardEndsTheStream) {
    Disk d;
    PreviewSource src(*d.disk, d.access, loopOf(64), Format::Float);
    d.disk->closeDisk();
    char buf[64];
    EXPECT_EQ(src.read(buf, sizeof buf), 0);
    EXPECT_TRUE(src.failed());
}

TEST(PreviewSourceFailure, AReadFromAnotherThreadIsRefused) {
    Disk d;
    PreviewSource src(*d.disk, d.access, loopOf(64), Format::Int16);
    qint64 got = -2;
    std::thread other([&] {
        char buf[64];
        got = src.read(buf, sizeof buf);
    });
    other.join();
    EXPECT_EQ(got, 0);
    EXPECT_TRUE(src.failed());
    EXPECT_EQ(d.dev->readCalls, 0) << "the card is not touched from a foreign thread";
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
