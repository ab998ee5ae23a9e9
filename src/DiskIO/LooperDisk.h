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

    // Six layers: entries 0..2 are loop 1's, 3..5 loop 2's. Empty when the header describes no
    // valid layer (MBLength below 3).
    std::vector<Layer> getLayerStartAddresses(std::size_t slot, std::optional<std::uint32_t> multiplier = {});
    std::optional<BaseExtent> getBaseAddress(std::size_t slot, int loopNumber);

    Generator<Bytes> getBaseReadIterator(std::size_t slot, int loopNumber, std::uint64_t chunkSizeSectors);
    // Writes the chunks one after another from the start of the base layer; produces each chunk's
    // sector offset and, last, the total bytes written. Does not flush.
    Generator<std::uint64_t> doBaseWriteWithIterator(std::size_t slot, int loopNumber,
                                                     Generator<Bytes> source);

    Bytes readRawSectors(std::uint64_t startSector, std::uint64_t sectorsToRead);
    void writeRawSectors(std::uint64_t startSector, ByteView data);
    void writeSuperBlock(const NamedItems& superBlock);
    void writeSlotHeader(std::size_t slot, const NamedItems& slotHeader);
    void setLooperName(const std::string& name);

    Generator<int> format(std::uint32_t numOfPresets, std::optional<int> defaultPreset = {});
    void flush();
    void closeDisk();

    static std::uint64_t roundUpToMBBoundary(std::uint64_t sectorAddress);
    // The size in MB of each of a loop's three layers (loopNumber 1 or 2) in a slot of mbLength MB
    // whose header stores the given multiplier: loop 1's are (MBLength - 3) / (multiplier + 1) / 3
    // MB, each division rounded down, and loop 2's multiplier times that. 0 when the slot is too
    // small for any layer.
    static std::uint64_t layerSizeMB(std::uint64_t mbLength, std::uint64_t multiplier, int loopNumber);
    std::uint64_t getSlotSizeInMB(std::uint64_t numberOfSlots);

    std::string toString() const;

  private:
    std::unique_ptr<SectorDevice> OurDisk;
    std::mutex deviceMutex_;
};
