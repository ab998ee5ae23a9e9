// The card check: a sound card is fine in every preset, and each kind of damage (the superblock, the table
// of slots, a slot header, a loop running past its layer, a loop that cannot be read) is named where it is,
// in plain words, without a write; where the history holds an earlier state of a damaged preset, the report
// says how to put it back.

#include "CardCheck.h"
#include "HistoryRecorder.h"
#include "InGerman.h"
#include "WriteFixtures.h"

#include <QTemporaryDir>

namespace {

struct Damage {
    const char* name;
    // Damages the card (presets 1 and 2 recorded).
    std::function<void(FakeSectorDevice&)> make;
    const char* line; // a line of the report that names it
};

void PrintTo(const Damage& d, std::ostream* os) {
    *os << d.name;
}

void flipByte(FakeSectorDevice& dev, std::uint64_t sector, std::size_t byte) {
    dev.corruptSector(sector, byte);
}

void editHeader(FakeSectorDevice& dev, int slot, const std::function<void(NamedItems&)>& edit) {
    const std::uint64_t at = CardSafety::headerSector(slot);
    NamedItems h = DiskSectorLayout::parseSlotHeaderBlock(dev.peek(at));
    edit(h);
    dev.poke(at, DiskSectorLayout::convertSlotHeaderToData(h));
}

} // namespace

class CardCheckTest : public CardSafety, public ::testing::WithParamInterface<Damage> {};

TEST_F(CardSafety, ASoundCardIsFineInEveryPresetAndEveryLoopIsRead) {
    auto card = recordedCard();
    const auto before = card->clone();
    LooperDisk disk(std::make_unique<Forward>(*card));
    card->clearWrites();
    RecordingProgress progress;
    auto reporter = progress.create("Checking", 0, 0, 1, false);
    const cardcheck::Report report = cardcheck::check(disk, "A", nullptr, reporter.get());
    EXPECT_TRUE(report.fine()) << report.lines().join("\n").toStdString();
    ASSERT_EQ(report.presets.size(), std::size_t(SLOTS));
    for (const QString& line : report.lines())
        EXPECT_TRUE(line.endsWith(": fine")) << line.toStdString();
    // Both recorded loops were read whole: 9000 frames in chunks of 4096, the last filled up (142 sectors).
    EXPECT_EQ(report.bytesRead, 2u * 140 * 512);
    EXPECT_TRUE(card->writes.empty());
    EXPECT_TRUE(card->sameContents(*before));
}

TEST_P(CardCheckTest, NamesTheDamageWhereItIs) {
    auto card = recordedCard();
    GetParam().make(*card);
    const auto before = card->clone();
    LooperDisk disk(std::make_unique<Forward>(*card));
    card->clearWrites();
    const cardcheck::Report report = cardcheck::check(disk, "A");
    EXPECT_FALSE(report.fine());
    const QStringList lines = report.lines();
    EXPECT_TRUE(lines.contains(QString::fromUtf8(GetParam().line))) << lines.join("\n").toStdString();
    EXPECT_TRUE(card->writes.empty());
    EXPECT_TRUE(card->sameContents(*before));
}

INSTANTIATE_TEST_SUITE_P(
    Damages, CardCheckTest,
    ::testing::Values(
        Damage{"Superblock", [](FakeSectorDevice& d) { flipByte(d, PARTITION_START, 100); },
               "card: the superblock (the looper's settings) is damaged: its checksum does not match"},
        Damage{"SlotsInfo", [](FakeSectorDevice& d) { flipByte(d, PARTITION_START + 128, 300); },
               "card: the table of preset slots is damaged: its checksum does not match"},
        Damage{"Header", [](FakeSectorDevice& d) { flipByte(d, CardSafety::headerSector(2), 40); },
               "preset 2 \"Preset 2\": its header is damaged: its checksum does not match"},
        Damage{"LoopPastItsLayer",
               [](FakeSectorDevice& d) {
                   editHeader(d, 1,
                              [](NamedItems& h) { h.rec("Loop").at(0).rec()["Length"] = 3u * 2048 * 128; });
               },
               "preset 1 \"Preset 1\": loop 1 runs past its layer: it claims 0:08.9 of audio, and its layer "
               "holds 0:05.9"},
        Damage{
            "HeaderInTheWrongPlace",
            [](FakeSectorDevice& d) { editHeader(d, 3, [](NamedItems& h) { h["ThisAddress"] = 12345u; }); },
            "preset 3 \"Preset 3\": its header says it lies at sector 12345, not at 100352 where its slot "
            "is"}),
    [](const auto& info) { return std::string(info.param.name); });

// The report in the user's language, with the numbers and titles filled in; each text keeps its English words
// too (vorendal-card check --json gives those whatever the language), and the lines of the problems alone
// leave out every sound preset, however "fine" is said.
TEST_F(CardSafety, TheReportIsInTheUsersLanguageAndKeepsItsEnglish) {
    auto card = recordedCard();
    flipByte(*card, PARTITION_START, 100);
    flipByte(*card, CardSafety::headerSector(2), 40);
    editHeader(*card, 1, [](NamedItems& h) { h.rec("Loop").at(0).rec()["Length"] = 3u * 2048 * 128; });
    LooperDisk disk(std::make_unique<Forward>(*card));
    const InGerman german;
    ASSERT_TRUE(german.installed());
    const cardcheck::Report report = cardcheck::check(disk, "A");

    const QStringList problems{
        "Karte: der Superblock (die Einstellungen des Loopers) ist beschädigt: seine Prüfsumme stimmt nicht",
        "Preset 1 „Preset 1“: Loop 1 reicht über seine Ebene hinaus: er gibt 0:08.9 Audio an, und seine "
        "Ebene "
        "fasst 0:05.9",
        "Preset 2 „Preset 2“: sein Kopf ist beschädigt: seine Prüfsumme stimmt nicht"};
    EXPECT_EQ(report.lines(cardcheck::Report::Presets::WithProblems), problems);
    // Every preset, from the Blank Canvas on, the sound ones as fine.
    const QStringList lines = report.lines();
    EXPECT_EQ(lines, (QStringList{problems[0], "Preset 0 (das Blank Canvas): in Ordnung", problems[1],
                                  problems[2], "Preset 3 „Preset 3“: in Ordnung",
                                  "Preset 4 „Preset 4“: in Ordnung", "Preset 5 „Preset 5“: in Ordnung"}));

    ASSERT_EQ(report.card.size(), 1);
    EXPECT_EQ(report.card[0].english,
              "the superblock (the looper's settings) is damaged: its checksum does not match");
    EXPECT_EQ(report.card[0].shown,
              "der Superblock (die Einstellungen des Loopers) ist beschädigt: seine Prüfsumme stimmt nicht");
    ASSERT_GE(report.presets.size(), 3u);
    EXPECT_EQ(
        cardcheck::english(report.presets[1].problems),
        QStringList{"loop 1 runs past its layer: it claims 0:08.9 of audio, and its layer holds 0:05.9"});
    EXPECT_EQ(cardcheck::english(report.presets[2].problems),
              QStringList{"its header is damaged: its checksum does not match"});
    EXPECT_EQ(cardcheck::shown(report.presets[2].problems),
              QStringList{"sein Kopf ist beschädigt: seine Prüfsumme stimmt nicht"});
}

TEST_F(CardSafety, ALoopThatCannotBeReadIsNamedAndTheHistorySaysHowToPutThePresetBack) {
    auto card = recordedCard();
    QTemporaryDir store;
    {
        use(*card);
        auto recorder = HistoryRecorder::attach(*conn.looper, store.path());
        ASSERT_EQ(conn.loadAudioToSlot(2, 1, soundB, false), 0);
        conn.looper->cardWrite.setObserver(nullptr);
    }
    const QString id = HistoryRecorder::cardIdOf(*conn.looper->looperData);
    history::CardHistory history(store.path(), id);
    // Reading loop 1 of preset 2 fails.
    const std::uint64_t layer = PARTITION_START + LooperDisk::baseLayerOf(*preset(2).slotData, 1)->start;
    class Failing : public Forward {
      public:
        Failing(FakeSectorDevice& d, std::uint64_t at) : Forward(d), at_(at) {}
        void readInto(std::uint64_t start, std::uint64_t count, std::uint8_t* out) override {
            if (start <= at_ && at_ < start + count) throw diskio::IOError(EIO, "the card does not answer");
            Forward::readInto(start, count, out);
        }

      private:
        std::uint64_t at_;
    };
    LooperDisk failing(std::make_unique<Failing>(*card, layer + 10));
    const cardcheck::Report report = cardcheck::check(failing, "./a.img", &history);
    const QStringList lines = report.lines();
    EXPECT_TRUE(lines.contains("preset 2 \"Preset 2\": loop 1 cannot be read: the card does not answer"))
        << lines.join("\n").toStdString();
    EXPECT_TRUE(lines.contains(
        "preset 2 \"Preset 2\": this computer's history holds it as it was before change 1 "
        "(\"Loaded b.wav into Preset 2 loop 1\"): 'vorendal-card history ./a.img --restore 1 2' "
        "puts that back"))
        << lines.join("\n").toStdString();
    EXPECT_TRUE(lines.contains("preset 1 \"Preset 1\": fine"));
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
