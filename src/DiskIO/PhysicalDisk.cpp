/*
 * Holds the parts of the raw disk class that do not depend on an open handle: turning a name into
 * a device path, accepting a start sector as decimal text, converting sector ranges to byte
 * ranges, and reporting the size. The text form of writeData validates its input and passes on to
 * the numeric one.
 */
#include "PhysicalDisk.h"

#include "DiskErrors.h"
#include "DiskSize.h"

#include <cerrno>
#include <cstdint>
#include <limits>
#include <stdexcept>

bool PhysicalDisk::isAbsolutePath(const std::string& name) {
    if (name.empty()) return false;
    if (name[0] == '/') return true;
#ifdef _WIN32
    if (name[0] == '\\') return true;
    // A drive letter needs a separator after the colon to count as a path; a bare "C:" is treated
    // as a device name and gets the device prefix.
    if (name.size() > 2 && name[1] == ':' && (name[2] == '\\' || name[2] == '/')) return true;
#endif
    return false;
}

std::string PhysicalDisk::pathForName(const std::string& name) {
    if (isAbsolutePath(name)) return name;
#if defined(_WIN32)
    return "\\\\.\\" + name;
#elif defined(__linux__) || defined(__APPLE__) || defined(__unix__)
    return "/dev/" + name;
#else
    throw std::runtime_error("Do Not Know How To Access Drives");
#endif
}

void PhysicalDisk::writeData(const std::string& startDecimal, ByteView data) {
    std::size_t used = 0;
    unsigned long long start = 0;
    try {
        start = std::stoull(startDecimal, &used, 10);
    } catch (const std::exception&) {
        used = 0;
    }
    // stoull stops at the first non-digit, so "12ab" gives used = 2 against a length of 4 and is
    // refused. It would also accept "-1" and wrap it to a huge sector, hence the test for a minus.
    if (used == 0 || used != startDecimal.size() || startDecimal[0] == '-')
        throw diskio::ContractError("Start sector is not a decimal number: " + startDecimal);
    writeData(std::uint64_t(start), data);
}

std::uint64_t PhysicalDisk::byteRange(std::uint64_t start, std::uint64_t count, std::uint64_t& bytes) const {
    constexpr std::uint64_t maxSectors =
        std::uint64_t(std::numeric_limits<std::int64_t>::max()) / LooperFormatConstants::SECTOR_SIZE;
    // Subtracting instead of adding start + count keeps the test itself from overflowing; start is
    // known to be at most maxSectors by then. At start = maxSectors, a count of 0 passes and 1
    // throws.
    if (start > maxSectors || count > maxSectors - start)
        throw diskio::IOError(EINVAL, DrivePath + ": sector range " + std::to_string(start) + "+" +
                                          std::to_string(count) + " lies beyond any device");
    bytes = count * LooperFormatConstants::SECTOR_SIZE;
    return start * LooperFormatConstants::SECTOR_SIZE;
}

std::int64_t PhysicalDisk::getSize() {
    // A size recorded through setSize takes precedence; otherwise the device is asked on each call
    // and the answer is not stored.
    if (DriveSize) return *DriveSize;
    return DiskSize::getSize(DrivePath);
}
