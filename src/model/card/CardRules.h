// The rules of the card that every front end applies the same way: how long a loop may be in a
// slot, which check refuses a loop that is too long, what erasing a preset's audio does, and how
// long a recorded loop is.
#pragma once

#include "NamedItems.h"

#include <QString>

#include <cstdint>

class Preset;

namespace cardrules {

// Values that the window's controls allow, and the longest title the card keeps (bytes of UTF-8).
inline constexpr long long MAX_MEASURES = 1000000;
inline constexpr int MIN_BEATS = 1;
inline constexpr int MAX_BEATS = 12;
inline constexpr int MAX_TITLE_BYTES = 16;
// The time-signature denominators: 2, 4, 8 and 16.
bool isDenominator(long long d);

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

// The header's Length of a loop (index 0 or 1): samples of both channels; 0 without a header.
std::uint32_t loopLength(const Preset& preset, int index);
// How long a loop (index 0 or 1) plays, in seconds: Length / 2 frames at 44100 Hz; 0 for a loop
// that holds no audio (an erased loop keeps its Length on the card).
double loopSeconds(const Preset& preset, int index);
// A duration as minutes, seconds and tenths, rounded to the tenth: 0:04.0, 1:23.5, 12:00.0.
QString durationText(double seconds);

// The refusal of a preset number that the card does not have ("there is no preset 7: ./card.img has presets
// 1 to 5"), one wording for every operation.
QString noSuchPresetText(int number, const QString& card, int lastPreset);

// The header a slot holds after the erase below: no audio recorded, both varispeed notes 24 and the
// varispeed settings marked invalid, every other field as it was (a move erases its source so, in one write).
NamedItems erasedHeader(const NamedItems& header);

// The erase that the user starts: marks the preset as holding no audio, sets both loops'
// varispeed notes to 24 and clears its varispeed-settings-valid flag, each step writing the
// preset's slot header. A failed write shows its popup and the sequence goes on.
void erasePresetAudio(Preset& preset);

} // namespace cardrules
