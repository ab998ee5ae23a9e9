// Linux discovery's block devices, from libudev: its device database where a udev daemon keeps one,
// sysfs otherwise.
#include "UdevEnumerator.h"

#include <libudev.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

struct UdevDeleter {
    void operator()(udev* u) const { udev_unref(u); }
    void operator()(udev_enumerate* e) const { udev_enumerate_unref(e); }
    void operator()(udev_device* d) const { udev_device_unref(d); }
};
template <typename T> using UdevPtr = std::unique_ptr<T, UdevDeleter>;

std::optional<std::string> optionalText(const char* s) {
    if (!s) return std::nullopt;
    return std::string(s);
}

} // namespace

std::vector<BlockDeviceInfo> UdevEnumerator::blockDevices() {
    UdevPtr<udev> context(udev_new());
    if (!context) throw std::runtime_error("Cannot use libudev to list block devices");
    UdevPtr<udev_enumerate> enumerate(udev_enumerate_new(context.get()));
    if (!enumerate) throw std::runtime_error("Cannot use libudev to list block devices");
    udev_enumerate_add_match_subsystem(enumerate.get(), "block");
    udev_enumerate_scan_devices(enumerate.get());

    std::vector<BlockDeviceInfo> devices;
    udev_list_entry* entry = nullptr;
    udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(enumerate.get())) {
        UdevPtr<udev_device> device(
            udev_device_new_from_syspath(context.get(), udev_list_entry_get_name(entry)));
        if (!device) continue; // gone since the scan
        BlockDeviceInfo info;
        const char* devName = udev_device_get_property_value(device.get(), "DEVNAME");
        if (!devName) devName = udev_device_get_devnode(device.get());
        if (!devName) continue;
        info.devName = devName;
        info.vendorId = optionalText(udev_device_get_property_value(device.get(), "ID_VENDOR_ID"));
        // Without a udev daemon (containers, some sandboxes) the database is empty and no ID_*
        // property is set; the USB parent's sysfs attribute still names the vendor.
        info.inDatabase = udev_device_get_is_initialized(device.get()) > 0;
        // The parent belongs to the device and must not be released separately.
        if (udev_device* usb =
                udev_device_get_parent_with_subsystem_devtype(device.get(), "usb", "usb_device"))
            info.usbParentVendorId = optionalText(udev_device_get_sysattr_value(usb, "idVendor"));
        devices.push_back(std::move(info));
    }
    return devices;
}
