// The tempo of a loop: beats found by aubio in the audio as the card will hold it (a converted WAV file),
// and the beat period fitted to them by least squares. aubio's own running estimate reads about 1.5 %
// fast, which is enough to miss a whole measure in a long loop; a straight line through the beat times
// does not drift.
//
// A loop plays over and over on the pedal, so a short one is heard several times in a row here too: the
// detector needs a second or two before its first beat, longer than a bar of most loops.
#pragma once

#include "Generator.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace looptempo {

// A beat grid fitted to beat times.
struct BeatFit {
    double period = 0;       // seconds from one beat to the next
    double irregularity = 0; // the times' root-mean-square distance from the grid, in periods
    int beats = 0;           // beat times the fit used
};

// Fits a grid t = offset + k * period to beat times (seconds, ascending). Each time gets the index of the
// nearest grid line counted from the median spacing, so a beat the detector missed leaves a gap instead
// of shifting every later beat. Nothing for fewer than three times or no positive spacing.
std::optional<BeatFit> fitBeats(const std::vector<double>& times);

struct Tempo {
    double bpm = 0;
    BeatFit fit;
    double confidence = 0; // aubio's confidence in its own estimate at the end
};

// Listening to a WAV file of integer samples (any rate, mono or stereo) one hop at a time.
class TempoAnalysis {
  public:
    // The loop is heard until at least this much audio has gone by, and for at most maxSeconds of it:
    // a long loop's tempo shows in its first minute.
    static constexpr double MIN_SECONDS = 12.0;
    static constexpr double MAX_SECONDS = 60.0;

    // Opens the file; throws WaveFileError when it cannot be read.
    explicit TempoAnalysis(const QString& wavPath);
    ~TempoAnalysis();
    TempoAnalysis(const TempoAnalysis&) = delete;
    TempoAnalysis& operator=(const TempoAnalysis&) = delete;

    // Frames the analysis goes through (the loop repeated, or cut).
    std::int64_t framesToAnalyse() const { return total_; }
    // Runs it: each value taken analyses one chunk and gives the frames done so far.
    Generator<std::int64_t> run();
    // The beat times found, in seconds of the analysed stream.
    const std::vector<double>& beatTimes() const { return beats_; }
    // After run() has finished: the tempo, or nothing when the audio has no steady beat.
    std::optional<Tempo> result() const;

  private:
    struct Reader;
    std::unique_ptr<Reader> reader_;
    std::int64_t total_ = 0;
    int rate_ = 0;
    std::vector<double> beats_;
    double confidence_ = 0;
    bool finished_ = false;
};

// Runs a whole analysis. Throws WaveFileError when the file cannot be read.
std::optional<Tempo> estimateTempo(const QString& wavPath);

} // namespace looptempo
