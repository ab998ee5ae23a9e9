// A disk addressed in absolute 512-byte sectors. Implemented by PhysicalDisk (a local block
// device or image file) and RemoteDisk (the sector server's client).
#pragma once

#include "Bytes.h"

#include <algorithm>
#include <cstdint>
#include <string>

class SectorDevice {
  public:
    virtual ~SectorDevice() = default;

    // Exactly count * 512 bytes from the absolute sector start; throws diskio::IOError when the
    // device ends first.
    virtual Bytes readData(std::uint64_t start, std::uint64_t count) = 0;
    // The same into `out`, which holds count * 512 bytes: a device that can read in place overrides it
    // so that a caller reading a loop chunk by chunk reuses one buffer.
    virtual void readInto(std::uint64_t start, std::uint64_t count, std::uint8_t* out) {
        const Bytes data = readData(start, count);
        std::copy(data.begin(), data.end(), out);
    }
    // Writes the bytes at the absolute sector start; throws diskio::ContractError while the
    // write gate is closed, without writing anything.
    virtual void writeData(std::uint64_t start, ByteView data) = 0;
    virtual void setSafeToWrite(bool flag) = 0;
    virtual bool SafeToWrite() const = 0;
    virtual void flush() = 0;
    // Pushes everything written so far to the medium, as flush does, but a failure is thrown
    // (diskio::IOError) rather than only reported: what depends on the data being there (a header that
    // claims the audio) waits for this.
    virtual void sync() { flush(); }
    // Pushes everything written so far to the medium and drops any copy of the sectors
    // [start, start + count) the system keeps in memory, so the next read of them comes from the
    // medium itself (used to verify a write). Throws diskio::IOError when the data cannot be pushed
    // to the medium. A device without a cache of its own does nothing.
    virtual void dropCachedSectors(std::uint64_t start, std::uint64_t count) {
        (void)start;
        (void)count;
    }
    virtual void closeDisk() = 0;
    // Capacity in bytes.
    virtual std::int64_t getSize() = 0;

    // Text form for diagnostics, e.g. PhysicalDisk('sdb').
    virtual std::string toString() const = 0;
    // The kind of device, as the close line names it.
    virtual std::string kind() const = 0;
};
