// Making new card images (the layout itself is worked out by CardLayout).
#pragma once

#include "CardLayout.h"

#include <cstdint>
#include <string>

namespace cardformat {

// Creates path, which must not exist, as a sparse file of sizeBytes and lays it out with presets + 1 slots
// through DiskSectorLayout::formatDisk. Throws std::runtime_error with a message for the user; a file it
// created is removed again when it fails. Returns the layout.
Layout createImage(const std::string& path, std::uint64_t sizeBytes, std::uint32_t presets,
                   std::uint32_t versionNum);

} // namespace cardformat
