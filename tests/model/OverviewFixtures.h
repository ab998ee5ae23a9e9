// Shared pieces of the loop overview tests: synthetic loops as card samples, written straight onto a card
// as the looper keeps them (slot header first, then the base layer's big-endian bytes), and a reference
// overview computed frame by frame without the code under test.
#pragma once

#include "Bytes.h"
#include "LoopOverview.h"
#include "LooperDisk.h"
#include "LooperFormatConstants.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace overviewtest {

constexpr std::int32_t HIGH = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t LOW = std::numeric_limits<std::int32_t>::min();

// Interleaved samples (left, right per frame) of a signal given per frame.
inline std::vector<std::int32_t>
samplesOf(std::uint64_t frames,
          const std::function<std::pair<std::int32_t, std::int32_t>(std::uint64_t)>& f) {
    std::vector<std::int32_t> out;
    out.reserve(frames * 2);
    for (std::uint64_t i = 0; i < frames; ++i) {
        const auto [l, r] = f(i);
        out.push_back(l);
        out.push_back(r);
    }
    return out;
}

inline std::vector<std::int32_t> silence(std::uint64_t frames) {
    return samplesOf(frames, [](std::uint64_t) { return std::pair<std::int32_t, std::int32_t>{0, 0}; });
}

// Full scale, both channels: halfPeriod frames at the top, then halfPeriod at the bottom, and so on.
inline std::vector<std::int32_t> square(std::uint64_t frames, std::uint64_t halfPeriod) {
    return samplesOf(frames, [=](std::uint64_t i) {
        const std::int32_t v = (i / halfPeriod) % 2 == 0 ? HIGH : LOW;
        return std::pair{v, v};
    });
}

// A rising ramp on both channels: frame i holds start + i * step.
inline std::int32_t rampValue(std::uint64_t i, std::int32_t start, std::int32_t step) {
    return std::int32_t(std::int64_t(start) + std::int64_t(i) * step);
}
inline std::vector<std::int32_t> ramp(std::uint64_t frames, std::int32_t start, std::int32_t step) {
    return samplesOf(frames, [=](std::uint64_t i) {
        const std::int32_t v = rampValue(i, start, step);
        return std::pair{v, v};
    });
}

// The ramp on the left channel, the right one silent.
inline std::vector<std::int32_t> leftOnly(std::uint64_t frames, std::int32_t start, std::int32_t step) {
    return samplesOf(frames, [=](std::uint64_t i) {
        return std::pair<std::int32_t, std::int32_t>{rampValue(i, start, step), 0};
    });
}

inline Bytes cardBytes(const std::vector<std::int32_t>& samples) {
    Bytes out(samples.size() * 4);
    for (std::size_t k = 0; k < samples.size(); ++k)
        writeBE32(out.data() + 4 * k, std::uint32_t(samples[k]));
    return out;
}

// Frame by frame: frame i goes to column i * columns / frames.
inline LoopOverview referenceOverview(const std::vector<std::int32_t>& samples, int columns) {
    LoopOverview o;
    o.frames = samples.size() / 2;
    o.columns.resize(std::size_t(columns));
    std::vector<char> seen(std::size_t(columns), 0);
    for (std::uint64_t i = 0; i < o.frames; ++i) {
        const std::size_t column = std::size_t(i * std::uint64_t(columns) / o.frames);
        auto& c = o.columns[column];
        char& s = seen[column];
        for (int ch = 0; ch < 2; ++ch) {
            const std::int32_t v = samples[std::size_t(2 * i + std::uint64_t(ch))];
            c.min = s ? std::min(c.min, v) : v;
            c.max = s ? std::max(c.max, v) : v;
            s = 1;
        }
    }
    return o;
}

// Records the loop in its slot as a load would: Length (frames x 2), base position 1 and AudioRec in the
// header, then the samples as big-endian words in base layer 1, padded with zeros to a whole sector.
inline void writeLoop(LooperDisk& disk, int slot, int loop, const std::vector<std::int32_t>& samples) {
    disk.device().setSafeToWrite(true);
    NamedItems h = disk.getSlotHeader(std::size_t(slot));
    NamedItems& rec = h.rec("Loop").at(loop - 1).rec();
    rec["Length"] = std::uint32_t(samples.size());
    rec["BasePosition"] = 1u;
    h.bits("Flags").set("AudioRec", 1);
    disk.writeSlotHeader(std::size_t(slot), h);
    const auto extent = disk.getBaseAddress(std::size_t(slot), loop);
    if (!extent) throw std::runtime_error("no base layer for slot " + std::to_string(slot));
    Bytes bytes = cardBytes(samples);
    bytes.resize((bytes.size() + 511) / 512 * 512, 0);
    if (bytes.size() / 512 > extent->capacity) throw std::runtime_error("loop too long for its layer");
    disk.writeRawSectors(extent->start, bytes);
    disk.flush();
}

// Changes a setting in the slot's header (so its checksum changes) and leaves the loops alone.
inline void touchHeader(LooperDisk& disk, int slot) {
    NamedItems h = disk.getSlotHeader(std::size_t(slot));
    h["MidiBeatsPerMeasure"] = h.u32("MidiBeatsPerMeasure") % 12 + 1;
    disk.writeSlotHeader(std::size_t(slot), h);
}

// The absolute sectors of the card's metadata: superblock, slots-info block and every slot header.
inline std::vector<std::uint64_t> metadataSectors(LooperDisk& disk) {
    using namespace LooperFormatConstants;
    std::vector<std::uint64_t> out{PARTITION_START + SECTOR_SUPERBLOCK_OFFSET,
                                   PARTITION_START + SECTOR_SLOT_INFO_OFFSET};
    const NamedItems info = disk.getSlotsInfo();
    for (const NamedItems& p : info["Slots"].list())
        out.push_back(PARTITION_START + p.u32("FirstSector"));
    return out;
}

} // namespace overviewtest
