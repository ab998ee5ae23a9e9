// Backups: a card described as JSON, a backup folder made from the selected looper (with progress,
// cancelling and failures that leave no folder), a backup planned against another card without a
// write, and put back onto it, on card images with the real SoX.
#include "ConnectionFixtures.h"

#include "CardBackup.h"
#include "DiskSectorLayout.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace cardbackup;

void PrintTo(const QJsonObject& o, std::ostream* os) {
    *os << QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
}

namespace {

class BackupTest : public ConnectionTest {
  protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        ASSERT_TRUE(backups_.isValid());
    }

    QString folder(const QString& name) const { return backups_.filePath(name); }

    // Loads an exact number of frames of a tone into a loop; fails the test when the load fails.
    void load(int slot, int loop, long long frames, const QString& name) {
        const QString path = makeSound(src(name), 44100, 2, 24, frames);
        ASSERT_EQ(conn.loadAudioToSlot(slot, loop, path, false), 0) << shownPopups();
    }

    // Card A of the tests: presets 1..3, three loops, a title and a time signature.
    void fillCard() {
        load(1, 1, 3000, "a.wav");
        load(1, 2, 1500, "b.wav");
        load(3, 2, 2000, "c.wav");
        preset(1).setPresetTitle("Verse");
        preset(1).setBeatsIn(3);
        preset(1).setPrimaryBeat(8);
        preset(1).setMeasuresIn(2);
        preset(3).setPresetTitle("Bridge");
        popups.shown.clear();
        progress.calls.clear();
    }

    static QJsonObject readJson(const QString& path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QJsonDocument::fromJson(f.readAll()).object();
    }

    // card.json without the loops' file names, and the file names per preset and loop.
    static QJsonObject withoutFiles(QJsonObject description, QStringList* files = nullptr) {
        QJsonArray presets = description.value("presets").toArray();
        for (int n = 0; n < presets.size(); ++n) {
            QJsonObject p = presets[n].toObject();
            QJsonArray loops = p.value("loops").toArray();
            for (int i = 0; i < loops.size(); ++i) {
                QJsonObject l = loops[i].toObject();
                if (files && l.contains("file"))
                    *files << QString("%1/%2 %3").arg(n).arg(i + 1).arg(l.value("file").toString());
                l.remove("file");
                loops[i] = l;
            }
            p.insert("loops", loops);
            presets[n] = p;
        }
        description.insert("presets", presets);
        return description;
    }

    // An erase keeps a loop's length and peak on the card; only recorded loops are compared.
    static QJsonObject recordedLoops(QJsonObject description) {
        QJsonArray presets = description.value("presets").toArray();
        for (int n = 0; n < presets.size(); ++n) {
            QJsonObject p = presets[n].toObject();
            QJsonArray loops = p.value("loops").toArray();
            for (int i = 0; i < loops.size(); ++i)
                if (!loops[i].toObject().value("recorded").toBool())
                    loops[i] = QJsonObject{{"recorded", false}};
            p.insert("loops", loops);
            presets[n] = p;
        }
        description.insert("presets", presets);
        return description;
    }

    // Puts a slot header straight onto the card, past the model.
    void pokeHeader(int slot, const std::function<void(NamedItems&)>& edit) {
        NamedItems h = disk().getSlotHeader(std::size_t(slot));
        edit(h);
        disk().writeRawSectors(disk().getSlotHeaderSizeAndAddress(std::size_t(slot)).u32("FirstSector"),
                               DiskSectorLayout::convertSlotHeaderToData(h));
    }

  private:
    QTemporaryDir backups_;
};

// ---- making a backup --------------------------------------------------------------------------

TEST_F(BackupTest, OneWavPerRecordedLoopAndTheCardsDescription) {
    openCard(4);
    fillCard();
    const QByteArray before = cardHash();
    const QJsonObject described = describeCard(*conn.looper);
    std::vector<std::string> calls;
    const QString dir = folder("first");
    {
        RecordingProgress::Reporter reporter(calls);
        EXPECT_EQ(makeBackup(conn, dir, &reporter), 3);
    }

    EXPECT_EQ(listing(dir).size(), 4);
    QStringList files;
    EXPECT_EQ(withoutFiles(readJson(dir + "/card.json"), &files), described);
    EXPECT_EQ(files, (QStringList{"1/1 preset-01-loop-1.wav", "1/2 preset-01-loop-2.wav",
                                  "3/2 preset-03-loop-2.wav"}));
    // Each file is what saving that loop gives.
    for (auto [slot, loop] : {std::pair{1, 1}, std::pair{1, 2}, std::pair{3, 2}}) {
        const QString saved = src(QString("saved-%1-%2.wav").arg(slot).arg(loop));
        ASSERT_TRUE(conn.saveAudioFromSlot(slot, loop, saved));
        EXPECT_EQ(readWav(dir + "/" + backupFileName(slot, loop)).data, readWav(saved).data) << slot << loop;
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"range 0..4", "value 1", "value 2", "value 3", "value 4",
                                               "destroy"}));
    EXPECT_EQ(cardHash(), before);
    EXPECT_TRUE(popups.shown.empty()) << shownPopups();
}

TEST_F(BackupTest, AnExistingFolderIsRefusedAndLeftAlone) {
    openCard(3);
    const QString dir = folder("taken");
    ASSERT_TRUE(QDir().mkdir(dir));
    writeFile(dir + "/mine.txt", "keep");
    try {
        makeBackup(conn, dir);
        FAIL() << "an existing folder was used";
    } catch (const BackupError& e) {
        EXPECT_EQ(e.text, dir + " already exists; backup makes a new folder");
        EXPECT_EQ(e.kind, OperationError::Kind::Refused);
    }
    EXPECT_EQ(listing(dir), QStringList{"mine.txt 4"});
}

// The cancel check is asked before each preset, each recorded loop and card.json: with presets
// 0..3 and three loops, check 1 is before preset 0, 4 before preset 1's loop 2 and 8 before card.json.
class BackupCancel : public BackupTest, public ::testing::WithParamInterface<int> {};

TEST_P(BackupCancel, RemovesTheFolder) {
    openCard(4);
    fillCard();
    const QByteArray before = cardHash();
    const QString dir = folder("cancelled");
    int asked = 0;
    EXPECT_THROW(makeBackup(conn, dir, nullptr, [&] { return ++asked == GetParam(); }), BackupCancelled);
    EXPECT_EQ(asked, GetParam());
    EXPECT_FALSE(QFileInfo::exists(dir));
    EXPECT_EQ(cardHash(), before);
}

INSTANTIATE_TEST_SUITE_P(Backup, BackupCancel, ::testing::Values(1, 4, 8),
                         [](const auto& info) { return "AtCheck" + std::to_string(info.param); });

TEST_F(BackupTest, ALoopThatCannotBeSavedLeavesNoFolder) {
    openCard(4);
    fillCard();
    // Preset 3's layers now lie beyond the end of the card.
    pokeHeader(3, [](NamedItems& h) { h["ThisAddress"] = 0x7FFF0000u; });
    const QString dir = folder("failed");
    try {
        makeBackup(conn, dir);
        FAIL() << "the backup went through";
    } catch (const BackupError& e) {
        // The error carries why: the card could not be read there.
        EXPECT_TRUE(e.text.startsWith("preset 3 loop 2 could not be saved: Saving loop 2 of "))
            << e.text.toStdString();
        EXPECT_TRUE(e.text.contains("no file was left behind")) << e.text.toStdString();
        EXPECT_EQ(e.kind, OperationError::Kind::DeviceIO);
    }
    EXPECT_TRUE(popups.shown.empty()) << shownPopups();
    EXPECT_FALSE(QFileInfo::exists(dir));
}

// ---- restoring ----------------------------------------------------------------------------------

TEST_F(BackupTest, PlannedWithoutAWriteThenPutBack) {
    openCard(4);
    fillCard();
    const QJsonObject original = describeCard(*conn.looper);
    const QString dir = folder("bk");
    makeBackup(conn, dir);

    // Another card, where preset 2 has been named and holds a loop the backup does not have.
    openCard(4);
    load(2, 1, 640, "x.wav");
    preset(2).setPresetTitle("Leftover");
    const QByteArray before = cardHash();
    const RestorePlan plan = planRestore(*conn.looper, readBackupDescription(dir), dir, "b.img");
    EXPECT_EQ(cardHash(), before);

    ASSERT_EQ(plan.steps.size(), 3u);
    EXPECT_EQ(plan.card, "b.img");
    EXPECT_EQ(
        plan.lines,
        (QStringList{"preset 1: title \"Preset 1\" -> \"Verse\"; time signature 4/4 -> 3/8; measures 0 -> 2; "
                     "loop 1 <- preset-01-loop-1.wav (0.07 s); loop 2 <- preset-01-loop-2.wav (0.03 s)",
                     "preset 2: erase its audio (loop 1 is empty in the backup); title \"Leftover\" -> "
                     "\"Preset 2\"",
                     "preset 3: title \"Preset 3\" -> \"Bridge\"; loop 2 <- preset-03-loop-2.wav (0.04 s)"}));
    const RestoreStep& one = plan.steps[0];
    EXPECT_EQ(one.title, QString("Verse"));
    EXPECT_EQ(one.beats, 3);
    EXPECT_EQ(one.denominator, 8);
    EXPECT_EQ(one.measures, 2);
    EXPECT_FALSE(one.erase);
    ASSERT_EQ(one.loads.size(), 2u);
    EXPECT_EQ(one.loads[0].loop, 1);
    EXPECT_EQ(one.loads[0].path, QFileInfo(dir + "/preset-01-loop-1.wav").absoluteFilePath());
    const double peak =
        original["presets"].toArray()[1].toObject()["loops"].toArray()[0].toObject()["absMaxVal"].toDouble();
    EXPECT_EQ(one.loads[0].absMaxVal, std::optional<std::uint32_t>(std::uint32_t(peak)));
    const RestoreStep& two = plan.steps[1];
    EXPECT_TRUE(two.erase);
    EXPECT_EQ(two.title, QString()) << "a default title goes back unnamed";
    EXPECT_FALSE(two.beats || two.denominator || two.measures);
    EXPECT_TRUE(two.loads.empty());

    applyRestore(conn, plan);
    EXPECT_EQ(recordedLoops(describeCard(*conn.looper)), recordedLoops(original));
    EXPECT_TRUE(popups.shown.empty()) << shownPopups();
    // Unnamed again on the card, too.
    EXPECT_EQ(disk().getSlotHeader(2).bytes("SlotName"), Bytes(16, 0));
}

// card.json as backups before durations were shown wrote it, without the loops' seconds, reads the same.
TEST_F(BackupTest, ADescriptionWithoutSecondsReadsTheSame) {
    openCard(4);
    fillCard();
    const QString dir = folder("bk");
    makeBackup(conn, dir);
    QJsonObject description = readJson(dir + "/card.json");
    const SavedCard withSeconds = readBackupDescription(dir);
    QJsonArray presets = description.value("presets").toArray();
    for (int n = 0; n < presets.size(); ++n) {
        QJsonObject p = presets[n].toObject();
        QJsonArray loops = p.value("loops").toArray();
        for (int i = 0; i < loops.size(); ++i) {
            QJsonObject l = loops[i].toObject();
            EXPECT_TRUE(l.contains("seconds"));
            l.remove("seconds");
            loops[i] = l;
        }
        p.insert("loops", loops);
        presets[n] = p;
    }
    description.insert("presets", presets);
    writeFile(dir + "/card.json", QJsonDocument(description).toJson());
    const SavedCard without = readBackupDescription(dir);
    ASSERT_EQ(without.presets.size(), withSeconds.presets.size());
    for (std::size_t n = 0; n < without.presets.size(); ++n) {
        const SavedPreset &a = without.presets[n], &b = withSeconds.presets[n];
        EXPECT_EQ(std::tie(a.number, a.title, a.measures, a.beats, a.denominator),
                  std::tie(b.number, b.title, b.measures, b.beats, b.denominator));
        for (std::size_t i = 0; i < 2; ++i)
            EXPECT_EQ(
                std::tie(a.loops[i].recorded, a.loops[i].length, a.loops[i].absMaxVal, a.loops[i].file),
                std::tie(b.loops[i].recorded, b.loops[i].length, b.loops[i].absMaxVal, b.loops[i].file));
    }
    EXPECT_EQ(withSeconds.presets[1].title, "Verse");
    EXPECT_EQ(withSeconds.presets[3].loops[1].file, "preset-03-loop-2.wav");
}

struct RefusalCase {
    const char* name;
    std::uint32_t slotCount, slotMB;              // the card restored onto
    std::function<void(const QString& dir)> edit; // done to the backup folder
    const char* message;                          // %1: the backup folder
};
void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class RestoreRefused : public BackupTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RestoreRefused, BeforeAnythingIsWritten) {
    const auto& c = GetParam();
    openCard(4);
    fillCard();
    const QString dir = folder("bk");
    makeBackup(conn, dir);
    c.edit(dir);

    openCard(c.slotCount, c.slotMB);
    const QByteArray before = cardHash();
    try {
        planRestore(*conn.looper, readBackupDescription(dir), dir, "b.img");
        FAIL() << "the backup was accepted";
    } catch (const BackupError& e) {
        const QString message = c.message;
        EXPECT_EQ(e.text, message.contains("%1") ? message.arg(dir) : message);
        EXPECT_EQ(e.kind, OperationError::Kind::Refused);
    }
    EXPECT_EQ(cardHash(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Restore, RestoreRefused,
    ::testing::Values(
        RefusalCase{"PresetBeyondTheCard", 3, 16, [](const QString&) {},
                    "the backup holds preset 3, but b.img has presets 1 to 2; nothing was written"},
        // In a 12 MB slot with x3 loop 2's layers have no room at all.
        RefusalCase{
            "LoopTooLongForTheSlot", 4, 12, [](const QString&) {},
            "preset 3 loop 2: %1/preset-03-loop-2.wav (0.04 s) does not fit: loop 2 of this preset holds "
            "0.00 s with multiplier x3; nothing was written"},
        RefusalCase{"MissingWav", 4, 16, [](const QString& d) { QFile::remove(d + "/preset-03-loop-2.wav"); },
                    "preset 3 loop 2: %1/preset-03-loop-2.wav is missing; nothing was written"},
        RefusalCase{"MonoWav", 4, 16,
                    [](const QString& d) {
                        writeWav(d + "/preset-01-loop-2.wav", 1, 44100, 16, {0, 1, 2});
                    },
                    "preset 1 loop 2: %1/preset-01-loop-2.wav is not a 2-channel 44.1 kHz WAV file as backup "
                    "writes them; nothing was written"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackupTest, AFailedStepStopsTheRestoreThere) {
    openCard(4);
    fillCard();
    const QString dir = folder("bk");
    makeBackup(conn, dir);
    openCard(4);
    const RestorePlan plan = planRestore(*conn.looper, readBackupDescription(dir), dir, "b.img");
    ASSERT_EQ(plan.steps.size(), 2u);
    // Gone between the plan and the writing: the load of preset 3 fails with a popup.
    ASSERT_TRUE(QFile::remove(dir + "/preset-03-loop-2.wav"));
    try {
        applyRestore(conn, plan);
        FAIL() << "the restore went through";
    } catch (const BackupError& e) {
        // The error says where the restore stopped and why, in the words of the load's own message.
        const QString stopped =
            "the restore stopped at preset 3, and the card holds only part of the backup: "
            "Load Audio Error: The file could not be read as audio:";
        EXPECT_TRUE(e.text.startsWith(stopped)) << e.text.toStdString();
        EXPECT_EQ(e.kind, OperationError::Kind::Conversion);
    }
    EXPECT_TRUE(popups.shown.empty()) << shownPopups();
    EXPECT_EQ(preset(1).presetTitle, "Verse");
    EXPECT_TRUE(preset(1).loopRec[1]);
    EXPECT_EQ(preset(3).presetTitle, "Bridge") << "the preset's settings come before its loops";
    EXPECT_FALSE(preset(3).loopRec[1]);
}

} // namespace
