// The sector server's scan on Windows: the physical drives that carry the looper format, with their
// sizes. The server opens its drive itself, so the scan only recognises cards and releases them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Opens name, recognises the looper format and releases the device again; the size comes from
// the device. I/O errors propagate.
std::optional<std::int64_t> looperSize(const std::string& name);

// PhysicalDrive1..15 that carry the looper format, in that order (PhysicalDrive0 is never tried). A
// drive that fails with an I/O error is skipped.
std::vector<std::pair<std::string, std::int64_t>> listLoopersOnWindows();
