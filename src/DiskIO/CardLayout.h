// How a card of a given size is shared out among its slots: the size argument of a new image, the layout
// that formatDisk gives it, and the limits of the card format (the smallest slot whose loop layers all get
// a MB, the largest the card's 32-bit addresses reach).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace cardformat {

// Presets 1..MAX_PRESETS: the slots-info block lists at most 63 slots, and slot 0 is the Blank Canvas.
inline constexpr std::uint32_t MAX_PRESETS = 62;

// A whole number of bytes with an optional binary suffix K, M, G or T (either case): 512M, 2G, 1048576.
std::optional<std::uint64_t> parseSize(const std::string& text);

// How a size is shared out among presets + 1 slots.
struct Layout {
    std::uint32_t slotCount = 0;     // presets + 1; slot 0 is the Blank Canvas
    std::uint64_t slotSizeMB = 0;    // each slot's size, as LooperDisk::getSlotSizeInMB gives it
    std::uint64_t minimumSlotMB = 0; // the smallest slot in which every loop layer gets at least 1 MB
    std::uint64_t maximumSlotMB = 0; // the largest slot whose sectors the card's 32-bit addresses reach
    std::uint64_t minimumBytes = 0;  // the smallest image giving minimumSlotMB
    std::uint64_t maximumBytes = 0;  // the largest image giving maximumSlotMB
};

// The layout of an image of sizeBytes with presets presets (1..MAX_PRESETS).
//
// A fresh slot starts with the multiplier formatDisk gives it (preset N gets N for N = 1..6, every other
// slot 1), and its loop-1 layers are ((slot MB - 3) / (multiplier + 1)) / 3 MB long. The minimum is the
// slot size at which that is at least 1 MB for every slot: 3 + 3 * (largest multiplier + 1) MB, so 9 MB
// for one preset and 24 MB from six presets on.
Layout planLayout(std::uint64_t sizeBytes, std::uint32_t presets);

// Why an image of sizeBytes cannot hold presets presets, or empty when it can.
std::string checkLayout(std::uint64_t sizeBytes, std::uint32_t presets);

// 1048576 -> "1M", 1000 -> "1000": the largest binary suffix that divides the size.
std::string sizeText(std::uint64_t bytes);

} // namespace cardformat
