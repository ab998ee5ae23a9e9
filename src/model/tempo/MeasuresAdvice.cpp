// Measures from a loop's length and tempo, and the words the window and the terminal tool show for them.
#include "MeasuresAdvice.h"

#include "CardFacts.h"
#include "LoopTempo.h"
#include "WaveFile.h"

#include <QCoreApplication>

#include <cmath>

namespace looptempo {

namespace {

QString signature(const MeasuresAdvice& a) {
    return QString("%1/%2").arg(a.beats).arg(a.denominator);
}

QString bars(long long n) {
    return n == 1 ? QCoreApplication::translate("MeasuresAdvice", "1 bar")
                  : QCoreApplication::translate("MeasuresAdvice", "%1 bars").arg(n);
}

} // namespace

// Tests the outcomes in order: no tempo, a suggestion, then a tempo whose count is too far from a
// whole number.
QString MeasuresAdvice::text() const {
    if (!bpm)
        return QCoreApplication::translate("MeasuresAdvice",
                                           "%1: no steady beat was found, so no measures are suggested.")
            .arg(name);
    // Rounded for display only; the count was made with the unrounded tempo, so 119.6 shows as
    // 120.
    const QString tempo = QCoreApplication::translate("MeasuresAdvice", "%1 BPM").arg(std::llround(*bpm));
    if (measures)
        return QCoreApplication::translate("MeasuresAdvice", "%1: %2, %3 of %4. Set measures to %5?")
            .arg(name, tempo, bars(*measures), signature(*this))
            .arg(*measures);
    return QCoreApplication::translate(
               "MeasuresAdvice",
               "%1: %2 gives %3 bars of %4, not a whole number, so no measures are suggested.")
        .arg(name, tempo, QString::number(exactMeasures, 'f', 2), signature(*this));
}

MeasuresAdvice adviseMeasures(const QString& name, double seconds, std::optional<double> bpm, int beats,
                              int denominator) {
    MeasuresAdvice a;
    a.name = name;
    a.seconds = seconds;
    a.beats = beats;
    a.denominator = denominator;
    // Returns with bpm and measures unset, which makes text() say that no beat was found. Writing
    // !(x > 0) also catches NaN.
    if (!bpm || !(*bpm > 0) || !std::isfinite(*bpm) || beats <= 0 || !(seconds > 0)) return a;
    a.bpm = bpm;
    // For example, 8 s at 120 BPM is 16 beats, and 4 beats to a measure give 4.
    a.exactMeasures = seconds * *bpm / 60.0 / double(beats);
    const double whole = std::round(a.exactMeasures);
    // The tolerance grows with the count: around 4 it is 0.12, so 4.1 suggests 4 and 4.2 suggests
    // nothing. Requiring at least 1 keeps a very short loop from being given 0 measures.
    if (whole >= 1 && std::abs(a.exactMeasures - whole) <= MEASURES_TOLERANCE * whole)
        a.measures = (long long)whole;
    return a;
}

MeasuresAdvice adviseMeasures(const QString& name, const QString& wavPath, int beats, int denominator) {
    std::int64_t frames = 0;
    int rate = 0;
    {
        // Only the length is needed from this reader; the block closes it before estimateTempo
        // opens the file again.
        WaveReader wav(wavPath.toUtf8().toStdString());
        frames = wav.frameCount();
        rate = wav.frameRate();
    }
    // The loop plays what loading keeps of the file: whole blocks of frames.
    const double seconds =
        rate > 0 ? double(cardfacts::loadableFrames(std::uint64_t(frames))) / double(rate) : 0.0;
    const std::optional<Tempo> tempo = estimateTempo(wavPath);
    return adviseMeasures(name, seconds, tempo ? std::optional<double>(tempo->bpm) : std::nullopt, beats,
                          denominator);
}

} // namespace looptempo
