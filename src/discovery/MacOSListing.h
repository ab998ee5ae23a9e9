// Finding looper cards on macOS: the whole disks whose first volume bears the looper's name,
// from diskutil's property lists. Running diskutil, checking a mount point and pausing go through
// the Diskutil interface, so the listing logic is exercised on captured output on any system.
#pragma once

#include "Diskutil.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

inline constexpr const char* LOOPER_VOLUME_PREFIX = "vorendal";
inline constexpr const char* FIRST_PARTITION_SUFFIX = "s1";
inline constexpr double UNMOUNT_POLL_PAUSE_SECONDS = 0.25;
inline constexpr int UNMOUNT_POLL_LIMIT = 50;

// Whole disks (name such as disk2, capacity in bytes from the whole disk's TotalSize) whose
// first partition holds a volume named with the looper prefix, in diskutil's order. Mounted
// volumes are unmounted first; a disk whose volume stays mounted is left out.
std::vector<std::pair<std::string, std::int64_t>> listLoopersOnMacOS(Diskutil& diskutil);
// The same with the real diskutil; on any system but macOS it fails with a generic failure.
std::vector<std::pair<std::string, std::int64_t>> listLoopersOnMacOS();
