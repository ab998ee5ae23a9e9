// Windows drive-size query through IOCTL_DISK_GET_DRIVE_GEOMETRY_EX.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

class Win32GetDriveGeometryFailure : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class DeviceIoControl {
  public:
    explicit DeviceIoControl(std::string p) : path(std::move(p)) {}
    // Size in bytes; -1 when the device cannot be opened; throws Win32GetDriveGeometryFailure
    // ("Could not get drive geometry") when the query fails.
    std::int64_t getDriveSize() const;
    std::string path;
};
