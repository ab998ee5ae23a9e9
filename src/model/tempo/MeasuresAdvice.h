// How many measures a loop holds, from its tempo: the loop's length times its beats per minute, over the
// beats of a measure. The pedal counts whole measures, so a count is suggested only when it lands close to
// a whole number; otherwise the advice says so and suggests nothing, rather than round a loop that was cut
// off the beat.
#pragma once

#include <QString>

#include <optional>

namespace looptempo {

// How close the count must come to a whole number of measures: 3 % of it.
inline constexpr double MEASURES_TOLERANCE = 0.03;

struct MeasuresAdvice {
    QString name;              // the loop as the user knows it: a title or a file name
    double seconds = 0;        // how long the loop plays
    std::optional<double> bpm; // nothing: no steady beat was found
    int beats = 4;             // the time signature the count is made in
    int denominator = 4;
    double exactMeasures = 0;          // seconds x bpm / 60 / beats
    std::optional<long long> measures; // the suggestion: the whole number within the tolerance

    // The window's question when there is a suggestion ("Kick loop: 120 BPM, 4 bars of 4/4. Set measures
    // to 4?"), otherwise why there is none.
    QString text() const;
};

// The advice for a loop of `seconds` at `bpm` (nothing: no tempo was found) in beats/denominator time.
MeasuresAdvice adviseMeasures(const QString& name, double seconds, std::optional<double> bpm, int beats,
                              int denominator);

// The same for a converted WAV file: its tempo (estimateTempo) and its length as the card will hold it.
// Throws WaveFileError when the file cannot be read.
MeasuresAdvice adviseMeasures(const QString& name, const QString& wavPath, int beats, int denominator);

} // namespace looptempo
