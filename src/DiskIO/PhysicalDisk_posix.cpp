// PhysicalDisk on Linux and macOS: pread/pwrite on a file descriptor.
#include "PhysicalDisk.h"

#include "DiskErrors.h"
#include "Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

struct PhysicalDisk::Handle {
    int fd;
};

static diskio::IOError ioError(int code, const std::string& what) {
    return diskio::IOError(code, what + ": " + std::strerror(code));
}

PhysicalDisk::PhysicalDisk(const std::string& name) : DriveName(name), DrivePath(pathForName(name)) {
    int fd = ::open(DrivePath.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) throw ioError(errno, DrivePath);
    drive = new Handle{fd};
}

PhysicalDisk::~PhysicalDisk() {
    if (drive) {
        ::close(drive->fd);
        delete drive;
    }
}

Bytes PhysicalDisk::readData(std::uint64_t start, std::uint64_t count) {
    if (!drive) throw diskio::IOError(EBADF, "read from a closed disk " + DrivePath);
    std::uint64_t total = 0;
    const off_t offset = off_t(byteRange(start, count, total));
    Bytes out(total);
    std::uint64_t got = 0;
    while (got < total) {
        ssize_t n = ::pread(drive->fd, out.data() + got, total - got, offset + off_t(got));
        if (n < 0) {
            if (errno == EINTR) continue;
            throw ioError(errno, "read " + DrivePath);
        }
        if (n == 0)
            throw diskio::IOError(EIO, "read " + DrivePath + ": the device ends before sector " +
                                           std::to_string(start + count));
        got += std::uint64_t(n);
    }
    return out;
}

void PhysicalDisk::writeData(std::uint64_t start, ByteView data) {
    if (!SafeToWrite_)
        throw diskio::ContractError("Write refused: " + toString() + " is not open for writing");
    if (!drive) throw diskio::IOError(EBADF, "write to a closed disk " + DrivePath);
    std::uint64_t total = 0;
    const off_t offset =
        off_t(byteRange(start, (data.size() + SECTOR_SIZE_BYTES - 1) / SECTOR_SIZE_BYTES, total));
    std::uint64_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::pwrite(drive->fd, data.data() + done, data.size() - done, offset + off_t(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            throw ioError(errno, "write " + DrivePath);
        }
        if (n == 0) throw diskio::IOError(EIO, "write " + DrivePath + ": no progress");
        done += std::uint64_t(n);
    }
}

void PhysicalDisk::flush() {
    // Written bytes go to the system at once; flushing pushes them through to the device so a
    // change is on the card when the pedal is unplugged.
    if (!drive || ::fsync(drive->fd) != 0) diskio::logLine("Flush Invalid Argument");
}

void PhysicalDisk::closeDisk() {
    if (!drive) return;
    flush();
    ::close(drive->fd);
    delete drive;
    drive = nullptr;
}
