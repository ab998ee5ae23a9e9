// The tempo of a loop and the measures it suggests: click tracks made by the real SoX at 90, 120 and 140 BPM
// in 4/4 and 3/4, one to eight bars long, give their tempo and their bar count; a loop cut off the bar and a
// drone suggest nothing and say why; the beat grid fit and the measure arithmetic on numbers.
#include "ConnectionFixtures.h"

#include "LoopTempo.h"
#include "MeasuresAdvice.h"
#include "WaveFile.h"

#include <QCoreApplication>

#include <cmath>

using looptempo::adviseMeasures;
using looptempo::fitBeats;

namespace {

class TempoTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString path(const QString& name) const { return dir_.filePath(name); }

    // A click track: `beats` beats of a short 1 kHz tone, each beat exactly 60/bpm seconds, over a -70 dB
    // noise bed (the detector loses beats that fall in digitally silent frames). 24-bit 44.1 kHz stereo, as a
    // loop is converted for the card.
    QString clickTrack(const QString& name, int bpm, int beats) {
        const long long period = 44100LL * 60 / bpm;
        const QString beat = path(name + "-beat.wav"), clicks = path(name + "-clicks.wav"),
                      noise = path(name + "-noise.wav"), out = path(name + ".wav");
        soxOut({"-r",
                "44100",
                "-c",
                "2",
                "-n",
                "-b",
                "24",
                beat,
                "synth",
                "1000s",
                "sine",
                "1000",
                "fade",
                "0",
                "1000s",
                "900s",
                "pad",
                "0",
                QString("%1s").arg(period - 1000),
                "gain",
                "-6"});
        soxOut({beat, clicks, "repeat", QString::number(beats - 1)});
        soxOut({"-r", "44100", "-c", "2", "-n", "-b", "24", noise, "synth",
                QString("%1s").arg(period * beats), "whitenoise", "gain", "-70"});
        soxOut({"-m", clicks, noise, out});
        return out;
    }

  private:
    QTemporaryDir dir_;
};

struct ClickCase {
    int bpm;
    int beatsPerBar;
    int bars;
};

class ClickTracks : public TempoTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickTracks, GiveTheirTempoAndBars) {
    const ClickCase c = GetParam();
    const QString file = clickTrack("click", c.bpm, c.beatsPerBar * c.bars);

    const looptempo::MeasuresAdvice advice = adviseMeasures("Click", file, c.beatsPerBar, 4);
    ASSERT_TRUE(advice.bpm.has_value()) << "no steady beat found";
    // The fitted grid, not aubio's running estimate, which reads about 1.5 % fast.
    EXPECT_NEAR(*advice.bpm, c.bpm, 0.005 * c.bpm);
    ASSERT_TRUE(advice.measures.has_value()) << advice.text().toStdString();
    EXPECT_EQ(*advice.measures, c.bars);
    EXPECT_EQ(advice.text(), QString("Click: %1 BPM, %2 of %3/4. Set measures to %4?")
                                 .arg(c.bpm)
                                 .arg(c.bars == 1 ? QString("1 bar") : QString("%1 bars").arg(c.bars))
                                 .arg(c.beatsPerBar)
                                 .arg(c.bars));
}

INSTANTIATE_TEST_SUITE_P(Tempo, ClickTracks,
                         ::testing::Values(ClickCase{90, 4, 1}, ClickCase{90, 3, 8}, ClickCase{120, 4, 4},
                                           ClickCase{120, 3, 2}, ClickCase{140, 4, 8}, ClickCase{140, 3, 1},
                                           ClickCase{140, 4, 2}),
                         [](const auto& info) {
                             return std::to_string(info.param.bpm) + "Bpm" + std::to_string(info.param.bars) +
                                    "BarsOf" + std::to_string(info.param.beatsPerBar);
                         });

// Eighteen beats are four and a half bars of 4/4: the tempo is found, but no count is suggested.
TEST_F(TempoTest, ALoopCutOffTheBarSuggestsNothing) {
    const looptempo::MeasuresAdvice advice = adviseMeasures("Cut", clickTrack("cut", 120, 18), 4, 4);
    ASSERT_TRUE(advice.bpm.has_value());
    EXPECT_FALSE(advice.measures.has_value());
    EXPECT_NEAR(advice.exactMeasures, 4.5, 0.03);
    EXPECT_EQ(advice.text(),
              "Cut: 120 BPM gives 4.50 bars of 4/4, not a whole number, so no measures are suggested.");
}

TEST_F(TempoTest, ADroneHasNoTempo) {
    const QString file = path("drone.wav");
    soxOut({"-r", "44100", "-c", "2", "-n", "-b", "24", file, "synth", "4", "sine", "110", "sine", "165",
            "tremolo", "0.3", "40"});
    EXPECT_FALSE(looptempo::estimateTempo(file).has_value());
    const looptempo::MeasuresAdvice advice = adviseMeasures("Drone", file, 4, 4);
    EXPECT_FALSE(advice.bpm.has_value());
    EXPECT_FALSE(advice.measures.has_value());
    EXPECT_EQ(advice.text(), "Drone: no steady beat was found, so no measures are suggested.");
}

TEST_F(TempoTest, AFileThatIsNotAudioIsAnError) {
    writeFile(path("text.wav"), "not a wave file");
    EXPECT_THROW(looptempo::estimateTempo(path("text.wav")), WaveFileError);
}

// ---- the beat grid ---------------------------------------------------------------------------------

struct FitCase {
    const char* name;
    std::vector<double> times;
    std::optional<double> period; // nothing: no fit
    double maxIrregularity;
};

class BeatFits : public ::testing::TestWithParam<FitCase> {};

TEST_P(BeatFits, FitTheGrid) {
    const FitCase& c = GetParam();
    const std::optional<looptempo::BeatFit> fit = fitBeats(c.times);
    ASSERT_EQ(fit.has_value(), c.period.has_value());
    if (!fit) return;
    EXPECT_NEAR(fit->period, *c.period, 1e-9);
    EXPECT_LE(fit->irregularity, c.maxIrregularity);
    EXPECT_EQ(fit->beats, int(c.times.size()));
}

// Beats of 0.5 s from 0.25 s, each beat k placed at 0.25 + 0.5 k + jitter[k].
std::vector<double> grid(std::vector<int> beats, std::vector<double> jitter = {}) {
    std::vector<double> t;
    for (std::size_t i = 0; i < beats.size(); ++i)
        t.push_back(0.25 + 0.5 * beats[i] + (i < jitter.size() ? jitter[i] : 0.0));
    return t;
}

INSTANTIATE_TEST_SUITE_P(
    Tempo, BeatFits,
    ::testing::Values(
        FitCase{"Exact", grid({0, 1, 2, 3, 4, 5}), 0.5, 1e-9},
        // A missed beat leaves a gap; the later beats keep their place on the grid.
        FitCase{"MissedBeats", grid({0, 1, 3, 4, 5, 8, 9}), 0.5, 1e-9},
        // Alternating early and late beats average out: the median spacing alone would say 0.52.
        FitCase{"Jitter",
                grid({0, 1, 2, 3, 4, 5, 6, 7}, {-0.01, 0.01, -0.01, 0.01, -0.01, 0.01, -0.01, 0.01}),
                0.5 + 0.02 / 21, 0.03},
        FitCase{"TwoTimes", grid({0, 1}), std::nullopt, 0},
        FitCase{"OneTimeTwice", {1.0, 1.0, 1.0}, std::nullopt, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BeatFit, ScatteredTimesAreIrregular) {
    const std::optional<looptempo::BeatFit> fit = fitBeats({0.1, 0.37, 0.52, 1.3, 1.41, 2.02, 2.9, 3.05});
    ASSERT_TRUE(fit.has_value());
    EXPECT_GT(fit->irregularity, 0.15);
}

// ---- measures from seconds and tempo -------------------------------------------------------------------

struct MeasuresCase {
    const char* name;
    double seconds;
    std::optional<double> bpm;
    int beats;
    std::optional<long long> measures;
};

class Measures : public ::testing::TestWithParam<MeasuresCase> {};

TEST_P(Measures, AreSuggestedWithinThreePercentOfAWholeNumber) {
    const MeasuresCase& c = GetParam();
    const looptempo::MeasuresAdvice a = adviseMeasures("Loop", c.seconds, c.bpm, c.beats, 4);
    EXPECT_EQ(a.measures, c.measures) << a.text().toStdString();
    if (c.bpm && *c.bpm > 0) EXPECT_NEAR(a.exactMeasures, c.seconds * *c.bpm / 60 / c.beats, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Tempo, Measures,
                         ::testing::Values(MeasuresCase{"Exact", 8.0, 120.0, 4, 4},
                                           MeasuresCase{"ThreeFour", 6.0, 120.0, 3, 4},
                                           // 4.11 and 3.89 bars are within 3 % of 4; 4.13 and 3.87 are not.
                                           MeasuresCase{"JustAbove", 8.22, 120.0, 4, 4},
                                           MeasuresCase{"JustBelow", 7.78, 120.0, 4, 4},
                                           MeasuresCase{"TooFarAbove", 8.26, 120.0, 4, std::nullopt},
                                           MeasuresCase{"TooFarBelow", 7.74, 120.0, 4, std::nullopt},
                                           // Less than half a bar is no bar at all.
                                           MeasuresCase{"UnderOneBar", 0.9, 120.0, 4, std::nullopt},
                                           MeasuresCase{"NoTempo", 8.0, std::nullopt, 4, std::nullopt},
                                           MeasuresCase{"ZeroTempo", 8.0, 0.0, 4, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MeasuresText, IsTheWindowsQuestion) {
    EXPECT_EQ(adviseMeasures("Kick loop", 8.0, 120.0, 4, 4).text(),
              "Kick loop: 120 BPM, 4 bars of 4/4. Set measures to 4?");
    EXPECT_EQ(adviseMeasures("Waltz", 1.5, 120.4, 3, 4).text(),
              "Waltz: 120 BPM, 1 bar of 3/4. Set measures to 1?");
    EXPECT_EQ(adviseMeasures("Odd", 7.0, 120.0, 7, 8).text(),
              "Odd: 120 BPM, 2 bars of 7/8. Set measures to 2?");
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
