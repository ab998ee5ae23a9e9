// LooperHW: reading the card, the two start-up paths with their writes, the global settings
// words, the global setters and their commits, the remote mapping, failed commits, bad cards,
// and a round trip on a card image.
#include "ModelFixtures.h"

#include "CardImage.h"
#include "DiskErrors.h"

#include "LooperFormatConstants.h"
#include <fstream>
#include <functional>

using namespace LooperFormatConstants;

namespace {

// The tests put a card into a known state, open a LooperHW on it, and then compare the model's
// members with the words that reached the card. Superblock words are edited before open(), because
// start-up reads them and may write some back. Tests of setters call forget() after opening, so
// that the write log holds only what the setters wrote. In that log "SB" stands for the superblock
// and "H0", "H1" and so on for the slot headers, in the order written. Popups, log lines and
// progress calls are collected alongside, and the last tests repeat the cycle on an image file,
// reading its sectors without the model.
class LooperTest : public ModelTest {
  protected:
    // A card whose slots are named, so only the global settings can cause writes.
    std::unique_ptr<ModelCard> namedCard(std::uint32_t slotCount = 4) {
        auto c = std::make_unique<ModelCard>(slotCount);
        c->nameSlots(slotCount);
        return c;
    }
    // Assigns both words whole, so a bit not passed in ends up clear, whatever the card held
    // before. It has to run before open(), which is when the model reads these words.
    static void setBoot(ModelCard& c, std::uint32_t bootOptions, std::uint32_t bootOptions2 = 0) {
        c.editSuperBlock([&](NamedItems& sb) {
            sb["BootOptions"] = bootOptions;
            sb["BootOptions2"] = bootOptions2;
        });
    }
};

// Besides the values read, this pins the order of the dialog's calls and that opening a card with
// named slots and no stored settings writes nothing.
TEST_F(LooperTest, ReadsTheCardBehindAProgressDialog) {
    auto card = namedCard(10);
    card->editSuperBlock([](NamedItems& sb) {
        sb["ErrorCode"] = 7;
        sb["MirrorShuffle"] = 3;
        sb["VersionNum"] = 42;
        sb["MIDIChannel"] = 5;
    });
    auto hw = card->open();

    ASSERT_EQ(hw->Presets.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(hw->Presets[std::size_t(i)]->presetNum, i);
        EXPECT_FALSE(hw->Presets[std::size_t(i)]->presetInitialization);
        EXPECT_EQ(hw->Presets[std::size_t(i)]->parentLooper, hw.get());
    }
    EXPECT_EQ(hw->Presets[0]->presetTitle, "Blank Canvas");
    EXPECT_EQ(hw->Presets[4]->presetTitle, "Slot 4");
    // The range runs to the slot count, 10, but the dialog is told the index of the slot being
    // built, 0 to 9. It is therefore hidden without having been given the value 10.
    Tokens expected{"create Initializing Presets 0..10 steps 1 parent 0", "title Loading...", "show"};
    for (int i = 0; i < 10; ++i)
        expected.push_back("value " + std::to_string(i));
    expected.push_back("hide");
    EXPECT_EQ(progress.calls, expected);
    EXPECT_EQ(hw->ErrorCode, 7u);
    EXPECT_EQ(hw->MirrorShuffle, 3u);
    EXPECT_EQ(hw->versionNum, 42u);
    EXPECT_EQ(hw->MidiChannel, 5);
    EXPECT_TRUE(logged("ErrorCode:7"));
    EXPECT_TRUE(logged("Mirror Shuffle:3"));
    EXPECT_EQ(card->writeLog(), Tokens{});
}

// Naming is what keeps the other tests' write logs free of headers: without it, slots 1 to 3 are
// each given a title and written once. Slot 0, the Blank Canvas, is not written here although it
// was not named either.
TEST_F(LooperTest, UnnamedSlotsAreRewrittenDuringConstruction) {
    ModelCard card(4);
    auto hw = card.open();
    EXPECT_EQ(card.writeLog(), (Tokens{"H1", "H2", "H3"}));
    EXPECT_EQ(hw->Presets[3]->presetTitle, "Preset 3");
}

// ---------------------------------------------------------------------------------------------
// Start-up without stored Blank Canvas settings.

TEST_F(LooperTest, StartUpWithZeroWordsStoresDefaultsInMemoryOnly) {
    auto card = namedCard();
    auto hw = card->open();

    // These three settings are stored inverted, so a word of zero reads as on. The ten plain
    // settings checked further down read as off from the same zero.
    EXPECT_TRUE(hw->MidiStopActive);
    EXPECT_TRUE(hw->MidiStartPlay);
    EXPECT_TRUE(hw->acceptProgramChange);
    EXPECT_TRUE(logged("Accept Program Change: 1"));
    EXPECT_EQ(hw->RemoteMapping, 0);
    EXPECT_TRUE(logged("Loaded Remote Mapping:0"));
    for (int v : {hw->Mix, hw->RemoteStutter, hw->AUTOZero, hw->KErase, hw->IgnoreMIDI, hw->ColorBlindMode,
                  hw->MidiStartRec, hw->SyncOD, hw->IgnoreMIDIClock, hw->EraseOther})
        EXPECT_EQ(v, 0);

    // By field this is arm mode 1 (bit 7), sync on (bit 10), the "stored" mark (bit 11), VarExpMap
    // 1 (bit 14), rate interval 12 (bits 20 and 21, 4 + 8 in the field at bit 18) and primary beat
    // 1 (bit 22). Together they make 0x704C80.
    const std::uint32_t defaults =
        (1u << 7) | (1u << 10) | (1u << 11) | (1u << 14) | (1u << 20) | (1u << 21) | (1u << 22);
    EXPECT_EQ(hw->superBlock.u32("BootOptions"), defaults);
    EXPECT_EQ(hw->superBlock.u32("AgingUIValue"), 10u);
    EXPECT_EQ(hw->superBlock.u32("Multiplier"), 1u);
    EXPECT_EQ(hw->superBlock.u32("MidiBeatsPerMeasure"), 4u);
    // SlotValid already says the settings are stored, although bit 11 is so far set only in memory
    // and the card's own word is still zero.
    EXPECT_EQ(hw->SlotValid, 1);
    EXPECT_EQ(card->writeLog(), Tokens{});
    EXPECT_EQ(card->bootOptions(), 0u);

    // The next commit of any global setting carries the defaults to the card.
    hw->setMix(true);
    // A commit writes the whole superblock from memory, not just the field that changed. Setting
    // one unrelated bit therefore also stores the defaults, bit 11 among them, and the next
    // start-up will take the path for stored settings.
    EXPECT_EQ(card->writeLog(), Tokens{"SB"});
    EXPECT_EQ(card->bootOptions(), defaults | 1u);
    EXPECT_EQ(card->superBlock().u32("MidiBeatsPerMeasure"), 4u);
}

// Starting from ones shows which bits the defaults replace. Bits 5 to 23 become 0x704C80, while
// bits 0 to 4 and 24 to 31 keep their ones (0x1F and 0xFF000000), which gives 0xFF704C9F.
TEST_F(LooperTest, StartUpWithoutStoredSettingsReplacesOnlyTheBlankCanvasFields) {
    auto card = namedCard();
    card->editSuperBlock([](NamedItems& sb) {
        sb["BootOptions"] = ~0x800u; // every bit but "stored": base sample rate 3
        sb["FadeLength"] = 9;
    });
    auto hw = card->open();
    // The twelve Blank Canvas fields take the defaults; the base sample rate and the rest stay.
    EXPECT_EQ(hw->superBlock.u32("BootOptions"), 0xFF704C9Fu);
    EXPECT_EQ(hw->superBlock.u32("FadeLength"), 9u);
    // On this path FadeLength and RateMap stay 0, although the superblock holds 9 and sample rate
    // 3. ArmMode, in contrast, does take its default of 1. Code that needs the card's value here
    // has to read the word, not the member.
    EXPECT_EQ(hw->FadeLength, 0);
    EXPECT_EQ(hw->RateMap, 0);
    EXPECT_EQ(hw->StopMode, 0);
    EXPECT_EQ(hw->ArmMode, 1);
    EXPECT_EQ(card->writeLog(), Tokens{});
}

// ---------------------------------------------------------------------------------------------
// Start-up with stored Blank Canvas settings.

struct StoredCase {
    const char* name;
    // The stored form is one higher than the value a preset keeps in Interval: 12 becomes 11, and
    // 5 becomes 4.
    std::uint32_t interval; // stored form, 1..12
    // The exact order of writes expected during open(), repeats included, so an added, dropped or
    // reordered start-up write fails the test.
    Tokens writes;
};
// GoogleTest finds this overload by the argument's type and uses it in failure messages; without
// it, a parameter of this type would be printed as raw bytes.
void PrintTo(const StoredCase& c, std::ostream* os) {
    *os << c.name;
}

class StoredStartUp : public LooperTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredStartUp, FillsTheBlankCanvasAndWritesItsPrimaryBeat) {
    const auto& c = GetParam();
    auto card = namedCard();
    // Each field gets a value that differs from its default where it can, so a field that start-up
    // skipped would show. Sync, for example, is left at 0 against a default of 1, and the stop
    // mode is 2 against 0.
    const std::uint32_t boot = 0x800u                  // stored
                               | (2u << 29)            // rate 12kHz
                               | (2u << 22)            // denominator 8
                               | (c.interval << 18)    //
                               | (1u << 16)            // ExpMap
                               | (2u << 14)            // VarExpMap
                               | (1u << 13)            // ClickKill
                               | (1u << 12)            // AgingActive
                               | (1u << 9) | (1u << 8) // series, split
                               | (2u << 5)             // stop mode Fade; arm mode 0; sync off
                               | 0x80000000u | 0x10u;  // SyncOD, IgnoreMIDI
    card->editSuperBlock([&](NamedItems& sb) {
        sb["BootOptions"] = boot;
        sb["AgingUIValue"] = 7;
        sb["Multiplier"] = 6;
        sb["MidiBeatsPerMeasure"] = 3;
        sb["FadeLength"] = 4;
    });
    auto hw = card->open();
    const Preset& p = *hw->Presets[0];

    EXPECT_EQ(card->writeLog(), c.writes);
    // Start-up writes while it is still filling the Blank Canvas, so a setter that committed a
    // half-filled or default value would change this word. It has to come out bit for bit as it
    // went in.
    EXPECT_EQ(card->bootOptions(), boot) << "the start-up writes rewrite the stored values";

    EXPECT_EQ(p.agingUIValue, 7);
    // The stored 6 reaches the preset as 4, while the global Multiplier further down keeps 6. The
    // two members do not hold the same scale, so one cannot be copied to the other.
    EXPECT_EQ(p.multiplier, 4);
    EXPECT_EQ(p.BeatsIn, 3);
    EXPECT_EQ(p.PrimaryBeat, 2);
    EXPECT_EQ(p.Interval, int(c.interval) - 1);
    EXPECT_EQ(p.RateMap, 2);
    EXPECT_EQ(p.ExpMap, 1);
    EXPECT_EQ(p.VarExpMap, 2);
    EXPECT_TRUE(p.ClickKill);
    EXPECT_TRUE(p.agingActive);
    EXPECT_FALSE(p.syncEnabled);
    EXPECT_TRUE(p.series);
    EXPECT_TRUE(p.split);
    EXPECT_EQ(p.armMode, 0);
    EXPECT_EQ(p.stopMode, 2);
    EXPECT_EQ(p.FadeLength, 4);

    EXPECT_EQ(hw->AgingUIValue, 7);
    EXPECT_EQ(hw->Multiplier, 6u);
    EXPECT_EQ(hw->MidiBeatsPerMeasure, 3);
    EXPECT_EQ(hw->MidiPrimaryBeat, 2);
    EXPECT_EQ(hw->RateInterval, int(c.interval));
    EXPECT_EQ(hw->RateMap, 2);
    EXPECT_EQ(hw->StopMode, 2);
    EXPECT_EQ(hw->SyncEnabled, 0);
    EXPECT_EQ(hw->SeriesMode, 1);
    EXPECT_EQ(hw->FadeLength, 4);
    EXPECT_EQ(hw->SyncOD, 1);
    EXPECT_EQ(hw->IgnoreMIDI, 1);

    const NamedItems h0 = card->header(0);
    EXPECT_EQ(h0.bits("Flags").get("MidiPrimaryBeat"), 2u);
    // Ticks are beats times ticks per beat. Primary beat 2 is a denominator of 8, and at MIDI's 24
    // clocks to a quarter note an eighth lasts 12, so 3 beats make 36.
    EXPECT_EQ(h0.u32("MidiTicksPerLoop"), 1u * 3 * 12);
    EXPECT_EQ(h0.bits("Flags").get("RateInterval"), c.interval);
}

// With interval 12 start-up writes the superblock once and header 0 twice. With interval 5 one
// more superblock and header follow. A change to the start-up order must be checked against both.
INSTANTIATE_TEST_SUITE_P(Looper, StoredStartUp,
                         ::testing::Values(StoredCase{"Octave", 12, {"SB", "H0", "H0"}},
                                           StoredCase{"Fourth", 5, {"SB", "H0", "H0", "SB", "H0"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Interval 12 would normally give the writes SB, H0, H0. The second one fails, so the log shows SB
// and a single H0. That last header is built from the full state in memory and so holds the values
// the failed write should have stored.
TEST_F(LooperTest, FailedHeaderWriteDuringStartUpIsCarriedByTheNextOne) {
    auto card = namedCard();
    card->editSuperBlock([](NamedItems& sb) {
        sb["BootOptions"] = 0x800u | (12u << 18) | (3u << 22);
        sb["MidiBeatsPerMeasure"] = 4;
    });
    card->dev->failWrite(2);
    auto hw = card->open();

    EXPECT_EQ(popups.shown, std::vector<Popup>{noLooper()});
    EXPECT_EQ(hw->Presets.size(), 4u);
    EXPECT_EQ(card->writeLog(), (Tokens{"SB", "H0"}));
    EXPECT_EQ(card->header(0).bits("Flags").get("MidiPrimaryBeat"), 3u);
    // Primary beat 3 is a denominator of 16, so a beat lasts 6 clocks and 4 beats make 24.
    EXPECT_EQ(card->header(0).u32("MidiTicksPerLoop"), 4u * 6);
}

// ---------------------------------------------------------------------------------------------
// Fields read at every start-up.

struct AlwaysCase {
    const char* name;
    const char* word;
    int bit;
    // Returns int so that the bool members and the int members fit in one table.
    std::function<int(const LooperHW&)> member;
    // 0 marks the inverted settings, where a set bit switches the feature off. Their opposite
    // state is covered by the test that starts from zero words.
    int whenSet;
};
void PrintTo(const AlwaysCase& c, std::ostream* os) {
    *os << c.name;
}

// A new setting that start-up reads whether or not the Blank Canvas settings are stored belongs in
// this table. Its test sets that one bit alone and also requires that opening the card writes
// nothing.
const AlwaysCase alwaysCases[] = {
    {"Mix", "BootOptions", 0, [](const LooperHW& h) { return h.Mix; }, 1},
    {"RemoteStutter", "BootOptions", 1, [](const LooperHW& h) { return h.RemoteStutter; }, 1},
    {"AUTOZero", "BootOptions", 2, [](const LooperHW& h) { return h.AUTOZero; }, 1},
    {"KErase", "BootOptions", 3, [](const LooperHW& h) { return h.KErase; }, 1},
    {"IgnoreMIDI", "BootOptions", 4, [](const LooperHW& h) { return h.IgnoreMIDI; }, 1},
    {"acceptProgramChangeInverted", "BootOptions", 24,
     [](const LooperHW& h) { return int(h.acceptProgramChange); }, 0},
    {"ColorBlindMode", "BootOptions", 25, [](const LooperHW& h) { return h.ColorBlindMode; }, 1},
    {"MidiStartRec", "BootOptions", 26, [](const LooperHW& h) { return h.MidiStartRec; }, 1},
    {"MidiStartPlayInverted", "BootOptions", 27, [](const LooperHW& h) { return int(h.MidiStartPlay); }, 0},
    {"MidiStopActiveInverted", "BootOptions", 28, [](const LooperHW& h) { return int(h.MidiStopActive); }, 0},
    {"SyncOD", "BootOptions", 31, [](const LooperHW& h) { return h.SyncOD; }, 1},
    {"IgnoreMIDIClock", "BootOptions2", 0, [](const LooperHW& h) { return h.IgnoreMIDIClock; }, 1},
    {"EraseOther", "BootOptions2", 1, [](const LooperHW& h) { return h.EraseOther; }, 1},
};

class AlwaysRead : public LooperTest, public ::testing::WithParamInterface<AlwaysCase> {};

TEST_P(AlwaysRead, OneBitSetsOneSetting) {
    const auto& c = GetParam();
    auto card = namedCard(2);
    // This replaces the whole word, so bit 11 is clear too and start-up takes the path without
    // stored settings. The members in the table must be read on that path as well.
    card->editSuperBlock([&](NamedItems& sb) { sb[c.word] = 1u << c.bit; });
    auto hw = card->open();
    EXPECT_EQ(c.member(*hw), c.whenSet);
    EXPECT_EQ(card->writeLog(), Tokens{});
}

INSTANTIATE_TEST_SUITE_P(Looper, AlwaysRead, ::testing::ValuesIn(alwaysCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct MappingCase {
    int kErase, remoteStutter, eraseOther;
    int mapping;
};

class MappingRead : public LooperTest, public ::testing::WithParamInterface<MappingCase> {};

// EraseOther wins over the other two bits and gives 4. Without it the mapping is KErase times 2
// plus RemoteStutter. For {1, 1, 0} the first word is 8 | 2 = 0xA and the mapping 3; with
// EraseOther set as well, the same word gives 4.
TEST_P(MappingRead, DerivesTheRemoteMapping) {
    const auto& c = GetParam();
    auto card = namedCard(2);
    setBoot(*card, std::uint32_t(c.kErase << 3 | c.remoteStutter << 1), std::uint32_t(c.eraseOther << 1));
    auto hw = card->open();
    EXPECT_EQ(hw->RemoteMapping, c.mapping);
    EXPECT_TRUE(logged("Loaded Remote Mapping:" + std::to_string(c.mapping)));
}

INSTANTIATE_TEST_SUITE_P(Looper, MappingRead,
                         ::testing::Values(MappingCase{0, 0, 0, 0}, MappingCase{0, 1, 0, 1},
                                           MappingCase{1, 0, 0, 2}, MappingCase{1, 1, 0, 3},
                                           MappingCase{0, 0, 1, 4}, MappingCase{1, 1, 1, 4},
                                           MappingCase{1, 0, 1, 4}),
                         [](const auto& info) {
                             const auto& p = info.param;
                             return "Bits" + std::to_string(p.kErase) + std::to_string(p.remoteStutter) +
                                    std::to_string(p.eraseOther);
                         });

// A mapping is spread over bits 1 and 3 of BootOptions and bit 1 of BootOptions2. Going from 4 to
// 2 changes both words, yet must cost one superblock write, so the card never holds a mix of the
// old mapping and the new.
TEST_F(LooperTest, SettingTheRemoteMappingCommitsOnce) {
    auto card = namedCard(2);
    setBoot(*card, 0, 2); // mapping 4
    auto hw = card->open();
    ASSERT_EQ(hw->RemoteMapping, 4);
    card->forget();

    hw->setRemoteMapping(2);
    EXPECT_EQ(card->writeLog(), Tokens{"SB"});
    EXPECT_EQ(hw->KErase, 1);
    EXPECT_EQ(hw->RemoteStutter, 0);
    EXPECT_EQ(hw->EraseOther, 0);
    const NamedItems sb = card->superBlock();
    // The mask 0xA picks KErase (8) and RemoteStutter (2). Mapping 2 leaves only the 8.
    EXPECT_EQ(sb.u32("BootOptions") & 0xAu, 0x8u);
    EXPECT_EQ(sb.u32("BootOptions2") & 0x2u, 0u);
    EXPECT_TRUE(logged("Changed Global Settings: Mapping Erase"));

    // Choosing the mapping already in effect returns without a write or a log line. The setters
    // for single settings behave differently: they commit even when the value is unchanged.
    card->forget();
    logLines.clear();
    hw->setRemoteMapping(2);
    EXPECT_EQ(card->writeLog(), Tokens{});
    EXPECT_TRUE(logLines.empty());

    hw->setRemoteMapping(4);
    EXPECT_EQ(card->superBlock().u32("BootOptions2") & 0x2u, 0x2u);
    EXPECT_EQ(card->superBlock().u32("BootOptions") & 0xAu, 0u);
    EXPECT_TRUE(logged("Changed Global Settings: Mapping Erase Unarmed Loop"));
}

// ---------------------------------------------------------------------------------------------
// Global setters: the field they write, the bits they keep, bit 11 and the commit.

enum class Kind { Immediate, BlankCanvas, Other };

struct GlobalCase {
    const char* name;
    // Immediate setters take no doCommit and write at once. BlankCanvas setters take it, and also
    // set bit 11 and SlotValid. Other setters take it but leave both of those alone. The kind
    // decides which of these expectations the test applies.
    Kind kind;
    const char* word;
    // The bits of the word the setter may change. ~0u stands for a setting that has the whole word
    // to itself.
    std::uint32_t mask;
    int shift;
    std::function<void(LooperHW&, bool doCommit)> set;
    // Not always the number passed to the setter. A primary beat of 5 is cut to its two bits and
    // stored as 1, a fade length of 3 is stored as 2, MIDI channel 16 is stored as 0, and false in
    // an inverted setting is stored as 1.
    std::uint32_t field; // expected stored value of the field
    std::function<long long(const LooperHW&)> member;
    // What the model keeps in memory, which may differ from the stored field: after
    // setPrimaryBeat(5) the member says 5 while the card holds 1, and after setMidiChannel(16) it
    // says 16 while the card holds 0.
    long long memberValue;
    const char* logLine; // nullptr: none
};
void PrintTo(const GlobalCase& c, std::ostream* os) {
    *os << c.name;
}

const GlobalCase globalCases[] = {
    {"SyncOD", Kind::Immediate, "BootOptions", 0x80000000u, 31, [](LooperHW& h, bool) { h.setSyncOD(true); },
     1, [](const LooperHW& h) { return h.SyncOD; }, 1, "Changed Global Settings: SyncOD: 1"},
    {"BaseSampleRate", Kind::Immediate, "BootOptions", 0x60000000u, 29,
     [](LooperHW& h, bool) { h.setBaseSampleRate(2); }, 2, [](const LooperHW& h) { return h.RateMap; }, 2,
     "Changed Global Settings: BaseSampleRate: 2"},
    {"MidiStopActiveInverted", Kind::Immediate, "BootOptions", 0x10000000u, 28,
     [](LooperHW& h, bool) { h.setMidiStopActive(false); }, 1,
     [](const LooperHW& h) { return h.MidiStopActive; }, 0, "Changed Global Settings: MidiStopActive: 0"},
    {"MidiStartPlayInverted", Kind::Immediate, "BootOptions", 0x08000000u, 27,
     [](LooperHW& h, bool) { h.setMidiStartPlay(false); }, 1,
     [](const LooperHW& h) { return h.MidiStartPlay; }, 0, "Changed Global Settings: MidiStartPlay 0"},
    {"MidiStartRec", Kind::Immediate, "BootOptions", 0x04000000u, 26,
     [](LooperHW& h, bool) { h.setMidiStartRec(true); }, 1, [](const LooperHW& h) { return h.MidiStartRec; },
     1, "Changed Global Settings: MidiStartRec:: 1"},
    {"ColorBlindMode", Kind::Immediate, "BootOptions", 0x02000000u, 25,
     [](LooperHW& h, bool) { h.setColorBlindMode(true); }, 1,
     [](const LooperHW& h) { return h.ColorBlindMode; }, 1, "Changed Global Settings: colorBlindMode:: 1"},
    {"AcceptProgramChangeInverted", Kind::Immediate, "BootOptions", 0x01000000u, 24,
     [](LooperHW& h, bool) { h.setAcceptProgramChange(false); }, 1,
     [](const LooperHW& h) { return h.acceptProgramChange; }, 0,
     "Changed Global Settings: acceptProgramChange:: 0"},
    {"IgnoreMIDI", Kind::Immediate, "BootOptions", 0x10u, 4, [](LooperHW& h, bool) { h.setIgnoreMIDI(true); },
     1, [](const LooperHW& h) { return h.IgnoreMIDI; }, 1, "Changed Global Settings: IgnoreMIDI:: 1"},
    {"MidiChannelWraps", Kind::Immediate, "MIDIChannel", ~0u, 0,
     [](LooperHW& h, bool) { h.setMidiChannel(16); }, 0, [](const LooperHW& h) { return h.MidiChannel; }, 16,
     nullptr},
    {"MidiChannelSeventeen", Kind::Immediate, "MIDIChannel", ~0u, 0,
     [](LooperHW& h, bool) { h.setMidiChannel(17); }, 1, [](const LooperHW& h) { return h.MidiChannel; }, 17,
     nullptr},

    {"PrimaryBeat", Kind::BlankCanvas, "BootOptions", 0x00C00000u, 22,
     [](LooperHW& h, bool c) { h.setPrimaryBeat(2, c); }, 2,
     [](const LooperHW& h) { return h.MidiPrimaryBeat; }, 2, "Changed Global Settings: MidiPrimaryBeat:: 2"},
    {"PrimaryBeatCutToTwoBits", Kind::BlankCanvas, "BootOptions", 0x00C00000u, 22,
     [](LooperHW& h, bool c) { h.setPrimaryBeat(5, c); }, 1,
     [](const LooperHW& h) { return h.MidiPrimaryBeat; }, 5, "Changed Global Settings: MidiPrimaryBeat:: 5"},
    {"RateInterval", Kind::BlankCanvas, "BootOptions", 0x003C0000u, 18,
     [](LooperHW& h, bool c) { h.setRateInterval(5, c); }, 5,
     [](const LooperHW& h) { return h.RateInterval; }, 5, "Changed Global Settings: RateInterval:: 5"},
    {"ExpMap", Kind::BlankCanvas, "BootOptions", 0x00030000u, 16,
     [](LooperHW& h, bool c) { h.setExpMap(2, c); }, 2, [](const LooperHW& h) { return h.ExpMap; }, 2,
     "Changed Global Settings: ExpMap:: 2"},
    {"VarExpMap", Kind::BlankCanvas, "BootOptions", 0x0000C000u, 14,
     [](LooperHW& h, bool c) { h.setVarExpMap(2, c); }, 2, [](const LooperHW& h) { return h.VarExpMap; }, 2,
     "Changed Global Settings: VarExpMap:: 2"},
    {"ClickKill", Kind::BlankCanvas, "BootOptions", 0x2000u, 13,
     [](LooperHW& h, bool c) { h.setClickKill(true, c); }, 1, [](const LooperHW& h) { return h.ClickKill; },
     1, "Changed Global Settings: ClickKill:: 1"},
    {"AgingActive", Kind::BlankCanvas, "BootOptions", 0x1000u, 12,
     [](LooperHW& h, bool c) { h.setAgingActive(true, c); }, 1,
     [](const LooperHW& h) { return h.AgingActive; }, 1, "Changed Global Settings: AgingActive:: 1"},
    {"SyncEnabled", Kind::BlankCanvas, "BootOptions", 0x400u, 10,
     [](LooperHW& h, bool c) { h.setSyncEnabled(false, c); }, 0,
     [](const LooperHW& h) { return h.SyncEnabled; }, 0, "Changed Global Settings: SyncEnabled:: 0"},
    {"SeriesMode", Kind::BlankCanvas, "BootOptions", 0x200u, 9,
     [](LooperHW& h, bool c) { h.setSeriesMode(true, c); }, 1, [](const LooperHW& h) { return h.SeriesMode; },
     1, "Changed Global Settings: SeriesMode:: 1"},
    {"SplitMode", Kind::BlankCanvas, "BootOptions", 0x100u, 8,
     [](LooperHW& h, bool c) { h.setSplitMode(true, c); }, 1, [](const LooperHW& h) { return h.SplitMode; },
     1, "Changed Global Settings: SplitMode:: 1"},
    {"ArmMode", Kind::BlankCanvas, "BootOptions", 0x80u, 7, [](LooperHW& h, bool c) { h.setArmMode(0, c); },
     0, [](const LooperHW& h) { return h.ArmMode; }, 0, "Changed Global Settings: ArmMode:: 0"},
    {"StopMode", Kind::BlankCanvas, "BootOptions", 0x60u, 5, [](LooperHW& h, bool c) { h.setStopMode(2, c); },
     2, [](const LooperHW& h) { return h.StopMode; }, 2, "Changed Global Settings: StopMode:: 2"},
    {"AgingUIValue", Kind::BlankCanvas, "AgingUIValue", ~0u, 0,
     [](LooperHW& h, bool c) { h.setAgingUIValue(7, c); }, 7,
     [](const LooperHW& h) { return h.AgingUIValue; }, 7, "Changed Global Settings: AgingUIValue:: 7"},
    {"MidiBeatsPerMeasure", Kind::BlankCanvas, "MidiBeatsPerMeasure", ~0u, 0,
     [](LooperHW& h, bool c) { h.setMidiBeatsPerMeasure(3, c); }, 3,
     [](const LooperHW& h) { return h.MidiBeatsPerMeasure; }, 3, nullptr},
    {"Multiplier", Kind::BlankCanvas, "Multiplier", ~0u, 0,
     [](LooperHW& h, bool c) { h.setMultiplier(6, c); }, 6, [](const LooperHW& h) { return h.Multiplier; }, 6,
     "Changed Global Settings: Multiplier:: 6"},
    {"FadeLengthMinusOne", Kind::BlankCanvas, "FadeLength", ~0u, 0,
     [](LooperHW& h, bool c) { h.setFadeLength(3, c); }, 2, [](const LooperHW& h) { return h.FadeLength; }, 2,
     "Changed Global Settings: FadeLength:: 2"},

    {"KErase", Kind::Other, "BootOptions", 0x8u, 3, [](LooperHW& h, bool c) { h.setKErase(true, c); }, 1,
     [](const LooperHW& h) { return h.KErase; }, 1, "Changed Global Settings: KErase:: 1"},
    {"AUTOZero", Kind::Other, "BootOptions", 0x4u, 2, [](LooperHW& h, bool c) { h.setAUTOZero(true, c); }, 1,
     [](const LooperHW& h) { return h.AUTOZero; }, 1, "Changed Global Settings: AutoZero:: 1"},
    {"Remote", Kind::Other, "BootOptions", 0x2u, 1, [](LooperHW& h, bool c) { h.setRemote(true, c); }, 1,
     [](const LooperHW& h) { return h.RemoteStutter; }, 1, "Changed Global Settings: RemoteStutter:: 1"},
    {"Mix", Kind::Other, "BootOptions", 0x1u, 0, [](LooperHW& h, bool c) { h.setMix(true, c); }, 1,
     [](const LooperHW& h) { return h.Mix; }, 1, "Changed Global Settings: MonoMixDown:: 1"},
    {"IgnoreMIDIClock", Kind::Other, "BootOptions2", 0x1u, 0,
     [](LooperHW& h, bool c) { h.setIgnoreMIDIClock(true, c); }, 1,
     [](const LooperHW& h) { return h.IgnoreMIDIClock; }, 1, "Changed Global Settings: IgnoreMIDIClock:: 1"},
    {"EraseOther", Kind::Other, "BootOptions2", 0x2u, 1,
     [](LooperHW& h, bool c) { h.setEraseOther(true, c); }, 1, [](const LooperHW& h) { return h.EraseOther; },
     1, "Changed Global Settings: EraseOther:: 1"},
};

// The card's words before start-up: all zero, or every bit set except "stored".
class GlobalSetter : public LooperTest, public ::testing::WithParamInterface<std::tuple<GlobalCase, bool>> {};

// Run for every setter from zeros and from ones, since a setter that clears a neighbouring bit
// shows only on ones and one that sets a neighbour only on zeros.
TEST_P(GlobalSetter, WritesItsFieldOnly) {
    const GlobalCase& c = std::get<0>(GetParam());
    const bool ones = std::get<1>(GetParam());
    auto card = namedCard(2);
    const std::uint32_t start = ones ? ~0x800u : 0u;
    card->editSuperBlock([&](NamedItems& sb) {
        sb["BootOptions"] = start;
        sb["BootOptions2"] = ones ? ~0u : 0u;
        // Fills the word under test as well, which matters for settings outside the two boot
        // words, such as FadeLength. It has to come after the two lines above, because for a boot
        // word it assigns the same entry again.
        sb[c.word] = ones ? ~0x800u : 0u;
    });
    auto hw = card->open();
    card->forget();
    logLines.clear();
    // Start from "not stored" in memory too, to see which setters mark the settings stored.
    BitVector& boot = hw->superBlock.bits("BootOptions");
    boot.setFromInt(boot.toInt() & ~0x800u);
    // Start-up has already set this to 1 along with the defaults, so without the reset the check
    // of SlotValid at the end would pass for setters that never touch it.
    hw->SlotValid = 0;
    // Taken after start-up, which has already replaced bits 5 to 23 and some whole words with
    // defaults. The values poked into the card would be the wrong baseline.
    const NamedItems before = hw->superBlock;

    // Works out a word independently of the setter. For PrimaryBeat on ones, the word before is
    // 0xFF70449F; clearing mask 0xC00000 gives 0xFF30449F, adding 2 << 22 gives 0xFFB0449F, and
    // the stored bit makes it 0xFFB04C9F. Words the setter does not own come back unchanged.
    auto expectedWord = [&](const char* word) {
        std::uint32_t w = before.u32(word);
        if (std::string(word) == c.word) w = (w & ~c.mask) | ((c.field << c.shift) & c.mask);
        if (std::string(word) == "BootOptions" && c.kind == Kind::BlankCanvas) w |= 0x800u;
        return w;
    };
    auto expectWords = [&](const NamedItems& sb) {
        for (const char* w :
             {"BootOptions", "BootOptions2", "MIDIChannel", "AgingUIValue", "Multiplier",
              "MidiBeatsPerMeasure", "FadeLength", "VersionNum", "ErrorCode", "MirrorShuffle"})
            EXPECT_EQ(sb.u32(w), expectedWord(w)) << w;
        EXPECT_EQ(sb.bytes("LooperName"), before.bytes("LooperName"));
    };

    // The lambdas of Immediate setters ignore the flag, so calling one here would write to the
    // card and break the check of an empty log.
    if (c.kind != Kind::Immediate) {
        c.set(*hw, false);
        EXPECT_EQ(card->writeLog(), Tokens{}) << "without doCommit only memory changes";
        expectWords(hw->superBlock);
    }
    // For the deferred kinds the value is already in memory from the call above. The commit must
    // still happen, so a setter must not return early because nothing changed.
    c.set(*hw, true);

    EXPECT_EQ(card->writeLog(), Tokens{"SB"});
    expectWords(card->superBlock());
    EXPECT_EQ(c.member(*hw), c.memberValue);
    EXPECT_EQ(hw->SlotValid, c.kind == Kind::BlankCanvas ? 1 : 0);
    if (c.logLine) {
        EXPECT_TRUE(logged(c.logLine));
    }
    // Deferred setters ran twice and logged both times, with and without a commit; Immediate ones
    // ran once.
    EXPECT_EQ(loggedStarting("Changed Global Settings").size(),
              c.logLine ? (c.kind == Kind::Immediate ? 1u : 2u) : 0u);
    EXPECT_TRUE(logged("Committed"));
    EXPECT_TRUE(popups.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Looper, GlobalSetter,
                         ::testing::Combine(::testing::ValuesIn(globalCases), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_OnOnes" : "_OnZeros");
                         });

// Every global setting written back with the value read (inverted fields included) leaves the
// superblock's 512 bytes exactly as the card had them.
TEST_F(LooperTest, EverySettingWrittenBackAsReadKeepsTheSuperblockBytes) {
    auto card = namedCard(2);
    // Stored Blank Canvas settings with the octave interval: start-up rewrites the superblock once.
    setBoot(*card, 0xD3000000u | (12u << 18) | (1u << 22) | 0x3AFBu, 0xFFFFFFFEu);
    card->editSuperBlock([](NamedItems& sb) {
        sb["AgingUIValue"] = 7;
        sb["Multiplier"] = 3;
        sb["MidiBeatsPerMeasure"] = 5;
        sb["FadeLength"] = 4;
        sb["MIDIChannel"] = 9;
    });
    const Bytes before = card->dev->peek(PARTITION_START);
    auto hw = card->open();
    ASSERT_FALSE(hw->MidiStopActive);
    ASSERT_TRUE(hw->MidiStartPlay);
    ASSERT_FALSE(hw->acceptProgramChange);
    // Start-up's own rewrite must already be byte-identical, checksum included; otherwise the
    // comparisons in the loop below would blame the first setter.
    EXPECT_EQ(card->dev->peek(PARTITION_START), before);

    // Each setter gets the member just read, so inverted fields go through both conversions.
    // FadeLength is passed plus one because its setter subtracts one: the stored 4 is passed as 5
    // and stored as 4 again. A new global setter should be added here too.
    std::vector<std::function<void(LooperHW&)>> setters = {
        [](LooperHW& h) { h.setSyncOD(h.SyncOD); },
        [](LooperHW& h) { h.setBaseSampleRate(h.RateMap); },
        [](LooperHW& h) { h.setMidiStopActive(h.MidiStopActive); },
        [](LooperHW& h) { h.setMidiStartPlay(h.MidiStartPlay); },
        [](LooperHW& h) { h.setMidiStartRec(h.MidiStartRec); },
        [](LooperHW& h) { h.setColorBlindMode(h.ColorBlindMode); },
        [](LooperHW& h) { h.setAcceptProgramChange(h.acceptProgramChange); },
        [](LooperHW& h) { h.setIgnoreMIDI(h.IgnoreMIDI); },
        [](LooperHW& h) { h.setMidiChannel(h.MidiChannel); },
        [](LooperHW& h) { h.setAgingUIValue(h.AgingUIValue); },
        [](LooperHW& h) { h.setMidiBeatsPerMeasure(h.MidiBeatsPerMeasure); },
        [](LooperHW& h) { h.setMultiplier(h.Multiplier); },
        [](LooperHW& h) { h.setPrimaryBeat(h.MidiPrimaryBeat); },
        [](LooperHW& h) { h.setRateInterval(h.RateInterval); },
        [](LooperHW& h) { h.setExpMap(h.ExpMap); },
        [](LooperHW& h) { h.setVarExpMap(h.VarExpMap); },
        [](LooperHW& h) { h.setClickKill(h.ClickKill); },
        [](LooperHW& h) { h.setAgingActive(h.AgingActive); },
        [](LooperHW& h) { h.setSyncEnabled(h.SyncEnabled); },
        [](LooperHW& h) { h.setSeriesMode(h.SeriesMode); },
        [](LooperHW& h) { h.setSplitMode(h.SplitMode); },
        [](LooperHW& h) { h.setArmMode(h.ArmMode); },
        [](LooperHW& h) { h.setStopMode(h.StopMode); },
        [](LooperHW& h) { h.setFadeLength(h.FadeLength + 1); },
        [](LooperHW& h) { h.setKErase(h.KErase); },
        [](LooperHW& h) { h.setAUTOZero(h.AUTOZero); },
        [](LooperHW& h) { h.setRemote(h.RemoteStutter); },
        [](LooperHW& h) { h.setMix(h.Mix); },
        [](LooperHW& h) { h.setIgnoreMIDIClock(h.IgnoreMIDIClock); },
        [](LooperHW& h) { h.setEraseOther(h.EraseOther); },
    };
    for (std::size_t i = 0; i < setters.size(); ++i) {
        card->forget();
        setters[i](*hw);
        // One superblock write per setter proves that the setter really committed. Without this, a
        // setter that did nothing would pass the byte comparison.
        EXPECT_EQ(card->writeLog(), Tokens{"SB"}) << "setter " << i;
        EXPECT_EQ(card->dev->peek(PARTITION_START), before) << "setter " << i;
    }
    EXPECT_TRUE(popups.shown.empty());
}

// A failed commit is reported but not rolled back: member and superblock in memory keep the new
// value while the card keeps the old one.
TEST_F(LooperTest, FailedCommitKeepsTheChangeForTheNextCommit) {
    auto card = namedCard(2);
    auto hw = card->open();
    card->forget();
    logLines.clear();
    card->dev->failWrite(1);

    hw->setMix(true);
    EXPECT_EQ(popups.shown, std::vector<Popup>{problemSaving()});
    EXPECT_EQ(hw->Mix, 1);
    EXPECT_EQ(hw->superBlock.u32("BootOptions") & 1u, 1u);
    EXPECT_EQ(card->writeLog(), Tokens{});
    EXPECT_EQ(card->bootOptions(), 0u);
    EXPECT_FALSE(logged("Committed"));

    hw->setIgnoreMIDI(true);
    EXPECT_EQ(popups.shown.size(), 1u);
    EXPECT_EQ(card->writeLog(), Tokens{"SB"});
    // 0x11 is Mix (bit 0) together with IgnoreMIDI (bit 4). The second commit writes the whole
    // word, so it brings along the change that failed, with no further popup.
    EXPECT_EQ(card->bootOptions() & 0x11u, 0x11u);
}

// A change to preset 0 goes to two places, the superblock first and header 0 second. Only the
// second write fails, so the card ends with the split mode in the superblock (0x900 is the stored
// mark plus split) and not in the header. The two writes are not atomic.
TEST_F(LooperTest, BlankCanvasSetterWritesTheSuperblockEvenWhenItsHeaderFails) {
    auto card = namedCard(2);
    auto hw = card->open();
    card->forget();
    card->dev->failWrite(2);
    hw->Presets[0]->setSplit(true);
    EXPECT_EQ(popups.shown, std::vector<Popup>{noLooper()});
    EXPECT_EQ(card->writeLog(), Tokens{"SB"});
    EXPECT_EQ(card->bootOptions() & 0x900u, 0x900u);
    EXPECT_EQ(card->header(0).bits("Flags").get("SplitMode"), 0u);
}

// The stored bit arrives on the card although no setter ran: start-up had put the defaults in
// memory, and this is the first commit after it.
TEST_F(LooperTest, CommitAllWritesSuperblockThenEveryHeader) {
    auto card = namedCard(4);
    auto hw = card->open();
    card->forget();
    hw->commitAll();
    EXPECT_EQ(card->writeLog(), (Tokens{"SB", "H0", "H1", "H2", "H3"}));
    EXPECT_EQ(card->bootOptions() & 0x800u, 0x800u);
}

// ---------------------------------------------------------------------------------------------
// Cards without slots and bad cards.

TEST_F(LooperTest, CardWithoutSlotsBuildsNoPresetsAndWritesNothing) {
    // The second word has settings marked as stored and interval 5, which on a card with slots
    // makes start-up write the superblock and header 0. With no Blank Canvas to fill, that path
    // must be skipped, while Mix (bit 0) is still read.
    for (std::uint32_t boot : {0u, 0x800u | (5u << 18) | 1u}) {
        SCOPED_TRACE(boot);
        ModelCard card(2);
        NamedItems info = DiskSectorLayout::makeValidSlotsInfoBlock(1, 0);
        card.dev->poke(PARTITION_START + SECTOR_SLOT_INFO_OFFSET,
                       DiskSectorLayout::convertSlotsInfoToData(info));
        setBoot(card, boot);
        // The loop opens two cards in one test, so the dialog calls of the first would otherwise
        // be counted with the second.
        progress.calls.clear();
        auto hw = card.open();
        EXPECT_TRUE(hw->Presets.empty());
        EXPECT_EQ(card.writeLog(), Tokens{});
        EXPECT_EQ(hw->Mix, int(boot & 1u));
        EXPECT_EQ(progress.calls, (Tokens{"create Initializing Presets 0..0 steps 1 parent 0",
                                          "title Loading...", "show", "hide"}));
        EXPECT_TRUE(logged("The card lists no preset slots."));
    }
}

// The checksum cases must end in ChecksumException. A slot outside the device has a table that
// decodes properly but points past the end, and must end in diskio::IOError.
enum class Damage { SlotsInfoChecksum, SuperBlockChecksum, SlotOutsideDevice };

struct DamageCase {
    const char* name;
    Damage damage;
};
void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.name;
}

class DamagedCard : public LooperTest, public ::testing::WithParamInterface<DamageCase> {};

// The slots are unnamed, so building any preset would write: a failure must come before that.
TEST_P(DamagedCard, ReachesTheCallerWithoutAWrite) {
    ModelCard card(4);
    switch (GetParam().damage) {
    case Damage::SlotsInfoChecksum:
        card.dev->corruptSector(PARTITION_START + SECTOR_SLOT_INFO_OFFSET, 20);
        break;
    case Damage::SuperBlockChecksum:
        card.dev->corruptSector(PARTITION_START, 60);
        break;
    case Damage::SlotOutsideDevice: {
        NamedItems info = DiskSectorLayout::makeValidSlotsInfoBlock(ModelCard::SLOT_MB, 4);
        // The last slot is the bad one on purpose. A model that built presets one at a time would
        // already have rewritten the unnamed slots 1 and 2 by the time it reached this one, so all
        // slots have to be checked before the first is built.
        info["Slots"].list()[3]["FirstSector"] = 0x7FFFFFF0u;
        card.dev->poke(PARTITION_START + SECTOR_SLOT_INFO_OFFSET,
                       DiskSectorLayout::convertSlotsInfoToData(info));
        break;
    }
    }
    // Read after the damage is done, so that only what open() does is compared.
    const auto before = card.dev->writeCalls;

    try {
        auto hw = card.open();
        // Reaching this line means that no exception came. The handlers below also tie the
        // exception's type to the damage, so the right failure for the wrong reason does not pass.
        ADD_FAILURE() << "a damaged card built a model";
    } catch (const ChecksumException& e) {
        EXPECT_TRUE(GetParam().damage == Damage::SlotsInfoChecksum ||
                    GetParam().damage == Damage::SuperBlockChecksum);
        EXPECT_NE(std::string(e.what()).find("had incorrect checksum"), std::string::npos) << e.what();
    } catch (const diskio::IOError& e) {
        EXPECT_EQ(GetParam().damage, Damage::SlotOutsideDevice) << e.what();
    }
    EXPECT_EQ(card.dev->writeCalls, before);
    EXPECT_EQ(card.writeLog(), Tokens{});
    EXPECT_TRUE(popups.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Looper, DamagedCard,
                         ::testing::Values(DamageCase{"SlotsInfoChecksum", Damage::SlotsInfoChecksum},
                                           DamageCase{"SuperBlockChecksum", Damage::SuperBlockChecksum},
                                           DamageCase{"SlotOutsideDevice", Damage::SlotOutsideDevice}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Card images.

Bytes readImage(const std::string& path, std::uint64_t sector, std::uint64_t count = 1) {
    std::ifstream f(path, std::ios::binary);
    f.seekg(std::streamoff(sector * 512));
    Bytes b(count * 512);
    f.read(reinterpret_cast<char*>(b.data()), std::streamsize(b.size()));
    return b;
}

void writeImage(const std::string& path, std::uint64_t sector, const Bytes& data) {
    // With both in and out the existing file is opened without being truncated. With out alone the
    // image would be emptied before the sector is written.
    std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(std::streamoff(sector * 512));
    f.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
}

std::unique_ptr<LooperHW> openImage(const CardImage& img) {
    auto disk = img.open();
    // Throws a type of its own, so an image that is not recognised at all cannot satisfy the tests
    // below that expect a checksum or I/O error.
    if (!disk->isFormatted()) throw std::runtime_error("image not recognised");
    return std::make_unique<LooperHW>("Vorendal Looper", std::move(disk));
}

// Goes through a real file and a second model, so nothing kept in memory can make the values look
// saved. The inner scope closes the disk and destroys the first model before the image is opened
// again.
TEST_F(LooperTest, SettingsSurviveReopeningAnImage) {
    CardImage img = CardImage::formatted(std::uint64_t(256) << 20, 4);
    {
        auto hw = openImage(img);
        ASSERT_EQ(hw->Presets.size(), 4u);
        EXPECT_EQ(hw->Presets[3]->presetTitle, "Preset 3");
        EXPECT_EQ(hw->SlotValid, 1);
        hw->Presets[2]->setStopMode(2);
        hw->Presets[2]->setPresetTitle("Verse");
        // Splitting preset 0 also changes the global word and marks the settings as stored. That
        // is why the second start-up takes the stored path and fills both SplitMode and the Blank
        // Canvas from the card.
        hw->Presets[0]->setSplit(true);
        hw->setRemoteMapping(3);
        hw->looperData->closeDisk();
    }
    auto hw = openImage(img);
    EXPECT_EQ(hw->Presets[2]->stopMode, 2);
    EXPECT_EQ(hw->Presets[2]->presetTitle, "Verse");
    EXPECT_EQ(hw->SplitMode, 1);
    EXPECT_TRUE(hw->Presets[0]->split);
    EXPECT_EQ(hw->RemoteMapping, 3);
    EXPECT_EQ(hw->superBlock.u32("BootOptions") & 0x800u, 0x800u);
    EXPECT_TRUE(popups.shown.empty());
}

class DamagedImage : public LooperTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedImage, IsRefusedAndLeftAsItWas) {
    CardImage img = CardImage::formatted(std::uint64_t(128) << 20, 4);
    const std::uint64_t siSector = PARTITION_START + SECTOR_SLOT_INFO_OFFSET;
    std::vector<std::uint64_t> headerSectors;
    NamedItems info = DiskSectorLayout::parseSlotsInfoBlock(readImage(img.path(), siSector));
    // Collected before the damage, since one case overwrites a FirstSector and that header could
    // then no longer be found from the table. The table counts from the partition start, while the
    // image is read by absolute sector.
    for (const auto& p : info["Slots"].list())
        headerSectors.push_back(PARTITION_START + p.u32("FirstSector"));
    ASSERT_EQ(headerSectors.size(), 4u);

    if (GetParam() == Damage::SlotsInfoChecksum) {
        Bytes si = readImage(img.path(), siSector);
        // XOR with a value other than zero changes the byte whatever it held, so the checksum is
        // sure to cover different data.
        si[40] ^= 0x55;
        writeImage(img.path(), siSector, si);
    } else {
        // The file's sector count less PARTITION_START is the first relative sector past the end,
        // and 4096 more puts the slot 2 MB beyond it. For an image of exactly 128 MB, 262144
        // sectors, the slot starts at absolute sector 266240.
        info["Slots"].list()[2]["FirstSector"] = std::uint32_t(img.fileSize() / 512 - PARTITION_START + 4096);
        writeImage(img.path(), siSector, DiskSectorLayout::convertSlotsInfoToData(info));
    }
    // Taken after the damage, so the test demands that the refused image stays exactly as damaged,
    // with no attempt at repair. The 129 sectors start at the superblock; the headers are compared
    // separately.
    const Bytes metaBefore = readImage(img.path(), PARTITION_START, 129);
    std::vector<Bytes> headersBefore;
    for (auto s : headerSectors)
        headersBefore.push_back(readImage(img.path(), s));

    if (GetParam() == Damage::SlotsInfoChecksum)
        EXPECT_THROW(openImage(img), ChecksumException);
    else
        EXPECT_THROW(openImage(img), diskio::IOError);

    EXPECT_EQ(readImage(img.path(), PARTITION_START, 129), metaBefore);
    for (std::size_t i = 0; i < headerSectors.size(); ++i)
        EXPECT_EQ(readImage(img.path(), headerSectors[i]), headersBefore[i]) << "slot " << i;
    EXPECT_TRUE(popups.shown.empty());
}

// The test treats every value other than SlotsInfoChecksum as a slot outside the device, both when
// damaging the image and when expecting the exception, and so does the naming below. Adding
// SuperBlockChecksum here would need a branch of its own in each.
INSTANTIATE_TEST_SUITE_P(Looper, DamagedImage,
                         ::testing::Values(Damage::SlotsInfoChecksum, Damage::SlotOutsideDevice),
                         [](const auto& info) {
                             return info.param == Damage::SlotsInfoChecksum ? "SlotsInfoChecksum"
                                                                            : "SlotOutsideDevice";
                         });

} // namespace
