// The window used from the keyboard and through a screen reader, on card images: the names and
// descriptions of each panel's controls, Tab through a panel in reading order, the shortcuts of the Preset
// and Edit menus acting on the preset and loop that hold the focus (cut or copy, then paste, asking as a
// drop does), the file checked before the loading volume is asked for, the view kept after an import, a
// sideways scroll bar in a narrow window and the frame of a panel under a drag it would take.
#include "AccessibleNames.h"
#include "CardImage.h"
#include "LController.h"
#include "LMainWindow.h"
#include "LPresetAudioWidget.h"
#include "LProgressBar.h"
#include "LSpinBox.h"
#include "LoopOverviewWidget.h"
#include "LooperConnection.h"
#include "MeasureMidi.h"
#include "OverviewThumbnail.h"
#include "PlayButton.h"
#include "PresetActions.h"
#include "PresetBox.h"
#include "PresetFile.h"
#include "TestDialogs.h"
#include "WindowTestSupport.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

constexpr std::uint64_t MiB = CardImage::MiB;

// Gives a slot a title and `sectors` sectors of audio in loop 1, written straight onto the image.
void putPreset(const CardImage& card, int slot, const std::string& title, std::uint64_t sectors) {
    // The image is opened, changed and closed again within this call. open() calls it before the
    // window's connection selects the card, so the window starts with these contents.
    auto disk = card.open();
    if (!disk->isFormatted()) throw std::runtime_error("not a card");
    NamedItems h = disk->getSlotHeader(std::size_t(slot));
    Bytes name(title.begin(), title.end());
    // The title field is 16 bytes, filled up with zeros; a longer title would be cut to 16 bytes.
    name.resize(16, 0);
    h["SlotName"] = name;
    h.bits("Flags").set("AudioRec", 1);
    NamedItems& loop = h.rec("Loop").at(0).rec();
    loop["BasePosition"] = 1u;
    // Length counts 128 units per sector of 512 bytes. For preset 1 "Intro", 200 sectors give a
    // Length of 25600 and 102400 bytes of audio.
    loop["Length"] = std::uint32_t(sectors * 128);
    disk->writeSlotHeader(std::size_t(slot), h);
    Bytes audio(sectors * 512);
    // The bytes follow a pattern that depends on the slot, so two presets do not hold the same
    // audio: the first byte is 1 in slot 1 and 2 in slot 2.
    for (std::size_t i = 0; i < audio.size(); ++i)
        audio[i] = std::uint8_t(i * 7 + std::size_t(slot));
    disk->writeRawSectors(disk->getBaseAddress(std::size_t(slot), 1)->start, audio);
    disk->closeDisk();
}

// Opens the image afresh for each call, so the tests see what has reached the card and not what
// the window holds in memory.
NamedItems cardHeader(const CardImage& card, int slot) {
    auto disk = card.open();
    NamedItems header = disk->getSlotHeader(std::size_t(slot));
    disk->closeDisk();
    return header;
}

QString headerTitle(const CardImage& card, int slot) {
    const Bytes name = cardHeader(card, slot).bytes("SlotName");
    // The title ends at the first zero byte, or at the end of the field if it fills it. It keeps
    // the case stored on the card, "Verse", where the panel shows "VERSE".
    return QString::fromUtf8(reinterpret_cast<const char*>(name.data()),
                             int(std::find(name.begin(), name.end(), 0) - name.begin()));
}

// Reads the same flag that putPreset sets. The tests use it to tell whether a load, an erase or a
// move has changed the card.
bool holdsAudio(const CardImage& card, int slot) {
    return cardHeader(card, slot).bits("Flags").get("AudioRec") != 0;
}

// A short stereo tone made with SoX.
QString makeTone(const QString& dir, const QString& name, double seconds) {
    // Writes a 440 Hz sine, 16 bits, two channels at 44100 Hz. The format of the file follows from
    // the extension in the name.
    const QString path = dir + QLatin1Char('/') + name;
    QProcess sox;
    sox.start(QStringLiteral("sox"),
              {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("44100"), QStringLiteral("-b"),
               QStringLiteral("16"), QStringLiteral("-c"), QStringLiteral("2"), path, QStringLiteral("synth"),
               QString::number(seconds), QStringLiteral("sine"), QStringLiteral("440")});
    // An empty result means that SoX did not start, took longer than 60 seconds or reported an
    // error. Callers check for it before they use the path.
    if (!sox.waitForFinished(60000) || sox.exitCode() != 0) return QString();
    return path;
}

// A control of a panel, by the name the tables below use.
QWidget* control(PresetBox* box, const QString& which) {
    LPresetAudioWidget* audio = box->audioWidget;
    if (which == QLatin1String("panel")) return box->group;
    if (which == QLatin1String("load1")) return audio->toLoop1Load;
    if (which == QLatin1String("load2")) return audio->toLoop2Load;
    if (which == QLatin1String("save1")) return audio->fromLoop1Save;
    if (which == QLatin1String("save2")) return audio->fromLoop2Save;
    if (which == QLatin1String("measures")) return box->measureMidi->measuresIn;
    if (which == QLatin1String("beats")) return box->measureMidi->beatsIn;
    if (which == QLatin1String("unit")) return box->measureMidi->primaryBeat;
    if (which == QLatin1String("erase")) return box->eraseButton;
    if (which == QLatin1String("play1")) return box->loopOverviews[0]->playButton();
    if (which == QLatin1String("play2")) return box->loopOverviews[1]->playButton();
    if (which == QLatin1String("wave2")) return box->loopOverviews[1]->thumbnail;
    if (which == QLatin1String("titleEditor")) return box->titleEditor;
    return nullptr;
}

// The widgets Tab stops at, after `from`, as far as `count` of them.
QList<QWidget*> focusChainAfter(QWidget* from, int count) {
    QList<QWidget*> chain;
    for (QWidget* w = from->nextInFocusChain(); w && w != from && chain.size() < count;
         w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy()) chain << w;
    return chain;
}

} // namespace

class KeyboardAccessTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<QTemporaryDir> tmp;
    std::unique_ptr<LMainWindow> window;
    // Title and text of each message box, in order of appearance. init() empties the list before
    // each test row, so a test can demand that it is empty or holds exactly one entry.
    std::vector<std::pair<QString, QString>> popups;
    std::unique_ptr<CardImage> card;
    TestDialogs dialogs;

    // A card with preset 1 "Intro" (200 sectors of audio), preset 2 "Verse" (100 sectors) and the others
    // empty, shown in an active window.
    LMainWindow* open(int slotCount = 4) {
        card = std::make_unique<CardImage>(CardImage::formatted(
            std::uint64_t(40) * MiB * std::uint64_t(slotCount), std::uint32_t(slotCount)));
        putPreset(*card, 1, "Intro", 200);
        putPreset(*card, 2, "Verse", 100);
        LooperHW* looper = connection.selectCard(QString::fromStdString(card->path()));
        window = std::make_unique<LMainWindow>(looper);
        window->setGeometry(LMainWindow::WANTED_GEOMETRY);
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get())) return nullptr;
        return window.get();
    }

    // Gives a control the focus and presses a key there, as the user would.
    void press(QWidget* at, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        at->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QCoreApplication::processEvents();
    }

  private slots:
    void initTestCase() {
        controller.setApplication(qobject_cast<QApplication*>(QCoreApplication::instance()));
        // Message boxes are recorded instead of being shown, where they would wait for a click.
        // The handler is set once and serves the whole run.
        dialogs.onPopup = [this](const QString& t, const QString& x) { popups.emplace_back(t, x); };
        tmp = std::make_unique<QTemporaryDir>();
        QVERIFY(tmp->isValid());
        connection.tmpdir = tmp->path();
        connection.soxPath = QStandardPaths::findExecutable(QStringLiteral("sox"));
        QVERIFY2(!connection.soxPath.isEmpty(), "SoX must be installed for these tests");
        // Keeps the settings of these tests in the temporary directory, away from the user's own,
        // on platforms where native settings are files.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, tmp->filePath("settings"));
    }

    void init() { popups.clear(); }

    // Runs after each row, also after a failed one. Dialogs that the test did not prepare for come
    // back as text, one per line, and fail the row.
    void cleanup() {
        const QStringList unexpected = closeWindowAndCard(window, card, dialogs);
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char('\n'))));
    }

    // ---- Names for screen readers ----

    void accessibleNames_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");        // preset 2 as the card gives it
        QTest::addColumn<QString>("renamedName"); // after renaming it "Chorus"
        // The card stores "Verse" and the names carry it in capitals. The third value is the name
        // expected once the preset has been renamed "Chorus".
        QTest::newRow("panel") << "panel"
                               << "Preset 2: VERSE"
                               << "Preset 2: CHORUS";
        QTest::newRow("load 1") << "load1"
                                << "Load VERSE, loop 1"
                                << "Load CHORUS, loop 1";
        QTest::newRow("load 2") << "load2"
                                << "Load VERSE, loop 2"
                                << "Load CHORUS, loop 2";
        QTest::newRow("save 1") << "save1"
                                << "Save VERSE, loop 1"
                                << "Save CHORUS, loop 1";
        QTest::newRow("save 2") << "save2"
                                << "Save VERSE, loop 2"
                                << "Save CHORUS, loop 2";
        QTest::newRow("play 1") << "play1"
                                << "Play VERSE, loop 1"
                                << "Play CHORUS, loop 1";
        QTest::newRow("play 2") << "play2"
                                << "Play VERSE, loop 2"
                                << "Play CHORUS, loop 2";
        QTest::newRow("erase") << "erase"
                               << "Erase audio of VERSE"
                               << "Erase audio of CHORUS";
        QTest::newRow("measures") << "measures"
                                  << "Measures of VERSE"
                                  << "Measures of CHORUS";
        QTest::newRow("beats") << "beats"
                               << "Beats per measure of VERSE"
                               << "Beats per measure of CHORUS";
        QTest::newRow("beat unit") << "unit"
                                   << "Beat unit of VERSE"
                                   << "Beat unit of CHORUS";
        QTest::newRow("empty waveform") << "wave2"
                                        << "VERSE loop 2: empty"
                                        << "CHORUS loop 2: empty";
        // Named by number and not by title, since the title is what the user is editing there.
        // That is why a rename leaves it unchanged.
        QTest::newRow("title editor") << "titleEditor"
                                      << "Title of preset 2"
                                      << "Title of preset 2";
    }

    void accessibleNames() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, renamedName);
        LMainWindow* w = open();
        QVERIFY(w);
        PresetBox* box = w->boxOf(2);
        // QFETCH has declared a local variable called control, which hides the function, so the
        // function needs its full name here.
        QWidget* widget = ::control(box, control);
        QVERIFY(widget);
        QCOMPARE(widget->accessibleName(), name);
        // As a screen reader is told it.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        // Each panel names its own preset: preset 1's control of the same kind is told apart.
        QWidget* other = ::control(w->boxOf(1), control);
        QVERIFY(other->accessibleName() != name);
        // The same widget pointer is used after the rename, so the names must be updated in place
        // and not just set when the panel is built.
        box->renamePreset(QStringLiteral("Chorus"));
        QCOMPARE(widget->accessibleName(), renamedName);
        // Names only: the visible texts stay as they were.
        if (control == QLatin1String("load1"))
            QCOMPARE(static_cast<QPushButton*>(widget)->text(), QStringLiteral("Drop Loop 1 Here"));
    }

    void logoAndTitleEditorForScreenReaders() {
        LMainWindow* w = open();
        QVERIFY(w);
        QVERIFY(!w->logo->accessibleName().isEmpty());
        // Renaming in place is done in an editable text named after the preset.
        PresetBox* box = w->boxOf(2);
        box->beginRename();
        QVERIFY(box->titleEditor->isVisible());
        QVERIFY(!box->titleEditor->isReadOnly());
        QCOMPARE(box->titleEditor->accessibleName(), QStringLiteral("Title of preset 2"));
        // Ends the edit without keeping it, so the test leaves no editor open in the window.
        box->finishRename(false);
    }

    void waveformAndPlayDescription_data() {
        QTest::addColumn<std::uint64_t>("frames");
        QTest::addColumn<std::int32_t>("peak");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        // 176400 frames at 44100 per second are 4.0 seconds. A peak of 4194304 is half of 8388608,
        // and 20 * log10(0.5) is about -6 dB.
        QTest::newRow("half scale") << std::uint64_t(176400) << std::int32_t(8388608 / 2)
                                    << "VERSE loop 1: 4.0 seconds, peak -6 dB"
                                    << "4.0 seconds";
        // 66150 / 44100 gives 1.5 seconds, and 8388607 of 8388608 rounds to 0 dB.
        QTest::newRow("full scale") << std::uint64_t(66150) << std::int32_t(8388607)
                                    << "VERSE loop 1: 1.5 seconds, peak 0 dB"
                                    << "1.5 seconds";
        QTest::newRow("silence") << std::uint64_t(44100) << std::int32_t(0)
                                 << "VERSE loop 1: 1.0 seconds, silent"
                                 << "1.0 seconds";
        QTest::newRow("empty") << std::uint64_t(0) << std::int32_t(0) << "VERSE loop 1: empty"
                               << "";
    }

    void waveformAndPlayDescription() {
        QFETCH(std::uint64_t, frames);
        QFETCH(std::int32_t, peak);
        QFETCH(QString, name);
        QFETCH(QString, description);
        LoopOverviewWidget strip(1);
        auto* play = new QToolButton;
        strip.setPlayButton(play);
        strip.setSubject(QStringLiteral("VERSE"));
        QCOMPARE(strip.thumbnail->accessibleName(), QStringLiteral("VERSE loop 1: empty"));
        // The empty row skips this step: with no frames there is no picture to wait for, and the
        // name must stay "empty" to the end.
        if (frames > 0) {
            // While the picture is read, the duration alone.
            strip.showPending(frames);
            QCOMPARE(strip.thumbnail->accessibleName(), QStringLiteral("VERSE loop 1: ") + description);
        }
        LoopOverview overview;
        overview.frames = frames;
        overview.columns.assign(LoopOverviewWidget::COLUMNS, LoopOverview::Column{});
        overview.columns[7] = {-peak / 2, peak / 3};
        // The largest value sits in the first member of a later column. For half scale the columns
        // hold -2097152 and 1398101, then -4194304 and 2097152. Code that looked at the second
        // members alone would find 2097152 and report -12 dB instead of -6.
        overview.columns[100] = {-peak, peak / 2};
        strip.showOverview(overview);
        QCOMPARE(strip.thumbnail->accessibleName(), name);
        // A picture to a screen reader.
        QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(strip.thumbnail);
        QVERIFY(picture);
        QCOMPARE(picture->role(), QAccessible::Graphic);
        QCOMPARE(picture->text(QAccessible::Name), name);
        // The play button is described by the duration alone, without the peak. For an empty loop
        // the description is empty.
        QCOMPARE(play->accessibleDescription(), description);
    }

    void progressDialogsSayWhatTheyDo() {
        LProgressDialog dialog(QStringLiteral("Importing Preset..."), 0, 10, 3);
        QCOMPARE(dialog.accessibleDescription(), QStringLiteral("Importing Preset..."));
        QCOMPARE(dialog.subProgress->accessibleName(), QStringLiteral("Importing Preset..."));
        QVERIFY(dialog.mainProgress->accessibleName().contains(QStringLiteral("Importing Preset...")));
        // The label can change while the dialog is open, and the texts for a screen reader have to
        // change with it.
        dialog.setLabel(QStringLiteral("Verifying..."));
        QCOMPARE(dialog.accessibleDescription(), QStringLiteral("Verifying..."));
        QCOMPARE(dialog.subProgress->accessibleName(), QStringLiteral("Verifying..."));
    }

    // ---- Tab ----

    void tabGoesThroughEachPanelInReadingOrder() {
        LMainWindow* w = open();
        QVERIFY(w);
        // Reading order within one panel: load and save buttons, the measure settings, erase, then
        // the two play buttons. A new control that takes Tab focus belongs in this list at its
        // place.
        const QStringList order{"load1", "load2", "save1", "save2", "measures",
                                "beats", "unit",  "erase", "play1", "play2"};
        // The focus chain, enabled or not: each panel's controls, then the next panel's.
        QList<QWidget*> expected;
        for (int n : {1, 2})
            for (const QString& c : order)
                expected << control(w->boxOf(n), c);
        QWidget* first = expected.takeFirst();
        // Two panels of ten controls make 20. The first is taken out as the starting point, so 19
        // must follow it, and the step from play2 of panel 1 to load1 of panel 2 is covered too.
        QCOMPARE(focusChainAfter(first, int(expected.size())), expected);

        // Pressing Tab stops at the enabled ones, in the same order.
        QList<QWidget*> enabled{first};
        for (QWidget* c : expected)
            if (c->isEnabled()) enabled << c;
        // The walk relies on the first control being enabled; a disabled one could not take the
        // focus.
        first->setFocus(Qt::TabFocusReason);
        QList<QWidget*> visited{QApplication::focusWidget()};
        // One Tab fewer than there are enabled controls, as the list of visited ones already holds
        // the start.
        for (int i = 1; i < enabled.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget();
        }
        QCOMPARE(visited, enabled);
    }

    // ---- Shortcuts ----

    void menusShowShortcutsAndMnemonics_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("play") << "playLoop" << QKeySequence(Qt::Key_Space);
        // Standard keys are given by meaning, so the expected combination follows the platform's
        // own convention.
        QTest::newRow("load") << "loadLoop" << QKeySequence(QKeySequence::Open);
        QTest::newRow("save") << "saveLoop" << QKeySequence(QKeySequence::Save);
        QTest::newRow("rename") << "renamePreset" << QKeySequence(Qt::Key_F2);
        QTest::newRow("erase") << "eraseAudio" << QKeySequence(QKeySequence::Delete);
        QTest::newRow("cut") << "cutPreset" << QKeySequence(QKeySequence::Cut);
        QTest::newRow("copy") << "copyPreset" << QKeySequence(QKeySequence::Copy);
        QTest::newRow("paste") << "pastePreset" << QKeySequence(QKeySequence::Paste);
        QTest::newRow("undo") << "undo" << QKeySequence(QKeySequence::Undo);
        // Spelled out because the platform's standard key for redo varies, for example Ctrl+Y on
        // Windows.
        QTest::newRow("redo") << "redo" << QKeySequence(QStringLiteral("Ctrl+Shift+Z"));
    }

    void menusShowShortcutsAndMnemonics() {
        QFETCH(QString, action);
        QFETCH(QKeySequence, keys);
        LMainWindow* w = open();
        QVERIFY(w);
        // Entries are found by object name, not by their visible text, so rewording a menu does
        // not break the test. It looks at the direct entries of each menu in the bar, not at
        // submenus.
        QAction* found = nullptr;
        for (QAction* menu : w->menuBar()->actions())
            if (menu->menu())
                for (QAction* item : menu->menu()->actions())
                    if (item->objectName() == action) found = item;
        QVERIFY(found);
        QCOMPARE(found->shortcut(), keys);
    }

    // Every menu title and every entry of every menu can be reached by a letter of its own.
    void everyMenuEntryHasAMnemonicOfItsOwn() {
        LMainWindow* w = open();
        QVERIFY(w);
        const QStringList problems = menuMnemonicProblems(*w->menuBar());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        // The check itself tells a clash and a missing mark apart from a good menu.
        QMenuBar bar;
        QMenu* m = bar.addMenu(QStringLiteral("&Menu"));
        m->addAction(QStringLiteral("&Save"));
        m->addAction(QStringLiteral("&Send"));
        m->addAction(QStringLiteral("Rock && Roll"));
        // Two problems are expected: "&Save" and "&Send" both claim S, and "Rock && Roll" has no
        // mnemonic, since a doubled ampersand is shown as a plain one.
        QCOMPARE(menuMnemonicProblems(bar).size(), 2);
    }

    void shortcutsActOnTheFocusedPresetAndLoop_data() {
        QTest::addColumn<int>("preset");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        // A keyword that selects both what the file dialog answers and which checks run at the
        // end. A new keyword needs a branch of its own below, or the test fails with "unknown
        // effect".
        QTest::addColumn<QString>("effect");
        const int none = int(Qt::NoModifier), ctrl = int(Qt::ControlModifier);
        // A spin box belongs to the preset and to neither loop, so loop 1 is the one acted on.
        // Focus on a control of loop 2, as in the next row, selects loop 2.
        QTest::newRow("Ctrl+O from a spin box: loop 1")
            << 3 << "measures" << int(Qt::Key_O) << ctrl << "loads loop 1";
        QTest::newRow("Ctrl+O from loop 2's load button")
            << 1 << "load2" << int(Qt::Key_O) << ctrl << "asks loop 2";
        QTest::newRow("Space on a button presses it")
            << 3 << "load1" << int(Qt::Key_Space) << none << "asks loop 1";
        QTest::newRow("Enter on a button presses it")
            << 3 << "load1" << int(Qt::Key_Return) << none << "asks loop 1";
        QTest::newRow("Ctrl+S saves loop 1") << 2 << "beats" << int(Qt::Key_S) << ctrl << "saves loop 1";
        QTest::newRow("Space on the save button saves")
            << 2 << "save1" << int(Qt::Key_Space) << none << "saves loop 1";
        QTest::newRow("F2 renames") << 2 << "erase" << int(Qt::Key_F2) << none << "renames";
        QTest::newRow("Delete erases after asking")
            << 2 << "save1" << int(Qt::Key_Delete) << none << "erases";
    }

    void shortcutsActOnTheFocusedPresetAndLoop() {
        QFETCH(int, preset);
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, effect);
        LMainWindow* w = open();
        QVERIFY(w);
        PresetBox* box = w->boxOf(preset);
        const QString title = box->preset->presetTitle;
        const QString tone = makeTone(tmp->path(), QStringLiteral("tone.wav"), 0.5);
        QVERIFY(!tone.isEmpty());
        const QString saved = tmp->filePath(QStringLiteral("saved.wav"));
        // The temporary directory lasts for the whole run and two rows save to this name. A file
        // left by the first could make the second pass without saving anything.
        QFile::remove(saved);

        QString caption;
        dialogs.onOpenFile = [&](QWidget*, const QString& c, const QString&, const QString&) {
            caption = c;
            // An empty path is what a cancelled file dialog returns. The "asks" rows therefore
            // stop after the caption is recorded, and nothing is loaded.
            return effect == QLatin1String("loads loop 1") ? tone : QString();
        };
        // Accepts the volume as proposed, so that the load goes on without a user.
        dialogs.onVolume = [](VolumeDialog&) { return int(QDialog::Accepted); };
        dialogs.onSaveFile = [&](QWidget*, const QString& c, const QString&, const QString&) {
            caption = c;
            return saved;
        };
        QString question;
        dialogs.onQuestion = [&](const Dialogs::Question& q) {
            question = q.title + QLatin1Char('|') + q.text;
            return QMessageBox::Yes;
        };
        // The tone may be followed by the question about its measures.
        dialogs.onNumber = [](const Dialogs::NumberQuestion&) { return std::nullopt; };

        press(control(box, focus), Qt::Key(key), Qt::KeyboardModifiers(modifiers));

        if (effect == QLatin1String("loads loop 1")) {
            QCOMPARE(caption, QStringLiteral("Load Loop 1 Audio \u2014 ") + title);
            // Preset 3 starts out empty, so a length and the audio flag on the card can come only
            // from this load.
            QVERIFY(cardHeader(*card, preset).rec("Loop").at(0).rec().u32("Length") > 0);
            QVERIFY(holdsAudio(*card, preset));
        } else if (effect == QLatin1String("asks loop 2")) {
            QCOMPARE(caption, QStringLiteral("Load Loop 2 Audio \u2014 ") + title);
        } else if (effect == QLatin1String("asks loop 1")) {
            QCOMPARE(caption, QStringLiteral("Load Loop 1 Audio \u2014 ") + title);
            QVERIFY(!holdsAudio(*card, preset));
        } else if (effect == QLatin1String("saves loop 1")) {
            QCOMPARE(caption, QStringLiteral("Save Loop 1 Audio"));
            // The plain WAV header takes 44 bytes, so a larger file holds samples as well.
            QVERIFY(QFileInfo(saved).size() > 44);
        } else if (effect == QLatin1String("renames")) {
            QVERIFY(box->titleEditor->isVisible());
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box->titleEditor));
            // The whole text is selected so that typing replaces the old title instead of adding
            // to it.
            box->titleEditor->selectAll();
            QTest::keyClicks(box->titleEditor, QStringLiteral("Bridge"));
            QTest::keyClick(box->titleEditor, Qt::Key_Return);
            // The card keeps the title as typed, "Bridge"; the panel shows it in capitals.
            QCOMPARE(headerTitle(*card, preset), QStringLiteral("Bridge"));
            QCOMPARE(box->group->title(), QStringLiteral("BRIDGE"));
        } else if (effect == QLatin1String("erases")) {
            // The erase button's own question (its wording depends on whether the history can undo it).
            QVERIFY2(question.startsWith(QStringLiteral("Erase %1|").arg(title)) &&
                         question.endsWith(QStringLiteral("\nERASE %1?").arg(title)),
                     qPrintable(question));
            QVERIFY(!holdsAudio(*card, preset));
            QVERIFY(holdsAudio(*card, 1)); // only the focused preset
        } else {
            QFAIL("unknown effect");
        }
        // front() needs at least one element, so the message is chosen by the same test as the
        // condition.
        QVERIFY2(popups.empty(), popups.empty() ? "" : qPrintable(popups.front().second));
    }

    void escapeCancelsARenameStartedWithF2() {
        LMainWindow* w = open();
        QVERIFY(w);
        PresetBox* box = w->boxOf(2);
        press(box->eraseButton, Qt::Key_F2);
        QVERIFY(box->titleEditor->isVisible());
        // Something has to be typed first, otherwise a rename kept by mistake would leave the same
        // title and go unnoticed.
        QTest::keyClicks(box->titleEditor, QStringLiteral("Nope"));
        QTest::keyClick(box->titleEditor, Qt::Key_Escape);
        QVERIFY(!box->titleEditor->isVisible());
        QCOMPARE(headerTitle(*card, 2), QStringLiteral("Verse"));
    }

    void playFollowsItsButton() {
        // Without a sound server the play buttons are disabled, and so is the menu entry that presses them.
        LMainWindow* w = open();
        QVERIFY(w);
        PresetBox* box = w->boxOf(1);
        box->measureMidi->measuresIn->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        auto* play = qobject_cast<PlayButton*>(box->loopOverviews[0]->playButton());
        QVERIFY(play);
        QCOMPARE(w->presetActions->target().box, box);
        QCOMPARE(w->presetActions->target().loop, 1);
        // Compares the two states with each other and not with a fixed value, so the test holds on
        // machines with and without sound output.
        QCOMPARE(w->presetActions->playAction->isEnabled(), play->isEnabled());
        // Loop 2's own controls act on loop 2.
        box->audioWidget->toLoop2Load->setFocus(Qt::TabFocusReason);
        QCOMPARE(w->presetActions->target().loop, 2);
    }

    // ---- Cut, copy, paste ----

    void cutOrCopyThenPaste_data() {
        QTest::addColumn<int>("markKey");        // Ctrl+X or Ctrl+C on preset 1
        QTest::addColumn<int>("pasteModifiers"); // Ctrl+V, or Ctrl+Shift+V for a swap, on preset 3
        QTest::addColumn<bool>("yes");
        // The beginning of title and text, joined by "|". The check uses startsWith, so a row may
        // give the whole question or just enough to tell which one was asked.
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("title3"); // preset 3 afterwards
        QTest::addColumn<bool>("audio1");    // whether preset 1 holds audio afterwards
        const int ctrl = int(Qt::ControlModifier), ctrlShift = int(Qt::ControlModifier | Qt::ShiftModifier);
        QTest::newRow("cut, paste")
            << int(Qt::Key_X) << ctrl << true
            << "Move Preset|Move preset 1 \"Intro\" onto preset 3?\n\nThis replaces preset 3 "
               "\"Preset 3\" (no audio).\nThe audio of preset 1 is erased afterwards."
            << "Intro" << false;
        QTest::newRow("copy, paste")
            << int(Qt::Key_C) << ctrl << true
            << "Copy Preset|Copy preset 1 \"Intro\" onto preset 3?\n\nThis replaces preset "
               "3 \"Preset 3\" (no audio)."
            << "Intro" << true;
        QTest::newRow("copy, paste declined")
            << int(Qt::Key_C) << ctrl << false << "Copy Preset|Copy preset 1 \"Intro\" onto preset 3?"
            << "Preset 3" << true;
        // A swap sends the contents of preset 3 to preset 1. As preset 3 is empty, preset 1 holds
        // no audio afterwards, although it was marked with copy and not with cut.
        QTest::newRow("copy, swap") << int(Qt::Key_C) << ctrlShift << true
                                    << "Swap Presets|Swap preset 1 \"Intro\""
                                    << "Intro" << false;
    }

    void cutOrCopyThenPaste() {
        QFETCH(int, markKey);
        QFETCH(int, pasteModifiers);
        QFETCH(bool, yes);
        QFETCH(QString, asked);
        QFETCH(QString, title3);
        QFETCH(bool, audio1);
        LMainWindow* w = open();
        QVERIFY(w);
        QString question;
        dialogs.onQuestion = [&](const Dialogs::Question& q) {
            question = q.title + QLatin1Char('|') + q.text;
            return yes ? QMessageBox::Yes : QMessageBox::No;
        };
        // Read before any key is pressed: after a refusal the title on the card must still be this
        // one.
        const QString before3 = headerTitle(*card, 3);

        press(w->boxOf(1)->eraseButton, Qt::Key(markKey), Qt::ControlModifier);
        QCOMPARE(w->presetActions->markedPreset(), 1);
        QVERIFY(question.isEmpty()); // marking asks nothing
        // Pasting onto the preset it came from does nothing.
        QVERIFY(!w->presetActions->pasteAction->isEnabled());
        // Ctrl+V asks to move or copy, depending on how the preset was marked; with Shift added it
        // asks for a swap.
        press(w->boxOf(3)->eraseButton, Qt::Key_V, Qt::KeyboardModifiers(pasteModifiers));

        // The question a drop asks (no menu: the keys chose already).
        QVERIFY2(question.startsWith(asked), qPrintable(question));
        QCOMPARE(headerTitle(*card, 3), yes ? title3 : before3);
        // This separates the cases that share a title: after a move preset 1 has lost its audio,
        // after a copy or a refusal it still has it.
        QCOMPARE(holdsAudio(*card, 1), audio1);
        if (yes) QCOMPARE(w->boxOf(3)->group->title(), title3.toUpper());
        // The keyboard stays on the preset it pasted onto.
        QVERIFY(w->focusWidget());
        // The panel is looked up again by number, so the check holds even if pasting has put a new
        // panel in its place.
        QVERIFY(w->boxOf(3)->isAncestorOf(w->focusWidget()));
        QVERIFY2(popups.empty(), popups.empty() ? "" : qPrintable(popups.front().second));
    }

    // ---- Loading ----

    void fileIsCheckedBeforeTheVolumeIsAsked_data() {
        QTest::addColumn<bool>("audio");
        QTest::newRow("not audio") << false;
        QTest::newRow("audio") << true;
    }

    void fileIsCheckedBeforeTheVolumeIsAsked() {
        QFETCH(bool, audio);
        LMainWindow* w = open();
        QVERIFY(w);
        // The text file also ends in .wav, so the refusal has to come from reading the contents
        // and not from the extension.
        QString file = tmp->filePath(QStringLiteral("notes.wav"));
        if (audio) {
            file = makeTone(tmp->path(), QStringLiteral("take.wav"), 0.5);
            QVERIFY(!file.isEmpty());
        } else {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("these are notes, not audio\n");
        }
        bool volumeAsked = false;
        // Only a file that can be loaded gets as far as the volume; the test declines it there. A volume
        // asked about the text file would also be named by TestDialogs as unexpected.
        if (audio)
            dialogs.onVolume = [&](VolumeDialog&) {
                volumeAsked = true;
                // Declining here ends the load, which is why preset 3 must be without audio in
                // both rows: one file is refused, the other stops at the volume.
                return int(QDialog::Rejected);
            };
        // Calls the load directly with a path, so no file dialog is involved.
        w->boxOf(3)->audioWidget->toLoop1Load->loadLoop(file);
        QCOMPARE(volumeAsked, audio);
        if (audio) {
            QVERIFY(popups.empty());
        } else {
            QCOMPARE(int(popups.size()), 1);
            QCOMPARE(popups.front().first, QStringLiteral("Load Audio Error"));
            QVERIFY2(popups.front().second.contains(QStringLiteral("could not be read as audio")),
                     qPrintable(popups.front().second));
        }
        QVERIFY(!holdsAudio(*card, 3));
    }

    // ---- The view ----

    void scrollPositionIsKeptAfterAnImport() {
        // Ten presets instead of four, so that the panels do not fit in the window and there is
        // something to scroll.
        LMainWindow* w = open(10);
        QVERIFY(w);
        const QString file = tmp->filePath(QStringLiteral("verse.vpreset"));
        PresetFile::exportPreset(*w->looper, 2, "card", file);
        QScrollBar* bar = w->scrollArea->verticalScrollBar();
        // The range is known only after layout has run, so the check is repeated until it holds or
        // times out.
        QTRY_VERIFY(bar->maximum() > 100);
        // Near the end but not at it: a view that jumped to the top or to the very bottom would
        // both be noticed. With a maximum above 100 the value is above 60.
        bar->setValue(bar->maximum() - 40);
        const int before = bar->value();
        QVERIFY(before > 0);
        dialogs.onQuestion = [](const Dialogs::Question&) { return QMessageBox::Yes; };
        // Kept for comparison alone. The import builds a new panel, so the old pointer must not be
        // used to reach the widget afterwards.
        PresetBox* old = w->boxOf(9);
        w->importPreset(9, file);
        QVERIFY(w->boxOf(9) != old); // rebuilt
        QCOMPARE(w->boxOf(9)->group->title(), QStringLiteral("VERSE"));
        QCOMPARE(bar->value(), before);
        QVERIFY2(popups.empty(), popups.empty() ? "" : qPrintable(popups.front().second));
    }

    void narrowWindowScrollsSideways() {
        LMainWindow* w = open();
        QVERIFY(w);
        w->resize(800, 600);
        QScrollBar* bar = w->scrollArea->horizontalScrollBar();
        QTRY_VERIFY(bar->isVisible());
        QVERIFY(bar->maximum() > 0);
        // The panels are wider than the view, so their right-hand side is reached by scrolling
        // fully across. Events are handled next so that positions are up to date before they are
        // measured.
        bar->setValue(bar->maximum());
        QCoreApplication::processEvents();
        // Scrolled right, the erase button is whole inside the view.
        QPushButton* erase = w->boxOf(1)->eraseButton;
        QWidget* viewport = w->scrollArea->viewport();
        // The button's rectangle is translated into the view's coordinates, as its own position is
        // relative to its parent. right() is the last pixel inside a QRect, so both edges are
        // compared inclusively.
        const QRect shown(erase->mapTo(viewport, QPoint(0, 0)), erase->size());
        QVERIFY2(
            viewport->rect().left() <= shown.left() && shown.right() <= viewport->rect().right(),
            qPrintable(
                QStringLiteral("%1..%2 of %3").arg(shown.left()).arg(shown.right()).arg(viewport->width())));
        // Wide enough, there is none.
        w->resize(1400, 800);
        // Hiding the bar follows from a new layout, so the check waits for it instead of looking
        // once.
        QTRY_VERIFY(!bar->isVisible());
    }

    void aPanelUnderADragItTakesIsFramed() {
        LMainWindow* w = open();
        QVERIFY(w);
        PresetBox* target = w->boxOf(2);
        // The events below only point to the data, so the test owns it and it has to outlive them.
        // It is built by the panel of preset 1 itself, so it is in the form that a real drag would
        // carry.
        std::unique_ptr<QMimeData> preset(w->boxOf(1)->presetMimeData());
        QMimeData text;
        text.setText(QStringLiteral("not a preset"));
        const QPoint at = target->rect().center();
        for (const auto& [mime, taken] :
             {std::pair<const QMimeData*, bool>{preset.get(), true}, {&text, false}}) {
            // The event is sent to the panel directly, without a drag started by a mouse. Both
            // passes use the same position and actions, so the data alone decides whether the
            // panel is framed.
            QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &enter);
            QCOMPARE(target->dropHighlighted(), taken);
            // Leaving has to clear the frame. It also gives the second pass a clean start, where a
            // frame left over would look like one shown for plain text.
            QDragLeaveEvent leave;
            QApplication::sendEvent(target, &leave);
            QVERIFY(!target->dropHighlighted());
        }
    }
};

// The tests need a QApplication for widgets, focus and key events, and this main function creates
// it before initTestCase hands it to the controller.
QTEST_MAIN(KeyboardAccessTest)
#include "test_keyboard_access.moc"
