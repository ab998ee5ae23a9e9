// PhysicalDisk on Windows: a handle from CreateFileW with no user-space buffer. Device paths
// (\\.\PhysicalDriveN) are opened with FILE_FLAG_NO_BUFFERING, which requires sector-aligned
// offsets, sizes and buffer addresses; every transfer therefore goes through a page-aligned
// bounce buffer from VirtualAlloc, so callers may pass any buffer.
#include "PhysicalDisk.h"

#include "DiskErrors.h"
#include "Log.h"
#include "Win32Path.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr DWORD BOUNCE_BYTES = 1u << 20; // a multiple of every sector size in use

// A plain prefix test: rfind with position 0 matches at the start or not at all. The text of the
// path alone decides whether the handle is opened without system buffering.
bool isDeviceNamespacePath(const std::string& path) {
    return path.rfind("\\\\.\\", 0) == 0 || path.rfind("\\\\?\\", 0) == 0;
}

// The error code is taken before any text is built, because errorText makes system calls of its
// own that could replace it. Call this straight after the call that failed.
diskio::IOError lastError(const std::string& what) {
    const DWORD code = ::GetLastError();
    return diskio::IOError(int(code), what + ": " + diskio::win32::errorText(code));
}

} // namespace

// Owns the file handle and the bounce buffer. The destructor releases whichever of the two was
// acquired, so openHandle can delete a half-built Handle on its error paths.
struct PhysicalDisk::Handle {
    HANDLE file = INVALID_HANDLE_VALUE;
    bool unbuffered = false;
    std::uint8_t* bounce = nullptr;

    ~Handle() {
        if (bounce) ::VirtualFree(bounce, 0, MEM_RELEASE);
        if (file != INVALID_HANDLE_VALUE) ::CloseHandle(file);
    }
};

PhysicalDisk::Handle* PhysicalDisk::openHandle(const std::string& path, Access access) {
    auto h = new Handle;
    h->unbuffered = isDeviceNamespacePath(path);
    const std::wstring wide = diskio::win32::widen(path);
    const DWORD rights = access == Access::ReadOnly ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
    // Sharing both reads and writes lets the open succeed while other programs hold the disk open.
    // OPEN_EXISTING makes a missing image file an error instead of creating an empty one.
    h->file = ::CreateFileW(wide.c_str(), rights, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            h->unbuffered ? FILE_FLAG_NO_BUFFERING : FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h->file == INVALID_HANDLE_VALUE) {
        auto err = lastError(path);
        delete h;
        throw err;
    }
    h->bounce = static_cast<std::uint8_t*>(
        ::VirtualAlloc(nullptr, BOUNCE_BYTES, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    if (!h->bounce) {
        // Built before the delete, whose CloseHandle could change the last error code.
        auto err = lastError("buffer for " + path);
        delete h;
        throw err;
    }
    return h;
}

PhysicalDisk::PhysicalDisk(const std::string& name, Access access)
    : DriveName(name), DrivePath(pathForName(name)), access_(access) {
    drive = openHandle(DrivePath, access);
}

// Opens the new handle before giving up the old one, so a failed open throws with the disk still
// usable under its former access. After closeDisk the drive is null, so even a request for the
// same access opens again.
void PhysicalDisk::reopen(Access access) {
    if (drive && access == access_) return;
    Handle* fresh = openHandle(DrivePath, access);
    delete drive;
    drive = fresh;
    access_ = access;
}

PhysicalDisk::~PhysicalDisk() {
    delete drive;
}

static void seekTo(HANDLE file, std::uint64_t offset, const std::string& path) {
    LARGE_INTEGER pos;
    pos.QuadPart = LONGLONG(offset);
    if (!::SetFilePointerEx(file, pos, nullptr, FILE_BEGIN)) throw lastError("seek " + path);
}

Bytes PhysicalDisk::readData(std::uint64_t start, std::uint64_t count) {
    if (!drive) throw diskio::IOError(int(ERROR_INVALID_HANDLE), "read from a closed disk " + DrivePath);
    std::uint64_t total = 0;
    const std::uint64_t offset = byteRange(start, count, total);
    Bytes out(total);
    if (total == 0) return out;
    seekTo(drive->file, offset, DrivePath);
    std::uint64_t got = 0;
    while (got < total) {
        // With 512-byte sectors, 2500 sectors are 1,280,000 bytes: one piece of 1,048,576 and one
        // of 231,424, both whole sectors, as an unbuffered handle demands.
        const DWORD want = DWORD(std::min<std::uint64_t>(total - got, BOUNCE_BYTES));
        DWORD n = 0;
        if (!::ReadFile(drive->file, drive->bounce, want, &n, nullptr)) throw lastError("read " + DrivePath);
        // ReadFile reports the end as success with zero bytes. Without this test the loop would
        // spin forever.
        if (n == 0)
            throw diskio::IOError(int(ERROR_HANDLE_EOF), "read " + DrivePath +
                                                             ": the device ends before sector " +
                                                             std::to_string(start + count));
        std::memcpy(out.data() + got, drive->bounce, n);
        got += n;
    }
    return out;
}

void PhysicalDisk::writeData(std::uint64_t start, ByteView data) {
    // The gate comes before the other checks, so a closed gate gives ContractError even on a
    // closed disk.
    if (!SafeToWrite_)
        throw diskio::ContractError("Write refused: " + toString() + " is not open for writing");
    if (!drive) throw diskio::IOError(int(ERROR_INVALID_HANDLE), "write to a closed disk " + DrivePath);
    if (access_ == Access::ReadOnly)
        throw diskio::IOError(int(ERROR_ACCESS_DENIED),
                              "write " + DrivePath + ": the device is open for reading only");
    // An image file may take a partial last sector; a device path cannot.
    if (drive->unbuffered && data.size() % LooperFormatConstants::SECTOR_SIZE != 0)
        throw diskio::ContractError("Write refused: " + toString() + " takes whole sectors only");
    std::uint64_t total = 0;
    // Rounds up to sectors for the range: 700 bytes count as 2. The loop below still writes just
    // the 700, since it runs on data.size().
    const std::uint64_t offset = byteRange(
        start, (data.size() + LooperFormatConstants::SECTOR_SIZE - 1) / LooperFormatConstants::SECTOR_SIZE,
        total);
    if (data.empty()) return;
    seekTo(drive->file, offset, DrivePath);
    std::uint64_t done = 0;
    while (done < data.size()) {
        const DWORD piece = DWORD(std::min<std::uint64_t>(data.size() - done, BOUNCE_BYTES));
        std::memcpy(drive->bounce, data.data() + done, piece);
        DWORD written = 0;
        if (!::WriteFile(drive->file, drive->bounce, piece, &written, nullptr))
            throw lastError("write " + DrivePath);
        if (written == 0)
            throw diskio::IOError(int(ERROR_WRITE_FAULT), "write " + DrivePath + ": no progress");
        // A short write leaves the file position after the bytes written; continue from there.
        done += written;
    }
}

// Failure is logged, not thrown, so closeDisk goes on to release the handle. Use sync when the
// caller depends on the data being stored.
void PhysicalDisk::flush() {
    if (!drive || !::FlushFileBuffers(drive->file)) diskio::logLine("Flush Invalid Argument");
}

void PhysicalDisk::sync() {
    if (!drive) throw diskio::IOError(int(ERROR_INVALID_HANDLE), "flush of a closed disk " + DrivePath);
    if (!::FlushFileBuffers(drive->file)) throw lastError("flush " + DrivePath);
}

void PhysicalDisk::dropCachedSectors(std::uint64_t start, std::uint64_t count) {
    if (!drive) throw diskio::IOError(int(ERROR_INVALID_HANDLE), "flush of a closed disk " + DrivePath);
    std::uint64_t total = 0;
    (void)byteRange(start, count, total);
    // A device path is opened without a system buffer, so reads already come from the device; an image
    // file's cache cannot be dropped by range, and FlushFileBuffers is what Windows offers.
    if (!::FlushFileBuffers(drive->file)) throw lastError("flush " + DrivePath);
}

// Nulling the pointer makes a second close a no-op, lets the destructor run harmlessly, and turns
// later transfers into a clear IOError.
void PhysicalDisk::closeDisk() {
    if (!drive) return;
    flush();
    delete drive;
    drive = nullptr;
}
