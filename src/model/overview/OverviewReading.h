// Reading what the loop overviews need from the card: the state of one loop as its slot header tells it,
// and the overview of a loop computed from its base layer, one chunk at a time, each chunk a turn of the
// card's access gate so that a foreground operation pauses the reading.
#pragma once

#include "CardAccess.h"
#include "LoopOverview.h"
#include "LooperDisk.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>

// Sectors read per turn of the gate: 128 KiB, so a foreground operation waits for at most one such read.
inline constexpr std::uint64_t OVERVIEW_CHUNK_SECTORS = 256;

struct LoopOnCard {
    // The last four bytes of the slot's header sector as the card holds them.
    std::uint32_t headerChecksum = 0;
    // Whether the header names a recorded base for the loop (AudioRec set, a base position, a Length).
    bool holdsAudio = false;
    // Length / 2.
    std::uint64_t frames = 0;
    bool operator==(const LoopOnCard&) const = default;
};

// The loop's state from a fresh read of its slot header (loop 1 or 2). Throws what the disk throws.
LoopOnCard readLoopOnCard(LooperDisk& disk, std::size_t slot, int loop);

// The overview of loop 1 or 2 of a slot in `columns` columns, read through LooperDisk::readBaseChunks in
// chunks of OVERVIEW_CHUNK_SECTORS, each inside a CardAccess::Chunk. Returns nothing when stop turned true
// (checked between chunks, and while waiting for the gate, which wake() interrupts). A loop without audio
// gives an overview of 0 frames. Disk errors reach the caller.
std::optional<LoopOverview> computeOverview(LooperDisk& disk, std::size_t slot, int loop, int columns,
                                            CardAccess& access, const std::atomic<bool>* stop = nullptr);
