// Capacity of a Windows disk from the drive geometry the system reports for it.
#include "Win32DiskSize.h"

#include "Win32Path.h"

#include <winioctl.h>

// The output buffer is exactly one DISK_GEOMETRY_EX: 24 bytes of geometry, the 8-byte size and
// one data byte, padded to 8.
static_assert(sizeof(DISK_GEOMETRY_EX) == 40, "DISK_GEOMETRY_EX must be 40 bytes");

std::int64_t DeviceIoControl::getDriveSize() const {
    const std::wstring wide = diskio::win32::widen(path);
    HANDLE handle =
        ::CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                      OPEN_EXISTING, FILE_FLAG_RANDOM_ACCESS | FILE_FLAG_NO_BUFFERING, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return -1;

    DISK_GEOMETRY_EX geometry{};
    DWORD returned = 0;
    // The class shares its name with the system call, so the call is spelled with the global scope.
    const BOOL ok = ::DeviceIoControl(handle, IOCTL_DISK_GET_DRIVE_GEOMETRY_EX, nullptr, 0, &geometry,
                                      sizeof(geometry), &returned, nullptr);
    ::CloseHandle(handle);
    if (!ok) throw Win32GetDriveGeometryFailure("Could not get drive geometry");
    return std::int64_t(geometry.DiskSize.QuadPart);
}
