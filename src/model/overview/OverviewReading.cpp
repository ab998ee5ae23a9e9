/*
 * Decodes the state of one loop from its slot header and streams the loop's base audio through an
 * OverviewBuilder to get its overview. Both functions decode the header the same way, so a frame
 * count taken by one can be compared with the other's. The stop flag is looked at before each
 * chunk, so a read that has begun is finished first.
 */
#include "OverviewReading.h"

#include "CardFacts.h"
#include "DiskErrors.h"
#include "DiskSectorLayout.h"
#include "OverviewBuilder.h"

#include <string>

namespace {

LoopOnCard loopOf(const Bytes& sector, int loop) {
    if (loop != 1 && loop != 2)
        throw diskio::ContractError("Loop number must be 1 or 2, not " + std::to_string(loop));
    LoopOnCard state;
    state.headerChecksum = readBE32(sector.data() + LooperFormatConstants::CHECKSUM_OFFSET);
    const NamedItems header = DiskSectorLayout::parseSlotHeaderBlock(sector);
    // The caller counts loops from 1, the header from 0. Length counts single samples, two to a
    // frame: 88200 gives 44100 frames.
    state.frames = cardfacts::loopLength(header, loop - 1) / 2;
    state.holdsAudio = cardfacts::loopHoldsAudio(header, loop - 1);
    return state;
}

bool stopped(const std::atomic<bool>* stop) {
    return stop && stop->load();
}

} // namespace

LoopOnCard readLoopOnCard(LooperDisk& disk, std::size_t slot, int loop) {
    const std::uint32_t first = disk.getSlotHeaderSizeAndAddress(slot).u32("FirstSector");
    return loopOf(disk.readRawSectors(first, 1), loop);
}

std::optional<LoopOverview> computeOverview(LooperDisk& disk, std::size_t slot, int loop, int columns,
                                            CardAccess& access, const std::atomic<bool>* stop) {
    std::optional<OverviewBuilder> builder;
    Generator<ByteView> chunks;
    // The header and the first chunk share one turn, so the frame count and the extent the reader
    // reads come from the same state of the card.
    bool first = true;
    for (;;) {
        if (stopped(stop)) return std::nullopt;
        std::optional<ByteView> chunk;
        {
            CardAccess::Chunk turn(access, stop);
            if (!turn.acquired()) return std::nullopt;
            if (first) {
                const LoopOnCard state = readLoopOnCard(disk, slot, loop);
                if (!state.holdsAudio) return OverviewBuilder(0, columns).finish();
                builder.emplace(state.frames, columns);
                chunks = disk.readBaseChunks(slot, loop, OVERVIEW_CHUNK_SECTORS);
                first = false;
            }
            chunk = chunks.next();
        }
        if (!chunk) break;
        // Runs after the turn has ended, so the card is held only for the read; the view is used
        // up before the generator moves on.
        builder->add(*chunk);
    }
    return builder->finish();
}
