// The card-safety fixture shared by the tests of writing and of the card's history: a fake card under a fresh
// model for every run, a second card, sounds, and the table of every operation that writes.
#pragma once

#include "CardBackup.h"
#include "CardRules.h"
#include "ConnectionFixtures.h"
#include "DiskSectorLayout.h"
#include "FakeSectorDevice.h"
#include "PresetFile.h"
#include "PresetTransfer.h"

#include <QCoreApplication>
#include <QCryptographicHash>

#include <QDir>
#include <QFile>

#include <functional>
#include <map>
#include <set>

using namespace LooperFormatConstants;

class CardSafety;

namespace {

// A device that forwards to a fake card owned by the test, optionally changing what is written.
class Forward : public SectorDevice {
  public:
    explicit Forward(FakeSectorDevice& d) : d_(d) {}
    Bytes readData(std::uint64_t start, std::uint64_t count) override {
        ++reads;
        return d_.readData(start, count);
    }
    void writeData(std::uint64_t start, ByteView data) override {
        if (!alter) return d_.writeData(start, data);
        Bytes changed(data.begin(), data.end());
        alter(start, changed);
        d_.writeData(start, changed);
    }
    void setSafeToWrite(bool flag) override { d_.setSafeToWrite(flag); }
    bool SafeToWrite() const override { return d_.SafeToWrite(); }
    void flush() override { d_.flush(); }
    void dropCachedSectors(std::uint64_t start, std::uint64_t count) override {
        dropped.push_back({start, count});
    }
    void closeDisk() override {}
    std::int64_t getSize() override { return d_.getSize(); }
    std::string toString() const override { return d_.toString(); }
    std::string kind() const override { return d_.kind(); }

    std::function<void(std::uint64_t start, Bytes& data)> alter;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> dropped;
    int reads = 0;

  private:
    FakeSectorDevice& d_;
};

// One loop as a fresh model reads it from the card.
struct LoopState {
    bool recorded = false;
    std::uint32_t length = 0;
    QByteArray audio; // digest of the recorded base
    bool operator==(const LoopState&) const = default;
};
using CardState = std::map<std::pair<int, int>, LoopState>; // (preset, loop 1 or 2)

std::string describe(const LoopState& s) {
    return s.recorded
               ? "recorded, Length " + std::to_string(s.length) + ", " + s.audio.toHex().left(8).toStdString()
               : "not recorded";
}

// Progress whose Cancel is "clicked" whenever it is asked during the stage of a given label.
class CancellingProgress : public ProgressFactory {
  public:
    class Reporter : public SilentProgress {
      public:
        explicit Reporter(CancellingProgress& f) : f_(f) {}
        void setLabel(const QString& t) override { f_.label = t.toStdString(); }
        void setCancellable(bool c) override { f_.cancellable = c; }
        bool wasCanceled() override {
            if (!f_.cancellable) return false;
            ++f_.asked;
            return f_.label == f_.cancelDuring;
        }

      private:
        CancellingProgress& f_;
    };
    std::unique_ptr<ProgressReporter> create(const QString& text, long long, long long, int, bool) override {
        label = text.toStdString();
        return std::make_unique<Reporter>(*this);
    }
    std::string cancelDuring;
    std::string label;
    int asked = 0;
    bool cancellable = false;
};

// One operation of the fault table.
struct WriteOp {
    const char* name;
    // Runs the operation on the test's card; true when it completed.
    std::function<bool(CardSafety&)> run;
    // The presets it writes: everything else on the card stays byte for byte.
    std::set<int> presets;
    // It writes several presets or loops one after another: after a cut one may be complete and new while
    // another is old.
    bool stepwise = false;
    // It changes settings through the presets' setters, which keep a change in memory that did not reach
    // the card: afterwards a preset in memory may be as the card has it or as the whole operation leaves it.
    bool setters = false;
    // What it needs made first (a backup, another card, a preset file).
    std::function<void(CardSafety&)> prepare = {};
};

[[maybe_unused]] void PrintTo(const WriteOp& op, std::ostream* os) {
    *os << op.name;
}

} // namespace

class CardSafety : public ConnectionTest {
  public:
    // The table's operations run on these.
    using ConnectionTest::conn;
    using ConnectionTest::popups;
    using ConnectionTest::preset;

    static constexpr std::uint32_t SLOT_MB = 16; // loop 1 of preset 1 (x1) holds 2 MB
    static constexpr std::uint32_t SLOTS = 6;    // the Blank Canvas and presets 1 to 5

    void SetUp() override {
        ConnectionTest::SetUp();
        FakeCard made = makeFakeCard(
            std::int64_t(PARTITION_START * 512) + (SLOTS + 1) * SLOT_MB * CardImage::MiB, SLOTS, SLOT_MB);
        start = made.device->clone();
        // Sounds of a few chunks each, every sample different, so any misplaced sector shows.
        soundA = writeSound("a.wav", 9000, 1);
        soundB = writeSound("b.wav", 10000, 7);
    }
    void TearDown() override {
        conn.looper = nullptr;
        conn.preset = nullptr;
        conn.looperOwner.reset();
        otherModel.reset();
        ConnectionTest::TearDown();
    }

    QString writeSound(const QString& name, int frames, int seed) {
        std::vector<std::int32_t> s;
        for (int f = 0; f < frames; ++f)
            s.insert(s.end(),
                     {std::int32_t((f * 37 + seed) % 8000000), -std::int32_t((f * 53 + seed) % 8000000)});
        writeWav(src(name), 2, 44100, 24, s);
        return src(name);
    }

    // The connection works on `dev` through a fresh model.
    Forward& use(FakeSectorDevice& dev) {
        conn.looper = nullptr;
        conn.preset = nullptr;
        conn.looperOwner.reset();
        auto forward = std::make_unique<Forward>(dev);
        Forward* f = forward.get();
        conn.looperOwner =
            std::make_unique<LooperHW>("Vorendal Looper", std::make_unique<LooperDisk>(std::move(forward)));
        conn.looper = conn.looperOwner.get();
        conn.preset = conn.looper->Presets[0].get();
        return *f;
    }

    // What a fresh model reads from a copy of the card; fails the test when it cannot open it.
    static CardState read(const FakeSectorDevice& dev) {
        std::unique_ptr<FakeSectorDevice> copy = dev.clone();
        CardState out;
        std::unique_ptr<LooperHW> hw;
        EXPECT_NO_THROW(
            hw = std::make_unique<LooperHW>("check", std::make_unique<LooperDisk>(std::move(copy))));
        if (!hw) return out;
        for (std::size_t p = 1; p < hw->Presets.size(); ++p)
            for (int loop = 1; loop <= 2; ++loop) {
                LoopState s;
                const Preset& preset = *hw->Presets[p];
                s.recorded = preset.loopRec[std::size_t(loop - 1)];
                if (s.recorded) {
                    s.length = preset.slotData->rec("Loop").at(loop - 1).rec().u32("Length");
                    QCryptographicHash h(QCryptographicHash::Sha1);
                    for (Bytes& chunk : hw->looperData->getBaseReadIterator(p, loop, 4096))
                        h.addData(
                            QByteArray(reinterpret_cast<const char*>(chunk.data()), qsizetype(chunk.size())));
                    s.audio = h.result();
                }
                out[{int(p), loop}] = s;
            }
        return out;
    }

    // The absolute sectors of a slot: its header sector and everything up to the next slot.
    static std::pair<std::uint64_t, std::uint64_t> slotSectors(int slot) {
        const std::uint64_t first =
            PARTITION_START + SECTOR_FIRST_SLOT_OFFSET + std::uint64_t(slot) * SLOT_MB * 2048;
        return {first, first + SLOT_MB * 2048};
    }
    static std::uint64_t headerSector(int slot) { return slotSectors(slot).first; }

    // Every loop of the written presets is as before, as after, or empty (and, when `mayBeNew` is false,
    // not the new one); every other preset is as before.
    static void expectOldNewOrEmpty(const CardState& got, const CardState& before, const CardState& after,
                                    const std::set<int>& presets, bool mayBeNew, const std::string& where) {
        ASSERT_EQ(got.size(), before.size()) << where;
        for (const auto& [key, s] : got) {
            const std::string loop =
                "preset " + std::to_string(key.first) + " loop " + std::to_string(key.second);
            if (!presets.count(key.first)) {
                EXPECT_EQ(s, before.at(key)) << where << ": " << loop << " is not written, yet changed";
                continue;
            }
            const bool empty = !s.recorded || s.length == 0;
            const bool old = s == before.at(key);
            const bool fresh = s == after.at(key);
            EXPECT_TRUE(empty || old || (mayBeNew && fresh))
                << where << ": " << loop << " is " << describe(s) << "; before " << describe(before.at(key))
                << ", after " << describe(after.at(key));
        }
    }

    // No sector outside the written presets differs from the card before.
    static void expectOnlySlotsChanged(const FakeSectorDevice& got, const FakeSectorDevice& before,
                                       const std::set<int>& presets, const std::string& where) {
        for (std::uint64_t s : got.differingSectors(before)) {
            bool inside = false;
            for (int slot : presets)
                inside = inside || (s >= slotSectors(slot).first && s < slotSectors(slot).second);
            EXPECT_TRUE(inside) << where << ": sector " << s << " outside the written presets changed";
        }
    }

    // The model in memory is what the card holds: every preset's header, byte for byte. With `setters`, a
    // preset may instead keep a change of its settings that the card did not take: then only the fields a
    // setter writes may differ, never a loop's description.
    void expectModelIsTheCard(const FakeSectorDevice& dev, bool setters, const std::string& where) {
        static const std::set<std::string> settings = {"Flags",
                                                       "SlotName",
                                                       "MidiTicksPerLoop",
                                                       "VarispeedNote1",
                                                       "VarispeedNote2",
                                                       "VarispeedSettingsValid",
                                                       "MidiBeatsPerMeasure",
                                                       "PrevLoop1FileSize",
                                                       "PrevLoop2FileSize"};
        for (std::size_t p = 1; p < conn.looper->Presets.size(); ++p) {
            const Preset& preset = *conn.looper->Presets[p];
            ASSERT_TRUE(preset.slotData) << where;
            const Bytes card = dev.peek(headerSector(int(p)));
            if (DiskSectorLayout::convertSlotHeaderToData(*preset.slotData) == card) continue;
            EXPECT_TRUE(setters) << where << ": preset " << p << " in memory is not what the card holds";
            if (!setters) continue;
            const NamedItems onCard = DiskSectorLayout::parseSlotHeaderBlock(card);
            for (std::size_t i = 0; i < onCard.size(); ++i) {
                const std::string& field = onCard.Fields()[i];
                if (settings.count(field) || field == "Checksum") continue;
                EXPECT_EQ(Value(preset.slotData->at(std::ptrdiff_t(i))).toString(),
                          Value(onCard.at(std::ptrdiff_t(i))).toString())
                    << where << ": preset " << p << " field " << field << " differs from the card";
            }
            const NamedItems& flags = *preset.slotData;
            EXPECT_EQ(flags.bits("Flags").get("AudioRec") == 0 || onCard.bits("Flags").get("AudioRec") != 0,
                      true)
                << where << ": preset " << p << " claims audio in memory that the card does not";
        }
    }

    // Runs `op` on copies of `from`: once whole, then with each write failing and with a power cut after
    // each write; checks what each run leaves (see the top of this file).
    void faultTable(const FakeSectorDevice& from, const WriteOp& op) {
        const CardState before = read(from);
        auto whole = from.clone();
        use(*whole);
        whole->clearWrites();
        const int writes0 = whole->writeCalls;
        ASSERT_TRUE(op.run(*this)) << shownPopups() << (lastError ? lastError->toStdString() : "");
        const int total = whole->writeCalls - writes0;
        ASSERT_GT(total, 0);
        EXPECT_TRUE(whole->allFlushed()) << "a complete operation leaves nothing unflushed";
        const CardState after = read(*whole);
        expectOnlySlotsChanged(*whole, from, op.presets, "whole");
        popups.shown.clear();

        for (int n = 1; n <= total; ++n) {
            const std::string where = std::string(op.name) + ": write " + std::to_string(n) + " of " +
                                      std::to_string(total) + " fails";
            auto dev = from.clone();
            use(*dev);
            dev->failWrite(n);
            EXPECT_FALSE(op.run(*this)) << where;
            EXPECT_TRUE(!popups.shown.empty() || lastError) << where << ": the failure was not told";
            popups.shown.clear();
            lastError.reset();
            expectOldNewOrEmpty(read(*dev), before, after, op.presets, op.stepwise, where);
            expectOnlySlotsChanged(*dev, from, op.presets, where);
            expectModelIsTheCard(*dev, op.setters, where);
        }
        for (int n = 0; n < total; ++n) {
            const std::string where = std::string(op.name) + ": power cut after write " + std::to_string(n) +
                                      " of " + std::to_string(total);
            auto dev = from.clone();
            use(*dev);
            dev->dropWritesAfter(n);
            op.run(*this);
            popups.shown.clear();
            lastError.reset();
            expectOldNewOrEmpty(read(*dev), before, after, op.presets, op.stepwise, where);
            expectOnlySlotsChanged(*dev, from, op.presets, where);
        }
    }

    // The start card with loop 1 of preset 1 and loop 2 of preset 2 recorded.
    std::unique_ptr<FakeSectorDevice> recordedCard() {
        auto dev = start->clone();
        use(*dev);
        EXPECT_EQ(conn.loadAudioToSlot(1, 1, soundA, false), 0) << shownPopups();
        EXPECT_EQ(conn.loadAudioToSlot(2, 2, soundA, false), 0) << shownPopups();
        EXPECT_TRUE(popups.shown.empty()) << shownPopups();
        popups.shown.clear();
        return dev;
    }

    // Another card, whose preset 1 "Other" holds sound B in both loops, and a model reading it.
    void makeOtherCard() {
        other = start->clone();
        use(*other);
        EXPECT_EQ(conn.loadAudioToSlot(1, 1, soundB, false), 0) << shownPopups();
        EXPECT_EQ(conn.loadAudioToSlot(1, 2, soundB, false), 0) << shownPopups();
        preset(1).setPresetTitle("Other");
        otherModel = std::make_unique<LooperHW>(
            "other", std::make_unique<LooperDisk>(std::make_unique<Forward>(*other)));
    }

    // Options of the preset operations: a swap that stops part-way keeps its set-aside preset here.
    presettransfer::Options options() const {
        presettransfer::Options o;
        o.keepFolder = files.path();
        return o;
    }

    // Runs a preset operation; its failure is kept in lastError.
    bool transfer(const std::function<void()>& f) {
        try {
            f();
            return true;
        } catch (const OperationError& e) {
            lastError = e.text;
            return false;
        }
    }

    std::unique_ptr<FakeSectorDevice> start, other;
    std::unique_ptr<LooperHW> otherModel;
    QString soundA, soundB;
    std::optional<QString> lastError;
    QTemporaryDir files;
};

// Every operation that writes to a card, as the tables run it.
inline std::vector<WriteOp> writeOperations() {
    return {WriteOp{"LoadOverItsOwnRecordedLoop",
                    [](CardSafety& t) { return t.conn.loadAudioToSlot(1, 1, t.soundB, false) == 0; },
                    {1}},
            WriteOp{"LoadBesideARecordedLoop",
                    [](CardSafety& t) { return t.conn.loadAudioToSlot(1, 2, t.soundB, false) == 0; },
                    {1}},
            WriteOp{"LoadIntoAnEmptyPreset",
                    [](CardSafety& t) { return t.conn.loadAudioToSlot(3, 1, t.soundB, false) == 0; },
                    {3}},
            WriteOp{"Erase",
                    [](CardSafety& t) {
                        cardrules::erasePresetAudio(t.preset(1));
                        return t.popups.shown.empty();
                    },
                    {1},
                    true,
                    true},
            WriteOp{"Settings",
                    [](CardSafety& t) {
                        Preset& p = t.preset(1);
                        p.setPresetTitle("Verse");
                        p.setMeasuresIn(8);
                        return t.popups.shown.empty();
                    },
                    {1},
                    true,
                    true},
            WriteOp{"Restore",
                    [](CardSafety& t) {
                        const QString dir = t.files.filePath("backup");
                        try {
                            const cardbackup::RestorePlan plan = cardbackup::planRestore(
                                *t.conn.looper, cardbackup::readBackupDescription(dir), dir, "A");
                            EXPECT_EQ(plan.steps.size(), 3u);
                            cardbackup::applyRestore(t.conn, plan);
                            return t.popups.shown.empty();
                        } catch (const OperationError& e) {
                            t.lastError = e.text;
                            return false;
                        }
                    },
                    {1, 2, 3},
                    true,
                    true,
                    [](CardSafety& t) {
                        // A backup of another state of the card: preset 1 retitled with sound B in loop 1,
                        // preset 2 without audio, preset 3 with sound A in loop 2.
                        auto shaped = t.start->clone();
                        t.use(*shaped);
                        t.preset(1).setPresetTitle("Chorus");
                        t.preset(1).setMeasuresIn(4);
                        EXPECT_EQ(t.conn.loadAudioToSlot(1, 1, t.soundB, false), 0);
                        EXPECT_EQ(t.conn.loadAudioToSlot(3, 2, t.soundA, false), 0);
                        cardbackup::makeBackup(t.conn, t.files.filePath("backup"));
                    }},
            WriteOp{"CopyWithinTheCard",
                    [](CardSafety& t) {
                        return t.transfer([&] {
                            presettransfer::copyPreset(*t.conn.looper, 1, "A", *t.conn.looper, 3, "A",
                                                       t.options());
                        });
                    },
                    {3}},
            WriteOp{"CopyFromAnotherCard",
                    [](CardSafety& t) {
                        return t.transfer([&] {
                            presettransfer::copyPreset(*t.otherModel, 1, "B", *t.conn.looper, 5, "A",
                                                       t.options());
                        });
                    },
                    {5},
                    false,
                    false,
                    [](CardSafety& t) { t.makeOtherCard(); }},
            WriteOp{"Move",
                    [](CardSafety& t) {
                        return t.transfer(
                            [&] { presettransfer::movePreset(*t.conn.looper, 2, 3, "A", t.options()); });
                    },
                    {2, 3},
                    true},
            WriteOp{"Swap",
                    [](CardSafety& t) {
                        return t.transfer(
                            [&] { presettransfer::swapPresets(*t.conn.looper, 1, 2, "A", t.options()); });
                    },
                    {1, 2},
                    true},
            WriteOp{"Import",
                    [](CardSafety& t) {
                        return t.transfer([&] {
                            PresetFile::importPreset(*t.conn.looper, 4, "A",
                                                     t.files.filePath("other.vpreset"), t.options());
                        });
                    },
                    {4},
                    false,
                    false,
                    [](CardSafety& t) {
                        t.makeOtherCard();
                        PresetFile::exportPreset(*t.otherModel, 1, "B", t.files.filePath("other.vpreset"));
                    }}};
}
