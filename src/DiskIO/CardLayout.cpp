/*
 * Works out whether a card of a given size can hold a given number of presets, and converts sizes
 * to and from text. planLayout computes the slot size together with its lower and upper limits,
 * and checkLayout compares them and words the refusal. Nothing here touches a real card: the size
 * arithmetic runs on a device that has a size and no data.
 */
#include "CardLayout.h"

#include "DiskSectorLayout.h"
#include "LooperDisk.h"
#include "LooperFormatConstants.h"

#include <algorithm>
#include <stdexcept>

using namespace LooperFormatConstants;

namespace cardformat {

namespace {

// A device that only knows its size, so that LooperDisk::getSlotSizeInMB can be asked about an image
// before the image exists.
class SizeOnlyDevice : public SectorDevice {
  public:
    explicit SizeOnlyDevice(std::uint64_t bytes) : bytes_(bytes) {}
    // Throws so that a size calculation which tried to touch the data would fail at once instead
    // of working on made-up bytes.
    Bytes readData(std::uint64_t, std::uint64_t) override { throw std::logic_error("no data to read"); }
    void writeData(std::uint64_t, ByteView) override { throw std::logic_error("no data to write"); }
    void setSafeToWrite(bool) override {}
    bool SafeToWrite() const override { return false; }
    void flush() override {}
    void closeDisk() override {}
    std::int64_t getSize() override { return std::int64_t(bytes_); }
    std::string toString() const override { return "SizeOnlyDevice(" + std::to_string(bytes_) + ")"; }
    std::string kind() const override { return "SizeOnlyDevice"; }

  private:
    std::uint64_t bytes_;
};

// Size of a card that ends exactly with its last slot, counting the sectors ahead of the first
// slot.
std::uint64_t bytesForSlots(std::uint64_t slotCount, std::uint64_t slotMB) {
    return (LooperDisk::firstSlotSector() + slotCount * slotMB * SECTORS_PER_MB) * SECTOR_SIZE;
}

} // namespace

std::optional<std::uint64_t> parseSize(const std::string& text) {
    // Demanding a leading digit turns away empty text, signs and leading spaces.
    if (text.empty() || text[0] < '0' || text[0] > '9') return std::nullopt;
    std::size_t i = 0;
    std::uint64_t value = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        const std::uint64_t digit = std::uint64_t(text[i] - '0');
        // Tested before multiplying, because afterwards the value would already have wrapped.
        if (value > (UINT64_MAX - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
        ++i;
    }
    int shift = 0;
    if (i < text.size()) {
        switch (text[i]) {
        case 'k':
        case 'K':
            shift = 10;
            break;
        case 'm':
        case 'M':
            shift = 20;
            break;
        case 'g':
        case 'G':
            shift = 30;
            break;
        case 't':
        case 'T':
            shift = 40;
            break;
        default:
            return std::nullopt;
        }
        ++i;
    }
    // Anything after the one suffix letter is refused, so "4G" parses and "4GB" does not.
    if (i != text.size()) return std::nullopt;
    // Refuses a shift that would lose high bits: 16777215T still fits in 64 bits, 16777216T does
    // not.
    if (shift && value > (UINT64_MAX >> shift)) return std::nullopt;
    return value << shift;
}

std::string sizeText(std::uint64_t bytes) {
    static const char* suffixes[] = {"T", "G", "M", "K"};
    for (int k = 0; k < 4; ++k) {
        const int shift = 40 - 10 * k;
        const std::uint64_t unit = std::uint64_t(1) << shift;
        // Takes the largest unit that divides exactly, so parseSize gets the same number back:
        // 1610612736 becomes "1536M", and 1000 stays "1000".
        if (bytes >= unit && bytes % unit == 0) return std::to_string(bytes >> shift) + suffixes[k];
    }
    return std::to_string(bytes);
}

Layout planLayout(std::uint64_t sizeBytes, std::uint32_t presets) {
    Layout l;
    // The extra slot is the Blank Canvas.
    l.slotCount = presets + 1;
    LooperDisk sizeOnly(std::make_unique<SizeOnlyDevice>(sizeBytes));
    l.slotSizeMB = sizeOnly.getSlotSizeInMB(l.slotCount);
    std::uint64_t largestMultiplier = 1;
    // All slots share one size, so the slot with the largest multiplier sets the minimum for them
    // all.
    for (std::uint32_t s = 0; s < l.slotCount; ++s)
        largestMultiplier = std::max<std::uint64_t>(
            largestMultiplier, DiskSectorLayout::makeValidSlotHeader(s, 0, 0).u32("Multiplier"));
    l.minimumSlotMB = LooperDisk::minimumSlotMB(largestMultiplier);
    // Slot addresses on the card are 32-bit partition sectors.
    l.maximumSlotMB =
        ((std::uint64_t(1) << 32) - SECTOR_FIRST_SLOT_OFFSET) / (std::uint64_t(l.slotCount) * SECTORS_PER_MB);
    l.minimumBytes = bytesForSlots(l.slotCount, l.minimumSlotMB);
    // One byte short of what slots one MB larger would need, so a remainder too small to enlarge
    // every slot is still accepted.
    l.maximumBytes = bytesForSlots(l.slotCount, l.maximumSlotMB + 1) - 1;
    return l;
}

// Returns an empty string when the layout fits, otherwise the reason it does not.
std::string checkLayout(std::uint64_t sizeBytes, std::uint32_t presets) {
    // Must precede planLayout, which divides by presets + 1; that sum wraps to 0 for the largest
    // 32-bit count.
    if (presets < 1 || presets > MAX_PRESETS)
        return "a card holds 1 to " + std::to_string(MAX_PRESETS) + " presets, not " +
               std::to_string(presets);
    const Layout l = planLayout(sizeBytes, presets);
    const std::string what = std::to_string(presets) + (presets == 1 ? " preset" : " presets");
    if (l.slotSizeMB < l.minimumSlotMB)
        return sizeText(sizeBytes) + " is too small for " + what + ": each of the " +
               std::to_string(l.slotCount) + " slots (the presets and the Blank Canvas) would get " +
               std::to_string(l.slotSizeMB) + " MB, and a slot needs " + std::to_string(l.minimumSlotMB) +
               " MB so that each of its loop layers gets at least 1 MB; give at least " +
               std::to_string(l.minimumBytes) + " bytes (" + std::to_string(l.minimumBytes >> 20) + "M)";
    if (l.slotSizeMB > l.maximumSlotMB)
        return sizeText(sizeBytes) + " is larger than the card format can address with " + what +
               "; give at most " + std::to_string(l.maximumBytes) + " bytes";
    return {};
}

} // namespace cardformat
