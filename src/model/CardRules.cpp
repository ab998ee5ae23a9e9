#include "CardRules.h"

#include "LooperDisk.h"
#include "Preset.h"

#include <algorithm>

namespace cardrules {

LoopLimits loopLimits(const Preset& p) {
    // The preset's loop-1 lengths come from its header on the card (the same layer arithmetic);
    // loop 2's layers are the multiplier times longer.
    return {p.loop1MaxSamplesLength, p.loop1SamplesLength,
            p.loop1SamplesLength * (long long)p.multiplierFactor()};
}

LoopLimits loopLimits(std::uint64_t mbLength, std::uint32_t multiplier) {
    auto frames = [&](std::uint32_t m, int loop) {
        return (long long)LooperDisk::layerSizeMB(mbLength, m, loop) * FRAMES_PER_MB;
    };
    return {frames(1, 1), frames(multiplier, 1), frames(multiplier, 2)};
}

long long loopCapacity(const LoopLimits& limits, int loop) {
    return std::min(loop == 1 ? limits.loop1 : limits.loop2, limits.longest);
}

LoopFit checkLoopLength(const LoopLimits& limits, int loop, long long frames) {
    if (frames > limits.longest) return LoopFit::TooLongForLooper;
    if (loop == 1 && frames > limits.loop1) return LoopFit::TooLongForLoop1;
    if (loop == 2 && frames > limits.loop2) return LoopFit::TooLongForLoop2;
    return LoopFit::Fits;
}

} // namespace cardrules
