// Recognising looper cards among the physical drives, for the sector server on Windows and for the
// card named on its command line.
#include "WindowsDrives.h"

#include "DiskErrors.h"
#include "LooperDisk.h"
#include "PhysicalDisk.h"

#include <memory>

std::optional<std::int64_t> looperSize(const std::string& name) {
    LooperDisk ld(std::make_unique<PhysicalDisk>(name));
    std::optional<std::int64_t> size;
    if (ld.isFormatted()) size = ld.device().getSize();
    ld.closeDisk();
    return size;
}

std::vector<std::pair<std::string, std::int64_t>> listLoopersOnWindows() {
    std::vector<std::pair<std::string, std::int64_t>> found;
    for (int n = 1; n <= 15; ++n) {
        const std::string name = "PhysicalDrive" + std::to_string(n);
        try {
            if (auto size = looperSize(name)) found.emplace_back(name, *size);
        } catch (const diskio::IOError&) {
            // no such drive, or not readable: not a looper
        }
    }
    return found;
}
