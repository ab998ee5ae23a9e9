/*
 * Finds the capacity of an image file or a device in bytes. A regular file answers with its
 * length; for a device the platform's own query is used, and on POSIX systems seeking to the end
 * is the fallback. Failures on the POSIX path surface as IOError with the system's code.
 */
#include "DiskSize.h"

#include "DiskErrors.h"

#ifdef _WIN32
#include "Win32DiskSize.h"
#include "Win32Path.h"
#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#if defined(__linux__)
#include <linux/fs.h>
#include <sys/ioctl.h>
#elif defined(__APPLE__)
#include <sys/disk.h>
#include <sys/ioctl.h>
#endif
#endif

namespace DiskSize {

std::int64_t getSize(const std::string& path) {
#ifdef _WIN32
    // A disk image is a plain file: its length is its capacity. Devices answer the geometry query.
    WIN32_FILE_ATTRIBUTE_DATA attrs;
    const std::wstring wide = diskio::win32::widen(path);
    if (::GetFileAttributesExW(wide.c_str(), GetFileExInfoStandard, &attrs) &&
        !(attrs.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) &&
        path.rfind("\\\\.\\", 0) != 0)
        return (std::int64_t(attrs.nFileSizeHigh) << 32) | std::int64_t(attrs.nFileSizeLow);
    using DriveSizeQuery = class DeviceIoControl; // the class, not the system call of the same name
    return DriveSizeQuery(path).getDriveSize();
#else
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) throw diskio::IOError(errno, path + ": " + std::strerror(errno));
    if (S_ISREG(st.st_mode)) return st.st_size;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw diskio::IOError(errno, path + ": " + std::strerror(errno));
    std::int64_t size = -1;
#if defined(__linux__)
    std::uint64_t bytes = 0;
    if (::ioctl(fd, BLKGETSIZE64, &bytes) == 0) size = std::int64_t(bytes);
#elif defined(__APPLE__)
    std::uint32_t blockSize = 0;
    std::uint64_t blockCount = 0;
    if (::ioctl(fd, DKIOCGETBLOCKSIZE, &blockSize) == 0 && ::ioctl(fd, DKIOCGETBLOCKCOUNT, &blockCount) == 0)
        size = std::int64_t(blockSize) * std::int64_t(blockCount);
#endif
    // Still -1 when no query exists for the platform or the query failed; a reported size of 0
    // counts as an answer.
    if (size < 0) {
        off_t end = ::lseek(fd, 0, SEEK_END);
        if (end >= 0) size = end;
    }
    // Saved first, because close may change errno.
    int err = errno;
    ::close(fd);
    if (size < 0) throw diskio::IOError(err, path + ": cannot tell the size");
    return size;
#endif
}

} // namespace DiskSize
