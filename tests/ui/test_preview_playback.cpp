// Previews played for real into a private PulseAudio null sink whose monitor is recorded with parec: the
// loop's frames arrive in order and repeat across the seam, the output pulls on the GUI thread, one preview
// at a time, a coming change of the preset's audio stops it, a card that fails ends it, and the play buttons
// follow all of it. With --lost-server the server is killed under a running player instead: the next preview
// cannot start, and the player and its buttons become unavailable with a reason. With --exit-while-playing
// it ends like the application does, in the middle of a preview.
//
// Only the content of the recording is checked, never how long anything took (the null sink runs slower
// than real time); every wait is bounded generously.
#include "CardAccess.h"
#include "LController.h"
#include "LMainWindow.h"
#include "LPresetAudioWidget.h"
#include "Log.h"
#include "LoopOverviewWidget.h"
#include "LooperConnection.h"
#include "MeasureMidi.h"
#include "PlayButton.h"
#include "PresetActions.h"
#include "PresetBox.h"
#include "PreviewCard.h"
#include "PreviewPlayer.h"
#include "PrivatePulseAudio.h"
#include "TestDialogs.h"
#include "WaveFile.h"

#include <QApplication>
#include <QAudioDevice>
#include <QAudioSink>
#include <QGroupBox>
#include <QLabel>
#include <QMediaDevices>
#include <QProcess>
#include <QShortcut>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <cstring>
#include <iostream>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

namespace {

constexpr int WAIT_MS = 120000;

const LoopPattern& pattern(int preset, int loop) {
    for (const LoopPattern& p : previewPatterns())
        if (p.preset == preset && p.loop == loop) return p;
    throw std::logic_error("no such pattern");
}

// How many whole rounds of the loop follow each other without a frame missing, repeated or changed, from
// the first frame 0 on that starts the longest run. A sample may differ by one step (a float output).
int rounds(const QByteArray& recording, const LoopPattern& p) {
    const auto* s = reinterpret_cast<const std::int16_t*>(recording.constData());
    const std::uint64_t frames = std::uint64_t(recording.size()) / 4;
    auto same = [](std::int16_t a, std::int16_t b) { return std::abs(int(a) - int(b)) <= 1; };
    std::uint64_t best = 0;
    for (std::uint64_t i = 0; i < frames; ++i) {
        if (!same(s[2 * i], p.left(0)) || !same(s[2 * i + 1], p.right(0))) continue;
        std::uint64_t n = 0;
        while (i + n < frames && same(s[2 * (i + n)], p.left(n % p.frames)) &&
               same(s[2 * (i + n) + 1], p.right(n % p.frames)))
            ++n;
        best = std::max(best, n);
        i += n ? n - 1 : 0;
    }
    return int(best / p.frames);
}

// parec on the null sink's monitor, as signed 16-bit stereo at 44.1 kHz.
class Recorder {
  public:
    explicit Recorder(const QString& source = PrivatePulseAudio::monitorSource()) {
        QObject::connect(&parec_, &QProcess::readyReadStandardOutput,
                         [this] { data += parec_.readAllStandardOutput(); });
        parec_.start(QStringLiteral("parec"), {QStringLiteral("-d"), source, QStringLiteral("--format=s16le"),
                                               QStringLiteral("--rate=44100"), QStringLiteral("--channels=2"),
                                               QStringLiteral("--latency-msec=20")});
    }
    ~Recorder() {
        parec_.kill();
        parec_.waitForFinished(WAIT_MS);
    }
    bool started() { return parec_.waitForStarted(WAIT_MS); }
    QString errors() { return QString::fromLocal8Bit(parec_.readAllStandardError()); }
    QByteArray data;

  private:
    QProcess parec_;
};

// A QIODevice that hands out silence and notes the thread of every read.
class ThreadProbe : public QIODevice {
  public:
    ThreadProbe() { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return 1 << 20; }
    std::set<QThread*> threads() {
        std::lock_guard lock(mutex_);
        return threads_;
    }
    int reads() {
        std::lock_guard lock(mutex_);
        return reads_;
    }

  protected:
    qint64 readData(char* data, qint64 size) override {
        std::lock_guard lock(mutex_);
        threads_.insert(QThread::currentThread());
        ++reads_;
        std::memset(data, 0, std::size_t(size));
        return size;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

  private:
    std::mutex mutex_;
    std::set<QThread*> threads_;
    int reads_ = 0;
};

} // namespace

class PreviewPlaybackTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PreviewPlayer> player;
    std::unique_ptr<PreviewCard> card;

  private slots:
    void initTestCase() {
        diskio::setLogSink([](const std::string&) {});
        player = std::make_unique<PreviewPlayer>();
        QVERIFY2(player->available(), qPrintable(player->unavailableReason()));
        QVERIFY(player->unavailableReason().isEmpty());
        qInfo() << "output" << player->outputName() << "format" << int(player->sampleFormat());
    }

    void init() { card = std::make_unique<PreviewCard>(); }

    void cleanup() {
        player->stop();
        card.reset();
    }

    void cleanupTestCase() {
        player.reset();
        diskio::setLogSink({});
    }

    // Qt's PulseAudio output pulls from a timer of the sink object: readData runs on the sink's thread,
    // here the GUI thread. The preview relies on that to read the card without taking a background chunk.
    void outputPullsOnTheThreadThatOwnsTheSink() {
        QAudioFormat format;
        format.setSampleRate(44100);
        format.setChannelCount(2);
        format.setSampleFormat(QAudioFormat::Int16);
        ThreadProbe probe;
        QAudioSink sink(QMediaDevices::defaultAudioOutput(), format);
        sink.start(&probe);
        QCOMPARE(sink.error(), QAudio::NoError);
        QTRY_VERIFY_WITH_TIMEOUT(probe.reads() >= 5, WAIT_MS);
        sink.stop();
        QCOMPARE(probe.threads(), std::set<QThread*>{QThread::currentThread()});
        QCOMPARE(sink.thread(), QThread::currentThread());
    }

    // Loop 1 of preset 1 spans two card chunks and ends inside a sector: at least two whole rounds arrive
    // back to back, so the seam lost or repeated no frame and nothing past the loop's end was played.
    void loopArrivesInTheSinkAndRepeats() {
        Recorder rec;
        QVERIFY(rec.started());
        QSignalSpy changed(player.get(), &PreviewPlayer::playingChanged);
        QVERIFY(player->play(*card->looper, card->preset(1), 1));
        QCOMPARE(changed.count(), 1);
        QVERIFY(player->isPlaying(&card->preset(1), 1));
        const LoopPattern& p = pattern(1, 1);
        QTRY_VERIFY2_WITH_TIMEOUT(rounds(rec.data, p) >= 2,
                                  qPrintable(QStringLiteral("%1 bytes recorded, %2 whole rounds; parec: %3")
                                                 .arg(rec.data.size())
                                                 .arg(rounds(rec.data, p))
                                                 .arg(rec.errors())),
                                  WAIT_MS);
        QVERIFY(player->source() != nullptr);
        QVERIFY(!player->source()->failed());
        QVERIFY(player->source()->cardReads() >= 2);
        player->stop();
        QCOMPARE(changed.count(), 2);
        QVERIFY(!player->isPlaying());
        QCOMPARE(player->playingLoop(), 0);
    }

    // A local file, as the loop library plays it: converted by SoX, then played over and over from its first
    // frame right after its last. A file SoX cannot read says so and plays nothing.
    void aLocalFileIsConvertedAndPlaysOverAndOver() {
        const LoopPattern p{0, 0, 3000,
                            [](std::uint64_t k) { return std::int16_t(9 * std::int64_t(k) - 13000); },
                            [](std::uint64_t k) { return std::int16_t(2000 - 4 * std::int64_t(k)); }};
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("pattern.wav"));
        {
            WaveWriter w;
            w.create(file.toStdString(), 2, 44100, 2);
            Bytes frames(p.frames * 4);
            for (std::uint64_t k = 0; k < p.frames; ++k) {
                const std::uint16_t l = std::uint16_t(p.left(k)), r = std::uint16_t(p.right(k));
                frames[4 * k] = std::uint8_t(l);
                frames[4 * k + 1] = std::uint8_t(l >> 8);
                frames[4 * k + 2] = std::uint8_t(r);
                frames[4 * k + 3] = std::uint8_t(r >> 8);
            }
            w.writeRawFrames(frames);
            w.close();
        }
        Recorder rec;
        QVERIFY(rec.started());
        QVERIFY(player->playFile(file));
        QCOMPARE(player->playingFile(), file);
        QTRY_VERIFY2_WITH_TIMEOUT(rounds(rec.data, p) >= 2,
                                  qPrintable(QStringLiteral("%1 bytes recorded, %2 whole rounds; parec: %3")
                                                 .arg(rec.data.size())
                                                 .arg(rounds(rec.data, p))
                                                 .arg(rec.errors())),
                                  WAIT_MS);
        QVERIFY(player->isPlaying());
        QVERIFY(!player->isPlaying(&card->preset(1), 1));
        player->stop();
        QVERIFY(!player->isPlaying());
        QVERIFY(player->playingFile().isEmpty());

        const QString bad = dir.filePath(QStringLiteral("bad.wav"));
        QFile f(bad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not audio at all");
        f.close();
        QSignalSpy failed(player.get(), &PreviewPlayer::failed);
        QVERIFY(player->playFile(bad));
        QVERIFY(failed.wait(WAIT_MS));
        QVERIFY2(failed.at(0).at(0).toString().startsWith(QStringLiteral("bad.wav cannot be played")),
                 qPrintable(failed.at(0).at(0).toString()));
        QVERIFY(!player->isPlaying());
        QVERIFY(player->playingFile().isEmpty());
    }

    void startingAnotherPreviewStopsTheFirst() {
        QSignalSpy changed(player.get(), &PreviewPlayer::playingChanged);
        QVERIFY(player->play(*card->looper, card->preset(1), 2));
        QVERIFY(player->play(*card->looper, card->preset(2), 1));
        QVERIFY(!player->isPlaying(&card->preset(1), 2));
        QVERIFY(player->isPlaying(&card->preset(2), 1));
        QCOMPARE(player->playingPreset(), &card->preset(2));
        QCOMPARE(changed.count(), 3); // started, stopped, started
        // A loop without audio does not play, and the one playing has been stopped by the attempt.
        QVERIFY(!player->play(*card->looper, card->preset(3), 1));
        QVERIFY(!player->isPlaying());
    }

    void aChangeOfThePresetsAudioStopsThePreview_data() {
        QTest::addColumn<int>("loop");
        QTest::addColumn<int>("changing");
        QTest::addColumn<bool>("stops");
        QTest::newRow("loop 1, loop 1 changes") << 1 << 0 << true;
        QTest::newRow("loop 1, both loops change") << 1 << -1 << true;
        QTest::newRow("loop 1, loop 2 changes") << 1 << 1 << false;
        QTest::newRow("loop 2, loop 2 changes") << 2 << 1 << true;
        QTest::newRow("loop 2, loop 1 changes") << 2 << 0 << false;
    }
    void aChangeOfThePresetsAudioStopsThePreview() {
        QFETCH(int, loop);
        QFETCH(int, changing);
        QFETCH(bool, stops);
        QVERIFY(player->play(*card->looper, card->preset(1), loop));
        emit card->preset(2).audioAboutToChange(-1); // another preset: no effect
        QVERIFY(player->isPlaying(&card->preset(1), loop));
        emit card->preset(1).audioAboutToChange(changing);
        QCOMPARE(player->isPlaying(), !stops);
    }

    void erasingThePlayingPresetStopsItAndItsButtons() {
        PlayButton b1(*player, card->preset(1), 1);
        PlayButton b2(*player, card->preset(1), 2);
        QTest::mouseClick(&b1, Qt::LeftButton);
        QVERIFY(player->isPlaying(&card->preset(1), 1));
        card->preset(1).eraseAudio();
        QVERIFY(!player->isPlaying());
        for (PlayButton* b : {&b1, &b2}) {
            QVERIFY(!b->isEnabled());
            QVERIFY(!b->isChecked());
            QCOMPARE(b->text(), PlayButton::playText);
            QCOMPARE(b->toolTip(), QStringLiteral("Loop %1 holds no audio.").arg(b->loopNum));
        }
    }

    void playButtonsToggleAndFollowThePlayer() {
        PlayButton p1l1(*player, card->preset(1), 1);
        PlayButton p1l2(*player, card->preset(1), 2);
        PlayButton p2l1(*player, card->preset(2), 1);
        PlayButton p2l2(*player, card->preset(2), 2);
        PlayButton p3l1(*player, card->preset(3), 1);
        for (PlayButton* b : {&p1l1, &p1l2, &p2l1}) {
            QVERIFY(b->isEnabled());
            QVERIFY(b->isCheckable());
            QVERIFY(!b->isChecked());
            QCOMPARE(b->text(), PlayButton::playText);
            QCOMPARE(b->toolTip(), QStringLiteral("Play loop %1 from the card").arg(b->loopNum));
        }
        for (PlayButton* b : {&p2l2, &p3l1}) {
            QVERIFY(!b->isEnabled());
            QCOMPARE(b->toolTip(), QStringLiteral("Loop %1 holds no audio.").arg(b->loopNum));
        }

        QTest::mouseClick(&p1l1, Qt::LeftButton);
        QVERIFY(player->isPlaying(&card->preset(1), 1));
        QVERIFY(p1l1.isChecked());
        QCOMPARE(p1l1.text(), PlayButton::stopText);
        QCOMPARE(p1l1.toolTip(), QStringLiteral("Stop loop 1"));

        QTest::mouseClick(&p2l1, Qt::LeftButton);
        QVERIFY(player->isPlaying(&card->preset(2), 1));
        QVERIFY(!p1l1.isChecked());
        QCOMPARE(p1l1.text(), PlayButton::playText);
        QVERIFY(p2l1.isChecked());

        QTest::mouseClick(&p2l1, Qt::LeftButton);
        QVERIFY(!player->isPlaying());
        QVERIFY(!p2l1.isChecked());
        QCOMPARE(p2l1.text(), PlayButton::playText);
    }

    // A load holds the card on this same thread while its progress dialog lets events run: the output
    // keeps pulling, gets silence without waiting for the card, and the loop goes on once the load is over.
    void aForegroundOperationSilencesThePreviewUntilItEnds() {
        QVERIFY(player->play(*card->looper, card->preset(1), 1));
        const LoopPattern& p = pattern(1, 1);
        {
            CardAccess::Exclusive load(card->looper->cardAccess);
            QTRY_VERIFY_WITH_TIMEOUT(player->source()->silentReads() >= 3, WAIT_MS);
            QVERIFY(player->isPlaying());
        }
        const int readsAfterHold = player->source()->cardReads();
        Recorder rec;
        QVERIFY(rec.started());
        QTRY_VERIFY2_WITH_TIMEOUT(rounds(rec.data, p) >= 2,
                                  qPrintable(QStringLiteral("%1 bytes recorded, %2 whole rounds")
                                                 .arg(rec.data.size())
                                                 .arg(rounds(rec.data, p))),
                                  WAIT_MS);
        QVERIFY(player->source()->cardReads() > readsAfterHold);
        QVERIFY(!player->source()->failed());
    }

    // The user switches the default output: a preview that plays stays where it is, the next one plays on
    // the new default.
    void theNextPreviewPlaysOnTheDefaultOutputOfTheMoment() {
        const QString other = QStringLiteral("preview_other");
        QString module;
        QVERIFY(pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                       QStringLiteral("sink_name=") + other,
                       QStringLiteral("sink_properties=device.description=Other")},
                      &module));
        const QString first = player->outputName();
        QVERIFY(first != QStringLiteral("Other"));
        QVERIFY(player->play(*card->looper, card->preset(1), 2));
        QVERIFY(pactl({QStringLiteral("set-default-sink"), other}));
        QTRY_COMPARE_WITH_TIMEOUT(QMediaDevices::defaultAudioOutput().description(), QStringLiteral("Other"),
                                  WAIT_MS);
        QVERIFY(player->isPlaying(&card->preset(1), 2));
        QCOMPARE(player->outputName(), first);

        player->stop();
        Recorder rec(other + QStringLiteral(".monitor"));
        QVERIFY(rec.started());
        QVERIFY(player->play(*card->looper, card->preset(2), 1));
        QCOMPARE(player->outputName(), QStringLiteral("Other"));
        const LoopPattern& p = pattern(2, 1);
        QTRY_VERIFY_WITH_TIMEOUT(rounds(rec.data, p) >= 3, WAIT_MS);
        player->stop();

        // The other output goes away while nothing plays: the player is back on the first.
        QVERIFY(pactl({QStringLiteral("unload-module"), module}));
        QTRY_VERIFY2_WITH_TIMEOUT(
            player->available() && player->outputName() == first,
            qPrintable(player->outputName() + QLatin1Char('/') + player->unavailableReason()), WAIT_MS);
    }

    // The window: one player, a play button at the left of every loop strip, enabled where the loop holds
    // audio; an erase disables that preset's buttons; closing the window while a preview plays stops it
    // before the card closes, so nothing reads a closed card.
    void theWindowsPlayButtonsAndClosingWhilePlaying() {
        QStringList popups;
        TestDialogs dialogs;
        dialogs.onPopup = [&](const QString& t, const QString& x) { popups << t + QStringLiteral(": ") + x; };
        controller.setApplication(qobject_cast<QApplication*>(QCoreApplication::instance()));
        connection.looper = card->looper.get();
        auto window = std::make_unique<LMainWindow>(card->looper.get());
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        PreviewPlayer& wp = *window->player;
        QVERIFY2(wp.available(), qPrintable(wp.unavailableReason()));
        QSignalSpy failed(&wp, &PreviewPlayer::failed);

        auto buttonOf = [&](int preset, int loop) {
            LoopOverviewWidget* strip = window->boxOf(preset)->loopOverviews[std::size_t(loop - 1)];
            const QList<PlayButton*> buttons = strip->findChildren<PlayButton*>();
            return buttons.size() == 1 ? buttons.front() : nullptr;
        };
        for (PresetBox* box : window->presetBoxes) {
            for (int loop = 1; loop <= 2; ++loop) {
                PlayButton* b = buttonOf(box->preset->presetNum, loop);
                QVERIFY(b);
                QCOMPARE(b->loopNum, loop);
                QCOMPARE(b->isEnabled(), bool(box->preset->loopRec[std::size_t(loop - 1)]));
                QVERIFY(b->isVisible());
                const QLabel* caption = box->loopOverviews[std::size_t(loop - 1)]->caption;
                const QRect r(b->mapTo(window.get(), QPoint()), b->size());
                const QRect c(caption->mapTo(window.get(), QPoint()), caption->size());
                QVERIFY(r.right() < c.left());
                QVERIFY(r.top() <= c.center().y() && c.center().y() <= r.bottom());
            }
        }

        QTest::mouseClick(buttonOf(2, 1), Qt::LeftButton);
        QVERIFY(wp.isPlaying(&card->preset(2), 1));
        QTest::mouseClick(buttonOf(1, 2), Qt::LeftButton);
        QVERIFY(wp.isPlaying(&card->preset(1), 2));
        QVERIFY(!buttonOf(2, 1)->isChecked());
        card->preset(1).eraseAudio();
        QVERIFY(!wp.isPlaying());
        QVERIFY(!buttonOf(1, 1)->isEnabled());
        QVERIFY(!buttonOf(1, 2)->isEnabled());

        QTest::mouseClick(buttonOf(2, 1), Qt::LeftButton);
        QVERIFY(wp.isPlaying(&card->preset(2), 1));
        QTRY_VERIFY_WITH_TIMEOUT(wp.source()->cardReads() >= 1, WAIT_MS);
        QVERIFY(window->close());
        QVERIFY(!wp.isPlaying());
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        connection.looper = nullptr;
        QVERIFY2(popups.isEmpty(), qPrintable(popups.join('\n')));
        QVERIFY2(dialogs.unexpected.isEmpty(), qPrintable(dialogs.unexpected.join('\n')));
    }

    // Space, or Preset > Play/Stop Loop, plays and stops the loop whose control holds the keyboard focus; the
    // play button's name for screen readers follows.
    void theKeyboardPlaysTheFocusedLoop() {
        TestDialogs dialogs;
        controller.setApplication(qobject_cast<QApplication*>(QCoreApplication::instance()));
        connection.looper = card->looper.get();
        auto window = std::make_unique<LMainWindow>(card->looper.get());
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        PreviewPlayer& wp = *window->player;
        QVERIFY2(wp.available(), qPrintable(wp.unavailableReason()));
        PresetBox* two = window->boxOf(2);
        auto* play = qobject_cast<PlayButton*>(two->loopOverviews[0]->playButton());
        QVERIFY(play);

        // A spin box has no use for Space: it plays the preset's loop 1.
        two->measureMidi->measuresIn->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(wp.isPlaying(&card->preset(2), 1));
        QCOMPARE(play->accessibleName(), QStringLiteral("Stop %1, loop 1").arg(two->group->title()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(!wp.isPlaying());
        QCOMPARE(play->accessibleName(), QStringLiteral("Play %1, loop 1").arg(two->group->title()));

        // From loop 2's load button, the menu entry plays loop 2 (Space would press the button itself).
        window->boxOf(1)->audioWidget->toLoop2Load->setFocus(Qt::TabFocusReason);
        QVERIFY(window->presetActions->playAction->isEnabled());
        window->presetActions->playAction->trigger();
        QVERIFY(wp.isPlaying(&card->preset(1), 2));
        QVERIFY(window->close());
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        connection.looper = nullptr;
        QVERIFY2(dialogs.unexpected.isEmpty(), qPrintable(dialogs.unexpected.join('\n')));
    }

    // The card goes away under a running preview: the stream ends, the player reports it and stops, and
    // nothing is thrown or crashes.
    void aCardThatFailsEndsThePreview() {
        PlayButton button(*player, card->preset(1), 1);
        QSignalSpy failed(player.get(), &PreviewPlayer::failed);
        QTest::mouseClick(&button, Qt::LeftButton);
        QVERIFY(player->isPlaying());
        QTRY_VERIFY_WITH_TIMEOUT(player->source() && player->source()->cardReads() >= 1, WAIT_MS);
        card->looper->looperData->closeDisk();
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, WAIT_MS);
        QVERIFY2(failed.at(0).at(0).toString().startsWith(
                     QStringLiteral("The loop could not be read from the card")),
                 qPrintable(failed.at(0).at(0).toString()));
        QVERIFY(!player->isPlaying());
        QVERIFY(!button.isChecked());
        QVERIFY(player->available());
        // Starting again reads the slot header first, which fails now: no preview, one more report.
        QTest::mouseClick(&button, Qt::LeftButton);
        QVERIFY(!player->isPlaying());
        QCOMPARE(failed.count(), 2);
    }

    // A headset unplugged: the output disappears from under an idle player. The next preview does not wait
    // for a stream that cannot open; the player is unavailable until an output comes back.
    void anOutputThatGoesAwayAndComesBack() {
        PlayButton button(*player, card->preset(1), 1);
        QVERIFY(button.isEnabled());
        QVERIFY(pactl({QStringLiteral("unload-module"), QStringLiteral("module-null-sink")}));
        // Noticed while idle, without a preview having to fail first.
        QTRY_VERIFY_WITH_TIMEOUT(!player->available(), WAIT_MS);
        QCOMPARE(player->unavailableReason(),
                 QStringLiteral("Preview is not available: this computer has no audio output."));
        QVERIFY(!button.isEnabled());
        QCOMPARE(button.toolTip(), player->unavailableReason());
        QVERIFY(!player->play(*card->looper, card->preset(1), 1));
        QVERIFY(!player->isPlaying());

        QVERIFY(pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                       QStringLiteral("sink_name=") + QLatin1String(PrivatePulseAudio::SINK)}));
        QTRY_VERIFY_WITH_TIMEOUT(player->available(), WAIT_MS);
        QVERIFY(button.isEnabled());
        QTest::mouseClick(&button, Qt::LeftButton);
        QVERIFY(player->isPlaying(&card->preset(1), 1));
    }

  private:
    // Runs pactl; its output, trimmed, goes to `out` when given (load-module prints the module's index).
    static bool pactl(const QStringList& args, QString* out = nullptr) {
        QProcess p;
        p.start(QStringLiteral("pactl"), args);
        const bool ok =
            p.waitForFinished(WAIT_MS) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        if (out) *out = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
        return ok;
    }
};

// The server vanishes while the application runs. Qt keeps its stale device list, so the player still
// looks available until a preview tries to start.
class PreviewLostServerTest : public QObject {
    Q_OBJECT

  public:
    explicit PreviewLostServerTest(PrivatePulseAudio& pulse) : pulse_(pulse) {}

  private slots:
    void initTestCase() {
        diskio::setLogSink([](const std::string&) {});
    }
    void cleanupTestCase() { diskio::setLogSink({}); }

    void aFailingStartMakesThePlayerUnavailable() {
        PreviewCard card;
        PreviewPlayer player;
        QVERIFY2(player.available(), qPrintable(player.unavailableReason()));
        PlayButton button(player, card.preset(1), 1);
        QVERIFY(button.isEnabled());
        QVERIFY(player.play(*card.looper, card.preset(1), 1));

        // The player hears of the lost server from its output, which stops with an error.
        QSignalSpy failed(&player, &PreviewPlayer::failed);
        pulse_.stop();
        QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), WAIT_MS);
        QCOMPARE(failed.count(), 1);
        QVERIFY(!button.isChecked());

        QSignalSpy availability(&player, &PreviewPlayer::availabilityChanged);
        QVERIFY(!player.play(*card.looper, card.preset(1), 1));
        QVERIFY(!player.isPlaying());
        QVERIFY(!player.available());
        QCOMPARE(availability.count(), 1);
        QVERIFY2(player.unavailableReason().startsWith(
                     QStringLiteral("Preview is not available: the audio output")),
                 qPrintable(player.unavailableReason()));
        QVERIFY(!button.isEnabled());
        QCOMPARE(button.toolTip(), player.unavailableReason());
        QTest::mouseClick(&button, Qt::LeftButton);
        QVERIFY(!player.isPlaying());
    }

  private:
    PrivatePulseAudio& pulse_;
};

// The application's own way to end while a preview plays: its window, a preview started with the window's
// play button, Ctrl+Q, then the window, the application object and Qt's sound engine go, in that order, and
// the process ends as the application's does. Succeeds when the preview played and was stopped by the
// closing window, with no read of the closed card.
int exitWhilePlaying(int& argc, char** argv) {
    int status = 0;
    {
        QApplication app(argc, argv);
        diskio::setLogSink([](const std::string&) {});
        auto card = std::make_unique<PreviewCard>();
        controller.setApplication(&app);
        TestDialogs dialogs;
        dialogs.onPopup = [&](const QString& t, const QString& x) {
            std::cerr << qPrintable(t) << ": " << qPrintable(x) << "\n";
            status = 5;
        };
        connection.looper = card->looper.get();
        auto window = std::make_unique<LMainWindow>(card->looper.get());
        PreviewPlayer* player = window->player;
        if (!player->available()) return 2;
        PresetBox* box = window->boxOf(1);
        PlayButton* button = box ? box->loopOverviews[0]->findChildren<PlayButton*>().value(0) : nullptr;
        if (!button) return 2;
        button->click();
        if (!player->isPlaying(&card->preset(1), 1)) return 2;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (player->source() && player->source()->cardReads() >= 3) {
                poll.stop();
                emit window->exitActionSC->activated();
            }
        });
        poll.start(5);
        QTimer::singleShot(WAIT_MS, &app, [&] { app.exit(3); });
        const int rc = app.exec();
        if (rc != 0) return rc;
        if (player->isPlaying()) status = 4;
        window.reset();
        connection.looper = nullptr;
        card.reset();
        diskio::setLogSink({});
    }
    return status;
}

int main(int argc, char** argv) {
    // Started before anything touches Qt's sound engine, stopped after the application object has gone.
    PrivatePulseAudio pulse;
    try {
        pulse.start();
    } catch (const std::exception& e) {
        std::cerr << "cannot start a private PulseAudio: " << e.what() << "\n";
        return 1;
    }
    bool lostServer = false;
    bool exitPlaying = false;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--lost-server") == 0)
            lostServer = true;
        else if (std::strcmp(argv[i], "--exit-while-playing") == 0)
            exitPlaying = true;
        else
            args.push_back(argv[i]);
    }
    int count = int(args.size());
    int status = 0;
    if (exitPlaying) {
        status = exitWhilePlaying(count, args.data());
    } else {
        QApplication app(count, args.data());
        if (lostServer) {
            PreviewLostServerTest test(pulse);
            status = QTest::qExec(&test, count, args.data());
        } else {
            PreviewPlaybackTest test;
            status = QTest::qExec(&test, count, args.data());
        }
    }
    pulse.stop();
    // As the application ends: past Qt's sound engine, whose static clean-up races with its own thread.
    PreviewPlayer::endProcess(status);
}

#include "test_preview_playback.moc"
