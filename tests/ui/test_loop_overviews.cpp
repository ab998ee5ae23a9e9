// The loop overviews in the window: a loop strip's looks and duration texts, the thumbnail's columns, the
// place kept for the play button, the window's placement on small screens, and the main window on card
// images whose loops were written as card bytes: thumbnails fill in from the background without any read
// of loop audio on the UI thread, kept ones show at once on the next start, a changed loop is read again,
// and loads, erases and handed-over overviews update the panels.
#include "CardImage.h"
#include "LController.h"
#include "LMainWindow.h"
#include "LPresetAudioWidget.h"
#include "LoopOverviewWidget.h"
#include "LooperConnection.h"
#include "OverviewCache.h"
#include "OverviewFixtures.h"
#include "OverviewReading.h"
#include "OverviewThumbnail.h"
#include "OverviewWorker.h"
#include "PhysicalDisk.h"
#include "PresetBox.h"
#include "TestDialogs.h"
#include "VolumeDialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QToolButton>
#include <QtTest>

#include <memory>
#include <mutex>

#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
// Qt 6 declares QMargins a metatype itself; Qt 5 does not, and a test's data table holds only metatypes.
Q_DECLARE_METATYPE(QMargins)
#endif

using namespace overviewtest;

namespace {

constexpr int COLUMNS = LoopOverviewWidget::COLUMNS;

// Passes every call to a real device and records each read with the thread that made it.
class RecordingDevice : public SectorDevice {
  public:
    explicit RecordingDevice(std::unique_ptr<SectorDevice> inner) : inner_(std::move(inner)) {}
    struct Read {
        std::uint64_t start;
        QThread* thread;
    };
    Bytes readData(std::uint64_t start, std::uint64_t count) override {
        {
            std::lock_guard lock(mutex_);
            reads_.push_back({start, QThread::currentThread()});
        }
        return inner_->readData(start, count);
    }
    void writeData(std::uint64_t start, ByteView data) override { inner_->writeData(start, data); }
    void setSafeToWrite(bool flag) override { inner_->setSafeToWrite(flag); }
    bool SafeToWrite() const override { return inner_->SafeToWrite(); }
    void flush() override { inner_->flush(); }
    void closeDisk() override { inner_->closeDisk(); }
    std::int64_t getSize() override { return inner_->getSize(); }
    std::string toString() const override { return inner_->toString(); }
    std::string kind() const override { return inner_->kind(); }

    std::vector<Read> reads() {
        std::lock_guard lock(mutex_);
        return reads_;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        reads_.clear();
    }

  private:
    std::unique_ptr<SectorDevice> inner_;
    std::mutex mutex_;
    std::vector<Read> reads_;
};

QString durationFor(std::uint64_t frames) {
    LoopOverviewWidget strip(1);
    strip.showPending(frames);
    return strip.durationLabel->text();
}

// The image of a thumbnail showing an overview.
QImage paint(const LoopOverview& overview) {
    OverviewThumbnail t(int(overview.columns.size()), LoopOverviewWidget::THUMBNAIL_HEIGHT);
    t.showWaveform(overview);
    return t.grab().toImage();
}

bool isWave(const QImage& img, int x, int y) {
    return img.pixelColor(x, y) == OverviewThumbnail::WAVE;
}

} // namespace

class LoopOverviewsTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<QTemporaryDir> cacheHome;
    std::unique_ptr<CardImage> card;
    std::unique_ptr<LooperHW> looper;
    RecordingDevice* device = nullptr;
    std::unique_ptr<LMainWindow> window;
    std::map<std::pair<int, int>, std::vector<std::int32_t>> loops;
    QTemporaryDir appTmp;
    QStringList popups;
    TestDialogs dialogs;

    // A card of three presets; loops written straight as card bytes.
    void makeCard() {
        card = std::make_unique<CardImage>(
            CardImage::formatted(CardImage::PARTITION_BYTES + 65 * CardImage::MiB, 4, 16));
        loops = {
            {{1, 1}, square(88192, 2205)},             // 2.0 s
            {{1, 2}, ramp(44096, -22048 * 97, 97)},    // 1.0 s
            {{2, 1}, leftOnly(110272, -55136 * 7, 7)}, // 2.5 s
        };
        auto disk = card->open();
        for (const auto& [key, samples] : loops)
            writeLoop(*disk, key.first, key.second, samples);
        disk->closeDisk();
    }

    // The looper model over the card, its reads recorded, as start-up builds it.
    LooperHW* openLooper() {
        window.reset();
        looper.reset();
        auto recording = std::make_unique<RecordingDevice>(std::make_unique<PhysicalDisk>(card->path()));
        device = recording.get();
        auto disk = std::make_unique<LooperDisk>(std::move(recording));
        if (!disk->isFormatted()) return nullptr;
        looper = std::make_unique<LooperHW>(QStringLiteral("Vorendal Looper"), std::move(disk));
        device->clear();
        return looper.get();
    }

    // Reads of loop audio (anything but the superblock, the slots-info block and the slot headers).
    std::vector<RecordingDevice::Read> audioReads() {
        const std::vector<std::uint64_t> metadata = metadataSectors(*looper->looperData);
        std::vector<RecordingDevice::Read> out;
        for (const auto& r : device->reads())
            if (std::find(metadata.begin(), metadata.end(), r.start) == metadata.end()) out.push_back(r);
        return out;
    }

    LoopOverviewWidget* strip(int slot, int loop) const {
        return window->boxOf(slot)->loopOverviews[std::size_t(loop - 1)];
    }

    bool allSettled() const {
        for (PresetBox* box : window->presetBoxes)
            for (LoopOverviewWidget* s : box->loopOverviews)
                if (s->state() == LoopOverviewWidget::State::Pending) return false;
        return window->overviewWorker()->isIdle();
    }

  private slots:
    void initTestCase() {
        controller.setApplication(qobject_cast<QApplication*>(QCoreApplication::instance()));
        dialogs.onPopup = [this](const QString& t, const QString& x) {
            popups << t + QStringLiteral(": ") + x;
        };
        QVERIFY(appTmp.isValid());
        connection.tmpdir = appTmp.path();
        connection.soxPath = QStandardPaths::findExecutable(QStringLiteral("sox"));
        QVERIFY2(!connection.soxPath.isEmpty(), "SoX must be installed for these tests");
    }

    void init() {
        // Each test starts with a cache folder of its own.
        cacheHome = std::make_unique<QTemporaryDir>();
        QVERIFY(cacheHome->isValid());
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheHome->path()));
    }

    void cleanup() {
        const QStringList shown = std::exchange(popups, {});
        window.reset();
        looper.reset();
        card.reset();
        connection.closeLooper();
        connection.looper = nullptr;
        connection.preset = nullptr;
        connection.looperOwner.reset();
        LoadButton::audioLoader = {};
        const QStringList unexpected = std::exchange(dialogs.unexpected, {});
        dialogs.clearAnswers();
        QVERIFY2(shown.isEmpty(), qPrintable(shown.join('\n')));
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join('\n')));
    }

    // ---- The loop strip

    void durations_data() {
        QTest::addColumn<qulonglong>("length");
        QTest::addColumn<QString>("text");
        QTest::newRow("4 s") << qulonglong(2 * 176400) << "0:04.0";
        QTest::newRow("12 min") << qulonglong(2ull * 44100 * 720) << "12:00.0";
        QTest::newRow("one sector") << qulonglong(128) << "0:00.0";
        QTest::newRow("30 s cut to sectors") << qulonglong(2 * (1323000 / 64 * 64)) << "0:30.0";
        QTest::newRow("61.25 s rounds up") << qulonglong(2 * 2701125) << "1:01.3";
        QTest::newRow("59.96 s carries into the minute") << qulonglong(2 * 2644236) << "1:00.0";
        QTest::newRow("largest Length") << qulonglong(0xFFFFFFFFu) << "811:35.8";
    }

    void durations() {
        QFETCH(qulonglong, length);
        QFETCH(QString, text);
        QCOMPARE(durationFor(length / 2), text);
    }

    void stripLooks() {
        LoopOverviewWidget s(2);
        QCOMPARE(s.caption->text(), QStringLiteral("LOOP 2"));
        QCOMPARE(s.state(), LoopOverviewWidget::State::Empty);
        QCOMPARE(s.durationLabel->text(), QStringLiteral("empty"));
        QCOMPARE(s.thumbnail->look(), OverviewThumbnail::Look::Empty);

        s.showPending(88200);
        QCOMPARE(s.state(), LoopOverviewWidget::State::Pending);
        QCOMPARE(s.durationLabel->text(), QStringLiteral("0:02.0"));
        QCOMPARE(s.thumbnail->look(), OverviewThumbnail::Look::Pending);

        const LoopOverview o = referenceOverview(square(44100, 100), COLUMNS);
        s.showOverview(o);
        QCOMPARE(s.state(), LoopOverviewWidget::State::Ready);
        QCOMPARE(s.durationLabel->text(), QStringLiteral("0:01.0"));
        QCOMPARE(s.thumbnail->look(), OverviewThumbnail::Look::Waveform);
        QCOMPARE(s.overview(), o);

        s.showOverview(LoopOverview{});
        QCOMPARE(s.state(), LoopOverviewWidget::State::Empty);
        QCOMPARE(s.durationLabel->text(), QStringLiteral("empty"));
        QCOMPARE(s.thumbnail->width(), COLUMNS + 2);
        QCOMPARE(s.durationLabel->font().family(), QStringLiteral("Source Code Pro"));
    }

    // Each pixel column draws its overview column, from its maximum down to its minimum.
    void thumbnailColumns() {
        constexpr std::int32_t FULL = 8388607, BOTTOM = -8388608;
        LoopOverview o;
        o.frames = 1000;
        o.columns = {{0, 0}, {BOTTOM, FULL}, {0, FULL}, {BOTTOM, 0}};
        const QImage img = paint(o);
        // One pixel of frame around rows 1 .. height - 2; the middle row is the zero line.
        const int top = 1, bottom = img.height() - 2, mid = 1 + (img.height() - 3) / 2;
        struct {
            int column;
            bool top, mid, bottom;
        } expected[] = {
            {0, false, true, false}, {1, true, true, true}, {2, true, true, false}, {3, false, true, true}};
        for (const auto& e : expected) {
            const int x = 1 + e.column;
            QVERIFY2(isWave(img, x, top) == e.top, qPrintable(QString::number(e.column)));
            QVERIFY2(isWave(img, x, mid) == e.mid, qPrintable(QString::number(e.column)));
            QVERIFY2(isWave(img, x, bottom) == e.bottom, qPrintable(QString::number(e.column)));
        }
        // Louder than 24 bits (32-bit material): its own peak fills the height.
        LoopOverview loud;
        loud.frames = 10;
        loud.columns = {{LOW, HIGH}, {LOW / 2, HIGH / 2}};
        const QImage l = paint(loud);
        QVERIFY(isWave(l, 1, top) && isWave(l, 1, bottom));
        QVERIFY(!isWave(l, 2, top) && !isWave(l, 2, bottom) && isWave(l, 2, mid));
        // The placeholder and the empty look draw no wave colour at full strength.
        OverviewThumbnail t(COLUMNS, 34);
        for (bool pending : {false, true}) {
            pending ? t.showPending() : t.showEmpty();
            const QImage img2 = t.grab().toImage();
            for (int x = 0; x < img2.width(); ++x)
                for (int y = 0; y < img2.height(); ++y)
                    QVERIFY(!isWave(img2, x, y));
        }
    }

    void playButtonSlot() {
        LoopOverviewWidget s(1);
        s.resize(s.sizeHint());
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        const int captionBefore = s.caption->x();
        QVERIFY(captionBefore >= 26);
        auto* play = new QToolButton;
        s.setPlayButton(play);
        QCOMPARE(s.controls()->count(), 1);
        QCOMPARE(play->parentWidget()->parentWidget(), static_cast<QWidget*>(&s));
        s.resize(s.sizeHint());
        QTRY_VERIFY(play->isVisible());
        QVERIFY(play->mapTo(&s, QPoint(play->width(), 0)).x() <= s.caption->x());
    }

    // ---- Where the window goes

    void placement_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("placed");
        const QMargins none;
        QTest::newRow("desktop: as wanted") << QRect(0, 0, 1920, 1080) << none << QRect(100, 200, 1010, 800);
        QTest::newRow("exactly big enough")
            << QRect(100, 200, 1010, 800) << none << QRect(100, 200, 1010, 800);
        QTest::newRow("1366 x 768 laptop") << QRect(0, 0, 1366, 768) << none << QRect(100, 0, 1010, 768);
        QTest::newRow("laptop with a top panel")
            << QRect(0, 27, 1366, 741) << none << QRect(100, 27, 1010, 741);
        QTest::newRow("laptop, title bar kept on screen")
            << QRect(0, 0, 1366, 768) << QMargins(0, 32, 0, 0) << QRect(100, 32, 1010, 736);
        QTest::newRow("second screen to the right")
            << QRect(1920, 0, 1366, 768) << none << QRect(1920, 0, 1010, 768);
        QTest::newRow("screen to the left")
            << QRect(-1280, 0, 1280, 1024) << none << QRect(-1010, 200, 1010, 800);
        QTest::newRow("800 x 600") << QRect(0, 0, 800, 600) << none << QRect(0, 0, 800, 600);
        QTest::newRow("no screen known") << QRect() << none << QRect(100, 200, 1010, 800);
    }

    void placement() {
        QFETCH(QRect, available);
        QFETCH(QMargins, frame);
        QFETCH(QRect, placed);
        const QRect got = LMainWindow::placeWithin(LMainWindow::WANTED_GEOMETRY, available, frame);
        QCOMPARE(got, placed);
        if (available.isValid()) QVERIFY(available.marginsRemoved(frame).contains(got));
    }

    void windowFitsItsScreen() {
        makeCard();
        QVERIFY(openLooper());
        window = std::make_unique<LMainWindow>(looper.get());
        const QRect available = window->screen()->availableGeometry();
        // Where the window has to shrink (Qt 5's offscreen screen is 800 x 600 whatever main() asks for),
        // it leaves room above itself for a title bar.
        const QRect plain = LMainWindow::placeWithin(LMainWindow::WANTED_GEOMETRY, available);
        QCOMPARE(window->geometry(), plain == LMainWindow::WANTED_GEOMETRY
                                         ? plain
                                         : LMainWindow::placeWithin(LMainWindow::WANTED_GEOMETRY, available,
                                                                    QMargins(0, 32, 0, 0)));
        // The window can shrink to a laptop's screen: the panels scroll.
        QVERIFY(window->minimumSizeHint().width() <= 1366);
        QVERIFY2(window->minimumSizeHint().height() <= 768 - 32,
                 qPrintable(QString::number(window->minimumSizeHint().height())));
        QCOMPARE(OverviewCache::defaultDirectory(),
                 cacheHome->path() + QStringLiteral("/vorendal/overviews"));
    }

    // ---- The window on a card

    void overviewsFillInOffTheUiThread() {
        makeCard();
        QVERIFY(openLooper());
        window = std::make_unique<LMainWindow>(looper.get());
        // Opened without reading any loop here: recorded loops wait for their thumbnails, with their
        // durations.
        for (const auto& r : audioReads())
            QVERIFY2(r.thread != QThread::currentThread(), "loop audio read on the UI thread");
        QCOMPARE(strip(1, 1)->state(), LoopOverviewWidget::State::Pending);
        QCOMPARE(strip(1, 1)->durationLabel->text(), QStringLiteral("0:02.0"));
        QCOMPARE(strip(1, 2)->durationLabel->text(), QStringLiteral("0:01.0"));
        QCOMPARE(strip(2, 1)->durationLabel->text(), QStringLiteral("0:02.5"));
        QCOMPARE(strip(2, 2)->state(), LoopOverviewWidget::State::Empty);
        QCOMPARE(strip(3, 1)->state(), LoopOverviewWidget::State::Empty);

        QTRY_VERIFY_WITH_TIMEOUT(allSettled(), 60000);
        for (const auto& [key, samples] : loops) {
            QCOMPARE(strip(key.first, key.second)->state(), LoopOverviewWidget::State::Ready);
            QCOMPARE(strip(key.first, key.second)->overview(), referenceOverview(samples, COLUMNS));
        }
        const auto reads = audioReads();
        QVERIFY(!reads.empty());
        for (const auto& r : reads)
            QVERIFY2(r.thread != QThread::currentThread(), "loop audio read on the UI thread");
    }

    void keptOverviewsShowAtOnceAndChangedLoopsAreReadAgain() {
        makeCard();
        QVERIFY(openLooper());
        window = std::make_unique<LMainWindow>(looper.get());
        QTRY_VERIFY_WITH_TIMEOUT(allSettled(), 60000);

        // Next start: every thumbnail at once, nothing read but headers.
        QVERIFY(openLooper());
        window = std::make_unique<LMainWindow>(looper.get());
        for (const auto& [key, samples] : loops)
            QCOMPARE(strip(key.first, key.second)->overview(), referenceOverview(samples, COLUMNS));
        QVERIFY(window->overviewWorker()->isIdle());
        QVERIFY(audioReads().empty());

        // Another program changes loop 1 of preset 1 (new audio, new header): only that loop is read again.
        window.reset();
        looper.reset();
        const std::vector<std::int32_t> changed = leftOnly(66112, 0, 11);
        {
            auto disk = card->open();
            writeLoop(*disk, 1, 1, changed);
            disk->closeDisk();
        }
        QVERIFY(openLooper());
        window = std::make_unique<LMainWindow>(looper.get());
        QCOMPARE(strip(1, 1)->state(), LoopOverviewWidget::State::Pending);
        QCOMPARE(strip(1, 1)->durationLabel->text(), QStringLiteral("0:01.5"));
        QCOMPARE(strip(2, 1)->state(), LoopOverviewWidget::State::Ready);
        QTRY_VERIFY_WITH_TIMEOUT(allSettled(), 60000);
        QCOMPARE(strip(1, 1)->overview(), referenceOverview(changed, COLUMNS));
        QCOMPARE(window->overviewWorker()->computedCount(), 2); // both loops of the changed slot header
        for (const auto& r : audioReads())
            QVERIFY(r.start < LooperFormatConstants::PARTITION_START +
                                  looper->looperData->getSlotHeaderSizeAndAddress(2).u32("FirstSector"));
    }

    void panelFollowsLoadsAndErases() {
        makeCard();
        LooperHW* hw = connection.selectCard(QString::fromStdString(card->path()));
        window = std::make_unique<LMainWindow>(hw);
        QTRY_VERIFY_WITH_TIMEOUT(allSettled(), 60000);

        // A load through the panel's button: the loop shows its new length, then its new thumbnail.
        QTemporaryDir sounds;
        const QString tone = sounds.filePath(QStringLiteral("tone.wav"));
        QProcess sox;
        sox.start(QStringLiteral("sox"),
                  {"-n", "-r", "44100", "-b", "16", "-c", "2", tone, "synth", "2", "sine", "440"});
        QVERIFY(sox.waitForFinished(60000) && sox.exitCode() == 0);
        dialogs.onOpenFile = [&](QWidget*, const QString&, const QString&, const QString&) { return tone; };
        dialogs.onVolume = [](VolumeDialog&) { return int(QDialog::Accepted); };
        const int readBefore = window->overviewWorker()->computedCount();
        QTest::mouseClick(window->boxOf(3)->audioWidget->toLoop1Load, Qt::LeftButton);
        QCOMPARE(strip(3, 1)->durationLabel->text(), QStringLiteral("0:02.0"));
        QTRY_VERIFY_WITH_TIMEOUT(allSettled(), 60000);
        QCOMPARE(strip(3, 1)->state(), LoopOverviewWidget::State::Ready);
        QCOMPARE(strip(3, 1)->overview().frames, std::uint64_t(88200 / 64 * 64));
        // The load built the thumbnail from the bytes it wrote: the loop was not read again, and what it
        // shows is what the card holds.
        QCOMPARE(window->overviewWorker()->computedCount(), readBefore);
        const std::optional<LoopOverview> onCard =
            computeOverview(*hw->looperData, 3, 1, COLUMNS, hw->cardAccess, nullptr);
        QVERIFY(onCard);
        QCOMPARE(strip(3, 1)->overview(), *onCard);

        // Erasing empties both strips, and no answer in flight brings them back.
        hw->Presets[1]->eraseAudio();
        QCOMPARE(strip(1, 1)->state(), LoopOverviewWidget::State::Empty);
        QCOMPARE(strip(1, 2)->state(), LoopOverviewWidget::State::Empty);
        QTRY_VERIFY(window->overviewWorker()->isIdle());
        QTest::qWait(10);
        QCOMPARE(strip(1, 1)->state(), LoopOverviewWidget::State::Empty);
        QCOMPARE(strip(2, 1)->state(), LoopOverviewWidget::State::Ready);
    }

    void aboutToChangeHoldsBackAPresetsAnswers() {
        makeCard();
        QVERIFY(openLooper());
        std::optional<CardAccess::Exclusive> operation(std::in_place, looper->cardAccess);
        window = std::make_unique<LMainWindow>(looper.get());
        // While the operation holds the card, it announces preset 1's audio.
        emit looper->Presets[1]->audioAboutToChange(-1);
        operation.reset();
        QTRY_VERIFY_WITH_TIMEOUT(window->overviewWorker()->isIdle() &&
                                     strip(2, 1)->state() == LoopOverviewWidget::State::Ready,
                                 60000);
        QTest::qWait(10);
        QCOMPARE(strip(1, 1)->state(), LoopOverviewWidget::State::Pending);
        QCOMPARE(strip(1, 2)->state(), LoopOverviewWidget::State::Pending);
        emit looper->Presets[1]->audioChanged(-1);
        QTRY_VERIFY_WITH_TIMEOUT(allSettled(), 60000);
        QCOMPARE(strip(1, 1)->overview(), referenceOverview(loops[{1, 1}], COLUMNS));
    }

    void handedOverOverviewIsShownAndKept() {
        makeCard();
        QVERIFY(openLooper());
        std::optional<CardAccess::Exclusive> operation(std::in_place, looper->cardAccess);
        window = std::make_unique<LMainWindow>(looper.get());
        // The load that wrote loop 1 of preset 2 hands over what it built from the bytes it wrote.
        const LoopOverview made = referenceOverview(loops[{2, 1}], COLUMNS);
        window->setOverview(2, 1, made);
        QCOMPARE(strip(2, 1)->state(), LoopOverviewWidget::State::Ready);
        QCOMPARE(strip(2, 1)->overview(), made);
        operation.reset();
        QTRY_VERIFY_WITH_TIMEOUT(allSettled(), 60000);
        QCOMPARE(strip(2, 1)->overview(), made);
        const auto reads = audioReads();
        const std::uint64_t slot2 = LooperFormatConstants::PARTITION_START +
                                    looper->looperData->getSlotHeaderSizeAndAddress(2).u32("FirstSector");
        for (const auto& r : reads)
            QVERIFY2(r.start < slot2, "preset 2's loop was read although it was handed over");

        // Kept for the next start.
        QVERIFY(openLooper());
        window = std::make_unique<LMainWindow>(looper.get());
        QCOMPARE(strip(2, 1)->state(), LoopOverviewWidget::State::Ready);
        QCOMPARE(strip(2, 1)->overview(), made);
    }
};

int main(int argc, char** argv) {
    // A desktop-sized offscreen screen (its default is 800 x 800), so the window keeps its own geometry.
    QTemporaryDir home;
    if (!home.isValid()) return 1;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        const QString config = home.filePath(QStringLiteral("screens.json"));
        QFile f(config);
        if (!f.open(QIODevice::WriteOnly) ||
            f.write(R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1920, "height": 1200}]})") <
                0)
            return 1;
        f.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    }
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath(QStringLiteral("cache"))));
    QApplication app(argc, argv);
    // As the application names itself, so the cache folder is the application's.
    QCoreApplication::setApplicationName(QStringLiteral("vorendal"));
    LoopOverviewsTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_loop_overviews.moc"
