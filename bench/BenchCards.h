// Card images for the benchmarks: sparse images whose chosen loops are recorded and filled with a busy
// 24-bit pattern, written straight into the image file. They go with the Card.
#pragma once

#include "CardImage.h"
#include "LooperFormatConstants.h"

#include <algorithm>
#include <cstdint>
#include <fcntl.h>
#include <memory>
#include <stdexcept>
#include <unistd.h>
#include <utility>
#include <vector>

namespace benchcards {

using namespace LooperFormatConstants;

constexpr std::uint64_t FRAMES_PER_MINUTE = 44100 * 60;

// Records a loop of `frames` frames in the slot's header and fills its base extent with a busy pattern.
inline void recordLoop(LooperDisk& disk, int fd, int slot, int loop, std::uint64_t frames) {
    NamedItems h = disk.getSlotHeader(std::size_t(slot));
    NamedItems& rec = h.rec("Loop").at(loop - 1).rec();
    rec["Length"] = std::uint32_t(frames * 2);
    rec["BasePosition"] = 1u;
    h.bits("Flags").set("AudioRec", 1);
    disk.writeSlotHeader(std::size_t(slot), h);
    const auto extent = disk.getBaseAddress(std::size_t(slot), loop);
    if (!extent || extent->length > extent->capacity)
        throw std::runtime_error("the loop does not fit its layer");
    static std::vector<std::uint8_t> pattern = [] {
        std::vector<std::uint8_t> p(8 << 20);
        std::uint32_t x = 12345;
        for (std::size_t k = 0; k + 4 <= p.size(); k += 4) {
            x = x * 1664525u + 1013904223u;
            // 24-bit values, a slow swell under the noise.
            const std::int32_t v = std::int32_t(x >> 9) - (1 << 22);
            writeBE32(p.data() + k, std::uint32_t(v / (1 + int(k >> 20))));
        }
        return p;
    }();
    const std::uint64_t bytes = extent->length * 512;
    const off_t at = off_t((PARTITION_START + extent->start) * 512);
    for (std::uint64_t done = 0; done < bytes;) {
        const std::size_t n = std::size_t(std::min<std::uint64_t>(pattern.size(), bytes - done));
        if (::pwrite(fd, pattern.data(), n, at + off_t(done)) != ssize_t(n))
            throw std::runtime_error("pwrite failed");
        done += n;
    }
}

struct Card {
    std::unique_ptr<CardImage> image;
    std::vector<std::pair<int, int>> loops; // (slot, loop)
};

// Ten presets (11 slots with the Blank Canvas) large enough for `minutes`-minute loops in both loops of
// every preset, whatever multiplier formatDisk gives the slot.
inline Card makeCard(int minutes, const std::vector<std::pair<int, int>>& loops, int presets) {
    const std::uint64_t frames = std::uint64_t(minutes) * FRAMES_PER_MINUTE;
    const std::uint64_t loopMB = frames * 8 / (1 << 20) + 2;
    const std::uint32_t slotMB = std::uint32_t(3 + 7 * 3 * loopMB);
    Card c;
    c.image = std::make_unique<CardImage>(CardImage::formatted(
        CardImage::PARTITION_BYTES + (std::uint64_t(presets + 1) * slotMB + 1) * CardImage::MiB,
        std::uint32_t(presets + 1), slotMB));
    auto disk = c.image->open();
    if (!disk->isFormatted()) throw std::runtime_error("the card image is not recognised");
    const int fd = ::open(c.image->path().c_str(), O_RDWR | O_CLOEXEC);
    for (const auto& [slot, loop] : loops)
        recordLoop(*disk, fd, slot, loop, frames);
    ::fsync(fd);
    ::close(fd);
    disk->closeDisk();
    c.loops = loops;
    return c;
}

inline std::vector<std::pair<int, int>> everyLoopOf(int presets) {
    std::vector<std::pair<int, int>> out;
    for (int slot = 1; slot <= presets; ++slot)
        for (int loop = 1; loop <= 2; ++loop)
            out.push_back({slot, loop});
    return out;
}

} // namespace benchcards
