// The loop library pane on a small folder of SoX-made files and a card image: the audio files of the folder
// and below are listed with their lengths and overviews and nothing else, the filter narrows by name, a
// folder that goes away is said so, files dragged out of it load into a loop or fill a panel's two loops,
// and a loop dropped on it is saved into the folder.
#include "CardFacts.h"
#include "CardImage.h"
#include "LController.h"
#include "LMainWindow.h"
#include "LPresetAudioWidget.h"
#include "LibraryPane.h"
#include "LooperConnection.h"
#include "LooperHW.h"
#include "OverviewCache.h"
#include "Preset.h"
#include "PresetBox.h"
#include "PreviewPlayer.h"
#include "TestDialogs.h"
#include "WaveFile.h"
#include "WindowTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QDrag>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <memory>

namespace {

constexpr std::uint64_t MiB = CardImage::MiB;

void makeTone(const QString& path, long long frames, int channels = 2) {
    QDir().mkpath(QFileInfo(path).path());
    QProcess sox;
    sox.start(QStringLiteral("sox"),
              {"-r", "44100", "-c", QString::number(channels), "-n", "-b", "16", path, "synth",
               QStringLiteral("%1s").arg(frames), "sine", "330", "gain", "-6"});
    QVERIFY(sox.waitForFinished(60000));
    QCOMPARE(sox.exitCode(), 0);
}

void writeText(const QString& path, const QByteArray& text) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

void drop(QWidget* target, const QMimeData* mime) {
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent event(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
    QVERIFY(event.isAccepted());
}

} // namespace

class LibraryPaneTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<QTemporaryDir> tmp;
    std::unique_ptr<CardImage> card;
    std::unique_ptr<LMainWindow> window;
    TestDialogs dialogs;
    QString library;

    LibraryPane* open() {
        QSettings().setValue(QLatin1String(LibraryPane::FOLDER_SETTING), library);
        card = std::make_unique<CardImage>(CardImage::formatted(160 * MiB, 4));
        window = std::make_unique<LMainWindow>(connection.selectCard(QString::fromStdString(card->path())));
        LibraryPane* pane = window->libraryPane;
        [&] { QVERIFY(QTest::qWaitForWindowExposed(window.get())); }();
        return pane;
    }

    // The names in the pane's order (sorted, filtered).
    static QStringList shownNames(const LibraryPane& pane) {
        QStringList names;
        for (int r = 0; r < pane.proxy->rowCount(); ++r)
            names << pane.proxy->index(r, LibraryModel::NameColumn).data().toString();
        return names;
    }

    // The mime data of dragging these files out of the pane.
    static std::unique_ptr<QMimeData> dragOf(const LibraryPane& pane, const QStringList& names) {
        QModelIndexList rows;
        for (int r = 0; r < pane.model->rowCount(); ++r)
            if (names.contains(pane.model->file(r).name))
                rows << pane.model->index(r, LibraryModel::NameColumn);
        return std::unique_ptr<QMimeData>(pane.model->mimeData(rows));
    }

  private slots:
    void initTestCase() {
        controller.setApplication(qobject_cast<QApplication*>(QCoreApplication::instance()));
        tmp = std::make_unique<QTemporaryDir>();
        QVERIFY(tmp->isValid());
        QDir(tmp->path()).mkdir(QStringLiteral("app"));
        connection.tmpdir = tmp->filePath(QStringLiteral("app"));
        connection.soxPath = QStandardPaths::findExecutable(QStringLiteral("sox"));
        QVERIFY2(!connection.soxPath.isEmpty(), "SoX must be installed for these tests");
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           tmp->filePath(QStringLiteral("settings")));
    }

    void init() {
        // A fresh folder each time: a test may save into it or remove it.
        library = tmp->filePath(QStringLiteral("library-%1").arg(QTest::currentTestFunction()));
        makeTone(library + "/Kick.wav", 44100);
        makeTone(library + "/bass/Bass line.flac", 22050, 1);
        makeTone(library + "/bass/deeper/Pad.aiff", 88200);
        writeText(library + "/notes.txt", "not audio");
        writeText(library + "/bass/cover.png", "not audio either");
        QDir().mkpath(library + "/empty folder.wav");
    }

    void cleanup() {
        const QStringList unexpected = closeWindowAndCard(window, card, dialogs);
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char('\n'))));
    }

    void listsTheAudioFilesOfTheFolderAndBelow() {
        LibraryPane* pane = open();
        QVERIFY(pane->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(pane->isIdle(), 30000);
        QCOMPARE(shownNames(*pane), (QStringList{"bass/Bass line.flac", "bass/deeper/Pad.aiff", "Kick.wav"}));
        QStringList lengths;
        for (int r = 0; r < pane->proxy->rowCount(); ++r)
            lengths << pane->proxy->index(r, LibraryModel::LengthColumn).data().toString();
        QCOMPARE(lengths, (QStringList{"0:00.5", "0:02.0", "0:01.0"}));
        QCOMPARE(pane->status->text(), QStringLiteral("3 audio files"));

        // The overviews of the rows on screen are read and kept in the cache, as the card's loops are.
        QTRY_VERIFY_WITH_TIMEOUT(pane->model->overview(pane->model->rowOf(library + "/Kick.wav")) != nullptr,
                                 30000);
        const LoopOverview kick = *pane->model->overview(pane->model->rowOf(library + "/Kick.wav"));
        QCOMPARE(kick.frames, std::uint64_t(44100));
        // A sine at -6 dB: half of full scale in 24-bit card values, in every column.
        for (const auto& c : kick.columns) {
            QVERIFY2(c.max > 4000000 && c.max < 4300000, qPrintable(QString::number(c.max)));
            QVERIFY2(c.min < -4000000 && c.min > -4300000, qPrintable(QString::number(c.min)));
        }
        const OverviewCache cache(OverviewCache::defaultDirectory(),
                                  QStringLiteral("library:") + library + "/Kick.wav");
        QVERIFY(QFileInfo::exists(cache.fileFor(0, 1, int(kick.columns.size()))));

        // Without a sound output (the test run points at no sound server) the play button says why.
        if (!window->player->available()) {
            pane->togglePlay(library + "/Kick.wav");
            QCOMPARE(pane->status->text(), window->player->unavailableReason());
        }

        // The folder remembered, and another chosen with the button's dialog.
        QCOMPARE(QSettings().value(QLatin1String(LibraryPane::FOLDER_SETTING)).toString(), library);
        dialogs.onFolder = [this](QWidget*, const QString&, const QString&) { return library + "/bass"; };
        QSignalSpy listed(pane, &LibraryPane::listed);
        pane->chooseButton->click();
        QVERIFY(listed.wait(30000));
        QCOMPARE(shownNames(*pane), (QStringList{"Bass line.flac", "deeper/Pad.aiff"}));
        QCOMPARE(QSettings().value(QLatin1String(LibraryPane::FOLDER_SETTING)).toString(), library + "/bass");

        if (const QString shot = qEnvironmentVariable("VORENDAL_LIBRARY_SCREENSHOT"); !shot.isEmpty()) {
            pane->setFolder(library);
            QTRY_VERIFY_WITH_TIMEOUT(pane->isIdle() && pane->model->overview(0) && pane->model->overview(1) &&
                                         pane->model->overview(2),
                                     30000);
            QVERIFY(window->grab().save(shot));
        }
    }

    void theFilterNarrowsByName_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("nothing") << QString()
                                 << QStringList{"bass/Bass line.flac", "bass/deeper/Pad.aiff", "Kick.wav"};
        QTest::newRow("any case") << "KICK" << QStringList{"Kick.wav"};
        QTest::newRow("a folder's name") << "deeper" << QStringList{"bass/deeper/Pad.aiff"};
        QTest::newRow("inside a name") << "s l" << QStringList{"bass/Bass line.flac"};
        QTest::newRow("no match") << "snare" << QStringList{};
    }

    void theFilterNarrowsByName() {
        QFETCH(QString, text);
        QFETCH(QStringList, shown);
        LibraryPane* pane = open();
        QTRY_VERIFY_WITH_TIMEOUT(pane->isIdle(), 30000);
        QTest::keyClicks(pane->filter, text);
        QCOMPARE(shownNames(*pane), shown);
        if (!text.isEmpty())
            QCOMPARE(pane->status->text(), QStringLiteral("%1 of 3 audio files").arg(shown.size()));
    }

    void aFolderThatGoesAwayIsSaidSo() {
        LibraryPane* pane = open();
        QTRY_VERIFY_WITH_TIMEOUT(pane->isIdle(), 30000);
        QCOMPARE(pane->model->rowCount(), 3);
        const std::size_t panels = window->presetBoxes.size();
        QVERIFY(QDir(library).removeRecursively());
        // Noticed by itself.
        QTRY_COMPARE_WITH_TIMEOUT(
            pane->status->text(),
            QStringLiteral("The folder %1 is not there.").arg(QDir::toNativeSeparators(library)), 30000);
        QCOMPARE(pane->model->rowCount(), 0);
        // Nothing else changes: the panels are there and the folder is still the one chosen.
        QCOMPARE(window->presetBoxes.size(), panels);
        QCOMPARE(pane->folder(), library);
        QCOMPARE(QSettings().value(QLatin1String(LibraryPane::FOLDER_SETTING)).toString(), library);
        // A file named as a folder is not one either.
        writeText(library, "a file");
        pane->refresh();
        QTRY_COMPARE_WITH_TIMEOUT(
            pane->status->text(),
            QStringLiteral("%1 is not a folder.").arg(QDir::toNativeSeparators(library)), 30000);
    }

    void aFileDraggedOntoALoopIsLoaded() {
        LibraryPane* pane = open();
        QTRY_VERIFY_WITH_TIMEOUT(pane->isIdle(), 30000);
        dialogs.onVolume = [](VolumeDialog&) { return int(QDialog::Accepted); };
        const auto mime = dragOf(*pane, {"Kick.wav"});
        QCOMPARE(mime->urls(), QList<QUrl>{QUrl::fromLocalFile(library + "/Kick.wav")});
        PresetBox* box = window->boxOf(2);
        drop(box->audioWidget->toLoop1Load, mime.get());
        const Preset& p = *window->looper->Presets[2];
        QVERIFY(p.loopRec[0]);
        QCOMPARE(qint64(p.slotData->rec("Loop").at(0).rec().u32("Length")),
                 qint64(cardfacts::loadableFrames(44100) * 2));
        QVERIFY(!p.loopRec[1]);
    }

    // Without a mouse: Enter on a row opens a menu of presets and loops, walked with the arrow keys; the file
    // goes where a drop on that load button puts it. Loop 2 of an empty preset is there but cannot be
    // chosen, as its button cannot take a drop.
    void enterOnAFileLoadsItIntoTheLoopChosenFromTheKeyboard() {
        LibraryPane* pane = open();
        QTRY_VERIFY_WITH_TIMEOUT(pane->isIdle(), 30000);
        int asked = 0;
        dialogs.onVolume = [&](VolumeDialog&) {
            ++asked;
            return int(QDialog::Accepted);
        };
        window->looper->Presets[1]->setPresetTitle(QStringLiteral("Verse"));
        const QStringList names = shownNames(*pane);
        const int row = int(names.indexOf(QStringLiteral("Kick.wav")));
        QVERIFY(row >= 0);
        window->activateWindow();
        pane->view->setFocus();
        QTRY_VERIFY(pane->view->hasFocus());
        pane->view->setCurrentIndex(pane->proxy->index(row, LibraryModel::NameColumn));

        QTest::keyClick(pane->view, Qt::Key_Return);
        QTRY_VERIFY(pane->openLoadMenu && pane->openLoadMenu->isVisible());
        QMenu* menu = pane->openLoadMenu;
        // One entry per preset that takes audio: preset 0 takes none.
        QStringList presets;
        for (QAction* a : menu->actions())
            presets << a->text();
        QCOMPARE(presets, (QStringList{QStringLiteral("Preset 1 \"Verse\""), QStringLiteral("Preset 2"),
                                       QStringLiteral("Preset 3")}));
        QMenu* second = menu->actions().at(1)->menu();
        QVERIFY(second);
        QVERIFY(second->actions().at(0)->isEnabled());
        QVERIFY(!second->actions().at(1)->isEnabled());
        // Down to preset 2, Right into its loops, Enter on loop 1.
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Right);
        QTRY_VERIFY(second->isVisible());
        QCOMPARE(second->activeAction(), second->actions().at(0));
        QTest::keyClick(second, Qt::Key_Return);
        QTRY_COMPARE(asked, 1);
        const Preset& p = *window->looper->Presets[2];
        QTRY_VERIFY(p.loopRec[0]);
        QCOMPARE(qint64(p.slotData->rec("Loop").at(0).rec().u32("Length")),
                 qint64(cardfacts::loadableFrames(44100) * 2));
        QVERIFY(!p.loopRec[1]);
        QVERIFY(!window->looper->Presets[1]->loopRec[0]);
        // Now loop 2 of preset 2 takes audio too.
        QVERIFY(pane->loadMenu(library + "/Kick.wav", pane)
                    ->actions()
                    .at(1)
                    ->menu()
                    ->actions()
                    .at(1)
                    ->isEnabled());
    }

    void severalFilesDroppedOnAPanelFillBothLoops() {
        LibraryPane* pane = open();
        QTRY_VERIFY_WITH_TIMEOUT(pane->isIdle(), 30000);
        QStringList volumes;
        dialogs.onVolume = [&](VolumeDialog&) {
            volumes << QStringLiteral("asked");
            return int(QDialog::Accepted);
        };
        const auto mime = dragOf(*pane, {"Kick.wav", "bass/deeper/Pad.aiff"});
        QCOMPARE(mime->urls().size(), 2);
        PresetBox* box = window->boxOf(3);
        drop(box, mime.get());
        const Preset& p = *window->looper->Presets[3];
        QVERIFY(p.loopRec[0]);
        QVERIFY(p.loopRec[1]);
        QCOMPARE(volumes.size(), 2);
        const std::uint32_t lengths[2] = {p.slotData->rec("Loop").at(0).rec().u32("Length"),
                                          p.slotData->rec("Loop").at(1).rec().u32("Length")};
        // The first file dragged is in loop 1, the second in loop 2.
        const std::uint32_t kick = std::uint32_t(cardfacts::loadableFrames(44100) * 2),
                            pad = std::uint32_t(cardfacts::loadableFrames(88200) * 2);
        QVERIFY((lengths[0] == kick && lengths[1] == pad) || (lengths[0] == pad && lengths[1] == kick));
        QCOMPARE(lengths[0], mime->urls().front().toLocalFile().endsWith("Kick.wav") ? kick : pad);
    }

    void aLoopDroppedOnThePaneIsSavedThere() {
        LibraryPane* pane = open();
        QTRY_VERIFY_WITH_TIMEOUT(pane->isIdle(), 30000);
        dialogs.onVolume = [](VolumeDialog&) { return int(QDialog::Accepted); };
        PresetBox* box = window->boxOf(1);
        box->renamePreset(QStringLiteral("Verse"));
        box->audioWidget->toLoop1Load->loadLoop(library + "/bass/deeper/Pad.aiff");
        QVERIFY(box->preset->loopRec[0]);
        box->audioWidget->setButtonsEnabled();

        // The data of a drag out of the panel's save button, as it reaches a drop target in this program.
        QDrag* drag = box->audioWidget->fromLoop1Save->prepareDrag(QPoint());
        drop(pane->view->viewport(), drag->mimeData());
        const QString saved = library + "/Verse loop 1.wav";
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(saved), 30000);
        const WaveReader wav(saved.toStdString());
        QCOMPARE(wav.channels(), 2);
        QCOMPARE(wav.sampleWidth(), 3);
        QCOMPARE(qint64(wav.frameCount()), qint64(cardfacts::loadableFrames(88200)));
        // Listed again with it; a second drop of the same loop takes the next name.
        QTRY_VERIFY_WITH_TIMEOUT(shownNames(*pane).contains("Verse loop 1.wav"), 30000);
        QCOMPARE(pane->saveLoopHere(1, 1), library + "/Verse loop 1 2.wav");
        // Another panel leaves a loop dragged out of a panel to its load buttons.
        QDragEnterEvent onPanel(QPoint(5, 5), Qt::CopyAction, drag->mimeData(), Qt::LeftButton,
                                Qt::NoModifier);
        QApplication::sendEvent(window->boxOf(2), &onPanel);
        QVERIFY(!onPanel.isAccepted());
        // Drags the pane does not take: its own files and other programs' data.
        const auto own = dragOf(*pane, {"Kick.wav"});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, own.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pane->view->viewport(), &enter);
        QVERIFY(!enter.isAccepted());
    }
};

QTEST_MAIN(LibraryPaneTest)
#include "test_library_pane.moc"
