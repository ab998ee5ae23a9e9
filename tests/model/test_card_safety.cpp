// What failures and power cuts leave on the card. Every operation that writes (a load, an erase, the
// settings of a preset, the steps of a restore) runs once to learn how many writes it makes, then again
// for each N with the Nth write failing, and again with every write after the Nth silently lost (a power
// cut). After each run a fresh model opens the card without error, and every loop its header marks
// recorded holds exactly the audio written for it, the audio it held before, or nothing (an empty loop).
// Also: the order of a load's writes, the read-back after writing, and cancelling a load.

#include "ConnectionFixtures.h"
#include "FakeSectorDevice.h"

#include <QCoreApplication>
#include <QCryptographicHash>

#include <functional>
#include <map>

using namespace LooperFormatConstants;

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

} // namespace

class CardSafety : public ConnectionTest {
  protected:
    static constexpr std::uint32_t SLOT_MB = 16; // loop 1 of preset 1 (x1) holds 2 MB

    void SetUp() override {
        ConnectionTest::SetUp();
        FakeCard made =
            makeFakeCard(std::int64_t(PARTITION_START * 512) + 5 * SLOT_MB * CardImage::MiB, 4, SLOT_MB);
        start = made.device->clone();
        // Sounds of a few chunks each, every sample different, so any misplaced sector shows.
        soundA = writeSound("a.wav", 9000, 1);
        soundB = writeSound("b.wav", 10000, 7);
    }
    void TearDown() override {
        conn.looper = nullptr;
        conn.preset = nullptr;
        conn.looperOwner.reset();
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

    // Every loop is as before, as after, or empty; and, when `mayBeNew` is false, not the new one.
    static void expectOldNewOrEmpty(const CardState& got, const CardState& before, const CardState& after,
                                    bool mayBeNew, const std::string& where) {
        ASSERT_EQ(got.size(), before.size()) << where;
        for (const auto& [key, s] : got) {
            const bool empty = !s.recorded || s.length == 0;
            const bool old = s == before.at(key);
            const bool fresh = s == after.at(key);
            EXPECT_TRUE(empty || old || (mayBeNew && fresh))
                << where << ": preset " << key.first << " loop " << key.second << " is " << describe(s)
                << "; before " << describe(before.at(key)) << ", after " << describe(after.at(key));
        }
    }

    // The model in memory agrees with the card: which loops are recorded, and their Length.
    void expectModelFollowsCard(const FakeSectorDevice& dev, const std::string& where) {
        const CardState card = read(dev);
        for (const auto& [key, s] : card) {
            const Preset& p = *conn.looper->Presets[std::size_t(key.first)];
            EXPECT_EQ(p.loopRec[std::size_t(key.second - 1)], s.recorded)
                << where << ": preset " << key.first << " loop " << key.second;
            if (s.recorded) {
                EXPECT_EQ(p.slotData->rec("Loop").at(key.second - 1).rec().u32("Length"), s.length) << where;
            }
        }
    }

    // Runs `operation` on copies of `from`: once whole, then with each write failing and with a power cut
    // after each write. operation() tells whether it succeeded. A loop may be found complete and new
    // after an interrupted run only when the operation writes several loops one after another (stepwise).
    void faultTable(const FakeSectorDevice& from, const std::function<bool()>& operation,
                    bool checkModel = true, bool stepwise = false) {
        const CardState before = read(from);
        auto whole = from.clone();
        use(*whole);
        whole->clearWrites();
        const int writes0 = whole->writeCalls;
        ASSERT_TRUE(operation()) << shownPopups();
        const int total = whole->writeCalls - writes0;
        ASSERT_GT(total, 0);
        const CardState after = read(*whole);
        popups.shown.clear();

        for (int n = 1; n <= total; ++n) {
            const std::string where =
                "write " + std::to_string(n) + " of " + std::to_string(total) + " fails";
            auto dev = from.clone();
            use(*dev);
            dev->failWrite(n);
            EXPECT_FALSE(operation()) << where;
            EXPECT_FALSE(popups.shown.empty()) << where;
            popups.shown.clear();
            expectOldNewOrEmpty(read(*dev), before, after, stepwise, where);
            if (checkModel) expectModelFollowsCard(*dev, where);
        }
        for (int n = 0; n < total; ++n) {
            const std::string where =
                "power cut after write " + std::to_string(n) + " of " + std::to_string(total);
            auto dev = from.clone();
            use(*dev);
            dev->dropWritesAfter(n);
            operation();
            popups.shown.clear();
            expectOldNewOrEmpty(read(*dev), before, after, stepwise, where);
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

    std::unique_ptr<FakeSectorDevice> start;
    QString soundA, soundB;
};

// ==== Failing and lost writes

struct LoadTarget {
    const char* name;
    int slot;
    int loop;
};

class LoadFaults : public CardSafety, public ::testing::WithParamInterface<LoadTarget> {};

TEST_P(LoadFaults, EveryWriteFailingOrLostLeavesOldNewOrEmptyLoops) {
    const LoadTarget t = GetParam();
    auto card = recordedCard();
    faultTable(*card, [&] { return conn.loadAudioToSlot(t.slot, t.loop, soundB, false) == 0; });
}

INSTANTIATE_TEST_SUITE_P(Targets, LoadFaults,
                         ::testing::Values(LoadTarget{"OverItsOwnRecordedLoop", 1, 1},
                                           LoadTarget{"BesideARecordedLoop", 1, 2},
                                           LoadTarget{"IntoAnEmptyPreset", 3, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CardSafety, FailureBeforeTheAudioPutsThePreviousHeaderBack) {
    auto card = recordedCard();
    const Bytes header = card->peek(PARTITION_START + SECTOR_FIRST_SLOT_OFFSET + SLOT_MB * 2048);
    // Preset 1, loop 2: writes are the empty header, then the audio. The first audio chunk fails.
    use(*card);
    card->failWrite(2);
    EXPECT_EQ(conn.loadAudioToSlot(1, 2, soundB, false), -1);
    ASSERT_EQ(popups.shown.size(), 1u);
    EXPECT_EQ(popups.shown[0].title, "Audio Load Error");
    EXPECT_TRUE(popups.shown[0].text.contains("injected write failure"))
        << popups.shown[0].text.toStdString();
    EXPECT_TRUE(popups.shown[0].text.contains("is as it was before")) << popups.shown[0].text.toStdString();
    EXPECT_EQ(card->peek(PARTITION_START + SECTOR_FIRST_SLOT_OFFSET + SLOT_MB * 2048), header);
}

TEST_F(CardSafety, FailureAfterOverwritingTheOldLoopLeavesItEmptyAndSaysSo) {
    auto card = recordedCard();
    use(*card);
    card->failWrite(3); // the second audio chunk, after the first overwrote the old loop's start
    EXPECT_EQ(conn.loadAudioToSlot(1, 1, soundB, false), -1);
    ASSERT_EQ(popups.shown.size(), 1u);
    EXPECT_TRUE(popups.shown[0].text.contains("is empty now")) << popups.shown[0].text.toStdString();
    const CardState state = read(*card);
    EXPECT_FALSE(state.at({1, 1}).recorded && state.at({1, 1}).length > 0);
    EXPECT_FALSE(preset(1).loopRec[0]);
}

TEST_F(CardSafety, RollbackThatFailsTooNamesThePresetAndBothFailures) {
    auto card = recordedCard();
    Forward& f = use(*card);
    int writes = 0;
    f.alter = [&](std::uint64_t, Bytes&) {
        // The first audio chunk fails, and so does every write after it.
        if (++writes >= 2) throw diskio::IOError(EIO, "the looper was unplugged");
    };
    EXPECT_EQ(conn.loadAudioToSlot(3, 1, soundB, false), -1);
    ASSERT_EQ(popups.shown.size(), 1u);
    const std::string text = popups.shown[0].text.toStdString();
    EXPECT_NE(text.find("the looper was unplugged"), std::string::npos) << text;
    EXPECT_NE(text.find("back failed as well"), std::string::npos) << text;
    EXPECT_NE(text.find("preset 3 \"" + preset(3).presetTitle.toStdString() + "\""), std::string::npos)
        << text;
}

TEST_F(CardSafety, EraseWithEveryWriteFailingOrLost) {
    auto card = recordedCard();
    faultTable(
        *card,
        [&] {
            Preset& p = preset(1);
            p.eraseAudio();
            p.setVarispeedNote(24, 0);
            p.setVarispeedNote(24, 1);
            p.clearVarispeedSettingsValid();
            return popups.shown.empty();
        },
        false);
}

TEST_F(CardSafety, SettingsWithEveryWriteFailingOrLost) {
    auto card = recordedCard();
    faultTable(
        *card,
        [&] {
            Preset& p = preset(1);
            p.setPresetTitle("Verse");
            p.setMeasuresIn(8);
            return popups.shown.empty();
        },
        false);
}

TEST_F(CardSafety, RestoreStepsWithEveryWriteFailingOrLost) {
    auto card = recordedCard();
    // What restoring a backup does: per preset its settings, an erase where the backup has no audio, and
    // each saved loop loaded with its saved peak (vorendal-card restore runs these steps).
    faultTable(
        *card,
        [&] {
            Preset& p1 = preset(1);
            p1.setPresetTitle("Chorus");
            p1.setMeasuresIn(4);
            if (conn.loadAudioToSlot(1, 1, soundB, false, 4000000u) != 0) return false;
            Preset& p2 = preset(2);
            p2.eraseAudio();
            p2.setVarispeedNote(24, 0);
            p2.setVarispeedNote(24, 1);
            p2.clearVarispeedSettingsValid();
            if (!popups.shown.empty()) return false;
            return conn.loadAudioToSlot(3, 2, soundA, false, 5000000u) == 0;
        },
        false, true);
}

// ==== The order of a load's writes

TEST_F(CardSafety, LoadWritesAnEmptyHeaderThenTheAudioThenTheFullHeader) {
    auto card = recordedCard();
    use(*card);
    card->clearWrites();
    ASSERT_EQ(conn.loadAudioToSlot(3, 2, soundB, false), 0) << shownPopups();
    const std::uint64_t headerAt = PARTITION_START + SECTOR_FIRST_SLOT_OFFSET + 3 * SLOT_MB * 2048;
    ASSERT_GE(card->writes.size(), 4u);
    EXPECT_EQ(card->writes.front().start, headerAt);
    EXPECT_EQ(card->writes.back().start, headerAt);
    const NamedItems first = DiskSectorLayout::parseSlotHeaderBlock(card->writes.front().data);
    const NamedItems last = DiskSectorLayout::parseSlotHeaderBlock(card->writes.back().data);
    EXPECT_EQ(first.rec("Loop").at(1).rec().u32("Length"), 0u);
    EXPECT_EQ(first.rec("Loop").at(1).rec().u32("BasePosition"), 1u) << "the layer is named from the start";
    EXPECT_EQ(first.bits("Flags").get("AudioRec"), 0u);
    EXPECT_EQ(last.rec("Loop").at(1).rec().u32("Length"), 10000u / 128 * 128 * 2);
    EXPECT_EQ(last.bits("Flags").get("AudioRec"), 1u);
    for (std::size_t i = 1; i + 1 < card->writes.size(); ++i)
        EXPECT_NE(card->writes[i].start, headerAt) << "write " << i << " is audio";
}

// ==== Reading back what was written

struct VerifyCase {
    const char* name;
    bool verify;
    int result;
};

class LoadVerify : public CardSafety, public ::testing::WithParamInterface<VerifyCase> {};

TEST_P(LoadVerify, ACorruptedSectorIsFoundOnlyWhenVerifying) {
    const VerifyCase c = GetParam();
    auto card = start->clone();
    Forward& f = use(*card);
    conn.verifyWrites = c.verify;
    const std::uint64_t layer = PARTITION_START + baseStart(1, 2);
    // The card keeps one flipped byte in the second sector of the audio, without telling.
    f.alter = [&](std::uint64_t at, Bytes& data) {
        if (at == layer && data.size() > 600) data[600] ^= 0x40;
    };
    const CardState before = read(*card);
    EXPECT_EQ(conn.loadAudioToSlot(1, 2, soundB, false), c.result);
    if (c.verify) {
        ASSERT_EQ(popups.shown.size(), 1u);
        EXPECT_EQ(popups.shown[0].title, "Audio Load Error");
        EXPECT_TRUE(popups.shown[0].text.contains("differs from what was written"))
            << popups.shown[0].text.toStdString();
        EXPECT_EQ(read(*card), before);
        ASSERT_FALSE(f.dropped.empty()) << "the cached copy is dropped before reading back";
        EXPECT_EQ(f.dropped.back().first, layer);
        EXPECT_EQ(f.dropped.back().second, 10000u / 4096 * 64 + 28);
        EXPECT_NE(
            std::find(progress.calls.begin(), progress.calls.end(), "label Verifying Audio On Looper..."),
            progress.calls.end());
    } else {
        EXPECT_TRUE(popups.shown.empty()) << shownPopups();
        EXPECT_TRUE(f.dropped.empty());
        EXPECT_EQ(
            std::find(progress.calls.begin(), progress.calls.end(), "label Verifying Audio On Looper..."),
            progress.calls.end());
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, LoadVerify,
                         ::testing::Values(VerifyCase{"VerifyOn", true, -1},
                                           VerifyCase{"VerifyOff", false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// ==== Cancelling

struct CancelCase {
    const char* name;
    const char* stage;   // the label of the stage in which Cancel is clicked
    bool slowConversion; // SoX's conversion never ends by itself
};

class LoadCancel : public CardSafety, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(LoadCancel, NothingWrittenNoPopupNoTemporaryFile) {
    const CancelCase c = GetParam();
    auto card = recordedCard();
    use(*card);
    if (c.slowConversion) {
        // Inspections by the real SoX; the conversion hangs until it is stopped.
        const QString script = srcDir + "/../slow-sox.sh";
        writeFile(script,
                  QString("#!/bin/sh\nif [ \"$1\" = \"--i\" ]; then exec \"%1\" \"$@\"; fi\nexec sleep 600\n")
                      .arg(soxProgram())
                      .toUtf8());
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        conn.soxPath = script;
    }
    CancellingProgress cancelling;
    cancelling.cancelDuring = c.stage;
    ProgressFactory* old = feedback::setProgressFactory(&cancelling);
    const int writes = card->writeCalls;
    const QString source = makeSound(src("long.wav"), 44100, 2, 24, 100000);
    const int result = conn.loadAudioToSlot(1, 1, source, false);
    feedback::setProgressFactory(old);
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(popups.shown.empty()) << shownPopups();
    EXPECT_EQ(card->writeCalls, writes);
    EXPECT_EQ(listing(tmpDir), QStringList());
    EXPECT_EQ(cancelling.label, c.stage);
    EXPECT_GE(cancelling.asked, 1);
}

INSTANTIATE_TEST_SUITE_P(When, LoadCancel,
                         ::testing::Values(CancelCase{"WhileConverting", "Creating Temporary File...", true},
                                           CancelCase{"WhileMeasuring", "Calculating Max Value...", false}),
                         [](const auto& info) { return std::string(info.param.name); });

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
