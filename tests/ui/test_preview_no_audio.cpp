// A computer without a sound server: the preview player is unavailable with a reason, its buttons are
// disabled with that reason as their tooltip, and asking to play does nothing and fails nowhere.
#include "Log.h"
#include "PlayButton.h"
#include "PreviewCard.h"
#include "PreviewPlayer.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class PreviewNoAudioTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        diskio::setLogSink([](const std::string&) {});
    }
    void cleanupTestCase() { diskio::setLogSink({}); }

    void noOutputMakesThePreviewUnavailable() {
        PreviewCard card;
        PreviewPlayer player;
        QVERIFY(!player.available());
        QCOMPARE(player.unavailableReason(),
                 QStringLiteral("Preview is not available: this computer has no audio output."));

        QSignalSpy changed(&player, &PreviewPlayer::playingChanged);
        QSignalSpy failed(&player, &PreviewPlayer::failed);
        QVERIFY(!player.play(*card.looper, card.preset(1), 1));
        QVERIFY(!player.isPlaying());
        player.stop();

        PlayButton withAudio(player, card.preset(1), 1);
        PlayButton withoutAudio(player, card.preset(3), 1);
        for (PlayButton* b : {&withAudio, &withoutAudio}) {
            QVERIFY(!b->isEnabled());
            QCOMPARE(b->toolTip(), player.unavailableReason());
            QCOMPARE(b->text(), PlayButton::playText);
        }
        QTest::mouseClick(&withAudio, Qt::LeftButton);
        QVERIFY(!player.isPlaying());
        QCOMPARE(changed.count(), 0);
        QCOMPARE(failed.count(), 0);
    }
};

int main(int argc, char** argv) {
    // A server address that leads nowhere, whatever runs on this computer; and a home of its own, so the
    // sound library writes nothing into the user's.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
    qputenv("PULSE_RUNTIME_PATH", (home.path() + "/pa").toLocal8Bit());
    qputenv("PULSE_SERVER", ("unix:" + home.path() + "/no-server/pulse.sock").toLocal8Bit());
    QApplication app(argc, argv);
    PreviewNoAudioTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_preview_no_audio.moc"
