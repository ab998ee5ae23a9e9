// Capacity in bytes of a block device or image file.
#pragma once

#include <cstdint>
#include <string>

namespace DiskSize {
std::int64_t getSize(const std::string& path);
}
