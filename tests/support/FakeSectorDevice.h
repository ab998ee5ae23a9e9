// An in-memory SectorDevice for tests: sparse sectors (unwritten ones read as zeros), a fixed
// capacity, the same write gate as a real device, a record of every write and of every call in order,
// and failures on demand (the Nth read or write from now, a write that a test picks, or a corrupted
// sector). Written sectors are pending, as in a system's cache, until flush puts them on the medium:
// reads see them, and a power cut (dropWritesAfter) loses them, so a missing flush shows.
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
#include <functional>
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
    // One call, in the order made: a read, a write (refused and failed ones included), a flush.
    struct Event {
        enum Kind { Read, Write, Flush } kind;
        std::uint64_t start = 0; // absolute sector (reads and writes)
        std::uint64_t count = 0; // sectors
        bool failed = false;     // the call failed (or, for a write, was refused)
    };

    explicit FakeSectorDevice(std::int64_t sizeBytes = std::int64_t(256) << 20, std::string name = "fake")
        : size_(sizeBytes), name_(std::move(name)) {}

    // --- SectorDevice ---
    Bytes readData(std::uint64_t start, std::uint64_t count) override {
        ++readCalls;
        events.push_back({Event::Read, start, count, true});
        if (closed) throw diskio::IOError(EBADF, "read from a closed " + toString());
        if (failReadIn_ && --failReadIn_ == 0) throw diskio::IOError(EIO, "injected read failure");
        if (count > capacitySectors() || start > capacitySectors() - count)
            throw diskio::IOError(EIO, "read past the end of " + toString());
        events.back().failed = false;
        return peek(start, count);
    }

    void writeData(std::uint64_t start, ByteView data) override {
        ++writeCalls;
        const std::uint64_t count = (data.size() + SECTOR - 1) / SECTOR;
        events.push_back({Event::Write, start, count, true});
        if (!gate_) throw diskio::ContractError("Write refused: " + toString() + " is not open for writing");
        if (closed) throw diskio::IOError(EBADF, "write to a closed " + toString());
        if (failWriteIn_ && --failWriteIn_ == 0) throw diskio::IOError(EIO, "injected write failure");
        if (failWhen_ && failWhen_(start, data)) throw diskio::IOError(EIO, "injected write failure");
        if (count > capacitySectors() || start > capacitySectors() - count)
            throw diskio::IOError(ENOSPC, "write past the end of " + toString());
        events.back().failed = false;
        if (!cut_ && keepWrites_ >= 0 && keepWrites_-- == 0) {
            // The power is gone: what was not flushed is lost, the call returns as if all went well, and
            // nothing reaches the card from now on.
            cut_ = true;
            pending_.clear();
        }
        if (cut_) {
            ++droppedWrites;
            return;
        }
        writes.push_back({start, Bytes(data.begin(), data.end())});
        store(pending_, start, data);
    }

    void setSafeToWrite(bool flag) override { gate_ = flag; }
    bool SafeToWrite() const override { return gate_; }
    void flush() override {
        ++flushes;
        events.push_back({Event::Flush});
        if (cut_) return;
        for (const auto& [k, v] : pending_)
            sectors_[k] = v;
        pending_.clear();
    }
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
    // Every write for which `when` answers true fails with an IOError and writes nothing (empty: none).
    void failWriteWhen(std::function<bool(std::uint64_t start, ByteView data)> when) {
        failWhen_ = std::move(when);
    }
    // A power cut: the next n writes from now are accepted; at the one after them the power goes: every
    // write not yet flushed is lost, and that write and every later one is silently dropped (no error;
    // reads still answer, with what the card holds).
    void dropWritesAfter(int n) { keepWrites_ = n; }
    bool powerCut() const { return cut_; }
    // A device holding the same sectors (pending ones included, as the system would write them out), with a
    // fresh write gate and no record of writes: the card as the next program to open it finds it.
    std::unique_ptr<FakeSectorDevice> clone() const {
        auto copy = std::make_unique<FakeSectorDevice>(size_, name_);
        copy->sectors_ = sectors_;
        for (const auto& [k, v] : pending_)
            copy->sectors_[k] = v;
        return copy;
    }
    // Whether two devices hold the same bytes (unwritten sectors read as zeros).
    bool sameContents(const FakeSectorDevice& other) const {
        return size_ == other.size_ && differingSectors(other).empty();
    }
    // The absolute sectors whose bytes differ between two devices (unwritten sectors read as zeros).
    std::vector<std::uint64_t> differingSectors(const FakeSectorDevice& other) const {
        const std::map<std::uint64_t, Sector> mine = view(), theirs = other.view();
        std::vector<std::uint64_t> out;
        auto bytesAt = [](const std::map<std::uint64_t, Sector>& m, std::uint64_t k) {
            auto it = m.find(k);
            return it == m.end() ? Sector{} : it->second;
        };
        std::map<std::uint64_t, bool> keys;
        for (const auto& [k, v] : mine)
            keys[k] = true;
        for (const auto& [k, v] : theirs)
            keys[k] = true;
        for (const auto& [k, v] : keys)
            if (bytesAt(mine, k) != bytesAt(theirs, k)) out.push_back(k);
        return out;
    }
    // Flips every bit of one byte of an absolute sector, as a damaged card would.
    void corruptSector(std::uint64_t sector, std::size_t byte = 0) {
        if (auto it = pending_.find(sector); it != pending_.end()) it->second[byte % SECTOR] ^= 0xFF;
        sectors_[sector][byte % SECTOR] ^= 0xFF;
    }
    // Puts bytes on the medium without the gate and without recording a write (test set-up, or another
    // program changing the card behind the model's back).
    void poke(std::uint64_t start, ByteView data) {
        store(sectors_, start, data);
        for (std::size_t off = 0; off < data.size(); off += SECTOR)
            pending_.erase(start + off / SECTOR);
    }
    // The bytes of sectors as a reader sees them (pending writes included), without counting a read.
    Bytes peek(std::uint64_t start, std::uint64_t count = 1) const {
        Bytes out(count * SECTOR);
        for (std::uint64_t i = 0; i < count; ++i) {
            const Sector* from = nullptr;
            if (auto p = pending_.find(start + i); p != pending_.end())
                from = &p->second;
            else if (auto m = sectors_.find(start + i); m != sectors_.end())
                from = &m->second;
            if (from) std::memcpy(out.data() + i * SECTOR, from->data(), SECTOR);
        }
        return out;
    }
    // Whether every write so far has been flushed.
    bool allFlushed() const { return pending_.empty(); }
    void setSize(std::int64_t bytes) { size_ = bytes; }
    void clearWrites() {
        writes.clear();
        events.clear();
    }

    std::vector<Write> writes;
    std::vector<Event> events;
    int readCalls = 0;
    int writeCalls = 0; // refused and failed calls included
    int flushes = 0;
    int droppedWrites = 0;
    bool closed = false;

  private:
    std::uint64_t capacitySectors() const { return size_ > 0 ? std::uint64_t(size_) / SECTOR : 0; }

    // The sectors as a reader sees them.
    std::map<std::uint64_t, Sector> view() const {
        std::map<std::uint64_t, Sector> m = sectors_;
        for (const auto& [k, v] : pending_)
            m[k] = v;
        return m;
    }

    // A partial last sector keeps the rest of its old bytes, like a byte-addressed file would.
    void store(std::map<std::uint64_t, Sector>& into, std::uint64_t start, ByteView data) {
        for (std::size_t off = 0; off < data.size(); off += SECTOR) {
            const std::uint64_t k = start + off / SECTOR;
            auto it = into.find(k);
            if (it == into.end()) {
                // A partial sector starts from what a reader sees there now.
                Sector fresh{};
                const Bytes now = peek(k);
                std::memcpy(fresh.data(), now.data(), SECTOR);
                it = into.emplace(k, fresh).first;
            }
            std::memcpy(it->second.data(), data.data() + off, std::min(SECTOR, data.size() - off));
        }
    }

    std::int64_t size_;
    std::string name_;
    bool gate_ = false;
    int failReadIn_ = 0;
    int failWriteIn_ = 0;
    std::function<bool(std::uint64_t, ByteView)> failWhen_;
    int keepWrites_ = -1;
    bool cut_ = false;
    std::map<std::uint64_t, Sector> sectors_; // on the medium
    std::map<std::uint64_t, Sector> pending_; // written, not yet flushed
};

// A SectorDevice that forwards to a fake device owned elsewhere.
class BorrowedDevice : public SectorDevice {
  public:
    explicit BorrowedDevice(FakeSectorDevice& d) : d_(d) {}
    Bytes readData(std::uint64_t start, std::uint64_t count) override { return d_.readData(start, count); }
    void writeData(std::uint64_t start, ByteView data) override { d_.writeData(start, data); }
    void setSafeToWrite(bool flag) override { d_.setSafeToWrite(flag); }
    bool SafeToWrite() const override { return d_.SafeToWrite(); }
    void flush() override { d_.flush(); }
    void closeDisk() override { d_.closeDisk(); }
    std::int64_t getSize() override { return d_.getSize(); }
    std::string toString() const override { return d_.toString(); }
    std::string kind() const override { return d_.kind(); }

  private:
    FakeSectorDevice& d_;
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
