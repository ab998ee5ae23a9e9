// Preset: decoding a slot header, writing it back, write-through of every setter (which sectors,
// how often, in which order), titles, MIDI ticks, loop-1 lengths, erasing and failed commits.
#include "ModelFixtures.h"

#include "CardRules.h"
#include "DiskErrors.h"

#include <functional>

namespace {

constexpr long long FRAMES_PER_MB = 131072;

// Slots 0 and 2 hold exactly the settings a preset starts with, so one table of setter cases
// changes the same values on a slot preset and on the Blank Canvas.
void toModelDefaults(NamedItems& h) {
    BitVector& f = h.bits("Flags");
    f.set("ArmMode", 1);
    h["Multiplier"] = 1;
    h["MidiTicksPerLoop"] = 96; // one measure of 4/4
    h["VarispeedExp1"] = -1;
    h["VarispeedExp2"] = -1;
    h["VarispeedNote1"] = -1;
    h["VarispeedNote2"] = -1;
    h["VarispeedSettingsValid"] = 1;
}

class PresetTest : public ModelTest {
  protected:
    // A four-slot card with named slots and the Blank Canvas settings not stored: building the
    // model writes nothing.
    void openCard(std::function<void(ModelCard&)> prepare = {}) {
        card = std::make_unique<ModelCard>(4);
        card->nameSlots(4);
        card->editHeader(0, toModelDefaults);
        card->editHeader(2, toModelDefaults);
        if (prepare) prepare(*card);
        hw = card->open();
        ASSERT_EQ(card->writeLog(), Tokens{});
        card->forget();
        logLines.clear();
    }
    Preset& preset(int n) { return *hw->Presets.at(std::size_t(n)); }

    std::unique_ptr<ModelCard> card;
    std::unique_ptr<LooperHW> hw;
};

// ---------------------------------------------------------------------------------------------
// Setters: write-through for a slot preset and for the Blank Canvas.

struct SetterCase {
    const char* name;
    std::function<void(Preset&)> act;
    std::function<void(const NamedItems& header)> header;
    std::function<void(const NamedItems& sb)> superBlock; // Blank Canvas only; empty: not written
    Tokens writes;                                        // "H" stands for the preset's own header
    Tokens writesBlankCanvas;
    Tokens signalsOut;
    std::string detail; // the log line's detail text
    bool alwaysWrites;  // no change test: the same call writes again
};
void PrintTo(const SetterCase& c, std::ostream* os) {
    *os << c.name;
}

std::uint32_t flag(const NamedItems& h, const char* name) {
    return h.bits("Flags").get(name);
}
std::uint32_t bootField(const NamedItems& sb, std::uint32_t mask, int shift) {
    return (sb.u32("BootOptions") & mask) >> shift;
}

const SetterCase setterCases[] = {
    {"StopMode",
     [](Preset& p) { p.setStopMode(2); },
     [](const NamedItems& h) { EXPECT_EQ(flag(h, "StopMode"), 2u); },
     [](const NamedItems& sb) { EXPECT_EQ(bootField(sb, 0x60, 5), 2u); },
     {"H"},
     {"SB", "H"},
     {"stopChanged(2)"},
     "Fade",
     false},
    {"ArmMode",
     [](Preset& p) { p.setArmMode(0); },
     [](const NamedItems& h) { EXPECT_EQ(flag(h, "ArmMode"), 0u); },
     [](const NamedItems& sb) { EXPECT_EQ(bootField(sb, 0x80, 7), 0u); },
     {"H"},
     {"SB", "H"},
     {"armChanged(0)"},
     "Arm",
     false},
    {"MultiplierSix",
     [](Preset& p) { p.setMultiplier(4); },
     [](const NamedItems& h) { EXPECT_EQ(h.u32("Multiplier"), 6u); },
     [](const NamedItems& sb) { EXPECT_EQ(sb.u32("Multiplier"), 6u); },
     {"H"},
     {"SB", "H"},
     {"multiChanged(4)"},
     "x6",
     false},
    {"MultiplierFour",
     [](Preset& p) { p.setMultiplier(3); },
     [](const NamedItems& h) { EXPECT_EQ(h.u32("Multiplier"), 4u); },
     [](const NamedItems& sb) { EXPECT_EQ(sb.u32("Multiplier"), 4u); },
     {"H"},
     {"SB", "H"},
     {"multiChanged(3)"},
     "x4",
     false},
    {"SyncEnable",
     [](Preset& p) { p.setSyncEnable(false); },
     [](const NamedItems& h) { EXPECT_EQ(flag(h, "SyncEnabled"), 0u); },
     [](const NamedItems& sb) { EXPECT_EQ(bootField(sb, 0x400, 10), 0u); },
     {"H"},
     {"SB", "H"},
     {"syncChanged(0)"},
     "Sync Enabled: False",
     false},
    {"Series",
     [](Preset& p) { p.setSeries(true); },
     [](const NamedItems& h) { EXPECT_EQ(flag(h, "SeriesMode"), 1u); },
     [](const NamedItems& sb) { EXPECT_EQ(bootField(sb, 0x200, 9), 1u); },
     {"H"},
     {"SB", "H"},
     {"seriesChanged(1)"},
     "Series: True",
     false},
    {"Split",
     [](Preset& p) { p.setSplit(true); },
     [](const NamedItems& h) { EXPECT_EQ(flag(h, "SplitMode"), 1u); },
     [](const NamedItems& sb) { EXPECT_EQ(bootField(sb, 0x100, 8), 1u); },
     {"H"},
     {"SB", "H"},
     {"splitChanged(1)"},
     "Split: True",
     false},
    {"ClickKill",
     [](Preset& p) { p.setClick(true); },
     [](const NamedItems& h) { EXPECT_EQ(flag(h, "ClickKill"), 1u); },
     [](const NamedItems& sb) { EXPECT_EQ(bootField(sb, 0x2000, 13), 1u); },
     {"H"},
     {"SB", "H"},
     {"clickChanged(1)"},
     "Click Kill: True",
     false},
    {"ExpMap",
     [](Preset& p) { p.setExpMap(2); },
     [](const NamedItems& h) { EXPECT_EQ(flag(h, "ExpMap"), 2u); },
     [](const NamedItems& sb) { EXPECT_EQ(bootField(sb, 0x30000, 16), 2u); },
     {"H"},
     {"SB", "H"},
     {"expMapChanged(2)"},
     "ExpMapping:Aging",
     false},
    {"VarExpMap",
     [](Preset& p) { p.setVarExpMap(2); },
     [](const NamedItems& h) { EXPECT_EQ(flag(h, "VarExpMap"), 2u); },
     [](const NamedItems& sb) { EXPECT_EQ(bootField(sb, 0xC000, 14), 2u); },
     {"H"},
     {"SB", "H"},
     {"varExpMapChanged(2)"},
     "VarExpMapping:Aging",
     false},
    {"RateMap",
     [](Preset& p) { p.setRateMap(2); },
     [](const NamedItems& h) { EXPECT_EQ(flag(h, "BaseSampleRate"), 2u); },
     [](const NamedItems& sb) { EXPECT_EQ(bootField(sb, 0x60000000, 29), 2u); },
     {"H"},
     {"SB", "H"},
     {"rateChanged(2)"},
     "BaseSampleRate:12kHz",
     false},
    {"IntervalStoredPlusOne",
     [](Preset& p) { p.setInterval(4); },
     [](const NamedItems& h) { EXPECT_EQ(flag(h, "RateInterval"), 5u); },
     [](const NamedItems& sb) { EXPECT_EQ(bootField(sb, 0x3C0000, 18), 5u); },
     {"H"},
     {"SB", "H"},
     {"intervalChanged(4)"},
     "Rate Adj Interval:4th",
     false},
    {"MeasuresIn",
     [](Preset& p) { p.setMeasuresIn(3); },
     [](const NamedItems& h) { EXPECT_EQ(h.u32("MidiTicksPerLoop"), 3u * 4 * 24); },
     {},
     {"H"},
     {"H"},
     {"measuresInChanged(3)"},
     "Measures in Loop 1:3 :288",
     false},
    {"BeatsInRewritesTicks",
     [](Preset& p) { p.setBeatsIn(3); },
     [](const NamedItems& h) {
         EXPECT_EQ(h.u32("MidiBeatsPerMeasure"), 3u);
         EXPECT_EQ(h.u32("MidiTicksPerLoop"), 1u * 3 * 24);
     },
     [](const NamedItems& sb) { EXPECT_EQ(sb.u32("MidiBeatsPerMeasure"), 3u); },
     {"H", "H"},
     {"SB", "H", "H"},
     {"beatsInChanged(3)", "measuresInChanged(1)"},
     "# Beats of Time Signature:3/1",
     false},
    {"PrimaryBeatRewritesTicks",
     [](Preset& p) { p.setPrimaryBeat(8); },
     [](const NamedItems& h) {
         EXPECT_EQ(flag(h, "MidiPrimaryBeat"), 2u);
         EXPECT_EQ(h.u32("MidiTicksPerLoop"), 1u * 4 * 12);
     },
     [](const NamedItems& sb) { EXPECT_EQ(bootField(sb, 0xC00000, 22), 2u); },
     {"H", "H"},
     {"SB", "H", "H"},
     {"primaryBeatChanged(2)", "measuresInChanged(1)"},
     "Primary Beat of Time Signature:4/2",
     false},
    {"FadeLengthMinusOne",
     [](Preset& p) { p.setFadeLength(5); },
     [](const NamedItems& h) { EXPECT_EQ(h.u32("FadeLength"), 4u); },
     [](const NamedItems& sb) { EXPECT_EQ(sb.u32("FadeLength"), 4u); },
     {"H"},
     {"SB", "H"},
     {},
     "FadeLength:4",
     false},
    {"AgingActive",
     [](Preset& p) { p.setAgingActive(true); },
     [](const NamedItems& h) { EXPECT_EQ(flag(h, "AgingActive"), 1u); },
     [](const NamedItems& sb) { EXPECT_EQ(bootField(sb, 0x1000, 12), 1u); },
     {"H"},
     {"SB", "H"},
     {},
     "AgingActive: True",
     true},
    {"AgingUIValueActivatesAging",
     [](Preset& p) { p.setAgingUIValue(5); },
     [](const NamedItems& h) {
         EXPECT_EQ(h.u32("AgingUIValue"), 5u);
         EXPECT_EQ(flag(h, "AgingActive"), 1u);
     },
     [](const NamedItems& sb) {
         EXPECT_EQ(sb.u32("AgingUIValue"), 5u);
         EXPECT_EQ(bootField(sb, 0x1000, 12), 1u);
     },
     {"H", "H"},
     {"SB", "H", "SB", "H"},
     {},
     "AgingUIValue: 5",
     true},
    {"VarispeedNote",
     [](Preset& p) { p.setVarispeedNote(24, 1); },
     [](const NamedItems& h) {
         EXPECT_EQ(h["VarispeedNote2"].toInt(), 24);
         EXPECT_EQ(h["VarispeedNote1"].toInt(), -1);
         EXPECT_EQ(h.u32("VarispeedSettingsValid"), 1u);
     },
     {},
     {"H"},
     {"H"},
     {},
     "VarispeedNote2:24",
     false},
    {"VarispeedExp",
     [](Preset& p) { p.setVarispeedExp(-3, 0); },
     [](const NamedItems& h) {
         EXPECT_EQ(h["VarispeedExp1"].toInt(), -3);
         EXPECT_EQ(h["VarispeedExp2"].toInt(), -1);
     },
     {},
     {"H"},
     {"H"},
     {},
     "VarispeedExp1:-3",
     false},
    {"ClearVarispeedValid",
     [](Preset& p) { p.clearVarispeedSettingsValid(); },
     [](const NamedItems& h) { EXPECT_EQ(h.u32("VarispeedSettingsValid"), 0u); },
     {},
     {"H"},
     {"H"},
     {},
     "Varispeed Settings Made INVALID",
     true},
};

class SetterWriteThrough : public PresetTest,
                           public ::testing::WithParamInterface<std::tuple<SetterCase, int>> {};

TEST_P(SetterWriteThrough, WritesTheSectorsInOrderAndEmits) {
    const auto& [c, num] = GetParam();
    openCard();
    Preset& p = preset(num);
    Tokens signalsOut;
    recordSignals(p, signalsOut);
    const std::string own = "H" + std::to_string(num);
    auto expand = [&](const Tokens& t) {
        Tokens out;
        for (const auto& s : t)
            out.push_back(s == "H" ? own : s);
        return out;
    };
    const Tokens expected = expand(num == 0 ? c.writesBlankCanvas : c.writes);

    c.act(p);

    EXPECT_EQ(card->writeLog(), expected);
    EXPECT_EQ(signalsOut, c.signalsOut);
    c.header(card->header(std::size_t(num)));
    if (num == 0 && c.superBlock) {
        const NamedItems sb = card->superBlock();
        c.superBlock(sb);
        EXPECT_TRUE(sb.u32("BootOptions") & 0x800u) << "a Blank Canvas setting marks the settings stored";
    }
    EXPECT_TRUE(logged("LooperHW(Vorendal Looper):On Preset " + std::to_string(num) + ": " + c.detail));
    EXPECT_TRUE(popups.shown.empty());

    // The same call again.
    card->forget();
    signalsOut.clear();
    c.act(p);
    if (c.alwaysWrites) {
        EXPECT_EQ(card->writeLog(), expected);
    } else {
        EXPECT_EQ(card->writeLog(), Tokens{});
        EXPECT_EQ(signalsOut, Tokens{});
    }
}

INSTANTIATE_TEST_SUITE_P(Presets, SetterWriteThrough,
                         ::testing::Combine(::testing::ValuesIn(setterCases), ::testing::Values(0, 2)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == 0 ? "_BlankCanvas" : "_Slot");
                         });

TEST_F(PresetTest, SettersIgnoreWhatTheCardCannotHold) {
    openCard([](ModelCard& c) {
        c.editHeader(3, [](NamedItems& h) {
            h.bits("Flags").set("AudioRec", 1);
            loopOf(h, 1)["BasePosition"] = 1;
        });
    });
    Tokens signalsOut;
    recordSignals(preset(2), signalsOut);
    recordSignals(preset(3), signalsOut);

    preset(3).setMultiplier(4); // loop 2 holds audio: its layers must not move
    EXPECT_EQ(preset(3).multiplier, 2);
    preset(2).setRateMap(3);
    EXPECT_EQ(preset(2).RateMap, 0);
    preset(2).setMultiplier(5); // no such table entry
    EXPECT_EQ(preset(2).multiplier, 0);

    EXPECT_EQ(card->writeLog(), Tokens{});
    EXPECT_EQ(signalsOut, Tokens{});
    EXPECT_TRUE(loggedStarting("LooperHW(Vorendal Looper):On Preset").empty());
    EXPECT_EQ(card->header(3).u32("Multiplier"), 3u);
}

TEST_F(PresetTest, ValueThatDoesNotFitItsFlagIsRefusedWithoutWriting) {
    openCard();
    EXPECT_THROW(preset(2).setStopMode(4), diskio::ValueRangeError);
    EXPECT_THROW(preset(2).setPrimaryBeat(32), diskio::ValueRangeError);
    EXPECT_EQ(card->writeLog(), Tokens{});
    EXPECT_EQ(card->header(2).bits("Flags").get("StopMode"), 0u);
}

// ---------------------------------------------------------------------------------------------
// Failed commits: popup, change kept, carried by the next commit.

enum class Failure { Write, Read };

class FailedCommit : public PresetTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(FailedCommit, KeepsTheChangeForTheNextCommit) {
    openCard();
    Preset& p = preset(2);
    Tokens signalsOut;
    recordSignals(p, signalsOut);
    if (GetParam() == Failure::Write)
        card->dev->failWrite(1);
    else
        card->dev->failRead(1);

    p.setStopMode(2);

    EXPECT_EQ(popups.shown, std::vector<Popup>{noLooper()});
    EXPECT_EQ(signalsOut, Tokens{"stopChanged(2)"});
    EXPECT_EQ(p.stopMode, 2);
    EXPECT_EQ(card->writeLog(), Tokens{});
    EXPECT_EQ(card->header(2).bits("Flags").get("StopMode"), 0u);
    EXPECT_TRUE(logged("LooperHW(Vorendal Looper):On Preset 2: Fade"));

    p.setSplit(true);

    EXPECT_EQ(popups.shown.size(), 1u);
    EXPECT_EQ(card->writeLog(), Tokens{"H2"});
    const NamedItems h = card->header(2);
    EXPECT_EQ(h.bits("Flags").get("StopMode"), 2u);
    EXPECT_EQ(h.bits("Flags").get("SplitMode"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Presets, FailedCommit, ::testing::Values(Failure::Write, Failure::Read),
                         [](const auto& info) { return info.param == Failure::Write ? "Write" : "Read"; });

TEST_F(PresetTest, CommitRefusedWhenTheSlotOnTheCardMoved) {
    openCard();
    card->editHeader(2, [](NamedItems& h) { h["ThisAddress"] = h.u32("ThisAddress") + 2048; });
    preset(2).setSeries(true);
    EXPECT_EQ(popups.shown, std::vector<Popup>{noLooper()});
    EXPECT_EQ(card->writeLog(), Tokens{});
    EXPECT_TRUE(preset(2).series);
}

// ---------------------------------------------------------------------------------------------
// Loading a header and writing it back.

struct LoadCase {
    const char* name;
    std::function<void(NamedItems&)> edit;
    std::function<void(const Preset&)> loaded;
    std::function<void(const NamedItems&)> writtenBack;
};
void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name;
}

const LoadCase loadCases[] = {
    {"PeakValues",
     [](NamedItems& h) {
         loopOf(h, 0).rec("Data").rec("Base")["AbsMaxVal"] = 1000;
         loopOf(h, 1).rec("Data").rec("Base")["AbsMaxVal"] = 2000;
     },
     [](const Preset& p) {
         EXPECT_EQ(p.absMaxVal, (std::array<std::uint32_t, 2>{1000, 2000}));
     },
     [](const NamedItems& h) {
         EXPECT_EQ(loopOf(h, 0).rec("Data").rec("Base").u32("AbsMaxVal"), 1000u);
         EXPECT_EQ(loopOf(h, 1).rec("Data").rec("Base").u32("AbsMaxVal"), 2000u);
     }},
    {"MultiplierSixIsIndexFour", [](NamedItems& h) { h["Multiplier"] = 6; },
     [](const Preset& p) {
         EXPECT_EQ(p.multiplier, 4);
         EXPECT_EQ(p.multiplierLabel(), "x6");
         EXPECT_EQ(p.multiplierFactor(), 6u);
     },
     [](const NamedItems& h) { EXPECT_EQ(h.u32("Multiplier"), 6u); }},
    {"MultiplierFourIsIndexThree", [](NamedItems& h) { h["Multiplier"] = 4; },
     [](const Preset& p) {
         EXPECT_EQ(p.multiplier, 3);
         EXPECT_EQ(p.multiplierLabel(), "x4");
     },
     [](const NamedItems& h) { EXPECT_EQ(h.u32("Multiplier"), 4u); }},
    {"MultiplierFiveKeptAsStored", [](NamedItems& h) { h["Multiplier"] = 5; },
     [](const Preset& p) {
         EXPECT_EQ(p.multiplier, -1);
         EXPECT_EQ(p.multiplierLabel(), "x5");
         EXPECT_EQ(p.multiplierFactor(), 5u);
     },
     [](const NamedItems& h) { EXPECT_EQ(h.u32("Multiplier"), 5u); }},
    {"MultiplierZeroKeptAsStored", [](NamedItems& h) { h["Multiplier"] = 0; },
     [](const Preset& p) {
         EXPECT_EQ(p.multiplier, -1);
         EXPECT_EQ(p.multiplierLabel(), "x0");
     },
     [](const NamedItems& h) { EXPECT_EQ(h.u32("Multiplier"), 0u); }},
    {"AudioInLoopOne",
     [](NamedItems& h) {
         h.bits("Flags").set("AudioRec", 1);
         loopOf(h, 0)["BasePosition"] = 1;
     },
     [](const Preset& p) {
         EXPECT_TRUE(p.audioRec);
         EXPECT_EQ(p.loopRec, (std::array<bool, 2>{true, false}));
     },
     [](const NamedItems& h) {
         EXPECT_EQ(h.bits("Flags").get("AudioRec"), 1u);
         EXPECT_EQ(loopOf(h, 0).u32("BasePosition"), 1u);
         EXPECT_EQ(loopOf(h, 1).u32("BasePosition"), 0u);
     }},
    {"NoAudioWhateverThePositions",
     [](NamedItems& h) {
         loopOf(h, 0)["BasePosition"] = 1;
         loopOf(h, 1)["BasePosition"] = 2;
     },
     [](const Preset& p) {
         EXPECT_EQ(p.loopRec, (std::array<bool, 2>{false, false}));
     },
     [](const NamedItems& h) {
         EXPECT_EQ(loopOf(h, 0).u32("BasePosition"), 0u);
         EXPECT_EQ(loopOf(h, 1).u32("BasePosition"), 0u);
     }},
    {"BaseInSecondAndThirdLayerKept",
     [](NamedItems& h) {
         h.bits("Flags").set("AudioRec", 1);
         loopOf(h, 0)["BasePosition"] = 2;
         loopOf(h, 1)["BasePosition"] = 3;
     },
     [](const Preset& p) {
         EXPECT_EQ(p.loopRec, (std::array<bool, 2>{true, true}));
     },
     [](const NamedItems& h) {
         EXPECT_EQ(loopOf(h, 0).u32("BasePosition"), 2u);
         EXPECT_EQ(loopOf(h, 1).u32("BasePosition"), 3u);
     }},
    {"PositionWithoutALayerBecomesOne",
     [](NamedItems& h) {
         h.bits("Flags").set("AudioRec", 1);
         loopOf(h, 0)["BasePosition"] = 7;
     },
     [](const Preset& p) {
         EXPECT_EQ(p.loopRec, (std::array<bool, 2>{true, false}));
     },
     [](const NamedItems& h) { EXPECT_EQ(loopOf(h, 0).u32("BasePosition"), 1u); }},
    {"AgingOffReadsNoAging",
     [](NamedItems& h) {
         h.bits("Flags").set("AgingActive", 0);
         h["AgingUIValue"] = 5;
     },
     [](const Preset& p) {
         EXPECT_FALSE(p.agingActive);
         EXPECT_EQ(p.agingUIValue, 10);
     },
     [](const NamedItems& h) { EXPECT_EQ(h.u32("AgingUIValue"), 10u); }},
    {"AgingOnReadsValue",
     [](NamedItems& h) {
         h.bits("Flags").set("AgingActive", 1);
         h["AgingUIValue"] = 5;
     },
     [](const Preset& p) {
         EXPECT_TRUE(p.agingActive);
         EXPECT_EQ(p.agingUIValue, 5);
     },
     [](const NamedItems& h) {
         EXPECT_EQ(h.u32("AgingUIValue"), 5u);
         EXPECT_EQ(h.bits("Flags").get("AgingActive"), 1u);
     }},
    {"WholeMeasures", [](NamedItems& h) { h["MidiTicksPerLoop"] = 192; },
     [](const Preset& p) {
         EXPECT_EQ(p.MeasuresIn, 2);
         EXPECT_EQ(p.MidiTicks, 192);
     },
     [](const NamedItems& h) { EXPECT_EQ(h.u32("MidiTicksPerLoop"), 192u); }},
    {"PartialMeasureRoundsDown", [](NamedItems& h) { h["MidiTicksPerLoop"] = 100; },
     [](const Preset& p) { EXPECT_EQ(p.MeasuresIn, 1); },
     [](const NamedItems& h) { EXPECT_EQ(h.u32("MidiTicksPerLoop"), 96u); }},
    {"ZeroBeatsKeepOneMeasure",
     [](NamedItems& h) {
         h["MidiBeatsPerMeasure"] = 0;
         h["MidiTicksPerLoop"] = 100;
     },
     [](const Preset& p) {
         EXPECT_EQ(p.BeatsIn, 0);
         EXPECT_EQ(p.MeasuresIn, 1);
     },
     [](const NamedItems& h) {
         EXPECT_EQ(h.u32("MidiBeatsPerMeasure"), 0u);
         EXPECT_EQ(h.u32("MidiTicksPerLoop"), 0u);
     }},
    {"FlagFields",
     [](NamedItems& h) {
         BitVector& f = h.bits("Flags");
         f.set("StopMode", 2);
         f.set("ArmMode", 0);
         f.set("SyncEnabled", 0);
         f.set("SeriesMode", 1);
         f.set("SplitMode", 1);
         f.set("ClickKill", 1);
         f.set("ExpMap", 2);
         f.set("VarExpMap", 0);
         f.set("BaseSampleRate", 1);
         f.set("RateInterval", 5);
         f.set("MidiPrimaryBeat", 3);
         h["MidiBeatsPerMeasure"] = 7;
         h["MidiTicksPerLoop"] = 3 * 7 * 6;
     },
     [](const Preset& p) {
         EXPECT_EQ(p.stopMode, 2);
         EXPECT_EQ(p.armMode, 0);
         EXPECT_FALSE(p.syncEnabled);
         EXPECT_TRUE(p.series);
         EXPECT_TRUE(p.split);
         EXPECT_TRUE(p.ClickKill);
         EXPECT_EQ(p.ExpMap, 2);
         EXPECT_EQ(p.VarExpMap, 0);
         EXPECT_EQ(p.RateMap, 1);
         EXPECT_EQ(p.Interval, 4);
         EXPECT_EQ(p.PrimaryBeat, 3);
         EXPECT_EQ(p.ticksPerBeat(), 6);
         EXPECT_EQ(p.BeatsIn, 7);
         EXPECT_EQ(p.MeasuresIn, 3);
     },
     [](const NamedItems& h) {
         const BitVector& f = h.bits("Flags");
         EXPECT_EQ(f.get("StopMode"), 2u);
         EXPECT_EQ(f.get("ArmMode"), 0u);
         EXPECT_EQ(f.get("SyncEnabled"), 0u);
         EXPECT_EQ(f.get("SeriesMode"), 1u);
         EXPECT_EQ(f.get("SplitMode"), 1u);
         EXPECT_EQ(f.get("ClickKill"), 1u);
         EXPECT_EQ(f.get("ExpMap"), 2u);
         EXPECT_EQ(f.get("VarExpMap"), 0u);
         EXPECT_EQ(f.get("BaseSampleRate"), 1u);
         EXPECT_EQ(f.get("RateInterval"), 5u);
         EXPECT_EQ(f.get("MidiPrimaryBeat"), 3u);
         EXPECT_EQ(h.u32("MidiTicksPerLoop"), 3u * 7 * 6);
     }},
    {"StoredRateThreeIgnored", [](NamedItems& h) { h.bits("Flags").set("BaseSampleRate", 3); },
     [](const Preset& p) { EXPECT_EQ(p.RateMap, 0); },
     [](const NamedItems& h) { EXPECT_EQ(h.bits("Flags").get("BaseSampleRate"), 0u); }},
    {"VarispeedAndFade",
     [](NamedItems& h) {
         h["VarispeedExp1"] = -5;
         h["VarispeedExp2"] = 7;
         h["VarispeedNote1"] = 24;
         h["VarispeedNote2"] = -2;
         h["VarispeedSettingsValid"] = 1;
         h["FadeLength"] = 7;
     },
     [](const Preset& p) {
         EXPECT_EQ(p.VarispeedExp, (std::array<std::int32_t, 2>{-5, 7}));
         EXPECT_EQ(p.VarispeedNote, (std::array<std::int32_t, 2>{24, -2}));
         EXPECT_EQ(p.VarispeedSettingsValid, 1);
         EXPECT_EQ(p.FadeLength, 7);
     },
     [](const NamedItems& h) {
         EXPECT_EQ(h["VarispeedExp1"].toInt(), -5);
         EXPECT_EQ(h["VarispeedExp2"].toInt(), 7);
         EXPECT_EQ(h["VarispeedNote1"].toInt(), 24);
         EXPECT_EQ(h["VarispeedNote2"].toInt(), -2);
         EXPECT_EQ(h.u32("VarispeedSettingsValid"), 1u);
         EXPECT_EQ(h.u32("FadeLength"), 7u);
     }},
    {"FieldsTheModelDoesNotOwnAreKept",
     [](NamedItems& h) {
         h["StartedAs"] = 9;
         h["PrevLoop1FileSize"] = 123;
         h["PrevLoop2FileSize"] = 456;
         for (int i = 0; i < 2; ++i) {
             loopOf(h, i)["Length"] = 1000000 + i;
             loopOf(h, i)["KnobVolume"] = 77 + i;
             loopOf(h, i).rec("Data").rec("Overdub")["AbsMaxVal"] = 11 + i;
             loopOf(h, i).rec("Data").rec("BaseBackup")["AbsMaxVal"] = 33 + i;
         }
         BitVector& f = h.bits("Flags");
         f.set("ActiveLoop", 1);
         f.set("ReverseMap", 3);
         f.set("FullVarispeedDefaultNote", 17);
         f.setFromInt(f.toInt() | 0xC0000000u);
     },
     [](const Preset&) {},
     [](const NamedItems& h) {
         EXPECT_EQ(h.bytes("HEAD"), bytesOf("HEAD"));
         EXPECT_EQ(h.u32("MBLength"), ModelCard::SLOT_MB);
         EXPECT_EQ(h.u32("StartedAs"), 9u);
         EXPECT_EQ(h.u32("PrevLoop1FileSize"), 123u);
         EXPECT_EQ(h.u32("PrevLoop2FileSize"), 456u);
         for (int i = 0; i < 2; ++i) {
             EXPECT_EQ(loopOf(h, i).u32("Length"), 1000000u + i);
             EXPECT_EQ(loopOf(h, i).u32("KnobVolume"), 77u + i);
             EXPECT_EQ(loopOf(h, i).rec("Data").rec("Overdub").u32("AbsMaxVal"), 11u + i);
             EXPECT_EQ(loopOf(h, i).rec("Data").rec("BaseBackup").u32("AbsMaxVal"), 33u + i);
         }
         const BitVector& f = h.bits("Flags");
         EXPECT_EQ(f.get("SlotValid"), 1u);
         EXPECT_EQ(f.get("ActiveLoop"), 1u);
         EXPECT_EQ(f.get("ReverseMap"), 3u);
         EXPECT_EQ(f.get("FullVarispeedDefaultNote"), 17u);
         EXPECT_EQ(f.toInt() & 0xC0000000u, 0xC0000000u);
     }},
};

class LoadAndWriteBack : public PresetTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadAndWriteBack, DecodesTheHeaderAndStoresItBack) {
    const LoadCase& c = GetParam();
    openCard([&](ModelCard& card) { card.editHeader(2, c.edit); });
    Preset& p = preset(2);
    c.loaded(p);

    p.updateSlotData();
    EXPECT_EQ(card->writeLog(), Tokens{}) << "updateSlotData only changes the record in memory";
    EXPECT_TRUE(p.commit());
    EXPECT_EQ(card->writeLog(), Tokens{"H2"});
    c.writtenBack(card->header(2));
}

INSTANTIATE_TEST_SUITE_P(Presets, LoadAndWriteBack, ::testing::ValuesIn(loadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PresetTest, LoadingOneLoopKeepsTheOtherLoopsLayer) {
    openCard([](ModelCard& c) {
        c.editHeader(2, [](NamedItems& h) {
            h.bits("Flags").set("AudioRec", 1);
            loopOf(h, 1)["Length"] = 128 * 10;
            loopOf(h, 1)["BasePosition"] = 3;
        });
    });
    Preset& p = preset(2);
    // What loading audio into loop 1 does before it writes the samples.
    p.absMaxVal[0] = 5000;
    loopOf(*p.slotData, 0)["Length"] = 128 * 20;
    loopOf(*p.slotData, 0)["BasePosition"] = 1;
    p.audioRec = true;
    p.loopRec[0] = true;
    p.updateSlotData();
    ASSERT_TRUE(p.commit());

    const NamedItems h = card->header(2);
    EXPECT_EQ(loopOf(h, 0).u32("Length"), 128u * 20);
    EXPECT_EQ(loopOf(h, 0).u32("BasePosition"), 1u);
    EXPECT_EQ(loopOf(h, 0).rec("Data").rec("Base").u32("AbsMaxVal"), 5000u);
    EXPECT_EQ(loopOf(h, 1).u32("BasePosition"), 3u);
    const auto layers = hw->looperData->getLayerStartAddresses(2);
    EXPECT_EQ(hw->looperData->getBaseAddress(2, 1)->start, layers[0].start);
    EXPECT_EQ(hw->looperData->getBaseAddress(2, 2)->start, layers[5].start);
}

// ---------------------------------------------------------------------------------------------
// The initialisation gate.

TEST_F(PresetTest, ConstructionWritesNoSettingUntilTheGateOpens) {
    openCard();
    NamedItems h = card->header(2);
    BitVector& f = h.bits("Flags");
    f.set("StopMode", 2);
    f.set("ArmMode", 0);
    f.set("SyncEnabled", 0);
    f.set("ClickKill", 1);
    f.set("ExpMap", 2);
    f.set("VarExpMap", 2);
    f.set("BaseSampleRate", 2);
    f.set("RateInterval", 3);
    f.set("MidiPrimaryBeat", 2);
    h["MidiBeatsPerMeasure"] = 6;

    Preset p(hw.get(), 2, QString(), h);

    EXPECT_TRUE(p.presetInitialization);
    EXPECT_EQ(card->writeLog(), Tokens{});
    EXPECT_EQ(p.stopMode, 2);
    EXPECT_EQ(p.Interval, 2);
    EXPECT_EQ(p.PrimaryBeat, 2);
    EXPECT_EQ(p.BeatsIn, 6);

    p.presetInitialization = false;
    p.setStopMode(1);
    EXPECT_EQ(card->writeLog(), Tokens{"H2"});
}

TEST_F(PresetTest, PresetWithoutHeaderWritesNothing) {
    openCard();
    Preset p(hw.get(), 7);
    p.presetInitialization = false;
    Tokens signalsOut;
    recordSignals(p, signalsOut);

    EXPECT_EQ(p.presetTitle, "Preset 7");
    EXPECT_TRUE(logged("Slot Data is Empty!"));
    p.setStopMode(2);
    p.setBeatsIn(3);
    p.eraseAudio();
    p.updateSlotData();
    EXPECT_FALSE(p.commit());
    EXPECT_EQ(p.stopMode, 2);
    EXPECT_EQ(p.BeatsIn, 3);
    EXPECT_EQ(card->writeLog(), Tokens{});
    EXPECT_EQ(signalsOut, Tokens{});
    EXPECT_THROW(p.setVarispeedSettingsValid(), diskio::ContractError);
}

// ---------------------------------------------------------------------------------------------
// Titles.

struct StoredTitleCase {
    const char* name;
    int slot;
    Bytes slotName;
    QString title;
    int constructionWrites; // of this slot's header
    Bytes writtenBack;      // SlotName after the next write-back
};
void PrintTo(const StoredTitleCase& c, std::ostream* os) {
    *os << c.name;
}

const StoredTitleCase storedTitleCases[] = {
    {"Empty", 2, Bytes(16, 0), "Preset 2", 1, slotName("Preset 2")},
    {"Plain", 2, slotName("Intro"), "Intro", 0, slotName("Intro")},
    {"NulsInFront", 2, Bytes{0, 0, 'I', 'n', 't', 'r', 'o', 0, 0, 0, 0, 0, 0, 0, 0, 0}, "Intro", 0,
     slotName("Intro")},
    {"FullSixteenBytes", 2, slotName("ABCDEFGHIJKLMNOP"), "ABCDEFGHIJKLMNOP", 0,
     slotName("ABCDEFGHIJKLMNOP")},
    {"Utf8", 2,
     slotName("\xC3\x9C"
              "ber"),
     QString::fromUtf8("\xC3\x9C"
                       "ber"),
     0,
     slotName("\xC3\x9C"
              "ber")},
    {"NotUtf8KeptAsBytes", 2, slotName("Ab\xFF\xFE"), QString("Ab") + QChar(0xFFFD) + QChar(0xFFFD), 0,
     slotName("Ab\xFF\xFE")},
    {"BlankCanvas", 0, slotName("Intro"), "Blank Canvas", 0, slotName("Blank Canvas")},
};

class StoredTitle : public PresetTest, public ::testing::WithParamInterface<StoredTitleCase> {};

TEST_P(StoredTitle, IsShownAndWrittenBack) {
    const auto& c = GetParam();
    card = std::make_unique<ModelCard>(4);
    card->nameSlots(4);
    card->editHeader(std::size_t(c.slot), [&](NamedItems& h) { h["SlotName"] = c.slotName; });
    hw = card->open();

    EXPECT_EQ(preset(c.slot).presetTitle, c.title);
    EXPECT_EQ(card->writeLog(), Tokens(std::size_t(c.constructionWrites), "H" + std::to_string(c.slot)));
    EXPECT_EQ(card->header(std::size_t(c.slot)).bytes("SlotName"),
              c.constructionWrites ? Bytes(16, 0) : c.slotName);

    preset(c.slot).updateSlotData();
    ASSERT_TRUE(preset(c.slot).commit());
    EXPECT_EQ(card->header(std::size_t(c.slot)).bytes("SlotName"), c.writtenBack);
}

INSTANTIATE_TEST_SUITE_P(Presets, StoredTitle, ::testing::ValuesIn(storedTitleCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct NewTitleCase {
    const char* name;
    int slot;
    QString given;
    QString shown;
    Bytes stored;
};
void PrintTo(const NewTitleCase& c, std::ostream* os) {
    *os << c.name;
}

const NewTitleCase newTitleCases[] = {
    {"Plain", 2, "Verse", "Verse", slotName("Verse")},
    {"Empty", 2, "", "Preset 2", Bytes(16, 0)},
    {"BlankCanvasNameOnSlot", 2, "Blank Canvas", "Preset 2", Bytes(16, 0)},
    {"BlankCanvasKeepsItsName", 0, "Verse", "Blank Canvas", slotName("Blank Canvas")},
    {"AsciiCutAtSixteen", 2, "ABCDEFGHIJKLMNOPQR", "ABCDEFGHIJKLMNOP", slotName("ABCDEFGHIJKLMNOP")},
    {"TwoByteCharactersCutWhole", 2, QString(9, QChar(0xC4)), QString(8, QChar(0xC4)),
     Bytes{0xC3, 0x84, 0xC3, 0x84, 0xC3, 0x84, 0xC3, 0x84, 0xC3, 0x84, 0xC3, 0x84, 0xC3, 0x84, 0xC3, 0x84}},
    {"CharacterCrossingTheEndDropped", 2, QString::fromUtf8("abcdefghijklmno\xC3\xA9"), "abcdefghijklmno",
     slotName("abcdefghijklmno")},
    {"SurrogatePairDropped", 2, QString::fromUtf8("abcdefghijklm\xF0\x9F\x98\x80"), "abcdefghijklm",
     slotName("abcdefghijklm")},
    {"SurrogatePairFits", 2, QString::fromUtf8("abcdefghijkl\xF0\x9F\x98\x80"),
     QString::fromUtf8("abcdefghijkl\xF0\x9F\x98\x80"), slotName("abcdefghijkl\xF0\x9F\x98\x80")},
};

class NewTitle : public PresetTest, public ::testing::WithParamInterface<NewTitleCase> {};

TEST_P(NewTitle, IsCommittedOnce) {
    const auto& c = GetParam();
    openCard();
    EXPECT_EQ(preset(c.slot).setPresetTitle(c.given), c.shown);
    EXPECT_EQ(preset(c.slot).presetTitle, c.shown);
    EXPECT_EQ(card->writeLog(), Tokens{"H" + std::to_string(c.slot)});
    EXPECT_EQ(card->header(std::size_t(c.slot)).bytes("SlotName"), c.stored);
}

INSTANTIATE_TEST_SUITE_P(Presets, NewTitle, ::testing::ValuesIn(newTitleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PresetTest, BytesThatAreNotUtf8GoWhenTheTitleChanges) {
    openCard([](ModelCard& c) { c.editHeader(3, [](NamedItems& h) { h["SlotName"] = slotName("\xFF"); }); });
    preset(3).setPresetTitle("Bridge");
    preset(3).updateSlotData();
    ASSERT_TRUE(preset(3).commit());
    EXPECT_EQ(card->header(3).bytes("SlotName"), slotName("Bridge"));
}

TEST_F(PresetTest, TitleGivenAtConstructionIsKept) {
    openCard();
    NamedItems h = card->header(2);
    h["SlotName"] = Bytes(16, 0);
    Preset p(hw.get(), 2, "Chorus", h);
    EXPECT_EQ(p.presetTitle, "Chorus");
    EXPECT_EQ(card->writeLog(), Tokens{});
}

TEST_F(PresetTest, UnnamedSlotGetsItsShownTitleWithTheFirstLoad) {
    card = std::make_unique<ModelCard>(6);
    hw = card->open();
    EXPECT_EQ(card->writeLog(), (Tokens{"H1", "H2", "H3", "H4", "H5"}));
    Preset& p = preset(5);
    EXPECT_EQ(p.presetTitle, "Preset 5");
    EXPECT_EQ(card->header(5).bytes("SlotName"), Bytes(16, 0));
    EXPECT_EQ(p.getLoopFileName(1), "Vorendal Looper-Preset 5-5-1.wav");
    EXPECT_EQ(p.getLoopFileName(2), "Vorendal Looper-Preset 5-5-2.wav");

    loopOf(*p.slotData, 0)["Length"] = 256;
    loopOf(*p.slotData, 0)["BasePosition"] = 1;
    p.audioRec = true;
    p.loopRec[0] = true;
    p.updateSlotData();
    ASSERT_TRUE(p.commit());
    EXPECT_EQ(card->header(5).bytes("SlotName"), slotName("Preset 5"));
}

// ---------------------------------------------------------------------------------------------
// MIDI ticks.

struct TicksCase {
    const char* name;
    std::uint32_t beats, code, ticks; // on the card before
    std::function<void(Preset&)> act;
    std::uint32_t codeAfter, beatsAfter, ticksAfter;
    long long measuresAfter;
    int writes;
    Tokens signalsOut;
};
void PrintTo(const TicksCase& c, std::ostream* os) {
    *os << c.name;
}

const TicksCase ticksCases[] = {
    {"DenominatorFourToEight",
     4,
     1,
     192,
     [](Preset& p) { p.setPrimaryBeat(8); },
     2,
     4,
     96,
     2,
     2,
     {"primaryBeatChanged(2)", "measuresInChanged(2)"}},
    {"BeatsFourToThree",
     4,
     1,
     192,
     [](Preset& p) { p.setBeatsIn(3); },
     1,
     3,
     144,
     2,
     2,
     {"beatsInChanged(3)", "measuresInChanged(2)"}},
    {"ZeroMeasures",
     4,
     1,
     192,
     [](Preset& p) { p.setMeasuresIn(0); },
     1,
     4,
     0,
     0,
     1,
     {"measuresInChanged(0)"}},
    {"DenominatorZeroIsFour",
     4,
     2,
     96,
     [](Preset& p) { p.setPrimaryBeat(0); },
     1,
     4,
     192,
     2,
     2,
     {"primaryBeatChanged(1)", "measuresInChanged(2)"}},
    {"DenominatorTwo",
     4,
     1,
     96,
     [](Preset& p) { p.setPrimaryBeat(2); },
     0,
     4,
     192,
     1,
     2,
     {"primaryBeatChanged(0)", "measuresInChanged(1)"}},
    {"DenominatorSixteen",
     3,
     1,
     72,
     [](Preset& p) { p.setPrimaryBeat(16); },
     3,
     3,
     18,
     1,
     2,
     {"primaryBeatChanged(3)", "measuresInChanged(1)"}},
    {"SameDenominator", 4, 1, 192, [](Preset& p) { p.setPrimaryBeat(4); }, 1, 4, 192, 2, 0, {}},
    {"SameDenominatorForced",
     4,
     1,
     100,
     [](Preset& p) { p.setPrimaryBeat(4, true); },
     1,
     4,
     96,
     1,
     2,
     {"primaryBeatChanged(1)", "measuresInChanged(1)"}},
    {"LargestMeasureCount",
     12,
     1,
     0,
     [](Preset& p) { p.setMeasuresIn(1000000); },
     1,
     12,
     288000000u,
     1000000,
     1,
     {"measuresInChanged(1000000)"}},
};

class Ticks : public PresetTest, public ::testing::WithParamInterface<TicksCase> {};

TEST_P(Ticks, FollowMeasuresBeatsAndDenominator) {
    const auto& c = GetParam();
    openCard([&](ModelCard& card) {
        card.editHeader(2, [&](NamedItems& h) {
            h["MidiBeatsPerMeasure"] = c.beats;
            h.bits("Flags").set("MidiPrimaryBeat", c.code);
            h["MidiTicksPerLoop"] = c.ticks;
        });
    });
    Preset& p = preset(2);
    Tokens signalsOut;
    recordSignals(p, signalsOut);
    c.act(p);

    EXPECT_EQ(card->writeLog(), Tokens(std::size_t(c.writes), "H2"));
    EXPECT_EQ(signalsOut, c.signalsOut);
    EXPECT_EQ(p.MeasuresIn, c.measuresAfter);
    const NamedItems h = card->header(2);
    EXPECT_EQ(h.bits("Flags").get("MidiPrimaryBeat"), c.codeAfter);
    EXPECT_EQ(h.u32("MidiBeatsPerMeasure"), c.beatsAfter);
    EXPECT_EQ(h.u32("MidiTicksPerLoop"), c.ticksAfter);
}

INSTANTIATE_TEST_SUITE_P(Presets, Ticks, ::testing::ValuesIn(ticksCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Loop-1 lengths from the slot geometry (100 MB slots: 97 MB of layers).

struct LengthCase {
    std::uint32_t storedMultiplier;
    long long layerMB;
};

class LoopOneLengths : public PresetTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(LoopOneLengths, ComeFromTheStoredMultiplier) {
    const auto& c = GetParam();
    openCard([&](ModelCard& card) {
        card.editHeader(2, [&](NamedItems& h) { h["Multiplier"] = c.storedMultiplier; });
    });
    EXPECT_EQ(preset(2).loop1SamplesLength, c.layerMB * FRAMES_PER_MB);
    EXPECT_EQ(preset(2).loop1MaxSamplesLength, 16 * FRAMES_PER_MB);
}

INSTANTIATE_TEST_SUITE_P(Presets, LoopOneLengths,
                         ::testing::Values(LengthCase{1, 16}, LengthCase{2, 10}, LengthCase{3, 8},
                                           LengthCase{4, 6}, LengthCase{5, 5}, LengthCase{6, 4}),
                         [](const auto& info) { return "x" + std::to_string(info.param.storedMultiplier); });

TEST_F(PresetTest, MultiplierChangeRecomputesLengthsFromTheCard) {
    openCard();
    Preset& p = preset(2);
    p.setMultiplier(4);
    EXPECT_EQ(p.loop1SamplesLength, 4 * FRAMES_PER_MB);
    EXPECT_EQ(p.loop1MaxSamplesLength, 16 * FRAMES_PER_MB);

    card->dev->failWrite(1);
    p.setMultiplier(1);
    EXPECT_EQ(popups.shown, std::vector<Popup>{noLooper()});
    EXPECT_EQ(p.multiplierLabel(), "x2");
    EXPECT_EQ(p.loop1SamplesLength, 4 * FRAMES_PER_MB) << "the card still holds x6";
}

// ---------------------------------------------------------------------------------------------
// Erasing.

struct EraseCase {
    std::int32_t note1, note2;
    int writes;
};

class Erase : public PresetTest, public ::testing::WithParamInterface<EraseCase> {};

TEST_P(Erase, ClearsTheAudioFlagsAndKeepsTheLoops) {
    const auto& c = GetParam();
    openCard([&](ModelCard& card) {
        card.editHeader(2, [&](NamedItems& h) {
            BitVector& f = h.bits("Flags");
            f.set("AudioRec", 1);
            f.set("ActiveLoop", 1);
            h["PrevLoop1FileSize"] = 5;
            h["PrevLoop2FileSize"] = 6;
            h["MidiTicksPerLoop"] = 192;
            h["VarispeedNote1"] = c.note1;
            h["VarispeedNote2"] = c.note2;
            for (int i = 0; i < 2; ++i) {
                loopOf(h, i)["Length"] = 1280 * (i + 1);
                loopOf(h, i)["BasePosition"] = i + 1;
                loopOf(h, i).rec("Data").rec("Base")["AbsMaxVal"] = 10 * (i + 1);
            }
        });
    });
    Preset& p = preset(2);
    ASSERT_EQ(p.loopRec, (std::array<bool, 2>{true, true}));

    // The erase the user starts.
    cardrules::erasePresetAudio(p);

    EXPECT_EQ(card->writeLog(), Tokens(std::size_t(c.writes), "H2"));
    EXPECT_EQ(p.loopRec, (std::array<bool, 2>{false, false}));
    EXPECT_FALSE(p.audioRec);
    EXPECT_EQ(p.MidiTicks, 0);
    EXPECT_EQ(p.MeasuresIn, 2);
    EXPECT_EQ(p.absMaxVal, (std::array<std::uint32_t, 2>{10, 20}));
    const NamedItems h = card->header(2);
    EXPECT_EQ(h.bits("Flags").get("AudioRec"), 0u);
    EXPECT_EQ(h.bits("Flags").get("ActiveLoop"), 0u);
    EXPECT_EQ(h.u32("PrevLoop1FileSize"), 0u);
    EXPECT_EQ(h.u32("PrevLoop2FileSize"), 0u);
    EXPECT_EQ(h.u32("MidiTicksPerLoop"), 192u);
    EXPECT_EQ(h["VarispeedNote1"].toInt(), 24);
    EXPECT_EQ(h["VarispeedNote2"].toInt(), 24);
    EXPECT_EQ(h.u32("VarispeedSettingsValid"), 0u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(loopOf(h, i).u32("Length"), 1280u * (i + 1));
        EXPECT_EQ(loopOf(h, i).u32("BasePosition"), std::uint32_t(i + 1));
        EXPECT_EQ(loopOf(h, i).rec("Data").rec("Base").u32("AbsMaxVal"), 10u * (i + 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Presets, Erase,
                         ::testing::Values(EraseCase{3, 5, 4}, EraseCase{3, 24, 3}, EraseCase{24, 24, 2}),
                         [](const auto& info) {
                             return "Notes" + std::to_string(info.param.note1) + "_" +
                                    std::to_string(info.param.note2);
                         });

} // namespace
