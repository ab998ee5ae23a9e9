// The connected loopers for the window and the terminal tool. On Linux and macOS every call runs
// the scan of the discovery library (src/discovery: candidates from udev or diskutil, kept when
// LooperDisk recognises them); on Windows the elevated sector server serves the one card, and the
// manager reaches it through a RemoteDisk.
#pragma once

#include "BlockDevices.h"
#include "Diskutil.h"
#include "LooperDisk.h"
#include "LooperScan.h"
#include "MacOSListing.h"
#include "PhysicalDisk.h"

#ifdef _WIN32
#include "RemoteDisk.h"
#include "ServerConnection.h"
#endif

#include <memory>
#include <string>
#include <utility>
#include <vector>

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
