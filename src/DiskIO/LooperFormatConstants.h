// Card constants. Sector numbers are relative to the looper partition unless marked absolute. Every number
// that describes the card's format lives here (or, for what is worked out from a header, in CardFacts.h):
// no other folder writes 512, 508 or 44100 itself.
#pragma once

#include <cstddef>
#include <cstdint>

namespace LooperFormatConstants {
inline constexpr std::uint32_t DISK_FORMAT_VERSION = 6;
inline constexpr std::uint64_t PARTITION_START = 131072; // absolute sector
inline constexpr std::uint64_t SECTOR_SUPERBLOCK_OFFSET = 0;
inline constexpr std::uint64_t SECTOR_SLOT_INFO_OFFSET = 128;
inline constexpr std::uint64_t SECTOR_FIRST_SLOT_OFFSET = 2048;
inline constexpr std::uint64_t PADDING_START_OF_SLOT_IN_MB = 3;
inline constexpr std::uint64_t SECTORS_PER_MB = 2048;
inline constexpr std::uint64_t SECTOR_SLOT_LAYER_OFFSET = SECTORS_PER_MB * PADDING_START_OF_SLOT_IN_MB;
inline constexpr std::size_t SECTOR_SIZE = 512;
// A metadata block (superblock, slots-info block, slot header) keeps the checksum of its first bytes in its
// last four.
inline constexpr std::size_t CHECKSUM_OFFSET = SECTOR_SIZE - 4;

// Audio on the card: signed 32-bit big-endian samples, two channels interleaved, at 44.1 kHz.
inline constexpr std::uint32_t SAMPLE_RATE = 44100;
inline constexpr int CHANNELS = 2;
inline constexpr std::size_t SAMPLE_BYTES = 4;
inline constexpr std::size_t FRAME_BYTES = SAMPLE_BYTES * CHANNELS;
inline constexpr std::uint64_t SAMPLES_PER_SECTOR =
    SECTOR_SIZE / SAMPLE_BYTES; // a header's Length counts these
inline constexpr std::uint64_t FRAMES_PER_SECTOR = SECTOR_SIZE / FRAME_BYTES;
inline constexpr std::uint64_t FRAMES_PER_MB = SECTORS_PER_MB * FRAMES_PER_SECTOR;
} // namespace LooperFormatConstants
