// Discovery: which connected disks carry the looper format. On Linux the candidates are the
// block devices that udev reports for the looper's USB vendor; on macOS the whole disks whose
// first volume bears the looper's name (see MacOS.h). Each candidate is opened, checked with
// LooperDisk::isFormatted() (which also opens its write gate) and kept only when recognised.
#pragma once

#include "LooperDisk.h"
#include "MacOS.h"
#include "PhysicalDisk.h"

#ifdef _WIN32
#include "RemoteDisk.h"
#include "ServerConnection.h"
#endif

#include <functional>
#include <memory>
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

// Opens a candidate by name; PhysicalDisk(name, ReadOnly) unless replaced. Discovery reopens what it
// gets read-only for probing, whatever mode the opener chose.
using DiskOpener = std::function<std::unique_ptr<PhysicalDisk>(const std::string& name)>;

// Where discovery gets its devices from. Empty members mean the system's own: udev on Linux,
// the diskutil program on macOS, PhysicalDisk for opening; on Windows the sector server beside the
// executable and the secret file in the user's configuration folder.
struct DiscoverySources {
    BlockDeviceEnumerator* enumerator = nullptr;
    Diskutil* diskutil = nullptr;
    DiskOpener opener;
    std::string serverProgram; // Windows: the sector-server program (RPCServer.exe)
    std::string secretFile;    // Windows: the shared secret's file
};

using LooperDiskList = std::vector<std::unique_ptr<LooperDisk>>;

// The candidate names: devices whose vendor is exactly LOOPER_USB_VENDOR_ID, each reduced to
// its whole-disk name (/dev/sdb1 and /dev/sdb both give sdb), without duplicates. A device the
// database does not know is judged by its USB parent's vendor instead (no udev daemon running).
std::vector<std::string> listOfValidDisks(BlockDeviceEnumerator& enumerator);
// With udev on Linux; elsewhere a generic failure.
std::vector<std::string> listOfValidDisks();

// Opens each candidate for reading only and keeps the recognised ones, opened again with `access`
// (nothing is opened for writing that is not a looper card). A candidate that fails with an I/O error
// is skipped; when the error is a refused permission (to read, or to write when access asks for it)
// its name is added to permissionDenied. Other failures propagate.
LooperDiskList findLoopers(BlockDeviceEnumerator& enumerator, const DiskOpener& opener = {},
                           std::vector<std::string>* permissionDenied = nullptr,
                           PhysicalDisk::Access access = PhysicalDisk::Access::ReadWrite);
LooperDiskList findLoopers();

// The macOS scan over listLoopersOnMacOS; a recognised disk gets the size that diskutil reported.
LooperDiskList findLoopersOnMacOS(Diskutil& diskutil, const DiskOpener& opener = {},
                                  std::vector<std::string>* permissionDenied = nullptr,
                                  PhysicalDisk::Access access = PhysicalDisk::Access::ReadWrite);
LooperDiskList findLoopersOnMacOS();

class LooperManager {
  public:
#ifdef _WIN32
    // Connects to the sector server, starting it when it does not answer; ends the application
    // (status 0, no message) when it never answers or its disk is not a looper card.
    LooperManager() : LooperManager(DiscoverySources{}) {}
    explicit LooperManager(DiscoverySources sources);
#else
    LooperManager() = default;
    explicit LooperManager(DiscoverySources sources) : sources_(std::move(sources)) {}
#endif

    // Scans afresh on every call. Candidates are probed read-only; the loopers found are handed out
    // opened with `access`: the window needs to write, the list command only reads.
    LooperDiskList getLooperList(PhysicalDisk::Access access = PhysicalDisk::Access::ReadWrite);

    // Devices of the last scan that were seen but could not be opened for lack of permission,
    // so the user can be told that a looper may be connected.
    const std::vector<std::string>& permissionDenied() const {
        return permissionDenied_;
    }

    // Opens one card directly: an absolute path opens that image file, a bare name /dev/NAME.
    // Throws std::runtime_error when the device carries no looper format, and the device's I/O
    // error when it cannot be opened or read.
    static std::unique_ptr<LooperDisk> openCard(const std::string& nameOrPath);

    std::string toString() const {
        return "LooperManager()";
    }

  private:
    DiscoverySources sources_;
    std::vector<std::string> permissionDenied_;
#ifdef _WIN32
  public:
    // The sector server at 127.0.0.1, PORT, until ldisk takes it over; making it opens no connection.
    std::unique_ptr<RemoteDisk> server;
    // Probing and starting the server: TIMEOUT, timeout, connected and process.
    ServerConnection serverLink;
    // The looper disk over the server; getLooperList hands it out.
    std::unique_ptr<LooperDisk> ldisk;
#endif
};
