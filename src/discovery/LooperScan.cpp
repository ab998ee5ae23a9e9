// Probing the candidates of discovery: read-only until a card is recognised, so that a disk that
// is no looper is never opened for writing.
#include "LooperScan.h"

#include "DiskErrors.h"
#include "Log.h"
#include "MacOSListing.h"

#include <cerrno>
#include <cstdint>
#include <optional>
#include <utility>

namespace {

std::unique_ptr<PhysicalDisk> openDevice(const DiskOpener& opener, const std::string& name) {
    return opener ? opener(name) : std::make_unique<PhysicalDisk>(name, PhysicalDisk::Access::ReadOnly);
}

bool isPermissionDenied(const diskio::IOError& e) {
    return e.code() == EACCES || e.code() == EPERM;
}

// Opens the named device for reading and returns it as a LooperDisk when it is recognised, opened
// again with `access` (a device that is no looper is never opened for writing). I/O errors skip the
// device; a refused permission is remembered.
std::unique_ptr<LooperDisk> openIfLooper(const DiskOpener& opener, const std::string& name,
                                         std::vector<std::string>* permissionDenied,
                                         PhysicalDisk::Access access, std::optional<std::int64_t> size = {}) {
    try {
        std::unique_ptr<PhysicalDisk> device = openDevice(opener, name);
        PhysicalDisk* physical = device.get();
        physical->reopen(PhysicalDisk::Access::ReadOnly);
        auto disk = std::make_unique<LooperDisk>(std::move(device));
        if (!disk->isFormatted()) return nullptr; // released unwritten
        physical->reopen(access);
        if (size) physical->setSize(*size);
        return disk;
    } catch (const diskio::IOError& e) {
        if (permissionDenied && isPermissionDenied(e)) permissionDenied->push_back(name);
        return nullptr;
    }
}

} // namespace

LooperDiskList scanNames(const std::vector<std::string>& names, const DiskOpener& opener,
                         std::vector<std::string>* permissionDenied, PhysicalDisk::Access access) {
    LooperDiskList found;
    for (const std::string& name : names)
        if (auto disk = openIfLooper(opener, name, permissionDenied, access))
            found.push_back(std::move(disk));
    return found;
}

LooperDiskList findLoopers(BlockDeviceEnumerator& enumerator, const DiskOpener& opener,
                           std::vector<std::string>* permissionDenied, PhysicalDisk::Access access) {
    return scanNames(listOfValidDisks(enumerator), opener, permissionDenied, access);
}

LooperDiskList findLoopers() {
    return scanNames(listOfValidDisks(), {}, nullptr, PhysicalDisk::Access::ReadWrite);
}

LooperDiskList findLoopersOnMacOS(Diskutil& diskutil, const DiskOpener& opener,
                                  std::vector<std::string>* permissionDenied, PhysicalDisk::Access access) {
    LooperDiskList found;
    for (const auto& [name, size] : listLoopersOnMacOS(diskutil)) {
        diskio::logLine("diskname, disksize: " + name + " " + std::to_string(size));
        if (auto disk = openIfLooper(opener, name, permissionDenied, access, size))
            found.push_back(std::move(disk));
    }
    return found;
}

LooperDiskList findLoopersOnMacOS() {
#ifdef __APPLE__
    SystemDiskutil diskutil;
    return findLoopersOnMacOS(diskutil);
#else
    listLoopersOnMacOS(); // fails here with "Don't know how to find loopers on this system"
    return {};
#endif
}
