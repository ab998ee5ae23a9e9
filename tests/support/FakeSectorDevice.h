// An in-memory SectorDevice for tests: sparse sectors (unwritten ones read as zeros), a fixed
// capacity, the same write gate as a real device, a record of every write, and failures on
// demand (the Nth read or write from now, or a corrupted sector).
#pragma once

#include "DiskErrors.h"
#include "DiskSectorLayout.h"
#include "LooperDisk.h"
#include "SectorDevice.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

class FakeSectorDevice : public SectorDevice {
  public:
    static constexpr std::size_t SECTOR = 512;
    using Sector = std::array<std::uint8_t, SECTOR>;

    struct Write {
        std::uint64_t start; // absolute sector
        Bytes data;
    };

    explicit FakeSectorDevice(std::int64_t sizeBytes = std::int64_t(256) << 20, std::string name = "fake")
        : size_(sizeBytes), name_(std::move(name)) {}

    // --- SectorDevice ---
    Bytes readData(std::uint64_t start, std::uint64_t count) override {
        ++readCalls;
        if (closed) throw diskio::IOError(EBADF, "read from a closed " + toString());
        if (failReadIn_ && --failReadIn_ == 0) throw diskio::IOError(EIO, "injected read failure");
        if (count > capacitySectors() || start > capacitySectors() - count)
            throw diskio::IOError(EIO, "read past the end of " + toString());
        Bytes out(count * SECTOR);
        for (std::uint64_t i = 0; i < count; ++i) {
            auto it = sectors_.find(start + i);
            if (it != sectors_.end()) std::memcpy(out.data() + i * SECTOR, it->second.data(), SECTOR);
        }
        return out;
    }

    void writeData(std::uint64_t start, ByteView data) override {
        ++writeCalls;
        if (!gate_) throw diskio::ContractError("Write refused: " + toString() + " is not open for writing");
        if (closed) throw diskio::IOError(EBADF, "write to a closed " + toString());
        if (failWriteIn_ && --failWriteIn_ == 0) throw diskio::IOError(EIO, "injected write failure");
        const std::uint64_t count = (data.size() + SECTOR - 1) / SECTOR;
        if (count > capacitySectors() || start > capacitySectors() - count)
            throw diskio::IOError(ENOSPC, "write past the end of " + toString());
        if (keepWrites_ >= 0 && keepWrites_-- == 0) {
            // The power is gone: the call returns as if all went well, and nothing reaches the card.
            keepWrites_ = 0;
            ++droppedWrites;
            return;
        }
        writes.push_back({start, Bytes(data.begin(), data.end())});
        store(start, data);
    }

    void setSafeToWrite(bool flag) override { gate_ = flag; }
    bool SafeToWrite() const override { return gate_; }
    void flush() override { ++flushes; }
    void closeDisk() override {
        flush();
        closed = true;
    }
    std::int64_t getSize() override { return size_; }
    std::string toString() const override { return "FakeSectorDevice('" + name_ + "')"; }
    std::string kind() const override { return "FakeSectorDevice"; }

    // --- test controls ---
    // The nth readData / writeData call from now (1 = the next one) fails with an IOError;
    // 0 cancels. The failing call reads or writes nothing.
    void failRead(int nth) { failReadIn_ = nth; }
    void failWrite(int nth) { failWriteIn_ = nth; }
    // A power cut: the next n writes from now reach the card, every one after them is silently dropped
    // (no error; reads still answer with what the card holds). Negative: writes are kept again.
    void dropWritesAfter(int n) { keepWrites_ = n; }
    // A device holding the same sectors, with a fresh write gate and no record of writes: the card as
    // the next program to open it finds it.
    std::unique_ptr<FakeSectorDevice> clone() const {
        auto copy = std::make_unique<FakeSectorDevice>(size_, name_);
        copy->sectors_ = sectors_;
        return copy;
    }
    // Whether two devices hold the same bytes (unwritten sectors read as zeros).
    bool sameContents(const FakeSectorDevice& other) const {
        auto nonZero = [](const std::map<std::uint64_t, Sector>& m) {
            std::map<std::uint64_t, Sector> out;
            for (const auto& [k, v] : m)
                if (std::any_of(v.begin(), v.end(), [](std::uint8_t b) { return b != 0; })) out.emplace(k, v);
            return out;
        };
        return size_ == other.size_ && nonZero(sectors_) == nonZero(other.sectors_);
    }
    // The absolute sectors whose bytes differ between two devices (unwritten sectors read as zeros).
    std::vector<std::uint64_t> differingSectors(const FakeSectorDevice& other) const {
        std::vector<std::uint64_t> out;
        auto bytesAt = [](const std::map<std::uint64_t, Sector>& m, std::uint64_t k) {
            auto it = m.find(k);
            return it == m.end() ? Sector{} : it->second;
        };
        std::map<std::uint64_t, bool> keys;
        for (const auto& [k, v] : sectors_)
            keys[k] = true;
        for (const auto& [k, v] : other.sectors_)
            keys[k] = true;
        for (const auto& [k, v] : keys)
            if (bytesAt(sectors_, k) != bytesAt(other.sectors_, k)) out.push_back(k);
        return out;
    }
    // Flips every bit of one byte of an absolute sector, as a damaged card would.
    void corruptSector(std::uint64_t sector, std::size_t byte = 0) {
        sectors_[sector][byte % SECTOR] ^= 0xFF;
    }
    // Puts bytes on the device without the gate and without recording a write (test set-up).
    void poke(std::uint64_t start, ByteView data) { store(start, data); }
    // The bytes of sectors as stored, without counting a read.
    Bytes peek(std::uint64_t start, std::uint64_t count = 1) const {
        Bytes out(count * SECTOR);
        for (std::uint64_t i = 0; i < count; ++i) {
            auto it = sectors_.find(start + i);
            if (it != sectors_.end()) std::memcpy(out.data() + i * SECTOR, it->second.data(), SECTOR);
        }
        return out;
    }
    void setSize(std::int64_t bytes) { size_ = bytes; }
    void clearWrites() { writes.clear(); }

    std::vector<Write> writes;
    int readCalls = 0;
    int writeCalls = 0; // refused and failed calls included
    int flushes = 0;
    int droppedWrites = 0;
    bool closed = false;

  private:
    std::uint64_t capacitySectors() const { return size_ > 0 ? std::uint64_t(size_) / SECTOR : 0; }

    // A partial last sector keeps the rest of its old bytes, like a byte-addressed file would.
    void store(std::uint64_t start, ByteView data) {
        for (std::size_t off = 0; off < data.size(); off += SECTOR) {
            Sector& s = sectors_[start + off / SECTOR];
            std::memcpy(s.data(), data.data() + off, std::min(SECTOR, data.size() - off));
        }
    }

    std::int64_t size_;
    std::string name_;
    bool gate_ = false;
    int failReadIn_ = 0;
    int failWriteIn_ = 0;
    int keepWrites_ = -1;
    std::map<std::uint64_t, Sector> sectors_;
};

// A looper disk over a fake device laid out by formatDisk: numberOfSlots slots of slotSizeInMB
// (0: the size getSlotSizeInMB gives). The gate is left open, as after recognition, and the
// record of writes is cleared so a test sees only its own writes.
struct FakeCard {
    std::unique_ptr<LooperDisk> disk;
    FakeSectorDevice* device; // owned by disk
};

inline FakeCard makeFakeCard(std::int64_t sizeBytes, std::uint32_t numberOfSlots,
                             std::uint32_t slotSizeInMB = 0, std::uint32_t versionNum = 1) {
    auto owned = std::make_unique<FakeSectorDevice>(sizeBytes);
    FakeSectorDevice* dev = owned.get();
    auto disk = std::make_unique<LooperDisk>(std::move(owned));
    dev->setSafeToWrite(true);
    const auto size = slotSizeInMB ? slotSizeInMB : std::uint32_t(disk->getSlotSizeInMB(numberOfSlots));
    auto steps = DiskSectorLayout::formatDisk(*disk, size, numberOfSlots, versionNum);
    while (steps.next()) {
    }
    dev->clearWrites();
    dev->readCalls = dev->writeCalls = dev->flushes = 0;
    return {std::move(disk), dev};
}
