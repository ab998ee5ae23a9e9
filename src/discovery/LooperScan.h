// The scan that turns candidate names into looper disks: each candidate is opened, checked with
// LooperDisk::isFormatted() (which also opens its write gate) and kept only when recognised. The
// candidates come from udev on Linux (BlockDevices.h) and from diskutil on macOS (MacOSListing.h).
#pragma once

#include "BlockDevices.h"
#include "Diskutil.h"
#include "LooperDisk.h"
#include "PhysicalDisk.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Opens a candidate by name; PhysicalDisk(name, ReadOnly) unless replaced. Discovery reopens what it
// gets read-only for probing, whatever mode the opener chose.
using DiskOpener = std::function<std::unique_ptr<PhysicalDisk>(const std::string& name)>;

using LooperDiskList = std::vector<std::unique_ptr<LooperDisk>>;

// The scan of findLoopers over names listed already: LooperManager lists udev's candidates itself
// and probes them with an opener of its own.
LooperDiskList scanNames(const std::vector<std::string>& names, const DiskOpener& opener,
                         std::vector<std::string>* permissionDenied, PhysicalDisk::Access access);

// Opens each candidate for reading only and keeps the recognised ones, opened again with `access`
// (nothing is opened for writing that is not a looper card). A candidate that fails with an I/O error
// is skipped; when the error is a refused permission (to read, or to write when access asks for it)
// its name is added to permissionDenied. Other failures propagate.
LooperDiskList findLoopers(BlockDeviceEnumerator& enumerator, const DiskOpener& opener = {},
                           std::vector<std::string>* permissionDenied = nullptr,
                           PhysicalDisk::Access access = PhysicalDisk::Access::ReadWrite);
LooperDiskList findLoopers();

// The macOS scan over listLoopersOnMacOS; a recognised disk gets the size that diskutil reported.
LooperDiskList findLoopersOnMacOS(Diskutil& diskutil, const DiskOpener& opener = {},
                                  std::vector<std::string>* permissionDenied = nullptr,
                                  PhysicalDisk::Access access = PhysicalDisk::Access::ReadWrite);
LooperDiskList findLoopersOnMacOS();
