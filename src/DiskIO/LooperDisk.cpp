/*
 * Translates slot and loop numbers into sector ranges on the card and moves metadata and loop
 * audio between them and the device. A lookup goes from the slots-info block to the slot's header,
 * and from there to the layer that holds a loop's base. Sector numbers here are relative to the
 * partition, and PARTITION_START is added just before the device is called. Device reads and
 * writes run under deviceMutex_, and writes pass the format check in writeRawSectors.
 */
#include "LooperDisk.h"

#include "DiskSectorLayout.h"
#include "Log.h"
#include "LooperFormatConstants.h"

#include <memory>

using namespace LooperFormatConstants;

using namespace DiskSectorLayout;

LooperDisk::LooperDisk(std::unique_ptr<SectorDevice> device) : OurDisk(std::move(device)) {}

std::string LooperDisk::toString() const {
    return "LooperDisk(" + OurDisk->toString() + ")";
}

Bytes LooperDisk::readRawSectors(std::uint64_t startSector, std::uint64_t sectorsToRead) {
    std::lock_guard lock(deviceMutex_);
    return OurDisk->readData(startSector + PARTITION_START, sectorsToRead);
}

// Refills the caller's buffer, so repeated reads of the same size can reuse its memory.
void LooperDisk::readRawSectorsInto(std::uint64_t startSector, std::uint64_t sectorsToRead, Bytes& buffer) {
    buffer.resize(sectorsToRead * SECTOR_SIZE);
    std::lock_guard lock(deviceMutex_);
    OurDisk->readInto(startSector + PARTITION_START, sectorsToRead, buffer.data());
}

void LooperDisk::writeRawSectors(std::uint64_t startSector, ByteView data) {
    // isFormatted opens the gate as a side effect, so a recognised card has its superblock read
    // for this check only until the first success. The check precedes the lock because isFormatted
    // takes deviceMutex_ itself.
    if (!OurDisk->SafeToWrite() && !isFormatted())
        throw diskio::ContractError("Refusing to write to a disk that does not carry the looper format");
    std::lock_guard lock(deviceMutex_);
    OurDisk->writeData(startSector + PARTITION_START, data);
}

// True only when checksum, header text and format version all match. A bad checksum means
// unformatted, while other exceptions, such as a failed read, go on to the caller.
bool LooperDisk::isFormatted() {
    NamedItems sb;
    try {
        sb = parseSuperBlock(readRawSectors(SECTOR_SUPERBLOCK_OFFSET, 1));
    } catch (const ChecksumException&) {
        return false;
    }
    if (sb.bytes("header") != bytesOf("VRD1")) return false;
    const std::uint32_t version = sb.u32("DiskFormatVersion");
    diskio::logf("Disk Format Version:%u", version);
    if (version != DISK_FORMAT_VERSION) {
        diskio::logLine("Disk format version not recognized.");
        return false;
    }
    std::lock_guard lock(deviceMutex_);
    OurDisk->setSafeToWrite(true);
    return true;
}

NamedItems LooperDisk::getSuperBlock() {
    return parseSuperBlock(readRawSectors(SECTOR_SUPERBLOCK_OFFSET, 1));
}

NamedItems LooperDisk::getSlotsInfo() {
    return parseSlotsInfoBlock(readRawSectors(SECTOR_SLOT_INFO_OFFSET, 1));
}

std::uint32_t LooperDisk::getVersionNum() {
    return getSuperBlock().u32("VersionNum");
}

// Reads the slots-info block from the device on each call, so the answer reflects what is there
// now. slotNumber is the position in the parsed list, counted from 0.
NamedItems LooperDisk::getSlotHeaderSizeAndAddress(std::size_t slotNumber) {
    NamedItems info = getSlotsInfo();
    auto& slots = info["Slots"].list();
    if (slotNumber >= slots.size())
        throw diskio::LookupError("Slot " + std::to_string(slotNumber) + " is not listed on the card");
    return slots[slotNumber];
}

NamedItems LooperDisk::getSlotHeader(std::size_t slotNumber) {
    NamedItems p = getSlotHeaderSizeAndAddress(slotNumber);
    return parseSlotHeaderBlock(readRawSectors(p.u32("FirstSector"), 1));
}

// After the padding, the slot holds three layers per loop, and a loop-2 layer is multiplier times
// as long as a loop-1 layer. A 24 MB slot with multiplier 6 gives ((24 - 3) / 7) / 3 = 1 MB for
// loop 1 and 6 MB for loop 2. Both divisions round down, so some MB may stay unused: 25 MB with
// multiplier 1 gives 3 MB layers, which use 18 of the 22.
std::uint64_t LooperDisk::layerSizeMB(std::uint64_t mbLength, std::uint64_t multiplier, int loopNumber) {
    // Without this, the unsigned subtraction would wrap to a huge size.
    if (mbLength < PADDING_START_OF_SLOT_IN_MB) return 0;
    const std::uint64_t loop1 = ((mbLength - PADDING_START_OF_SLOT_IN_MB) / (multiplier + 1)) / 3;
    return loopNumber == 2 ? loop1 * multiplier : loop1;
}

LooperDisk::HeaderBlock LooperDisk::readSlotHeaderBlock(std::size_t slotNumber) {
    const std::uint64_t first = getSlotHeaderSizeAndAddress(slotNumber).u32("FirstSector");
    return {first, readRawSectors(first, 1)};
}

// Lists loop 1's three layers, then loop 2's, one directly after the other. In the 24 MB slot with
// multiplier 6 they start 0, 1, 2, 3, 9 and 15 MB into the layer area. A given multiplier replaces
// the header's, which shows the arrangement another setting would produce.
std::vector<Layer> LooperDisk::layersOf(const NamedItems& h, std::optional<std::uint32_t> multiplier) {
    const std::uint64_t m = multiplier ? *multiplier : h.u32("Multiplier");
    const std::uint64_t mbLength = h.u32("MBLength");
    if (mbLength < PADDING_START_OF_SLOT_IN_MB) return {};
    std::uint64_t offset = std::uint64_t(h.u32("ThisAddress")) + SECTOR_SLOT_LAYER_OFFSET;
    std::vector<Layer> layers;
    for (int loop = 1; loop <= 2; ++loop)
        for (int k = 0; k < 3; ++k) {
            const std::uint64_t size = layerSizeMB(mbLength, m, loop);
            layers.push_back({offset, size});
            offset += size * SECTORS_PER_MB;
        }
    return layers;
}

std::vector<Layer> LooperDisk::getLayerStartAddresses(std::size_t slot,
                                                      std::optional<std::uint32_t> multiplier) {
    return layersOf(getSlotHeader(slot), multiplier);
}

// Result start, length and capacity are all in sectors. No extent comes back when BasePosition is
// outside 1..3 or the slot is too small to have layers.
std::optional<BaseExtent> LooperDisk::baseLayerOf(const NamedItems& h, int loopNumber) {
    if (loopNumber != 1 && loopNumber != 2)
        throw diskio::ContractError("Loop number must be 1 or 2, not " + std::to_string(loopNumber));
    const std::vector<Layer> layers = layersOf(h);
    const NamedItems& loop = h.rec("Loop").at(loopNumber - 1).rec();
    const std::uint32_t basePosition = loop.u32("BasePosition");
    if (basePosition == 0 || basePosition > 3 || layers.empty()) return std::nullopt;
    // Loop 2 with BasePosition 1 picks index 3 * 1 + 1 - 1 = 3, the first layer after loop 1's
    // three.
    const Layer& layer = layers[std::size_t(3 * (loopNumber - 1)) + basePosition - 1];
    return BaseExtent{layer.start, loop.u32("Length") / SAMPLES_PER_SECTOR, layer.sizeMB * SECTORS_PER_MB};
}

// Treats a loop of length 0 as having no base, where getBaseLayer still names its layer so that a
// first recording can be written there.
std::optional<BaseExtent> LooperDisk::getBaseAddress(std::size_t slot, int loopNumber) {
    if (loopNumber != 1 && loopNumber != 2)
        throw diskio::ContractError("Loop number must be 1 or 2, not " + std::to_string(loopNumber));
    const NamedItems h = getSlotHeader(slot);
    if (h.rec("Loop").at(loopNumber - 1).rec().u32("Length") == 0) return std::nullopt;
    return baseLayerOf(h, loopNumber);
}

Generator<Bytes> LooperDisk::getBaseReadIterator(std::size_t slot, int loopNumber,
                                                 std::uint64_t chunkSizeSectors) {
    const std::optional<BaseExtent> extent = getBaseAddress(slot, loopNumber);
    // A chunk size of 0 would never advance pos, so it ends the sequence at once.
    if (!extent || chunkSizeSectors == 0) co_return;
    for (std::uint64_t pos = 0; pos < extent->length;) {
        // The last chunk shrinks to what is left: 10 sectors in chunks of 4 come out as 4, 4 and
        // 2.
        const std::uint64_t n = std::min(extent->length, pos + chunkSizeSectors) - pos;
        co_yield readRawSectors(extent->start + pos, n);
        pos += n;
    }
}

// Each view points into one buffer that the next step overwrites and the end of the generator
// frees, so a caller that keeps data must copy it first. getBaseReadIterator hands out separate
// Bytes instead.
Generator<ByteView> LooperDisk::readBaseChunks(std::size_t slot, int loopNumber,
                                               std::uint64_t chunkSizeSectors) {
    const std::optional<BaseExtent> extent = getBaseAddress(slot, loopNumber);
    if (!extent || chunkSizeSectors == 0) co_return;
    // The chunks start on a page boundary inside the buffer: the system copies into such memory faster, and
    // whoever scans a chunk with wide loads splits none of them across cache lines. The buffer is not cleared
    // first: a view only ever shows bytes that a read has just put there.
    constexpr std::size_t PAGE = 4096;
    const std::uint64_t chunkBytes = std::min(extent->length, chunkSizeSectors) * SECTOR_SIZE;
    const std::unique_ptr<std::uint8_t[]> buffer(new std::uint8_t[std::size_t(chunkBytes) + PAGE]);
    // An address 16 bytes past a page boundary gives a skip of 4080; the outer remainder turns
    // 4096 into 0 for an aligned one. The extra PAGE bytes in the allocation make room for the
    // skip.
    const std::size_t skip = (PAGE - reinterpret_cast<std::uintptr_t>(buffer.get()) % PAGE) % PAGE;
    std::uint8_t* chunk = buffer.get() + skip;
    for (std::uint64_t pos = 0; pos < extent->length;) {
        const std::uint64_t n = std::min(extent->length, pos + chunkSizeSectors) - pos;
        {
            // The inner block releases the mutex before the yield; otherwise it would stay locked
            // while the caller works on the chunk, blocking other access to the disk.
            std::lock_guard lock(deviceMutex_);
            OurDisk->readInto(extent->start + pos + PARTITION_START, n, chunk);
        }
        co_yield ByteView(chunk, std::size_t(n * SECTOR_SIZE));
        pos += n;
    }
}

Generator<std::uint64_t> LooperDisk::doBaseWriteWithIterator(std::size_t slot, int loopNumber,
                                                             Generator<Bytes> source) {
    const std::optional<BaseExtent> extent = getBaseAddress(slot, loopNumber);
    // A loop without a base reports 0 bytes written, and source is never started.
    if (!extent) {
        co_yield 0;
        co_return;
    }
    auto steps = writeChunks(*this, *extent, std::move(source));
    // Tests whether a value came, not whether it is nonzero, so the first position, 0, does not
    // end the loop.
    while (auto v = steps.next())
        co_yield *v;
}

std::optional<BaseExtent> LooperDisk::getBaseLayer(std::size_t slot, int loopNumber) {
    return baseLayerOf(getSlotHeader(slot), loopNumber);
}

// Here a missing layer is an error, unlike in doBaseWriteWithIterator, which reports 0 bytes.
Generator<std::uint64_t> LooperDisk::doBaseLayerWriteWithIterator(std::size_t slot, int loopNumber,
                                                                  Generator<Bytes> source) {
    const std::optional<BaseExtent> extent = getBaseLayer(slot, loopNumber);
    if (!extent)
        throw diskio::ContractError("The header of slot " + std::to_string(slot) +
                                    " names no layer for loop " + std::to_string(loopNumber));
    auto steps = writeChunks(*this, *extent, std::move(source));
    while (auto v = steps.next())
        co_yield *v;
}

Generator<std::uint64_t> LooperDisk::writeIntoLayer(BaseExtent layer, Generator<Bytes> source) {
    return writeChunks(*this, layer, std::move(source));
}

// Yields the start of each chunk, in sectors from the start of the extent, once it is written, and
// finally the total byte count, so the last value has another unit than those before it. The limit
// is the layer's capacity, not the current length of the loop. Chunks written before an exception
// stay on the card.
Generator<std::uint64_t> LooperDisk::writeChunks(LooperDisk& disk, BaseExtent extent,
                                                 Generator<Bytes> source) {
    std::uint64_t pos = 0, bytecount = 0;
    while (auto chunk = source.next()) {
        // pos advances by whole sectors only. After a 1000-byte chunk it would move by 1 although
        // 2 sectors were touched, so a further chunk would overwrite the tail.
        if (bytecount % SECTOR_SIZE != 0)
            throw diskio::ContractError("Only the last chunk of a base write may end inside a sector");
        // Rounded up, so a partly filled last sector counts against the capacity.
        const std::uint64_t sectors = (chunk->size() + SECTOR_SIZE - 1) / SECTOR_SIZE;
        if (pos >= extent.capacity || pos + sectors > extent.capacity)
            throw DataTooLarge("Attempt to write more data than space available in slot");
        disk.writeRawSectors(extent.start + pos, *chunk);
        co_yield pos;
        pos += chunk->size() / SECTOR_SIZE;
        bytecount += chunk->size();
    }
    co_yield bytecount;
}

void LooperDisk::writeSuperBlock(const NamedItems& superBlock) {
    diskio::logf("Writing superblock to %08x", unsigned(SECTOR_SUPERBLOCK_OFFSET));
    diskio::logLine(superBlock.toString());
    writeRawSectors(SECTOR_SUPERBLOCK_OFFSET, convertSuperBlockToData(superBlock));
    flush();
}

void LooperDisk::writeSlotHeader(std::size_t slot, const NamedItems& slotHeader) {
    // One read of the slots-info block serves both the address check and the current header.
    const std::uint32_t first = getSlotHeaderSizeAndAddress(slot).u32("FirstSector");
    const NamedItems current = parseSlotHeaderBlock(readRawSectors(first, 1));
    // The listed address, the header on the card and the new header must agree on the address, and
    // both headers on the size. This keeps a header taken from another slot, or one with a changed
    // size, from being written here.
    if (current.u32("ThisAddress") != first || slotHeader.u32("ThisAddress") != first ||
        current.u32("MBLength") != slotHeader.u32("MBLength"))
        throw diskio::ContractError("Slot header does not match slot " + std::to_string(slot) +
                                    " on the card");
    writeRawSectors(first, convertSlotHeaderToData(slotHeader));
    flush();
}

void LooperDisk::setLooperName(const std::string& name) {
    NamedItems sb = getSuperBlock();
    Bytes b = bytesOf(name);
    // Cuts longer names to 16 bytes and fills shorter ones with zeros, the exact width of the
    // field.
    b.resize(16, 0);
    sb["LooperName"] = b;
    writeRawSectors(SECTOR_SUPERBLOCK_OFFSET, convertSuperBlockToData(sb));
    flush();
}

// Not a coroutine itself: size and version are read during this call, so their errors appear here,
// while the writing waits until values are taken. The version comes from the present superblock,
// which must therefore parse. numOfPresets is used as the total number of slots.
Generator<int> LooperDisk::format(std::uint32_t numOfPresets, std::optional<int>) {
    const std::uint64_t slotSize = getSlotSizeInMB(numOfPresets);
    return formatDisk(*this, std::uint32_t(slotSize), numOfPresets, getVersionNum());
}

void LooperDisk::flush() {
    std::lock_guard lock(deviceMutex_);
    OurDisk->flush();
}

void LooperDisk::sync() {
    std::lock_guard lock(deviceMutex_);
    OurDisk->sync();
}

void LooperDisk::dropCachedSectors(std::uint64_t startSector, std::uint64_t count) {
    std::lock_guard lock(deviceMutex_);
    // Flushed first, so that pending writes go out before the cached copies are dropped.
    OurDisk->flush();
    OurDisk->dropCachedSectors(startSector + PARTITION_START, count);
}

void LooperDisk::closeDisk() {
    diskio::logLine("CLOSE: " + OurDisk->kind());
    std::lock_guard lock(deviceMutex_);
    OurDisk->closeDisk();
}

// With 2048 sectors per MB, 2048 stays as it is and 2049 becomes 4096.
std::uint64_t LooperDisk::roundUpToMBBoundary(std::uint64_t s) {
    return (s % SECTORS_PER_MB == 0) ? s : (s / SECTORS_PER_MB + 1) * SECTORS_PER_MB;
}

// The reverse of layerSizeMB for a loop-1 layer of 1 MB; the two formulas must change together.
std::uint64_t LooperDisk::minimumSlotMB(std::uint64_t multiplier) {
    return PADDING_START_OF_SLOT_IN_MB + 3 * (multiplier + 1);
}

// Counted from the start of the device, with PARTITION_START included, unlike the addresses stored
// in slot headers.
std::uint64_t LooperDisk::firstSlotSector() {
    return roundUpToMBBoundary(PARTITION_START + SECTORS_PER_MB);
}

// Splits the space behind firstSlotSector evenly and rounds down to whole MB: 100 MB among 7 slots
// gives 14 MB each. Returns 0 when the device is too small or reports no size.
std::uint64_t LooperDisk::getSlotSizeInMB(std::uint64_t numberOfSlots) {
    if (numberOfSlots == 0) throw diskio::ContractError("A card needs at least one slot");
    std::int64_t size = 0;
    {
        std::lock_guard lock(deviceMutex_);
        size = OurDisk->getSize();
    }
    const std::uint64_t totalSectors = size > 0 ? std::uint64_t(size) / SECTOR_SIZE : 0;
    const std::uint64_t firstSlot = firstSlotSector();
    if (totalSectors <= firstSlot) return 0;
    return ((totalSectors - firstSlot) / numberOfSlots) / SECTORS_PER_MB;
}
