// The object whose methods the sector server serves: the looper disks found at start-up and the
// PhysicalDisk opened on the first of them. Every method checks its numbers before the device is
// touched, so a call with bad parameters fails without reading or writing anything.
#pragma once

#include "PhysicalDisk.h"
#include "SectorServerProtocol.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

struct ServerOptions;

// A failure that travels to the client as a fault with the given code.
class ServiceFault : public std::runtime_error {
  public:
    ServiceFault(sectorserver::FaultCode code, const std::string& what)
        : std::runtime_error(what), code_(code) {}
    sectorserver::FaultCode code() const { return code_; }

  private:
    sectorserver::FaultCode code_;
};

using ValidDisks = std::vector<std::pair<std::string, std::int64_t>>;

// The looper disks this server may serve, in scan order: the card named on the command line,
// PhysicalDrive1..15 on Windows (PhysicalDrive0 is never tried), the diskutil listing on macOS, and
// nothing elsewhere. A drive that fails with an I/O error is skipped; the card named on the
// command line is not (its I/O error ends the server).
ValidDisks findValidDisks(const ServerOptions& options);

// "[('disk2', 4000000000)]"
std::string validDisksText(const ValidDisks& disks);

class ExampleService {
  public:
    // Opens a fresh PhysicalDisk on the first valid disk, write gate closed. Throws
    // std::runtime_error when there is none, and the device's I/O error when it cannot be opened.
    // quit is set by closeDisk.
    ExampleService(ValidDisks validDisks, bool& quit, bool recordSize);

    bool setSafeToWrite(bool flag);
    Bytes readData(std::uint64_t start, std::uint64_t count);
    bool writeData(std::uint64_t start, ByteView data);
    bool flush();
    bool closeDisk();
    std::string getSize();

    ValidDisks validDisks;
    std::unique_ptr<PhysicalDisk> disk; // absent after closeDisk

  private:
    PhysicalDisk& open();
    void checkRange(std::uint64_t start, std::uint64_t count) const;

    bool& quit_;
    std::uint64_t sectors_ = 0; // capacity in sectors, fixed when the disk is opened
};
