// Loop overviews: the builder on synthetic signals fed in every kind of chunk, the overview computed from
// a card image, the cache between runs (used while the header is unchanged, ignored when damaged), and the
// background worker (every recorded loop answered, reads paused by a foreground operation, cancelling,
// a loop that changes while it is read, stopping while it waits).
#include "CardIdentity.h"
#include "CardImage.h"
#include "FakeSectorDevice.h"
#include "OverviewBuilder.h"
#include "OverviewCache.h"
#include "OverviewFixtures.h"
#include "OverviewReading.h"
#include "OverviewWorker.h"
#include "PhysicalDisk.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

using namespace overviewtest;
using namespace std::chrono_literals;

namespace {

// ---- The builder

struct BuilderCase {
    const char* name;
    std::vector<std::int32_t> samples;
    int columns;
};

std::vector<BuilderCase> builderCases() {
    return {
        {"silence", silence(6400), 100},
        {"square aligned with columns", square(6400, 64), 100},
        {"square of two per column", square(6400, 32), 100},
        {"square across uneven columns", square(1000, 3), 7},
        {"ramp through zero", ramp(10000, -5000 * 3001, 3001), 64},
        {"ramp over the full range", ramp(4096, LOW, 1048575), 33},
        {"left channel only", leftOnly(9000, -4500 * 977, 977), 50},
        {"fewer frames than columns", ramp(5, -2, 1), 8},
        {"one column", square(999, 10), 1},
        {"one frame", ramp(1, 42, 0), 3},
        // Extremes in every lane of the wide scans, in both orders.
        {"alternating rails", square(4099, 1), 5},
        {"rails swapped",
         samplesOf(4099,
                   [](std::uint64_t i) {
                       return std::pair{i % 3 ? LOW : HIGH, i % 5 ? HIGH : LOW};
                   }),
         9},
    };
}

class OverviewBuilderTest : public ::testing::TestWithParam<BuilderCase> {};

TEST_P(OverviewBuilderTest, ColumnsHoldTheExtremesOfTheirFramesWhateverTheChunks) {
    const BuilderCase& c = GetParam();
    const Bytes bytes = cardBytes(c.samples);
    const LoopOverview expected = referenceOverview(c.samples, c.columns);
    const auto scans = OverviewBuilder::availableScans();
    ASSERT_EQ(scans.back(), OverviewBuilder::Scan::Portable);
    for (OverviewBuilder::Scan scan : scans) {
        OverviewBuilder::useScan(scan);
        for (std::size_t chunk :
             {bytes.size(), std::size_t(512), std::size_t(3), std::size_t(7), std::size_t(131072)}) {
            OverviewBuilder builder(c.samples.size() / 2, c.columns);
            for (std::size_t at = 0; at < bytes.size(); at += chunk)
                builder.add(ByteView(bytes).subspan(at, std::min(chunk, bytes.size() - at)));
            EXPECT_EQ(builder.framesSeen(), c.samples.size() / 2) << "chunks of " << chunk;
            EXPECT_EQ(builder.finish(), expected) << "scan " << int(scan) << ", chunks of " << chunk;
        }
    }
    OverviewBuilder::useScan(scans.front());
}

INSTANTIATE_TEST_SUITE_P(Signals, OverviewBuilderTest, ::testing::ValuesIn(builderCases()),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             std::replace(n.begin(), n.end(), ' ', '_');
                             return n;
                         });

// The same expectations written out by hand, so the reference itself is checked.
TEST(OverviewBuilder, KnownSignalsGiveKnownColumns) {
    {
        // 64 frames per column and a half period of 64 frames: columns alternate between the two rails.
        OverviewBuilder b(6400, 100);
        b.add(cardBytes(square(6400, 64)));
        const LoopOverview o = b.finish();
        ASSERT_EQ(o.columns.size(), 100u);
        EXPECT_EQ(o.frames, 6400u);
        for (std::size_t c = 0; c < 100; ++c) {
            const std::int32_t rail = c % 2 == 0 ? HIGH : LOW;
            EXPECT_EQ(o.columns[c], (LoopOverview::Column{rail, rail})) << c;
        }
    }
    {
        // 10 frames in 4 columns: frames 0-2, 3-4, 5-7, 8-9 (frame i in column floor(i * 4 / 10)).
        OverviewBuilder b(10, 4);
        b.add(cardBytes(ramp(10, -3, 1)));
        EXPECT_EQ(b.finish().columns, (std::vector<LoopOverview::Column>{{-3, -1}, {0, 1}, {2, 4}, {5, 6}}));
    }
    {
        // One channel only: the silent channel's zeros count.
        OverviewBuilder b(4, 2);
        b.add(cardBytes(leftOnly(4, 5, 10)));
        EXPECT_EQ(b.finish().columns, (std::vector<LoopOverview::Column>{{0, 15}, {0, 35}}));
    }
    {
        // 2 frames in 5 columns: frames land in columns 0 and 2; the others stay empty.
        OverviewBuilder b(2, 5);
        b.add(cardBytes(ramp(2, 7, 1)));
        EXPECT_EQ(b.finish().columns,
                  (std::vector<LoopOverview::Column>{{7, 7}, {0, 0}, {8, 8}, {0, 0}, {0, 0}}));
    }
}

TEST(OverviewBuilder, BytesBeyondTheLoopAreIgnoredAndMissingOnesLeaveColumnsEmpty) {
    std::vector<std::int32_t> samples = ramp(100, 0, 1);
    std::vector<std::int32_t> withTail = samples;
    withTail.insert(withTail.end(), {HIGH, LOW, HIGH, LOW});
    OverviewBuilder past(100, 10);
    Bytes tailBytes = cardBytes(withTail);
    tailBytes.push_back(0x80); // half a sample more
    past.add(tailBytes);
    EXPECT_EQ(past.finish(), referenceOverview(samples, 10));

    // Only the first 50 frames arrive: the last five columns hold nothing.
    OverviewBuilder shortRead(100, 10);
    const Bytes bytes = cardBytes(samples);
    shortRead.add(ByteView(bytes).first(50 * 8));
    const LoopOverview o = shortRead.finish();
    EXPECT_EQ(o.frames, 100u);
    for (std::size_t c = 0; c < 10; ++c)
        EXPECT_EQ(o.columns[c], c < 5 ? referenceOverview(samples, 10).columns[c] : LoopOverview::Column{})
            << c;
}

// ---- Computing from a card image

class ComputeOverviewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        card = std::make_unique<CardImage>(
            CardImage::formatted(CardImage::PARTITION_BYTES + 64 * CardImage::MiB, 3, 16));
        disk = card->open();
    }
    void TearDown() override { disk->closeDisk(); }
    std::unique_ptr<CardImage> card;
    std::unique_ptr<LooperDisk> disk;
    CardAccess access;
};

TEST_F(ComputeOverviewTest, LoopsOnTheCardGiveTheirExactColumns) {
    // 100000 frames span several chunks of the reader; 2 loops per slot, loop 2 behind loop 1's layers.
    const std::vector<std::pair<int, std::vector<std::int32_t>>> loops{
        {1, square(100032, 64)},
        {2, ramp(100032, -50016 * 41, 41)},
    };
    for (const auto& [loop, samples] : loops)
        writeLoop(*disk, 1, loop, samples);
    writeLoop(*disk, 2, 1, leftOnly(64000, -32000 * 67, 67));
    writeLoop(*disk, 2, 2, silence(6400));

    for (int columns : {1, 300, 1000}) {
        EXPECT_EQ(computeOverview(*disk, 1, 1, columns, access), referenceOverview(loops[0].second, columns));
        EXPECT_EQ(computeOverview(*disk, 1, 2, columns, access), referenceOverview(loops[1].second, columns));
        EXPECT_EQ(computeOverview(*disk, 2, 1, columns, access),
                  referenceOverview(leftOnly(64000, -32000 * 67, 67), columns));
        const auto quiet = computeOverview(*disk, 2, 2, columns, access);
        ASSERT_TRUE(quiet);
        EXPECT_EQ(quiet->frames, 6400u);
        EXPECT_TRUE(std::all_of(quiet->columns.begin(), quiet->columns.end(),
                                [](const auto& c) { return c == LoopOverview::Column{}; }));
    }
    // A slot without audio.
    const auto empty = computeOverview(*disk, 0, 1, 300, access);
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->holdsAudio());
}

TEST_F(ComputeOverviewTest, AStopAlreadySetReadsNothing) {
    writeLoop(*disk, 1, 1, square(6400, 64));
    std::atomic<bool> stop{true};
    EXPECT_FALSE(computeOverview(*disk, 1, 1, 100, access, &stop));
}

TEST_F(ComputeOverviewTest, LoopStateComesFromTheHeaderOnTheCard) {
    writeLoop(*disk, 1, 2, ramp(640, 0, 1));
    const std::uint32_t first = disk->getSlotHeaderSizeAndAddress(1).u32("FirstSector");
    const Bytes sector = disk->readRawSectors(first, 1);
    EXPECT_EQ(readLoopOnCard(*disk, 1, 2), (LoopOnCard{readBE32(sector.data() + 508), true, 640}));
    EXPECT_FALSE(readLoopOnCard(*disk, 1, 1).holdsAudio);
    EXPECT_FALSE(readLoopOnCard(*disk, 2, 2).holdsAudio);
}

// ---- The cache

class OverviewCacheTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QTemporaryDir dir;
    OverviewCache cache{QString(), QString()};
    OverviewCache cacheOf(const QString& key) { return OverviewCache(dir.path(), key); }
    LoopOverview sample = referenceOverview(ramp(6400, -3200, 1), 40);
};

TEST_F(OverviewCacheTest, KeepsOneEntryPerLoopForItsHeader) {
    const OverviewCache a = cacheOf("Vorendal Looper|image /tmp/a.img|size 1");
    ASSERT_TRUE(a.store(3, 1, 0xCAFE, sample));
    EXPECT_EQ(a.find(3, 1, 40, 0xCAFE, 6400), sample);
    EXPECT_FALSE(a.find(3, 1, 40, 0xCAFF, 6400)) << "another header";
    EXPECT_FALSE(a.find(3, 1, 40, 0xCAFE, 6401)) << "another length";
    EXPECT_FALSE(a.find(3, 1, 41, 0xCAFE, 6400)) << "another width";
    EXPECT_FALSE(a.find(3, 2, 40, 0xCAFE, 6400)) << "the other loop";
    EXPECT_FALSE(a.find(4, 1, 40, 0xCAFE, 6400)) << "another slot";
    EXPECT_FALSE(cacheOf("Vorendal Looper|image /tmp/b.img|size 1").find(3, 1, 40, 0xCAFE, 6400))
        << "another card";
    // A newer header replaces the entry.
    const LoopOverview newer = referenceOverview(square(6400, 64), 40);
    ASSERT_TRUE(a.store(3, 1, 0xBEEF, newer));
    EXPECT_FALSE(a.find(3, 1, 40, 0xCAFE, 6400));
    EXPECT_EQ(a.find(3, 1, 40, 0xBEEF, 6400), newer);
    // Without a folder nothing is kept.
    EXPECT_FALSE(cache.store(3, 1, 0xCAFE, sample));
    EXPECT_FALSE(cache.find(3, 1, 40, 0xCAFE, 6400));
}

struct Damage {
    const char* name;
    std::function<void(QByteArray&)> apply;
};

class DamagedCacheTest : public OverviewCacheTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedCacheTest, IsIgnoredAndReplaced) {
    const OverviewCache c = cacheOf("card");
    ASSERT_TRUE(c.store(1, 2, 77, sample));
    const QString path = c.fileFor(1, 2, 40);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray bytes = f.readAll();
    f.close();
    GetParam().apply(bytes);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();

    EXPECT_FALSE(c.find(1, 2, 40, 77, 6400));
    ASSERT_TRUE(c.store(1, 2, 77, sample));
    EXPECT_EQ(c.find(1, 2, 40, 77, 6400), sample);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedCacheTest,
    ::testing::Values(Damage{"empty", [](QByteArray& b) { b.clear(); }},
                      Damage{"truncated", [](QByteArray& b) { b.chop(5); }},
                      Damage{"one byte more", [](QByteArray& b) { b.append('\0'); }},
                      Damage{"garbage of the same size", [](QByteArray& b) { b.fill('\xA5'); }},
                      Damage{"wrong magic", [](QByteArray& b) { b[0] = 'X'; }},
                      Damage{"column count changed", [](QByteArray& b) { b[12] = char(b[12] + 1); }},
                      Damage{"key of another card", [](QByteArray& b) { b[b.indexOf("card")] = 'k'; }},
                      Damage{"minimum above maximum",
                             [](QByteArray& b) {
                                 // Last column: its minimum becomes the largest value there is.
                                 b[b.size() - 8] = '\xFF';
                                 b[b.size() - 7] = '\xFF';
                                 b[b.size() - 6] = '\xFF';
                                 b[b.size() - 5] = '\x7F';
                             }}),
    [](const auto& info) {
        std::string n = info.param.name;
        std::replace(n.begin(), n.end(), ' ', '_');
        return n;
    });

TEST_F(OverviewCacheTest, AFolderInPlaceOfTheFileIsSurvived) {
    const OverviewCache c = cacheOf("card");
    ASSERT_TRUE(QDir().mkpath(c.fileFor(1, 1, 40)));
    EXPECT_FALSE(c.find(1, 1, 40, 1, 6400));
    EXPECT_FALSE(c.store(1, 1, 1, sample));
}

// ---- The card's identity

TEST(CardIdentity, NamesTheImageAndTellsCardsApart) {
    CardImage a = CardImage::blank(CardImage::MiB), b = CardImage::blank(2 * CardImage::MiB);
    PhysicalDisk diskA(a.path()), diskB(b.path());
    const CardIdentity id = CardIdentity::of("Vorendal Looper", diskA);
    EXPECT_EQ(id.name, QStringLiteral("card.img"));
    EXPECT_TRUE(id.key.contains(QString::fromStdString(std::filesystem::canonical(a.path()).string())))
        << id.key.toStdString();
    EXPECT_EQ(CardIdentity::of("Vorendal Looper", diskA).key, id.key) << "the same card twice";
    EXPECT_NE(CardIdentity::of("Vorendal Looper", diskB).key, id.key) << "another image";
    EXPECT_NE(CardIdentity::of("Vorendal Looper(1)", diskA).key, id.key) << "another looper";
    FakeSectorDevice other;
    EXPECT_EQ(CardIdentity::of("Vorendal Looper", other).name, QStringLiteral("FakeSectorDevice('fake')"));
}

// ---- The worker

// A fake device that records every read with its thread and can run a hook inside a read (on the reading
// thread, while the looper disk holds its device lock).
class WatchedDevice : public FakeSectorDevice {
  public:
    using FakeSectorDevice::FakeSectorDevice;
    struct Read {
        std::uint64_t start;
        std::uint64_t count;
        std::thread::id thread;
    };
    Bytes readData(std::uint64_t start, std::uint64_t count) override {
        std::function<void(std::uint64_t)> hook;
        {
            std::lock_guard lock(mutex);
            reads.push_back({start, count, std::this_thread::get_id()});
            hook = onRead;
        }
        if (hook) hook(start);
        return FakeSectorDevice::readData(start, count);
    }
    std::vector<Read> readLog() {
        std::lock_guard lock(mutex);
        return reads;
    }
    void clearLog() {
        std::lock_guard lock(mutex);
        reads.clear();
    }
    void setHook(std::function<void(std::uint64_t)> hook) {
        std::lock_guard lock(mutex);
        onRead = std::move(hook);
    }

  private:
    std::mutex mutex;
    std::vector<Read> reads;
    std::function<void(std::uint64_t)> onRead;
};

bool waitUntil(const std::function<bool()>& done) {
    QElapsedTimer t;
    t.start();
    // A guard against a hang, not a measure of speed.
    while (!done()) {
        if (t.elapsed() > 60000) return false;
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(1ms);
    }
    QCoreApplication::processEvents();
    return true;
}

// A one-shot barrier: the hook's thread waits in pass() until open().
class Latch {
  public:
    void open() {
        {
            std::lock_guard lock(m_);
            open_ = true;
        }
        cv_.notify_all();
    }
    void pass() {
        std::unique_lock lock(m_);
        cv_.wait(lock, [this] { return open_; });
    }

  private:
    std::mutex m_;
    std::condition_variable cv_;
    bool open_ = false;
};

class OverviewWorkerTest : public ::testing::Test {
  protected:
    static constexpr int COLUMNS = 50;

    void SetUp() override {
        ASSERT_TRUE(cacheDir.isValid());
        auto owned = std::make_unique<WatchedDevice>(std::int64_t(256) << 20);
        device = owned.get();
        disk = std::make_unique<LooperDisk>(std::move(owned));
        device->setSafeToWrite(true);
        auto steps = DiskSectorLayout::formatDisk(*disk, 16, 4, 1);
        while (steps.next()) {
        }
        loops[{1, 1}] = square(40000, 100);
        loops[{1, 2}] = ramp(30016, -15008 * 101, 101);
        loops[{2, 1}] = leftOnly(20032, -10016 * 211, 211);
        loops[{3, 2}] = silence(640);
        for (const auto& [key, samples] : loops)
            writeLoop(*disk, key.first, key.second, samples);
        metadata = metadataSectors(*disk);
        device->clearLog();
    }

    void TearDown() override { worker.reset(); }

    OverviewWorker& startWorker() {
        worker = std::make_unique<OverviewWorker>(*disk, access,
                                                  OverviewCache(cacheDir.path(), "watched card"), COLUMNS);
        QObject::connect(worker.get(), &OverviewWorker::overviewReady,
                         [this](int slot, int loop, const LoopOverview& o) {
                             results.push_back({{slot, loop}, o});
                         });
        return *worker;
    }

    // Reads of anything but the superblock, the slots-info block and the slot headers: loop audio.
    std::vector<WatchedDevice::Read> audioReads() {
        std::vector<WatchedDevice::Read> out;
        for (const auto& r : device->readLog())
            if (std::find(metadata.begin(), metadata.end(), r.start) == metadata.end()) out.push_back(r);
        return out;
    }
    bool isAudioSector(std::uint64_t start) const {
        return std::find(metadata.begin(), metadata.end(), start) == metadata.end();
    }
    std::uint64_t baseStart(int slot, int loop) {
        return LooperFormatConstants::PARTITION_START + disk->getBaseAddress(std::size_t(slot), loop)->start;
    }
    std::vector<LoopOverview> resultsFor(int slot, int loop) const {
        std::vector<LoopOverview> out;
        for (const auto& [key, o] : results)
            if (key == std::pair{slot, loop}) out.push_back(o);
        return out;
    }

    QTemporaryDir cacheDir;
    WatchedDevice* device = nullptr;
    std::unique_ptr<LooperDisk> disk;
    CardAccess access;
    std::map<std::pair<int, int>, std::vector<std::int32_t>> loops;
    std::vector<std::uint64_t> metadata;
    std::unique_ptr<OverviewWorker> worker;
    std::vector<std::pair<std::pair<int, int>, LoopOverview>> results;
};

TEST_F(OverviewWorkerTest, AnswersEveryLoopOffTheCallersThreadAndKeepsThemForTheNextRun) {
    OverviewWorker& w = startWorker();
    for (int slot = 0; slot < 4; ++slot)
        for (int loop = 1; loop <= 2; ++loop)
            w.request(slot, loop);
    ASSERT_TRUE(waitUntil([&] { return results.size() == 8 && w.isIdle(); }));
    for (int slot = 0; slot < 4; ++slot)
        for (int loop = 1; loop <= 2; ++loop) {
            const auto got = resultsFor(slot, loop);
            ASSERT_EQ(got.size(), 1u) << slot << "/" << loop;
            const auto it = loops.find({slot, loop});
            if (it == loops.end()) {
                EXPECT_FALSE(got[0].holdsAudio()) << slot << "/" << loop;
            } else {
                EXPECT_EQ(got[0], referenceOverview(it->second, COLUMNS)) << slot << "/" << loop;
            }
        }
    EXPECT_EQ(w.computedCount(), 4);
    const auto reads = audioReads();
    ASSERT_FALSE(reads.empty());
    for (const auto& r : device->readLog())
        EXPECT_NE(r.thread, std::this_thread::get_id())
            << "read of sector " << r.start << " on the caller's thread";
    // No chunk larger than the reader's.
    for (const auto& r : reads)
        EXPECT_LE(r.count, OVERVIEW_CHUNK_SECTORS);

    // The next run answers from the cache: the headers are read, the audio is not.
    worker.reset();
    results.clear();
    device->clearLog();
    OverviewWorker& again = startWorker();
    for (const auto& [key, samples] : loops)
        again.request(key.first, key.second);
    ASSERT_TRUE(waitUntil([&] { return results.size() == loops.size() && again.isIdle(); }));
    for (const auto& [key, samples] : loops)
        EXPECT_EQ(resultsFor(key.first, key.second).at(0), referenceOverview(samples, COLUMNS));
    EXPECT_TRUE(audioReads().empty());
    EXPECT_EQ(again.computedCount(), 0);

    // A changed header (any change of the slot's header) has the loop read again.
    touchHeader(*disk, 1);
    results.clear();
    device->clearLog();
    again.request(1, 1);
    again.request(2, 1);
    ASSERT_TRUE(waitUntil([&] { return results.size() == 2 && again.isIdle(); }));
    EXPECT_EQ(resultsFor(1, 1).at(0), referenceOverview(loops[{1, 1}], COLUMNS));
    EXPECT_EQ(again.computedCount(), 1);
    const auto reread = audioReads();
    ASSERT_FALSE(reread.empty());
    for (const auto& r : reread)
        EXPECT_GE(r.start, baseStart(1, 1)) << "only slot 1 loop 1 is read again";
}

TEST_F(OverviewWorkerTest, AForegroundOperationPausesTheReading) {
    Latch readHeld;
    std::atomic<bool> inAudioRead{false}, exclusiveTaken{false}, readWhileExclusive{false};
    device->setHook([&](std::uint64_t start) {
        if (exclusiveTaken) readWhileExclusive = true;
        if (isAudioSector(start) && !inAudioRead.exchange(true)) readHeld.pass();
    });
    OverviewWorker& w = startWorker();
    w.request(1, 1);
    ASSERT_TRUE(waitUntil([&] { return inAudioRead.load(); }));

    // The operation starts while a chunk is being read: it waits for that chunk, then holds the card.
    Latch operationEnds;
    std::thread operation([&] {
        CardAccess::Exclusive exclusive(access);
        exclusiveTaken = true;
        operationEnds.pass();
        exclusiveTaken = false;
    });
    ASSERT_TRUE(waitUntil([&] { return access.held(); }));
    readHeld.open();
    ASSERT_TRUE(waitUntil([&] { return exclusiveTaken.load(); }));
    const std::size_t readsSoFar = device->readLog().size();
    std::this_thread::sleep_for(100ms);
    QCoreApplication::processEvents();
    EXPECT_EQ(device->readLog().size(), readsSoFar);
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(w.isIdle());
    operationEnds.open();
    operation.join();

    ASSERT_TRUE(waitUntil([&] { return !results.empty() && w.isIdle(); }));
    EXPECT_FALSE(readWhileExclusive.load());
    EXPECT_EQ(resultsFor(1, 1).at(0), referenceOverview(loops[{1, 1}], COLUMNS));
}

TEST_F(OverviewWorkerTest, CancelledJobsAnswerNothing) {
    OverviewWorker& w = startWorker();
    {
        // Nothing moves while the card is held: the jobs are all still to do when they are cancelled.
        CardAccess::Exclusive exclusive(access);
        w.request(1, 1);
        w.request(1, 2);
        w.request(2, 1);
        w.request(3, 2);
        w.cancelSlot(1);
        w.cancel(3, 2);
    }
    ASSERT_TRUE(waitUntil([&] { return w.isIdle() && !results.empty(); }));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(resultsFor(2, 1).at(0), referenceOverview(loops[{2, 1}], COLUMNS));
    const std::uint64_t from = baseStart(2, 1), to = from + disk->getBaseAddress(2, 1)->length;
    for (const auto& r : audioReads())
        EXPECT_TRUE(r.start >= from && r.start < to) << r.start;

    {
        CardAccess::Exclusive exclusive(access);
        w.request(1, 1);
        w.request(2, 1);
        w.cancelAll();
    }
    results.clear();
    ASSERT_TRUE(waitUntil([&] { return w.isIdle(); }));
    EXPECT_TRUE(results.empty());
}

TEST_F(OverviewWorkerTest, CancellingTheLoopInFlightStopsItsRead) {
    Latch readHeld;
    std::atomic<int> audioChunks{0};
    device->setHook([&](std::uint64_t start) {
        if (isAudioSector(start) && audioChunks++ == 0) readHeld.pass();
    });
    OverviewWorker& w = startWorker();
    w.request(1, 1); // 40000 frames: 625 sectors, three chunks
    ASSERT_TRUE(waitUntil([&] { return audioChunks.load() == 1; }));
    w.cancel(1, 1);
    readHeld.open();
    ASSERT_TRUE(waitUntil([&] { return w.isIdle(); }));
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(audioChunks.load(), 1);
    EXPECT_EQ(w.computedCount(), 0);
}

TEST_F(OverviewWorkerTest, ALoopChangedWhileReadIsReadAgain) {
    const std::uint32_t first = disk->getSlotHeaderSizeAndAddress(1).u32("FirstSector");
    NamedItems changed = disk->getSlotHeader(1);
    changed["MidiBeatsPerMeasure"] = 7u;
    const Bytes changedSector = DiskSectorLayout::convertSlotHeaderToData(changed);
    std::atomic<int> audioChunks{0};
    device->setHook([&](std::uint64_t start) {
        // On the first chunk, as if another program rewrote the header meanwhile.
        if (isAudioSector(start) && audioChunks++ == 0)
            device->poke(LooperFormatConstants::PARTITION_START + first, changedSector);
    });
    OverviewWorker& w = startWorker();
    w.request(1, 1);
    ASSERT_TRUE(waitUntil([&] { return w.isIdle() && !results.empty(); }));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(resultsFor(1, 1).at(0), referenceOverview(loops[{1, 1}], COLUMNS));
    EXPECT_EQ(w.computedCount(), 2);
    EXPECT_EQ(audioChunks.load(), 6);
    // Kept under the header that is on the card now.
    EXPECT_TRUE(w.cache().find(1, 1, COLUMNS, readBE32(changedSector.data() + 508), 40000));
}

TEST_F(OverviewWorkerTest, AnAdoptedOverviewIsKeptForTheHeaderOnTheCard) {
    OverviewWorker& w = startWorker();
    const LoopOverview made = referenceOverview(loops[{2, 1}], COLUMNS);
    w.adopt(2, 1, made);
    LoopOverview wrongLength = made;
    wrongLength.frames += 64;
    w.adopt(1, 2, wrongLength);
    ASSERT_TRUE(waitUntil([&] { return w.isIdle(); }));
    EXPECT_TRUE(results.empty());
    const std::uint32_t checksum = readLoopOnCard(*disk, 2, 1).headerChecksum;
    EXPECT_EQ(w.cache().find(2, 1, COLUMNS, checksum, 20032), made);
    EXPECT_FALSE(
        w.cache().find(1, 2, COLUMNS, readLoopOnCard(*disk, 1, 2).headerChecksum, wrongLength.frames));

    device->clearLog();
    w.request(2, 1);
    ASSERT_TRUE(waitUntil([&] { return w.isIdle() && !results.empty(); }));
    EXPECT_EQ(resultsFor(2, 1).at(0), made);
    EXPECT_TRUE(audioReads().empty());
}

TEST_F(OverviewWorkerTest, StopsWhileWaitingForTheCard) {
    CardAccess::Exclusive exclusive(access);
    startWorker().request(1, 1);
    std::this_thread::sleep_for(20ms);
    worker.reset(); // would hang here if the worker slept on through the operation
    EXPECT_TRUE(audioReads().empty());
    EXPECT_TRUE(results.empty());
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
