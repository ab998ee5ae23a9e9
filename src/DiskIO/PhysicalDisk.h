// A local raw block device or disk image, read and written in whole sectors at absolute
// sector numbers. A bare name opens /dev/NAME (\\.\NAME on Windows); an absolute path opens
// that file as it is.
#pragma once

#include "LooperFormatConstants.h"
#include "SectorDevice.h"

#include <cstdint>
#include <optional>
#include <string>

class PhysicalDisk : public SectorDevice {
  public:
    // How the device is opened. ReadOnly asks the system for reading only (O_RDONLY, GENERIC_READ), so
    // a card the user may only read can still be inspected, and nothing can be written through it.
    enum class Access { ReadOnly, ReadWrite };

    explicit PhysicalDisk(const std::string& name, Access access = Access::ReadWrite);
    ~PhysicalDisk() override;
    PhysicalDisk(const PhysicalDisk&) = delete;
    PhysicalDisk& operator=(const PhysicalDisk&) = delete;

    Bytes readData(std::uint64_t start, std::uint64_t count) override;
    // Straight into the caller's buffer, with no buffer of its own in between (except on Windows, below).
    void readInto(std::uint64_t start, std::uint64_t count, std::uint8_t* out) override;
    void writeData(std::uint64_t start, ByteView data) override;
    // The sector server receives the start sector as decimal text.
    void writeData(const std::string& startDecimal, ByteView data);
    void setSafeToWrite(bool flag) override { SafeToWrite_ = flag; }
    bool SafeToWrite() const override { return SafeToWrite_; }
    void flush() override;
    void sync() override;
    // Linux: fsync, then posix_fadvise(DONTNEED) of the range; elsewhere a flush of the handle (Windows
    // devices are opened without a system buffer; macOS reads after F_FULLFSYNC).
    void dropCachedSectors(std::uint64_t start, std::uint64_t count) override;
    void closeDisk() override;
    std::int64_t getSize() override;
    void setSize(std::int64_t bytes) { DriveSize = bytes; }

    Access access() const { return access_; }
    // Opens the same path again with another access, keeping the write gate and the recorded size.
    // Throws the system's I/O error (EACCES, EROFS, ...) and then keeps the old handle.
    void reopen(Access access);

    std::string toString() const override { return "PhysicalDisk('" + DriveName + "')"; }
    std::string kind() const override { return "PhysicalDisk"; }

    // The path a name opens on this system.
    static std::string pathForName(const std::string& name);
    static bool isAbsolutePath(const std::string& name);

    std::string DriveName;
    std::optional<std::int64_t> DriveSize;
    std::string DrivePath;

  private:
    // Byte offset and length of `count` sectors from `start`; throws diskio::IOError (EINVAL) when
    // they do not fit a file offset, instead of letting the arithmetic wrap to another sector.
    std::uint64_t byteRange(std::uint64_t start, std::uint64_t count, std::uint64_t& bytes) const;

    bool SafeToWrite_ = false;
    Access access_ = Access::ReadWrite;
    struct Handle;
    static Handle* openHandle(const std::string& path, Access access);
    Handle* drive = nullptr; // absent after closeDisk
};

#ifdef _WIN32
// Windows opens the device without the system's buffering, so every read goes through an aligned buffer of
// the handle's own: the copying default.
inline void PhysicalDisk::readInto(std::uint64_t start, std::uint64_t count, std::uint8_t* out) {
    SectorDevice::readInto(start, count, out);
}
#endif
