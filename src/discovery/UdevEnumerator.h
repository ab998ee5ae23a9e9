// Block devices as libudev reports them (Linux only).
#pragma once

#include "BlockDevices.h"

#include <vector>

class UdevEnumerator : public BlockDeviceEnumerator {
  public:
    // Every device of the subsystem "block". Throws std::runtime_error when libudev cannot be used.
    std::vector<BlockDeviceInfo> blockDevices() override;
};
