// The looper-format view of a device: recognition, the write gate, slot headers, slot geometry
// and chunked transfer of a loop's base. Runs on the in-memory fake device; the image-file
// cases are in PhysicalDiskTest.
#include "LooperDisk.h"
#include "DiskSectorLayout.h"
#include "FakeSectorDevice.h"
#include "LogCapture.h"
#include "LooperFormatConstants.h"

#include <gtest/gtest.h>

#include <functional>
#include <type_traits>

using namespace LooperFormatConstants;

using namespace DiskSectorLayout;

namespace {

static_assert(!std::is_base_of_v<diskio::IOError, diskio::ContractError> &&
                  !std::is_base_of_v<diskio::ContractError, diskio::IOError>,
              "a refused write must not look like an I/O error");

constexpr std::int64_t CARD_BYTES = std::int64_t(512) << 20;

// Three slots of 100 MB: slot 0 at partition sector 2048, slot 1 at 206848, slot 2 at 411648.
class LooperDiskOnCard : public ::testing::Test {
  protected:
    void SetUp() override {
        card = makeFakeCard(CARD_BYTES, 3, 100);
        disk = card.disk.get();
        dev = card.device;
    }

    // Rewrites a slot's header through the disk (the normal write path).
    void editHeader(std::size_t slot, const std::function<void(NamedItems&)>& edit) {
        NamedItems h = disk->getSlotHeader(slot);
        edit(h);
        disk->writeSlotHeader(slot, h);
        dev->clearWrites();
        dev->flushes = 0;
    }
    void setLoop(std::size_t slot, int loop, std::uint32_t length, std::uint32_t basePosition) {
        editHeader(slot, [&](NamedItems& h) {
            NamedItems& l = h.rec("Loop").at(loop - 1).rec();
            l["Length"] = length;
            l["BasePosition"] = basePosition;
        });
    }
    // Puts a header on the card without any check (for headers the disk would refuse to write).
    void pokeHeader(std::size_t slot, const std::function<void(NamedItems&)>& edit) {
        const std::uint32_t first = disk->getSlotHeaderSizeAndAddress(slot).u32("FirstSector");
        NamedItems h = parseSlotHeaderBlock(dev->peek(PARTITION_START + first));
        edit(h);
        dev->poke(PARTITION_START + first, convertSlotHeaderToData(h));
    }

    LogCapture log;
    FakeCard card;
    LooperDisk* disk = nullptr;
    FakeSectorDevice* dev = nullptr;
};

// ---- recognition ----------------------------------------------------------------------------

struct RecognitionCase {
    const char* name;
    std::function<void(FakeSectorDevice&)> damage;
    bool recognised;
    std::vector<std::string> lines; // the version lines logged
};

Bytes superBlockWith(const std::function<void(NamedItems&)>& edit) {
    NamedItems sb = makeValidSuperBlock(1);
    edit(sb);
    return convertSuperBlockToData(sb);
}

class Recognition : public LooperDiskOnCard, public ::testing::WithParamInterface<RecognitionCase> {};

TEST_P(Recognition, JudgesTheSuperblock) {
    const auto& c = GetParam();
    dev->setSafeToWrite(false);
    c.damage(*dev);
    log.lines.clear();
    EXPECT_EQ(disk->isFormatted(), c.recognised);
    EXPECT_EQ(dev->SafeToWrite(), c.recognised);
    EXPECT_EQ(log.starting("Disk "), c.lines);
    EXPECT_TRUE(dev->writes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Recognition,
    ::testing::Values(
        RecognitionCase{"FreshCard", [](FakeSectorDevice&) {}, true, {"Disk Format Version:6"}},
        RecognitionCase{
            "BadChecksum", [](FakeSectorDevice& d) { d.corruptSector(PARTITION_START, 30); }, false, {}},
        RecognitionCase{"BadMagic",
                        [](FakeSectorDevice& d) {
                            d.poke(PARTITION_START,
                                   superBlockWith([](NamedItems& s) { s["header"] = bytesOf("VRD2"); }));
                        },
                        false,
                        {}},
        RecognitionCase{"Version5",
                        [](FakeSectorDevice& d) {
                            d.poke(PARTITION_START,
                                   superBlockWith([](NamedItems& s) { s["DiskFormatVersion"] = 5; }));
                        },
                        false,
                        {"Disk Format Version:5", "Disk format version not recognized."}},
        RecognitionCase{"Version7",
                        [](FakeSectorDevice& d) {
                            d.poke(PARTITION_START,
                                   superBlockWith([](NamedItems& s) { s["DiskFormatVersion"] = 7; }));
                        },
                        false,
                        {"Disk Format Version:7", "Disk format version not recognized."}},
        RecognitionCase{
            "BlankDevice", [](FakeSectorDevice& d) { d.poke(PARTITION_START, Bytes(512, 0)); }, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LooperDiskOnCard, NotRecognisingNeverClosesAnOpenGate) {
    dev->corruptSector(PARTITION_START, 3);
    EXPECT_FALSE(disk->isFormatted());
    EXPECT_TRUE(dev->SafeToWrite());
}

TEST_F(LooperDiskOnCard, ReadFailureDuringRecognitionReachesTheCaller) {
    dev->setSafeToWrite(false);
    dev->failRead(1);
    EXPECT_THROW(disk->isFormatted(), diskio::IOError);
    EXPECT_FALSE(dev->SafeToWrite());
}

// ---- the write gate -------------------------------------------------------------------------

TEST_F(LooperDiskOnCard, UnrecognisedCardRefusesEveryWriteAndStaysUntouched) {
    // A well-formed superblock of another format version: readable, but not ours to change.
    dev->poke(PARTITION_START, superBlockWith([](NamedItems& s) { s["DiskFormatVersion"] = 5; }));
    dev->setSafeToWrite(false);
    const int callsBefore = dev->writeCalls;
    EXPECT_THROW(disk->writeRawSectors(0, Bytes(512, 1)), diskio::ContractError);
    EXPECT_THROW(disk->writeSuperBlock(makeValidSuperBlock(1)), diskio::ContractError);
    EXPECT_THROW(disk->writeSlotHeader(0, disk->getSlotHeader(0)), diskio::ContractError);
    EXPECT_THROW(disk->setLooperName("x"), diskio::ContractError);
    auto steps = disk->format(3);
    EXPECT_THROW(steps.next(), diskio::ContractError);
    EXPECT_EQ(dev->writeCalls, callsBefore);
    EXPECT_TRUE(dev->writes.empty());
    EXPECT_FALSE(dev->SafeToWrite());
}

TEST(WriteGate, BlankDeviceCannotBeLaidOutAgain) {
    auto owned = std::make_unique<FakeSectorDevice>(CARD_BYTES);
    FakeSectorDevice& dev = *owned;
    LooperDisk disk(std::move(owned));
    LogCapture log;
    EXPECT_THROW(disk.writeRawSectors(0, Bytes(512, 1)), diskio::ContractError);
    // Its superblock cannot even be read for the version number.
    EXPECT_THROW(disk.format(3), ChecksumException);
    EXPECT_EQ(dev.writeCalls, 0);
    EXPECT_FALSE(dev.SafeToWrite());
}

TEST_F(LooperDiskOnCard, ClosedGateOnARecognisableCardOpensOnFirstWrite) {
    dev->setSafeToWrite(false);
    disk->writeRawSectors(5000, Bytes(512, 0x5A));
    EXPECT_TRUE(dev->SafeToWrite());
    ASSERT_EQ(dev->writes.size(), 1u);
    EXPECT_EQ(dev->writes[0].start, PARTITION_START + 5000);
}

TEST_F(LooperDiskOnCard, SectorNumbersArePartitionRelative) {
    dev->poke(PARTITION_START + 77, Bytes(512, 0x42));
    EXPECT_EQ(disk->readRawSectors(77, 1), Bytes(512, 0x42));
    disk->writeRawSectors(78, Bytes(1024, 0x43));
    EXPECT_EQ(dev->peek(PARTITION_START + 78, 2), Bytes(1024, 0x43));
}

// ---- reading and writing blocks ---------------------------------------------------------------

TEST_F(LooperDiskOnCard, SlotLookups) {
    EXPECT_EQ(disk->getSlotHeaderSizeAndAddress(2).u32("FirstSector"), 411648u);
    EXPECT_EQ(disk->getSlotHeader(1).u32("ThisAddress"), 206848u);
    EXPECT_THROW(disk->getSlotHeader(3), diskio::LookupError);
    EXPECT_EQ(disk->getVersionNum(), 1u);
}

TEST_F(LooperDiskOnCard, ADamagedSlotsInfoBlockIsReported) {
    dev->corruptSector(PARTITION_START + SECTOR_SLOT_INFO_OFFSET, 9);
    EXPECT_THROW(disk->getSlotHeader(0), ChecksumException);
}

TEST_F(LooperDiskOnCard, WriteSlotHeaderPutsAFreshChecksumAtTheSlotAndFlushes) {
    NamedItems h = disk->getSlotHeader(1);
    h["SlotName"] = bytesOf("Intro");
    h["Checksum"] = 0xDEADBEEFu;
    disk->writeSlotHeader(1, h);
    ASSERT_EQ(dev->writes.size(), 1u);
    EXPECT_EQ(dev->writes[0].start, PARTITION_START + 206848);
    const Bytes& b = dev->writes[0].data;
    EXPECT_EQ(readBE32(b.data() + 508), calcChecksum(ByteView(b).first(508)));
    EXPECT_EQ(stringOf(ByteView(b).subspan(72, 5)), "Intro");
    EXPECT_EQ(dev->flushes, 1);
}

struct HeaderMismatch {
    const char* name;
    std::function<void(NamedItems&)> editNew;  // the record handed to writeSlotHeader
    std::function<void(NamedItems&)> editCard; // the header already on the card
};

class WriteSlotHeaderRefused : public LooperDiskOnCard,
                               public ::testing::WithParamInterface<HeaderMismatch> {};

TEST_P(WriteSlotHeaderRefused, WritesNothing) {
    pokeHeader(1, GetParam().editCard);
    NamedItems h = disk->getSlotHeader(1);
    GetParam().editNew(h);
    const Bytes before = dev->peek(PARTITION_START + 206848);
    EXPECT_THROW(disk->writeSlotHeader(1, h), diskio::ContractError);
    EXPECT_TRUE(dev->writes.empty());
    EXPECT_EQ(dev->peek(PARTITION_START + 206848), before);
}

auto noEdit = [](NamedItems&) {};

INSTANTIATE_TEST_SUITE_P(
    Cases, WriteSlotHeaderRefused,
    ::testing::Values(
        HeaderMismatch{"NewMBLengthDiffers", [](NamedItems& h) { h["MBLength"] = 101; }, noEdit},
        HeaderMismatch{"NewThisAddressDiffers", [](NamedItems& h) { h["ThisAddress"] = 2048; }, noEdit},
        // The card's header disagrees with the slots-info pointer: the record copies it, still refused.
        HeaderMismatch{"CardHeaderMisplaced", noEdit, [](NamedItems& h) { h["ThisAddress"] = 206849; }},
        HeaderMismatch{"CardMBLengthDiffers", [](NamedItems& h) { h["MBLength"] = 100; },
                       [](NamedItems& h) { h["MBLength"] = 99; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LooperDiskOnCard, WriteSuperBlockLogsAndFlushes) {
    NamedItems sb = disk->getSuperBlock();
    sb["MIDIChannel"] = 9;
    log.lines.clear();
    disk->writeSuperBlock(sb);
    ASSERT_EQ(dev->writes.size(), 1u);
    EXPECT_EQ(dev->writes[0].start, PARTITION_START);
    EXPECT_EQ(disk->getSuperBlock().u32("MIDIChannel"), 9u);
    EXPECT_EQ(dev->flushes, 1);
    ASSERT_GE(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0], "Writing superblock to 00000000");
    EXPECT_EQ(log.lines[1], sb.toString());
}

struct NameCase {
    const char* name;
    std::string given;
    Bytes stored;
};

class SetLooperName : public LooperDiskOnCard, public ::testing::WithParamInterface<NameCase> {};

TEST_P(SetLooperName, StoresSixteenBytes) {
    disk->setLooperName(GetParam().given);
    EXPECT_EQ(disk->getSuperBlock().bytes("LooperName"), GetParam().stored);
    EXPECT_EQ(dev->flushes, 1);
}

Bytes padded(std::string s) {
    Bytes b = bytesOf(s);
    b.resize(16, 0);
    return b;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SetLooperName,
    ::testing::Values(NameCase{"Short", "Stage", padded("Stage")}, NameCase{"Empty", "", Bytes(16, 0)},
                      NameCase{"Cut", "Twenty characters!!!", bytesOf("Twenty character")},
                      NameCase{"Utf8", "K\xc3\xb6rsb\xc3\xa4r", padded("K\xc3\xb6rsb\xc3\xa4r")}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- layer geometry -------------------------------------------------------------------------

struct GeometryCase {
    std::uint32_t multiplier;
    std::vector<Layer> layers;
};

class LayerGeometry : public LooperDiskOnCard, public ::testing::WithParamInterface<GeometryCase> {};

TEST_P(LayerGeometry, HundredMBSlotAt2048) {
    EXPECT_EQ(disk->getLayerStartAddresses(0, GetParam().multiplier), GetParam().layers);
    // Without a multiplier the header's own is used.
    editHeader(0, [&](NamedItems& h) { h["Multiplier"] = GetParam().multiplier; });
    EXPECT_EQ(disk->getLayerStartAddresses(0), GetParam().layers);
    // The layer size that capacity checks use is the same arithmetic.
    EXPECT_EQ(LooperDisk::layerSizeMB(100, GetParam().multiplier, 1), GetParam().layers[0].sizeMB);
    EXPECT_EQ(LooperDisk::layerSizeMB(100, GetParam().multiplier, 2), GetParam().layers[3].sizeMB);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, LayerGeometry,
    ::testing::Values(
        GeometryCase{1, {{8192, 16}, {40960, 16}, {73728, 16}, {106496, 16}, {139264, 16}, {172032, 16}}},
        GeometryCase{2, {{8192, 10}, {28672, 10}, {49152, 10}, {69632, 20}, {110592, 20}, {151552, 20}}},
        GeometryCase{6, {{8192, 4}, {16384, 4}, {24576, 4}, {32768, 24}, {81920, 24}, {131072, 24}}}),
    [](const auto& info) { return "Multiplier" + std::to_string(info.param.multiplier); });

TEST_F(LooperDiskOnCard, LayersOfALaterSlotStartAfterItsPadding) {
    const auto layers = disk->getLayerStartAddresses(2); // Multiplier 2 from the fresh layout
    ASSERT_EQ(layers.size(), 6u);
    EXPECT_EQ(layers[0], (Layer{411648 + 6144, 10}));
    EXPECT_EQ(layers[5], (Layer{411648 + 6144 + (30 + 40) * 2048, 20}));
}

TEST_F(LooperDiskOnCard, SlotTooSmallForItsPaddingHasNoLayers) {
    for (std::uint32_t mb : {0u, 1u, 2u}) {
        pokeHeader(0, [&](NamedItems& h) { h["MBLength"] = mb; });
        EXPECT_TRUE(disk->getLayerStartAddresses(0).empty()) << mb;
        EXPECT_EQ(LooperDisk::layerSizeMB(mb, 1, 1), 0u) << mb;
        pokeHeader(0, [](NamedItems& h) {
            h.rec("Loop").at(0).rec()["Length"] = 1000000;
            h.rec("Loop").at(0).rec()["BasePosition"] = 1;
        });
        EXPECT_EQ(disk->getBaseAddress(0, 1), std::nullopt) << mb;
    }
    // Three MB is exactly the padding: six empty layers.
    pokeHeader(0, [](NamedItems& h) { h["MBLength"] = 3; });
    const auto layers = disk->getLayerStartAddresses(0);
    ASSERT_EQ(layers.size(), 6u);
    for (const auto& l : layers)
        EXPECT_EQ(l, (Layer{2048 + 6144, 0}));
}

TEST_F(LooperDiskOnCard, HugeMultiplierDoesNotWrap) {
    pokeHeader(0, [](NamedItems& h) {
        h["Multiplier"] = 0xFFFFFFFFu;
        h["MBLength"] = 0xFFFFFFFFu;
    });
    const auto layers = disk->getLayerStartAddresses(0);
    ASSERT_EQ(layers.size(), 6u);
    EXPECT_EQ(layers[0].sizeMB, 0u); // (2^32 - 4) / 2^32 / 3
    EXPECT_EQ(layers[0].start, 2048u + 6144u);
}

// ---- base extent ----------------------------------------------------------------------------

struct ExtentCase {
    const char* name;
    int loop;
    std::uint32_t length, basePosition;
    std::optional<BaseExtent> expected;
};

class BaseExtentOf : public LooperDiskOnCard, public ::testing::WithParamInterface<ExtentCase> {};

TEST_P(BaseExtentOf, SlotZeroMultiplierOne) {
    const auto& c = GetParam();
    pokeHeader(0, [&](NamedItems& h) {
        NamedItems& l = h.rec("Loop").at(c.loop - 1).rec();
        l["Length"] = c.length;
        l["BasePosition"] = c.basePosition;
    });
    EXPECT_EQ(disk->getBaseAddress(0, c.loop), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BaseExtentOf,
    ::testing::Values(ExtentCase{"Example", 1, 1000000, 2, BaseExtent{40960, 7812, 32768}},
                      ExtentCase{"FirstLayer", 1, 128, 1, BaseExtent{8192, 1, 32768}},
                      ExtentCase{"LoopTwoThirdLayer", 2, 256, 3, BaseExtent{172032, 2, 32768}},
                      ExtentCase{"LoopTwoFirstLayer", 2, 12800, 1, BaseExtent{106496, 100, 32768}},
                      ExtentCase{"UnderOneSector", 1, 127, 1, BaseExtent{8192, 0, 32768}},
                      ExtentCase{"NoLength", 1, 0, 2, std::nullopt},
                      ExtentCase{"NoBasePosition", 2, 1000, 0, std::nullopt},
                      ExtentCase{"BasePositionFour", 1, 1000, 4, std::nullopt},
                      ExtentCase{"BasePositionHuge", 2, 1000, 0xFFFFFFFFu, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LooperDiskOnCard, LoopNumberMustBeOneOrTwo) {
    for (int loop : {0, 3, -1}) {
        EXPECT_THROW(disk->getBaseAddress(0, loop), diskio::ContractError) << loop;
        auto reader = disk->getBaseReadIterator(0, loop, 64);
        EXPECT_THROW(reader.next(), diskio::ContractError) << loop;
        auto views = disk->readBaseChunks(0, loop, 64);
        EXPECT_THROW(views.next(), diskio::ContractError) << loop;
    }
}

// ---- reading a base -------------------------------------------------------------------------

Bytes pattern(std::size_t n, std::uint8_t seed) {
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i)
        b[i] = std::uint8_t(seed + i / 512 + i * 13);
    return b;
}

TEST_F(LooperDiskOnCard, BaseReadComesInChunksBoundedByTheRecordedLength) {
    setLoop(0, 1, 1000000, 2); // 7812 sectors at 40960
    const Bytes content = pattern(7812 * 512, 1);
    dev->poke(PARTITION_START + 40960, content);
    dev->poke(PARTITION_START + 40960 + 7812, Bytes(512, 0xEE)); // beyond the recorded length
    dev->readCalls = 0;

    auto reader = disk->getBaseReadIterator(0, 1, 4096);
    EXPECT_EQ(dev->readCalls, 0) << "nothing is read before a chunk is asked for";
    auto first = reader.next();
    ASSERT_TRUE(first);
    const int readsForFirst = dev->readCalls;
    auto second = reader.next();
    ASSERT_TRUE(second);
    EXPECT_EQ(dev->readCalls - readsForFirst, 1) << "one device read per further chunk";
    EXPECT_FALSE(reader.next());

    EXPECT_EQ(first->size(), 4096u * 512);
    EXPECT_EQ(second->size(), 3716u * 512);
    Bytes all = *first;
    all.insert(all.end(), second->begin(), second->end());
    EXPECT_EQ(all, content);
}

TEST_F(LooperDiskOnCard, BaseChunksAreViewsOfOneBufferFilledAgain) {
    setLoop(0, 1, 1000000, 2); // 7812 sectors at 40960
    const Bytes content = pattern(7812 * 512, 1);
    dev->poke(PARTITION_START + 40960, content);
    dev->poke(PARTITION_START + 40960 + 7812, Bytes(512, 0xEE)); // beyond the recorded length
    dev->readCalls = 0;

    auto reader = disk->readBaseChunks(0, 1, 4096);
    EXPECT_EQ(dev->readCalls, 0) << "nothing is read before a chunk is asked for";
    auto first = reader.next();
    ASSERT_TRUE(first);
    const Bytes firstBytes(first->begin(), first->end());
    const std::uint8_t* buffer = first->data();
    const int readsForFirst = dev->readCalls;
    auto second = reader.next();
    ASSERT_TRUE(second);
    EXPECT_EQ(dev->readCalls - readsForFirst, 1) << "one device read per further chunk";
    EXPECT_EQ(second->data(), buffer) << "the second chunk is read into the buffer of the first";
    EXPECT_EQ(firstBytes.size(), 4096u * 512);
    EXPECT_EQ(second->size(), 3716u * 512);
    Bytes all = firstBytes;
    all.insert(all.end(), second->begin(), second->end());
    EXPECT_EQ(all, content);
    EXPECT_FALSE(reader.next());
}

struct ReadCase {
    const char* name;
    std::uint32_t length; // samples
    std::uint64_t chunk;
    std::vector<std::size_t> sectors;
};

class BaseReadChunks : public LooperDiskOnCard, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(BaseReadChunks, Sizes) {
    setLoop(0, 2, GetParam().length, 1);
    std::vector<std::size_t> got;
    for (const Bytes& chunk : disk->getBaseReadIterator(0, 2, GetParam().chunk))
        got.push_back(chunk.size() / 512);
    EXPECT_EQ(got, GetParam().sectors);
    std::vector<std::size_t> viewed;
    for (ByteView chunk : disk->readBaseChunks(0, 2, GetParam().chunk))
        viewed.push_back(chunk.size() / 512);
    EXPECT_EQ(viewed, GetParam().sectors);
}

INSTANTIATE_TEST_SUITE_P(Cases, BaseReadChunks,
                         ::testing::Values(ReadCase{"BelowOneSector", 127, 64, {}},
                                           ReadCase{"ExactlyOneChunk", 64 * 128, 64, {64}},
                                           ReadCase{"OneSectorOver", 65 * 128, 64, {64, 1}},
                                           ReadCase{
                                               "PartialSampleSectorDropped", 65 * 128 + 100, 64, {64, 1}},
                                           ReadCase{"NothingRecorded", 0, 64, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- writing a base -------------------------------------------------------------------------

Generator<Bytes> chunksOf(std::vector<std::size_t> sizes, bool* started = nullptr) {
    if (started) *started = true;
    std::uint8_t seed = 0;
    for (std::size_t n : sizes)
        co_yield pattern(n, seed++);
}

struct WriteCase {
    const char* name;
    std::vector<std::size_t> chunks; // bytes
    std::vector<std::uint64_t> progress;
    int error; // 0 none, 1 DataTooLarge, 2 ContractError (after the progress values)
    std::size_t writes;
};

// Slot 0 with Multiplier 6: loop 1's layers are 4 MB, 8192 sectors.
class BaseWrite : public LooperDiskOnCard, public ::testing::WithParamInterface<WriteCase> {
  protected:
    void SetUp() override {
        LooperDiskOnCard::SetUp();
        editHeader(0, [](NamedItems& h) {
            h["Multiplier"] = 6;
            h.rec("Loop").at(0).rec()["Length"] = 8192 * 128;
            h.rec("Loop").at(0).rec()["BasePosition"] = 3;
        });
    }
};

std::vector<std::size_t> repeat(std::size_t n, std::size_t bytes) {
    return std::vector<std::size_t>(n, bytes);
}
std::vector<std::uint64_t> steps(std::uint64_t n, std::uint64_t by, std::uint64_t total) {
    std::vector<std::uint64_t> v;
    for (std::uint64_t i = 0; i < n; ++i)
        v.push_back(i * by);
    v.push_back(total);
    return v;
}
std::vector<std::uint64_t> stepsOnly(std::uint64_t n, std::uint64_t by) {
    auto v = steps(n, by, 0);
    v.pop_back();
    return v;
}

TEST_P(BaseWrite, ProgressAndLimits) {
    const auto& c = GetParam();
    const std::uint64_t start = PARTITION_START + 24576; // loop 1, layer 3
    std::vector<std::uint64_t> progress;
    auto writer = disk->doBaseWriteWithIterator(0, 1, chunksOf(c.chunks));
    try {
        for (std::uint64_t p : writer)
            progress.push_back(p);
        EXPECT_EQ(c.error, 0);
    } catch (const DataTooLarge& e) {
        EXPECT_EQ(c.error, 1);
        EXPECT_STREQ(e.what(), "Attempt to write more data than space available in slot");
    } catch (const diskio::ContractError&) {
        EXPECT_EQ(c.error, 2);
    }
    EXPECT_EQ(progress, c.progress);
    ASSERT_EQ(dev->writes.size(), c.writes);
    std::uint64_t at = start;
    for (std::size_t i = 0; i < c.writes; ++i) {
        EXPECT_EQ(dev->writes[i].start, at) << i;
        EXPECT_EQ(dev->writes[i].data, pattern(c.chunks[i], std::uint8_t(i))) << i;
        at += dev->writes[i].data.size() / 512;
    }
    EXPECT_EQ(dev->flushes, 0) << "the caller flushes";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BaseWrite,
    ::testing::Values(WriteCase{"SixtyFourSectorChunksFillTheLayer", repeat(128, 64 * 512),
                                steps(128, 64, 8192 * 512), 0, 128},
                      WriteCase{"OneChunkMoreIsTooLarge", repeat(129, 64 * 512), stepsOnly(128, 64), 1, 128},
                      WriteCase{"OneChunkOfExactlyTheCapacity", {8192 * 512}, {0, 8192 * 512}, 0, 1},
                      WriteCase{"PartialSectorPastCapacityCounts", {8192 * 512 + 1}, {}, 1, 0},
                      WriteCase{"PartialLastChunk", {512 * 10, 100}, {0, 10, 5220}, 0, 2},
                      WriteCase{"PartialChunkThenAnother", {1000, 512}, {0}, 2, 1},
                      WriteCase{"EmptySource", {}, {0}, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LooperDiskOnCard, BaseWriteWithoutExtentTakesNothingAndProducesZero) {
    for (auto [length, position] : {std::pair{0u, 1u}, std::pair{1000u, 0u}}) {
        setLoop(0, 2, length, position);
        bool started = false;
        std::vector<std::uint64_t> progress;
        for (std::uint64_t p : disk->doBaseWriteWithIterator(0, 2, chunksOf({512}, &started)))
            progress.push_back(p);
        EXPECT_EQ(progress, std::vector<std::uint64_t>{0});
        EXPECT_FALSE(started) << "the source was asked for a chunk";
        EXPECT_TRUE(dev->writes.empty());
    }
}

TEST_F(LooperDiskOnCard, BaseWriteNeverTouchesTheSlotHeader) {
    setLoop(0, 1, 128 * 64, 1);
    const Bytes header = dev->peek(PARTITION_START + 2048);
    for (auto p : disk->doBaseWriteWithIterator(0, 1, chunksOf(repeat(4, 64 * 512))))
        (void)p;
    EXPECT_EQ(dev->peek(PARTITION_START + 2048), header);
    EXPECT_EQ(dev->writes.size(), 4u);
}

TEST_F(LooperDiskOnCard, WriteFailureStopsTheBaseWriteKeepingEarlierChunks) {
    setLoop(0, 1, 128 * 640, 1);
    dev->failWrite(3);
    std::vector<std::uint64_t> progress;
    auto writer = disk->doBaseWriteWithIterator(0, 1, chunksOf(repeat(10, 64 * 512)));
    EXPECT_THROW(
        {
            for (std::uint64_t p : writer)
                progress.push_back(p);
        },
        diskio::IOError);
    EXPECT_EQ(progress, (std::vector<std::uint64_t>{0, 64}));
    EXPECT_EQ(dev->writes.size(), 2u);
}

// ---- sizes and laying out again -------------------------------------------------------------

struct RoundCase {
    std::uint64_t in, out;
};

class RoundUp : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundUp, ToTheNextMB) {
    EXPECT_EQ(LooperDisk::roundUpToMBBoundary(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundUp,
                         ::testing::Values(RoundCase{133120, 133120}, RoundCase{133121, 135168},
                                           RoundCase{1, 2048}, RoundCase{0, 0}, RoundCase{2047, 2048},
                                           RoundCase{2049, 4096}));

struct SlotSizeCase {
    const char* name;
    std::int64_t deviceBytes;
    std::uint64_t slots, mb;
};

class SlotSize : public ::testing::TestWithParam<SlotSizeCase> {};

TEST_P(SlotSize, SplitsWhatFollowsTheFirstSlotAddress) {
    auto owned = std::make_unique<FakeSectorDevice>(GetParam().deviceBytes);
    LooperDisk disk(std::move(owned));
    EXPECT_EQ(disk.getSlotSizeInMB(GetParam().slots), GetParam().mb);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SlotSize,
    ::testing::Values(SlotSizeCase{"SixteenGiBTenSlots", 17179869184, 10, 1631},
                      SlotSizeCase{"SixteenGiBOneSlot", 17179869184, 1, 16319},
                      SlotSizeCase{"JustUnderOneMBPerSlot", (133120 + 2047) * std::int64_t(512), 1, 0},
                      SlotSizeCase{"ExactlyOneMB", (133120 + 2048) * std::int64_t(512), 1, 1},
                      SlotSizeCase{"SmallerThanThePartition", std::int64_t(1) << 20, 3, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LooperDiskOnCard, FormatLaysOutAgainWithTheCardsVersion) {
    NamedItems sb = disk->getSuperBlock();
    sb["VersionNum"] = 77;
    disk->writeSuperBlock(sb);
    dev->clearWrites();
    const std::uint64_t size = disk->getSlotSizeInMB(5);
    std::vector<int> counts;
    for (int n : disk->format(5, 2))
        counts.push_back(n);
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(dev->writes.size(), 7u);
    const NamedItems info = disk->getSlotsInfo();
    ASSERT_EQ(info["Slots"].list().size(), 5u);
    EXPECT_EQ(info["Slots"].list()[4].u32("SizeInMB"), size);
    EXPECT_EQ(disk->getVersionNum(), 77u);
}

TEST_F(LooperDiskOnCard, CloseLogsTheDeviceKindAndClosesIt) {
    EXPECT_EQ(disk->toString(), "LooperDisk(FakeSectorDevice('fake'))");
    log.lines.clear();
    disk->closeDisk();
    EXPECT_EQ(log.lines, std::vector<std::string>{"CLOSE: FakeSectorDevice"});
    EXPECT_TRUE(dev->closed);
}

} // namespace

// ==== Writing into the layer the header names, before its Length claims anything

namespace {
Generator<Bytes> sectorsOf(std::vector<std::size_t> sizes) {
    for (std::size_t n : sizes)
        co_yield Bytes(n * SECTOR_SIZE, std::uint8_t(n));
}
} // namespace

struct LayerWriteCase {
    const char* name;
    std::uint32_t length;       // the loop's Length on the card
    std::uint32_t basePosition; // 0: no layer named
    bool written;
};

class LayerWrite : public LooperDiskOnCard, public ::testing::WithParamInterface<LayerWriteCase> {};

TEST_P(LayerWrite, FollowsBasePositionAndMultiplierNotLength) {
    const LayerWriteCase c = GetParam();
    setLoop(1, 2, c.length, c.basePosition);
    const auto layers = disk->getLayerStartAddresses(1);
    if (!c.written) {
        EXPECT_FALSE(disk->getBaseLayer(1, 2));
        EXPECT_THROW(
            {
                for (auto v : disk->doBaseLayerWriteWithIterator(1, 2, sectorsOf({64})))
                    (void)v;
            },
            diskio::ContractError);
        EXPECT_TRUE(dev->writes.empty());
        return;
    }
    const auto layer = disk->getBaseLayer(1, 2);
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->start, layers[3 + c.basePosition - 1].start);
    EXPECT_EQ(layer->length, c.length / 128);
    std::vector<std::uint64_t> values;
    for (auto v : disk->doBaseLayerWriteWithIterator(1, 2, sectorsOf({64, 3})))
        values.push_back(v);
    EXPECT_EQ(values, (std::vector<std::uint64_t>{0, 64, 67 * 512}));
    ASSERT_EQ(dev->writes.size(), 2u);
    EXPECT_EQ(dev->writes[0].start, PARTITION_START + layer->start);
    EXPECT_EQ(dev->writes[1].start, PARTITION_START + layer->start + 64);
}

INSTANTIATE_TEST_SUITE_P(Headers, LayerWrite,
                         ::testing::Values(LayerWriteCase{"EmptyLoopOfLayer1", 0, 1, true},
                                           LayerWriteCase{"RecordedLoopOfLayer3", 25600, 3, true},
                                           LayerWriteCase{"NoLayerNamed", 25600, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LooperDiskOnCard, LayerWriteStopsAtTheLayersEnd) {
    setLoop(1, 1, 0, 1);
    const auto layer = disk->getBaseLayer(1, 1);
    ASSERT_TRUE(layer);
    auto steps = disk->doBaseLayerWriteWithIterator(1, 1, sectorsOf({std::size_t(layer->capacity), 1}));
    EXPECT_EQ(steps.next(), std::optional<std::uint64_t>(0));
    EXPECT_THROW(steps.next(), DataTooLarge);
    EXPECT_EQ(dev->writes.size(), 1u);
}
