/*
 * Finds the looper disks, opens the first one and carries out the sector calls made on it. The
 * constructor fixes the capacity in sectors, and reads and writes are checked against that number
 * before they reach the device. Calls that need the disk get it through open(), which turns a
 * closed disk into a fault. closeDisk drops the disk and sets the caller's quit flag, which is how
 * a client ends the serving loop.
 */
#include "ExampleService.h"

#include "DiskErrors.h"
#include "Log.h"
#include "LooperDisk.h"
#include "MacOSListing.h"
#include "ServerOptions.h"
#include "WindowsDrives.h"

#include <cerrno>

using namespace sectorserver;

ValidDisks findValidDisks(const ServerOptions& options) {
    ValidDisks found;
    if (options.card) {
        // A named card without a looper size leaves the list empty, and no scan follows in its
        // place. The ExampleService constructor then throws.
        if (auto size = looperSize(*options.card)) found.emplace_back(*options.card, *size);
        return found;
    }
#if defined(_WIN32)
    found = listLoopersOnWindows();
#elif defined(__APPLE__)
    found = listLoopersOnMacOS();
    diskio::logLine(validDisksText(found));
#endif
    // Where neither branch above is compiled in, the list is still empty here.
    return found;
}

std::string validDisksText(const ValidDisks& disks) {
    std::string s = "[";
    for (std::size_t i = 0; i < disks.size(); ++i) {
        if (i) s += ", ";
        s += "('" + disks[i].first + "', " + std::to_string(disks[i].second) + ")";
    }
    return s + "]";
}

ExampleService::ExampleService(ValidDisks disks, bool& quit, bool recordSize)
    : validDisks(std::move(disks)), quit_(quit) {
    if (validDisks.empty()) throw std::runtime_error("No looper disk found");
    disk = std::make_unique<PhysicalDisk>(validDisks.front().first);
    // The listed size has to be recorded before getSize is asked, because sectors_ is computed
    // once below and not refreshed later.
    if (recordSize) disk->setSize(validDisks.front().second);
    const std::int64_t size = disk->getSize();
    // A size of zero or less gives 0 sectors, so checkRange refuses every call with a count above
    // 0. A trailing partial sector is rounded away.
    sectors_ = size > 0 ? std::uint64_t(size) / LooperFormatConstants::SECTOR_SIZE : 0;
    diskio::logLine(disk->toString());
}

PhysicalDisk& ExampleService::open() {
    if (!disk) throw ServiceFault(FAULT_NO_DISK, "The disk is closed");
    return *disk;
}

// Sectors beyond the end are refused before the device is asked: an image file would otherwise
// grow, and offsets past 2^63 bytes would wrap.
void ExampleService::checkRange(std::uint64_t start, std::uint64_t count) const {
    // start is compared first, so the subtraction cannot go below zero, and start + count, which
    // could wrap, is not computed. With 100 sectors, start 98 and count 2 pass (2 > 2 is false),
    // while count 3 is refused.
    if (start > sectors_ || count > sectors_ - start)
        throw ServiceFault(FAULT_IO, "Sectors " + std::to_string(start) + " to " + std::to_string(start) +
                                         "+" + std::to_string(count) + " lie beyond the end of the disk (" +
                                         std::to_string(sectors_) + " sectors)");
}

bool ExampleService::setSafeToWrite(bool flag) {
    open().setSafeToWrite(flag);
    return true;
}

Bytes ExampleService::readData(std::uint64_t start, std::uint64_t count) {
    PhysicalDisk& d = open();
    if (count > MAX_SECTORS_PER_CALL)
        throw ServiceFault(FAULT_BAD_PARAMETERS, "At most " + std::to_string(MAX_SECTORS_PER_CALL) +
                                                     " sectors can be read in one call, not " +
                                                     std::to_string(count));
    checkRange(start, count);
    return d.readData(start, count);
}

bool ExampleService::writeData(std::uint64_t start, ByteView data) {
    PhysicalDisk& d = open();
    if (data.size() % LooperFormatConstants::SECTOR_SIZE != 0)
        throw ServiceFault(FAULT_BAD_PARAMETERS, "Data of " + std::to_string(data.size()) +
                                                     " bytes is not a whole number of sectors");
    // The write gate is tested before the range, so a write with the gate closed reports the gate
    // even if its sectors are also out of range.
    if (!d.SafeToWrite())
        throw diskio::ContractError("Write refused: " + d.toString() + " is not open for writing");
    checkRange(start, data.size() / LooperFormatConstants::SECTOR_SIZE);
    d.writeData(start, data);
    return true;
}

// Unlike the calls that go through open(), this succeeds without doing anything once the disk is
// closed.
bool ExampleService::flush() {
    if (disk) disk->flush();
    return true;
}

bool ExampleService::closeDisk() {
    if (disk) {
        disk->closeDisk();
        disk.reset();
    }
    quit_ = true;
    return true;
}

// Decimal text, because a size such as 4000000000 does not fit the 32-bit integer of standard
// XML-RPC.
std::string ExampleService::getSize() {
    return std::to_string(open().getSize());
}
