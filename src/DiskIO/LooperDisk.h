// The looper-format view of one sector device: partition-relative addressing, recognition,
// the write gate, the metadata blocks, slot geometry and chunked transfer of a loop's base.
// Nothing is cached: every operation reads the blocks it needs again. Each call to the device is
// serialised, so one LooperDisk may be read from a background thread while the owner uses it.
#pragma once

#include "Bytes.h"
#include "DiskErrors.h"
#include "Generator.h"
#include "NamedItems.h"
#include "SectorDevice.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct BaseExtent {
    std::uint64_t start;    // partition sector of the base layer
    std::uint64_t length;   // recorded length in sectors (Length / 128)
    std::uint64_t capacity; // the layer's size in sectors
    bool operator==(const BaseExtent&) const = default;
};

struct Layer {
    std::uint64_t start;  // partition sector
    std::uint64_t sizeMB; // size in MB
    bool operator==(const Layer&) const = default;
};

class LooperDisk {
  public:
    explicit LooperDisk(std::unique_ptr<SectorDevice> device);

    SectorDevice& device() { return *OurDisk; }

    bool isFormatted();
    NamedItems getSuperBlock();
    NamedItems getSlotsInfo();
    std::uint32_t getVersionNum();
    NamedItems getSlotHeaderSizeAndAddress(std::size_t slotNumber);
    NamedItems getSlotHeader(std::size_t slotNumber);

    // The slot header sector as the card holds it (its checksum unchecked) and where it lies.
    struct HeaderBlock {
        std::uint64_t sector; // partition sector
        Bytes bytes;
    };
    HeaderBlock readSlotHeaderBlock(std::size_t slotNumber);

    // Six layers: entries 0..2 are loop 1's, 3..5 loop 2's. Empty when the header describes no
    // valid layer (MBLength below 3).
    std::vector<Layer> getLayerStartAddresses(std::size_t slot, std::optional<std::uint32_t> multiplier = {});
    // The same worked out from a header in hand (ThisAddress, MBLength and Multiplier, or the multiplier
    // given): the layer formula of the card.
    static std::vector<Layer> layersOf(const NamedItems& header,
                                       std::optional<std::uint32_t> multiplier = {});
    // The layer that a header's BasePosition and Multiplier name for a loop (1 or 2), whatever its
    // Length says; absent when it names none. BaseExtent::length is the Length's whole sectors.
    static std::optional<BaseExtent> baseLayerOf(const NamedItems& header, int loopNumber);
    std::optional<BaseExtent> getBaseAddress(std::size_t slot, int loopNumber);
    // The layer that the header's BasePosition and Multiplier name for a loop, whatever its Length
    // says: a loop being written has Length 0 on the card until its audio is complete. Absent when
    // the header names no layer (BasePosition 0 or above 3, MBLength below 3).
    std::optional<BaseExtent> getBaseLayer(std::size_t slot, int loopNumber);

    // The recorded base of a loop in chunks of chunkSizeSectors (the last one shorter), each in a buffer of
    // its own that the caller may keep.
    Generator<Bytes> getBaseReadIterator(std::size_t slot, int loopNumber, std::uint64_t chunkSizeSectors);
    // The same chunks as views into one buffer that the reader owns and fills again for every chunk, so that
    // reading a loop costs what reading its sectors costs: a view is valid until the next chunk is asked for.
    Generator<ByteView> readBaseChunks(std::size_t slot, int loopNumber, std::uint64_t chunkSizeSectors);
    // Writes the chunks one after another from the start of the base layer; produces each chunk's
    // sector offset and, last, the total bytes written. Does not flush.
    Generator<std::uint64_t> doBaseWriteWithIterator(std::size_t slot, int loopNumber,
                                                     Generator<Bytes> source);
    // The same into the layer of getBaseLayer, so the audio can go onto the card before the header
    // claims it. A header that names no layer is refused (diskio::ContractError) before any write.
    Generator<std::uint64_t> doBaseLayerWriteWithIterator(std::size_t slot, int loopNumber,
                                                          Generator<Bytes> source);

    // Writes the chunks one after another from the start of `layer` (worked out by the caller, for instance
    // with baseLayerOf from a header it is about to write); produces each chunk's sector offset and, last,
    // the total bytes written. Does not flush. Fails with DataTooLarge before writing a chunk that does
    // not fit the rest of the layer.
    Generator<std::uint64_t> writeIntoLayer(BaseExtent layer, Generator<Bytes> source);

    Bytes readRawSectors(std::uint64_t startSector, std::uint64_t sectorsToRead);
    // The same into `buffer`, which is resized to the sectors read and keeps its memory from call to call.
    void readRawSectorsInto(std::uint64_t startSector, std::uint64_t sectorsToRead, Bytes& buffer);
    void writeRawSectors(std::uint64_t startSector, ByteView data);
    void writeSuperBlock(const NamedItems& superBlock);
    void writeSlotHeader(std::size_t slot, const NamedItems& slotHeader);
    void setLooperName(const std::string& name);

    Generator<int> format(std::uint32_t numOfPresets, std::optional<int> defaultPreset = {});
    void flush();
    // The same, a failure thrown (SectorDevice::sync).
    void sync();
    // Flushes and drops the system's cached copy of the partition sectors [start, start + count), so
    // they can be read back from the medium (SectorDevice::dropCachedSectors).
    void dropCachedSectors(std::uint64_t startSector, std::uint64_t count);
    void closeDisk();

    static std::uint64_t roundUpToMBBoundary(std::uint64_t sectorAddress);
    // The size in MB of each of a loop's three layers (loopNumber 1 or 2) in a slot of mbLength MB
    // whose header stores the given multiplier: loop 1's are (MBLength - 3) / (multiplier + 1) / 3
    // MB, each division rounded down, and loop 2's multiplier times that. 0 when the slot is too
    // small for any layer.
    static std::uint64_t layerSizeMB(std::uint64_t mbLength, std::uint64_t multiplier, int loopNumber);
    // The smallest slot, in MB, in which each of loop 1's layers gets at least 1 MB with the multiplier (the
    // inverse of layerSizeMB): 3 + 3 x (multiplier + 1).
    static std::uint64_t minimumSlotMB(std::uint64_t multiplier);
    // The absolute sector at which the first slot of a card begins: the MB boundary after the partition's
    // first MB (the superblock and the slots-info block).
    static std::uint64_t firstSlotSector();
    std::uint64_t getSlotSizeInMB(std::uint64_t numberOfSlots);

    std::string toString() const;

  private:
    static Generator<std::uint64_t> writeChunks(LooperDisk& disk, BaseExtent extent, Generator<Bytes> source);

    std::unique_ptr<SectorDevice> OurDisk;
    std::mutex deviceMutex_;
};
