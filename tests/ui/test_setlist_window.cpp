// Setlists from the main window on a card image: "Apply Setlist..." shows its table and writes what the
// setlist says once accepted; declined, or refused for a problem, it leaves the card byte for byte as it
// was; "Export Setlist..." writes the loops and setlist.toml into a new folder.
#include "CardFacts.h"
#include "CardImage.h"
#include "InGerman.h"
#include "LController.h"
#include "LMainWindow.h"
#include "LooperConnection.h"
#include "PresetBox.h"
#include "SetlistExport.h"
#include "SetlistFile.h"
#include "SetlistFlow.h"
#include "TestDialogs.h"
#include "WaveFile.h"
#include "WindowTestSupport.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

constexpr std::uint64_t MiB = CardImage::MiB;

// Reads the file through the hash in chunks, so a 160 MiB image never has to fit in memory. A file
// that cannot be opened gives an empty array, not a failed check.
QByteArray digestOf(const std::string& path) {
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly)) return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Md5);
    hash.addData(&f);
    return hash.result();
}

// A 44.1 kHz stereo tone of `frames` frames, made by SoX.
void makeTone(const QString& path, long long frames) {
    // SoX does not create missing folders, and drums/ does not exist before the first tone is
    // made.
    QDir().mkpath(QFileInfo(path).path());
    QProcess sox;
    // The trailing "s" in the synth length means samples, not seconds: 44100 gives "44100s", which
    // is one second at this rate. Without it the same number would ask for over twelve hours of
    // sound.
    sox.start(QStringLiteral("sox"), {"-r", "44100", "-c", "2", "-n", "-b", "16", path, "synth",
                                      QStringLiteral("%1s").arg(frames), "sine", "440", "gain", "-3"});
    // A failing check in a helper returns from the helper only. The failure is still recorded
    // against the running test function.
    QVERIFY(sox.waitForFinished(60000));
    QCOMPARE(sox.exitCode(), 0);
}

void writeText(const QString& path, const QByteArray& text) {
    QFile f(path);
    // Truncating matters because list.toml is written again for each data row in the same folder,
    // and a shorter text must not keep the tail of a longer one.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

struct SlotOnCard {
    QString title;
    std::uint32_t beats = 0;
    std::uint32_t loop1Length = 0;
};

// Read straight from the image, not through the window's model.
SlotOnCard readSlot(const CardImage& card, int slot) {
    // Opens the image afresh on each call and closes it before returning, so every call sees what
    // is in the file at that moment.
    auto disk = card.open();
    // The preset number is used as the header index unchanged, with no subtraction of one.
    const NamedItems h = disk->getSlotHeader(std::size_t(slot));
    const Bytes name = h.bytes("SlotName");
    SlotOnCard s;
    // The title ends at the first zero byte. If the field has none, find returns its end and the
    // whole field is the title, so nothing past it is read.
    s.title = QString::fromUtf8(reinterpret_cast<const char*>(name.data()),
                                int(std::find(name.begin(), name.end(), 0) - name.begin()));
    s.beats = h.u32("MidiBeatsPerMeasure");
    s.loop1Length = h.rec("Loop").at(0).rec().u32("Length");
    disk->closeDisk();
    return s;
}

// Preset 2 is left out on purpose of the checks: it shows that an unnamed preset stays untouched.
// Preset 3 sets a title alone, so its loop cells must stay blank, and 3/4 differs from the 4/4 of
// a fresh card so that the change is visible.
const QByteArray GOOD_SETLIST = "[[preset]]\n"
                                "number = 1\n"
                                "title = \"Verse\"\n"
                                "time_signature = \"3/4\"\n"
                                "measures = 2\n"
                                "loop1 = \"drums/beat.wav\"\n"
                                "[[preset]]\n"
                                "number = 3\n"
                                "title = \"Outro\"\n";

// One second at 44.1 kHz, which the review table shows as 0:01.0.
constexpr long long BEAT_FRAMES = 44100;

} // namespace

// Drives the real main window against a fresh card image in each test. Dialogs are answered by the
// hooks in TestDialogs, so applySetlist and exportSetlist run to their end inside the call and the
// results can be checked right after it.
class SetlistWindowTest : public QObject {
    Q_OBJECT

  private:
    // One folder for the whole run, shared by all tests. Members are destroyed in reverse order,
    // so the window goes before the card and the folder goes after both.
    std::unique_ptr<QTemporaryDir> tmp;
    std::unique_ptr<CardImage> card;
    std::unique_ptr<LMainWindow> window;
    // Title and text of each popup since init; the tests look at the text, the second of the pair.
    std::vector<std::pair<QString, QString>> popups;
    TestDialogs dialogs;

    // The card must exist before the window, which is opened on its path. 160 MiB over 4 presets
    // gives the 40 MiB slots that the length test relies on. The returned pointer is still owned
    // by the member, so callers must not delete it.
    LMainWindow* open() {
        card = std::make_unique<CardImage>(CardImage::formatted(160 * MiB, 4));
        window = std::make_unique<LMainWindow>(connection.selectCard(QString::fromStdString(card->path())));
        return window.get();
    }
    QString file(const QString& name) const { return tmp->filePath(name); }

  private slots:
    void initTestCase() {
        controller.setApplication(qobject_cast<QApplication*>(QCoreApplication::instance()));
        dialogs.onPopup = [this](const QString& t, const QString& x) { popups.emplace_back(t, x); };
        tmp = std::make_unique<QTemporaryDir>();
        QVERIFY(tmp->isValid());
        QDir(tmp->path()).mkdir(QStringLiteral("app"));
        connection.tmpdir = file(QStringLiteral("app"));
        connection.soxPath = QStandardPaths::findExecutable(QStringLiteral("sox"));
        QVERIFY2(!connection.soxPath.isEmpty(), "SoX must be installed for these tests");
        // This affects only QSettings objects created later, so it has to come before the first
        // window is opened.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, file(QStringLiteral("settings")));
        makeTone(file(QStringLiteral("drums/beat.wav")), BEAT_FRAMES);
        // Longer than any loop of a 40 MiB slot holds.
        makeTone(file(QStringLiteral("long.wav")), 44100LL * 60 * 5);
    }

    // Runs before every test and every data row, so popups counted in one row cannot come from the
    // row before.
    void init() { popups.clear(); }

    void cleanup() {
        // Also runs after a failed test, so the next open() starts without an old window or card.
        // Anything returned here fails the test even if its own checks passed.
        const QStringList unexpected = closeWindowAndCard(window, card, dialogs);
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char('\n'))));
    }

    void acceptedSetlistIsWrittenAsItSays() {
        LMainWindow* w = open();
        writeText(file(QStringLiteral("good.toml")), GOOD_SETLIST);
        // An empty path means the dialog was cancelled, so a file dialog with any other caption
        // leads to no setlist and the later checks fail.
        dialogs.onOpenFile = [this](QWidget*, const QString& caption, const QString&, const QString&) {
            return caption == QLatin1String("Apply Setlist") ? file(QStringLiteral("good.toml")) : QString();
        };
        QStringList shown;
        // Copies each row as its cells joined by "|" before accepting. A dialog of another kind,
        // or a review without an apply button, is rejected and leaves the list empty, which the
        // row count below catches.
        dialogs.onReview = [&shown](QDialog& dialog) {
            auto* review = qobject_cast<SetlistReview*>(&dialog);
            if (!review || !review->applyButton) return int(QDialog::Rejected);
            for (int r = 0; r < review->table->rowCount(); ++r) {
                QStringList cells;
                for (int c = 0; c < SetlistReview::COLUMNS; ++c)
                    cells << review->table->item(r, c)->text();
                shown << cells.join(QLatin1Char('|'));
            }
            return int(QDialog::Accepted);
        };
        w->setlists->applySetlist();
        // The message argument can be evaluated even when the check passes, and front() on an
        // empty vector is undefined, hence the guard.
        QVERIFY2(popups.empty(), popups.empty() ? "" : qPrintable(popups.front().second));

        // One row per preset the setlist names, each with what it becomes.
        QCOMPARE(shown.size(), 2);
        // The empty text between the two bars is the cell after loop 1, which the setlist does not
        // mention.
        QVERIFY2(shown[0].startsWith(QStringLiteral("1|Preset 1 \u2192 Verse|drums/beat.wav (0:01.0)||")),
                 qPrintable(shown[0]));
        QVERIFY2(shown[0].contains(QStringLiteral("0 \u2192 2 in 4/4 \u2192 3/4|fits")),
                 qPrintable(shown[0]));
        QVERIFY2(shown[1].startsWith(QStringLiteral("3|Preset 3 \u2192 Outro|||")), qPrintable(shown[1]));

        const SlotOnCard one = readSlot(*card, 1);
        QCOMPARE(one.title, QStringLiteral("Verse"));
        QCOMPARE(one.beats, 3u);
        // The expected Length is twice the loadable frame count, and that count comes from
        // loadableFrames, not from the length of the source file.
        QCOMPARE(qint64(one.loop1Length), qint64(cardfacts::loadableFrames(BEAT_FRAMES) * 2));
        QCOMPARE(readSlot(*card, 3).title, QStringLiteral("Outro"));
        QCOMPARE(readSlot(*card, 2).title, QString());
        // The panels were built again from the card.
        QCOMPARE(w->boxOf(1)->group->title(), QStringLiteral("VERSE"));
        QCOMPARE(w->looper->Presets[1]->MeasuresIn, 2LL);
    }

    void nothingIsWrittenUnlessAccepted_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("reviewed"); // whether the table is shown (else refused with a popup)
        QTest::addColumn<QString>("problem");
        QTest::newRow("declined") << GOOD_SETLIST << true << QString();
        QTest::newRow("missing file") << QByteArray("[[preset]]\nnumber = 1\nloop1 = \"gone.wav\"\n") << true
                                      << QStringLiteral("gone.wav is not there");
        // long.wav has 300 × 44100 = 13,230,000 frames. At 4 bytes per 16-bit stereo frame that is
        // 52,920,000 bytes, against 41,943,040 in 40 MiB.
        QTest::newRow("too long") << QByteArray("[[preset]]\nnumber = 2\nloop1 = \"long.wav\"\n") << true
                                  << QStringLiteral("is too long");
        // The entry for preset 1 is valid by itself; the row shows that one bad entry keeps the
        // whole setlist from being written.
        QTest::newRow("no such preset")
            << QByteArray("[[preset]]\nnumber = 1\ntitle = \"A\"\n[[preset]]\nnumber = 9\ntitle = \"B\"\n")
            << true << QStringLiteral("preset 9");
        // The third line is title = "Verse with no closing quote. The quote is column 9 and the
        // last letter column 14, so the error is placed at column 15, where the line ends.
        QTest::newRow("syntax error") << QByteArray("[[preset]]\nnumber = 1\ntitle = \"Verse\n") << false
                                      << QStringLiteral("list.toml:3:15:");
        QTest::newRow("unknown key") << QByteArray("[[preset]]\nnumber = 1\ntempo = 120\n") << false
                                     << QStringLiteral("tempo");
    }

    void nothingIsWrittenUnlessAccepted() {
        QFETCH(QByteArray, text);
        QFETCH(bool, reviewed);
        QFETCH(QString, problem);
        LMainWindow* w = open();
        writeText(file(QStringLiteral("list.toml")), text);
        // The window's own model keeps what it wrote at start-up: compare after it is made.
        const QByteArray before = digestOf(card->path());
        dialogs.onOpenFile = [this](QWidget*, const QString&, const QString&, const QString&) {
            return file(QStringLiteral("list.toml"));
        };
        int reviews = 0;
        bool offered = false; // whether the table offered "Apply"
        QStringList problems;
        dialogs.onReview = [&](QDialog& dialog) {
            ++reviews;
            auto* review = qobject_cast<SetlistReview*>(&dialog);
            if (!review) return int(QDialog::Rejected);
            offered = review->applyButton != nullptr;
            for (int i = 0; i < review->problems->count(); ++i)
                problems << review->problems->item(i)->text();
            // Declined when it could be applied; a refused one is answered as accepted, which changes
            // nothing.
            return int(offered ? QDialog::Rejected : QDialog::Accepted);
        };
        w->setlists->applySetlist();

        QCOMPARE(reviews, reviewed ? 1 : 0);
        if (problem.isEmpty()) {
            QVERIFY(offered);
            QVERIFY(problems.isEmpty());
            QVERIFY(popups.empty());
        } else if (reviewed) {
            QVERIFY(!offered);
            QVERIFY2(problems.join(QLatin1Char('\n')).contains(problem), qPrintable(problems.join('\n')));
        } else {
            QCOMPARE(popups.size(), std::size_t(1));
            QVERIFY2(popups.front().second.contains(problem), qPrintable(popups.front().second));
        }
        // Closing comes before the second digest, so anything the window writes while closing
        // counts as a change too.
        w->close();
        QCOMPARE(digestOf(card->path()), before);
    }

    // A refused setlist in German: each problem a German sentence with the setlist's place, preset and file
    // filled in, and the row's summary too.
    void refusedSetlistInGerman() {
        LMainWindow* w = open();
        writeText(file(QStringLiteral("list.toml")), "[[preset]]\nnumber = 1\nloop1 = \"gone.wav\"\n");
        const QByteArray before = digestOf(card->path());
        // A named local, so that it lives through applySetlist, where the messages are made.
        const InGerman german;
        QVERIFY(german.installed());
        dialogs.onOpenFile = [this](QWidget*, const QString&, const QString&, const QString&) {
            return file(QStringLiteral("list.toml"));
        };
        QStringList problems;
        QString summary;
        dialogs.onReview = [&](QDialog& dialog) {
            auto* review = qobject_cast<SetlistReview*>(&dialog);
            // Here an apply button is the wrong outcome; rejecting leaves the problems empty and
            // the comparison below fails.
            if (!review || review->applyButton) return int(QDialog::Rejected);
            for (int i = 0; i < review->problems->count(); ++i)
                problems << review->problems->item(i)->text();
            summary = review->table->item(0, 0)->toolTip();
            return int(QDialog::Accepted);
        };
        w->setlists->applySetlist();

        // Compares the whole list, so exactly one problem is allowed. The 3 is the line of the
        // loop1 key. The arg call binds to the literal alone, so a percent sign in the folder path
        // is not taken for a placeholder.
        QCOMPARE(problems,
                 QStringList{file(QStringLiteral("list.toml")) +
                             QStringLiteral(":3: Preset 1: loop1: gone.wav ist nicht vorhanden (%1); es "
                                            "wurde nichts geschrieben")
                                 .arg(file(QStringLiteral("gone.wav")))});
        QCOMPARE(summary, QStringLiteral("Preset 1 „Preset 1“: Loop 1 <- gone.wav (nicht ladbar)"));
        QVERIFY(popups.empty());
        w->close();
        QCOMPARE(digestOf(card->path()), before);
    }

    void exportWritesTheFolder() {
        LMainWindow* w = open();
        writeText(file(QStringLiteral("good.toml")), GOOD_SETLIST);
        dialogs.onOpenFile = [this](QWidget*, const QString&, const QString&, const QString&) {
            return file(QStringLiteral("good.toml"));
        };
        dialogs.onReview = [](QDialog&) { return int(QDialog::Accepted); };
        // Applying first puts known content on the card for the export to write out.
        w->setlists->applySetlist();
        QVERIFY(popups.empty());

        const QString folder = file(QStringLiteral("exported"));
        dialogs.onNewFolder = [&](QWidget*, const QString& caption, const QString&) {
            return caption == QLatin1String("Export Setlist") ? folder : QString();
        };
        w->setlists->exportSetlist();
        QVERIFY2(popups.empty(), popups.empty() ? "" : qPrintable(popups.front().second));

        const setlist::Setlist written =
            setlist::readSetlist(QDir(folder).filePath(setlist::SETLIST_FILE_NAME));
        // A lower bound only: the presets go up to 3, and further ones may be listed as well.
        QVERIFY(written.presets.size() >= 3);
        const setlist::PresetEntry& first = written.presets.front();
        QCOMPARE(first.number, std::int64_t(1));
        QCOMPARE(first.title.value_or(QString()), QStringLiteral("Verse"));
        QCOMPARE(first.measures.value_or(0), 2LL);
        QVERIFY(first.loops[0].has_value());
        QVERIFY(!first.loops[1].has_value());
        // The path is opened just as readSetlist returned it, so this also checks that it leads to
        // the exported file.
        const WaveReader wav(first.loops[0]->path.toStdString());
        QCOMPARE(wav.channels(), 2);
        QCOMPARE(qint64(wav.frameCount()), qint64(cardfacts::loadableFrames(BEAT_FRAMES)));
    }
};

// Creates the QApplication before initTestCase runs, which hands it to the controller.
QTEST_MAIN(SetlistWindowTest)
#include "test_setlist_window.moc"
