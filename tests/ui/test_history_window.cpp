// The card's history in the main window, on card images: a load over a recorded loop undone with Ctrl+Z gives
// the card back byte for byte and the panel the old loop, Ctrl+Shift+Z gives the load again; a preset changed
// behind the window's back is written over only after "Restore Anyway"; the History window puts a change
// back; the erase confirmation; Keep History off records nothing; a history that cannot be opened refuses
// every change; a change cut off in an earlier run is put back when the card is opened; the kept audio is
// compressed in the background; File > Check Card... on sound and damaged cards.
#include "CardCheckFlow.h"
#include "CardHistory.h"
#include "CardImage.h"
#include "HistoryCompressor.h"
#include "HistoryFlow.h"
#include "HistoryListing.h"
#include "HistoryRecorder.h"
#include "HistoryWindow.h"
#include "InGerman.h"
#include "LController.h"
#include "LMainWindow.h"
#include "LPresetAudioWidget.h"
#include "LoopOverviewWidget.h"
#include "LooperConnection.h"
#include "PresetBox.h"
#include "TestDialogs.h"
#include "WindowTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

// Drives a real main window on a small formatted card image and judges most results by a digest of
// the whole image taken before and after. useCard builds and connects the image, showWindow puts a
// window on it, and the tests then act through panels, shortcuts and menu actions. tamper and
// damageHeader open the same image a second time, so what they write never passes the window's
// recorder. Dialogs are answered by callbacks in dialogs, which have to be set before the action
// that raises them, while message boxes collect in popups. Settings and history live in a folder
// made anew for each test.
constexpr std::uint64_t MiB = CardImage::MiB;
// Slots count from 0 and the tests use presets 1 to 3, so loops over the presets run while preset
// < SLOTS.
constexpr std::uint32_t SLOTS = 4;
constexpr std::uint32_t SLOT_MB = 16;

// Gives a slot a title and `sectors` sectors of 24-bit audio in loop 1 (a pattern of `seed`), written
// straight onto the image.
void putPreset(const CardImage& card, int slot, const std::string& title, std::uint64_t sectors, int seed) {
    auto disk = card.open();
    if (!disk->isFormatted()) throw std::runtime_error("not a card");
    // The header is read, changed and written back whole, so fields not named here keep what
    // formatting gave them.
    NamedItems h = disk->getSlotHeader(std::size_t(slot));
    Bytes name(title.begin(), title.end());
    // The name field is exactly 16 bytes: "Verse" becomes 5 letters and 11 zero bytes, and a
    // longer title would be cut.
    name.resize(16, 0);
    h["SlotName"] = name;
    h.bits("Flags").set("AudioRec", 1);
    NamedItems& loop = h.rec("Loop").at(0).rec();
    loop["BasePosition"] = 1u;
    // Length counts samples, not sectors: a sector of 512 bytes holds 128 samples of 4 bytes. The
    // 300 sectors of "Verse" give 38400, the number later tests look for as 300u * 128.
    loop["Length"] = std::uint32_t(sectors * 128);
    disk->writeSlotHeader(std::size_t(slot), h);
    Bytes audio(sectors * 512);
    for (std::size_t i = 0; i < audio.size() / 4; ++i) {
        // The remainder lies in 0 to 2^23 - 1, and taking off 2^22 centres it: -4194304 to
        // 4194303, well inside signed 24 bits. The seed shifts the pattern, so presets differ from
        // the first sample on: seed 1 starts at 104729 - 4194304 = -4089575, seed 2 at 209458 -
        // 4194304 = -3984846.
        const std::int32_t sample =
            std::int32_t((i * 7919 + std::size_t(seed) * 104729) % (1 << 23)) - (1 << 22);
        writeBE32(audio.data() + i * 4, std::uint32_t(sample));
    }
    disk->writeRawSectors(disk->getBaseAddress(std::size_t(slot), 1)->start, audio);
    disk->closeDisk();
}

// Changes the card behind the window's back: `edit` gets the slot's header, `audio` (when set) overwrites the
// first sector of loop 1.
void tamper(const CardImage& card, int slot, const std::function<void(NamedItems&)>& edit,
            bool audio = false) {
    // A second opening of the image the window is using. The write does not go through the
    // looper's cardWrite, so its observer hears nothing and the history's idea of the card falls
    // behind.
    auto disk = card.open();
    disk->device().setSafeToWrite(true);
    NamedItems h = disk->getSlotHeader(std::size_t(slot));
    // An empty function tests as false, so a caller that wants just the audio changed passes {}
    // and the header is left as it is.
    if (edit) {
        edit(h);
        disk->writeSlotHeader(std::size_t(slot), h);
    }
    // One sector of 0x55 bytes is enough to make the loop differ from what the history last saw
    // there. Its length and header stay the same, so the difference shows in the audio alone.
    if (audio) disk->writeRawSectors(disk->getBaseAddress(std::size_t(slot), 1)->start, Bytes(512, 0x55));
    // Flushed before closing, because the callers take a digest of the image file straight
    // afterwards.
    disk->flush();
    disk->closeDisk();
}

// SHA-1 over the entire image file, read in pieces from the device. Equal digests therefore mean
// that headers, audio and everything between them are the same, not just the loop under test. A
// file that cannot be opened gives an empty array.
QByteArray digestOf(const CardImage& card) {
    QFile f(QString::fromStdString(card.path()));
    if (!f.open(QIODevice::ReadOnly)) return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(&f);
    return hash.result();
}

// Writes a stereo 16-bit sine of 440 Hz at 44100 Hz; 0.5 seconds make 22050 frames. Returns the
// path, or an empty string when SoX does not start, takes longer than a minute or ends with an
// error, which initTestCase turns into a failure.
QString makeTone(const QString& dir, const QString& name, double seconds) {
    const QString path = dir + QLatin1Char('/') + name;
    QProcess sox;
    sox.start(QStringLiteral("sox"),
              {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("44100"), QStringLiteral("-b"),
               QStringLiteral("16"), QStringLiteral("-c"), QStringLiteral("2"), path, QStringLiteral("synth"),
               QString::number(seconds), QStringLiteral("sine"), QStringLiteral("440"),
               QStringLiteral("gain"), QStringLiteral("-3")});
    if (!sox.waitForFinished(60000) || sox.exitCode() != 0) return QString();
    return path;
}

// Passes everything on to the recorder but the ends of changes: the history of a program that did not live
// to see its write finish.
class CutOff : public CardWrite::Observer {
  public:
    // Holds a reference, not ownership: the recorder has to outlive this object, and this object
    // has to be taken off cardWrite before it goes.
    explicit CutOff(HistoryRecorder& r) : r_(r) {}
    void replacing(const cardwrite::Replaced& replaced, const cardwrite::Description& what) override {
        r_.replacing(replaced, what);
    }
    // The one call that is swallowed. The recorder has been told what is being replaced but never
    // that the write ended, so the change stays unfinished in the history although the card holds
    // all of it.
    void written(const cardwrite::Left&, bool) override {}
    void groupBegins(const cardwrite::Description& what) override { r_.groupBegins(what); }
    // Passed on like keptCopy below, so that the write treats this observer as it would the
    // recorder itself and the old audio is really kept; without it there would be nothing to put
    // back.
    bool keepsCopies() const override { return r_.keepsCopies(); }
    std::function<Generator<Bytes>()> keptCopy(std::uint64_t start, std::uint64_t sectors) override {
        return r_.keptCopy(start, sectors);
    }

  private:
    HistoryRecorder& r_;
};

} // namespace

// Qt Test runs initTestCase once, then init, a test and cleanup for each test or data row. The
// tone and its folder are shared by the whole run; the card, the window, the settings and the
// history are new each time, so tests do not depend on each other's order.
class HistoryWindowTest : public QObject {
    Q_OBJECT

  private:
    // Holds settings and history of one test. Replaced in init, when cleanup of the previous test
    // has already closed the window that used the old folder.
    std::unique_ptr<QTemporaryDir> home;
    // Lives for the whole run, because the tone lies in it and the connection uses it as its
    // temporary folder.
    std::unique_ptr<QTemporaryDir> sounds;
    QString tone;
    // Declared before the window, so that should both still exist at the end, the window is
    // destroyed first and the image it uses after it.
    std::unique_ptr<CardImage> card;
    std::unique_ptr<LMainWindow> window;
    // Title and text of each message box since init or the last clear. Tests that expect none
    // check that it is empty and print popupsText when it is not.
    std::vector<std::pair<QString, QString>> popups;
    TestDialogs dialogs;

    // A card with preset 1 "Verse" (300 sectors in loop 1), preset 2 "Chorus" (100 sectors) and preset 3
    // empty, opened as start-up opens it.
    LooperHW* useCard() {
        // Four slots of 16 MB and one spare MiB on top of the partition's own bytes: 4 * 16 + 1 =
        // 65 MiB. Small enough for digestOf to read the whole image several times in a test.
        card = std::make_unique<CardImage>(
            CardImage::formatted(CardImage::PARTITION_BYTES + (SLOTS * SLOT_MB + 1) * MiB, SLOTS, SLOT_MB));
        putPreset(*card, 1, "Verse", 300, 1);
        putPreset(*card, 2, "Chorus", 100, 2);
        return connection.selectCard(QString::fromStdString(card->path()));
    }
    LMainWindow* showWindow(LooperHW* looper, bool keepHistory = true) {
        // Written before the window is made, since the window takes the setting up as it opens.
        // Setting it later would leave the recorder as the old value had it.
        QSettings().setValue(QLatin1String(HistoryFlow::KEEP_SETTING), keepHistory);
        window = std::make_unique<LMainWindow>(looper);
        // What the window does once it has opened.
        QCoreApplication::processEvents();
        return window.get();
    }
    LMainWindow* open(bool keepHistory = true) { return showWindow(useCard(), keepHistory); }

    // Loads the tone into loop 1 of a preset through its panel, as a drop would.
    void loadTone(LMainWindow* w, int preset) {
        // Loading asks for the volume first, so the dialog is accepted here, and the answer is
        // withdrawn afterwards so that it serves this load alone. The load is finished when
        // loadLoop returns; the tests take their digests right after it.
        dialogs.onVolume = [](VolumeDialog&) { return int(QDialog::Accepted); };
        w->boxOf(preset)->audioWidget->toLoop1Load->loadLoop(tone);
        dialogs.onVolume = {};
    }
    // Taken from the data of the looper in the window, so a window has to be open when this or
    // keptHistory is called.
    QString cardId() { return HistoryRecorder::cardIdOf(*window->looper->looperData); }
    std::unique_ptr<history::CardHistory> keptHistory() {
        // A second view of the history on disk, apart from the window's recorder: it shows what
        // was really stored.
        return std::make_unique<history::CardHistory>(history::CardHistory::defaultRoot(), cardId());
    }
    // Presses the keys as the user would, on the active window.
    void press(const QKeySequence& keys) {
        // Shortcuts go to the active window, so the keys are sent once activation has come
        // through. When it does not, QVERIFY records the failure and leaves this helper, not the
        // test that called it.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::keySequence(window.get(), keys);
    }
    QString popupsText() const {
        QStringList out;
        for (const auto& [title, text] : popups)
            out << title + QStringLiteral(": ") + text;
        return out.join(QLatin1Char('\n'));
    }

    // Spoils the checksum of a preset's header on the card, behind the window's back.
    void damageHeader(int preset) {
        auto disk = card->open();
        disk->device().setSafeToWrite(true);
        // The header names its own sector in ThisAddress, which is where the raw sector is read
        // and written back.
        const std::uint64_t at = disk->getSlotHeader(preset).u32("ThisAddress");
        Bytes sector = disk->readRawSectors(at, 1);
        // Flipping all eight bits changes the byte whatever it held. The sector goes back raw and
        // not through writeSlotHeader as in tamper, so the stored checksum no longer fits the
        // contents.
        sector[40] ^= 0xFF;
        disk->writeRawSectors(at, sector);
        disk->flush();
        disk->closeDisk();
    }

  private slots:
    void initTestCase() {
        controller.setApplication(qobject_cast<QApplication*>(QCoreApplication::instance()));
        // Set once for all tests; init empties the list it fills.
        dialogs.onPopup = [this](const QString& t, const QString& x) { popups.emplace_back(t, x); };
        sounds = std::make_unique<QTemporaryDir>();
        QVERIFY(sounds->isValid());
        connection.tmpdir = sounds->path();
        // The program loads audio through SoX as well, so its path is set before any test, and a
        // computer without it fails here with a clear message instead of in each load.
        connection.soxPath = QStandardPaths::findExecutable(QStringLiteral("sox"));
        QVERIFY2(!connection.soxPath.isEmpty(), "SoX must be installed for these tests");
        tone = makeTone(sounds->path(), QStringLiteral("tone.wav"), 0.5);
        QVERIFY(!tone.isEmpty());
    }

    // Each test keeps its history and its settings in a folder of its own.
    void init() {
        home = std::make_unique<QTemporaryDir>();
        QVERIFY(home->isValid());
        // The history's default root follows this variable, so it is set before a test opens a
        // window or asks for defaultRoot. The history then lies under data/vorendal/history in the
        // test's folder and never in the user's own.
        qputenv("XDG_DATA_HOME", QFile::encodeName(home->filePath(QStringLiteral("data"))));
        // The path holds for QSettings objects made after the call, so it comes before the clear
        // below, which would otherwise empty the user's real settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           home->filePath(QStringLiteral("settings")));
        QSettings().clear();
        popups.clear();
    }

    // Runs after a failed test too. What closeWindowAndCard reports as unexpected fails the test
    // even when its own checks passed.
    void cleanup() {
        const QStringList unexpected = closeWindowAndCard(window, card, dialogs);
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char('\n'))));
    }

    void undoAndRedoALoadOverARecordedLoop() {
        LMainWindow* w = open();
        HistoryFlow& flow = *w->historyFlow;
        QVERIFY(!flow.undoAction->isEnabled());
        QCOMPARE(flow.undoAction->text(), QStringLiteral("&Undo"));
        QCOMPARE(flow.redoAction->text(), QStringLiteral("&Redo"));
        LoopOverviewWidget* strip = w->boxOf(1)->loopOverviews[0];
        // The overview becomes ready some time after the window opens, so the test waits for it
        // before copying what it will compare with.
        QTRY_VERIFY(strip->state() == LoopOverviewWidget::State::Ready);
        const LoopOverview oldOverview = strip->overview();
        const QString oldDuration = strip->durationLabel->text();
        const QByteArray before = digestOf(*card);

        loadTone(w, 1);
        const QByteArray after = digestOf(*card);
        QVERIFY(after != before);
        QVERIFY2(popups.empty(), qPrintable(popupsText()));
        // The action names the change it would undo, with file, preset and loop. The same words
        // come back on Redo after the undo.
        QCOMPARE(flow.undoAction->text(), QStringLiteral("&Undo \"Loaded tone.wav into Verse loop 1\""));
        QVERIFY(flow.undoAction->isEnabled());
        QVERIFY(!flow.redoAction->isEnabled());

        press(QKeySequence::Undo);
        QCOMPARE(digestOf(*card), before);
        QVERIFY2(popups.empty(), qPrintable(popupsText()));
        // The panel, and so the preview, has the old loop again.
        strip = w->boxOf(1)->loopOverviews[0];
        QCOMPARE(strip->durationLabel->text(), oldDuration);
        QTRY_VERIFY(strip->state() == LoopOverviewWidget::State::Ready);
        QVERIFY(strip->overview().frames == oldOverview.frames);
        QVERIFY(strip->overview().columns == oldOverview.columns);
        // The data in memory has to go back along with the card: a window still holding the length
        // of the tone would show and save the wrong loop.
        QCOMPARE(w->looper->Presets[1]->slotData->rec("Loop").at(0).rec().u32("Length"), 300u * 128);
        QCOMPARE(flow.redoAction->text(), QStringLiteral("&Redo \"Loaded tone.wav into Verse loop 1\""));
        QVERIFY(flow.redoAction->isEnabled());

        // Redo gives the exact image that followed the load, and with nothing left to redo the
        // action is off again.
        press(QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
        QCOMPARE(digestOf(*card), after);
        QVERIFY(!flow.redoAction->isEnabled());
        QVERIFY2(popups.empty(), qPrintable(popupsText()));
    }

    // Rows cover both kinds of outside change and both answers. The refusal is tried with the
    // audio changed, the overwriting with each kind.
    void undoOfAPresetChangedBehindTheWindowsBack_data() {
        QTest::addColumn<bool>("header"); // the header changed, or else the loop's audio
        QTest::addColumn<bool>("restoreAnyway");
        QTest::newRow("audio changed, cancelled") << false << false;
        QTest::newRow("audio changed, Restore Anyway") << false << true;
        QTest::newRow("header changed, Restore Anyway") << true << true;
    }
    void undoOfAPresetChangedBehindTheWindowsBack() {
        QFETCH(bool, header);
        QFETCH(bool, restoreAnyway);
        LMainWindow* w = open();
        const QByteArray before = digestOf(*card);
        loadTone(w, 1);
        // Both changes come after the load, so the card no longer holds what the history recorded
        // as the load's result. That mismatch is what makes the undo ask.
        if (header) {
            tamper(*card, 1, [](NamedItems& h) { h["MidiBeatsPerMeasure"] = 7u; });
        } else {
            tamper(*card, 1, {}, true);
        }
        // Taken after the outside change: cancelling must leave exactly this, and redoing a forced
        // undo must bring it back.
        const QByteArray changed = digestOf(*card);
        Dialogs::Question asked;
        int questions = 0;
        dialogs.onQuestion = [&](const Dialogs::Question& q) {
            asked = q;
            ++questions;
            return restoreAnyway ? QMessageBox::Yes : QMessageBox::Cancel;
        };

        press(QKeySequence::Undo);

        // One question for the whole undo, even though a load replaces both the header and the
        // audio.
        QCOMPARE(questions, 1);
        QCOMPARE(asked.title, QStringLiteral("Undo"));
        QVERIFY2(asked.text.startsWith(QStringLiteral(
                     "Preset 1 \"Verse\" changed on the card since \"Loaded tone.wav into Verse loop 1\"")),
                 qPrintable(asked.text));
        QCOMPARE(asked.buttonTexts[QMessageBox::Yes], QStringLiteral("Restore Anyway"));
        // Enter or Escape must not write over what the looper recorded, so Cancel is the default.
        QCOMPARE(asked.defaultButton, QMessageBox::Cancel);
        QVERIFY2(popups.empty(), qPrintable(popupsText()));
        if (!restoreAnyway) {
            QCOMPARE(digestOf(*card), changed);
            // Cancelling does not use up the change: it can still be undone later.
            QVERIFY(w->historyFlow->undoAction->isEnabled());
            return;
        }
        // The undo takes the outside change away as well, and the image is again the one from
        // before the load.
        QCOMPARE(digestOf(*card), before);
        // Restoring anyway is an undo like any other: redone, the card holds what the looper left again.
        dialogs.onQuestion = {};
        QVERIFY(w->historyFlow->redoAction->isEnabled());
        press(QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
        QCOMPARE(digestOf(*card), changed);
    }

    void historyWindowPutsAChangeBack() {
        LMainWindow* w = open();
        const QByteArray before = digestOf(*card);
        loadTone(w, 2);
        const QByteArray afterFirst = digestOf(*card);
        loadTone(w, 1);
        w->historyFlow->historyAction->trigger();
        HistoryWindow* shown = w->historyFlow->historyWindow();
        QVERIFY(shown && shown->isVisible());
        QCOMPARE(shown->windowTitle(), QStringLiteral("Card History"));
        QTreeWidget* list = shown->list;
        // Rows run from oldest to newest: the load into Chorus is row 0 and the load into Verse
        // row 1, and what is put back later is added below.
        QCOMPARE(list->topLevelItemCount(), 2);
        QCOMPARE(list->topLevelItem(0)->text(HistoryWindow::WHAT),
                 QStringLiteral("Loaded tone.wav into Chorus loop 1"));
        QCOMPARE(list->topLevelItem(0)->text(HistoryWindow::PRESETS), QStringLiteral("2"));
        QCOMPARE(list->topLevelItem(0)->text(HistoryWindow::STATE), QStringLiteral("in effect"));
        // The newest is selected.
        QCOMPARE(list->currentItem(), list->topLevelItem(1));

        // The first change put back: preset 2 as before it, preset 1 as the second change left it.
        list->setCurrentItem(list->topLevelItem(0));
        shown->putBackButton->click();
        QVERIFY2(popups.empty(), qPrintable(popupsText()));
        // Putting back is recorded as a change of its own, so there are now three rows.
        QCOMPARE(list->topLevelItemCount(), 3);
        QCOMPARE(list->topLevelItem(2)->text(HistoryWindow::WHAT),
                 QStringLiteral("Put back as before \"Loaded tone.wav into Chorus loop 1\""));
        // The load into Verse is still on the card, so the image differs from the state after the
        // first load alone.
        QVERIFY(digestOf(*card) != afterFirst);
        // Then the second one: the card is as it was before both.
        list->setCurrentItem(list->topLevelItem(1));
        shown->putBackButton->click();
        QCOMPARE(digestOf(*card), before);
        QVERIFY2(popups.empty(), qPrintable(popupsText()));
        QCOMPARE(w->looper->Presets[2]->slotData->rec("Loop").at(0).rec().u32("Length"), 100u * 128);
    }

    // The wording has to match what is true: with the history on, the question points to Undo, and
    // without it, it says that the audio is gone for good.
    void eraseConfirmation_data() {
        QTest::addColumn<bool>("keepHistory");
        QTest::addColumn<QString>("text");
        QTest::newRow("history on") << true << "Edit > Undo brings the audio back.\nERASE Verse?";
        QTest::newRow("history off") << false << "THIS CANNOT BE UNDONE!\nERASE Verse?";
    }
    void eraseConfirmation() {
        QFETCH(bool, keepHistory);
        QFETCH(QString, text);
        LMainWindow* w = open(keepHistory);
        Dialogs::Question asked;
        dialogs.onQuestion = [&](const Dialogs::Question& q) {
            asked = q;
            return QMessageBox::Yes;
        };
        const QByteArray before = digestOf(*card);
        w->boxOf(1)->eraseButton->click();
        QCOMPARE(asked.text, text);
        // No is the default with or without a history.
        QCOMPARE(asked.defaultButton, QMessageBox::No);
        // With its audio erased, loop 1 has nothing to save, so the button is off; after the undo
        // it is on again.
        QVERIFY(!w->boxOf(1)->audioWidget->fromLoop1Save->isEnabled());
        QCOMPARE(w->historyFlow->undoAction->isEnabled(), keepHistory);
        if (!keepHistory) return;
        QCOMPARE(w->historyFlow->undoAction->text(),
                 QStringLiteral("&Undo \"Erased the audio of preset 1 \"Verse\"\""));
        press(QKeySequence::Undo);
        QCOMPARE(digestOf(*card), before);
        QVERIFY(w->boxOf(1)->audioWidget->fromLoop1Save->isEnabled());
    }

    void keepHistoryOffRecordsNothing_data() {
        QTest::addColumn<bool>("switchedOffInTheWindow");
        QTest::newRow("off when the window opens") << false;
        QTest::newRow("switched off in the window") << true;
    }
    void keepHistoryOffRecordsNothing() {
        QFETCH(bool, switchedOffInTheWindow);
        // The row that switches off in the window opens with the history on, the other one with it
        // off, so the flag serves as both.
        LMainWindow* w = open(switchedOffInTheWindow);
        HistoryFlow& flow = *w->historyFlow;
        int kept = 0;
        if (switchedOffInTheWindow) {
            // One load recorded while the history is still on. It has to stay the single change
            // there after the later load.
            loadTone(w, 2);
            kept = 1;
            QVERIFY(flow.keepHistoryAction->isChecked());
            flow.keepHistoryAction->setChecked(false);
        }
        QVERIFY(!flow.keepHistoryAction->isChecked());
        QCOMPARE(QSettings().value(QLatin1String(HistoryFlow::KEEP_SETTING)).toBool(), false);
        // Switching off takes the recorder away and also clears the observer on cardWrite, so
        // later writes have nobody to report to.
        QVERIFY(!flow.recorder());
        QVERIFY(!w->looper->cardWrite.observer());

        loadTone(w, 1);
        QVERIFY2(popups.empty(), qPrintable(popupsText()));
        // Shows that the load really happened: the length is no longer the 38400 samples of
        // "Verse".
        QVERIFY(w->looper->Presets[1]->slotData->rec("Loop").at(0).rec().u32("Length") != 300u * 128);
        QVERIFY(!flow.undoAction->isEnabled());
        QCOMPARE(flow.undoAction->text(), QStringLiteral("&Undo"));
        QVERIFY(!flow.historyAction->isEnabled());
        const QString root = history::CardHistory::defaultRoot();
        // With the history off from the start, not even a history for this card is created.
        // Switched off later, the existing one is kept with its one change.
        QCOMPARE(history::CardHistory::exists(root, cardId()), switchedOffInTheWindow);
        if (switchedOffInTheWindow) QCOMPARE(int(keptHistory()->changes().size()), kept);
    }

    void sizeLimitIsAskedAndKept_data() {
        QTest::addColumn<int>("answer"); // MB; -1: cancelled
        QTest::newRow("512 MB") << 512;
        QTest::newRow("0, the default") << 0;
        QTest::newRow("cancelled") << -1;
    }
    void sizeLimitIsAskedAndKept() {
        QFETCH(int, answer);
        // Set before the window opens, so that its first recorder starts with 64 MB and each
        // answer can be told from it.
        QSettings().setValue(QLatin1String(HistoryFlow::LIMIT_SETTING), 64);
        LMainWindow* w = open();
        HistoryFlow& flow = *w->historyFlow;
        QCOMPARE(flow.recorder()->limit(), std::uint64_t(64) * MiB);
        Dialogs::NumberQuestion asked;
        dialogs.onNumber = [&](const Dialogs::NumberQuestion& q) -> std::optional<int> {
            asked = q;
            // No value stands for a cancelled dialog, which is different from 0: cancelling keeps
            // the 64, while 0 asks for the default.
            if (answer < 0) return std::nullopt;
            return answer;
        };
        flow.sizeLimitAction->trigger();
        QCOMPARE(asked.title, QStringLiteral("History Size Limit"));
        QCOMPARE(asked.value, 64);
        QCOMPARE(asked.minimum, 0);
        const std::uint64_t limit = flow.recorder()->limit();
        if (answer == 0) {
            // The default: 4 GiB, or a tenth of the free space (which other programs change meanwhile).
            QVERIFY(limit > 0 && limit <= (std::uint64_t(4) << 30) && limit != 64 * MiB);
        } else {
            // 512 gives 512 MiB, and cancelled stays at 64 MiB.
            QCOMPARE(limit, std::uint64_t(answer < 0 ? 64 : answer) * MiB);
        }
        QVERIFY(flow.recorder()->usable());
        // The setting holds the answer as given, so 0 is stored as 0 and not as the size worked
        // out from it.
        QCOMPARE(QSettings().value(QLatin1String(HistoryFlow::LIMIT_SETTING)).toInt(),
                 answer < 0 ? 64 : answer);
        // The new recorder watches the card: a load is still undoable.
        loadTone(w, 1);
        QVERIFY(flow.undoAction->isEnabled());
        QVERIFY2(popups.empty(), qPrintable(popupsText()));
    }

    // A history that cannot be opened: said at once, and every change refused until it is switched off.
    void unusableHistoryRefusesChanges() {
        QVERIFY(QDir().mkpath(home->filePath(QStringLiteral("data/vorendal"))));
        // A plain file where the history's folder should be: the folder cannot be made, so the
        // history cannot be opened.
        QFile blocker(home->filePath(QStringLiteral("data/vorendal/history")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        LMainWindow* w = open();
        QCOMPARE(int(popups.size()), 1);
        QCOMPARE(popups[0].first, QStringLiteral("Card History Unavailable"));
        QVERIFY2(popups[0].second.contains(QStringLiteral("switch it off: Edit > Keep History")),
                 qPrintable(popups[0].second));
        const QByteArray before = digestOf(*card);
        popups.clear();
        loadTone(w, 1);
        // The change is refused before anything reaches the card. A change made without its old
        // contents kept could not be undone.
        QCOMPARE(digestOf(*card), before);
        QCOMPARE(int(popups.size()), 1);
        QVERIFY2(popups[0].second.contains(QStringLiteral("history")), qPrintable(popups[0].second));

        popups.clear();
        // Switching the history off is the way out that the message names, and the same load then
        // goes through without a word.
        w->historyFlow->keepHistoryAction->setChecked(false);
        loadTone(w, 1);
        QVERIFY2(popups.empty(), qPrintable(popupsText()));
        QVERIFY(digestOf(*card) != before);
    }

    void aChangeCutOffIsPutBackWhenTheCardIsOpened() {
        LooperHW* looper = useCard();
        const QByteArray before = digestOf(*card);
        {
            // Recorder and CutOff live in a block of their own, so both are gone, as after the end
            // of a program, before the window opens the same history.
            auto recorder = HistoryRecorder::attach(*looper, history::CardHistory::defaultRoot());
            CutOff dying(*recorder);
            // Takes the recorder's place as observer, and is removed below before it is destroyed,
            // so that the looper is not left with a dangling pointer.
            looper->cardWrite.setObserver(&dying);
            // The write itself succeeds, hence 0 and a changed card. What is missing is the
            // history's note that it ended.
            QCOMPARE(connection.loadAudioToSlot(1, 1, tone, false), 0);
            looper->cardWrite.setObserver(nullptr);
        }
        QVERIFY(digestOf(*card) != before);
        Dialogs::Question asked;
        // Set before the window is shown, because the question comes while it opens.
        dialogs.onQuestion = [&](const Dialogs::Question& q) {
            asked = q;
            return QMessageBox::Yes;
        };
        LMainWindow* w = showWindow(looper);
        QTRY_COMPARE(asked.title, QStringLiteral("Change Cut Off"));
        QVERIFY2(asked.text.contains(
                     QStringLiteral("\"Loaded tone.wav into Verse loop 1\", was cut off part-way")),
                 qPrintable(asked.text));
        QCOMPARE(asked.defaultButton, QMessageBox::Yes);
        QCOMPARE(digestOf(*card), before);
        QVERIFY2(popups.empty(), qPrintable(popupsText()));
        // The window shows the old loop and not the tone it was opened over, so putting back has
        // refreshed its data as well.
        QCOMPARE(w->looper->Presets[1]->slotData->rec("Loop").at(0).rec().u32("Length"), 300u * 128);
        // The putting back is a change of its own that undid the cut one: the next opening asks nothing.
        const auto kept = keptHistory();
        const std::vector<history::Entry> entries = history::listing(*kept);
        QCOMPARE(int(entries.size()), 2);
        QCOMPARE(entries[0].state, history::State::CutOff);
        // The second entry points at the cut one through its id. That link settles it, and so Redo
        // can offer the load again.
        QCOMPARE(entries[1].change.undoes, entries[0].change.id);
        QVERIFY(!kept->unfinished());
        QCOMPARE(w->historyFlow->redoAction->text(),
                 QStringLiteral("&Redo \"Loaded tone.wav into Verse loop 1\""));
    }

    void keptAudioIsCompressedInTheBackground() {
        LMainWindow* w = open();
        QSignalSpy idle(&w->historyFlow->compressor(), &HistoryCompressor::idle);
        loadTone(w, 1);
        QVERIFY(idle.wait(60000));
        auto kept = keptHistory();
        QString blob;
        // Looks through what the newest change, the load, replaced. Header items and ranges with
        // an empty blob or ZEROS are passed over; what remains is the old audio of loop 1.
        for (const history::Item& i : kept->replaced(kept->changes().back().id))
            if (i.kind == history::Item::Kind::Range && !i.blob.isEmpty() && i.blob != history::ZEROS)
                blob = i.blob;
        QVERIFY(!blob.isEmpty());
        QCOMPARE(kept->blobs().format(blob), BlobStore::Format::Flac);
        // What was kept still puts the loop back.
        const QByteArray after = digestOf(*card);
        // The undo now has to read the old audio back from its FLAC form.
        press(QKeySequence::Undo);
        QVERIFY(digestOf(*card) != after);
        QCOMPARE(w->looper->Presets[1]->slotData->rec("Loop").at(0).rec().u32("Length"), 300u * 128);
    }

    // Audio an earlier run kept and did not compress (it was closed first) is compressed once the card opens.
    void audioLeftRawByAnEarlierRunIsCompressedWhenTheCardOpens() {
        LooperHW* looper = useCard();
        QString blob;
        {
            // Just a recorder and no window, so no compressor runs and the audio stays raw, which
            // is checked before the block ends and the recorder closes.
            auto recorder = HistoryRecorder::attach(*looper, history::CardHistory::defaultRoot());
            QCOMPARE(connection.loadAudioToSlot(1, 1, tone, false), 0);
            history::CardHistory& kept = recorder->history();
            for (const history::Item& i : kept.replaced(kept.changes().back().id))
                if (i.kind == history::Item::Kind::Range && !i.blob.isEmpty() && i.blob != history::ZEROS)
                    blob = i.blob;
            QVERIFY(!blob.isEmpty());
            QCOMPARE(kept.blobs().format(blob), BlobStore::Format::Raw);
        }
        // Made here and not by showWindow, which would run the first events before the spy exists.
        // KEEP_SETTING is not written either, so this runs with the setting's default after the
        // clear in init.
        window = std::make_unique<LMainWindow>(looper);
        // Watched before the window's first events, when it starts.
        QSignalSpy idle(&window->historyFlow->compressor(), &HistoryCompressor::idle);
        QVERIFY(idle.wait(60000));
        QCOMPARE(keptHistory()->blobs().format(blob), BlobStore::Format::Flac);
    }

    // An empty damage means a sound card. The last row damages the same header as the second but
    // with a history, where the report can also name the change that still holds the preset.
    void checkCard_data() {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<bool>("keepHistory");
        QTest::addColumn<QString>("says");
        QTest::newRow("sound") << "" << false << "is fine: every preset and every recorded loop was checked";
        QTest::newRow("damaged header")
            << "header" << false << "preset 2 \"Chorus\": its header is damaged: its checksum does not match";
        QTest::newRow("loop past its layer")
            << "length" << false << "preset 1 \"Verse\": loop 1 runs past its layer";
        QTest::newRow("damaged header, kept in the history")
            << "header" << true << "this computer's history holds it as it was before change 1";
    }
    void checkCard() {
        QFETCH(QString, damage);
        QFETCH(bool, keepHistory);
        QFETCH(QString, says);
        LMainWindow* w = open(keepHistory);
        // Gives the history a change on preset 2, the one damaged next. It is the first on this
        // card, hence "before change 1" in the expected text.
        if (keepHistory) loadTone(w, 2);
        if (damage == QLatin1String("header")) {
            damageHeader(2);
        } else if (damage == QLatin1String("length")) {
            // 40 * 2048 * 128 samples are 81920 sectors or 40 MiB, far more than a slot of 16 MB.
            // It is written as a proper header, so the length is the fault found and not the
            // checksum.
            tamper(*card, 1, [](NamedItems& h) { h.rec("Loop").at(0).rec()["Length"] = 40u * 2048 * 128; });
        }
        // Taken after the damage: the check reports it and must not write to the card, not even to
        // mend it.
        const QByteArray before = digestOf(*card);
        Dialogs::Question report;
        dialogs.onQuestion = [&](const Dialogs::Question& q) {
            report = q;
            return QMessageBox::Ok;
        };

        w->cardCheck->checkAction->trigger();

        QCOMPARE(report.title, QStringLiteral("Card Check"));
        QVERIFY2(report.text.contains(says), qPrintable(report.text));
        QCOMPARE(report.icon, damage.isEmpty() ? QMessageBox::Information : QMessageBox::Warning);
        // Every preset is in the details, the sound ones as fine.
        const QStringList details = report.details.split(QLatin1Char('\n'));
        for (int preset = 1; preset < int(SLOTS); ++preset) {
            // The space after the number belongs to the match, so that "preset 1" would not also
            // match a preset 10.
            const QString name = QStringLiteral("preset %1 ").arg(preset);
            QVERIFY2(std::any_of(details.begin(), details.end(),
                                 [&](const QString& line) { return line.startsWith(name); }),
                     qPrintable(report.details));
        }
        // Preset 3 was never given audio. An empty preset still gets one line, and it counts as
        // fine.
        const QStringList third = details.filter(QStringLiteral("preset 3 "));
        QCOMPARE(third.size(), 1);
        QVERIFY2(third[0].endsWith(QStringLiteral(": fine")), qPrintable(third[0]));
        QCOMPARE(digestOf(*card), before);
        QVERIFY2(popups.empty(), qPrintable(popupsText()));
        // The check makes no history of its own.
        QCOMPARE(history::CardHistory::exists(history::CardHistory::defaultRoot(), cardId()), keepHistory);
        if (keepHistory)
            QVERIFY2(report.text.contains(QStringLiteral("Edit > History...")), qPrintable(report.text));
    }

    // In German the report names the damaged preset in German, and its list of problems holds that one line,
    // taken from the report and not from the words of its lines: the sound presets stay in the details.
    void checkCardInGerman() {
        LMainWindow* w = open(false);
        damageHeader(2);
        // Installed after the window is built, so the German words come from the texts put
        // together when the check runs. It lasts until the end of this test.
        const InGerman german;
        QVERIFY(german.installed());
        Dialogs::Question report;
        dialogs.onQuestion = [&](const Dialogs::Question& q) {
            report = q;
            return QMessageBox::Ok;
        };

        w->cardCheck->checkAction->trigger();

        QCOMPARE(report.title, QStringLiteral("Kartenprüfung"));
        QCOMPARE(report.icon, QMessageBox::Warning);
        // A blank line parts the summary from the list of problems. It has to be there with
        // something before it, as indexOf gives -1 when it is missing.
        const qsizetype listed = report.text.indexOf(QStringLiteral("\n\n"));
        QVERIFY2(listed > 0 && report.text.left(listed).contains(QStringLiteral(" hat Probleme (")),
                 qPrintable(report.text));
        // Two characters on, past both line breaks, the list starts. Comparing with a list of
        // exactly one line also fails if a sound preset slips in.
        QCOMPARE(
            report.text.mid(listed + 2).split(QLatin1Char('\n')),
            QStringList{QStringLiteral("Preset 2 „Chorus“: sein Kopf ist beschädigt: seine Prüfsumme stimmt "
                                       "nicht")});
        const QStringList details = report.details.split(QLatin1Char('\n'));
        QVERIFY2(details.contains(QStringLiteral("Preset 1 „Verse“: in Ordnung")),
                 qPrintable(report.details));
        QVERIFY2(
            details.contains(QStringLiteral("Preset 2 „Chorus“: sein Kopf ist beschädigt: seine Prüfsumme "
                                            "stimmt nicht")),
            qPrintable(report.details));
        QVERIFY2(popups.empty(), qPrintable(popupsText()));
    }
};

// Makes the QApplication that initTestCase hands to the controller, then runs the private slots.
// The class with Q_OBJECT is defined in a .cpp file, so the output of moc has to be included below
// it.
QTEST_MAIN(HistoryWindowTest)
#include "test_history_window.moc"
