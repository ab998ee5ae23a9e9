// The names and descriptions that screen readers announce for the controls of a preset panel, each made
// of translatable pieces. `title` is the preset's title as its panel shows it (panelTitle), so that every
// control of a panel names the preset the same way the panel's own heading does.
#pragma once

#include "LoopOverview.h"

#include <QString>

#include <cstdint>
#include <optional>

class Preset;

namespace accessiblenames {

// The preset's title as its panel's heading shows it.
QString panelTitle(const Preset& preset);

// "Preset 2: VERSE"
QString presetPanel(int presetNum, const QString& title);
// "Load VERSE, loop 1" / "Save VERSE, loop 1"
QString loadButton(const QString& title, int loop);
QString saveButton(const QString& title, int loop);
// "Play VERSE, loop 1" or "Stop VERSE, loop 1"
QString playButton(const QString& title, int loop, bool playing);
// "Erase audio of VERSE"
QString eraseButton(const QString& title);
// "Measures of VERSE", "Beats per measure of VERSE", "Beat unit of VERSE"
QString measures(const QString& title);
QString beatsPerMeasure(const QString& title);
QString beatUnit(const QString& title);
// "Title of preset 2"
QString titleEditor(int presetNum);

// "4.0 seconds"
QString seconds(std::uint64_t frames);
// The highest sample of an overview in dB of the 24-bit full scale, rounded to whole dB; none for silence.
std::optional<int> peakDb(const LoopOverview& overview);
// The picture of a loop: "VERSE loop 1: empty", "VERSE loop 1: 4.0 seconds" while its overview is being
// read, "VERSE loop 1: 4.0 seconds, peak -6 dB" once it has been ("..., silent" for a loop of silence).
QString emptyWaveform(const QString& title, int loop);
QString pendingWaveform(const QString& title, int loop, std::uint64_t frames);
QString waveform(const QString& title, int loop, const LoopOverview& overview);

} // namespace accessiblenames
