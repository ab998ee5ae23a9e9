// The one thing a read-only device does itself: refusing a write (see ReadOnlyDevice.h).
#include "ReadOnlyDevice.h"

#include "DiskErrors.h"

void ReadOnlyDevice::writeData(std::uint64_t start, ByteView) {
    ++refusedWrites_;
    throw diskio::ContractError("Write refused: " + inner_->toString() +
                                " is open for reading only (sector " + std::to_string(start) + ")");
}
