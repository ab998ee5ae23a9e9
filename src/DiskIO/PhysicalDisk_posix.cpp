// PhysicalDisk on Linux and macOS: pread/pwrite on a file descriptor.
#include "PhysicalDisk.h"

#include "DiskErrors.h"
#include "Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

// Owns nothing by itself: whoever deletes a Handle must close fd first, as reopen, closeDisk and
// the destructor do.
struct PhysicalDisk::Handle {
    int fd;
};

static diskio::IOError ioError(int code, const std::string& what) {
    return diskio::IOError(code, what + ": " + std::strerror(code));
}

PhysicalDisk::Handle* PhysicalDisk::openHandle(const std::string& path, Access access) {
    // O_CLOEXEC keeps the descriptor from leaking into programs this process starts.
    const int fd = ::open(path.c_str(), (access == Access::ReadOnly ? O_RDONLY : O_RDWR) | O_CLOEXEC);
    if (fd < 0) throw ioError(errno, path);
    return new Handle{fd};
}

// Throws when the path cannot be opened, so a constructed disk starts with a live handle. The
// write gate starts closed even with ReadWrite access; setSafeToWrite(true) must come before the
// first write.
PhysicalDisk::PhysicalDisk(const std::string& name, Access access)
    : DriveName(name), DrivePath(pathForName(name)), access_(access) {
    drive = openHandle(DrivePath, access);
}

void PhysicalDisk::reopen(Access access) {
    if (drive && access == access_) return;
    // The new handle is opened before the old one is closed, so a refused open throws with the
    // disk still usable as it was. After closeDisk there is no old handle, and even the same
    // access opens afresh.
    Handle* fresh = openHandle(DrivePath, access);
    if (drive) {
        ::close(drive->fd);
        delete drive;
    }
    drive = fresh;
    access_ = access;
}

// Releases the descriptor without the fsync that closeDisk performs.
PhysicalDisk::~PhysicalDisk() {
    if (drive) {
        ::close(drive->fd);
        delete drive;
    }
}

Bytes PhysicalDisk::readData(std::uint64_t start, std::uint64_t count) {
    if (!drive) throw diskio::IOError(EBADF, "read from a closed disk " + DrivePath);
    std::uint64_t total = 0;
    // Called here for the byte total; an impossible range throws before the buffer is allocated.
    byteRange(start, count, total);
    Bytes out(total);
    PhysicalDisk::readInto(start, count, out.data());
    return out;
}

void PhysicalDisk::readInto(std::uint64_t start, std::uint64_t count, std::uint8_t* out) {
    if (!drive) throw diskio::IOError(EBADF, "read from a closed disk " + DrivePath);
    std::uint64_t total = 0;
    const off_t offset = off_t(byteRange(start, count, total));
    std::uint64_t got = 0;
    // pread may return fewer bytes than asked, so the loop continues at offset + got until the
    // range is full. EINTR means a signal arrived before anything was read, and the same request
    // is repeated.
    while (got < total) {
        ssize_t n = ::pread(drive->fd, out + got, total - got, offset + off_t(got));
        if (n < 0) {
            if (errno == EINTR) continue;
            throw ioError(errno, "read " + DrivePath);
        }
        // Zero bytes means the end of the device or image. It is an error rather than a short
        // result, though out may already hold the sectors read before it.
        if (n == 0)
            throw diskio::IOError(EIO, "read " + DrivePath + ": the device ends before sector " +
                                           std::to_string(start + count));
        got += std::uint64_t(n);
    }
}

void PhysicalDisk::writeData(std::uint64_t start, ByteView data) {
    // Two separate gates: the flag set by setSafeToWrite, whose refusal is a ContractError, and
    // the access mode of the handle, whose refusal is an IOError. Both must allow the write.
    if (!SafeToWrite_)
        throw diskio::ContractError("Write refused: " + toString() + " is not open for writing");
    if (!drive) throw diskio::IOError(EBADF, "write to a closed disk " + DrivePath);
    if (access_ == Access::ReadOnly)
        throw diskio::IOError(EBADF, "write " + DrivePath + ": the device is open for reading only");
    // The length is rounded up to whole sectors for the range check, so one byte more than a
    // sector counts as two. The loop below still writes exactly data.size() bytes, with no
    // padding.
    std::uint64_t total = 0;
    const off_t offset = off_t(byteRange(
        start, (data.size() + LooperFormatConstants::SECTOR_SIZE - 1) / LooperFormatConstants::SECTOR_SIZE,
        total));
    std::uint64_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::pwrite(drive->fd, data.data() + done, data.size() - done, offset + off_t(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            throw ioError(errno, "write " + DrivePath);
        }
        // Without this, a pwrite that keeps accepting nothing would loop forever. Bytes written
        // before an error stay on the device.
        if (n == 0) throw diskio::IOError(EIO, "write " + DrivePath + ": no progress");
        done += std::uint64_t(n);
    }
}

// Failures, including a closed disk, are logged and not thrown; sync is the variant that reports
// them to the caller.
void PhysicalDisk::flush() {
    // Written bytes go to the system at once; flushing pushes them through to the device so a
    // change is on the card when the pedal is unplugged.
    if (!drive || ::fsync(drive->fd) != 0) diskio::logLine("Flush Invalid Argument");
}

void PhysicalDisk::sync() {
    if (!drive) throw diskio::IOError(EBADF, "flush of a closed disk " + DrivePath);
#ifdef __APPLE__
    // fsync is the fallback for files or devices that do not support F_FULLFSYNC; the call throws
    // when both fail.
    if (::fcntl(drive->fd, F_FULLFSYNC) != 0 && ::fsync(drive->fd) != 0)
        throw ioError(errno, "flush " + DrivePath);
#else
    if (::fsync(drive->fd) != 0) throw ioError(errno, "flush " + DrivePath);
#endif
}

// Prepares a read-back that should come from the device instead of memory. The range is checked
// before anything is flushed, and a failed flush throws because unwritten pages cannot be dropped.
void PhysicalDisk::dropCachedSectors(std::uint64_t start, std::uint64_t count) {
    if (!drive) throw diskio::IOError(EBADF, "flush of a closed disk " + DrivePath);
    std::uint64_t total = 0;
    const off_t offset = off_t(byteRange(start, count, total));
#ifdef __APPLE__
    // fsync leaves the data in the drive's own cache on macOS; F_FULLFSYNC pushes it through.
    if (::fcntl(drive->fd, F_FULLFSYNC) != 0 && ::fsync(drive->fd) != 0)
        throw ioError(errno, "flush " + DrivePath);
    // Reads bypass the unified buffer cache with F_NOCACHE; turn it on for the read-back.
    ::fcntl(drive->fd, F_NOCACHE, 1);
    (void)offset;
#else
    if (::fsync(drive->fd) != 0) throw ioError(errno, "flush " + DrivePath);
#if defined(POSIX_FADV_DONTNEED)
    // Only pages that fsync has written back can be dropped, hence the order.
    ::posix_fadvise(drive->fd, offset, off_t(total), POSIX_FADV_DONTNEED);
#else
    (void)offset;
#endif
#endif
}

void PhysicalDisk::closeDisk() {
    if (!drive) return;
    // Must run while the descriptor is still open. Clearing the pointer afterwards makes a second
    // closeDisk a no-op, keeps the destructor from closing again, and lets later reads and syncs
    // fail with EBADF.
    flush();
    ::close(drive->fd);
    delete drive;
    drive = nullptr;
}
