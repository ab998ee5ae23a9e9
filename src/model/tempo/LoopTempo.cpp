// Beat detection with aubio over a loop's converted audio, and the least-squares beat grid.
#include "LoopTempo.h"

#include "WaveFile.h"

#include <aubio/aubio.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace looptempo {

namespace {

// aubio's window and hop, as its own tools use them at 44.1 kHz.
constexpr unsigned WINDOW = 1024;
constexpr unsigned HOP = 512;
// Hops fed per step of the analysis: a step is about 0.2 s of audio.
constexpr int HOPS_PER_STEP = 16;

// What a steady beat looks like, measured on click tracks and drones: beats of a click track sit within
// about 2 % of a period of the fitted grid and aubio's confidence is above 1; a drone's "beats" stray by a
// fifth of a period and its confidence stays near 0.
constexpr int MIN_BEATS = 6;
constexpr double MAX_IRREGULARITY = 0.1;
constexpr double MIN_CONFIDENCE = 0.3;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// One sample of `width` little-endian bytes as a value in [-1, 1]; 8-bit WAV samples are unsigned.
float sampleValue(const std::uint8_t* p, int width) {
    switch (width) {
    case 1:
        return float(int(p[0]) - 128) / 128.0f;
    case 2:
        return float(std::int16_t(std::uint16_t(p[0] | (p[1] << 8)))) / 32768.0f;
    case 3: {
        const std::uint32_t v =
            std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16);
        return float(std::int32_t(v << 8) >> 8) / 8388608.0f;
    }
    default: {
        const std::uint32_t v = std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) |
                                (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
        return float(double(std::int32_t(v)) / 2147483648.0);
    }
    }
}

} // namespace

std::optional<BeatFit> fitBeats(const std::vector<double>& times) {
    if (times.size() < 3) return std::nullopt;
    std::vector<double> gaps;
    for (std::size_t i = 1; i < times.size(); ++i)
        gaps.push_back(times[i] - times[i - 1]);
    const double spacing = median(gaps);
    if (!(spacing > 0)) return std::nullopt;

    // Ordinary least squares of time over beat index.
    const double n = double(times.size());
    double sk = 0, st = 0, skk = 0, skt = 0;
    std::vector<double> index(times.size());
    for (std::size_t i = 0; i < times.size(); ++i) {
        index[i] = std::round((times[i] - times[0]) / spacing);
        sk += index[i];
        st += times[i];
        skk += index[i] * index[i];
        skt += index[i] * times[i];
    }
    const double denominator = n * skk - sk * sk;
    if (!(denominator > 0)) return std::nullopt;
    const double period = (n * skt - sk * st) / denominator;
    if (!(period > 0)) return std::nullopt;
    const double offset = (st - period * sk) / n;
    double squares = 0;
    for (std::size_t i = 0; i < times.size(); ++i) {
        const double e = times[i] - offset - period * index[i];
        squares += e * e;
    }
    return BeatFit{period, std::sqrt(squares / n) / period, int(times.size())};
}

// The file read hop by hop as mono, starting again at its beginning when it ends.
struct TempoAnalysis::Reader {
    WaveReader wav;
    Bytes raw;
    std::vector<float> mono;
    std::size_t used = 0;

    // The next `count` mono samples into out.
    void take(float* out, std::size_t count) {
        for (std::size_t k = 0; k < count; ++k) {
            if (used == mono.size()) refill();
            out[k] = mono[used++];
        }
    }

    void refill() {
        const int width = wav.sampleWidth(), channels = wav.channels();
        wav.readRawFramesInto(std::int64_t(HOP) * HOPS_PER_STEP, raw);
        if (raw.empty()) {
            wav.rewind();
            wav.readRawFramesInto(std::int64_t(HOP) * HOPS_PER_STEP, raw);
            if (raw.empty()) throw WaveFileError("the audio holds no frames");
        }
        const std::size_t frameBytes = std::size_t(width) * std::size_t(channels);
        mono.resize(raw.size() / frameBytes);
        for (std::size_t f = 0; f < mono.size(); ++f) {
            float sum = 0;
            for (int c = 0; c < channels; ++c)
                sum += sampleValue(raw.data() + f * frameBytes + std::size_t(c * width), width);
            mono[f] = sum / float(channels);
        }
        used = 0;
    }
};

TempoAnalysis::TempoAnalysis(const QString& wavPath) : reader_(std::make_unique<Reader>()) {
    reader_->wav.open(wavPath.toUtf8().toStdString());
    rate_ = reader_->wav.frameRate();
    const std::int64_t frames = reader_->wav.frameCount();
    if (frames <= 0 || rate_ <= 0 || reader_->wav.channels() <= 0) return;
    const auto least = std::int64_t(std::ceil(MIN_SECONDS * rate_));
    if (frames >= least)
        total_ = std::min(frames, std::int64_t(MAX_SECONDS * rate_));
    else
        total_ = (least + frames - 1) / frames * frames;
}

TempoAnalysis::~TempoAnalysis() = default;

Generator<std::int64_t> TempoAnalysis::run() {
    beats_.clear();
    confidence_ = 0;
    finished_ = false;
    if (total_ == 0) {
        finished_ = true;
        co_return;
    }
    aubio_tempo_t* tempo = new_aubio_tempo("default", WINDOW, HOP, unsigned(rate_));
    if (!tempo) throw std::runtime_error("the beat detector cannot work at this sample rate");
    fvec_t* in = new_fvec(HOP);
    fvec_t* out = new_fvec(1);
    struct Free {
        aubio_tempo_t* tempo;
        fvec_t* in;
        fvec_t* out;
        ~Free() {
            del_fvec(out);
            del_fvec(in);
            del_aubio_tempo(tempo);
        }
    } release{tempo, in, out};

    std::int64_t done = 0;
    while (done < total_) {
        for (int h = 0; h < HOPS_PER_STEP && done < total_; ++h) {
            const auto n = std::size_t(std::min<std::int64_t>(HOP, total_ - done));
            reader_->take(in->data, n);
            std::fill(in->data + n, in->data + HOP, 0.0f);
            aubio_tempo_do(tempo, in, out);
            if (out->data[0] != 0) beats_.push_back(double(aubio_tempo_get_last_s(tempo)));
            done += std::int64_t(n);
        }
        co_yield done;
    }
    confidence_ = double(aubio_tempo_get_confidence(tempo));
    finished_ = true;
}

std::optional<Tempo> TempoAnalysis::result() const {
    if (!finished_) return std::nullopt;
    const std::optional<BeatFit> fit = fitBeats(beats_);
    if (!fit || fit->beats < MIN_BEATS || fit->irregularity > MAX_IRREGULARITY ||
        confidence_ < MIN_CONFIDENCE)
        return std::nullopt;
    return Tempo{60.0 / fit->period, *fit, confidence_};
}

std::optional<Tempo> estimateTempo(const QString& wavPath) {
    TempoAnalysis analysis(wavPath);
    for (auto steps = analysis.run(); steps.next();) {
    }
    return analysis.result();
}

} // namespace looptempo
