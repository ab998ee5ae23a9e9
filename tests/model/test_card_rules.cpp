// The card rules every front end shares: loop capacity and the checks that refuse a loop.
#include "ModelFixtures.h"

#include "CardRules.h"

#include <cmath>

using cardrules::LoopFit;
using cardrules::LoopLimits;

namespace {

// Adds nothing to ModelTest; it gives these tests their own suite name and the parameterised
// suites below a common base.
class CardRulesTest : public ModelTest {};

// ---- capacity ----------------------------------------------------------------------------------

// A slot of 100 MB: loop 1's layers are (100 - 3) / (m + 1) / 3 MB and loop 2's m times that.
struct CapacityCase {
    std::uint32_t multiplier;
    // Whole megabytes, since each division drops its remainder before the next step. With x4, 97 /
    // 5 gives 19 and 19 / 3 gives 6 for loop 1; loop 2 is then 6 * 4 = 24.
    long long loop1MB, loop2MB;
};
// GoogleTest finds this overload by argument type and prints the short label in its messages
// instead of the raw bytes of the struct.
void PrintTo(const CapacityCase& c, std::ostream* os) {
    *os << "x" << c.multiplier;
}

class SlotCapacity : public CardRulesTest, public ::testing::WithParamInterface<CapacityCase> {};

// Checks the limits twice: against the table's hand-worked sizes, and against the layers the disk
// code computes. A change to the geometry on one side alone therefore fails here.
TEST_P(SlotCapacity, FollowsTheLayerGeometry) {
    const auto& c = GetParam();
    const LoopLimits limits = cardrules::loopLimits(ModelCard::SLOT_MB, c.multiplier);
    // The longest loop is the same for every multiplier: loop 1 with x1 gets 97 / 2 = 48, then 48
    // / 3 = 16 MB.
    EXPECT_EQ(limits.longest, 16 * (long long)LooperFormatConstants::FRAMES_PER_MB);
    EXPECT_EQ(limits.loop1, c.loop1MB * (long long)LooperFormatConstants::FRAMES_PER_MB);
    EXPECT_EQ(limits.loop2, c.loop2MB * (long long)LooperFormatConstants::FRAMES_PER_MB);
    EXPECT_EQ(cardrules::loopCapacity(limits, 1),
              c.loop1MB * (long long)LooperFormatConstants::FRAMES_PER_MB);
    // No loop holds more than loop 1 can with x1.
    EXPECT_EQ(cardrules::loopCapacity(limits, 2),
              std::min(c.loop2MB, 16LL) * (long long)LooperFormatConstants::FRAMES_PER_MB);

    // The same as the layers the card lays out for that multiplier.
    ModelCard card(2);
    card.nameSlots(2);
    auto hw = card.open();
    // Six layers come back, three for each loop: index 0 is the first of loop 1 and index 3 the
    // first of loop 2.
    const auto layers = hw->looperData->getLayerStartAddresses(1, c.multiplier);
    ASSERT_EQ(layers.size(), 6u);
    EXPECT_EQ(limits.loop1, (long long)layers[0].sizeMB * (long long)LooperFormatConstants::FRAMES_PER_MB);
    EXPECT_EQ(limits.loop2, (long long)layers[3].sizeMB * (long long)LooperFormatConstants::FRAMES_PER_MB);
}

INSTANTIATE_TEST_SUITE_P(Rules, SlotCapacity,
                         ::testing::Values(CapacityCase{1, 16, 16}, CapacityCase{2, 10, 20},
                                           CapacityCase{3, 8, 24}, CapacityCase{4, 6, 24},
                                           CapacityCase{6, 4, 24}),
                         [](const auto& info) { return "x" + std::to_string(info.param.multiplier); });

TEST_F(CardRulesTest, SlotTooSmallForLayersHoldsNothing) {
    // Sizes below 3 MB must not wrap around when the 3 MB are taken off an unsigned number. 3 MB
    // leaves nothing, and 5 MB leaves 2, which 2 / 2 / 3 rounds down to 0.
    for (std::uint64_t mb : {0u, 2u, 3u, 5u}) {
        const LoopLimits limits = cardrules::loopLimits(mb, 1);
        EXPECT_EQ(limits, LoopLimits{}) << mb;
        EXPECT_EQ(cardrules::checkLoopLength(limits, 1, 0), LoopFit::Fits) << mb;
        // With all limits at zero every check would refuse 128 frames; the answer shows that the
        // looper's own limit is tested before the loop's.
        EXPECT_EQ(cardrules::checkLoopLength(limits, 1, 128), LoopFit::TooLongForLooper) << mb;
    }
}

// A preset's limits are those of its own slot with its own multiplier (formatted slot n starts
// with multiplier n), and follow a change of multiplier.
TEST_F(CardRulesTest, APresetsLimitsAreItsSlotsWithItsMultiplier) {
    ModelCard card(7);
    card.nameSlots(7);
    auto hw = card.open();
    // Starts at 1, so preset 0 is not compared.
    for (int n = 1; n <= 6; ++n) {
        const Preset& p = *hw->Presets[std::size_t(n)];
        EXPECT_EQ(cardrules::loopLimits(p), cardrules::loopLimits(ModelCard::SLOT_MB, p.multiplierFactor()))
            << "preset " << n;
    }
    Preset& p = *hw->Presets[2];
    // The setter takes a position in the list of multipliers, not the factor: 4 selects x6, the
    // last of 1, 2, 3, 4, 6.
    p.setMultiplier(4); // x6
    EXPECT_EQ(cardrules::loopLimits(p), cardrules::loopLimits(ModelCard::SLOT_MB, 6));
    EXPECT_TRUE(popups.shown.empty());
}

// ---- which check refuses ---------------------------------------------------------------------

struct FitCase {
    const char* name;
    LoopLimits limits;
    int loop;
    long long frames;
    LoopFit fit;
};
void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.name;
}

class LoopLength : public CardRulesTest, public ::testing::WithParamInterface<FitCase> {};

// The order of the checks decides the answer when several limits are exceeded: 2688 frames in loop
// 1 pass both 1280 and 2560, and the looper's limit is the one reported.
TEST_P(LoopLength, IsRefusedByTheFirstCheckItFails) {
    const auto& c = GetParam();
    EXPECT_EQ(cardrules::checkLoopLength(c.limits, c.loop, c.frames), c.fit);
}

// The values are longest, loop 1 and loop 2, in frames. Loop 2's layer (5120) is larger than the
// longest loop (2560), so here only the looper's limit can refuse loop 2.
constexpr LoopLimits x2{2560, 1280, 2560 * 2};
// Loop 2's layer (1920) is now below the longest loop, so its own limit can refuse. The cases go
// past a limit by one sector of 128 frames, as in 1920 + 128 = 2048.
constexpr LoopLimits small2{2560, 1280, 1920};

INSTANTIATE_TEST_SUITE_P(
    Rules, LoopLength,
    ::testing::Values(FitCase{"Loop1AtItsCapacity", x2, 1, 1280, LoopFit::Fits},
                      FitCase{"Loop1OneSectorMore", x2, 1, 1408, LoopFit::TooLongForLoop1},
                      FitCase{"Loop1BeyondTheLooper", x2, 1, 2688, LoopFit::TooLongForLooper},
                      FitCase{"Loop2UpToTheLongest", x2, 2, 2560, LoopFit::Fits},
                      FitCase{"Loop2BeyondTheLongestWhateverItsLayer", x2, 2, 2688,
                              LoopFit::TooLongForLooper},
                      FitCase{"Loop2AtItsCapacity", small2, 2, 1920, LoopFit::Fits},
                      FitCase{"Loop2OneSectorMore", small2, 2, 2048, LoopFit::TooLongForLoop2},
                      FitCase{"Loop2IgnoresLoop1sLimit", small2, 2, 1408, LoopFit::Fits},
                      FitCase{"EmptyLoopFits", x2, 2, 0, LoopFit::Fits}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- durations ----------------------------------------------------------------------------------

struct DurationCase {
    const char* name;
    double seconds;
    const char* text;
};
void PrintTo(const DurationCase& c, std::ostream* os) {
    *os << c.name;
}

class Duration : public CardRulesTest, public ::testing::WithParamInterface<DurationCase> {};

TEST_P(Duration, IsMinutesSecondsAndTenths) {
    EXPECT_EQ(cardrules::durationText(GetParam().seconds), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Rules, Duration,
                         ::testing::Values(DurationCase{"Nothing", 0.0, "0:00.0"},
                                           DurationCase{"FourSeconds", 4.0, "0:04.0"},
                                           DurationCase{"OverAMinute", 83.5, "1:23.5"},
                                           DurationCase{"TwelveMinutes", 720.0, "12:00.0"},
                                           DurationCase{"RoundsUpIntoTheNextMinute", 719.96, "12:00.0"},
                                           DurationCase{"RoundsDownBelowAMinute", 59.94, "0:59.9"},
                                           DurationCase{"RoundsToTheNearestTenth", 0.998, "0:01.0"},
                                           DurationCase{"AnHour", 3600.0, "60:00.0"},
                                           DurationCase{"NegativeIsNothing", -3.0, "0:00.0"},
                                           DurationCase{"NotANumberIsNothing", std::nan(""), "0:00.0"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Length counts the samples of both channels: Length / 2 frames at 44100 Hz, while the loop holds audio.
TEST_F(CardRulesTest, LoopSecondsComeFromTheHeadersLength) {
    ModelCard card(3);
    card.nameSlots(3);
    card.editHeader(1, [](NamedItems& h) {
        h.bits("Flags").set("AudioRec", 1);
        loopOf(h, 0)["BasePosition"] = 1;
        // 7364700 samples over two channels are 3682350 frames, and divided by 44100 that gives
        // 83.5 s.
        loopOf(h, 0)["Length"] = 2 * 44100 * 83 + 44100; // 83.5 s
        loopOf(h, 1)["Length"] = 2 * 44100;              // not recorded: BasePosition 0
    });
    auto hw = card.open();
    Preset& p = *hw->Presets[1];
    // The loop index counts from 0 here, while checkLoopLength and loopCapacity count loops from
    // 1.
    EXPECT_DOUBLE_EQ(cardrules::loopSeconds(p, 0), 83.5);
    EXPECT_EQ(cardrules::durationText(cardrules::loopSeconds(p, 0)), "1:23.5");
    // The header's Length alone would make this 1 s; the zero BasePosition marks the loop as not
    // recorded, so it plays for no time. loopLength still reports the stored value.
    EXPECT_EQ(cardrules::loopSeconds(p, 1), 0.0);
    EXPECT_EQ(cardrules::loopLength(p, 1), 2u * 44100);
    // An erased loop keeps its Length on the card but plays for no time.
    cardrules::erasePresetAudio(p);
    EXPECT_EQ(cardrules::loopSeconds(p, 0), 0.0);
    EXPECT_EQ(cardrules::loopLength(p, 0), 2u * 44100 * 83 + 44100);
}

// ---- erasing ------------------------------------------------------------------------------------

// Every step writes the header on its own, so a write that fails leaves the later steps to land;
// the popup tells of the failure.
TEST_F(CardRulesTest, EraseGoesOnPastAFailedWrite) {
    ModelCard card(3);
    card.nameSlots(3);
    card.editHeader(2, [](NamedItems& h) {
        h.bits("Flags").set("AudioRec", 1);
        loopOf(h, 0)["BasePosition"] = 1;
        loopOf(h, 0)["Length"] = 256;
        // The notes and the valid mark start away from the values the erase leaves (24, 24 and 0),
        // so the checks below can tell a reset from an untouched header.
        h["VarispeedNote1"] = 3;
        h["VarispeedNote2"] = 5;
        h["VarispeedSettingsValid"] = 1;
    });
    auto hw = card.open();
    card.forget();
    // Makes the first write fail, the case in which stopping early would leave the later resets
    // off the card.
    card.dev->failWrite(1);
    Preset& p = *hw->Presets[2];
    cardrules::erasePresetAudio(p);

    // Exactly one popup, because only one write fails and the later steps succeed.
    EXPECT_EQ(popups.shown, std::vector<Popup>{noLooper()});
    EXPECT_EQ(card.writeLog(), (Tokens{"H2", "H2", "H2"}));
    // Reads the header back from the card rather than the model, which shows that a later write
    // brought the whole header up to date, including the change whose own write failed.
    const NamedItems h = card.header(2);
    EXPECT_EQ(h.bits("Flags").get("AudioRec"), 0u) << "the next write carries the erase";
    EXPECT_EQ(h["VarispeedNote1"].toInt(), 24);
    EXPECT_EQ(h["VarispeedNote2"].toInt(), 24);
    EXPECT_EQ(h.u32("VarispeedSettingsValid"), 0u);
    EXPECT_EQ(p.loopRec, (std::array<bool, 2>{false, false}));
}

} // namespace
