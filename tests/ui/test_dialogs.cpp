// The Qt dialogs that the application puts in front of the user (QtDialogs): each is shown as the caller
// described it, modal, and what the user does in it comes back to the caller. The window's own tests answer
// their dialogs through TestDialogs; these make sure the real ones behave as those answers pretend.
#include "Dialogs.h"
#include "TestDialogs.h"
#include "VolumeDialog.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Waits for the first visible top-level widget of type T that a blocking call opens and hands it to
// `answer`, which records it and closes it. Gives up (closing whatever modal widget is open) after many
// polls, so a dialog that never shows fails the test instead of hanging it.
template <typename T> class Answerer {
  public:
    // The timer ticks only while an event loop runs, and the blocking call under test supplies
    // that loop. So the answerer must be built before the call: made after it, nothing would ever
    // close the dialog. The answer runs inside that nested loop, so locals it captures by
    // reference are still alive.
    explicit Answerer(std::function<void(T*)> answer) : answer_(std::move(answer)) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }
    // Set before the answer runs, so it tells a dialog that appeared from a call that returned
    // without showing one.
    bool seen = false;
    // Tests check this right after the blocking call, before they trust what the answer recorded:
    // when it is true the answer never ran and the locals still hold their starting values.
    bool gaveUp = false;

  private:
    void poll() {
        QWidgetList candidates = QApplication::topLevelWidgets();
        // An open menu is a popup, so it is looked at first. It may then be in the list twice,
        // which does no harm because the loop returns at its first match.
        if (QWidget* popup = QApplication::activePopupWidget()) candidates.prepend(popup);
        for (QWidget* w : candidates) {
            auto* shown = qobject_cast<T*>(w);
            // Being of type T is not enough: a dialog that a test has built but not yet shown is a
            // top-level widget too.
            if (!shown || !shown->isVisible()) continue;
            seen = true;
            // Stopped before the answer runs, so a tick delivered while it is still working cannot
            // answer the same dialog twice. It also means that one answerer serves one dialog.
            timer_.stop();
            answer_(shown);
            return;
        }
        // The count rises before it is compared, so the 1001st miss gives up: at 10 ms a tick,
        // about ten seconds.
        if (++polls_ > 1000) {
            gaveUp = true;
            timer_.stop();
            // Closing what is open ends the nested loop, so the blocking call returns and the test
            // reaches its check of gaveUp. A menu is a popup and not a modal widget, hence the
            // second close.
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
            if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        }
    }
    std::function<void(T*)> answer_;
    QTimer timer_;
    int polls_ = 0;
};

} // namespace

// Qt Test runs each private slot as a test, once per row when a slot of the same name ending in
// _data supplies rows. Most tests follow one pattern: set up an Answerer, make the blocking
// QtDialogs call, then compare what the answerer copied out of the live dialog and what the call
// returned.
class DialogsTest : public QObject {
    Q_OBJECT

  private:
    // Shared by all rows of the file chooser test and removed with its contents when the test
    // object is destroyed.
    QTemporaryDir tmp;

  private slots:
    // Qt Test runs this slot first and skips the other tests if it fails, so none of them works
    // with an empty path.
    void initTestCase() { QVERIFY(tmp.isValid()); }

    // Installing works like a stack: constructing a TestDialogs makes it current, and destroying
    // it brings back whatever was current before.
    void theQtDialogsAreUsedUntilOthersAreInstalled() {
        Dialogs* qt = &Dialogs::current();
        QVERIFY(dynamic_cast<QtDialogs*>(qt));
        {
            TestDialogs test;
            QCOMPARE(&Dialogs::current(), static_cast<Dialogs*>(&test));
            {
                // The nested pair shows that the previous dialogs are restored, not simply the Qt
                // ones: after the inner scope the outer object has to be current again.
                TestDialogs inner;
                QCOMPARE(&Dialogs::current(), static_cast<Dialogs*>(&inner));
            }
            QCOMPARE(&Dialogs::current(), static_cast<Dialogs*>(&test));
        }
        QCOMPARE(&Dialogs::current(), qt);
    }

    // The enum values travel as int columns and are cast back in the test. NoButton in the second
    // row means that no default is asked for, so the default button is not checked there.
    void askShowsTheQuestion_data() {
        QTest::addColumn<bool>("withParent");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<bool>("ownFont");
        QTest::addColumn<int>("pressed");
        QTest::newRow("over the window, No by default, answered Yes")
            << true << int(QMessageBox::Question) << int(QMessageBox::No) << false << int(QMessageBox::Yes);
        QTest::newRow("own font, answered No") << false << int(QMessageBox::Warning)
                                               << int(QMessageBox::NoButton) << true << int(QMessageBox::No);
    }
    void askShowsTheQuestion() {
        QFETCH(bool, withParent);
        QFETCH(int, icon);
        QFETCH(int, defaultButton);
        QFETCH(bool, ownFont);
        QFETCH(int, pressed);
        QWidget window;
        window.show();
        Dialogs::Question question;
        question.parent = withParent ? &window : nullptr;
        question.icon = QMessageBox::Icon(icon);
        question.title = QStringLiteral("Erase Verse");
        question.text = QStringLiteral("THIS CANNOT BE UNDONE!\nERASE Verse?");
        question.defaultButton = QMessageBox::StandardButton(defaultButton);
        if (ownFont) question.font = QFont(QStringLiteral("Source Code Pro"));

        // Everything is copied out while the box is open, because the box belongs to the ask()
        // call and may be gone once that returns.
        QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
        QString title, text, family;
        QMessageBox::StandardButtons buttons;
        QWidget* parent = nullptr;
        bool modal = false, defaultIsAsked = false;
        Answerer<QMessageBox> answerer([&](QMessageBox* box) {
            shownIcon = box->icon();
            title = box->windowTitle();
            text = box->text();
            buttons = box->standardButtons();
            parent = box->parentWidget();
            modal = box->isModal();
            family = box->font().family();
            // With NoButton there is no button to look up, and the box may pick a default by
            // itself, so there is nothing to compare.
            if (defaultButton != QMessageBox::NoButton)
                defaultIsAsked =
                    box->defaultButton() == box->button(QMessageBox::StandardButton(defaultButton));
            // The click ends the box's loop and lets ask() return. button() gives null for a
            // button the box does not have, so a row may only press Yes or No here.
            box->button(QMessageBox::StandardButton(pressed))->click();
        });
        // A QtDialogs of its own is called directly, so the result does not depend on which
        // dialogs are installed as current.
        const QMessageBox::StandardButton answer = QtDialogs().ask(question);

        QVERIFY(!answerer.gaveUp);
        QCOMPARE(int(answer), pressed);
        QCOMPARE(shownIcon, question.icon);
        QCOMPARE(title, question.title);
        QCOMPARE(text, question.text);
        // The question never set its buttons, so this pins Yes and No as what a caller gets by
        // default.
        QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Yes | QMessageBox::No));
        QCOMPARE(parent, question.parent);
        QVERIFY(modal);
        if (defaultButton != QMessageBox::NoButton) QVERIFY(defaultIsAsked);
        // family() reports the name that was requested, not the font it resolved to, so this holds
        // on a machine without that font.
        if (ownFont) QCOMPARE(family, QStringLiteral("Source Code Pro"));
    }

    // A question whose buttons say what they do, with the long text behind "Show Details...".
    void askShowsButtonTextsAndDetails() {
        Dialogs::Question question;
        question.title = QStringLiteral("Undo");
        question.text = QStringLiteral("Preset 1 \"Verse\" changed on the card since \"Loaded kick.wav\"");
        // Replaces the default Yes and No pair. The texts are keyed by standard button, so a
        // renamed button still has its own identity.
        question.buttons = QMessageBox::Yes | QMessageBox::Cancel;
        question.buttonTexts[QMessageBox::Yes] = QStringLiteral("Restore Anyway");
        question.defaultButton = QMessageBox::Cancel;
        question.details = QStringLiteral("preset 1 \"Verse\": fine\npreset 2 \"Chorus\": fine");
        QString yesText, cancelText, details;
        bool cancelIsDefault = false;
        Answerer<QMessageBox> answerer([&](QMessageBox* box) {
            yesText = box->button(QMessageBox::Yes)->text();
            cancelText = box->button(QMessageBox::Cancel)->text();
            details = box->detailedText();
            cancelIsDefault = box->defaultButton() == box->button(QMessageBox::Cancel);
            box->button(QMessageBox::Yes)->click();
        });
        // The caller gets the standard button back, whatever its text says: pressing "Restore
        // Anyway" is still Yes.
        QCOMPARE(QtDialogs().ask(question), QMessageBox::Yes);
        QVERIFY(!answerer.gaveUp);
        QCOMPARE(yesText, QStringLiteral("Restore Anyway"));
        // Cancel keeps the wording of the platform or translation, so only the absence of the
        // other button's text is checked.
        QVERIFY(!cancelText.contains(QStringLiteral("Restore")));
        QCOMPARE(details, question.details);
        QVERIFY(cancelIsDefault);
    }

    // In the second row 99999 is cut to the question's maximum of 4096 by the dialog itself. The
    // cancelled row enters 512 too, to show that a number entered before cancelling is dropped.
    void askNumberRunsTheInputDialog_data() {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("expected"); // -1: none
        QTest::newRow("accepted") << true << "512" << 512;
        QTest::newRow("above the maximum, kept within it") << true << "99999" << 4096;
        QTest::newRow("cancelled") << false << "512" << -1;
    }
    void askNumberRunsTheInputDialog() {
        QFETCH(bool, accept);
        QFETCH(QString, typed);
        QFETCH(int, expected);
        Dialogs::NumberQuestion question;
        question.title = QStringLiteral("History Size Limit");
        question.label = QStringLiteral("The most this computer keeps, in MB");
        question.value = 100;
        question.maximum = 4096;
        QString title, label;
        // Starts at a value the dialog should not show, so a starting value that was never read
        // cannot pass for the expected 100.
        int shownValue = -1;
        Answerer<QInputDialog> answerer([&](QInputDialog* shown) {
            title = shown->windowTitle();
            label = shown->labelText();
            shownValue = shown->intValue();
            // Read the shown value before this line: from here on the dialog holds the row's
            // number and no longer the caller's 100.
            shown->setIntValue(typed.toInt());
            if (accept) {
                shown->accept();
            } else {
                shown->reject();
            }
        });
        const std::optional<int> answer = QtDialogs().askNumber(question);
        QVERIFY(!answerer.gaveUp);
        QCOMPARE(title, question.title);
        QCOMPARE(label, question.label);
        QCOMPARE(shownValue, 100);
        // An empty optional becomes -1, the rows' mark for no answer, which cannot be confused
        // with the accepted 512 or 4096.
        QCOMPARE(answer.value_or(-1), expected);
    }

    void chooseFromMenuReturnsTheAction_data() {
        QTest::addColumn<bool>("choose");
        QTest::newRow("second entry") << true;
        QTest::newRow("closed with Escape") << false;
    }
    // The menu and its actions belong to the caller, so the returned pointer is compared with the
    // very action that was added and is valid only as long as the menu.
    void chooseFromMenuReturnsTheAction() {
        QFETCH(bool, choose);
        QMenu menu;
        menu.addAction(QStringLiteral("Move here"));
        QAction* copy = menu.addAction(QStringLiteral("Copy here"));
        Answerer<QMenu> answerer([&](QMenu* shown) {
            if (choose) {
                // Return triggers the highlighted entry. The second one is highlighted, so an
                // implementation that just returned the first action would fail.
                shown->setActiveAction(copy);
                QTest::keyClick(shown, Qt::Key_Return);
            } else {
                QTest::keyClick(shown, Qt::Key_Escape);
            }
        });
        QAction* chosen = QtDialogs().chooseFromMenu(menu);
        QVERIFY(!answerer.gaveUp);
        QVERIFY(answerer.seen);
        QCOMPARE(chosen, choose ? copy : static_cast<QAction*>(nullptr));
    }

    void chooseVolumeRunsTheDialog_data() {
        QTest::addColumn<bool>("load");
        QTest::newRow("Load pressed") << true;
        QTest::newRow("closed") << false;
    }
    // The caller owns the dialog and reads the slider after the call, so chooseVolume() must run
    // the given object and leave it alive.
    void chooseVolumeRunsTheDialog() {
        QFETCH(bool, load);
        VolumeDialog dialog;
        bool modal = false;
        Answerer<VolumeDialog> answerer([&](VolumeDialog* shown) {
            modal = shown->isModal();
            // Moved in both rows: the slider keeps 40 even when the dialog is closed without
            // loading, so only the result tells the caller whether to use it.
            shown->volSld->setValue(40);
            if (load) {
                shown->loadButton->click();
            } else {
                shown->reject();
            }
        });
        const int result = QtDialogs().chooseVolume(dialog);
        QVERIFY(!answerer.gaveUp);
        QVERIFY(modal);
        QCOMPARE(result, int(load ? QDialog::Accepted : QDialog::Rejected));
        QCOMPARE(dialog.volSld->value(), 40);
    }

    // The file choosers: which kind of chooser each is, what it starts from, and the name the user picked
    // coming back (empty when cancelled).
    void fileChoosers_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("cancel");
        // Four kinds, each once accepted and once cancelled, make eight rows. newRow() copies the
        // name, so the temporary string behind qPrintable may die at the end of the statement.
        for (const char* kind : {"open", "save", "new folder", "folder"}) {
            QTest::newRow(kind) << QString::fromLatin1(kind) << false;
            QTest::newRow(qPrintable(QStringLiteral("%1 cancelled").arg(QLatin1String(kind))))
                << QString::fromLatin1(kind) << true;
        }
    }
    void fileChoosers() {
        QFETCH(QString, kind);
        QFETCH(bool, cancel);
        QWidget window;
        window.show();
        const QString existing = tmp.filePath(QStringLiteral("take.wav"));
        {
            // The scope closes the file before a chooser opens. It has to exist because the open
            // chooser accepts only existing files; later rows just truncate it again.
            QFile f(existing);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        const QString folder = tmp.filePath(QStringLiteral("backups"));
        QVERIFY(QDir().mkpath(folder));
        const QString filter = QStringLiteral("Audio (*.wav *.aif)");
        // Never created on disk. If it existed, accepting the save chooser would raise an
        // overwrite question, which this answerer does not look for and would leave open.
        const QString fresh = tmp.filePath(QStringLiteral("new name"));

        QString title;
        QWidget* parent = nullptr;
        QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
        QFileDialog::FileMode fileMode = QFileDialog::AnyFile;
        QStringList filters;
        QString directory;
        bool confirmsOverwrite = true;
        bool showsDirsOnly = false;
        Answerer<QFileDialog> answerer([&](QFileDialog* dialog) {
            title = dialog->windowTitle();
            parent = dialog->parentWidget();
            acceptMode = dialog->acceptMode();
            fileMode = dialog->fileMode();
            filters = dialog->nameFilters();
            // Taken before anything is picked, since the folder row moves the dialog to another
            // directory further down.
            directory = dialog->directory().absolutePath();
            confirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
            showsDirsOnly = dialog->testOption(QFileDialog::ShowDirsOnly);
            // Rejected before any selection is made, so a cancelled row has to come back as an
            // empty name.
            if (cancel) {
                dialog->reject();
                return;
            }
            if (kind == QLatin1String("open")) {
                dialog->selectFile(existing);
            } else if (kind == QLatin1String("folder")) {
                // Opened as the user would open it and accepted: selecting by name waits on the dialog's
                // background listing (and Qt 5 ignores it while the name field has focus).
                dialog->setDirectory(folder);
            } else {
                dialog->selectFile(fresh);
            }
            // QFileDialog keeps its own accept() protected: pressed as the dialog's button would.
            static_cast<QDialog*>(dialog)->accept();
        });

        QtDialogs qt;
        QString chosen;
        if (kind == QLatin1String("open")) {
            chosen = qt.openFileName(&window, QStringLiteral("Load Loop 1 Audio"), tmp.path(), filter);
        } else if (kind == QLatin1String("save")) {
            // The save and new folder choosers start from a full path, the other two from a
            // directory.
            chosen = qt.saveFileName(&window, QStringLiteral("Save Loop 1 Audio"), fresh, filter);
        } else if (kind == QLatin1String("new folder")) {
            chosen = qt.newFolderName(&window, QStringLiteral("Back Up Card"), fresh);
        } else {
            chosen = qt.existingFolder(&window, QStringLiteral("Restore Card"), tmp.path());
        }

        QVERIFY(!answerer.gaveUp);
        QVERIFY(answerer.seen);
        QCOMPARE(parent, &window);
        // The same for every kind: the parent of the suggested "new name" is the temporary
        // directory that the others are given directly.
        QCOMPARE(directory, QDir(tmp.path()).absolutePath());
        if (kind == QLatin1String("open")) {
            QCOMPARE(title, QStringLiteral("Load Loop 1 Audio"));
            QCOMPARE(acceptMode, QFileDialog::AcceptOpen);
            QCOMPARE(fileMode, QFileDialog::ExistingFile);
            QCOMPARE(filters, QStringList{filter});
            QCOMPARE(chosen, cancel ? QString() : existing);
        } else if (kind == QLatin1String("save")) {
            QCOMPARE(title, QStringLiteral("Save Loop 1 Audio"));
            QCOMPARE(acceptMode, QFileDialog::AcceptSave);
            QCOMPARE(filters, QStringList{filter});
            QVERIFY(confirmsOverwrite);
            QCOMPARE(chosen, cancel ? QString() : fresh);
        } else if (kind == QLatin1String("new folder")) {
            QCOMPARE(title, QStringLiteral("Back Up Card"));
            QCOMPARE(acceptMode, QFileDialog::AcceptSave);
            // A backup goes into a folder that must not exist yet: nothing is offered for replacing.
            QVERIFY(!confirmsOverwrite);
            QCOMPARE(chosen, cancel ? QString() : fresh);
        } else {
            QCOMPARE(title, QStringLiteral("Restore Card"));
            QCOMPARE(acceptMode, QFileDialog::AcceptOpen);
            // Qt 5 names its folder mode DirectoryOnly: whichever it is, files cannot be chosen.
            QVERIFY(fileMode != QFileDialog::AnyFile && fileMode != QFileDialog::ExistingFile &&
                    fileMode != QFileDialog::ExistingFiles);
            // Checked besides the file mode, so that files are not even listed where only a folder
            // can be the answer.
            QVERIFY(showsDirsOnly);
            QCOMPARE(chosen, cancel ? QString() : folder);
        }
    }

    // A dialog that a test did not answer is answered as cancelled, and named.
    void unansweredDialogsAreCancelledAndNamed() {
        // Constructing it installs it as current, so the calls below reach it through
        // Dialogs::current() as the application's own calls would. No handler is set, which makes
        // each of them unanswered.
        TestDialogs test;
        QCOMPARE(Dialogs::current().openFileName(nullptr, QStringLiteral("Import Preset"), {}, {}),
                 QString());
        Dialogs::Question question;
        question.title = QStringLiteral("Swap Presets");
        // A question without an answer counts as No, so a forgotten one does not let the action it
        // guards go ahead.
        QCOMPARE(Dialogs::current().ask(question), QMessageBox::No);
        QMenu menu;
        menu.addAction(QStringLiteral("Swap"));
        QCOMPARE(Dialogs::current().chooseFromMenu(menu), static_cast<QAction*>(nullptr));
        VolumeDialog volume;
        QCOMPARE(Dialogs::current().chooseVolume(volume), int(QDialog::Rejected));
        Dialogs::NumberQuestion number;
        number.title = QStringLiteral("History Size Limit");
        // Cancelled here means an empty optional, not zero.
        QVERIFY(!Dialogs::current().askNumber(number));
        Dialogs::current().popup(nullptr, QStringLiteral("Export Error"), QStringLiteral("disk full"));
        // One entry per call, in call order: the kind, then the title. The menu and the volume
        // dialog have no title here, so nothing follows their colon, and the popup adds its text
        // after its title.
        QCOMPARE(test.unexpected, (QStringList{"open file: Import Preset", "question: Swap Presets",
                                               "menu: ", "volume: ", "number: History Size Limit",
                                               "popup: Export Error: disk full"}));
    }
};

// Supplies main() with the QApplication that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(DialogsTest)
#include "test_dialogs.moc"
