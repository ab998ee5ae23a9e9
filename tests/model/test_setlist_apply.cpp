// A setlist applied to a fake card that fails at every write in turn: each preset it names ends either as it
// was or as the setlist says, the presets after the failing one are untouched, the error names the presets
// written, and a preset that cannot be put back either is kept as a preset file that holds it as it was.
#include "ConnectionFixtures.h"

#include "FakeSectorDevice.h"
#include "LooperHW.h"
#include "PresetFile.h"
#include "SetlistApply.h"
#include "SetlistPlan.h"

#include <QRegularExpression>

namespace {

constexpr std::uint32_t SLOTS = 5, SLOT_MB = 32;

// A preset as the fake card holds it, read by the test: the header's preset bytes (Flags to the loops,
// SlotName to FadeLength) and each recorded loop's base, its layer worked out from MBLength and Multiplier.
struct Slot {
    Bytes preset;
    std::array<Bytes, 2> base;
    bool operator==(const Slot&) const = default;
};

Slot slotOf(const FakeSectorDevice& dev, int slot) {
    using namespace LooperFormatConstants;
    const std::uint64_t first = SECTOR_FIRST_SLOT_OFFSET + std::uint64_t(slot) * SLOT_MB * 2048;
    const Bytes h = dev.peek(PARTITION_START + first);
    Slot s;
    s.preset.assign(h.begin() + 12, h.begin() + 68);
    s.preset.insert(s.preset.end(), h.begin() + 72, h.begin() + 508);
    const std::uint64_t mb = readBE32(h.data() + 4), m = readBE32(h.data() + 16);
    const std::uint64_t l1 = (mb - 3) / (m + 1) / 3;
    for (int i = 0; i < 2; ++i) {
        const std::uint32_t length = readBE32(h.data() + 20 + 24 * i),
                            position = readBE32(h.data() + 28 + 24 * i);
        if (!((readBE32(h.data() + 12) >> 6) & 1) || position == 0) continue;
        const std::uint64_t layer = i == 0 ? first + 6144 + (position - 1) * l1 * 2048
                                           : first + 6144 + 3 * l1 * 2048 + (position - 1) * l1 * m * 2048;
        s.base[std::size_t(i)] = dev.peek(PARTITION_START + layer, (length + 127) / 128);
    }
    return s;
}

bool fileHolds(const QString& path, const Slot& slot) {
    const PresetFile file(path);
    const Bytes h = DiskSectorLayout::convertSlotHeaderToData(file.content().header);
    Slot s;
    s.preset.assign(h.begin() + 12, h.begin() + 68);
    s.preset.insert(s.preset.end(), h.begin() + 72, h.begin() + 508);
    for (int i = 0; i < 2; ++i)
        if (file.content().loops[std::size_t(i)].open)
            for (auto chunks = file.content().loops[std::size_t(i)].open(); auto c = chunks.next();)
                s.base[std::size_t(i)].insert(s.base[std::size_t(i)].end(), c->begin(), c->end());
    return s == slot;
}

class SetlistFaults : public ConnectionTest {
  protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        ASSERT_TRUE(keep_.isValid());
        // Presets 1 and 2 hold audio that the setlist replaces or erases; preset 4 is not named.
        master_ = makeFakeCard(std::int64_t(LooperFormatConstants::PARTITION_START) * 512 +
                                   std::int64_t(SLOTS + 1) * SLOT_MB * (1 << 20),
                               SLOTS, SLOT_MB);
        use(*master_.device);
        ASSERT_EQ(conn.loadAudioToSlot(1, 1, makeSound(src("old1.wav"), 44100, 2, 24, 6000), false), 0)
            << shownPopups();
        ASSERT_EQ(conn.loadAudioToSlot(2, 2, makeSound(src("old2.wav"), 44100, 1, 16, 4000), false), 0);
        ASSERT_EQ(conn.loadAudioToSlot(4, 1, makeSound(src("old4.wav"), 44100, 2, 24, 3000), false), 0);
        preset(1).setPresetTitle("Old");
        initial_ = master_.device->clone();
        conn.looperOwner.reset();
        conn.looper = nullptr;
        makeSound(src("a.wav"), 44100, 2, 24, 9000, {"square", "220", "sine", "330"});
        makeSound(src("b.wav"), 44100, 2, 16, 5000, {"sawtooth", "110", "sine", "90"});
        writeFile(src("list.toml"), "[[preset]]\n"
                                    "number = 1\n"
                                    "title = \"Verse\"\n"
                                    "time_signature = \"3/4\"\n"
                                    "measures = 2\n"
                                    "loop1 = \"a.wav\"\n"
                                    "loop2 = \"b.wav\"\n"
                                    "[[preset]]\n"
                                    "number = 2\n"
                                    "erase = true\n"
                                    "title = \"Chorus\"\n"
                                    "loop1 = \"b.wav\"\n"
                                    "[[preset]]\n"
                                    "number = 3\n"
                                    "title = \"Outro\"\n"
                                    "measures = 8\n");
        popups.shown.clear();
    }

    void TearDown() override {
        conn.closeLooper();
        conn.looperOwner.reset();
        conn.looper = nullptr;
        ConnectionTest::TearDown();
    }

    // Gives the connection a model of the card on `dev`.
    LooperHW* use(FakeSectorDevice& dev) {
        dev.setSafeToWrite(true);
        conn.looperOwner = std::make_unique<LooperHW>(
            "Vorendal Looper", std::make_unique<LooperDisk>(std::make_unique<BorrowedDevice>(dev)));
        conn.looper = conn.looperOwner.get();
        return conn.looper;
    }

    setlist::SetlistPlan plan() {
        setlist::SetlistPlan p = setlist::checkSetlist(conn, setlist::readSetlist(src("list.toml")), "card");
        EXPECT_TRUE(p.canApply()) << p.problems.join('\n').toStdString();
        return p;
    }

    QString keepFolder() const { return keep_.path(); }

    // A copy of the card as the test began, kept until the test ends.
    FakeSectorDevice& fresh() {
        devices_.push_back(initial_->clone());
        return *devices_.back();
    }

    std::unique_ptr<FakeSectorDevice> initial_;

  private:
    FakeCard master_;
    std::vector<std::unique_ptr<FakeSectorDevice>> devices_;
    QTemporaryDir keep_;
};

TEST_F(SetlistFaults, EveryPresetEndsAsItWasOrAsTheSetlistSays) {
    std::array<Slot, SLOTS> before, after;
    FakeSectorDevice* reference = &fresh();
    for (int n = 1; n < int(SLOTS); ++n)
        before[std::size_t(n)] = slotOf(*reference, n);
    use(*reference);
    const setlist::SetlistPlan first = plan();
    reference->clearWrites();
    setlist::applySetlist(conn, first);
    const int writes = int(reference->writes.size());
    for (int n = 1; n < int(SLOTS); ++n)
        after[std::size_t(n)] = slotOf(*reference, n);
    for (int n = 1; n <= 3; ++n)
        ASSERT_NE(after[std::size_t(n)], before[std::size_t(n)]) << "preset " << n << " did not change";
    ASSERT_GT(writes, 12);

    for (int fail = 1; fail <= writes; ++fail) {
        SCOPED_TRACE("write " + std::to_string(fail) + " of " + std::to_string(writes) + " fails");
        FakeSectorDevice* dev = &fresh();
        use(*dev);
        const setlist::SetlistPlan p = plan();
        dev->failWrite(fail);
        try {
            setlist::applySetlist(conn, p, {}, keepFolder());
            ADD_FAILURE() << "the setlist went through";
            continue;
        } catch (const setlist::ApplyError& e) {
            EXPECT_EQ(e.kind, OperationError::Kind::DeviceIO) << e.text.toStdString();
            EXPECT_TRUE(e.putBack) << e.text.toStdString();
            EXPECT_TRUE(e.keptFile.isEmpty());
            // The presets are written in order: those before the failing one hold the setlist, those after it
            // are untouched, and the failing one is back as it was.
            ASSERT_GE(e.failedPreset, 1);
            std::vector<int> expected;
            for (int n = 1; n < e.failedPreset; ++n)
                expected.push_back(n);
            EXPECT_EQ(e.written, expected);
            for (int n = 1; n < int(SLOTS); ++n) {
                const Slot now = slotOf(*dev, n);
                if (n < e.failedPreset)
                    EXPECT_EQ(now, after[std::size_t(n)]) << "preset " << n << " does not hold the setlist";
                else
                    EXPECT_EQ(now, before[std::size_t(n)]) << "preset " << n << " is not as it was";
            }
            EXPECT_TRUE(e.text.contains(QString("preset %1 \"").arg(e.failedPreset))) << e.text.toStdString();
            EXPECT_TRUE(e.text.contains("is as it was before")) << e.text.toStdString();
        }
        // The model shows what the card holds, as a fresh model reads it.
        const LooperHW fresh("again", std::make_unique<LooperDisk>(dev->clone()));
        for (int n = 1; n < int(SLOTS); ++n)
            EXPECT_EQ(preset(n).presetTitle, fresh.Presets[std::size_t(n)]->presetTitle) << "preset " << n;
        conn.closeLooper();
    }
}

TEST_F(SetlistFaults, APresetThatCannotBePutBackIsKeptAsAPresetFile) {
    FakeSectorDevice* dev = &fresh();
    const Slot one = slotOf(*dev, 1), two = slotOf(*dev, 2);
    use(*dev);
    const setlist::SetlistPlan p = plan();
    // From the third write on, the card takes nothing: preset 1 fails part-way and cannot be put back.
    int count = 0;
    dev->failWriteWhen([&](std::uint64_t, ByteView) { return ++count >= 3; });
    try {
        setlist::applySetlist(conn, p, {}, keepFolder());
        FAIL() << "the setlist went through";
    } catch (const setlist::ApplyError& e) {
        EXPECT_EQ(e.failedPreset, 1);
        EXPECT_TRUE(e.written.empty());
        EXPECT_FALSE(e.putBack);
        ASSERT_FALSE(e.keptFile.isEmpty()) << e.text.toStdString();
        EXPECT_EQ(QFileInfo(e.keptFile).absolutePath(), QFileInfo(keepFolder()).absoluteFilePath());
        EXPECT_TRUE(fileHolds(e.keptFile, one)) << "the kept file is not preset 1 as it was";
        EXPECT_TRUE(e.text.contains("put it back with 'vorendal-card import card 1 " + e.keptFile + "'"))
            << e.text.toStdString();
        EXPECT_TRUE(e.text.endsWith("Presets 2 and 3 were not changed.")) << e.text.toStdString();
    }
    EXPECT_EQ(slotOf(*dev, 2), two);
    // Nothing of the setlist is left in its temporary folder.
    EXPECT_TRUE(QDir(p.folder()).entryList({"*.vpreset"}).isEmpty());
}

} // namespace
