#include "LooperManager.h"

#include "DiskErrors.h"
#include "Log.h"

#include <algorithm>
#include <cerrno>
#include <stdexcept>

#ifdef __linux__
#include "UdevEnumerator.h"
#endif

#ifdef _WIN32
#include "Feedback.h"
#include "SharedSecret.h"
#endif

namespace {

// /dev/sdb1 -> sdb: trailing digits go, then everything up to the last slash.
std::string wholeDiskName(const std::string& devName) {
    std::string name = devName;
    while (!name.empty() && name.back() >= '0' && name.back() <= '9')
        name.pop_back();
    std::size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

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

std::vector<std::string> listOfValidDisks(BlockDeviceEnumerator& enumerator) {
    diskio::logLine("LINUX!");
    std::vector<std::string> names;
    for (const BlockDeviceInfo& device : enumerator.blockDevices()) {
        const std::optional<std::string>& vendor =
            device.inDatabase ? device.vendorId : device.usbParentVendorId;
        if (!vendor || *vendor != LOOPER_USB_VENDOR_ID) continue;
        std::string name = wholeDiskName(device.devName);
        if (name.empty()) continue;
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
    }
    return names;
}

std::vector<std::string> listOfValidDisks() {
#ifdef __linux__
    UdevEnumerator enumerator;
    return listOfValidDisks(enumerator);
#else
    throw std::runtime_error("Don't know the names of valid physical disks on this OS");
#endif
}

namespace {
LooperDiskList scanNames(const std::vector<std::string>& names, const DiskOpener& opener,
                         std::vector<std::string>* permissionDenied, PhysicalDisk::Access access) {
    LooperDiskList found;
    for (const std::string& name : names)
        if (auto disk = openIfLooper(opener, name, permissionDenied, access))
            found.push_back(std::move(disk));
    return found;
}
} // namespace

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

std::unique_ptr<LooperDisk> LooperManager::openCard(const std::string& nameOrPath) {
    auto disk = std::make_unique<LooperDisk>(std::make_unique<PhysicalDisk>(nameOrPath));
    if (!disk->isFormatted())
        throw std::runtime_error(PhysicalDisk::pathForName(nameOrPath) +
                                 " is not a Vorendal looper card: it holds no looper superblock of a known "
                                 "format version.");
    return disk;
}

#ifdef _WIN32
// Windows: the application opens no drive itself. The elevated sector server serves the one looper
// disk; the application reaches it through a RemoteDisk, starting the server when it does not
// answer. The secret that every call carries is made on first use, and the server is told its file.

namespace {
std::string utf8Path(const std::filesystem::path& p) {
    const std::u8string s = p.u8string();
    return std::string(s.begin(), s.end());
}

std::string secretFileOf(const DiscoverySources& sources) {
    return sources.secretFile.empty() ? utf8Path(rpcauth::defaultSecretPath()) : sources.secretFile;
}
} // namespace

LooperManager::LooperManager(DiscoverySources sources)
    : sources_(std::move(sources)),
      serverLink(sources_.serverProgram.empty() ? defaultServerProgram() : sources_.serverProgram,
                 {"--secret-file", secretFileOf(sources_)}) {
    std::string secret;
    try {
        secret = rpcauth::loadOrCreateSecret(rpcauth::pathFromUtf8(secretFileOf(sources_)));
    } catch (const std::exception& e) {
        diskio::logLine(std::string("Error ") + e.what());
        feedback::exitApplication();
    }
    server = std::make_unique<RemoteDisk>(secret);
    if (!serverLink.connect(*server)) feedback::exitApplication();
    ldisk = std::make_unique<LooperDisk>(std::move(server));
    if (!ldisk->isFormatted()) feedback::exitApplication();
}

LooperDiskList LooperManager::getLooperList(PhysicalDisk::Access) {
    // The server opens its drive itself, for reading and writing.
    permissionDenied_.clear();
    LooperDiskList list;
    if (ldisk) list.push_back(std::move(ldisk));
    return list;
}

#else

LooperDiskList LooperManager::getLooperList(PhysicalDisk::Access access) {
    permissionDenied_.clear();
#ifdef __APPLE__
    if (sources_.diskutil)
        return findLoopersOnMacOS(*sources_.diskutil, sources_.opener, &permissionDenied_, access);
    SystemDiskutil diskutil;
    return findLoopersOnMacOS(diskutil, sources_.opener, &permissionDenied_, access);
#else
    if (sources_.enumerator)
        return findLoopers(*sources_.enumerator, sources_.opener, &permissionDenied_, access);
    return scanNames(listOfValidDisks(), sources_.opener, &permissionDenied_, access);
#endif
}

#endif
