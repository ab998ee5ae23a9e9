// The main window on real card images: its panels, the MIDI spin boxes and their writes to the card, the
// erase confirmation, the loop transfer buttons (load through the dialogs and by drop, the volume dialog,
// drag-out saving at the right data request, the save-dialog fallback), the built application's start-up
// and shutdown, and a screenshot of a demo card with its loop overviews.
#include "BackupFlow.h"
#include "CardBackup.h"
#include "CardImage.h"
#include "CardRules.h"
#include "HistoryFlow.h"
#include "LController.h"
#include "LMainWindow.h"
#include "LPresetAudioWidget.h"
#include "LSpinBox.h"
#include "Log.h"
#include "LoopOverviewWidget.h"
#include "LooperConnection.h"
#include "LooperFormatConstants.h"
#include "MeasureMidi.h"
#include "MouseButtons.h"
#include "OverviewWorker.h"
#include "PresetBox.h"
#include "PrivateTempDir.h"
#include "TestDialogs.h"
#include "VolumeDialog.h"
#include "WaveFile.h"
#include "WindowTestSupport.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGroupBox>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <cmath>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#ifndef VORENDAL_APP_PATH
#error "VORENDAL_APP_PATH must name the built application"
#endif
#ifndef VORENDAL_TEST_OUTPUT_DIR
#error "VORENDAL_TEST_OUTPUT_DIR must name a directory for the screenshot"
#endif

namespace {

constexpr std::uint64_t MiB = CardImage::MiB;

// A file that cannot be opened reads as an empty array, the same as an empty file. The tests
// compare two results of this to show that an action left the whole card image as it was.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The temporary folder of a run of the given kind that was killed outright (SIGKILL) while it had it.
QString killedRunFolder(const QString& prefix) {
    // The child's memory is its own after fork(), so the folder's path has to travel back through
    // this pipe: the child writes to fds[1] and the parent reads from fds[0].
    int fds[2];
    if (::pipe(fds) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        // Held by a bare pointer and not deleted: SIGKILL cannot be caught, so no destructor and
        // no exit handler runs, and the folder stays on the disk as it would after a real kill.
        auto* dir = new PrivateTempDir(prefix);
        const QByteArray path = dir->path().toUtf8();
        // Written before the kill. Bytes already in a pipe outlive the process that wrote them, so
        // the parent still gets the path when the child is dead by the time it reads.
        [[maybe_unused]] const ssize_t n = ::write(fds[1], path.constData(), size_t(path.size()));
        ::kill(::getpid(), SIGKILL);
    }
    ::close(fds[1]);
    char buffer[4096];
    // The parent has closed its own copy of the write end by now. With that copy open, a child
    // that died before writing would leave this read waiting for ever; as it is, the read returns
    // 0. One read is enough because the child writes the short path in a single call.
    const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
    ::close(fds[0]);
    ::waitpid(child, nullptr, 0);
    // The child has been reaped by waitpid() here, so the run is really over when the caller gets
    // its folder. An empty string means the pipe could not be made or no path came through it.
    return n > 0 ? QString::fromUtf8(buffer, int(n)) : QString();
}

// Progress whose Cancel is pressed at once: the window's factory replaced while set.
struct CancellingProgress : ProgressFactory {
    // Tells a backup that was really cancelled from one that never asked. The reporters hold a
    // reference to this field, so the factory must outlive each reporter it hands out.
    bool asked = false;
    struct Reporter : SilentProgress {
        explicit Reporter(bool& asked) : asked(asked) {}
        // Says yes to every query, so the operation stops at the first point where it looks for a
        // cancel.
        bool wasCanceled() override {
            asked = true;
            return true;
        }
        bool& asked;
    };
    // The texts and ranges of the progress are ignored; the reporter needs only the flag it has to
    // set.
    std::unique_ptr<ProgressReporter> create(const QString&, long long, long long, int, bool) override {
        return std::make_unique<Reporter>(asked);
    }
};

QString pathOf(const CardImage& card) {
    return QString::fromStdString(card.path());
}

// The slot header as the card holds it now, read through a second handle on the image.
NamedItems cardHeader(const CardImage& card, int slot) {
    auto disk = card.open();
    NamedItems header = disk->getSlotHeader(std::size_t(slot));
    disk->closeDisk();
    return header;
}

// Compared as bytes, so a test notices a write to any field in the sector, not just the fields it
// names. The slot's address is looked up on the card first, and the handle is closed before the
// bytes are returned.
Bytes rawHeader(const CardImage& card, int slot) {
    auto disk = card.open();
    const std::uint32_t first = disk->getSlotHeaderSizeAndAddress(std::size_t(slot)).u32("FirstSector");
    Bytes raw = disk->readRawSectors(first, 1);
    disk->closeDisk();
    return raw;
}

// Slot numbers start at 0 and slot 0 is included: a slotCount of 4 reads the headers of slots 0 to
// 3.
std::vector<Bytes> allRawHeaders(const CardImage& card, int slotCount) {
    std::vector<Bytes> out;
    for (int i = 0; i < slotCount; ++i)
        out.push_back(rawHeader(card, i));
    return out;
}

// A short stereo test tone made with SoX.
QString makeTone(const QString& dir, const QString& name, double seconds, int bits = 16) {
    const QString path = dir + QLatin1Char('/') + name;
    QProcess sox;
    // The order of the arguments matters to SoX: -n stands for the missing input file, the options
    // after it describe the output file that follows them, and what comes after the path is the
    // chain of effects. A call with 1.5 seconds gives 66150 frames per channel at 44100 Hz.
    sox.start(QStringLiteral("sox"),
              {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("44100"), QStringLiteral("-b"),
               QString::number(bits), QStringLiteral("-c"), QStringLiteral("2"), path,
               QStringLiteral("synth"), QString::number(seconds), QStringLiteral("sine"),
               QStringLiteral("440"), QStringLiteral("gain"), QStringLiteral("-3")});
    // Covers a SoX that did not start, took over a minute or reported an error. The result is then
    // an empty string, which the callers check for before they load the file.
    if (!sox.waitForFinished(60000) || sox.exitCode() != 0) return QString();
    return path;
}

// A name other than load1, load2 and save1 gives the save button of loop 2, so a misspelt name is
// not noticed here.
QPushButton* buttonOf(LPresetAudioWidget* w, const QString& which) {
    if (which == QLatin1String("load1")) return w->toLoop1Load;
    if (which == QLatin1String("load2")) return w->toLoop2Load;
    if (which == QLatin1String("save1")) return w->fromLoop1Save;
    return w->fromLoop2Save;
}

// One call of LoadButton::audioLoader, in the order of its arguments. The tests that replace the
// loader collect these, so they can check what a button asked for without a real sound file.
struct LoaderCall {
    int slot;
    int loop;
    QString path;
    bool split;
    double volume;
};

} // namespace

// Qt Test runs initTestCase once, and then init, the test and cleanup for each test and for each
// row of its _data function. The tests share the global connection and controller, so one test's
// card, hooks and window must be gone before the next starts; cleanup sees to that. A test opens a
// card with useCard, prepares presets through the model, builds the window with showWindow, and
// then checks the card through handles of its own.
class MainWindowTest : public QObject {
    Q_OBJECT

  private:
    // Lives as long as the whole run: tones, saved loops, backups and the settings all go into it,
    // and connection.tmpdir names it. Members are destroyed in reverse order, so it outlives the
    // window declared after it.
    std::unique_ptr<QTemporaryDir> appTmp;
    // The one window of the current test. Pointers taken from it, such as panels and buttons, are
    // valid until showWindow is called again or the window is reset.
    std::unique_ptr<LMainWindow> window;
    // Title and text of each popup, in order. Many tests end by checking that it is empty, which
    // also catches errors that an operation reported only to the user.
    std::vector<std::pair<QString, QString>> popups;
    std::vector<std::string> logLines;
    // Answers the dialogs that would otherwise wait for a user. A test sets the handlers it needs;
    // whatever is listed in its unexpected member makes cleanup fail the test.
    TestDialogs dialogs;

    // Makes the card the connection's selected looper, as start-up does, and returns its model.
    LooperHW* useCard(const CardImage& card) { return connection.selectCard(pathOf(card)); }

    // The new window is built before the assignment destroys the old one, so both exist for a
    // moment when a test calls this twice. There is no call of show() here: windowFrame checks
    // that the window is visible just from being built.
    LMainWindow* showWindow(LooperHW* looper) {
        window = std::make_unique<LMainWindow>(looper);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
        // Qt 5's offscreen screen is always 800 x 600 (it reads no screen configuration, see main()), so the
        // window shrank to fit it: give it the geometry it keeps on a desktop, where these tests look at it.
        // Its placement on that small screen is tested in test_loop_overviews.
        window->setGeometry(LMainWindow::WANTED_GEOMETRY);
#endif
        return window.get();
    }

    // Matches a whole line, not a part of one. Only lines logged since the current test's init are
    // searched.
    bool logged(const std::string& line) const {
        return std::find(logLines.begin(), logLines.end(), line) != logLines.end();
    }

  private slots:
    void initTestCase() {
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
        // Qt 5's offscreen platform has no theme, and its text falls back to 12 points where Qt 6's
        // offscreen platform and a desktop's theme give 9: lay the window out at the size a desktop draws.
        QFont text = QApplication::font();
        text.setPointSize(9);
        QApplication::setFont(text);
#endif
        controller.setApplication(qobject_cast<QApplication*>(QCoreApplication::instance()));
        // Set once for all tests, unlike the answers, which each test sets for itself and cleanup
        // drops.
        dialogs.onPopup = [this](const QString& t, const QString& x) { popups.emplace_back(t, x); };
        appTmp = std::make_unique<QTemporaryDir>();
        QVERIFY(appTmp->isValid());
        // The drag-out files are made in the connection's folder, so the tests that look for them
        // build the expected path from appTmp.
        connection.tmpdir = appTmp->path();
        // An empty path means SoX was not found. The check below then fails initTestCase, and Qt
        // Test runs none of the tests.
        connection.soxPath = QStandardPaths::findExecutable(QStringLiteral("sox"));
        QVERIFY2(!connection.soxPath.isEmpty(), "SoX must be installed for these tests");
        // The window's remembered choices go to a folder of the test's own.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, appTmp->filePath("settings"));
    }

    // Runs before each data row too, so the counts of popups and the searches of the log cover a
    // single row.
    void init() {
        popups.clear();
        logLines.clear();
        diskio::setLogSink([this](const std::string& line) { logLines.push_back(line); });
    }

    // The order matters: the window goes first because it uses the model, then the card is closed,
    // and the plain pointers are cleared before the owner of the model lets it go.
    void cleanup() {
        window.reset();
        connection.closeLooper();
        connection.preset = nullptr;
        connection.looper = nullptr;
        connection.looperOwner.reset();
        // This hook and the mouse query hook below are shared by the whole program, and the tests
        // set them to lambdas that hold references to local variables. Those variables are gone
        // once a test has returned, so the hooks must not stay for the next one.
        LoadButton::audioLoader = {};
        // Copied before clearAnswers(), and checked only at the end: a failing QVERIFY2 returns
        // from the function at once, and the resets between would be skipped.
        const QStringList unexpected = dialogs.unexpected;
        dialogs.clearAnswers();
        MouseButtons::setQueryHook({});
        diskio::setLogSink({});
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char('\n'))));
    }

    // ---- The window ----

    void panels_data() {
        QTest::addColumn<int>("slotCount");
        // Slot 0 gets no panel, so a card with 2 slots shows one preset, 5 slots show four and 11
        // show ten.
        QTest::newRow("one preset") << 2;
        QTest::newRow("four presets") << 5;
        QTest::newRow("ten presets") << 11;
    }

    void panels() {
        QFETCH(int, slotCount);
        CardImage card = CardImage::formatted(256 * MiB, std::uint32_t(slotCount));
        LooperHW* looper = useCard(card);
        looper->Presets[1]->setPresetTitle(QStringLiteral("Verse"));
        LMainWindow* w = showWindow(looper);

        QCOMPARE(int(w->presetBoxes.size()), slotCount - 1);
        // Counts the panels in the window's widget tree as well, so a box that was built but is
        // not in presetBoxes would be noticed.
        QCOMPARE(int(w->findChildren<PresetBox*>().size()), slotCount - 1);
        for (int i = 0; i < slotCount - 1; ++i) {
            // The index in presetBoxes is one less than the preset's number: box 0 belongs to
            // preset 1. Other tests rely on this when they take presetBoxes[1] for preset 2.
            PresetBox* box = w->presetBoxes[std::size_t(i)];
            QCOMPARE(box->preset->presetNum, i + 1);
            QCOMPARE(box->group->title(), box->preset->presetTitle.toUpper());
            QCOMPARE(box->eraseButton->text(), QStringLiteral("Erase Audio %1").arg(i + 1));
        }
        QCOMPARE(w->presetBoxes[0]->group->title(), QStringLiteral("VERSE"));
        // A preset without a title of its own shows its default one. The card with 2 slots has no
        // second panel to look at.
        if (slotCount > 2) QCOMPARE(w->presetBoxes[1]->group->title(), QStringLiteral("PRESET 2"));
        QVERIFY(popups.empty());
    }

    // File > Quit (Ctrl+Q) closes the window its own way; Help > About names the version and the licences of
    // the fonts and libraries, without blocking the window.
    void quitAndAbout() {
        CardImage card = CardImage::formatted(128 * MiB, 3);
        LMainWindow* w = showWindow(useCard(card));
        QAction *about = nullptr, *quit = nullptr;
        // Found by their texts, so the ampersands that mark the keyboard letters are part of what
        // is compared.
        for (QAction* menu : w->menuBar()->actions())
            if (menu->menu())
                for (QAction* item : menu->menu()->actions()) {
                    if (item->text() == QStringLiteral("&About Vorendal")) about = item;
                    if (item->text() == QStringLiteral("&Quit")) quit = item;
                }
        QVERIFY(about && quit);
        QCOMPARE(quit->shortcut(), QKeySequence(QKeySequence::Quit));

        // Has to come back at once. If the box ran an event loop of its own, this call would wait
        // for a user and the test would hang.
        about->trigger();
        auto* box = w->findChild<QMessageBox*>(QStringLiteral("aboutBox"));
        QVERIFY(box);
        QVERIFY(box->isVisible());
        QVERIFY(!box->isModal());
        // Anchored at the start and followed by a number, a dot and a number, so the check holds
        // for later versions as well.
        QVERIFY2(
            QRegularExpression(QStringLiteral("^Vorendal [0-9]+\\.[0-9]+")).match(box->text()).hasMatch(),
            qPrintable(box->text()));
        QVERIFY(box->text().contains(QStringLiteral("SIL Open Font License")));
        QVERIFY(box->text().contains(QStringLiteral("Qt (LGPL 3)")));
        box->close();

        quit->trigger();
        // Polls for a few seconds while events are handled, so the close may happen after
        // trigger() has returned.
        QTRY_VERIFY(!w->isVisible());
    }

    void windowFrame() {
        // The last argument, 7, is the number that the status bar shows below as the firmware
        // version.
        CardImage card = CardImage::formatted(128 * MiB, 3, 0, 7);
        LMainWindow* w = showWindow(useCard(card));

        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QString::fromUtf8("Vorendal 3 \u2014 card.img"));
        QCOMPARE(w->statusBar()->currentMessage(), QStringLiteral("FW Version: 7"));
        // A menu's status tip takes the status bar while it is shown; the version comes back after it, and
        // after a passing message.
        QStatusTipEvent tip(QStringLiteral("Open a card"));
        // sendEvent delivers the event before it returns, so the status bar can be checked on the
        // next line.
        QApplication::sendEvent(w, &tip);
        QCOMPARE(w->statusBar()->currentMessage(), QStringLiteral("Open a card"));
        // An empty tip is what Qt sends when the pointer leaves a menu entry. It would leave the
        // status bar blank if the window did not put the version back.
        QStatusTipEvent gone{QString()};
        QApplication::sendEvent(w, &gone);
        QCOMPARE(w->statusBar()->currentMessage(), QStringLiteral("FW Version: 7"));
        // Shown for one millisecond, so the message has run out almost at once and the wait below
        // sees what replaces it.
        w->statusBar()->showMessage(QStringLiteral("Restored 2 presets"), 1);
        QTRY_COMPARE(w->statusBar()->currentMessage(), QStringLiteral("FW Version: 7"));
        QCOMPARE(w->statusBar()->styleSheet(), QStringLiteral("color: white;"));
        // Holds only on a screen with room for it, which is why main() sets up a larger offscreen
        // screen for Qt 6 and showWindow sets the geometry for Qt 5.
        QCOMPARE(w->size(), QSize(1010, 800));
        QCOMPARE(w->font().family(), QStringLiteral("Source Code Pro"));
        QCOMPARE(controller.mainWindow.data(), static_cast<QWidget*>(w));
        QCOMPARE(controller.model, w->looper);

        QCOMPARE(w->product->text(), QStringLiteral("VORENDAL 3"));
        QCOMPARE(w->product->alignment(), Qt::Alignment(Qt::AlignVCenter));
        QCOMPARE(w->product->font().pointSize(), 30);
        // The font file is registered here to learn the name of its family from the file itself,
        // instead of writing the name into the test.
        const int id =
            QFontDatabase::addApplicationFont(QStringLiteral(VORENDAL_SOURCE_DIR "/assets/Aero.ttf"));
        QVERIFY(id >= 0);
        QCOMPARE(w->product->font().family(), QFontDatabase::applicationFontFamilies(id).value(0));
        // QFont only repeats the family that was asked for, while QFontInfo names the one in use.
        // The two differ when the family is not there and another is put in its place.
        QCOMPARE(QFontInfo(w->product->font()).family(), w->product->font().family());
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        QCOMPARE(w->logo->pixmap().height(), 50);
#else
        // In Qt 5 the plain pixmap() returns a pointer; this form returns the pixmap itself, as Qt
        // 6 does.
        QCOMPARE(w->logo->pixmap(Qt::ReturnByValue).height(), 50);
#endif
        // Sideways only when the window is narrower than the panels (see test_keyboard_access).
        QCOMPARE(w->scrollArea->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        QVERIFY(w->scrollArea->widgetResizable());
    }

    void errorCodesShortcut() {
        CardImage card = CardImage::formatted(128 * MiB, 2);
        {
            // The values are put on the card through a separate handle, which is closed again
            // before the window's own model opens the image.
            auto disk = card.open();
            QVERIFY(disk->isFormatted());
            NamedItems sb = disk->getSuperBlock();
            sb["ErrorCode"] = 3u;
            sb["MirrorShuffle"] = 41u;
            disk->writeSuperBlock(sb);
            disk->closeDisk();
        }
        LMainWindow* w = showWindow(useCard(card));
        w->activateWindow();
        // Qt runs a keyboard shortcut only in the active window, so a key sent too early would be
        // lost.
        QVERIFY(QTest::qWaitForWindowActive(w));

        QTest::keyClick(w, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(int(popups.size()), 1);
        QCOMPARE(popups[0].first, QStringLiteral("Error Codes:"));
        // Both numbers come from the superblock written above: 3 from ErrorCode and 41 from
        // MirrorShuffle.
        QCOMPARE(popups[0].second,
                 QStringLiteral("The last recorded Error Code was 3.\n\nThe current Mirror Shuffle is 41."));
    }

    void ctrlQClosesWindowAndCard() {
        CardImage card = CardImage::formatted(128 * MiB, 2);
        LMainWindow* w = showWindow(useCard(card));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));

        QTest::keyClick(w, Qt::Key_Q, Qt::ControlModifier);
        // Checked without waiting: the key click must have closed the window and the card by the
        // time it returns.
        QVERIFY(!w->isVisible());
        QVERIFY(logged("CLOSE: PhysicalDisk"));
        // The disk is closed: the model can no longer reach the card.
        bool refused = false;
        try {
            // Reading the superblock has to throw once the disk is closed. The window still exists
            // here, and so does the model; only the card behind it is out of reach.
            connection.looper->looperData->getSuperBlock();
        } catch (const std::exception&) {
            refused = true;
        }
        QVERIFY(refused);
    }

    // ---- MIDI settings ----

    void spinValidation_data() {
        // 2 makes a box that moves in powers of two, as for the denominator; 1 makes a linear one,
        // as for the beats.
        QTest::addColumn<int>("exp");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        // Kept as int so the states fit an int column. Acceptable is a finished value,
        // Intermediate may still become one as the user types on, and Invalid means the key is
        // refused.
        const int A = QValidator::Acceptable, I = QValidator::Intermediate, N = QValidator::Invalid;
        // The denominator box.
        QTest::newRow("den 8") << 2 << 2 << 16 << 2 << "8" << A;
        QTest::newRow("den 16") << 2 << 2 << 16 << 2 << "16" << A;
        QTest::newRow("den 2") << 2 << 2 << 16 << 2 << "2" << A;
        QTest::newRow("den 3") << 2 << 2 << 16 << 2 << "3" << N;
        // 12 lies between 2 and 16 but is no power of two, and a further digit would take it past
        // 16, so nothing valid can come of it. The 1 in the next row is different: a 6 makes it
        // 16.
        QTest::newRow("den 12") << 2 << 2 << 16 << 2 << "12" << N;
        QTest::newRow("den 1 starts 16") << 2 << 2 << 16 << 2 << "1" << I;
        // An empty box must stay Intermediate, or the user could not clear the old number before
        // typing a new one.
        QTest::newRow("den empty") << 2 << 2 << 16 << 2 << "" << I;
        QTest::newRow("den 32 out of range") << 2 << 2 << 16 << 2 << "32" << N;
        QTest::newRow("den 0") << 2 << 2 << 16 << 2 << "0" << N;
        QTest::newRow("den blanks and sign") << 2 << 2 << 16 << 2 << " +4 " << A;
        QTest::newRow("den negative") << 2 << 2 << 16 << 2 << "-4" << N;
        QTest::newRow("den letters") << 2 << 2 << 16 << 2 << "abc" << N;
        QTest::newRow("den digits then letter") << 2 << 2 << 16 << 2 << "1x" << N;
        QTest::newRow("den sign alone") << 2 << 2 << 16 << 2 << "-" << N;
        // The beats box.
        QTest::newRow("beats 1") << 1 << 1 << 12 << 1 << "1" << A;
        QTest::newRow("beats 12") << 1 << 1 << 12 << 1 << "12" << A;
        QTest::newRow("beats 7") << 1 << 1 << 12 << 1 << "7" << A;
        QTest::newRow("beats 0") << 1 << 1 << 12 << 1 << "0" << N;
        QTest::newRow("beats 13") << 1 << 1 << 12 << 1 << "13" << N;
        QTest::newRow("beats empty") << 1 << 1 << 12 << 1 << "" << I;
        QTest::newRow("beats blanks only") << 1 << 1 << 12 << 1 << "  " << I;
        QTest::newRow("beats letters") << 1 << 1 << 12 << 1 << "x" << N;
        // Twenty digits do not fit an int. The text must be refused, not wrapped round to some
        // number in the range.
        QTest::newRow("beats huge") << 1 << 1 << 12 << 1 << "99999999999999999999" << N;
        // A linear box whose single step is not 1: only whole steps above the minimum.
        QTest::newRow("step 2: 4") << 1 << 0 << 10 << 2 << "4" << A;
        QTest::newRow("step 2: 3") << 1 << 0 << 10 << 2 << "3" << N;
        // 1 is no whole step above 0, but a 0 typed after it gives 10, which is the maximum and
        // five steps of 2. For the 3 above there is no such way on: 30 is already too large.
        QTest::newRow("step 2: 1 stays open") << 1 << 0 << 10 << 2 << "1" << I;
    }

    void spinValidation() {
        QFETCH(int, exp);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, step);
        QFETCH(QString, text);
        QFETCH(int, expected);
        LSpinBox box(minimum, maximum, step, nullptr, exp);
        // validate() takes the cursor position by reference, so it needs a variable even though
        // the test does not look at it.
        int pos = 0;
        QCOMPARE(int(box.validate(text, pos)), expected);
    }

    void spinStepping_data() {
        QTest::addColumn<int>("exp");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("expected");
        // Each value that valueChanged reported, in order. It shows that a move of several steps
        // passes through every value between, and that a step against a limit reports nothing.
        QTest::addColumn<QList<int>>("emitted");
        // Denominator: 2 .. 16 in powers of two.
        QTest::newRow("den up 4") << 2 << 4 << "up" << 8 << QList<int>{8};
        QTest::newRow("den down 4") << 2 << 4 << "down" << 2 << QList<int>{2};
        QTest::newRow("den up at 16 stays") << 2 << 16 << "up" << 16 << QList<int>{};
        QTest::newRow("den down at 2 stays") << 2 << 2 << "down" << 2 << QList<int>{};
        // Two steps up from 2 go to 4 and then 8, with a signal for each. Adding twice the single
        // step would give 6, which this box does not allow.
        QTest::newRow("den by 2") << 2 << 2 << "by 2" << 8 << QList<int>{4, 8};
        QTest::newRow("den by -3") << 2 << 16 << "by -3" << 2 << QList<int>{8, 4, 2};
        QTest::newRow("den by 0") << 2 << 8 << "by 0" << 8 << QList<int>{};
        QTest::newRow("den arrow up key") << 2 << 4 << "key up" << 8 << QList<int>{8};
        // A page key asks for ten steps. From 2 the box reaches 16 after three of them, and the
        // other seven change nothing and send no signal.
        QTest::newRow("den page up key") << 2 << 2 << "key pageup" << 16 << QList<int>{4, 8, 16};
        QTest::newRow("den page down key") << 2 << 16 << "key pagedown" << 2 << QList<int>{8, 4, 2};
        // Beats: 1 .. 12, linear.
        QTest::newRow("beats up") << 1 << 4 << "up" << 5 << QList<int>{5};
        QTest::newRow("beats down at 1 stays") << 1 << 1 << "down" << 1 << QList<int>{};
        // Three steps from 11 would lead to 14. The box stops at 12 and reports that value once.
        QTest::newRow("beats by 3 clamps") << 1 << 11 << "by 3" << 12 << QList<int>{12};
        QTest::newRow("beats by -2") << 1 << 5 << "by -2" << 3 << QList<int>{4, 3};
        QTest::newRow("beats arrow down key") << 1 << 5 << "key down" << 4 << QList<int>{4};
    }

    void spinStepping() {
        QFETCH(int, exp);
        QFETCH(int, start);
        QFETCH(QString, action);
        QFETCH(int, expected);
        QFETCH(QList<int>, emitted);
        // The limits follow from exp: 1 to 12 in steps of 1 for the beats, and 2 to 16 for the
        // denominator.
        LSpinBox box(exp == 1 ? 1 : 2, exp == 1 ? 12 : 16, exp == 1 ? 1 : 2, nullptr, exp);
        // Set before the signal is connected, so the starting value is not among the reported
        // ones.
        box.setValue(start);
        QList<int> seen;
        connect(&box, qOverload<int>(&QSpinBox::valueChanged), this, [&seen](int v) { seen << v; });

        if (action == QLatin1String("up")) {
            box.stepUp();
        } else if (action == QLatin1String("down")) {
            box.stepDown();
        } else if (action.startsWith(QLatin1String("by "))) {
            // mid(3) drops the word and the blank, so "by -3" gives -3.
            box.stepBy(action.mid(3).toInt());
        } else if (action == QLatin1String("key up")) {
            QTest::keyClick(&box, Qt::Key_Up);
        } else if (action == QLatin1String("key down")) {
            QTest::keyClick(&box, Qt::Key_Down);
        } else if (action == QLatin1String("key pageup")) {
            QTest::keyClick(&box, Qt::Key_PageUp);
        } else if (action == QLatin1String("key pagedown")) {
            QTest::keyClick(&box, Qt::Key_PageDown);
        } else {
            QFAIL("unknown action");
        }
        QCOMPARE(box.value(), expected);
        // Compares the order as well as the values: 16 down by three must report 8, 4, 2.
        QCOMPARE(seen, emitted);
    }

    void midiControlsStartFromPreset() {
        CardImage card = CardImage::formatted(128 * MiB, 3);
        LooperHW* looper = useCard(card);
        // Written through the model before the window exists, so the boxes must take these values
        // from the preset when they are built.
        Preset& p = *looper->Presets[2];
        p.setBeatsIn(7);
        p.setPrimaryBeat(16);
        p.setMeasuresIn(12);
        LMainWindow* w = showWindow(looper);
        MeasureMidi* midi = w->presetBoxes[1]->measureMidi;

        QCOMPARE(midi->beatsIn->value(), 7);
        QCOMPARE(midi->primaryBeat->value(), 16);
        QCOMPARE(midi->measuresIn->value(), 12);
        QCOMPARE(midi->measuresIn->minimum(), 0);
        QCOMPARE(midi->measuresIn->maximum(), 1000000);
        QCOMPARE(midi->measuresGroup->title(), QStringLiteral("MEASURES LOOP 1:"));
        QCOMPARE(midi->timeSignatureGroup->title(), QStringLiteral("MIDI TIME SIGNATURE:"));
        QCOMPARE(midi->slash->text(), QStringLiteral(" /"));
        QVERIFY(midi->isEnabled());
    }

    void buildingWritesNothing() {
        CardImage card = CardImage::formatted(128 * MiB, 4);
        LooperHW* looper = useCard(card);
        const std::vector<Bytes> before = allRawHeaders(card, 4);
        showWindow(looper);
        // Filling the boxes from the presets changes their values too, and that must not count as
        // a change by the user. A byte altered in any of the four headers fails the comparison.
        QVERIFY(allRawHeaders(card, 4) == before);
    }

    void midiChangesReachCard_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("value");
        QTest::newRow("measures 3") << "measures" << 3;
        QTest::newRow("measures 0") << "measures" << 0;
        // The largest value the measures box takes. With 4 beats of 24 ticks it comes to 96000000
        // ticks, which must reach the card whole.
        QTest::newRow("measures 1000000") << "measures" << 1000000;
        QTest::newRow("beats 7") << "beats" << 7;
        QTest::newRow("beats 12") << "beats" << 12;
        QTest::newRow("denominator 8") << "denominator" << 8;
        QTest::newRow("denominator 16") << "denominator" << 16;
        QTest::newRow("denominator 2") << "denominator" << 2;
    }

    void midiChangesReachCard() {
        QFETCH(QString, control);
        QFETCH(int, value);
        CardImage card = CardImage::formatted(128 * MiB, 3);
        LooperHW* looper = useCard(card);
        // Gives the preset a length, so a change of the beats or the denominator shows in the
        // number of ticks. With 0 measures the product would be 0 whatever the signature.
        looper->Presets[2]->setMeasuresIn(2);
        LMainWindow* w = showWindow(looper);
        MeasureMidi* midi = w->presetBoxes[1]->measureMidi;
        const Preset& p = *looper->Presets[2];

        if (control == QLatin1String("measures")) midi->measuresIn->setValue(value);
        if (control == QLatin1String("beats")) midi->beatsIn->setValue(value);
        if (control == QLatin1String("denominator")) midi->primaryBeat->setValue(value);

        // Read from the card and not from the model, so a change that stayed in memory would fail
        // here.
        const NamedItems h = cardHeader(card, 2);
        const std::int64_t beats = control == QLatin1String("beats") ? value : 4;
        const std::int64_t denominator = control == QLatin1String("denominator") ? value : 4;
        const std::int64_t measures = control == QLatin1String("measures") ? value : 2;
        QCOMPARE(h["MidiBeatsPerMeasure"].toInt(), beats);
        // The card keeps the denominator as its power of two less one: 2 is stored as 0, 4 as 1, 8
        // as 2 and 16 as 3.
        QCOMPARE(std::int64_t(h.bits("Flags").get("MidiPrimaryBeat")),
                 std::int64_t(std::log2(denominator)) - 1);
        // A whole note has 96 ticks here, so a beat has 48, 24, 12 or 6 of them for the
        // denominators 2, 4, 8 and 16, each without a remainder. Two measures of 7/4 give 2 * 7 *
        // 24 = 336 ticks, and two of 4/8 give 2 * 4 * 12 = 96.
        QCOMPARE(h["MidiTicksPerLoop"].toInt(), measures * beats * (96 / denominator));
        QCOMPARE(p.MeasuresIn, measures);
        // The other presets are untouched.
        QCOMPARE(cardHeader(card, 1)["MidiTicksPerLoop"].toInt(), std::int64_t(0));
    }

    // A number typed into a box reaches the card when it is finished, not digit by digit: the card keeps its
    // value while the user types, and takes the whole number at Enter or when the box loses focus. Arrow keys
    // still write at once.
    void typedNumbersReachTheCardWhenFinished_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("written");
        QTest::addColumn<bool>("byFocus");
        QTest::newRow("measures 16, Enter") << "measures"
                                            << "16" << 16 << false;
        QTest::newRow("measures 250, focus leaves") << "measures"
                                                    << "250" << 250 << true;
        // 13 beats is out of range: the 3 is refused as it is typed, and the 1 that stays is what is written.
        QTest::newRow("beats 13, Enter") << "beats"
                                         << "13" << 1 << false;
        QTest::newRow("beats 12, Enter") << "beats"
                                         << "12" << 12 << false;
        QTest::newRow("denominator 16, Enter") << "denominator"
                                               << "16" << 16 << false;
    }

    void typedNumbersReachTheCardWhenFinished() {
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(int, written);
        QFETCH(bool, byFocus);
        CardImage card = CardImage::formatted(128 * MiB, 3);
        LooperHW* looper = useCard(card);
        looper->Presets[2]->setMeasuresIn(2);
        LMainWindow* w = showWindow(looper);
        MeasureMidi* midi = w->presetBoxes[1]->measureMidi;
        // The casts give the branches one pointer type, which the conditional operator needs.
        QSpinBox* box = control == QLatin1String("measures") ? midi->measuresIn
                        : control == QLatin1String("beats")  ? static_cast<QSpinBox*>(midi->beatsIn)
                                                             : static_cast<QSpinBox*>(midi->primaryBeat);
        const Bytes before = rawHeader(card, 2);
        w->activateWindow();
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        // Selected first, so the typed digits replace the old number instead of being added to it.
        box->selectAll();
        QTest::keyClicks(box, typed);
        // All digits are in the box by now, and the header must still hold its old bytes.
        QCOMPARE(rawHeader(card, 2), before);
        // The focus has to go to a different box, or it would not leave this one: from the beats
        // to the measures, and from any other box to the beats.
        if (byFocus)
            midi->beatsIn == box ? midi->measuresIn->setFocus() : midi->beatsIn->setFocus();
        else
            QTest::keyClick(box, Qt::Key_Return);
        QTRY_VERIFY(rawHeader(card, 2) != before);
        // The signature is still 4/4 when the measures are typed, so 16 measures give 16 * 4 * 24
        // = 1536 ticks and 250 give 24000.
        const NamedItems h = cardHeader(card, 2);
        if (control == QLatin1String("measures"))
            QCOMPARE(h["MidiTicksPerLoop"].toInt(), std::int64_t(written) * 4 * 24);
        if (control == QLatin1String("beats"))
            QCOMPARE(h["MidiBeatsPerMeasure"].toInt(), std::int64_t(written));
        if (control == QLatin1String("denominator"))
            QCOMPARE(std::int64_t(h.bits("Flags").get("MidiPrimaryBeat")),
                     std::int64_t(std::log2(written)) - 1);
        // An arrow key writes at once.
        const Bytes typedIn = rawHeader(card, 2);
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        // At the maximum an Up key would change nothing, so the rows that typed 12 beats or a
        // denominator of 16 step down instead.
        QTest::keyClick(box, box->value() < box->maximum() ? Qt::Key_Up : Qt::Key_Down);
        // Compared right after the key, with no wait: a step must be on the card when the click
        // returns.
        QVERIFY(rawHeader(card, 2) != typedIn);
        // The window's own earlier writes must not be taken for changes made elsewhere.
        QCOMPARE(int(popups.size()), 0);
    }

    // A preset changed on the card by another program while the window is open: the window's next change of
    // it is refused, and the panel shows what the card holds.
    void aChangeMadeElsewhereIsShownNotOverwritten() {
        CardImage card = CardImage::formatted(128 * MiB, 3);
        LooperHW* looper = useCard(card);
        LMainWindow* w = showWindow(looper);
        {
            // A second model of the same card on a handle of its own plays the other program. It
            // goes out of scope before the window acts, while the window's model still holds the
            // old title and length.
            LooperHW other(QStringLiteral("other"), card.open());
            other.Presets[2]->setPresetTitle(QStringLiteral("CLI Name"));
            other.Presets[2]->setMeasuresIn(6);
        }
        const Bytes outside = rawHeader(card, 2);
        MeasureMidi* midi = w->presetBoxes[1]->measureMidi;
        // The box is changed to 3, but the header on the card is no longer the one the window
        // knows. The write is refused, and the box goes to the 6 that the card holds.
        midi->measuresIn->setValue(3);
        QCOMPARE(rawHeader(card, 2), outside);
        QCOMPARE(int(popups.size()), 1);
        QCOMPARE(popups[0].first, QStringLiteral("Preset Changed Elsewhere"));
        QCOMPARE(midi->measuresIn->value(), 6);
        QCOMPARE(w->presetBoxes[1]->group->title(), QStringLiteral("CLI NAME"));
        // The next change is written over what the card holds.
        midi->beatsIn->setValue(3);
        QCOMPARE(cardHeader(card, 2)["MidiBeatsPerMeasure"].toInt(), std::int64_t(3));
        // The 6 measures set by the other model are kept and only the beats are new: 6 * 3 * 24 =
        // 432 ticks.
        QCOMPARE(cardHeader(card, 2)["MidiTicksPerLoop"].toInt(), std::int64_t(6 * 3 * 24));
        // Still the one popup from before: after the refusal the window knows the card's header
        // again, so this write is no conflict.
        QCOMPARE(int(popups.size()), 1);
    }

    // ---- Erase ----

    void erase_data() {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("answered Yes") << true;
        QTest::newRow("answered No") << false;
    }

    void erase() {
        QFETCH(bool, confirm);
        CardImage card = CardImage::formatted(256 * MiB, 3);
        LooperHW* looper = useCard(card);
        Preset& p = *looper->Presets[1];
        p.setPresetTitle(QStringLiteral("Verse"));
        const QString tone = makeTone(appTmp->path(), QStringLiteral("erase.wav"), 1.0);
        QVERIFY(!tone.isEmpty());
        // 0 means success. The loop is loaded before the window is built, so the panel starts with
        // its audio and there is something to erase.
        QCOMPARE(connection.loadAudioToSlot(1, 1, tone, false, std::nullopt, 1.0), 0);
        // The confirmation of a window that keeps no history (with one, see test_history_window).
        QSettings().setValue(QLatin1String(HistoryFlow::KEEP_SETTING), false);
        LMainWindow* w = showWindow(looper);
        // Removed as soon as the window is built, so the choice does not reach the windows of
        // later tests.
        QSettings().remove(QLatin1String(HistoryFlow::KEEP_SETTING));
        PresetBox* box = w->presetBoxes[0];
        LPresetAudioWidget* audio = box->audioWidget;
        QVERIFY(audio->fromLoop1Save->isEnabled());
        QVERIFY(audio->toLoop2Load->isEnabled());
        // Only in memory: shows whether the buttons are evaluated again after the answer.
        p.loopRec[1] = true;
        const Bytes before = rawHeader(card, 1);

        QString title, text;
        QMessageBox::StandardButtons buttons;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString fontFamily;
        // Starts as true, so a question that was never asked fails the check for a missing parent
        // instead of passing it.
        bool hasParent = true;
        // The question is only copied here and checked after the click. QCOMPARE returns from the
        // function it stands in without a value, which a lambda that must return an answer cannot
        // do.
        dialogs.onQuestion = [&](const Dialogs::Question& q) {
            title = q.title;
            text = q.text;
            buttons = q.buttons;
            icon = q.icon;
            fontFamily = q.font ? q.font->family() : QString();
            hasParent = q.parent != nullptr;
            return confirm ? QMessageBox::Yes : QMessageBox::No;
        };
        // click() runs the question, the answer and any write before it returns, so the card can
        // be read right after it.
        box->eraseButton->click();

        QCOMPARE(title, QStringLiteral("Erase Verse"));
        QCOMPARE(text, QStringLiteral("THIS CANNOT BE UNDONE!\nERASE Verse?"));
        QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Yes | QMessageBox::No));
        QCOMPARE(icon, QMessageBox::Warning);
        QCOMPARE(fontFamily, QStringLiteral("Source Code Pro"));
        QVERIFY(!hasParent);

        const NamedItems h = cardHeader(card, 1);
        if (confirm) {
            // Erasing also puts the varispeed fields of both loops back, besides clearing the
            // AudioRec bits that mark the loops as recorded.
            QCOMPARE(h["VarispeedNote1"].toInt(), std::int64_t(24));
            QCOMPARE(h["VarispeedNote2"].toInt(), std::int64_t(24));
            QCOMPARE(h["VarispeedSettingsValid"].toInt(), std::int64_t(0));
            QCOMPARE(h.bits("Flags").get("AudioRec"), 0u);
            QVERIFY(!logged("Erasure Cancelled:Verse"));
            QVERIFY(audio->toLoop1Load->isEnabled());
            QVERIFY(!audio->toLoop2Load->isEnabled());
            QVERIFY(!audio->fromLoop1Save->isEnabled());
            QVERIFY(!audio->fromLoop2Save->isEnabled());
            // The disabled buttons say why.
            QVERIFY2(audio->toLoop2Load->toolTip().contains(QStringLiteral("loop 1 first")),
                     qPrintable(audio->toLoop2Load->toolTip()));
            QCOMPARE(audio->fromLoop1Save->toolTip(), QStringLiteral("Loop 1 holds no audio yet"));
            QCOMPARE(audio->fromLoop2Save->toolTip(), QStringLiteral("Loop 2 holds no audio yet"));
            QCOMPARE(audio->toLoop1Load->toolTip(), QString());
        } else {
            QVERIFY(rawHeader(card, 1) == before);
            QVERIFY(logged("Erasure Cancelled:Verse"));
            QVERIFY(audio->fromLoop1Save->isEnabled());
            // Loop 2 was marked as recorded only in memory after the window was built, so its
            // button can be enabled here only because the buttons were looked at again after the
            // answer.
            QVERIFY(audio->fromLoop2Save->isEnabled());
        }
        QVERIFY(popups.empty());
    }

    // ---- Loop transfer buttons ----

    void enableRules_data() {
        QTest::addColumn<int>("preset");
        QTest::addColumn<bool>("loop1");
        QTest::addColumn<bool>("loop2");
        QTest::addColumn<bool>("reduced");
        QTest::addColumn<QString>("enabled");
        // Loop 1 can be loaded on any preset but 0, loop 2 only once loop 1 is recorded, and a
        // loop can be saved only if it is recorded. Reduced functions take away both load buttons
        // and leave saving.
        QTest::newRow("nothing recorded") << 1 << false << false << false << "load1";
        QTest::newRow("loop 1 recorded") << 1 << true << false << false << "load1 load2 save1";
        QTest::newRow("both recorded") << 1 << true << true << false << "load1 load2 save1 save2";
        QTest::newRow("loop 2 only") << 1 << false << true << false << "load1 save2";
        QTest::newRow("preset 0") << 0 << true << true << false << "";
        QTest::newRow("reduced functions") << 1 << true << true << true << "save1 save2";
    }

    void enableRules() {
        QFETCH(int, preset);
        QFETCH(bool, loop1);
        QFETCH(bool, loop2);
        QFETCH(bool, reduced);
        QFETCH(QString, enabled);
        CardImage card = CardImage::formatted(128 * MiB, 2);
        LooperHW* looper = useCard(card);
        Preset& p = *looper->Presets[std::size_t(preset)];
        // Set in memory only. The card holds no audio, and the buttons go by these flags.
        p.loopRec = {loop1, loop2};
        LPresetAudioWidget widget(&p, reduced);
        widget.setButtonsEnabled();
        // Without SkipEmptyParts the empty string of preset 0 would give a list with one empty
        // name instead of an empty list.
        const QStringList expected = enabled.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // isEnabledTo asks for the button's own state below the widget. With reduced functions the
        // whole widget is disabled, so isEnabled() would be false for all four buttons and hide
        // the difference between loading and saving.
        for (const char* which : {"load1", "load2", "save1", "save2"})
            QVERIFY2(buttonOf(&widget, QLatin1String(which))->isEnabledTo(&widget) ==
                         expected.contains(QLatin1String(which)),
                     which);
        QCOMPARE(widget.isEnabled(), !reduced);
    }

    void buttonsLayout() {
        CardImage card = CardImage::formatted(128 * MiB, 2);
        LooperHW* looper = useCard(card);
        LPresetAudioWidget widget(looper->Presets[1].get(), false);
        QCOMPARE(widget.toLoop1Load->text(), QStringLiteral("Drop Loop 1 Here"));
        QCOMPARE(widget.toLoop2Load->text(), QStringLiteral("Drop Loop 2 Here"));
        QCOMPARE(widget.fromLoop1Save->text(), QStringLiteral("Drag Me For Loop 1"));
        QCOMPARE(widget.fromLoop2Save->text(), QStringLiteral("Drag Me For Loop 2"));
        QCOMPARE(widget.fromLoop1Save->objectName(), QStringLiteral("fromLoop1Save"));
        QCOMPARE(widget.fromLoop2Save->objectName(), QStringLiteral("fromLoop2Save"));
        QCOMPARE(widget.loadGroup->maximumWidth(), 170);
        QCOMPARE(widget.saveGroup->maximumWidth(), 190);
        QVERIFY(widget.toLoop1Load->acceptDrops());
    }

    void loadThroughDialog() {
        CardImage card = CardImage::formatted(256 * MiB, 3);
        LooperHW* looper = useCard(card);
        const QString tone = makeTone(appTmp->path(), QStringLiteral("dialog.wav"), 1.5, 24);
        QVERIFY(!tone.isEmpty());
        LMainWindow* w = showWindow(looper);
        LPresetAudioWidget* audio = w->presetBoxes[1]->audioWidget;
        QVERIFY(!audio->fromLoop1Save->isEnabled());

        QString caption, filter;
        QWidget* dialogParent = nullptr;
        // Notes what the button asked for and picks the tone, as a user would in the file dialog.
        dialogs.onOpenFile = [&](QWidget* parent, const QString& c, const QString&, const QString& f) {
            dialogParent = parent;
            caption = c;
            filter = f;
            return tone;
        };
        QString volumeTitle, groupTitle;
        int sliderStart = -1;
        // Accepts without touching the slider, so the load uses the starting volume: 100 on the
        // slider, shown as 1.00.
        dialogs.onVolume = [&](VolumeDialog& d) {
            volumeTitle = d.windowTitle();
            groupTitle = d.group->title();
            sliderStart = d.volSld->value();
            return int(QDialog::Accepted);
        };
        // A text of its own, so the check further down shows that the load puts the usual one
        // back.
        audio->toLoop1Load->setText(QStringLiteral("Loading..."));
        // One click runs the whole chain before it returns: the file dialog, the volume dialog,
        // the load onto the card and the new state of the buttons.
        QTest::mouseClick(audio->toLoop1Load, Qt::LeftButton);

        // The preset's title follows the caption's own text.
        QCOMPARE(caption, QStringLiteral("Load Loop 1 Audio \u2014 ") + looper->Presets[2]->presetTitle);
        QCOMPARE(filter, QString());
        QCOMPARE(dialogParent, static_cast<QWidget*>(audio->toLoop1Load));
        QCOMPARE(volumeTitle, QStringLiteral("Volume"));
        QCOMPARE(groupTitle, QStringLiteral("LOOP LOADING VOLUME: 1.00"));
        QCOMPARE(sliderStart, 100);
        // The condition guards popups[0], which must not be read while the list is empty.
        QVERIFY2(popups.empty(), popups.empty() ? "" : qPrintable(popups[0].second));

        // 1.5 s at 44.1 kHz, cut to whole sectors, counted in samples of both channels.
        const std::int64_t frames = 66150 / 128 * 128;
        const NamedItems h = cardHeader(card, 2);
        // 66150 frames hold 516 whole blocks of 128, which makes 66048 frames, and twice that for
        // the two channels: 132096.
        QCOMPARE(h.rec("Loop").at(0).rec()["Length"].toInt(), frames * 2);
        QVERIFY(looper->Presets[2]->loopRec[0]);
        QVERIFY(looper->Presets[2]->absMaxVal[0] > 0);
        QCOMPARE(audio->toLoop1Load->text(), QStringLiteral("Drop Loop 1 Here"));
        QVERIFY(audio->fromLoop1Save->isEnabled());
        QVERIFY(audio->toLoop2Load->isEnabled());
        QVERIFY(!audio->fromLoop2Save->isEnabled());
        // Enabled now, the buttons need no reason.
        QCOMPARE(audio->toLoop2Load->toolTip(), QString());
        QCOMPARE(audio->fromLoop1Save->toolTip(), QString());
    }

    void volumeDialog_data() {
        QTest::addColumn<int>("loop");
        QTest::addColumn<int>("slider");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<double>("volume");
        QTest::newRow("full") << 1 << 100 << true << 1.0;
        QTest::newRow("half") << 1 << 50 << true << 0.5;
        QTest::newRow("37 on loop 2") << 2 << 37 << true << 0.37;
        // A slider at 0 does not pass a plain 0 to the loader but a very small volume.
        QTest::newRow("zero gets a floor") << 1 << 0 << true << 1e-07;
        QTest::newRow("closed") << 1 << 50 << false << 0.0;
    }

    void volumeDialog() {
        QFETCH(int, loop);
        QFETCH(int, slider);
        QFETCH(bool, accept);
        QFETCH(double, volume);
        CardImage card = CardImage::formatted(128 * MiB, 3);
        LooperHW* looper = useCard(card);
        Preset& p = *looper->Presets[2];
        // Turned on so the test can see that the button hands the preset's own setting to the
        // loader.
        p.split = true;
        // Loop 2 can be loaded only when loop 1 is recorded, which the row for loop 2 needs.
        p.loopRec[0] = true;
        LPresetAudioWidget widget(&p, false);
        widget.setButtonsEnabled();
        LoadButton* button = loop == 1 ? widget.toLoop1Load : widget.toLoop2Load;
        button->setText(QStringLiteral("changed"));

        std::vector<LoaderCall> calls;
        // Takes the place of the real loader. It only notes its arguments, so the path below need
        // not exist.
        LoadButton::audioLoader = [&](int s, int l, const QString& path, bool split, double v) {
            calls.push_back({s, l, path, split, v});
            return 0;
        };
        QString shownTitle;
        Qt::WindowFlags flags;
        dialogs.onVolume = [&](VolumeDialog& d) {
            flags = d.windowFlags();
            d.volSld->setValue(slider);
            shownTitle = d.group->title();
            return int(accept ? QDialog::Accepted : QDialog::Rejected);
        };
        QSignalSpy accessed(button, &LoadButton::accessed);
        // Called directly, which skips the file dialog and starts at the volume dialog.
        button->loadLoop(QStringLiteral("/music/take.wav"));

        QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
        // At 100 the slider does not move, so no new title is set and the group keeps the capital
        // letters it was built with. Any other value gives the mixed case of titleFor.
        if (slider != 100) QCOMPARE(shownTitle, VolumeDialog::titleFor(slider));
        // A dialog closed without accepting ends the load: the loader is not called, the signal is
        // not sent, and the button keeps the text it had.
        if (!accept) {
            QVERIFY(calls.empty());
            QCOMPARE(accessed.count(), 0);
            QCOMPARE(button->text(), QStringLiteral("changed"));
            return;
        }
        QCOMPARE(int(calls.size()), 1);
        QCOMPARE(calls[0].slot, 2);
        QCOMPARE(calls[0].loop, loop);
        QCOMPARE(calls[0].path, QStringLiteral("/music/take.wav"));
        QVERIFY(calls[0].split);
        // QCOMPARE compares doubles by their relative difference, so the floor of 1e-07 is still
        // told apart from 0.
        QCOMPARE(calls[0].volume, volume);
        QCOMPARE(accessed.count(), 1);
        QCOMPARE(button->text(), QStringLiteral("Drop Loop %1 Here").arg(loop));
    }

    void volumeTitles_data() {
        QTest::addColumn<int>("slider");
        QTest::addColumn<QString>("title");
        QTest::newRow("37") << 37 << "Loop Loading Volume: 0.37";
        QTest::newRow("50") << 50 << "Loop Loading Volume: 0.50";
        QTest::newRow("0") << 0 << "Loop Loading Volume: 0.00";
        QTest::newRow("5") << 5 << "Loop Loading Volume: 0.05";
    }

    void volumeTitles() {
        QFETCH(int, slider);
        QFETCH(QString, title);
        VolumeDialog d;
        QCOMPARE(d.windowTitle(), QStringLiteral("Volume"));
        // The title in capitals is the one from construction. Once the slider moves, the group
        // shows the mixed case of the rows.
        QCOMPARE(d.group->title(), QStringLiteral("LOOP LOADING VOLUME: 1.00"));
        QCOMPARE(d.volSld->minimum(), 0);
        QCOMPARE(d.volSld->maximum(), 100);
        QVERIFY(d.minimumWidth() >= 200);
        d.volSld->setValue(slider);
        QCOMPARE(d.group->title(), title);
        QTest::mouseClick(d.loadButton, Qt::LeftButton);
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }

    void dropOnLoadButton_data() {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<bool>("loads");
        QTest::newRow("local file") << QUrl::fromLocalFile(QStringLiteral("/music/dropped take.wav")) << true;
        // Taken as a drop, since it is a URL, but it names no local file and so loads nothing.
        QTest::newRow("web link") << QUrl(QStringLiteral("https://example.com/take.wav")) << false;
    }

    void dropOnLoadButton() {
        QFETCH(QUrl, url);
        QFETCH(bool, loads);
        CardImage card = CardImage::formatted(128 * MiB, 2);
        LooperHW* looper = useCard(card);
        LPresetAudioWidget widget(looper->Presets[1].get(), false);
        widget.setButtonsEnabled();
        std::vector<LoaderCall> calls;
        LoadButton::audioLoader = [&](int s, int l, const QString& path, bool split, double v) {
            calls.push_back({s, l, path, split, v});
            return 0;
        };
        dialogs.onVolume = [](VolumeDialog&) { return int(QDialog::Accepted); };

        QMimeData text;
        text.setText(QStringLiteral("not a file"));
        // Plain text is refused as soon as it is dragged over the button, so a drop of it cannot
        // follow.
        QDragEnterEvent enterText(QPoint(2, 2), Qt::CopyAction | Qt::MoveAction, &text, Qt::LeftButton,
                                  Qt::NoModifier);
        QCoreApplication::sendEvent(widget.toLoop1Load, &enterText);
        QVERIFY(!enterText.isAccepted());

        QMimeData data;
        data.setUrls({url});
        QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(widget.toLoop1Load, &enter);
        // Holds for the web link as well: at this point the button looks only for URLs, and sorts
        // out the local ones at the drop.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(2, 2), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                        Qt::NoModifier);
        QCoreApplication::sendEvent(widget.toLoop1Load, &drop);

        QVERIFY(drop.isAccepted());
        // The source offers copy and move. The button must choose copy, because after a move the
        // source may delete the user's file.
        QCOMPARE(drop.dropAction(), Qt::CopyAction);
        if (loads) {
            QCOMPARE(int(calls.size()), 1);
            QCOMPARE(calls[0].path, QStringLiteral("/music/dropped take.wav"));
            QCOMPARE(calls[0].loop, 1);
        } else {
            QVERIFY(calls.empty());
        }
    }

    void saveDue_data() {
        QTest::addColumn<int>("requests");
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<bool>("mac");
        QTest::addColumn<bool>("due");
        // While the button is held, no number of requests makes the save due. The mac rows are the
        // exception: there the sixth request counts even with the button still reported as
        // pressed.
        QTest::newRow("held") << 1 << true << false << false;
        QTest::newRow("held long") << 50 << true << false << false;
        QTest::newRow("released") << 1 << false << false << true;
        QTest::newRow("mac fifth request") << 5 << true << true << false;
        QTest::newRow("mac sixth request") << 6 << true << true << true;
        QTest::newRow("mac released") << 1 << false << true << true;
    }

    void saveDue() {
        QFETCH(int, requests);
        QFETCH(bool, pressed);
        QFETCH(bool, mac);
        QFETCH(bool, due);
        QCOMPARE(SaveMimeData::saveDue(requests, pressed, mac), due);
    }

    // The system's answer, not Qt's record of the events it delivered: a press that never reached the
    // window system leaves the button released.
    void systemButtonStateIgnoresQtEvents() {
        QWidget target;
        target.resize(50, 50);
        target.show();
        QVERIFY(QTest::qWaitForWindowExposed(&target));
        QTest::mousePress(&target, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        // The synthetic press is in Qt's own record, which makes the two answers below differ from
        // it.
        QCOMPARE(QGuiApplication::mouseButtons(), Qt::MouseButtons(Qt::LeftButton));
        QVERIFY(!MouseButtons::systemLeftButtonPressed());
        QVERIFY(!MouseButtons::leftButtonPressed());
        // With a hook set, leftButtonPressed() gives the hook's answer. The drag tests use this to
        // hold and release the button as they need.
        MouseButtons::setQueryHook([] { return true; });
        QVERIFY(MouseButtons::leftButtonPressed());
        // Qt's record is kept for the whole application; without the release the left button would
        // stay pressed in it for later tests.
        QTest::mouseRelease(&target, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    }

    void dragOutWritesAtFirstRequestAfterRelease() {
        CardImage card = CardImage::formatted(256 * MiB, 3);
        LooperHW* looper = useCard(card);
        looper->Presets[1]->setPresetTitle(QStringLiteral("Verse"));
        const QString tone = makeTone(appTmp->path(), QStringLiteral("drag.wav"), 1.0);
        QVERIFY(!tone.isEmpty());
        QCOMPARE(connection.loadAudioToSlot(1, 1, tone, false, std::nullopt, 1.0), 0);
        LMainWindow* w = showWindow(looper);
        SaveButton* save = w->presetBoxes[0]->audioWidget->fromLoop1Save;

        // The hook reads this variable by reference, so the test lets the button go by setting it
        // to false.
        bool pressed = true;
        MouseButtons::setQueryHook([&pressed] { return pressed; });
        // Any number other than 0 would do: it shows that preparing a drag starts the count again.
        SaveMimeData::requestCounter = 9;
        // The drag is prepared but not started, so the test can ask for its data itself, one
        // request at a time. Deleting the QDrag deletes its mime data too, so the data pointer
        // below depends on it.
        std::unique_ptr<QDrag> drag(save->prepareDrag(QPoint(10, 5)));
        QCOMPARE(SaveMimeData::requestCounter, 0);
        const QString file = appTmp->path() + QStringLiteral("/Vorendal Looper-Verse-1-1.wav");
        QCOMPARE(save->dragFilePath(), file);
        // The file is there, though empty, before any data is asked for, so the URL handed to the
        // drop target names something that exists.
        QVERIFY(QFileInfo::exists(file));
        QCOMPARE(QFileInfo(file).size(), qint64(0));
        // The press position minus the button's own position in its parent.
        QCOMPARE(drag->hotSpot(), QPoint(10, 5) - save->pos());
        QCOMPARE(drag->source(), static_cast<QObject*>(save));
        auto* data = qobject_cast<SaveMimeData*>(drag->mimeData());
        QVERIFY(data);
        QCOMPARE(data->urls(), QList<QUrl>{QUrl::fromLocalFile(file)});

        // Requests while the button is held: the file stays empty.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(data->data(QStringLiteral("text/uri-list")).trimmed(),
                     QUrl::fromLocalFile(file).toEncoded());
        QCOMPARE(QFileInfo(file).size(), qint64(0));
        // The save is still waiting to run.
        QCOMPARE(data->pendingCallbacks(), std::size_t(1));

        // The first request after the release writes the loop.
        pressed = false;
        // This request is what writes the file: the mime data asks for the button's state, finds
        // it released and runs the waiting save before it answers.
        data->data(QStringLiteral("text/uri-list"));
        QCOMPARE(data->pendingCallbacks(), std::size_t(0));
        QCOMPARE(SaveMimeData::requestCounter, 0);
        {
            WaveReader wav(file.toStdString());
            // One second is 44100 frames, which hold 344 whole blocks of 128: 44032 frames.
            QCOMPARE(wav.frameCount(), std::int64_t(44100 / 128 * 128));
            QCOMPARE(wav.channels(), 2);
            // Three bytes per sample: the saved loop has 24 bits although the tone that was loaded
            // had 16.
            QCOMPARE(wav.sampleWidth(), 3);
            QCOMPARE(wav.frameRate(), 44100);
        }
        // Later requests of the same drag write nothing.
        QVERIFY(QFile::remove(file));
        data->data(QStringLiteral("text/uri-list"));
        data->data(QStringLiteral("text/uri-list"));
        // The file was removed after the first save, so a second one would have brought it back.
        QVERIFY(!QFileInfo::exists(file));
        QVERIFY(popups.empty());
    }

    void dragOutFileNameStaysInTemporaryDirectory() {
        CardImage card = CardImage::formatted(128 * MiB, 2);
        LooperHW* looper = useCard(card);
        looper->Presets[1]->setPresetTitle(QStringLiteral("A/B\\C:D"));
        SaveButton save(QStringLiteral("Drag"), looper->Presets[1].get(), 2);
        // Slash, backslash and colon each become an underscore. A slash left in the title would
        // split the name into a folder and a file. The numbers at the end are the preset and the
        // loop.
        const QFileInfo info(save.dragFilePath());
        QCOMPARE(info.absolutePath(), QFileInfo(appTmp->path()).absoluteFilePath());
        QCOMPARE(info.fileName(), QStringLiteral("Vorendal Looper-A_B_C_D-1-2.wav"));
    }

    void dragThatNobodyTakes_data() {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("saved from the dialog") << false;
        QTest::newRow("dialog cancelled") << true;
    }

    void dragThatNobodyTakes() {
        QFETCH(bool, cancel);
        CardImage card = CardImage::formatted(256 * MiB, 3);
        LooperHW* looper = useCard(card);
        looper->Presets[1]->setPresetTitle(QStringLiteral("Verse"));
        const QString tone = makeTone(appTmp->path(), QStringLiteral("nobody.wav"), 1.0);
        QVERIFY(!tone.isEmpty());
        QCOMPARE(connection.loadAudioToSlot(1, 1, tone, false, std::nullopt, 1.0), 0);
        LMainWindow* w = showWindow(looper);
        SaveButton* save = w->presetBoxes[0]->audioWidget->fromLoop1Save;
        QVERIFY(QTest::qWaitForWindowExposed(w));

        const QString target = appTmp->path() + QStringLiteral("/chosen.wav");
        QString caption, proposed;
        int asked = 0;
        dialogs.onSaveFile = [&](QWidget*, const QString& c, const QString& p, const QString&) {
            ++asked;
            caption = c;
            proposed = p;
            return cancel ? QString() : target;
        };
        // The offscreen platform has no drop target: every drag ends unaccepted.
        QTest::mousePress(save, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));

        // The press starts the drag, and it returns only when the drag is over and the dialog has
        // been answered, so the count can be checked at once.
        QCOMPARE(asked, 1);
        QCOMPARE(caption, QStringLiteral("Save Loop 1 Audio"));
        QCOMPARE(proposed, QStringLiteral("Vorendal Looper-Verse-1-1.wav"));
        // The save goes to the chosen file. The one prepared for the drag stays empty.
        QCOMPARE(QFileInfo(save->dragFilePath()).size(), qint64(0));
        QCOMPARE(QFileInfo::exists(target), !cancel);
        if (!cancel) QCOMPARE(WaveReader(target.toStdString()).frameCount(), std::int64_t(44100 / 128 * 128));
        // The press turned into a drag and the test sends no release, so the button must have been
        // put up again when the drag ended.
        QVERIFY(!save->isDown());
        // The row with the cancelled dialog uses the same path and expects no file there.
        QFile::remove(target);
    }

    // ---- Titles ----

    // The title is renamed in place: double-click on it (or the context menu's "Rename Preset..."), type,
    // Enter. The slot header carries it at once, cut to what the card holds; empty gives the default.
    void renameInPlace_data() {
        QTest::addColumn<bool>("byMenu");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // The stored bytes without the zeros that fill the field. For the accented row they come
        // to exactly 16: each of its two accented letters takes 2 bytes, and the 12 other
        // characters take one each.
        QTest::addColumn<QByteArray>("slotName");
        QTest::newRow("double-click") << false << "Intro"
                                      << "INTRO" << QByteArray("Intro");
        QTest::newRow("context menu") << true << "Outro riff"
                                      << "OUTRO RIFF" << QByteArray("Outro riff");
        QTest::newRow("empty gives the default") << false << ""
                                                 << "PRESET 2" << QByteArray();
        // Typed beyond the 16 bytes of UTF-8 the card keeps: the character that would not fit whole is
        // refused as it is typed.
        QTest::newRow("refused at a character")
            << false << QString::fromUtf8("Caf\xC3\xA9 del Mar \xC3\xA9\xC3\xA9")
            << QString::fromUtf8("CAF\xC3\x89 DEL MAR \xC3\x89")
            << QByteArray("Caf\xC3\xA9 del Mar \xC3\xA9");
        // The 17th character is refused, and the space it leaves at the end goes.
        QTest::newRow("no space at the end") << false << "Intro and Verse 2"
                                             << "INTRO AND VERSE" << QByteArray("Intro and Verse");
    }
    void renameInPlace() {
        QFETCH(bool, byMenu);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QByteArray, slotName);
        CardImage card = CardImage::formatted(128 * MiB, 3);
        LooperHW* looper = useCard(card);
        looper->Presets[2]->setPresetTitle(QStringLiteral("Verse"));
        LMainWindow* w = showWindow(looper);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        PresetBox* box = w->boxOf(2);
        if (byMenu) {
            // The caller owns the menu, so the test can trigger the entry without the menu being
            // shown.
            std::unique_ptr<QMenu> menu(box->contextMenu());
            QAction* rename = menu->findChild<QAction*>(QStringLiteral("renameAction"));
            QVERIFY(rename);
            rename->trigger();
        } else {
            QTest::mouseDClick(box->group, Qt::LeftButton, Qt::NoModifier, box->titleRect().center());
        }
        QVERIFY(box->titleEditor->isVisible());
        // The editor starts with the title as the card holds it, while the group shows it in
        // capitals.
        QCOMPARE(box->titleEditor->text(), QStringLiteral("Verse"));
        box->titleEditor->clear();
        // Typed a character at a time, accents too (QTest's key clicks know ASCII only).
        for (const QChar c : typed) {
            // The text of the event carries the character and the key code stays unknown, which is
            // enough for a line edit to insert it.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box->titleEditor, &press);
        }
        QTest::keyClick(box->titleEditor, Qt::Key_Return);
        QVERIFY(!box->titleEditor->isVisible());
        QCOMPARE(box->group->title(), shown);
        QByteArray expected = slotName;
        // The field has 16 bytes, so "Intro" is followed by 11 zeros. An empty name is stored as
        // 16 zeros.
        expected.append(QByteArray(16 - slotName.size(), '\0'));
        const Bytes stored = cardHeader(card, 2).bytes("SlotName");
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(stored.data()), int(stored.size())), expected);
        QVERIFY(popups.empty());
    }

    void renameCancelledByEscapeWritesNothing() {
        CardImage card = CardImage::formatted(128 * MiB, 3);
        LooperHW* looper = useCard(card);
        looper->Presets[1]->setPresetTitle(QStringLiteral("Verse"));
        LMainWindow* w = showWindow(looper);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The whole image is compared, so a write anywhere on the card would show, not only one to
        // this preset's header.
        const QByteArray before = fileBytes(pathOf(card));
        PresetBox* box = w->boxOf(1);
        box->beginRename();
        box->titleEditor->setText(QStringLiteral("Something else"));
        QTest::keyClick(box->titleEditor, Qt::Key_Escape);
        QVERIFY(!box->titleEditor->isVisible());
        QCOMPARE(box->group->title(), QStringLiteral("VERSE"));
        QCOMPARE(fileBytes(pathOf(card)), before);
    }

    // ---- Verifying writes ----

    // Verification is on for a first run; the menu entry turns it off for the loads that follow, and the
    // next window starts with the choice the user made.
    void verifyChoiceIsRemembered() {
        // Without a stored value the window behaves as on a first run.
        QSettings().remove(QLatin1String(LMainWindow::VERIFY_SETTING));
        CardImage card = CardImage::formatted(128 * MiB, 2);
        LooperHW* looper = useCard(card);
        LMainWindow* w = showWindow(looper);
        QVERIFY(w->verifyAction->isCheckable());
        QVERIFY(w->verifyAction->isChecked());
        QVERIFY(connection.verifyWrites);

        w->verifyAction->trigger();
        QVERIFY(!connection.verifyWrites);
        connection.verifyWrites = true; // what a new run starts with, before its window reads the setting
        // Builds the second window and destroys the first, so w must not be used from here on.
        LMainWindow* next = showWindow(looper);
        QVERIFY(!next->verifyAction->isChecked());
        QVERIFY(!connection.verifyWrites);

        // Also leaves verification on, both in the connection and in the settings, for the tests
        // that follow.
        next->verifyAction->trigger();
        QVERIFY(connection.verifyWrites);
        QCOMPARE(QSettings().value(QLatin1String(LMainWindow::VERIFY_SETTING)).toBool(), true);
    }

    // ---- Backup and restore ----

    // A backup made from the window and put back onto a card that has changed since: the confirmation names
    // the backup's looper, the presets with their titles and the loops that get audio; afterwards the card
    // holds the backup again and the panels show it.
    // The backup and restore dialogs start where the last backup went or the last restore came from, while
    // that folder is there; else in the home folder.
    void backupFoldersAreRemembered() {
        QSettings().remove(QLatin1String(BackupFlow::FOLDER_SETTING));
        CardImage card = CardImage::formatted(128 * MiB, 3);
        LMainWindow* w = showWindow(useCard(card));
        // The first two take what a dialog offered as its starting place. The answer is empty at
        // first, which counts as a cancelled dialog.
        QString proposed, start, answer;
        dialogs.onNewFolder = [&](QWidget*, const QString&, const QString& p) {
            proposed = p;
            return answer;
        };
        dialogs.onFolder = [&](QWidget*, const QString&, const QString& d) {
            start = d;
            return QString();
        };
        w->backUpAction->trigger();
        QCOMPARE(QFileInfo(proposed).absolutePath(), QDir::homePath());

        const QString gigs = appTmp->path() + QStringLiteral("/gigs");
        QVERIFY(QDir().mkpath(gigs));
        // The backup is the folder friday, which is not there yet; what is remembered is the
        // folder around it.
        answer = gigs + QStringLiteral("/friday");
        w->backUpAction->trigger();
        QVERIFY2(popups.empty(), popups.empty() ? "" : qPrintable(popups.front().second));
        QVERIFY(QFileInfo::exists(answer + QStringLiteral("/card.json")));
        // Cancelled this time: the dialog should still start at the remembered folder.
        answer.clear();
        w->backUpAction->trigger();
        QCOMPARE(QFileInfo(proposed).absolutePath(), gigs);
        w->restoreAction->trigger();
        QCOMPARE(start, gigs);

        // The stored folder no longer exists, so the dialog goes back to the home folder.
        QVERIFY(QDir(gigs).removeRecursively());
        w->restoreAction->trigger();
        QCOMPARE(start, QDir::homePath());
    }

    void backUpAndRestoreFromTheWindow() {
        CardImage card = CardImage::formatted(256 * MiB, 4);
        LooperHW* looper = useCard(card);
        looper->Presets[1]->setPresetTitle(QStringLiteral("Verse"));
        looper->Presets[2]->setPresetTitle(QStringLiteral("Chorus"));
        looper->Presets[2]->setMeasuresIn(3);
        const QString sound = makeSynth(
            appTmp->path(), QStringLiteral("verse.wav"),
            {QStringLiteral("synth"), QStringLiteral("0.5"), QStringLiteral("sine"), QStringLiteral("220")});
        QVERIFY(!sound.isEmpty());
        QCOMPARE(connection.loadAudioToSlot(1, 1, sound, false, std::nullopt, 1.0), 0);
        // Taken before the backup and used as the measure for everything after it: the restored
        // card must give the same description of its presets.
        const QJsonObject described = cardbackup::describeCard(*looper);
        LMainWindow* w = showWindow(looper);
        QVERIFY(QTest::qWaitForWindowExposed(w));

        const QString dir = appTmp->path() + QStringLiteral("/card backup");
        QString proposed;
        dialogs.onNewFolder = [&](QWidget*, const QString&, const QString& p) {
            proposed = p;
            return dir;
        };
        w->backUpAction->trigger();
        QVERIFY2(popups.empty(), popups.empty() ? "" : qPrintable(popups.front().second));
        QVERIFY(proposed.contains(QStringLiteral("backup")));
        QVERIFY(QFileInfo::exists(dir + QStringLiteral("/card.json")));
        QVERIFY(QFileInfo::exists(dir + QStringLiteral("/") + cardbackup::backupFileName(1, 1)));

        // The card changes after the backup.
        looper->Presets[2]->setPresetTitle(QStringLiteral("Bridge"));
        looper->Presets[2]->setMeasuresIn(7);
        cardrules::erasePresetAudio(*looper->Presets[1]);
        // The presets were changed through the model and not through the panels, so the window has
        // to be told to show them anew.
        w->rebuildPanels();

        // Answered No: nothing is written.
        QString question, questionTitle;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        dialogs.onFolder = [&](QWidget*, const QString&, const QString&) { return dir; };
        dialogs.onQuestion = [&](const Dialogs::Question& q) {
            question = q.text;
            questionTitle = q.title;
            defaultButton = q.defaultButton;
            return QMessageBox::No;
        };
        // Taken after the changes, so a refused restore has to leave exactly these bytes.
        const QByteArray changed = fileBytes(pathOf(card));
        w->restoreAction->trigger();
        QCOMPARE(fileBytes(pathOf(card)), changed);
        QVERIFY2(question.contains(QStringLiteral("Vorendal Looper")), qPrintable(question));
        QVERIFY2(question.contains(QStringLiteral("\"Verse\"")), qPrintable(question));
        QVERIFY2(question.contains(QStringLiteral("\"Chorus\"")), qPrintable(question));
        QVERIFY2(question.contains(QStringLiteral("loop 1 <-")), qPrintable(question));
        QCOMPARE(questionTitle, QStringLiteral("Restore Card"));
        // Pressing Enter without reading must not overwrite the card.
        QCOMPARE(defaultButton, QMessageBox::No);

        // Answered Yes: the card holds the backup again, and the panels show it.
        dialogs.onQuestion = [](const Dialogs::Question&) { return QMessageBox::Yes; };
        w->restoreAction->trigger();
        QVERIFY2(popups.empty(), popups.empty() ? "" : qPrintable(popups.front().second));
        // "1 preset", never "1 presets".
        const QString restored = w->statusBar()->currentMessage();
        // Takes "1 preset", the numbers 2 to 9 and any number of two digits or more with
        // "presets", so "1 presets" does not pass.
        QVERIFY2(QRegularExpression(QStringLiteral("^Restored (1 preset|([2-9]|[1-9][0-9]+) presets) from "))
                     .match(restored)
                     .hasMatch(),
                 qPrintable(restored));
        QCOMPARE(cardbackup::describeCard(*looper)["presets"], described["presets"]);
        QCOMPARE(w->boxOf(2)->group->title(), QStringLiteral("CHORUS"));
        QCOMPARE(w->boxOf(2)->measureMidi->measuresIn->value(), 3);
        QVERIFY(w->boxOf(1)->audioWidget->fromLoop1Save->isEnabled());
        // Only that the strip is no longer empty. The overview itself may still be on its way from
        // the background.
        QVERIFY(w->boxOf(1)->loopOverviews[0]->state() != LoopOverviewWidget::State::Empty);
        // A fresh model of the card agrees. The window, its overview reader and its player go first: they use
        // the model that the fresh one replaces.
        window.reset();
        connection.closeLooper();
        // A new model reads everything from the image, so the comparison cannot pass on values
        // that the first model merely kept in memory.
        LooperHW* again = useCard(card);
        QCOMPARE(cardbackup::describeCard(*again)["presets"], described["presets"]);
    }

    // A backup cancelled from its progress dialog leaves no folder behind; one into a folder that exists is
    // refused with a popup.
    void backupCancelledOrRefused() {
        CardImage card = CardImage::formatted(128 * MiB, 3);
        LooperHW* looper = useCard(card);
        LMainWindow* w = showWindow(looper);
        CancellingProgress cancelling;
        // The factory is shared by the whole program and cancelling is a local object, so the old
        // one is put back right after the action.
        ProgressFactory* old = feedback::setProgressFactory(&cancelling);
        const QString dir = appTmp->path() + QStringLiteral("/cancelled");
        dialogs.onNewFolder = [&](QWidget*, const QString&, const QString&) { return dir; };
        w->backUpAction->trigger();
        feedback::setProgressFactory(old);
        // Without this the test could pass for a backup that stopped for some other reason before
        // it looked for a cancel.
        QVERIFY(cancelling.asked);
        QVERIFY(!QFileInfo::exists(dir));
        QVERIFY(popups.empty());

        const QString existing = appTmp->path() + QStringLiteral("/exists");
        QVERIFY(QDir().mkpath(existing));
        dialogs.onNewFolder = [&](QWidget*, const QString&, const QString&) { return existing; };
        w->backUpAction->trigger();
        QCOMPARE(popups.size(), std::size_t(1));
        QCOMPARE(popups[0].first, QStringLiteral("Backup Error"));
        QVERIFY2(popups[0].second.contains(QStringLiteral("already exists")), qPrintable(popups[0].second));
    }

    // ---- The application ----

    void applicationRun_data() {
        QTest::addColumn<QString>("closeBy");
        QTest::newRow("Ctrl+Q") << "ctrl+q";
        QTest::newRow("window close button") << "close";
        // A terminated window takes its normal exit path too: the card closed, the folder removed.
        QTest::newRow("SIGTERM") << "SIGTERM";
        QTest::newRow("SIGINT") << "SIGINT";
    }

    void applicationRun() {
        QFETCH(QString, closeBy);
        CardImage card = CardImage::formatted(128 * MiB, 3);
        QProcess app;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Replaces the value main() may have set for the test itself, so the application gets the
        // plain offscreen platform without a screen file.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Makes the application take commands as lines on its standard input, which is how the
        // rows ctrl+q and close reach it.
        env.insert(QStringLiteral("VORENDAL_CONTROL"), QStringLiteral("stdin"));
        app.setProcessEnvironment(env);
        app.setProcessChannelMode(QProcess::SeparateChannels);
        app.start(QStringLiteral(VORENDAL_APP_PATH), {QStringLiteral("--card"), pathOf(card)});
        QVERIFY2(app.waitForStarted(30000), qPrintable(app.errorString()));

        // Start-up names the temporary directory once the window is about to be built.
        QString tmpdir;
        QByteArray out;
        const QByteArray marker = "Temporary directory: ";
        // Up to 600 waits of 100 milliseconds, about a minute. The output is collected in one
        // buffer because the line may arrive in pieces, and the loop ends early when the
        // application is no longer running.
        for (int i = 0; i < 600 && tmpdir.isEmpty(); ++i) {
            if (!app.waitForReadyRead(100) && app.state() != QProcess::Running) break;
            out += app.readAllStandardOutput();
            const int at = out.indexOf(marker);
            // Stays -1 while the marker is missing or its line has no end yet, so half a path is
            // not taken for the whole one.
            const int end = at < 0 ? -1 : out.indexOf('\n', at);
            if (end > at)
                tmpdir = QString::fromLocal8Bit(out.mid(at + marker.size(), end - at - marker.size()));
        }
        QVERIFY2(!tmpdir.isEmpty(), out.constData());
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(tmpdir).constData(), &st), 0);
        QVERIFY(S_ISDIR(st.st_mode));
        // The owner may do everything, the group nothing, and others may pass through but not list
        // the folder. The mask keeps the set-id and sticky bits in the comparison, so none of
        // those may be set either.
        QCOMPARE(int(st.st_mode & 07777), 0701);
        QVERIFY(tmpdir.startsWith(QDir::tempPath()));
        // A file in it, as a drag-out leaves, goes with it.
        QFile leftover(tmpdir + QStringLiteral("/drag.wav"));
        QVERIFY(leftover.open(QIODevice::WriteOnly));
        leftover.close();

        if (closeBy == QLatin1String("SIGTERM")) {
            // Sends SIGTERM on Unix.
            app.terminate();
        } else if (closeBy == QLatin1String("SIGINT")) {
            QCOMPARE(::kill(pid_t(app.processId()), SIGINT), 0);
        } else {
            app.write((closeBy + QLatin1Char('\n')).toLatin1());
        }
        QVERIFY(app.waitForFinished(60000));
        out += app.readAllStandardOutput();
        const QByteArray err = app.readAllStandardError();
        // A process that a signal ends outright is reported as crashed, so this shows that the
        // application handled SIGTERM and SIGINT and left on its own.
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QVERIFY2(app.exitCode() == 0, err.constData());
        QVERIFY(out.contains("CLOSE: PhysicalDisk"));
        QVERIFY(!QFileInfo::exists(tmpdir));
    }

    // A damaged card is named in a popup with what is wrong with it, without a crash and without a write
    // to the card. One the window cannot show ends the application with status 1 once the popup is closed;
    // one that is no looper card at all ends it as no looper does; a slot header that does not match its
    // slot is refused at its first write, and the window opens.
    void damagedCardAtStartUp_data() {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("windowOpens");
        QTest::addColumn<QString>("inText");
        QTest::newRow("slots table checksum") << "slots-info" << 1 << false << "table of preset slots";
        QTest::newRow("image cut inside the slot table") << "truncated" << 1 << false << "could not be read";
        QTest::newRow("superblock checksum")
            << "superblock" << 0 << false << "cannot be used as a looper card";
        QTest::newRow("slot header of another slot") << "slot-header" << 0 << true << "No Looper";
    }

    void damagedCardAtStartUp() {
        QFETCH(QString, damage);
        QFETCH(int, exitCode);
        QFETCH(bool, windowOpens);
        QFETCH(QString, inText);
        CardImage card = CardImage::formatted(128 * MiB, 3);
        // The partition's first sector times 512 bytes a sector. The offsets below count from this
        // byte of the image.
        const std::uint64_t base = LooperFormatConstants::PARTITION_START * 512;
        {
            // Read before anything is damaged, because the slot-header case needs the address of
            // the intact header.
            const NamedItems h = cardHeader(card, 2);
            QFile image(pathOf(card));
            QVERIFY(image.open(QIODevice::ReadWrite));
            if (damage == QLatin1String("slots-info")) {
                // Twenty bytes into sector 128 of the partition. The changed byte no longer agrees
                // with the checksum of the slot table.
                QVERIFY(image.seek(qint64(base + 128 * 512 + 20)));
                image.write("\x55", 1);
            } else if (damage == QLatin1String("superblock")) {
                QVERIFY(image.seek(qint64(base + 30)));
                image.write("\x55", 1);
            } else if (damage == QLatin1String("slot-header")) {
                // ThisAddress names a sector that is not the slot's.
                QVERIFY(image.seek(qint64(base + std::uint64_t(h.u32("ThisAddress")) * 512 + 8)));
                // The length is given explicitly because the bytes start with zeros, at which a
                // plain C string would end.
                image.write("\x00\x00\x12\x34", 4);
            } else {
                // Leaves only the first 100 bytes of sector 128, so the slot table cannot be read
                // in full.
                QVERIFY(image.resize(qint64(base + 128 * 512 + 100)));
            }
        }
        // Taken after the damage and with the file closed, so the comparison at the end covers
        // only what the application did.
        const QByteArray before = fileBytes(pathOf(card));

        QProcess app;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("VORENDAL_CONTROL"), QStringLiteral("stdin"));
        app.setProcessEnvironment(env);
        app.start(QStringLiteral(VORENDAL_APP_PATH), {QStringLiteral("--card"), pathOf(card)});
        QVERIFY(app.waitForStarted(30000));
        QByteArray out;
        // Without a window there is nothing to close: the application must end by itself after the
        // popup.
        if (windowOpens) {
            for (int i = 0; i < 600 && !out.contains("Temporary directory: "); ++i) {
                if (!app.waitForReadyRead(100) && app.state() != QProcess::Running) break;
                out += app.readAllStandardOutput();
            }
            QVERIFY2(out.contains("Temporary directory: "), out.right(2000).constData());
            app.write("ctrl+q\n");
        }
        QVERIFY(app.waitForFinished(60000));
        out += app.readAllStandardOutput();
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.exitCode(), exitCode);
        const int at = out.indexOf("Popup: ");
        QVERIFY2(at >= 0, out.right(2000).constData());
        // The popup appears as one line of the output; the text is cut at the end of that line so
        // later output cannot satisfy the check.
        const QString popup = QString::fromUtf8(out.mid(at, out.indexOf('\n', at) - at));
        QVERIFY2(popup.contains(inText), qPrintable(popup));
        if (!windowOpens) {
            // When the card cannot be opened, the popup has to say which file it was.
            QVERIFY2(popup.contains(QFileInfo(pathOf(card)).fileName()), qPrintable(popup));
            QVERIFY(!out.contains("Temporary directory: "));
        }
        QCOMPARE(fileBytes(pathOf(card)), before);
    }

    // A run killed outright leaves its temporary folder, with converted audio in it; the next start removes
    // it, and nothing that belongs to a run still going or to another program.
    void leftoversOfKilledRunsAreRemovedAtStart() {
        // A temporary folder of the test's own: other tests running at the same time start programs that
        // clean the system's temporary folder of their own kind's leftovers.
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QByteArray savedTmp = qgetenv("TMPDIR");
        // Kept apart from the value because qgetenv() gives an empty result both for an empty
        // variable and for one that is not set.
        const bool hadTmp = qEnvironmentVariableIsSet("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(root.path()));
        // Runs however the test ends. A failing QVERIFY returns at once, and later tests would
        // otherwise inherit a TMPDIR that names a deleted folder.
        const auto restoreTmp = qScopeGuard([&] {
            if (hadTmp)
                qputenv("TMPDIR", savedTmp);
            else
                qunsetenv("TMPDIR");
        });
        // Called after TMPDIR is set: the forked child inherits it and so makes its folder inside
        // root.
        const QString dead = killedRunFolder(QStringLiteral("vorendal"));
        QVERIFY(QFileInfo(dead).isDir());
        // Belongs to this process, which is still running, so the application must leave it alone
        // although it has the same prefix.
        PrivateTempDir alive(QStringLiteral("vorendal"));
        QVERIFY(alive.isValid());
        // Its run is just as dead, but it is of another kind. The name begins with "vorendal" too,
        // so a plain comparison of the beginning would take it as well.
        const QString deadTool = killedRunFolder(QStringLiteral("vorendal-card"));

        CardImage card = CardImage::formatted(128 * MiB, 3);
        QProcess app;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("VORENDAL_CONTROL"), QStringLiteral("stdin"));
        app.setProcessEnvironment(env);
        app.start(QStringLiteral(VORENDAL_APP_PATH), {QStringLiteral("--card"), pathOf(card)});
        QVERIFY(app.waitForStarted(30000));
        QByteArray out;
        for (int i = 0; i < 600 && !out.contains("Temporary directory: "); ++i) {
            if (!app.waitForReadyRead(100) && app.state() != QProcess::Running) break;
            out += app.readAllStandardOutput();
        }
        QVERIFY2(out.contains("Temporary directory: "), out.right(2000).constData());
        // Checked as soon as the application has named its own folder, so the cleaning must be
        // done by then.
        QVERIFY(!QFileInfo::exists(dead));
        QVERIFY(QFileInfo(alive.path()).isDir());
        QVERIFY(QFileInfo(deadTool).isDir());
        app.write("ctrl+q\n");
        QVERIFY(app.waitForFinished(60000));
        QCOMPARE(app.exitCode(), 0);
        QDir(deadTool).removeRecursively();
    }

    // ---- How it looks ----

    void screenshotOfDemoCard() {
        CardImage card = CardImage::formatted(1024 * MiB, 11);
        LooperHW* looper = useCard(card);
        looper->Presets[1]->setPresetTitle(QStringLiteral("Verse"));
        looper->Presets[2]->setPresetTitle(QStringLiteral("Chorus"));
        looper->Presets[3]->setPresetTitle(QStringLiteral("Bridge"));
        const QString dir = appTmp->path();
        // Loops a player might have: a pulsing bass, plucked notes, a swelling sweep, a noise swell, a quiet
        // pad. Each with a shape of its own, so the thumbnails tell them apart.
        const struct {
            int slot, loop;
            QStringList synth;
            // What the strip should show. The plucked note lasts 0.5 seconds and is repeated 15
            // more times, which makes 16 * 0.5 = 8.0 seconds.
            QString duration;
        } loops[] = {
            {1, 1, {"synth", "4", "sine", "110", "tremolo", "2", "90", "fade", "0.1", "4", "0.5"}, "0:04.0"},
            {1, 2, {"synth", "0.5", "pluck", "C3", "repeat", "15"}, "0:08.0"},
            {2, 1, {"synth", "12", "sine", "100-1200", "fade", "t", "5", "12", "3"}, "0:12.0"},
            {2, 2, {"synth", "6", "pinknoise", "tremolo", "0.4", "100", "gain", "-6"}, "0:06.0"},
            {3, 1, {"synth", "2.5", "sine", "330", "gain", "-14"}, "0:02.5"},
        };
        // The table lists loop 1 of a preset before its loop 2, and they are loaded in that order.
        for (const auto& l : loops) {
            const QString file =
                makeSynth(dir, QStringLiteral("demo-%1-%2.wav").arg(l.slot).arg(l.loop), l.synth);
            QVERIFY(!file.isEmpty());
            QCOMPARE(connection.loadAudioToSlot(l.slot, l.loop, file, false, std::nullopt, 1.0), 0);
        }
        LMainWindow* w = showWindow(looper);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The overviews are read in the background and fill in.
        QTRY_VERIFY_WITH_TIMEOUT(w->overviewWorker()->isIdle(), 120000);
        for (const auto& l : loops) {
            LoopOverviewWidget* strip = w->boxOf(l.slot)->loopOverviews[std::size_t(l.loop - 1)];
            // Waits even though the worker is idle, so a result that still has to reach the strip
            // gets the time to do so.
            QTRY_COMPARE(strip->state(), LoopOverviewWidget::State::Ready);
            QCOMPARE(strip->durationLabel->text(), l.duration);
        }
        // Preset 3 has only its first loop and preset 4 has none, so these two must stay empty
        // after all the reading.
        QCOMPARE(w->boxOf(3)->loopOverviews[1]->state(), LoopOverviewWidget::State::Empty);
        QCOMPARE(w->boxOf(4)->loopOverviews[0]->durationLabel->text(), QStringLiteral("empty"));

        const QImage shot = w->grab().toImage();
        QVERIFY(!shot.isNull());
        const QString file = QStringLiteral(VORENDAL_TEST_OUTPUT_DIR "/mainwindow.png");
        QVERIFY(shot.save(file));

        // Nothing is cut off: every button, label and titled group is at least as wide as it needs.
        for (QPushButton* b : w->findChildren<QPushButton*>()) {
            // Hidden buttons are skipped, since their width says nothing about what the user sees.
            if (!b->isVisibleTo(w)) continue;
            // The width of the text in the button's own font, plus 8 pixels for the space around
            // it.
            QVERIFY2(b->width() >= b->fontMetrics().horizontalAdvance(b->text()) + 8, qPrintable(b->text()));
        }
        for (QGroupBox* g : w->findChildren<QGroupBox*>()) {
            if (g->title().isEmpty()) continue;
            QVERIFY2(g->width() >= g->fontMetrics().horizontalAdvance(g->title()), qPrintable(g->title()));
        }
        for (QLabel* l : w->findChildren<QLabel*>()) {
            if (l->text().isEmpty() || !l->isVisibleTo(w)) continue;
            QVERIFY2(l->width() >= l->fontMetrics().horizontalAdvance(l->text()), qPrintable(l->text()));
        }
        // The panels line up and fit the width, which never scrolls.
        const int viewportWidth = w->scrollArea->viewport()->width();
        // Each panel has its own coordinates, so the positions are mapped to the window before
        // they are compared. The first panel sets the value for all others.
        const int midiX = w->presetBoxes[0]->measureMidi->mapTo(w, QPoint()).x();
        const int eraseX = w->presetBoxes[0]->eraseButton->mapTo(w, QPoint()).x();
        for (PresetBox* box : w->presetBoxes) {
            QVERIFY(box->width() <= viewportWidth);
            QCOMPARE(box->measureMidi->mapTo(w, QPoint()).x(), midiX);
            QCOMPARE(box->eraseButton->mapTo(w, QPoint()).x(), eraseX);
            const QRect row = box->eraseButton->geometry();
            // Maps the button's right edge, not its left, into the panel: the whole button has to
            // lie inside it.
            QVERIFY(box->eraseButton->mapTo(box, QPoint(row.width(), 0)).x() <= box->width());
        }
        qInfo("Screenshot written to %s", qPrintable(file));
    }
};

// Written out instead of using Qt Test's ready-made main, because the environment has to be set
// before QApplication reads it. The folder is declared before the application object and so is
// removed after it.
int main(int argc, char** argv) {
    // Overviews are kept in a cache folder of this run's own (the application started by applicationRun
    // inherits it), never in the user's.
    QTemporaryDir home;
    if (!home.isValid()) return 1;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath(QStringLiteral("cache"))));
    // The offscreen screen is 800 x 800 unless told otherwise: give it a desktop's size, so the window
    // keeps the geometry it asks for (placement on small screens is tested in test_loop_overviews).
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        const QString config = home.filePath(QStringLiteral("screens.json"));
        QFile f(config);
        if (!f.open(QIODevice::WriteOnly) ||
            f.write(R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1920, "height": 1200}]})") <
                0)
            return 1;
        // Closed before QApplication is built, so the text is really in the file when the platform
        // reads it.
        f.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    }
    QApplication app(argc, argv);
    MainWindowTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_mainwindow.moc"
