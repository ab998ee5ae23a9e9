// Presets copied, moved, swapped, exported and imported, on fake cards of two slot sizes. After each
// operation the test reads the cards itself (slot headers parsed with DiskSectorLayout, layers worked out
// here from MBLength and Multiplier): every preset byte of the header moved, every slot byte stayed, each
// base equals the source's bytes, and no sector outside the written slots changed. Also: refusals, a swap
// failing at every write, and preset files that are damaged or not ours.

#include "ModelFixtures.h"

#include "CardBackup.h"
#include "PresetFile.h"
#include "PresetTransfer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <zip.h>

#include <functional>
#include <map>
#include <set>

using namespace LooperFormatConstants;
using presettransfer::TransferError;

namespace {

// With MBLength 40 a loop 1 layer takes 6 MB at multiplier 1, 4 MB at 2 and 2 MB at 4. With 20 it
// takes 2 MB at multiplier 1 and 1 MB at 2 or 4. So the same preset lies at other offsets on each
// card, and a plain sector copy of a slot between the cards would not pass.
constexpr std::uint32_t BIG_MB = 40;   // card A
constexpr std::uint32_t SMALL_MB = 20; // card B

// A slot as the test reads it from a fake device, without the code under test.
struct SlotView {
    // Kept raw rather than parsed, so that presetBytes and slotBytes can compare every byte,
    // including any that the parser has no field for.
    Bytes headerBlock;
    std::array<Bytes, 2> base; // the recorded bases' sectors (empty when not recorded)
};

// Slots lie back to back, and 2048 sectors of 512 bytes make 1 MB. On card A slot 2 starts 2 * 40
// * 2048 = 163840 sectors after the first slot. The result is relative to the partition, so
// callers add PARTITION_START before they touch the device.
std::uint64_t firstSector(std::uint32_t slotMB, int slot) {
    return SECTOR_FIRST_SLOT_OFFSET + std::uint64_t(slot) * slotMB * 2048;
}

// Partition sector of a loop's layer k (0..2) with the header's own MBLength and Multiplier.
std::uint64_t layerStart(const NamedItems& h, int loop, int k) {
    const std::uint64_t mb = h.u32("MBLength"), m = h.u32("Multiplier");
    // Both divisions round down, in this order. With MBLength 40 and multiplier 2: 37 / 3 = 12,
    // then 12 / 3 = 4 MB for each loop 1 layer. With multiplier 4: 37 / 5 = 7, then 7 / 3 = 2 MB.
    const std::uint64_t l1 = ((mb - 3) / (m + 1)) / 3;
    // 6144 sectors are the same 3 MB that were taken off MBLength above, so the layers start 3 MB
    // into the slot.
    const std::uint64_t base = h.u32("ThisAddress") + 6144;
    // Loop 2's three layers follow loop 1's three, and each is m times as long. With 4 MB layers
    // and multiplier 2, loop 2's first layer starts 12 MB after base and its second one 20 MB
    // after it.
    return loop == 0 ? base + k * l1 * 2048 : base + 3 * l1 * 2048 + k * l1 * m * 2048;
}

// Reads the header first and then finds each base from that header alone, so the result shows what
// the card itself claims. If a header names the wrong layer or length, the bytes read here differ
// from the source's and the comparison fails.
SlotView readSlot(const FakeSectorDevice& dev, std::uint32_t slotMB, int slot) {
    SlotView v;
    v.headerBlock = dev.peek(PARTITION_START + firstSector(slotMB, slot));
    const NamedItems h = DiskSectorLayout::parseSlotHeaderBlock(v.headerBlock);
    for (int i = 0; i < 2; ++i) {
        const NamedItems& l = loopOf(h, i);
        // Both conditions are needed: AudioRec covers the whole slot, while BasePosition 0 marks a
        // single loop as not recorded. Without the second check the layer index below would become
        // -1.
        if (h.bits("Flags").get("AudioRec") == 0 || l.u32("BasePosition") == 0) continue;
        // Rounds up to whole sectors, 128 length units to a sector of 512 bytes. A length of 128 *
        // 300 + 50 = 38450 gives 38577 / 128 = 301 sectors.
        const std::uint64_t sectors = (std::uint64_t(l.u32("Length")) + 127) / 128;
        v.base[std::size_t(i)] =
            dev.peek(PARTITION_START + layerStart(h, i, int(l.u32("BasePosition")) - 1), sectors);
    }
    return v;
}

// Header bytes that belong to the preset: Flags to the loops' end (12..67) and SlotName to FadeLength.
Bytes presetBytes(const Bytes& block) {
    // The two ranges hold 56 and 436 bytes. Together with the 16 of slotBytes that makes 508 of
    // the block's 512, so the last four bytes are in neither view and no comparison covers them.
    Bytes out(block.begin() + 12, block.begin() + 68);
    out.insert(out.end(), block.begin() + 72, block.begin() + 508);
    return out;
}
// ... and the slot's own: HEAD, MBLength, ThisAddress, StartedAs.
Bytes slotBytes(const Bytes& block) {
    Bytes out(block.begin(), block.begin() + 12);
    out.insert(out.end(), block.begin() + 68, block.begin() + 72);
    return out;
}

// Makes noise that is the same in each run but differs by seed, so audio that ends up in the wrong
// loop or preset cannot match by chance. The start value must not be zero, since these shifts and
// XORs would then yield only zeros.
Bytes pattern(std::uint64_t bytes, int seed) {
    Bytes b(bytes);
    std::uint32_t x = 2463534242u + std::uint32_t(seed);
    for (auto& c : b) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = std::uint8_t(x);
    }
    return b;
}

// basePosition counts the layers from 1 to 3, so the layer index is one less. length is in the
// header's unit, of which 128 fill one sector.
struct LoopSpec {
    std::uint32_t basePosition = 0; // 0: not recorded
    std::uint32_t length = 0;
};

// Gives a slot a preset: a title, a multiplier, settings that differ from the defaults, and loops whose
// audio lies in the layers the header names.
void putPreset(FakeSectorDevice& dev, std::uint32_t slotMB, int slot, const std::string& title,
               std::uint32_t multiplier, LoopSpec loop1, LoopSpec loop2, int seed) {
    const std::uint64_t at = PARTITION_START + firstSector(slotMB, slot);
    // Starts from the header already on the card, so the slot's own fields, such as MBLength and
    // ThisAddress, keep their values. layerStart relies on them further down.
    NamedItems h = DiskSectorLayout::parseSlotHeaderBlock(dev.peek(at));
    h["SlotName"] = slotName(title);
    // Has to be set before the loops are placed, because layerStart takes the multiplier from this
    // same header.
    h["Multiplier"] = multiplier;
    // Most of these values depend on the seed, so two presets differ in many fields and a field
    // left behind by a transfer shows up. With seed 1 the beats are 4, VarispeedNote1 is -4 and
    // FadeLength is 8.
    h["MidiBeatsPerMeasure"] = 3u + std::uint32_t(seed % 5);
    h["MidiTicksPerLoop"] = 72u * std::uint32_t(seed);
    h["VarispeedNote1"] = -3 - seed;
    h["FadeLength"] = 7u + std::uint32_t(seed);
    h["PrevLoop2FileSize"] = 1000u + std::uint32_t(seed);
    h.bits("Flags").set("StopMode", seed % 3);
    h.bits("Flags").set("ReverseMap", 2);
    // One recorded loop is enough to set AudioRec. The other loop then keeps BasePosition 0, as
    // loop 2 does in presets A3, A4 and B2.
    const bool recorded = loop1.basePosition || loop2.basePosition;
    h.bits("Flags").set("AudioRec", recorded ? 1 : 0);
    const std::array<LoopSpec, 2> loops{loop1, loop2};
    for (int i = 0; i < 2; ++i) {
        NamedItems& l = loopOf(h, i);
        l["BasePosition"] = loops[std::size_t(i)].basePosition;
        l["Length"] = loops[std::size_t(i)].length;
        l["KnobVolume"] = 50u + std::uint32_t(i);
        l.rec("Data").rec("Base")["AbsMaxVal"] = 100000u * std::uint32_t(seed + i);
        l.rec("Data").rec("Overdub")["AbsMaxVal"] = 7u;
        if (!loops[std::size_t(i)].basePosition) continue;
        // The pattern fills the last sector to its end, even where the length stops inside it. The
        // later comparisons therefore cover the whole final sector, not just the part that belongs
        // to the loop.
        const std::uint64_t sectors = (std::uint64_t(loops[std::size_t(i)].length) + 127) / 128;
        dev.poke(PARTITION_START + layerStart(h, i, int(loops[std::size_t(i)].basePosition) - 1),
                 pattern(sectors * 512, seed * 10 + i));
    }
    dev.poke(at, DiskSectorLayout::convertSlotHeaderToData(h));
}

// A fake card and the model on it.
struct Card {
    // Only builds and names the slots. hw stays null until open(), so that a test can put presets
    // on the card first and have the model read them.
    Card(std::uint32_t slotCount, std::uint32_t slotMB, const std::string& name)
        : card(slotCount, slotMB), slotMB(slotMB), name(QString::fromStdString(name)) {
        card.nameSlots(slotCount);
    }
    // Replaces any earlier model with one read from the card as it is now. A test that changes
    // headers behind the model's back has to call it again, and references into the old model's
    // Presets are dead afterwards.
    void open() { hw = card.open(); }
    SlotView slot(int n) const { return readSlot(*card.dev, slotMB, n); }
    // A sector of the whole device, not of the partition, because it is compared with what
    // differingSectors returns.
    std::uint64_t headerSector(int n) const { return PARTITION_START + firstSector(slotMB, n); }
    // The sectors a slot's bases take on the card now.
    std::set<std::uint64_t> baseSectors(int n) const {
        // Follows the same rules as readSlot but collects sector numbers instead of bytes. It
        // reads the header at the time of the call, so after an operation it gives the places
        // where the new preset's audio lies.
        std::set<std::uint64_t> out;
        const NamedItems h = DiskSectorLayout::parseSlotHeaderBlock(card.dev->peek(headerSector(n)));
        for (int i = 0; i < 2; ++i) {
            const NamedItems& l = loopOf(h, i);
            if (h.bits("Flags").get("AudioRec") == 0 || l.u32("BasePosition") == 0) continue;
            const std::uint64_t start = PARTITION_START + layerStart(h, i, int(l.u32("BasePosition")) - 1);
            for (std::uint64_t s = 0; s < (std::uint64_t(l.u32("Length")) + 127) / 128; ++s)
                out.insert(start + s);
        }
        return out;
    }
    ModelCard card;
    std::uint32_t slotMB;
    QString name;
    // Declared after card and so destroyed before it: the model goes first, then the card it was
    // opened from.
    std::unique_ptr<LooperHW> hw;
};

// Where a preset must end up: the source slot as it was, read before the operation.
struct Expected {
    int card; // 0: A, 1: B
    int slot;
    SlotView preset;
};

void expectHolds(const Card& c, int slot, const SlotView& preset, const SlotView& slotBefore,
                 const std::string& what) {
    // Reads the slot afresh and checks it against two earlier views: the preset's fields and audio
    // must come from the source, the slot's own fields from the destination as it was.
    const SlotView now = c.slot(slot);
    EXPECT_EQ(presetBytes(now.headerBlock), presetBytes(preset.headerBlock)) << what << ": preset fields";
    EXPECT_EQ(slotBytes(now.headerBlock), slotBytes(slotBefore.headerBlock)) << what << ": slot fields";
    // The bases are compared inside EXPECT_TRUE so that a failure prints the two sizes, not
    // hundreds of kilobytes of audio.
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(now.base[std::size_t(i)] == preset.base[std::size_t(i)])
            << what << ": loop " << i + 1 << " holds " << now.base[std::size_t(i)].size()
            << " bytes, the source " << preset.base[std::size_t(i)].size();
}

class PresetTransferTest : public ModelTest {
  protected:
    // Puts the presets on both cards before the models are opened, since the models read titles
    // and loop states from the card. The seeds 1 to 5 keep the settings and the audio of the five
    // presets apart.
    void SetUp() override {
        ModelTest::SetUp();
        // Card A: presets 1..5 in 40 MB slots; card B: presets 1..3 in 20 MB slots.
        a = std::make_unique<Card>(6, BIG_MB, "A");
        // Four slots, because slot 0 is the Blank Canvas and presets count from 1. Preset 4 is
        // therefore the first number that card B does not have.
        b = std::make_unique<Card>(4, SMALL_MB, "B");
        // A1: x2, loop 1 in its second layer with a Length that ends inside a sector, loop 2 in its first.
        putPreset(*a->card.dev, BIG_MB, 1, "Intro", 2, {2, 128 * 300 + 50}, {1, 128 * 700}, 1);
        // A2: x4, loop 1 in its third layer, which begins where A1's loop 1 lies in the x2 geometry: writing
        // either preset over the other overwrites the other's audio.
        putPreset(*a->card.dev, BIG_MB, 2, "Verse", 4, {3, 128 * 400}, {3, 128 * 900}, 2);
        // A3: audio that a copy replaces.
        putPreset(*a->card.dev, BIG_MB, 3, "Old", 1, {1, 128 * 100}, {0, 0}, 3);
        // A4: a loop of 5 MB, too long for any loop 1 of card B.
        putPreset(*a->card.dev, BIG_MB, 4, "Long", 1, {1, 5 * 2048 * 128}, {0, 0}, 4);
        // B2: audio of its own.
        putPreset(*b->card.dev, SMALL_MB, 2, "Bee", 1, {1, 128 * 50}, {0, 0}, 5);
        a->open();
        b->open();
        // Comes after opening, because the tests look at the device's record of writes: the
        // refusals want it empty, and the failing swap takes its length as the number of writes
        // one swap makes.
        a->card.forget();
        b->card.forget();
    }

  public:
    // Public, as are the members below, because the lambdas in the tables get the fixture as an
    // argument and are not members of it.
    Card& card(int i) { return i == 0 ? *a : *b; }
    presettransfer::Options options() const {
        presettransfer::Options o;
        // Points keepFolder at the test's temporary folder, so that a file an operation leaves
        // there can be found by the test and goes away with the folder.
        o.keepFolder = files.path();
        return o;
    }

    std::unique_ptr<Card> a, b;
    QTemporaryDir files;
};

// ---- the operations as a table --------------------------------------------------------------------

struct Operation {
    // Also becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    // Runs the operation on the test's cards.
    std::function<void(PresetTransferTest&)> run;
    // (card, slot) read before -> (card, slot) that must hold it after.
    std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> moves;
    // A slot whose audio is erased afterwards (a move's source): {card, slot} or {-1, -1}.
    std::pair<int, int> erased{-1, -1};
};

// GoogleTest finds this overload by the argument's type and prints the name in its messages.
// Without it the struct would be shown as raw bytes.
void PrintTo(const Operation& o, std::ostream* os) {
    *os << o.name;
}

// Takes the parameter through WithParamInterface because its base is an ordinary fixture, which
// the plain TEST_F tests use as well.
class PresetOperations : public PresetTransferTest, public ::testing::WithParamInterface<Operation> {};

// Reads all presets of both cards, runs the operation, then checks three things: each destination
// holds what its source held before, the model agrees with the card, and each changed sector
// belongs to a header or base the operation had to write.
TEST_P(PresetOperations, MoveEveryPresetByteAndNothingElse) {
    const Operation& op = GetParam();
    // Has to be filled before the run. After a swap the source slot holds the other preset, so
    // only this earlier reading can tell what should have arrived.
    std::map<std::pair<int, int>, SlotView> before;
    for (int c = 0; c < 2; ++c)
        for (int s = 1; s < int(card(c).hw->Presets.size()); ++s)
            before[{c, s}] = card(c).slot(s);
    const auto startA = a->card.dev->clone(), startB = b->card.dev->clone();
    // Filled in two steps: the header sectors are known now, but the base sectors only after the
    // run, when the destination's header says where its audio lies.
    std::array<std::set<std::uint64_t>, 2> allowed;
    for (const auto& [from, to] : op.moves) {
        allowed[std::size_t(to.first)].insert(card(to.first).headerSector(to.second));
    }
    if (op.erased.first >= 0)
        allowed[std::size_t(op.erased.first)].insert(card(op.erased.first).headerSector(op.erased.second));
    // The signals of all destinations go into one list. The checks below only ask that each signal
    // with -1 came at least once, not in what order or from which preset.
    Tokens seen;
    for (const auto& [from, to] : op.moves) {
        Preset& p = *card(to.first).hw->Presets[std::size_t(to.second)];
        QObject::connect(&p, &Preset::audioAboutToChange,
                         [&](int l) { seen.push_back("about(" + std::to_string(l) + ")"); });
        QObject::connect(&p, &Preset::audioChanged,
                         [&](int l) { seen.push_back("changed(" + std::to_string(l) + ")"); });
    }

    op.run(*this);

    for (const auto& [from, to] : op.moves) {
        const std::string what =
            std::string(op.name) + ": " + std::to_string(from.second) + " -> " + std::to_string(to.second);
        expectHolds(card(to.first), to.second, before[from], before[to], what);
        // Only the sectors of the new bases are allowed. If an operation also wrote into other
        // layers of the destination, the check at the end of the test would report those sectors.
        for (std::uint64_t s : card(to.first).baseSectors(to.second))
            allowed[std::size_t(to.first)].insert(s);
        // The model was read again from the card.
        const Preset& p = *card(to.first).hw->Presets[std::size_t(to.second)];
        // The stored name ends at its first zero byte, or at the end of the field when it fills it
        // completely.
        const Bytes name = DiskSectorLayout::parseSlotHeaderBlock(before[from].headerBlock).bytes("SlotName");
        EXPECT_EQ(p.presetTitle.toStdString(),
                  std::string(name.begin(), std::find(name.begin(), name.end(), 0)));
        // An empty base in the earlier reading means that the loop was not recorded, so the model
        // must now show it as not recorded too.
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(p.loopRec[std::size_t(i)], !before[from].base[std::size_t(i)].empty())
                << what << ": loop " << i + 1;
    }
    EXPECT_NE(std::find(seen.begin(), seen.end(), "about(-1)"), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), "changed(-1)"), seen.end());
    if (op.erased.first >= 0) {
        // Erasing is judged by the AudioRec flag alone. The audio sectors of the source stay out
        // of the allowed set, so a move that overwrote them would fail the check below.
        const NamedItems h =
            DiskSectorLayout::parseSlotHeaderBlock(card(op.erased.first).slot(op.erased.second).headerBlock);
        EXPECT_EQ(h.bits("Flags").get("AudioRec"), 0u) << "the moved preset's source is erased";
        EXPECT_FALSE(card(op.erased.first).hw->Presets[std::size_t(op.erased.second)]->loopRec[0]);
    }
    const std::array<const FakeSectorDevice*, 2> starts{startA.get(), startB.get()};
    // Runs over both cards even if the operation names just one, so a write to the wrong card is
    // noticed as well.
    for (int c = 0; c < 2; ++c)
        for (std::uint64_t s : card(c).card.dev->differingSectors(*starts[std::size_t(c)]))
            EXPECT_TRUE(allowed[std::size_t(c)].count(s))
                << op.name << ": card " << c << " sector " << s << " changed outside the written slots";
    EXPECT_TRUE(popups.shown.empty());
}

const presettransfer::Options verified{};

INSTANTIATE_TEST_SUITE_P(
    Table, PresetOperations,
    ::testing::Values(Operation{"CopyWithinCard",
                                [](PresetTransferTest& t) {
                                    // The second pair in the moves, preset 1 to preset 1, is no
                                    // transfer of its own. It makes the test check that the source
                                    // still holds its fields and audio after the copy.
                                    presettransfer::copyPreset(*t.a->hw, 1, "A", *t.a->hw, 3, "A", verified);
                                },
                                {{{0, 1}, {0, 3}}, {{0, 1}, {0, 1}}}},
                      Operation{"CopyOntoSmallerCard",
                                [](PresetTransferTest& t) {
                                    // The preset keeps BasePosition 2 and multiplier 2, but a loop
                                    // 1 layer is now 1 MB instead of 4. So loop 1 must land 1 MB
                                    // into the layer area, where on card A it lay 4 MB in.
                                    presettransfer::copyPreset(*t.a->hw, 1, "A", *t.b->hw, 2, "B", verified);
                                },
                                {{{0, 1}, {1, 2}}, {{0, 1}, {0, 1}}}},
                      Operation{"CopyWithoutVerifying",
                                [](PresetTransferTest& t) {
                                    // Goes from the small slots to the large ones, into a preset
                                    // that got no audio in the setup. The checks are the same as
                                    // for the other operations, so leaving out the verification
                                    // must not change what ends up on the card.
                                    presettransfer::Options o;
                                    o.verify = false;
                                    presettransfer::copyPreset(*t.b->hw, 2, "B", *t.a->hw, 5, "A", o);
                                },
                                {{{1, 2}, {0, 5}}}},
                      Operation{"SwapTwoLoopsDifferentMultipliers",
                                [](PresetTransferTest& t) {
                                    presettransfer::Options o;
                                    o.keepFolder = t.files.path();
                                    presettransfer::swapPresets(*t.a->hw, 1, 2, "A", o);
                                    // A swap that succeeds must leave no file behind in
                                    // keepFolder. A file may stay only when the swap fails, which
                                    // is tested further down.
                                    EXPECT_TRUE(QDir(t.files.path()).entryList(QDir::Files).isEmpty());
                                },
                                {{{0, 1}, {0, 2}}, {{0, 2}, {0, 1}}}},
                      Operation{"Move",
                                [](PresetTransferTest& t) {
                                    // Preset 2 is not among the moves' destinations, so it is
                                    // checked only as erased. Its header sector is added to the
                                    // allowed set for that reason.
                                    presettransfer::movePreset(*t.a->hw, 2, 5, "A", verified);
                                },
                                {{{0, 2}, {0, 5}}},
                                {0, 2}},
                      Operation{"ExportThenImportOntoOtherCard",
                                [](PresetTransferTest& t) {
                                    // The file is the only link between the two cards here, so
                                    // whatever the export left out would be missing in preset 3 of
                                    // card B.
                                    const QString file = QDir(t.files.path()).filePath("intro.vpreset");
                                    PresetFile::exportPreset(*t.a->hw, 1, "A", file);
                                    PresetFile::importPreset(*t.b->hw, 3, "B", file, verified);
                                },
                                {{{0, 1}, {1, 3}}}}),
    [](const ::testing::TestParamInfo<Operation>& info) { return std::string(info.param.name); });

// ---- refusals -------------------------------------------------------------------------------------

struct Refusal {
    const char* name;
    // Has to throw a TransferError. If it returns normally the test fails, and any other exception
    // type is not caught.
    std::function<void(PresetTransferTest&)> run;
    std::vector<std::string> says; // parts of the message
};

void PrintTo(const Refusal& r, std::ostream* os) {
    *os << r.name;
}

class PresetRefusals : public PresetTransferTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(PresetRefusals, WriteNothing) {
    // Both cards are copied, because a refused operation must leave the source untouched as well
    // as the destination.
    const auto startA = a->card.dev->clone(), startB = b->card.dev->clone();
    try {
        GetParam().run(*this);
        FAIL() << "not refused";
    } catch (const TransferError& e) {
        for (const std::string& part : GetParam().says)
            EXPECT_NE(e.text.toStdString().find(part), std::string::npos) << e.text.toStdString();
    }
    // Stricter than comparing the contents: writing the same bytes again would leave the card
    // equal but still show up in this list.
    EXPECT_TRUE(a->card.dev->writes.empty());
    EXPECT_TRUE(b->card.dev->writes.empty());
    EXPECT_TRUE(a->card.dev->sameContents(*startA));
    EXPECT_TRUE(b->card.dev->sameContents(*startB));
}

INSTANTIATE_TEST_SUITE_P(
    Table, PresetRefusals,
    ::testing::Values(
        // 5 MB of loop 1 against the 2 MB that loop 1 of a 20 MB slot holds with x1.
        Refusal{"LoopTooLongForDestination",
                [](PresetTransferTest& t) {
                    // Loop 1 is 5 * 2048 * 128 = 1310720 units long, the layer holds 2 * 2048 *
                    // 128 = 524288. At 88200 units a second these are the 14.86 s and 5.94 s in
                    // the message.
                    presettransfer::copyPreset(*t.a->hw, 4, "A", *t.b->hw, 1, "B", verified);
                },
                {"loop 1 (14.86 s)", "5.94 s that loop 1 holds", "does not fit preset 1 of B",
                 "nothing was written"}},
        Refusal{"BlankCanvasSource",
                [](PresetTransferTest& t) {
                    // Slot 0 exists on the card and in the model, so this must be refused by a
                    // rule of its own and not as a number out of range. The next row checks the
                    // same for the destination.
                    presettransfer::copyPreset(*t.a->hw, 0, "A", *t.a->hw, 3, "A", verified);
                },
                {"Blank Canvas"}},
        Refusal{"BlankCanvasDestination",
                [](PresetTransferTest& t) {
                    presettransfer::copyPreset(*t.a->hw, 1, "A", *t.a->hw, 0, "A", verified);
                },
                {"Blank Canvas"}},
        Refusal{"NoSuchPreset",
                [](PresetTransferTest& t) {
                    presettransfer::copyPreset(*t.a->hw, 1, "A", *t.b->hw, 4, "B", verified);
                },
                {"there is no preset 4: B has presets 1 to 3"}},
        Refusal{"OntoItself",
                [](PresetTransferTest& t) {
                    presettransfer::copyPreset(*t.a->hw, 2, "A", *t.a->hw, 2, "A", verified);
                },
                {"onto itself"}}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// ---- default titles ------------------------------------------------------------------------------

struct DefaultTitleCase {
    // The map lists only the presets that matter for the case. A move, for example, says nothing
    // about the title its erased source shows.
    const char* name;
    std::function<void(PresetTransferTest&)> run;
    std::map<int, std::string>
        titles; // preset -> its title afterwards, in memory and as a fresh model reads it
};

void PrintTo(const DefaultTitleCase& c, std::ostream* os) {
    *os << c.name;
}

class DefaultTitles : public PresetTransferTest, public ::testing::WithParamInterface<DefaultTitleCase> {};

// A preset titled with its own slot's default, as loading audio into an unnamed preset leaves it, takes the
// default of the slot it goes to; a title of its own goes with it, even one that reads like a default.
TEST_P(DefaultTitles, StayWithTheirSlot) {
    // Presets 1 and 2 carry the default of their own slot, preset 3 the default of another one.
    // Only the first two may change their title when they go to a different slot.
    for (const auto& [slot, title] :
         std::map<int, std::string>{{1, "Preset 1"}, {2, "Preset 2"}, {3, "Preset 1"}}) {
        NamedItems h = a->card.header(std::size_t(slot));
        h["SlotName"] = slotName(title);
        a->card.putHeader(std::size_t(slot), h);
    }
    // The headers were changed on the card directly, so the model has to be opened again or the
    // operation would work with the old titles.
    a->open();
    GetParam().run(*this);
    // A second model that knows only the card. It tells a title that was really stored from one
    // that was changed just in memory.
    const std::unique_ptr<LooperHW> fresh = a->card.open("check");
    for (const auto& [slot, title] : GetParam().titles) {
        EXPECT_EQ(a->hw->Presets[std::size_t(slot)]->presetTitle.toStdString(), title) << "preset " << slot;
        EXPECT_EQ(fresh->Presets[std::size_t(slot)]->presetTitle.toStdString(), title) << "preset " << slot;
        const Bytes name = a->card.header(std::size_t(slot)).bytes("SlotName");
        // A default title may be stored in full or as an empty name, as long as the fresh model
        // shows it correctly. A title of the preset's own must be on the card as written.
        const std::string stored(name.begin(), std::find(name.begin(), name.end(), 0));
        EXPECT_TRUE(stored == title || (stored.empty() && title == "Preset " + std::to_string(slot)))
            << "preset " << slot << " holds \"" << stored << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, DefaultTitles,
    ::testing::Values(DefaultTitleCase{"Swap",
                                       [](PresetTransferTest& t) {
                                           // Both titles read the same after the swap as before
                                           // it, although the presets changed places. Had the
                                           // titles gone along, preset 1 would now be called
                                           // "Preset 2".
                                           presettransfer::swapPresets(*t.a->hw, 1, 2, "A", t.options());
                                       },
                                       {{1, "Preset 1"}, {2, "Preset 2"}}},
                      DefaultTitleCase{"Copy",
                                       [](PresetTransferTest& t) {
                                           presettransfer::copyPreset(*t.a->hw, 1, "A", *t.a->hw, 4, "A",
                                                                      t.options());
                                       },
                                       {{1, "Preset 1"}, {4, "Preset 4"}}},
                      DefaultTitleCase{"Move",
                                       [](PresetTransferTest& t) {
                                           presettransfer::movePreset(*t.a->hw, 2, 5, "A", t.options());
                                       },
                                       {{5, "Preset 5"}}},
                      DefaultTitleCase{"ImportOntoAnotherSlot",
                                       [](PresetTransferTest& t) {
                                           // The file has to carry enough for the import to tell
                                           // that the title was the default of slot 1, since the
                                           // import goes to slot 4 and must show "Preset 4".
                                           const QString file = QDir(t.files.path()).filePath("p1.vpreset");
                                           PresetFile::exportPreset(*t.a->hw, 1, "A", file);
                                           PresetFile::importPreset(*t.a->hw, 4, "A", file, t.options());
                                       },
                                       {{4, "Preset 4"}}},
                      // Preset 3 is titled "Preset 1": a title of its own.
                      DefaultTitleCase{"ATitleOfItsOwn",
                                       [](PresetTransferTest& t) {
                                           presettransfer::copyPreset(*t.a->hw, 3, "A", *t.a->hw, 5, "A",
                                                                      t.options());
                                       },
                                       {{5, "Preset 1"}}}),
    [](const ::testing::TestParamInfo<DefaultTitleCase>& info) { return std::string(info.param.name); });

// ---- a swap failing at every write ----------------------------------------------------------------

// Whether a slot holds exactly the preset read before (its fields and its bases).
bool holds(const SlotView& now, const SlotView& preset) {
    // Leaves the slot's own fields out, so the same preset is recognised in either slot. The bases
    // were read with each slot's own header, so they match wherever the layers lie.
    return presetBytes(now.headerBlock) == presetBytes(preset.headerBlock) && now.base == preset.base;
}

// Whether a preset file holds exactly the preset read before.
bool fileHolds(const QString& path, const SlotView& preset) {
    // Reads the preset back through PresetFile and turns its header into a block again, so it can
    // be compared with the card's bytes in the same way as a slot.
    const PresetFile file(path);
    if (presetBytes(DiskSectorLayout::convertSlotHeaderToData(file.content().header)) !=
        presetBytes(preset.headerBlock))
        return false;
    for (int i = 0; i < 2; ++i) {
        // Collects the chunks until next() returns none. A loop without an open function stays
        // empty, which matches the empty base of a loop that was not recorded.
        Bytes all;
        if (file.content().loops[std::size_t(i)].open)
            for (auto chunks = file.content().loops[std::size_t(i)].open(); auto c = chunks.next();)
                all.insert(all.end(), c->begin(), c->end());
        if (all != preset.base[std::size_t(i)]) return false;
    }
    return true;
}

// Runs one swap without faults to count its writes, then repeats it from the same starting card
// once for each write, with that write failing. Each round checks the error, the two slots, the
// staged file and the rest of the card.
TEST_F(PresetTransferTest, SwapFailingAtEveryWriteLosesNoPreset) {
    const SlotView one = a->slot(1), two = a->slot(2);
    const auto initial = a->card.dev->clone();
    presettransfer::Options o;
    o.keepFolder = files.path();
    presettransfer::swapPresets(*a->hw, 1, 2, "A", o);
    const int writes = int(a->card.dev->writes.size());
    // Guards the loop below: with a count of zero it would not run at all and the test would pass
    // without having checked anything.
    ASSERT_GT(writes, 6);

    for (int n = 1; n <= writes; ++n) {
        SCOPED_TRACE("write " + std::to_string(n) + " of " + std::to_string(writes) + " fails");
        // Each round gets its own copy of the untouched card, so the damage of one failed swap
        // does not carry over into the next.
        auto dev = initial->clone();
        dev->setSafeToWrite(true);
        QString staged;
        {
            // Works on the device through BorrowedDevice, because dev is still read after the
            // model is gone. The inner block ends the model before the card is examined.
            LooperHW hw("Vorendal Looper",
                        std::make_unique<LooperDisk>(std::make_unique<BorrowedDevice>(*dev)));
            // Set after the model is built, so that n counts the writes of the swap, as the count
            // from the first run did.
            dev->failWrite(n);
            try {
                presettransfer::swapPresets(hw, 1, 2, "A", o);
                // Does not end the test, so the remaining writes are still tried after one round
                // goes wrong.
                ADD_FAILURE() << "the swap did not fail";
            } catch (const TransferError& e) {
                // Even when the very first write fails the error must name a file. The message
                // must also give the command that puts that file back on the card, with the same
                // preset number in both places.
                staged = e.stagedFile;
                EXPECT_FALSE(staged.isEmpty()) << e.text.toStdString();
                // Back onto preset 1 while preset 2's is not complete on it, else onto preset 2.
                EXPECT_TRUE(e.text.contains(
                    QRegularExpression("put it on preset ([12]) with 'vorendal-card import A \\1 " +
                                       QRegularExpression::escape(staged) + "'")))
                    << e.text.toStdString();
            }
        }
        // A fresh model reads the card.
        auto reopened = dev->clone();
        // The new model takes over the device it is given, so it gets a copy and dev stays
        // available for the checks below.
        EXPECT_NO_THROW(LooperHW("again", std::make_unique<LooperDisk>(std::move(reopened))));
        const SlotView now1 = readSlot(*dev, BIG_MB, 1), now2 = readSlot(*dev, BIG_MB, 2);
        for (const SlotView* now : {&now1, &now2}) {
            // A slot may be in one of three states: without audio, or holding one of the two
            // presets completely. Fields of one preset with audio of the other, or audio written
            // only in part, must never be marked as recorded.
            const bool noAudio =
                DiskSectorLayout::parseSlotHeaderBlock(now->headerBlock).bits("Flags").get("AudioRec") == 0;
            EXPECT_TRUE(noAudio || holds(*now, one) || holds(*now, two))
                << "a slot claims audio it does not hold";
        }
        // The two presets are not treated alike. Preset 1 may survive in the staged file alone,
        // but preset 2 must be complete in one of the slots after any failed write, so its old
        // place may be overwritten only once its copy is complete.
        const bool stagedOne = !staged.isEmpty() && fileHolds(staged, one);
        EXPECT_TRUE(holds(now1, one) || holds(now2, one) || stagedOne) << "preset 1 is lost";
        EXPECT_TRUE(holds(now1, two) || holds(now2, two)) << "preset 2 is lost";
        // Each round is expected to leave a file of its own, so it is removed once it has been
        // checked.
        if (!staged.isEmpty()) QFile::remove(staged);
        // Nothing outside the two slots changed.
        for (std::uint64_t s : dev->differingSectors(*initial))
            if (s < a->headerSector(1) || s >= a->headerSector(3))
                ADD_FAILURE() << "sector " << s << " outside the swapped slots changed";
    }
}

// ---- preset files that are damaged or not ours ----------------------------------------------------

using Members = std::vector<std::pair<std::string, QByteArray>>;

// Returns the members in the order of the archive, uncompressed. The order matters to the test of
// the file's layout, which finds preset.json by its position.
Members readMembers(const QString& path) {
    Members out;
    int code = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!z) throw std::runtime_error("cannot open the test's archive");
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, zip_uint64_t(i), 0, &st);
        QByteArray data(qsizetype(st.size), '\0');
        zip_file_t* f = zip_fopen_index(z, zip_uint64_t(i), 0);
        zip_fread(f, data.data(), st.size);
        zip_fclose(f);
        out.push_back({st.name, data});
    }
    // Closes the archive without writing anything, so reading never alters the file under test.
    zip_discard(z);
    return out;
}

void writeMembers(const QString& path, const Members& members) {
    int code = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!z) throw std::runtime_error("cannot make the test's archive");
    // libzip does not copy these buffers and reads them only in zip_close, so they have to live
    // until then. The vector may move its elements while it grows, but the bytes of each
    // QByteArray stay where they are.
    std::vector<QByteArray> keep;
    for (const auto& [name, data] : members) {
        keep.push_back(data);
        zip_source_t* src =
            zip_source_buffer(z, keep.back().constData(), zip_uint64_t(keep.back().size()), 0);
        zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_RAW);
    }
    // The archive is actually written here, so a failure to read a buffer or to write the file
    // shows up at this point and not when the members are added.
    if (zip_close(z) != 0) throw std::runtime_error("cannot write the test's archive");
}

// Gives a reference for changing the member in place. It throws for an unknown name, so a renamed
// member makes the test fail loudly instead of leaving the file undamaged.
QByteArray& member(Members& m, const std::string& name) {
    for (auto& [n, d] : m)
        if (n == name) return d;
    throw std::runtime_error("no member " + name);
}

void editJson(Members& m, const std::function<void(QJsonObject&)>& edit) {
    QJsonObject o = QJsonDocument::fromJson(member(m, "preset.json")).object();
    // The edit works on a parsed copy, which then replaces the whole member. The result is valid
    // JSON again, so the import has to object to the changed value and not to the syntax.
    edit(o);
    member(m, "preset.json") = QJsonDocument(o).toJson();
}

struct BadFile {
    const char* name;
    // Makes the damaged file at path from the good one's members (or writes anything there).
    std::function<void(const QString& good, const QString& path)> make;
    const char* says;
};

void PrintTo(const BadFile& b, std::ostream* os) {
    *os << b.name;
}

// Edits the members of the good file and writes them to path.
std::function<void(const QString&, const QString&)> edited(std::function<void(Members&)> edit) {
    // The edit is captured by value, because the returned function runs long after edited() has
    // returned.
    return [edit](const QString& good, const QString& path) {
        Members m = readMembers(good);
        edit(m);
        writeMembers(path, m);
    };
}

class BadPresetFiles : public PresetTransferTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadPresetFiles, AreRefusedAndTheCardStaysByteIdentical) {
    // Both files are in the same folder, and the test counts its entries at the end. A row must
    // therefore write only to the path it is given.
    const QString good = QDir(files.path()).filePath("good.vpreset");
    const QString bad = QDir(files.path()).filePath("bad.vpreset");
    PresetFile::exportPreset(*a->hw, 1, "A", good);
    GetParam().make(good, bad);
    const auto startB = b->card.dev->clone();
    try {
        // The undamaged file would fit here: the table of operations imports the same preset into
        // the same slot. So a refusal can only come from the damage.
        PresetFile::importPreset(*b->hw, 3, "B", bad, verified);
        FAIL() << "imported";
    } catch (const TransferError& e) {
        // The message must name the reason and the file. Checking the reason keeps a row from
        // passing because the import stumbled over something else.
        EXPECT_NE(e.text.indexOf(QString::fromUtf8(GetParam().says)), -1) << e.text.toStdString();
        EXPECT_NE(e.text.indexOf(bad), -1) << e.text.toStdString();
    }
    EXPECT_TRUE(b->card.dev->writes.empty());
    EXPECT_TRUE(b->card.dev->sameContents(*startB));
    // Nothing was extracted next to the file.
    EXPECT_EQ(QDir(files.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadPresetFiles,
    ::testing::Values(
        BadFile{"Truncated",
                [](const QString& good, const QString& path) {
                    QFile in(good);
                    in.open(QIODevice::ReadOnly);
                    const QByteArray all = in.readAll();
                    QFile out(path);
                    out.open(QIODevice::WriteOnly);
                    // A zip archive has its directory at the end, so the first half has none and
                    // cannot be opened as an archive.
                    out.write(all.left(all.size() / 2));
                },
                "is not a preset file Vorendal can read"},
        BadFile{"NotAZip",
                [](const QString&, const QString& path) {
                    QFile out(path);
                    out.open(QIODevice::WriteOnly);
                    out.write("just some text\n");
                },
                "is not a preset file Vorendal can read"},
        BadFile{"WrongVersion",
                edited([](Members& m) { editJson(m, [](QJsonObject& o) { o["version"] = 2; }); }),
                "its format version is 2; this Vorendal reads version 1"},
        BadFile{"HashDoesNotMatch", edited([](Members& m) {
                    editJson(m, [](QJsonObject& o) {
                        // The Qt calls return copies, so each level that was changed has to be put
                        // back into the one above it. Without these assignments the file would
                        // stay as it was.
                        QJsonObject p = o["preset"].toObject();
                        QJsonArray loops = p["loops"].toArray();
                        QJsonObject l = loops[1].toObject();
                        // As long as a real SHA-256 in hex, so the value looks well formed and
                        // only the comparison with the loop's bytes can reveal it.
                        l["sha256"] = QString(64, '0');
                        loops[1] = l;
                        p["loops"] = loops;
                        o["preset"] = p;
                    });
                }),
                "loop-2.raw does not match its SHA-256"},
        BadFile{"LoopBytesChanged", edited([](Members& m) {
                    QByteArray& bytes = member(m, "loop-1.raw");
                    // Flips a single bit. The length still agrees with the description, so nothing
                    // but the hash can notice the change.
                    bytes[1000] = char(bytes.at(1000) ^ 0x40);
                }),
                "loop-1.raw does not match its SHA-256"},
        BadFile{"LoopLongerThanItSays",
                edited([](Members& m) { member(m, "loop-1.raw").append(QByteArray(512, 'x')); }),
                "loop-1.raw holds more than the"},
        BadFile{"LoopShorterThanItSays", edited([](Members& m) { member(m, "loop-2.raw").chop(512); }),
                "loop-2.raw holds 357888 bytes, not the 358400"},
        BadFile{"ExtraMember", edited([](Members& m) {
                    m.push_back({"notes.txt", "hello"});
                }),
                "a member \"notes.txt\" that no preset file has"},
        BadFile{"MissingLoop", edited([](Members& m) {
                    // Takes out the member but leaves the description of loop 2 in preset.json, so
                    // the import has to compare the two.
                    m.erase(std::remove_if(m.begin(), m.end(),
                                           [](const auto& e) { return e.first == "loop-2.raw"; }),
                            m.end());
                }),
                "loop-2.raw is missing"},
        BadFile{"MissingDescription", edited([](Members& m) {
                    m.erase(std::remove_if(m.begin(), m.end(),
                                           [](const auto& e) { return e.first == "preset.json"; }),
                            m.end());
                }),
                "preset.json is missing"},
        BadFile{"PathLeavingTheFolder", edited([](Members& m) {
                    m.push_back({"../x", "escape"});
                }),
                "a member \"../x\" that no preset file has"},
        BadFile{"AbsolutePath", edited([](Members& m) {
                    m.push_back({"/tmp/x", "escape"});
                }),
                "a member \"/tmp/x\" that no preset file has"},
        BadFile{"MultiplierOutOfRange", edited([](Members& m) {
                    editJson(m, [](QJsonObject& o) {
                        QJsonObject h = o["header"].toObject();
                        // Lies between the allowed values 4 and 6, so a plain check for 1 to 6
                        // would let it through.
                        h["Multiplier"] = 5;
                        o["header"] = h;
                    });
                }),
                "its multiplier 5 is not one of 1, 2, 3, 4 and 6"},
        BadFile{"FieldOutOfRange", edited([](Members& m) {
                    editJson(m, [](QJsonObject& o) {
                        QJsonObject h = o["header"].toObject();
                        // Above 2147483647, the largest signed 32-bit value, so a conversion
                        // without a range check would store some other number.
                        h["VarispeedNote1"] = 3000000000.0;
                        o["header"] = h;
                    });
                }),
                "VarispeedNote1 must be a whole number from -2147483648 to 2147483647"},
        BadFile{"FieldMissing", edited([](Members& m) {
                    editJson(m, [](QJsonObject& o) {
                        QJsonObject h = o["header"].toObject();
                        h.remove("FadeLength");
                        o["header"] = h;
                    });
                }),
                "the header field FadeLength is missing"}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

// ---- writing a preset file -------------------------------------------------------------------------

TEST_F(PresetTransferTest, FailedExportLeavesTheExistingFileAsItWas) {
    const QString path = QDir(files.path()).filePath("mine.vpreset");
    {
        // The inner block closes the file, so its text is on disk before the export begins.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("the user's own file");
    }
    // The last read of the card (the end of loop 2's audio) fails, while the archive is being written.
    const int before = a->card.dev->readCalls;
    PresetFile::exportPreset(*a->hw, 1, "A", QDir(files.path()).filePath("count.vpreset"));
    // The trial's file has to go, since the check at the end allows only mine.vpreset in the
    // folder.
    ASSERT_TRUE(QFile::remove(QDir(files.path()).filePath("count.vpreset")));
    a->card.dev->failRead(a->card.dev->readCalls - before);
    try {
        PresetFile::exportPreset(*a->hw, 1, "A", path);
        FAIL() << "exported";
    } catch (const TransferError& e) {
        EXPECT_NE(e.text.indexOf("injected read failure"), -1) << e.text.toStdString();
        EXPECT_NE(e.text.indexOf("the file that was there is unchanged"), -1) << e.text.toStdString();
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("the user's own file"));
    // Also shows that the failed export left no partly written file beside the old one.
    EXPECT_EQ(QDir(files.path()).entryList(QDir::Files), QStringList{"mine.vpreset"});
}

TEST_F(PresetTransferTest, PresetFileStoresTheLoopsUncompressedBesideTheirDescription) {
    const QString path = QDir(files.path()).filePath("intro.vpreset");
    PresetFile::exportPreset(*a->hw, 1, "A", path);
    int code = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    ASSERT_NE(z, nullptr);
    std::vector<std::string> names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, zip_uint64_t(i), 0, &st);
        names.push_back(st.name);
        // Without compression each loop's bytes lie in the archive exactly as they are on the
        // card.
        EXPECT_EQ(st.comp_method, ZIP_CM_STORE) << st.name;
    }
    zip_discard(z);
    EXPECT_EQ(names, (std::vector<std::string>{"loop-1.raw", "loop-2.raw", "preset.json"}));
    const Members m = readMembers(path);
    // The order of the names was checked just above, so index 2 is preset.json and 0 and 1 are the
    // loops.
    const QJsonObject o = QJsonDocument::fromJson(m[2].second).object();
    const SlotView one = a->slot(1);
    // The file holds whole sectors, so the bytes after the loop's end in its last sector have to
    // match the card too.
    EXPECT_EQ(m[0].second,
              QByteArray(reinterpret_cast<const char*>(one.base[0].data()), int(one.base[0].size())));
    EXPECT_EQ(o["version"].toInt(), PresetFile::FORMAT_VERSION);
    const QJsonObject preset = o["preset"].toObject();
    // The backup's description of the preset, with what the file adds.
    for (const char* key : {"number", "title", "measures", "beats", "denominator", "multiplier", "split"})
        EXPECT_EQ(preset[key], cardbackup::describePreset(*a->hw->Presets[1])[key]) << key;
    const QJsonObject loop1 = preset["loops"].toArray()[0].toObject();
    // The length keeps the exact end of the loop while bytes counts full sectors: 38450 units need
    // 301 sectors, which is 154112 bytes. Both are needed to bring the loop back with its exact
    // end.
    EXPECT_EQ(loop1["length"].toDouble(), 128 * 300 + 50);
    EXPECT_EQ(loop1["bytes"].toDouble(), 301 * 512);
    EXPECT_EQ(loop1["sha256"].toString(),
              QString(QCryptographicHash::hash(m[0].second, QCryptographicHash::Sha256).toHex()));
    const QJsonObject header = o["header"].toObject();
    EXPECT_EQ(header["Multiplier"].toInt(), 2);
    // Preset A1 was made with seed 1, so the value is -3 - 1 = -4. It also shows that negative
    // numbers keep their sign in the file.
    EXPECT_EQ(header["VarispeedNote1"].toInt(), -4);
    EXPECT_EQ(header["Loop"].toObject()["First"].toObject()["BasePosition"].toInt(), 2);
    // These belong to the slot and not to the preset. Were they in the file, an import could bring
    // the address and size of the source slot to a card with another layout.
    for (const char* slotField : {"HEAD", "MBLength", "ThisAddress", "StartedAs", "Checksum"})
        EXPECT_FALSE(header.contains(slotField)) << slotField;
}

} // namespace
