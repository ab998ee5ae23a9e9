// The candidate rules of Linux discovery, over whatever enumerator lists the block devices.
#include "BlockDevices.h"

#include "Log.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>

#ifdef __linux__
#include "UdevEnumerator.h"
#endif

namespace {

// /dev/sdb1 -> sdb: trailing digits go, then everything up to the last slash.
std::string wholeDiskName(const std::string& devName) {
    std::string name = devName;
    // Digits must go before the path: "/dev/sdb1" becomes "/dev/sdb", then "sdb". A name with
    // nothing but digits after the slash ends up empty.
    while (!name.empty() && name.back() >= '0' && name.back() <= '9')
        name.pop_back();
    std::size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

} // namespace

std::vector<std::string> listOfValidDisks(BlockDeviceEnumerator& enumerator) {
    diskio::logLine("LINUX!");
    std::vector<std::string> names;
    for (const BlockDeviceInfo& device : enumerator.blockDevices()) {
        // The database entry decides which vendor counts. A device that is listed there without a
        // vendor is skipped, not judged by its USB parent.
        const std::optional<std::string>& vendor =
            device.inDatabase ? device.vendorId : device.usbParentVendorId;
        if (!vendor || *vendor != LOOPER_USB_VENDOR_ID) continue;
        std::string name = wholeDiskName(device.devName);
        if (name.empty()) continue;
        // A disk and its partitions reduce to the same name: sdb, sdb1 and sdb2 give one "sdb", at
        // the place where the first was met.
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
