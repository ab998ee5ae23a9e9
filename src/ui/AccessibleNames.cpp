// The accessible names of a preset panel's controls.
#include "AccessibleNames.h"

#include "CardFacts.h"
#include "Preset.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace accessiblenames {

namespace {

// Loaded material sits in the 24-bit range (as the thumbnails draw it).
constexpr double FULL_SCALE_24_BIT = 8388608.0;

} // namespace

// The other functions take the title as given and do not change its case, so callers pass this
// result to keep "Verse" and "VERSE" from both being announced.
QString panelTitle(const Preset& preset) {
    return preset.presetTitle.toUpper();
}

// Both places are filled by one arg call, which does not search the inserted text again. With
// chained calls a title holding "%2" would swallow the next value. That overload takes strings
// only, hence QString::number; the functions below do likewise.
QString presetPanel(int presetNum, const QString& title) {
    return QCoreApplication::translate("AccessibleNames", "Preset %1: %2")
        .arg(QString::number(presetNum), title);
}

QString loadButton(const QString& title, int loop) {
    return QCoreApplication::translate("AccessibleNames", "Load %1, loop %2")
        .arg(title, QString::number(loop));
}

QString saveButton(const QString& title, int loop) {
    return QCoreApplication::translate("AccessibleNames", "Save %1, loop %2")
        .arg(title, QString::number(loop));
}

// Names what a press will do, not the current state: while the loop plays, the button says "Stop".
// Each wording is a whole phrase, so a translation can order its words freely.
QString playButton(const QString& title, int loop, bool playing) {
    return (playing ? QCoreApplication::translate("AccessibleNames", "Stop %1, loop %2")
                    : QCoreApplication::translate("AccessibleNames", "Play %1, loop %2"))
        .arg(title, QString::number(loop));
}

QString eraseButton(const QString& title) {
    return QCoreApplication::translate("AccessibleNames", "Erase audio of %1").arg(title);
}

QString measures(const QString& title) {
    return QCoreApplication::translate("AccessibleNames", "Measures of %1").arg(title);
}

QString beatsPerMeasure(const QString& title) {
    return QCoreApplication::translate("AccessibleNames", "Beats per measure of %1").arg(title);
}

QString beatUnit(const QString& title) {
    return QCoreApplication::translate("AccessibleNames", "Beat unit of %1").arg(title);
}

QString titleEditor(int presetNum) {
    return QCoreApplication::translate("AccessibleNames", "Title of preset %1").arg(presetNum);
}

// One decimal is kept even for whole seconds, as in "4.0", and the decimal point does not follow
// the user's locale.
QString seconds(std::uint64_t frames) {
    return QCoreApplication::translate("AccessibleNames", "%1 seconds")
        .arg(cardfacts::secondsOfFrames(double(frames)), 0, 'f', 1);
}

// Looks at both ends of each column, since the negative side can be the louder one. A peak of
// 4194304 is half of full scale: 20 * log10(0.5) is about -6.02, which gives -6. No columns, or
// only zeros, leave the peak at 0 and return none, because the logarithm of 0 is minus infinity
// and has no whole-number result.
std::optional<int> peakDb(const LoopOverview& overview) {
    double peak = 0;
    for (const LoopOverview::Column& c : overview.columns)
        peak = std::max({peak, std::abs(double(c.min)), std::abs(double(c.max))});
    if (peak <= 0) return std::nullopt;
    return int(std::lround(20.0 * std::log10(peak / FULL_SCALE_24_BIT)));
}

QString emptyWaveform(const QString& title, int loop) {
    return QCoreApplication::translate("AccessibleNames", "%1 loop %2: empty")
        .arg(title, QString::number(loop));
}

// Uses the same length text as waveform, so once the overview is read only the level is added to
// the name.
QString pendingWaveform(const QString& title, int loop, std::uint64_t frames) {
    return QCoreApplication::translate("AccessibleNames", "%1 loop %2: %3")
        .arg(title, QString::number(loop), seconds(frames));
}

// Tells two quiet cases apart: a loop without audio is "empty" and has no length, while recorded
// silence keeps its length and is called "silent".
QString waveform(const QString& title, int loop, const LoopOverview& overview) {
    if (!overview.holdsAudio()) return emptyWaveform(title, loop);
    const std::optional<int> peak = peakDb(overview);
    const QString level = peak ? QCoreApplication::translate("AccessibleNames", "peak %1 dB").arg(*peak)
                               : QCoreApplication::translate("AccessibleNames", "silent");
    return QCoreApplication::translate("AccessibleNames", "%1 loop %2: %3, %4")
        .arg(title, QString::number(loop), seconds(overview.frames), level);
}

} // namespace accessiblenames
