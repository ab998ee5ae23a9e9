// Card constants. Sector numbers are relative to the looper partition unless marked absolute.
#pragma once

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
} // namespace LooperFormatConstants
