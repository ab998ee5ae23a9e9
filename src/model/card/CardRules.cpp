/*
 * Holds the arithmetic and checks for loop lengths, the text forms of durations and refusals, and
 * the two ways to erase a preset: as a header computed in memory, or through the preset's own
 * setters. The limits come from a loaded preset or from a slot's size, and the capacity and length
 * checks take either.
 */
#include "CardRules.h"

#include "CardFacts.h"
#include "LooperDisk.h"
#include "LooperHW.h"
#include "Preset.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <optional>

namespace cardrules {

bool isDenominator(long long d) {
    return d == 2 || d == 4 || d == 8 || d == 16;
}

LoopLimits loopLimits(const Preset& p) {
    // The preset's loop-1 lengths come from its header on the card (the same layer arithmetic);
    // loop 2's layers are the multiplier times longer.
    return {p.loop1MaxSamplesLength, p.loop1SamplesLength,
            p.loop1SamplesLength * (long long)p.multiplierFactor()};
}

LoopLimits loopLimits(std::uint64_t mbLength, std::uint32_t multiplier) {
    // The longest loop is loop 1's layer at multiplier 1, whatever multiplier was passed in.
    auto frames = [&](std::uint32_t m, int loop) {
        return (long long)LooperDisk::layerSizeMB(mbLength, m, loop) *
               (long long)LooperFormatConstants::FRAMES_PER_MB;
    };
    return {frames(1, 1), frames(multiplier, 1), frames(multiplier, 2)};
}

long long loopCapacity(const LoopLimits& limits, int loop) {
    // Loop 2's layer can be larger than the longest loop allowed. With longest 600 and loop2 900,
    // loop 2 still holds only 600 frames.
    return std::min(loop == 1 ? limits.loop1 : limits.loop2, limits.longest);
}

LoopFit checkLoopLength(const LoopLimits& limits, int loop, long long frames) {
    // Tested first, so with longest 600 and loop2 900 a loop 2 of 700 frames is refused here
    // although its layer would hold it.
    if (frames > limits.longest) return LoopFit::TooLongForLooper;
    if (loop == 1 && frames > limits.loop1) return LoopFit::TooLongForLoop1;
    if (loop == 2 && frames > limits.loop2) return LoopFit::TooLongForLoop2;
    return LoopFit::Fits;
}

std::uint32_t loopLength(const Preset& p, int index) {
    if (!p.slotData) return 0;
    return p.slotData->rec("Loop").at(index).rec().u32("Length");
}

double loopSeconds(const Preset& p, int index) {
    if (index < 0 || index > 1 || !p.loopRec[std::size_t(index)]) return 0.0;
    return cardfacts::secondsOfFrames(double(loopLength(p, index) / 2));
}

QString durationText(double seconds) {
    // Rounding to tenths comes before the split, so 59.96 s becomes 600 tenths and reads 1:00.0,
    // not 0:60.0. Negative, infinite and NaN values read 0:00.0.
    const long long tenths = std::isfinite(seconds) && seconds > 0 ? std::llround(seconds * 10) : 0;
    return QString("%1:%2.%3")
        .arg(tenths / 600)
        .arg(tenths / 10 % 60, 2, 10, QLatin1Char('0'))
        .arg(tenths % 10);
}

QString noSuchPresetText(int number, const QString& card, int lastPreset) {
    return QCoreApplication::translate("CardRules", "there is no preset %1: %2 has presets 1 to %3")
        .arg(number)
        .arg(card)
        .arg(lastPreset);
}

NamedItems erasedHeader(const NamedItems& header) {
    NamedItems h = header;
    BitVector& flags = h.bits("Flags");
    flags.set("ActiveLoop", 0);
    h["PrevLoop1FileSize"] = 0;
    h["PrevLoop2FileSize"] = 0;
    flags.set("AudioRec", 0);
    h["VarispeedNote1"] = 24;
    h["VarispeedNote2"] = 24;
    h["VarispeedSettingsValid"] = 0;
    return h;
}

void erasePresetAudio(Preset& p) {
    // One change: refused as a whole when the card changed elsewhere, and one change in the card's history.
    std::optional<CardWrite::Group> group;
    if (p.parentLooper)
        group.emplace(
            p.parentLooper->cardWrite,
            cardwrite::Description{
                QStringLiteral("erase"),
                QStringLiteral("Erased the audio of preset %1 \"%2\"").arg(p.presetNum).arg(p.presetTitle)});
    // Declared after the group, so it is destroyed first and the change ends while the group is
    // still open.
    const Preset::Change change(p);
    p.eraseAudio();
    p.setVarispeedNote(24, 0);
    p.setVarispeedNote(24, 1);
    p.clearVarispeedSettingsValid();
}

} // namespace cardrules
