// Presets arranged from the main window on card images: a panel's title dropped on another panel (Move
// here, Copy here, Swap, each confirmed or declined), Export Preset... and Import Preset... from a panel's
// context menu, a preset file dropped on a panel, and a damaged file refused with the card untouched.
#include "CardImage.h"
#include "DiskSectorLayout.h"
#include "LController.h"
#include "LMainWindow.h"
#include "LPresetAudioWidget.h"
#include "LooperConnection.h"
#include "PresetBox.h"
#include "PresetFile.h"
#include "TestDialogs.h"
#include "WindowTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QGroupBox>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <memory>

namespace {

// Each test builds a fresh card image, opens a main window on it, carries out one action as a user
// would, and then checks three views of the outcome: the panels, the slot header read back from
// the image, and in some cases the image's bytes. Dialogs never wait for a person, because
// handlers set on the dialogs member answer menus, questions and file choosers. Popups are
// collected in a list shared by the tests, which is emptied before each one. Work that the window
// queues is run with processEvents before results are checked.
constexpr std::uint64_t MiB = CardImage::MiB;

// A file that cannot be opened gives an empty array instead of an error.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Gives a slot a title and `sectors` sectors of audio in loop 1, written straight onto the image.
void putPreset(const CardImage& card, int slot, const std::string& title, std::uint64_t sectors, int seed) {
    auto disk = card.open();
    if (!disk->isFormatted()) throw std::runtime_error("not a card");
    // The slot's header is read, changed in a few fields and written back, so the fields not set
    // here keep what formatting gave them.
    NamedItems h = disk->getSlotHeader(std::size_t(slot));
    Bytes name(title.begin(), title.end());
    // The name field is 16 bytes, filled up with zeros: "Intro" becomes 5 letters and 11 zero
    // bytes. A title longer than 16 bytes would be cut.
    name.resize(16, 0);
    h["SlotName"] = name;
    h.bits("Flags").set("AudioRec", 1);
    NamedItems& loop = h.rec("Loop").at(0).rec();
    loop["BasePosition"] = 1u;
    // Length counts units of 4 bytes, 128 to a 512-byte sector: 200 sectors give a length of 25600
    // for 102400 bytes of audio.
    loop["Length"] = std::uint32_t(sectors * 128);
    disk->writeSlotHeader(std::size_t(slot), h);
    // The seed shifts a repeating byte pattern so that two presets hold different audio: seed 1
    // starts 1, 8, 15 and seed 2 starts 2, 9, 16.
    Bytes audio(sectors * 512);
    for (std::size_t i = 0; i < audio.size(); ++i)
        audio[i] = std::uint8_t(i * 7 + std::size_t(seed));
    disk->writeRawSectors(disk->getBaseAddress(std::size_t(slot), 1)->start, audio);
    disk->closeDisk();
}

// Opens the image separately from the window, so it reports what was really written and not what a
// panel shows. The title ends at the first zero byte; a full 16-byte name has none, and then all
// 16 bytes are taken.
QString headerTitle(const CardImage& card, int slot) {
    auto disk = card.open();
    const Bytes name = disk->getSlotHeader(std::size_t(slot)).bytes("SlotName");
    disk->closeDisk();
    return QString::fromUtf8(reinterpret_cast<const char*>(name.data()),
                             int(std::find(name.begin(), name.end(), 0) - name.begin()));
}

// Plays the end of a drag on the middle of the target, an enter event followed by the drop. The
// events only borrow the data, so it is held here until both are delivered and the queued work has
// run.
void drop(QWidget* target, std::unique_ptr<QMimeData> owned) {
    const QMimeData* mime = owned.get();
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent event(at, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
    // The window answers a drop once it has ended.
    QCoreApplication::processEvents();
}

// Matches either the object name or the visible text, so it finds "exportAction" in a context menu
// as well as "Copy here" in the drop menu. Gives null when nothing matches.
QAction* actionNamed(QMenu& menu, const QString& name) {
    for (QAction* a : menu.actions())
        if (a->objectName() == name || a->text() == name) return a;
    return nullptr;
}

} // namespace

class PresetArrangeTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<QTemporaryDir> tmp;
    std::unique_ptr<LMainWindow> window;
    // Title and text of each popup, in the order they came up. Only the damaged file test expects
    // an entry.
    std::vector<std::pair<QString, QString>> popups;
    std::unique_ptr<CardImage> card;
    TestDialogs dialogs;

    // A card with preset 1 "Intro" (200 sectors of audio), preset 2 "Verse" (100 sectors), preset 3 empty,
    // shown in a window.
    LMainWindow* open() {
        card = std::make_unique<CardImage>(CardImage::formatted(160 * MiB, 4));
        // Both presets are complete on the image before the card is selected and the window built,
        // so the panels start out from finished headers.
        putPreset(*card, 1, "Intro", 200, 1);
        putPreset(*card, 2, "Verse", 100, 2);
        LooperHW* looper = connection.selectCard(QString::fromStdString(card->path()));
        window = std::make_unique<LMainWindow>(looper);
        return window.get();
    }
    QString cardPath() const { return QString::fromStdString(card->path()); }

  private slots:
    void initTestCase() {
        controller.setApplication(qobject_cast<QApplication*>(QCoreApplication::instance()));
        dialogs.onPopup = [this](const QString& t, const QString& x) { popups.emplace_back(t, x); };
        tmp = std::make_unique<QTemporaryDir>();
        QVERIFY(tmp->isValid());
        connection.tmpdir = tmp->path();
        // Keeps settings in the temporary directory, so that on Unix a run neither reads nor
        // changes the user's own.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, tmp->filePath("settings"));
    }

    void init() { popups.clear(); }

    void cleanup() {
        // Qt Test calls this after each test function, a failed one included, so the next test
        // starts without the old window and card. A dialog that no test expected fails the test
        // here.
        const QStringList unexpected = closeWindowAndCard(window, card, dialogs);
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char('\n'))));
    }

    void dropTitleOnAnotherPanel_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("title1"); // the panels' titles afterwards
        QTest::addColumn<QString>("title2");
        QTest::addColumn<bool>("audio1"); // whether preset 1 holds audio afterwards
        QTest::addColumn<QString>("asked");
        const QString replaces = QStringLiteral("This replaces preset 2 \"Verse\" (loop 1 0:00.1)");
        QTest::newRow("copy") << "Copy here" << true << "INTRO"
                              << "INTRO" << true << replaces;
        // A move leaves the title of preset 1 in place and erases only its audio: both panels read
        // INTRO afterwards, but the first has nothing left to save.
        QTest::newRow("move") << "Move here" << true << "INTRO"
                              << "INTRO" << false << "The audio of preset 1 is erased afterwards";
        QTest::newRow("swap") << "Swap" << true << "VERSE"
                              << "INTRO" << true
                              << "Swap preset 1 \"Intro\" (loop 1 0:00.3) and preset 2 \"Verse\"";
        QTest::newRow("copy declined") << "Copy here" << false << "INTRO"
                                       << "VERSE" << true << replaces;
        QTest::newRow("menu cancelled") << "Cancel" << false << "INTRO"
                                        << "VERSE" << true << "";
    }

    void dropTitleOnAnotherPanel() {
        QFETCH(QString, choice);
        QFETCH(bool, yes);
        QFETCH(QString, title1);
        QFETCH(QString, title2);
        QFETCH(bool, audio1);
        QFETCH(QString, asked);
        LMainWindow* w = open();
        PresetBox* target = w->boxOf(2);
        QStringList offered;
        // Stands in for the user's click: it notes the choices offered, without separators, and
        // returns the action whose text is the row's choice.
        dialogs.onMenu = [&](QMenu& menu) {
            for (QAction* a : menu.actions())
                if (!a->isSeparator()) offered << a->text();
            return actionNamed(menu, choice);
        };
        QString question;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        dialogs.onQuestion = [&](const Dialogs::Question& q) {
            question = q.text;
            defaultButton = q.defaultButton;
            return yes ? QMessageBox::Yes : QMessageBox::No;
        };
        // Taken once the window is open, so anything written while opening does not count as a
        // change made by the drop.
        const QByteArray before = fileBytes(cardPath());

        drop(target, std::unique_ptr<QMimeData>(w->boxOf(1)->presetMimeData()));

        QCOMPARE(offered, (QStringList{"Move here", "Copy here", "Swap", "Cancel"}));
        QVERIFY2(question.contains(asked), qPrintable(question));
        // With No as the default, a stray Enter cannot replace a preset. Cancelling the menu asks
        // no question, so there is no default to check.
        if (!question.isEmpty()) QCOMPARE(defaultButton, QMessageBox::No);
        QVERIFY2(popups.empty(), popups.empty() ? "" : qPrintable(popups.front().second));
        // A declined question and a cancelled menu both come here: the image must be identical
        // byte for byte, and the panel must still be the same object.
        if (!yes) {
            QCOMPARE(fileBytes(cardPath()), before);
            QCOMPARE(w->boxOf(2), target);
        } else {
            QVERIFY(w->boxOf(2) != target); // rebuilt from the card
        }
        QCOMPARE(w->boxOf(1)->group->title(), title1);
        QCOMPARE(w->boxOf(2)->group->title(), title2);
        // Panels show titles in capitals while the header keeps the case as written, so INTRO on
        // the panel has to be "Intro" on the card.
        QCOMPARE(headerTitle(*card, 2),
                 title2 == "INTRO" ? QStringLiteral("Intro") : QStringLiteral("Verse"));
        QCOMPARE(w->boxOf(1)->audioWidget->fromLoop1Save->isEnabled(), audio1);
        QVERIFY(w->boxOf(2)->audioWidget->fromLoop1Save->isEnabled());
    }

    void dropsThatAreNotTaken() {
        LMainWindow* w = open();
        PresetBox* one = w->boxOf(1);
        std::unique_ptr<QMimeData> own(one->presetMimeData());
        // droppedPreset gives the number of the preset being dragged, or -1 to refuse. A panel
        // refuses its own preset, while panel 3 accepts the same data as preset 1.
        QCOMPARE(one->droppedPreset(own.get()), -1);
        QCOMPARE(w->boxOf(3)->droppedPreset(own.get()), 1);
        QMimeData foreign;
        // The right MIME type is not enough: data that this window's panels did not make is
        // refused.
        foreign.setData(QString::fromLatin1(PresetBox::PRESET_MIME_TYPE), "1:1");
        QCOMPARE(w->boxOf(3)->droppedPreset(&foreign), -1);
        QMimeData wav;
        wav.setUrls({QUrl::fromLocalFile(tmp->filePath("loop.wav"))});
        QCOMPARE(PresetBox::droppedPresetFile(&wav), QString());
        QMimeData preset;
        preset.setUrls({QUrl::fromLocalFile(tmp->filePath("x.VPRESET"))});
        // The extension is matched without regard to case, and the file need not exist, since
        // x.VPRESET is never created.
        QCOMPARE(PresetBox::droppedPresetFile(&preset), tmp->filePath("x.VPRESET"));
    }

    void exportAndImportFromTheContextMenu() {
        LMainWindow* w = open();
        const QString chosen = tmp->filePath("intro");
        QString caption;
        bool saving = false;
        // Both choosers answer, each saying which one was asked.
        QString answer = chosen;
        // Both handlers capture answer by reference, so changing it later changes what the open
        // chooser returns.
        dialogs.onSaveFile = [&](QWidget*, const QString& c, const QString&, const QString&) {
            caption = c;
            saving = true;
            return answer;
        };
        dialogs.onOpenFile = [&](QWidget*, const QString& c, const QString&, const QString&) {
            caption = c;
            saving = false;
            return answer;
        };
        std::unique_ptr<QMenu> menu(w->boxOf(1)->contextMenu());
        actionNamed(*menu, "exportAction")->trigger();
        QCoreApplication::processEvents();
        QVERIFY2(popups.empty(), popups.empty() ? "" : qPrintable(popups.front().second));
        QCOMPARE(caption, QStringLiteral("Export Preset"));
        QVERIFY(saving);
        QVERIFY(QFile::exists(chosen + ".vpreset")); // the extension is added

        answer = chosen + ".vpreset";
        QString question, questionTitle;
        dialogs.onQuestion = [&](const Dialogs::Question& q) {
            question = q.text;
            questionTitle = q.title;
            return QMessageBox::Yes;
        };
        menu.reset(w->boxOf(3)->contextMenu());
        actionNamed(*menu, "importAction")->trigger();
        // The menu is destroyed before the queued events run, so none of them can meet it while
        // the panel is being replaced.
        menu.reset();
        QCoreApplication::processEvents();
        QVERIFY2(popups.empty(), popups.empty() ? "" : qPrintable(popups.front().second));
        QCOMPARE(caption, QStringLiteral("Import Preset"));
        QVERIFY(!saving);
        // Even a preset without audio is replaced only after asking, and it is named by its
        // default title.
        QVERIFY2(question.contains("This replaces preset 3 \"Preset 3\" (no audio)"), qPrintable(question));
        QCOMPARE(questionTitle, QStringLiteral("Import Preset"));
        QCOMPARE(w->boxOf(3)->group->title(), QStringLiteral("INTRO"));
        QCOMPARE(headerTitle(*card, 3), QStringLiteral("Intro"));
        QVERIFY(w->boxOf(3)->audioWidget->fromLoop1Save->isEnabled());
    }

    void dropPresetFileOnAPanel() {
        LMainWindow* w = open();
        const QString file = tmp->filePath("verse.vpreset");
        // Exported directly, without a chooser. Dropping preset 2 on panel 1 makes the result
        // visible, as the title there changes from INTRO to VERSE.
        PresetFile::exportPreset(*w->looper, 2, "card", file);
        dialogs.onQuestion = [](const Dialogs::Question&) { return QMessageBox::Yes; };
        auto mime = std::make_unique<QMimeData>();
        mime->setUrls({QUrl::fromLocalFile(file)});
        drop(w->boxOf(1), std::move(mime));
        QVERIFY2(popups.empty(), popups.empty() ? "" : qPrintable(popups.front().second));
        QCOMPARE(w->boxOf(1)->group->title(), QStringLiteral("VERSE"));
        QCOMPARE(headerTitle(*card, 1), QStringLiteral("Verse"));
    }

    void damagedFileIsRefusedWithoutAsking() {
        LMainWindow* w = open();
        const QString file = tmp->filePath("broken.vpreset");
        PresetFile::exportPreset(*w->looper, 1, "card", file);
        QByteArray bytes = fileBytes(file);
        // XOR with a value other than zero always changes the byte, for example 0x00 to 0x55, and
        // the file keeps its length.
        bytes[bytes.size() / 3] = char(bytes[bytes.size() / 3] ^ 0x55);
        {
            // The block closes the file, and so flushes it, before the import reads it.
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        bool asked = false;
        dialogs.onQuestion = [&](const Dialogs::Question&) {
            asked = true;
            // Answering Yes means that a question asked by mistake would let the import go on, so
            // the byte comparison below would have a chance to show it too.
            return QMessageBox::Yes;
        };
        const QByteArray before = fileBytes(cardPath());
        w->importPreset(3, file);
        QVERIFY(!asked);
        // A failed comparison leaves the test, so front() is reached only when there is a popup to
        // read.
        QCOMPARE(int(popups.size()), 1);
        QCOMPARE(popups.front().first, QStringLiteral("Import Error"));
        QVERIFY2(popups.front().second.contains("broken.vpreset"), qPrintable(popups.front().second));
        QCOMPARE(fileBytes(cardPath()), before);
    }
};

// Creates the QApplication that initTestCase fetches through QCoreApplication::instance().
QTEST_MAIN(PresetArrangeTest)
#include "test_preset_arrange.moc"
