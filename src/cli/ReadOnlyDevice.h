// A sector device that only reads: every write is refused without reaching the card, and the write
// gate stays shut whatever asks to open it. The commands that only look at a card (info, save, backup)
// open it through this, so building the looper model, which rewrites the header of every unnamed
// preset, cannot change the card.
#pragma once

#include "SectorDevice.h"

#include <memory>

class ReadOnlyDevice : public SectorDevice {
  public:
    explicit ReadOnlyDevice(std::unique_ptr<SectorDevice> inner) : inner_(std::move(inner)) {}

    Bytes readData(std::uint64_t start, std::uint64_t count) override {
        return inner_->readData(start, count);
    }
    // Throws diskio::ContractError and counts the attempt.
    void writeData(std::uint64_t start, ByteView data) override;
    void setSafeToWrite(bool) override {}
    bool SafeToWrite() const override { return false; }
    // Nothing was written, so there is nothing to push to the device.
    void flush() override {}
    void closeDisk() override { inner_->closeDisk(); }
    std::int64_t getSize() override { return inner_->getSize(); }
    std::string toString() const override { return inner_->toString(); }
    std::string kind() const override { return inner_->kind(); }

    // How many writes were refused.
    int refusedWrites() const { return refusedWrites_; }

  private:
    std::unique_ptr<SectorDevice> inner_;
    int refusedWrites_ = 0;
};
