// What macOS discovery asks of the system: running diskutil, checking a mount point and pausing.
// Behind an interface, so that the listing runs on captured output on any system.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// A diskutil command that could not be run or ended with a non-zero status.
class DiskutilError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// What the macOS listing needs from the system.
class Diskutil {
  public:
    virtual ~Diskutil() = default;
    // Runs diskutil with the arguments and returns its standard output; throws DiskutilError
    // when the command cannot be run or fails.
    virtual std::string run(const std::vector<std::string>& args) = 0;
    // Whether the path is currently a mount point.
    virtual bool isMountPoint(const std::string& path) = 0;
    // Blocks the caller for the given time.
    virtual void pause(double seconds) = 0;
};

#ifndef _WIN32
// The real diskutil program, found on the search path, and the real file system.
class SystemDiskutil : public Diskutil {
  public:
    explicit SystemDiskutil(std::string program = "diskutil") : program_(std::move(program)) {}
    std::string run(const std::vector<std::string>& args) override;
    bool isMountPoint(const std::string& path) override;
    void pause(double seconds) override;

  private:
    std::string program_;
};
#endif
