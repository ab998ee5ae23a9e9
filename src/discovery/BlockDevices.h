// Linux discovery's candidates: the block devices that the system's device manager attributes to
// the looper's USB vendor, named as whole disks. The devices come through an enumerator, so the
// rules run on listed devices in tests and on udev's in the programs.
#pragma once

#include <optional>
#include <string>
#include <vector>

inline constexpr const char* LOOPER_USB_VENDOR_ID = "03eb";

// One block device as the system's device manager describes it.
struct BlockDeviceInfo {
    std::string devName;                          // device node path (DEVNAME), e.g. /dev/sdb1
    std::optional<std::string> vendorId;          // ID_VENDOR_ID from the device database
    bool inDatabase = true;                       // false when the database knows nothing of it
    std::optional<std::string> usbParentVendorId; // idVendor of the USB device it hangs off, from sysfs
};

// Lists every block device, whole disks and partitions alike.
class BlockDeviceEnumerator {
  public:
    virtual ~BlockDeviceEnumerator() = default;
    virtual std::vector<BlockDeviceInfo> blockDevices() = 0;
};

// The candidate names: devices whose vendor is exactly LOOPER_USB_VENDOR_ID, each reduced to
// its whole-disk name (/dev/sdb1 and /dev/sdb both give sdb), without duplicates. A device the
// database does not know is judged by its USB parent's vendor instead (no udev daemon running).
std::vector<std::string> listOfValidDisks(BlockDeviceEnumerator& enumerator);
// With udev on Linux; elsewhere a generic failure.
std::vector<std::string> listOfValidDisks();
