// The rules of the card that every front end applies the same way: how long a loop may be in a
// slot, and which check refuses a loop that is too long.
#pragma once

#include <cstdint>

class Preset;

namespace cardrules {

// One MB of card holds 131072 frames (a frame is a left and a right 32-bit sample).
inline constexpr long long FRAMES_PER_MB = 1048576 / 8;

// How long a loop may be, in frames, in one slot with one multiplier.
struct LoopLimits {
    long long longest = 0; // loop 1's layer with multiplier x1: no loop may be longer than this
    long long loop1 = 0;   // loop 1's layer with the multiplier
    long long loop2 = 0;   // loop 2's layer with the multiplier
    bool operator==(const LoopLimits&) const = default;
};

// The limits of a preset with its own multiplier, as loading checks a file against them.
LoopLimits loopLimits(const Preset& preset);
// The limits of a slot of mbLength MB (the destination's MBLength) with a multiplier in its stored
// form (1, 2, 3, 4, 6): a preset copied onto another slot keeps its own multiplier.
LoopLimits loopLimits(std::uint64_t mbLength, std::uint32_t multiplier);

// How many frames loop 1 or 2 holds under the limits.
long long loopCapacity(const LoopLimits& limits, int loop);

// Why a loop is refused, in the order loading checks.
enum class LoopFit {
    Fits,
    TooLongForLooper, // longer than loop 1 can be with any multiplier
    TooLongForLoop1,  // longer than loop 1 holds with the multiplier: a smaller one would help
    TooLongForLoop2,  // longer than loop 2 holds with the multiplier: a larger one would help
};
// Checks a loop of `frames` frames (whole sectors of frames, as loading counts them) for loop 1 or 2.
LoopFit checkLoopLength(const LoopLimits& limits, int loop, long long frames);

} // namespace cardrules
