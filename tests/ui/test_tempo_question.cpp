// The measures question after a load into loop 1, on a card image with SoX-made audio: a click track asks
// with its tempo and bar count and Yes writes the measures; No leaves them; a drone asks nothing.
#include "CardImage.h"
#include "LController.h"
#include "LMainWindow.h"
#include "LPresetAudioWidget.h"
#include "LSpinBox.h"
#include "LooperConnection.h"
#include "LooperHW.h"
#include "MeasureMidi.h"
#include "Preset.h"
#include "PresetBox.h"
#include "TempoQuestion.h"
#include "TestDialogs.h"
#include "WindowTestSupport.h"

#include <QApplication>
#include <QProcess>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

constexpr std::uint64_t MiB = CardImage::MiB;

// Runs SoX to its end and tells whether it worked. A program that can't be started, one still
// running after 60 seconds, a crash and a nonzero exit code all give false, so callers can chain
// steps with && and stop at the first failure.
bool sox(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral("sox"), args);
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// `beats` clicks of 1 kHz, one every 60/bpm seconds, over a -70 dB noise bed (aubio loses beats in
// digitally silent frames), 16-bit 44.1 kHz stereo.
QString clickTrack(const QString& dir, const QString& name, int bpm, int beats) {
    // Samples per beat: 120 BPM gives 22050, 90 gives 29400 and 140 gives 18900, all without a
    // remainder, so repeated clicks don't drift from the tempo.
    const long long period = 44100LL * 60 / bpm;
    // The three working files have fixed names and are overwritten by the next call in the same
    // folder; only `out` stays, so `name` must differ from them.
    const QString click = dir + "/click.wav", clicks = dir + "/clicks.wav", noise = dir + "/noise.wav",
                  out = dir + "/" + name;
    // The click lasts 0.02 s, which is 882 samples, and silence fills it up to one period: 21168
    // samples at 120 BPM. SoX's repeat counts the extra copies, hence beats - 1, and the noise is
    // made period * beats long to match the clicks before both are mixed.
    const bool made = sox({"-r", "44100", "-c", "2", "-n", "-b", "16", click, "synth", "0.02", "sine", "1000",
                           "pad", "0", QStringLiteral("%1s").arg(period - 882)}) &&
                      sox({click, clicks, "repeat", QString::number(beats - 1)}) &&
                      sox({"-r", "44100", "-c", "2", "-n", "-b", "16", noise, "synth",
                           QStringLiteral("%1s").arg(period * beats), "whitenoise", "gain", "-70"}) &&
                      sox({"-m", clicks, noise, out});
    return made ? out : QString();
}

} // namespace

class TempoQuestionTest : public QObject {
    Q_OBJECT

  private:
    // Members are destroyed in reverse order, so the window goes before the card image it was
    // opened on, and the temporary folder goes last.
    std::unique_ptr<QTemporaryDir> tmp;
    std::unique_ptr<CardImage> card;
    std::unique_ptr<LMainWindow> window;
    TestDialogs dialogs;

  private slots:
    void initTestCase() {
        controller.setApplication(qobject_cast<QApplication*>(QCoreApplication::instance()));
        tmp = std::make_unique<QTemporaryDir>();
        QVERIFY(tmp->isValid());
        QDir(tmp->path()).mkdir(QStringLiteral("app"));
        connection.tmpdir = tmp->filePath(QStringLiteral("app"));
        connection.soxPath = QStandardPaths::findExecutable(QStringLiteral("sox"));
        QVERIFY2(!connection.soxPath.isEmpty(), "SoX must be installed for these tests");
        // Keeps the user's own settings out of the test. The path counts only for QSettings
        // objects made afterwards, so it is set before the first window exists.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           tmp->filePath(QStringLiteral("settings")));
    }

    // Qt Test runs this after each data row, also when a QVERIFY returned early, so window and
    // card may still be null here.
    void cleanup() {
        const QStringList unexpected = closeWindowAndCard(window, card, dialogs);
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char('\n'))));
    }

    void askedAfterALoad_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("bpm"); // 0: a drone
        QTest::addColumn<int>("beats");
        QTest::addColumn<int>("beatsPerMeasure");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("asked"); // empty: nothing is asked
        // 16 beats in fours make 4 bars. The LL suffix is needed because Qt Test checks each value
        // against its column's type.
        QTest::addColumn<long long>("measures");
        QTest::newRow("120 in 4/4, yes") << "Kick loop.wav" << 120 << 16 << 4 << true
                                         << "Kick loop: 120 BPM, 4 bars of 4/4. Set measures to 4?" << 4LL;
        // 6 beats in threes make 2 bars, yet the expected measures are 0, since the answer is No.
        QTest::newRow("90 in 3/4, no") << "Waltz.wav" << 90 << 6 << 3 << false
                                       << "Waltz: 90 BPM, 2 bars of 3/4. Set measures to 2?" << 0LL;
        QTest::newRow("140 in 4/4, yes") << "Fast.wav" << 140 << 12 << 4 << true
                                         << "Fast: 140 BPM, 3 bars of 4/4. Set measures to 3?" << 3LL;
        // A bpm of 0 makes the test synthesize steady tones instead of clicks.
        QTest::newRow("drone") << "Drone.wav" << 0 << 0 << 4 << true << QString() << 0LL;
    }

    void askedAfterALoad() {
        QFETCH(QString, file);
        QFETCH(int, bpm);
        QFETCH(int, beats);
        QFETCH(int, beatsPerMeasure);
        QFETCH(bool, yes);
        QFETCH(QString, asked);
        QFETCH(long long, measures);
        QTemporaryDir sounds;
        // For a drone this is only the name of a file that the next step creates; for clicks an
        // empty path means SoX failed.
        const QString path = bpm ? clickTrack(sounds.path(), file, bpm, beats) : sounds.filePath(file);
        if (!bpm)
            QVERIFY(sox({"-r", "44100", "-c", "2", "-n", "-b", "16", path, "synth", "6", "sine", "110",
                         "sine", "165", "tremolo", "0.3", "40"}));
        QVERIFY(!path.isEmpty());

        card = std::make_unique<CardImage>(CardImage::formatted(160 * MiB, 4));
        window = std::make_unique<LMainWindow>(connection.selectCard(QString::fromStdString(card->path())));
        PresetBox* box = window->boxOf(1);
        // Set before the load because the bar count in the question depends on it: the 6 beats of
        // the waltz are 2 bars only when counted in threes.
        box->measureMidi->beatsIn->setValue(beatsPerMeasure);
        Preset* preset = window->looper->Presets[1].get();
        // Starting from 0 means that a later nonzero value can only have come from this load and
        // its question.
        QCOMPARE(preset->MeasuresIn, 0LL);

        QStringList questions;
        // Accepts the volume dialog so the load goes on without a user.
        dialogs.onVolume = [](VolumeDialog&) { return int(QDialog::Accepted); };
        dialogs.onQuestion = [&](const Dialogs::Question& q) {
            questions << q.text;
            return yes ? QMessageBox::Yes : QMessageBox::No;
        };
        // wait() reports only signals that arrive after it is called, so settled has to come from
        // the event loop, once loadLoop has returned.
        QSignalSpy settled(window->tempoQuestion.get(), &TempoQuestion::settled);
        box->audioWidget->toLoop1Load->loadLoop(path);
        // The loop is already in place when loadLoop returns, before the tempo analysis has
        // settled.
        QVERIFY(preset->loopRec[0]);
        QVERIFY(settled.wait(120000));

        if (asked.isEmpty()) {
            QVERIFY2(questions.isEmpty(), qPrintable(questions.join('\n')));
            // The third argument of settled carries the measures, 0 when no beat was found.
            QCOMPARE(settled.at(0).at(2).toLongLong(), 0LL);
            QVERIFY2(window->statusBar()->currentMessage().contains(QStringLiteral("no steady beat")),
                     qPrintable(window->statusBar()->currentMessage()));
        } else {
            // Comparing the whole list also catches a question asked twice.
            QCOMPARE(questions, QStringList{asked});
        }
        QCOMPARE(preset->MeasuresIn, measures);
        QCOMPARE(box->measureMidi->measuresIn->value(), int(measures));
        // What the card holds, read again.
        preset->reloadFromCard();
        QCOMPARE(preset->MeasuresIn, measures);
        QVERIFY(window->tempoQuestion->isIdle());
    }

    // A load into loop 2, or a loop replaced before its analysis ended, asks nothing about the old loop.
    void onlyTheLatestLoopOfLoop1IsAskedAbout() {
        QTemporaryDir sounds;
        // Both tracks run at 120 BPM but differ in length, 4 bars against 2, so the question's
        // text shows which loop it is about.
        const QString first = clickTrack(sounds.path(), QStringLiteral("First.wav"), 120, 16);
        const QString second = clickTrack(sounds.path(), QStringLiteral("Second.wav"), 120, 8);
        QVERIFY(!first.isEmpty() && !second.isEmpty());
        card = std::make_unique<CardImage>(CardImage::formatted(160 * MiB, 4));
        window = std::make_unique<LMainWindow>(connection.selectCard(QString::fromStdString(card->path())));
        PresetBox* box = window->boxOf(1);
        QStringList questions;
        dialogs.onVolume = [](VolumeDialog&) { return int(QDialog::Accepted); };
        dialogs.onQuestion = [&](const Dialogs::Question& q) {
            questions << q.text;
            return QMessageBox::No;
        };
        QSignalSpy settled(window->tempoQuestion.get(), &TempoQuestion::settled);
        // The loads follow each other with no wait between them, so the second replaces the first
        // in loop 1 before the test has seen its analysis settle.
        box->audioWidget->toLoop1Load->loadLoop(first);
        box->audioWidget->toLoop1Load->loadLoop(second);
        box->audioWidget->toLoop2Load->loadLoop(first);
        QVERIFY(settled.wait(120000));
        // One settled signal need not be the last. Waiting for idle keeps the event loop running,
        // so a late question about First would still be recorded before the comparison.
        QTRY_VERIFY_WITH_TIMEOUT(window->tempoQuestion->isIdle(), 120000);
        QCOMPARE(questions,
                 QStringList{QStringLiteral("Second: 120 BPM, 2 bars of 4/4. Set measures to 2?")});
    }
};

// With Qt Widgets this creates a QApplication, which the cast in initTestCase relies on.
QTEST_MAIN(TempoQuestionTest)
#include "test_tempo_question.moc"
