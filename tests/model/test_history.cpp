// The card's history: every operation that writes, undone, gives the card back byte for byte and redone gives
// the change again; a change cut off part-way is put back; what the looper changed since is not written over
// unless forced; a damaged store or one that cannot be written refuses with the card untouched; the history
// keeps to its size limit; kept audio is compressed losslessly.

#include "BlobStore.h"
#include "FlacBlob.h"
#include "HistoryActions.h"
#include "HistoryCompression.h"
#include "HistoryListing.h"
#include "HistoryRecorder.h"
#include "StreamDigest.h"
#include "WriteFixtures.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLockFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

namespace {

// The observer of a program that does not live to see the end of a write: after a power cut it is told
// nothing more.
class Dying : public CardWrite::Observer {
  public:
    Dying(HistoryRecorder& r, FakeSectorDevice& d) : r_(r), d_(d) {}
    void replacing(const cardwrite::Replaced& replaced, const cardwrite::Description& what) override {
        if (!d_.powerCut()) r_.replacing(replaced, what);
    }
    void written(const cardwrite::Left& left, bool complete) override {
        if (!d_.powerCut()) r_.written(left, complete);
    }
    void groupBegins(const cardwrite::Description& what) override { r_.groupBegins(what); }
    bool keepsCopies() const override { return r_.keepsCopies(); }
    std::function<Generator<Bytes>()> keptCopy(std::uint64_t start, std::uint64_t sectors) override {
        return r_.keptCopy(start, sectors);
    }
    void groupEnds() override {
        if (!d_.powerCut()) r_.groupEnds();
    }

  private:
    HistoryRecorder& r_;
    FakeSectorDevice& d_;
};

std::string differences(const FakeSectorDevice& a, const FakeSectorDevice& b) {
    const std::vector<std::uint64_t> d = a.differingSectors(b);
    std::string out = std::to_string(d.size()) + " sectors differ";
    for (std::size_t i = 0; i < d.size() && i < 5; ++i)
        out += (i ? ", " : ": ") + std::to_string(d[i]);
    return out;
}

} // namespace

class History : public CardSafety {
  public:
    void TearDown() override {
        recorder.reset();
        CardSafety::TearDown();
    }

    // A fresh model on `dev`, its writes kept in the history under the test's own folder.
    HistoryRecorder& watch(FakeSectorDevice& dev, std::uint64_t limit = 1ull << 34) {
        recorder.reset();
        use(dev);
        recorder = HistoryRecorder::attach(*conn.looper, store.path(), limit);
        return *recorder;
    }
    history::CardHistory& kept() { return recorder->history(); }

    // The model in memory agrees with the card for every preset.
    void expectModelIsCard(const FakeSectorDevice& dev, const std::string& where) {
        for (std::size_t p = 1; p < conn.looper->Presets.size(); ++p)
            EXPECT_EQ(DiskSectorLayout::convertSlotHeaderToData(*conn.looper->Presets[p]->slotData),
                      dev.peek(headerSector(int(p))))
                << where << ": preset " << p;
    }

    QTemporaryDir store;
    std::unique_ptr<HistoryRecorder> recorder;
};

// ==== Undo and redo, for every operation that writes

class UndoEveryOperation : public History, public ::testing::WithParamInterface<WriteOp> {};

TEST_P(UndoEveryOperation, GivesTheCardBackByteForByteAndRedoGivesTheChangeAgain) {
    const WriteOp& op = GetParam();
    if (op.prepare) op.prepare(*this);
    popups.shown.clear();
    auto card = recordedCard();
    const auto before = card->clone();
    watch(*card);
    ASSERT_TRUE(op.run(*this)) << shownPopups() << (lastError ? lastError->toStdString() : "");
    const auto after = card->clone();
    ASSERT_FALSE(card->sameContents(*before));
    // Each change is one entry: a setting per setter, an erase, a restore, a swap as one.
    const std::size_t made = kept().changes().size();
    ASSERT_GE(made, 1u);
    if (std::string(op.name) != "Settings") EXPECT_EQ(made, 1u) << "one change";
    for (const history::Change& c : kept().changes()) {
        EXPECT_TRUE(c.finished);
        EXPECT_FALSE(c.words.isEmpty());
    }

    for (std::size_t i = 0; i < made; ++i)
        history::undo(*recorder, {});
    EXPECT_TRUE(card->sameContents(*before)) << op.name << " undone: " << differences(*card, *before);
    expectModelIsCard(*card, "undone");
    for (std::size_t i = 0; i < made; ++i)
        history::redo(*recorder, {});
    EXPECT_TRUE(card->sameContents(*after)) << op.name << " redone: " << differences(*card, *after);
    expectModelIsCard(*card, "redone");
    // A redo is a change like any other: undone, the card is back before the operation.
    for (std::size_t i = 0; i < made; ++i)
        history::undo(*recorder, {});
    EXPECT_TRUE(card->sameContents(*before)) << op.name << " undone again: " << differences(*card, *before);
    EXPECT_TRUE(popups.shown.empty()) << shownPopups();
}

INSTANTIATE_TEST_SUITE_P(Operations, UndoEveryOperation, ::testing::ValuesIn(writeOperations()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(History, ALoadOverAnEmptyLoopKeepsNoAudioButIsUndone) {
    auto card = recordedCard();
    const auto before = card->clone();
    watch(*card);
    ASSERT_EQ(conn.loadAudioToSlot(3, 1, soundB, false), 0);
    const std::vector<history::Item> replaced = kept().replaced(kept().changes().back().id);
    for (const history::Item& i : replaced)
        if (i.kind == history::Item::Kind::Range) EXPECT_EQ(i.blob, history::ZEROS);
    EXPECT_EQ(QDir(kept().folder() + "/blobs").entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{"tmp"})
        << "no audio kept";
    EXPECT_EQ(kept().changes().back().words, "Loaded b.wav into Preset 3 loop 1");
    history::undo(*recorder, {});
    EXPECT_TRUE(card->sameContents(*before)) << differences(*card, *before);
}

// ==== A change cut off part-way

// A swap killed at any of its writes, then undone by the next program to open the card, gives both presets
// back exactly.
TEST_F(History, ASwapKilledAtAnyWriteIsPutBackByTheNextProgram) {
    auto card = recordedCard();
    const auto before = card->clone();
    auto counting = card->clone();
    watch(*counting);
    counting->clearWrites();
    const int writes0 = counting->writeCalls;
    presettransfer::swapPresets(*conn.looper, 1, 2, "A", options());
    const int writes = counting->writeCalls - writes0;
    ASSERT_GT(writes, 4);
    for (int n = 0; n < writes; ++n) {
        SCOPED_TRACE("power cut after write " + std::to_string(n) + " of " + std::to_string(writes));
        QTemporaryDir own;
        auto dev = card->clone();
        {
            recorder.reset();
            use(*dev);
            auto r = HistoryRecorder::attach(*conn.looper, own.path(), 1ull << 34);
            Dying dying(*r, *dev);
            conn.looper->cardWrite.setObserver(&dying);
            dev->dropWritesAfter(n);
            try {
                presettransfer::swapPresets(*conn.looper, 1, 2, "A", options());
            } catch (const OperationError&) {
            }
            conn.looper->cardWrite.setObserver(nullptr);
        }
        // The next program finds the card as the cut left it, and the change begun, never finished.
        auto next = dev->clone();
        recorder.reset();
        use(*next);
        recorder = HistoryRecorder::attach(*conn.looper, own.path(), 1ull << 34);
        const std::optional<history::Change> cut = kept().unfinished();
        ASSERT_TRUE(cut) << "the history shows the change that was cut off";
        EXPECT_EQ(cut->operation, "swap");
        history::undo(*recorder, {});
        EXPECT_TRUE(next->sameContents(*before)) << differences(*next, *before);
        EXPECT_FALSE(kept().unfinished());
    }
}

TEST_F(History, ASwapSetsItsPresetAsideInTheHistoryAndAFailedOneIsUndone) {
    auto card = recordedCard();
    const auto before = card->clone();
    watch(*card);
    // The second preset's final header cannot be written: the first half is done, the second rolled back.
    int headers = 0;
    card->failWriteWhen([&](std::uint64_t at, ByteView) { return at == headerSector(2) && ++headers == 2; });
    try {
        presettransfer::swapPresets(*conn.looper, 1, 2, "A", options());
        FAIL() << "the swap went through";
    } catch (const presettransfer::TransferError& e) {
        EXPECT_TRUE(e.text.contains("kept in this computer's history of the card: 'vorendal-card undo A'"))
            << e.text.toStdString();
        EXPECT_TRUE(e.stagedFile.isEmpty());
    }
    card->failWriteWhen({});
    EXPECT_TRUE(QDir(files.path()).entryList(QDir::Files).isEmpty()) << "no preset file set aside";
    history::undo(*recorder, {});
    EXPECT_TRUE(card->sameContents(*before)) << differences(*card, *before);
}

TEST_F(History, AnUndoCutOffIsPutBackByTheNextProgram) {
    auto card = recordedCard();
    const auto before = card->clone();
    watch(*card);
    ASSERT_EQ(conn.loadAudioToSlot(1, 1, soundB, false), 0);
    const auto loaded = card->clone();
    // Count the undo's writes on a copy.
    {
        QTemporaryDir own;
        auto dev = loaded->clone();
        recorder.reset();
        use(*dev);
        // A copy of the history, so the real one is untouched.
        QDirIterator it(store.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            const QString to = own.path() + f.mid(store.path().size());
            QDir().mkpath(QFileInfo(to).absolutePath());
            QFile::copy(f, to);
        }
        recorder = HistoryRecorder::attach(*conn.looper, own.path(), 1ull << 34);
        dev->clearWrites();
        const int w0 = dev->writeCalls;
        history::undo(*recorder, {});
        const int writes = dev->writeCalls - w0;
        ASSERT_GT(writes, 2);
        for (int n = 0; n < writes; ++n) {
            SCOPED_TRACE("power cut after write " + std::to_string(n) + " of the undo");
            QTemporaryDir again;
            QDirIterator files(store.path(), QDir::Files, QDirIterator::Subdirectories);
            while (files.hasNext()) {
                const QString f = files.next();
                const QString to = again.path() + f.mid(store.path().size());
                QDir().mkpath(QFileInfo(to).absolutePath());
                QFile::copy(f, to);
            }
            auto cut = loaded->clone();
            recorder.reset();
            use(*cut);
            {
                auto r = HistoryRecorder::attach(*conn.looper, again.path(), 1ull << 34);
                Dying dying(*r, *cut);
                conn.looper->cardWrite.setObserver(&dying);
                cut->dropWritesAfter(n);
                try {
                    history::undo(*r, {});
                } catch (const OperationError&) {
                }
                conn.looper->cardWrite.setObserver(nullptr);
            }
            // Every loop is as loaded, as before, or empty; the next program's undo finishes the job.
            const CardState state = read(*cut);
            const CardState was = read(*before), is = read(*loaded);
            expectOldNewOrEmpty(state, is, was, {1}, true, "after the cut");
            auto next = cut->clone();
            recorder.reset();
            use(*next);
            recorder = HistoryRecorder::attach(*conn.looper, again.path(), 1ull << 34);
            // The undo that was cut off is put back: the card is as loaded; the load itself is next.
            history::undo(*recorder, {});
            EXPECT_TRUE(next->sameContents(*loaded)) << differences(*next, *loaded);
            history::undo(*recorder, {});
            EXPECT_TRUE(next->sameContents(*before)) << differences(*next, *before);
        }
    }
}

// ==== What the looper changed since

TEST_F(History, AnUndoOverWhatTheLooperChangedSinceIsRefusedUnlessForced) {
    auto card = recordedCard();
    const auto before = card->clone();
    watch(*card);
    ASSERT_EQ(conn.loadAudioToSlot(1, 1, soundB, false), 0);
    // The looper records over the loop: other bytes where the load wrote.
    const std::uint64_t layer = PARTITION_START + LooperDisk::baseLayerOf(*preset(1).slotData, 1)->start;
    card->poke(layer + 3, Bytes(512, 0x77));
    const auto recorded = card->clone();
    try {
        history::undo(*recorder, {});
        FAIL() << "undone over the looper's recording";
    } catch (const history::ChangedSince& e) {
        EXPECT_EQ(e.presets, std::vector<int>{1});
        EXPECT_TRUE(e.text.contains("preset 1")) << e.text.toStdString();
        EXPECT_TRUE(e.text.contains("--force")) << e.text.toStdString();
    }
    EXPECT_TRUE(card->sameContents(*recorded)) << "nothing written";
    // Forced, it puts the preset back, and keeps the looper's recording so that the undo can be undone.
    history::PutBackOptions force;
    force.force = true;
    history::undo(*recorder, force);
    EXPECT_TRUE(card->sameContents(*before)) << differences(*card, *before);
    history::redo(*recorder, {});
    EXPECT_TRUE(card->sameContents(*recorded)) << differences(*card, *recorded);
}

TEST_F(History, APresetIsPutBackAsItWasBeforeAnyChange) {
    auto card = recordedCard();
    const auto before = card->clone();
    watch(*card);
    preset(1).setPresetTitle("First");
    ASSERT_EQ(conn.loadAudioToSlot(1, 2, soundB, false), 0);
    ASSERT_EQ(conn.loadAudioToSlot(2, 1, soundB, false), 0);
    preset(1).setMeasuresIn(9);
    const std::vector<history::Change> all = kept().changes();
    ASSERT_EQ(all.size(), 4u);
    // Preset 1 as it was before its title changed: only preset 1 goes back, preset 2 keeps its load. The
    // preset's state since was made by this program, so the check names what changed since.
    history::PutBackOptions onlyOne;
    onlyOne.preset = 1;
    onlyOne.force = true;
    history::putBack(*recorder, all[0].id, "restore", "Put preset 1 back", onlyOne);
    EXPECT_EQ(card->peek(headerSector(1)), before->peek(headerSector(1)));
    EXPECT_NE(card->peek(headerSector(2)), before->peek(headerSector(2))) << "preset 2 keeps its load";
    EXPECT_EQ(preset(1).presetTitle, "Preset 1");
}

// ==== A history that cannot keep what a change replaces

struct BrokenStore {
    const char* name;
    std::function<void(const QString& folder)> breakIt;
    const char* says;
};

void PrintTo(const BrokenStore& b, std::ostream* os) {
    *os << b.name;
}

class Broken : public History, public ::testing::WithParamInterface<BrokenStore> {};

TEST_P(Broken, RefusesTheChangeWithTheCardUntouched) {
    auto card = recordedCard();
    watch(*card);
    ASSERT_EQ(conn.loadAudioToSlot(3, 1, soundA, false), 0); // the store exists and works
    const QString folder = kept().folder();
    recorder.reset();
    GetParam().breakIt(folder);
    watch(*card);
    const auto before = card->clone();
    card->clearWrites();
    EXPECT_EQ(conn.loadAudioToSlot(1, 1, soundB, false), -1);
    ASSERT_EQ(popups.shown.size(), 1u);
    EXPECT_TRUE(popups.shown[0].text.contains(GetParam().says)) << popups.shown[0].text.toStdString();
    EXPECT_TRUE(card->writes.empty());
    EXPECT_TRUE(card->sameContents(*before));
}

INSTANTIATE_TEST_SUITE_P(
    Stores, Broken,
    ::testing::Values(BrokenStore{"DamagedIndex",
                                  [](const QString& folder) {
                                      QFile index(folder + "/index.sqlite");
                                      ASSERT_TRUE(index.open(QIODevice::ReadWrite));
                                      index.seek(0);
                                      index.write(QByteArray(4096, 'x'));
                                      QFile::remove(folder + "/index.sqlite-wal");
                                      QFile::remove(folder + "/index.sqlite-shm");
                                  },
                                  "the card's history cannot be used"},
                      // Where blobs are written there is a file: as good as a disk that takes nothing.
                      BrokenStore{"NothingCanBeWritten",
                                  [](const QString& folder) {
                                      QDir(folder + "/blobs/tmp").removeRecursively();
                                      QFile f(folder + "/blobs/tmp");
                                      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                                  },
                                  "cannot be kept in the card's history"}),
    [](const auto& info) { return std::string(info.param.name); });

// The disk where the history lives fills up part-way through keeping what a change replaces: every file the
// history writes stops growing at `limit` bytes (the process's file size limit), which cuts the kept audio
// (some 80 KB here) at a different point for each limit. The change is refused with the card untouched, or,
// where everything fit, made and undoable; either way the history, opened afresh, lists no change whose
// kept audio it does not hold whole, and once there is room again the next change is kept and undone.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t limit) {
        struct sigaction ignore {};
        ignore.sa_handler =
            SIG_IGN; // writing past the limit then fails with EFBIG instead of ending the test
        sigaction(SIGXFSZ, &ignore, &oldAction_);
        getrlimit(RLIMIT_FSIZE, &old_);
        struct rlimit now = old_;
        now.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &now);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        sigaction(SIGXFSZ, &oldAction_, nullptr);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    struct rlimit old_ {};
    struct sigaction oldAction_ {};
};

TEST_F(History, ADiskFillingUpPartWayRefusesTheChangeAndTheHistoryClaimsNothingItDoesNotHold) {
    bool refusedOnce = false;
    for (const rlim_t limit :
         {rlim_t(4096), rlim_t(40 << 10), rlim_t(72 << 10), rlim_t(96 << 10), rlim_t(1 << 20)}) {
        SCOPED_TRACE("file size limit " + std::to_string(limit));
        recorder.reset(); // it watches the model that recordedCard() replaces
        auto card = recordedCard();
        watch(*card);
        const auto before = card->clone();
        popups.shown.clear();
        int result = 0;
        {
            const FileSizeLimit full(limit);
            result = conn.loadAudioToSlot(1, 1, soundB, false);
        }
        if (result != 0) {
            refusedOnce = true;
            EXPECT_TRUE(card->sameContents(*before)) << differences(*card, *before);
            ASSERT_EQ(popups.shown.size(), 1u);
            EXPECT_TRUE(popups.shown[0].text.contains("history")) << popups.shown[0].text.toStdString();
        }

        // Opened afresh, as the next program would: every blob a change names is there and reads whole.
        watch(*card);
        for (const history::Change& change : kept().changes())
            for (const history::Item& item : kept().replaced(change.id)) {
                if (item.kind != history::Item::Kind::Range || item.blob.isEmpty() ||
                    item.blob == history::ZEROS)
                    continue;
                ASSERT_TRUE(kept().blobs().has(item.blob))
                    << "change " << change.id << " names a missing blob";
                std::uint64_t bytes = 0;
                EXPECT_NO_THROW(for (const Bytes& chunk
                                     : kept().blobs().read(item.blob)) bytes += chunk.size())
                    << "change " << change.id;
                EXPECT_EQ(bytes, item.sectors * 512) << "change " << change.id;
            }

        // Room again: the load is kept, and undoing it gives the card as it was.
        const auto now = card->clone();
        popups.shown.clear();
        ASSERT_EQ(conn.loadAudioToSlot(1, 1, soundB, false), 0) << shownPopups();
        history::undo(*recorder, {});
        EXPECT_TRUE(card->sameContents(*now)) << differences(*card, *now);
    }
    EXPECT_TRUE(refusedOnce) << "no limit was small enough to refuse the change";
}

TEST_F(History, ADamagedBlobRefusesItsUndoAndLeavesTheOtherChangesUsable) {
    auto card = recordedCard();
    watch(*card);
    ASSERT_EQ(conn.loadAudioToSlot(1, 1, soundB, false), 0); // keeps loop 1 of preset 1
    const auto afterFirst = card->clone();
    ASSERT_EQ(conn.loadAudioToSlot(3, 1, soundB, false), 0); // keeps nothing: the loop was empty
    const auto afterSecond = card->clone();
    const std::vector<history::Change> all = kept().changes();
    ASSERT_EQ(all.size(), 2u);
    QString damaged;
    for (const history::Item& i : kept().replaced(all[0].id))
        if (i.kind == history::Item::Kind::Range) damaged = i.blob;
    ASSERT_FALSE(damaged.isEmpty());
    ASSERT_NE(damaged, history::ZEROS);
    {
        QFile blob(kept().folder() + "/blobs/" + damaged.left(2) + "/" + damaged + ".raw");
        ASSERT_TRUE(blob.open(QIODevice::ReadWrite));
        blob.resize(blob.size() / 2);
    }
    // The second change is undone as usual; the first is refused, and nothing is written.
    history::undo(*recorder, {});
    EXPECT_TRUE(card->sameContents(*afterFirst)) << differences(*card, *afterFirst);
    card->clearWrites();
    try {
        history::undo(*recorder, {});
        FAIL() << "undone from a damaged blob";
    } catch (const OperationError& e) {
        EXPECT_TRUE(e.text.contains("the card's history is damaged")) << e.text.toStdString();
    }
    EXPECT_TRUE(card->writes.empty());
    EXPECT_TRUE(card->sameContents(*afterFirst));
    EXPECT_FALSE(card->sameContents(*afterSecond));
}

// ==== Size

TEST_F(History, PruningKeepsTheLimitAndTheNewestChange) {
    auto card = recordedCard();
    // Room for the first change and half as much again.
    watch(*card);
    ASSERT_EQ(conn.loadAudioToSlot(1, 1, soundB, false), 0);
    const std::uint64_t limit = kept().diskSize() * 3 / 2;
    watch(*card, limit);
    std::unique_ptr<FakeSectorDevice> beforeLast;
    for (int i = 1; i < 4; ++i) {
        beforeLast = card->clone();
        ASSERT_EQ(conn.loadAudioToSlot(1, 1, i % 2 ? soundA : soundB, false), 0);
        EXPECT_LE(kept().diskSize(), limit) << "after change " << i + 1;
    }
    const std::vector<history::Change> all = kept().changes();
    ASSERT_FALSE(all.empty());
    EXPECT_LT(all.size(), 4u) << "older changes went";
    EXPECT_EQ(all.back().words, "Loaded a.wav into Preset 1 loop 1");
    // The newest is whole and undoable.
    history::undo(*recorder, {});
    EXPECT_TRUE(card->sameContents(*beforeLast)) << differences(*card, *beforeLast);
}

// ==== Lossless compression

TEST_F(History, KeptAudioIsCompressedLosslessly) {
    auto card = recordedCard();
    const auto before = card->clone();
    watch(*card);
    ASSERT_EQ(conn.loadAudioToSlot(1, 1, soundB, false), 0);
    kept().compress();
    QString blob;
    for (const history::Item& i : kept().replaced(kept().changes().back().id))
        if (i.kind == history::Item::Kind::Range) blob = i.blob;
    ASSERT_FALSE(blob.isEmpty());
    EXPECT_EQ(kept().blobs().format(blob), BlobStore::Format::Flac);
    history::undo(*recorder, {});
    EXPECT_TRUE(card->sameContents(*before)) << differences(*card, *before);
}

// Compression runs in a process or thread of its own, one at a time per history.
TEST_F(History, CompressionWaitsForNoOneAndLeavesAHistoryBeingCompressedElsewhereAlone) {
    auto card = recordedCard();
    const auto before = card->clone();
    watch(*card);
    ASSERT_EQ(conn.loadAudioToSlot(1, 1, soundB, false), 0);
    QString blob;
    for (const history::Item& i : kept().replaced(kept().changes().back().id))
        if (i.kind == history::Item::Kind::Range) blob = i.blob;
    ASSERT_FALSE(blob.isEmpty());
    const QString cardId = HistoryRecorder::cardIdOf(*conn.looper->looperData);
    {
        QLockFile elsewhere(kept().folder() + "/compress.lock");
        ASSERT_TRUE(elsewhere.tryLock(0));
        EXPECT_FALSE(history::compressHistory(store.path(), cardId));
        EXPECT_EQ(kept().blobs().format(blob), BlobStore::Format::Raw);
    }
    EXPECT_TRUE(history::compressHistory(store.path(), cardId));
    EXPECT_EQ(kept().blobs().format(blob), BlobStore::Format::Flac);
    history::undo(*recorder, {});
    EXPECT_TRUE(card->sameContents(*before)) << differences(*card, *before);
}

// ==== The history as the user sees it

TEST_F(History, TheListingSaysWhatBecameOfEachChange) {
    auto card = recordedCard();
    watch(*card);
    ASSERT_EQ(conn.loadAudioToSlot(1, 1, soundB, false), 0);
    ASSERT_EQ(conn.loadAudioToSlot(2, 1, soundB, false), 0);
    history::undo(*recorder, {});
    using S = history::State;
    auto states = [&] {
        std::vector<S> out;
        for (const history::Entry& e : history::listing(kept()))
            out.push_back(e.state);
        return out;
    };
    EXPECT_EQ(states(), (std::vector<S>{S::InEffect, S::Undone, S::InEffect}));
    history::redo(*recorder, {});
    EXPECT_EQ(states(), (std::vector<S>{S::InEffect, S::InEffect, S::Redone, S::InEffect}));
    kept().begin("load", "Loaded c.wav into Preset 4 loop 1", {});
    EXPECT_EQ(states().back(), S::CutOff);

    const QStringList table = history::tableLines(history::listing(kept()));
    ASSERT_EQ(table.size(), 6);
    EXPECT_TRUE(table[0].startsWith("CHANGE  TIME")) << table[0].toStdString();
    EXPECT_TRUE(
        table[2].contains(QRegularExpression("^ *2  \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d  2 +in effect +"
                                             "Loaded b.wav into Preset 2 loop 1$")))
        << table[2].toStdString();
    EXPECT_TRUE(table[3].contains("redone")) << table[3].toStdString();
    EXPECT_TRUE(table[5].contains("cut off")) << table[5].toStdString();
    const QJsonObject undo = history::toJson(history::listing(kept()))[2].toObject();
    EXPECT_EQ(undo["operation"].toString(), "undo");
    EXPECT_EQ(undo["undoes"].toInt(), 2);
    EXPECT_EQ(undo["state"].toString(), "redone");
    EXPECT_EQ(undo["presets"].toArray(), QJsonArray{2});
}

// A store at work, in this process or another, keeps its temporary files through another store's tidy; what
// a store that is gone left behind goes.
// Two programs with one history (two images laid out alike share it): the change one is making is not taken
// by the other for a change that was cut off; once its program is gone unfinished, it is.
TEST(CardHistoryTest, AChangeStillBeingMadeIsNotTakenForOneCutOff) {
    QTemporaryDir root;
    auto making = std::make_unique<history::CardHistory>(root.path(), QStringLiteral("card"));
    const qint64 id =
        making->begin(QStringLiteral("load"), QStringLiteral("Loaded a.wav into Verse loop 1"), {});
    history::CardHistory other(root.path(), QStringLiteral("card"));
    EXPECT_FALSE(other.unfinished()) << "a change under way elsewhere";
    EXPECT_FALSE(making->unfinished()) << "its own change under way";

    making->finish(id, {});
    EXPECT_FALSE(other.unfinished());

    const qint64 cut = making->begin(QStringLiteral("swap"), QStringLiteral("Swapped presets 1 and 2"), {});
    making.reset(); // the program ends part-way
    const std::optional<history::Change> found = other.unfinished();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->id, cut);
    EXPECT_EQ(history::CardHistory(root.path(), QStringLiteral("card")).unfinished()->id, cut);
}

TEST(BlobStoreTest, TidyingLeavesAStoreAtWorkAlone) {
    QTemporaryDir dir;
    auto once = [](Bytes b) -> Generator<Bytes> { co_yield std::move(b); };
    BlobStore atWork(dir.path());
    atWork.put(once(Bytes(512, 1)));
    QStringList working = QDir(dir.path() + "/tmp").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(working.size(), 1);
    QFile inFlight(dir.path() + "/tmp/" + working[0] + "/half-written");
    ASSERT_TRUE(inFlight.open(QIODevice::WriteOnly));
    inFlight.close();
    QDir().mkpath(dir.path() + "/tmp/left-by-a-crash");
    QFile(dir.path() + "/tmp/left-by-a-crash/blob").open(QIODevice::WriteOnly);

    BlobStore(dir.path()).tidy();
    EXPECT_TRUE(inFlight.exists());
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/tmp/left-by-a-crash"));
    const Bytes more(512, 2);
    EXPECT_EQ(atWork.put(once(more)).digest, BlobStore::digestOf(more)) << "the store at work still puts";
}

TEST(BlobStoreTest, SamplesBeyond24BitsStayRawAndEveryBlobReadsBackExactly) {
    QTemporaryDir dir;
    BlobStore store(dir.path());
    auto once = [](Bytes b) -> Generator<Bytes> { co_yield std::move(b); };
    Bytes quiet(64 * 512), loud(64 * 512);
    for (std::size_t i = 0; i < quiet.size(); i += 4) {
        writeBE32(quiet.data() + i, std::uint32_t(std::int32_t((i * 7919) % 16000000) - 8000000));
        writeBE32(loud.data() + i, std::uint32_t(std::int32_t(i * 7919)));
    }
    const BlobStore::Stored q = store.put(once(quiet)), l = store.put(once(loud));
    EXPECT_EQ(store.put(once(quiet)).digest, q.digest) << "the same bytes are one blob";
    EXPECT_TRUE(store.compress(q.digest));
    EXPECT_FALSE(store.compress(l.digest)) << "beyond 24 bits";
    EXPECT_EQ(store.format(q.digest), BlobStore::Format::Flac);
    EXPECT_EQ(store.format(l.digest), BlobStore::Format::Raw);
    for (const auto& [digest, bytes] : {std::pair{q.digest, quiet}, std::pair{l.digest, loud}}) {
        Bytes back;
        for (auto chunks = store.read(digest); auto c = chunks.next();)
            back.insert(back.end(), c->begin(), c->end());
        EXPECT_EQ(back, bytes);
    }
    EXPECT_LT(store.diskSize(q.digest), quiet.size());
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
