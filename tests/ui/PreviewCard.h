// A card image for the preview tests, opened as a looper: preset 1 holds two loops and preset 2 one, each a
// pattern of its own in which every frame is different, so a recording shows which frames were played and
// in what order. Loop 1 of preset 1 spans two card chunks and ends inside a sector; loop 2 of preset 1 is
// shorter than a sector; preset 3 holds nothing. Whatever follows a loop's last frame in its sector is
// full scale, so playing past the end would be heard.
#pragma once

#include "CardImage.h"
#include "LooperHW.h"
#include "Preset.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

struct LoopPattern {
    int preset;
    int loop;
    std::uint64_t frames;
    // The 16-bit value of frame k's left and right sample.
    std::int16_t (*left)(std::uint64_t k);
    std::int16_t (*right)(std::uint64_t k);
};

inline const std::vector<LoopPattern>& previewPatterns() {
    static const std::vector<LoopPattern> patterns{
        {1, 1, 4200, [](std::uint64_t k) { return std::int16_t(7 * std::int64_t(k) - 15000); },
         [](std::uint64_t k) { return std::int16_t(3000 - 5 * std::int64_t(k)); }},
        {1, 2, 150, [](std::uint64_t k) { return std::int16_t(200 * std::int64_t(k) - 15000); },
         [](std::uint64_t k) { return std::int16_t(4000 - 50 * std::int64_t(k)); }},
        {2, 1, 64, [](std::uint64_t k) { return std::int16_t(300 * std::int64_t(k) - 9000); },
         [](std::uint64_t k) { return std::int16_t(100 * std::int64_t(k)); }},
    };
    return patterns;
}

class PreviewCard {
  public:
    static constexpr std::uint32_t SLOTS = 4;
    static constexpr std::uint32_t SLOT_MB = 16;

    PreviewCard()
        : image_(CardImage::formatted(CardImage::PARTITION_BYTES + (SLOTS * SLOT_MB + 1) * CardImage::MiB,
                                      SLOTS, SLOT_MB)) {
        auto disk = image_.open();
        if (!disk->isFormatted()) throw std::runtime_error("the test card is not recognised");
        for (std::uint32_t slot = 1; slot < SLOTS; ++slot) {
            NamedItems h = disk->getSlotHeader(slot);
            Bytes name = bytesOf("Slot " + std::to_string(slot));
            name.resize(16, 0);
            h["SlotName"] = name;
            for (const LoopPattern& p : previewPatterns()) {
                if (std::uint32_t(p.preset) != slot) continue;
                h.bits("Flags").set("AudioRec", 1);
                NamedItems& l = h.rec("Loop").at(std::size_t(p.loop - 1)).rec();
                l["Length"] = std::uint32_t(p.frames * 2);
                l["BasePosition"] = 1u;
            }
            disk->writeSlotHeader(slot, h);
        }
        for (const LoopPattern& p : previewPatterns()) {
            const BaseExtent extent = disk->getBaseAddress(std::size_t(p.preset), p.loop).value();
            const std::uint64_t sectors = (p.frames + 63) / 64;
            Bytes bytes(sectors * 512);
            for (std::uint64_t i = 0; i < sectors * 64; ++i) {
                const std::int32_t l = i < p.frames ? std::int32_t(p.left(i)) * 256 : 0x7FFFFF;
                const std::int32_t r = i < p.frames ? std::int32_t(p.right(i)) * 256 : -0x800000;
                writeBE32(bytes.data() + i * 8, std::uint32_t(l));
                writeBE32(bytes.data() + i * 8 + 4, std::uint32_t(r));
            }
            disk->writeRawSectors(extent.start, bytes);
        }
        disk->flush();
        looper = std::make_unique<LooperHW>(QStringLiteral("Preview Looper"), std::move(disk));
    }

    ~PreviewCard() {
        if (looper && looper->looperData) looper->looperData->closeDisk();
    }

    Preset& preset(int n) { return *looper->Presets.at(std::size_t(n)); }

  private:
    CardImage image_; // before the looper, so that it goes after it

  public:
    std::unique_ptr<LooperHW> looper;
};
