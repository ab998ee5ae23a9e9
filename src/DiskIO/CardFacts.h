// What a slot header says about its loops, and how frames and samples become sectors: each rule once, for
// every reader and writer of the card.
#pragma once

#include "LooperFormatConstants.h"
#include "NamedItems.h"

#include <cstdint>

namespace cardfacts {

// Whether loop `index` (0 or 1) is recorded: the header's AudioRec is set and the loop names a base
// position. This is what the model shows; a recorded loop may still have Length 0.
bool loopRecorded(const NamedItems& header, int index);
// Whether loop `index` holds audio a reader can take: recorded, a Length above 0 and a base position that
// names one of the loop's three layers.
bool loopHoldsAudio(const NamedItems& header, int index);
// The loop's Length: samples of both channels.
std::uint32_t loopLength(const NamedItems& header, int index);

// Sectors of `samples` samples (a header's Length): whole sectors only, as a base is read back ...
constexpr std::uint64_t wholeSectorsOfSamples(std::uint64_t samples) {
    return samples / LooperFormatConstants::SAMPLES_PER_SECTOR;
}
// ... and every sector the samples touch, a partial last one counted, as a base is stored and moved.
constexpr std::uint64_t sectorsCoveringSamples(std::uint64_t samples) {
    return (samples + LooperFormatConstants::SAMPLES_PER_SECTOR - 1) /
           LooperFormatConstants::SAMPLES_PER_SECTOR;
}
// Sectors that `bytes` bytes touch.
constexpr std::uint64_t sectorsCoveringBytes(std::uint64_t bytes) {
    return (bytes + LooperFormatConstants::SECTOR_SIZE - 1) / LooperFormatConstants::SECTOR_SIZE;
}
// Frames rounded down to a multiple of 128 (two sectors), as a loaded loop's Length counts them
constexpr std::uint64_t loadableFrames(std::uint64_t frames) {
    return frames / (2 * LooperFormatConstants::FRAMES_PER_SECTOR) *
           (2 * LooperFormatConstants::FRAMES_PER_SECTOR);
}
// Sectors of one chunk of stereo card samples after the sector rule of loading: a remainder of more than
// half a sector is filled up, one of half a sector or less is cut.
constexpr std::uint64_t sectorsOfChunk(std::uint64_t frames) {
    const std::uint64_t whole = frames / LooperFormatConstants::FRAMES_PER_SECTOR;
    const std::uint64_t rest = frames % LooperFormatConstants::FRAMES_PER_SECTOR;
    return whole + (rest > LooperFormatConstants::FRAMES_PER_SECTOR / 2 ? 1 : 0);
}
// The sectors that `frames` frames give when read in chunks of chunkFrames frames, each chunk filled or cut
// to whole sectors.
constexpr std::uint64_t sectorsForFrames(std::uint64_t frames, std::uint64_t chunkFrames) {
    if (frames == 0 || chunkFrames == 0) return 0;
    return frames / chunkFrames * sectorsOfChunk(chunkFrames) + sectorsOfChunk(frames % chunkFrames);
}
// Seconds that `frames` frames play at the card's rate.
constexpr double secondsOfFrames(double frames) {
    return frames / double(LooperFormatConstants::SAMPLE_RATE);
}

} // namespace cardfacts
