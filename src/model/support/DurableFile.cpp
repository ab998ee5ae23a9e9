/*
 * Writes files through bare descriptors, pushes their bytes to the disk and renames them into
 * place, with a Windows and a POSIX branch for each step. An instance holds one descriptor from
 * constructor to destructor, and sync() must follow the last write(), since the destructor only
 * closes. To replace a file safely, write and sync it under a temporary name and then call
 * rename(), which does not sync the contents itself.
 */
#include "DurableFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

std::string native(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

[[noreturn]] void fail(const std::string& what, const QString& path) {
    throw std::runtime_error(what + " " + native(path) + ": " + std::strerror(errno));
}

#if !defined(_WIN32)
// On POSIX a new or renamed entry lasts only once its directory is synced too, and a read-only
// descriptor is enough for that.
void syncFolder(const QString& folder) {
    const int fd = ::open(native(folder).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) fail("cannot open", folder);
    const int r = ::fsync(fd);
    ::close(fd);
    if (r != 0) fail("cannot sync", folder);
}
#endif

} // namespace

DurableFile::DurableFile(const QString& path) : path_(path) {
#if defined(_WIN32)
    fd_ = ::_wopen(reinterpret_cast<const wchar_t*>(path.utf16()),
                   _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY, _S_IREAD | _S_IWRITE);
#else
    fd_ = ::open(native(path).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
#endif
    if (fd_ < 0) fail("cannot write", path);
}

DurableFile::~DurableFile() {
#if defined(_WIN32)
    if (fd_ >= 0) ::_close(fd_);
#else
    if (fd_ >= 0) ::close(fd_);
#endif
}

// A call may take fewer bytes than asked: if the first takes 4 of 10, the next starts at offset 4
// with 6 left. Empty input makes no call.
void DurableFile::write(ByteView bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
#if defined(_WIN32)
        // _write() returns an int, so one call is held to 1 << 30 bytes, which its result can
        // still express.
        const int n =
            ::_write(fd_, bytes.data() + done, unsigned(std::min<std::size_t>(bytes.size() - done, 1 << 30)));
#else
        const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
#endif
        if (n < 0) {
            // Interrupted by a signal before a byte was taken, so the same piece is tried again.
            if (errno == EINTR) continue;
            fail("cannot write", path_);
        }
        done += std::size_t(n);
    }
}

void DurableFile::sync() {
#if defined(_WIN32)
    if (::_commit(fd_) != 0) fail("cannot sync", path_);
#else
    if (::fsync(fd_) != 0) fail("cannot sync", path_);
#endif
}

void DurableFile::syncPath(const QString& path) {
#if defined(_WIN32)
    // _commit() needs a descriptor that may write, though nothing is written here.
    const int fd = ::_wopen(reinterpret_cast<const wchar_t*>(path.utf16()), _O_RDWR | _O_BINARY);
    if (fd < 0) fail("cannot open", path);
    const int r = ::_commit(fd);
    ::_close(fd);
#else
    const int fd = ::open(native(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) fail("cannot open", path);
    const int r = ::fsync(fd);
    ::close(fd);
#endif
    if (r != 0) fail("cannot sync", path);
}

void DurableFile::syncFolderOf(const QString& path) {
#if defined(_WIN32)
    (void)path; // NTFS keeps a file's name with its metadata: nothing to sync.
#else
    syncFolder(QFileInfo(path).absolutePath());
#endif
}

void DurableFile::rename(const QString& from, const QString& to) {
#if defined(_WIN32)
    // MoveFileExW does not report through errno, so fail() would give a wrong reason.
    if (!::MoveFileExW(reinterpret_cast<const wchar_t*>(from.utf16()),
                       reinterpret_cast<const wchar_t*>(to.utf16()),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        throw std::runtime_error("cannot rename " + native(from) + " to " + native(to));
#else
    if (::rename(native(from).c_str(), native(to).c_str()) != 0) fail("cannot rename", from);
    syncFolder(QFileInfo(to).absolutePath());
#endif
}
