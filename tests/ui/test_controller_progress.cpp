// The controller's popups, the end of the application, the progress dialog and the model's seams that
// both are installed as.
#include "DiskErrors.h"
#include "Feedback.h"
#include "LApplication.h"
#include "LController.h"
#include "LProgressBar.h"
#include "Sanitizers.h"
#include "TestDialogs.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <cstring>
#include <memory>

#if defined(VORENDAL_ASAN)
#define VORENDAL_LSAN_SCOPE __lsan::ScopedDisabler ignoreQtUnwindLeaks
#else
#define VORENDAL_LSAN_SCOPE
#endif

namespace {

const char* const EXIT_CHILD_ARG = "--exit-application-child";

// What a popup looked like when it was on the screen.
struct SeenBox {
    bool seen = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QWidget* parent = nullptr;
    bool modal = false;
    QMessageBox::StandardButtons buttons;
};

// Watches for the message box that a blocking call opens, records it and presses OK. Gives up (closing
// whatever modal widget is open) after many polls so a missing box fails the test instead of hanging it.
class BoxAnswerer {
  public:
    BoxAnswerer() {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] { poll(); });
        timer.start();
    }
    SeenBox box;
    bool gaveUp = false;

  private:
    void poll() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* mb = qobject_cast<QMessageBox*>(w);
            if (!mb || !mb->isVisible()) continue;
            box.seen = true;
            box.icon = mb->icon();
            box.title = mb->windowTitle();
            box.text = mb->text();
            box.parent = mb->parentWidget();
            box.modal = mb->isModal();
            box.buttons = mb->standardButtons();
            timer.stop();
            QAbstractButton* ok = mb->button(QMessageBox::Ok);
            if (ok) {
                ok->click();
            } else {
                mb->reject();
            }
            return;
        }
        if (++polls > 1000) {
            gaveUp = true;
            timer.stop();
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        }
    }
    QTimer timer;
    int polls = 0;
};

LProgressDialog* findProgressDialog() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* d = qobject_cast<LProgressDialog*>(w)) return d;
    }
    return nullptr;
}

int runExitChild(int argc, char** argv) {
    QApplication app(argc, argv);
    controller.setApplication(&app);
    std::printf("before exit\n");
    if (argc > 2 && std::strcmp(argv[2], "model") == 0) {
        feedback::exitApplication();
    } else {
        controller.exitApplication();
    }
    std::printf("after exit\n");
    return 3;
}

} // namespace

// A widget whose click handler fails the way a vanished device does.
class ThrowingWidget : public QWidget {
  protected:
    void mousePressEvent(QMouseEvent*) override {
        throw diskio::IOError(ENXIO, "read /dev/sdb: No such device or address");
    }
};

class TestControllerProgress : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { controller.setMainWindow(nullptr); }

    void constructorBuildsBars_data() {
        QTest::addColumn<int>("steps");
        QTest::addColumn<qlonglong>("minimum");
        QTest::addColumn<qlonglong>("maximum");
        QTest::addColumn<bool>("hasMainBar");
        QTest::newRow("one step") << 1 << 0LL << 100LL << false;
        QTest::newRow("three steps") << 3 << 0LL << 2048LL << true;
        QTest::newRow("range applied unchanged") << 2 << 0LL << 0LL << true;
    }
    void constructorBuildsBars() {
        QFETCH(int, steps);
        QFETCH(qlonglong, minimum);
        QFETCH(qlonglong, maximum);
        QFETCH(bool, hasMainBar);
        LProgressDialog dialog("Reading presets", minimum, maximum, steps);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.label->text(), QString("Reading presets"));
        QCOMPARE(dialog.steps, steps);
        QCOMPARE(dialog.subProgress->minimum(), int(minimum));
        QCOMPARE(dialog.subProgress->maximum(), int(maximum));
        QCOMPARE(dialog.subProgress->value(), 0);

        QList<QWidget*> order;
        for (int i = 0; i < dialog.layout()->count(); ++i)
            order << dialog.layout()->itemAt(i)->widget();
        if (hasMainBar) {
            QVERIFY(dialog.mainProgress);
            QCOMPARE(dialog.mainProgress->minimum(), 0);
            QCOMPARE(dialog.mainProgress->maximum(), steps);
            QCOMPARE(dialog.mainProgress->value(), 0);
            QCOMPARE(order, (QList<QWidget*>{dialog.label, dialog.mainProgress, dialog.subProgress}));
        } else {
            QVERIFY(!dialog.mainProgress);
            QVERIFY(dialog.findChildren<QProgressBar*>().size() == 1);
            QCOMPARE(order, (QList<QWidget*>{dialog.label, dialog.subProgress}));
        }
    }

    void setRange_data() {
        QTest::addColumn<qlonglong>("minimum");
        QTest::addColumn<qlonglong>("maximum");
        QTest::addColumn<int>("barMinimum");
        QTest::addColumn<int>("barMaximum");
        QTest::newRow("0..0 never busy") << 0LL << 0LL << 0 << 1;
        QTest::newRow("ordinary") << 0LL << 4096LL << 0 << 4096;
        QTest::newRow("offset") << 10LL << 20LL << 10 << 20;
    }
    void setRange() {
        QFETCH(qlonglong, minimum);
        QFETCH(qlonglong, maximum);
        QFETCH(int, barMinimum);
        QFETCH(int, barMaximum);
        LProgressDialog dialog("Loading", 0, 50, 1);
        dialog.setRange(minimum, maximum);
        QCOMPARE(dialog.subProgress->minimum(), barMinimum);
        QCOMPARE(dialog.subProgress->maximum(), barMaximum);
    }

    // Sample counts of long loops do not fit the bar's int: the bar keeps the proportion.
    void wideRangeKeepsProportion() {
        const long long maximum = 10'000'000'000LL;
        LProgressDialog dialog("Saving", 0, maximum, 1);
        dialog.setValue(maximum / 4);
        const double shown = double(dialog.subProgress->value()) / dialog.subProgress->maximum();
        QVERIFY2(qAbs(shown - 0.25) < 1e-6, qPrintable(QString::number(shown)));
        dialog.setValue(maximum);
        QCOMPARE(dialog.subProgress->value(), dialog.subProgress->maximum());
    }

    void nextTaskAdvancesAndResets() {
        LProgressDialog dialog("Loop 1", 0, 100, 3);
        dialog.show();
        dialog.setValue(40);
        QCOMPARE(dialog.subProgress->value(), 40);
        dialog.nextTask();
        QCOMPARE(dialog.mainProgress->value(), 1);
        QCOMPARE(dialog.subProgress->value(), 0);
        dialog.setValue(100);
        dialog.nextTask();
        QCOMPARE(dialog.mainProgress->value(), 2);
        QCOMPARE(dialog.subProgress->value(), 0);
        dialog.setLabel("Loop 2");
        QCOMPARE(dialog.label->text(), QString("Loop 2"));
    }

    // Values arrive far faster than repaints are wanted; each is applied, and the operation's end is
    // painted and lets pending events run.
    void everyValueAppliedAndEndProcessesEvents() {
        LProgressDialog dialog("Writing", 0, 5000, 1);
        dialog.show();
        for (int v = 0; v < 5000; ++v) {
            dialog.setValue(v);
            QCOMPARE(dialog.subProgress->value(), v);
        }
        dialog.setValue(0); // the start is painted at once, so the end comes right after a repaint
        bool ran = false;
        QMetaObject::invokeMethod(
            &dialog, [&ran] { ran = true; }, Qt::QueuedConnection);
        dialog.setValue(5000);
        QCOMPARE(dialog.subProgress->value(), 5000);
        QVERIFY(ran);
    }

    void cancelButtonOnlyWhileCancellable() {
        QWidget window;
        window.show();
        LProgressDialog dialog("Creating Temporary File...", 0, 100, 3, &window);
        dialog.show();
        QVERIFY(!dialog.cancelButton);
        QVERIFY(!dialog.wasCanceled());
        dialog.setCancellable(true);
        QVERIFY(dialog.cancelButton);
        QVERIFY(dialog.cancelButton->isVisible());
        QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
        QVERIFY(dialog.isVisible());
        QVERIFY(!dialog.wasCanceled());
        // A click is user input: it arrives while the operation asks whether to stop.
        QTest::mouseClick(dialog.cancelButton, Qt::LeftButton);
        QVERIFY(dialog.wasCanceled());
        dialog.setCancellable(false);
        QVERIFY(!dialog.cancelButton->isVisible());
        QCOMPARE(dialog.windowModality(), Qt::NonModal);
        QVERIFY(dialog.isVisible());
    }

    void createPopupShowsWarning_data() {
        QTest::addColumn<bool>("withMainWindow");
        QTest::newRow("before the main window") << false;
        QTest::newRow("over the main window") << true;
    }
    void createPopupShowsWarning() {
        QFETCH(bool, withMainWindow);
        std::unique_ptr<QWidget> window;
        if (withMainWindow) {
            window = std::make_unique<QWidget>();
            window->show();
            controller.setMainWindow(window.get());
        }
        BoxAnswerer answerer;
        controller.createPopup("No Looper Found", "Connect the looper and start again.");
        QVERIFY(!answerer.gaveUp);
        QVERIFY(answerer.box.seen);
        QCOMPARE(answerer.box.icon, QMessageBox::Warning);
        QCOMPARE(answerer.box.title, QString("No Looper Found"));
        QCOMPARE(answerer.box.text, QString("Connect the looper and start again."));
        QCOMPARE(answerer.box.parent, window.get());
        QVERIFY(answerer.box.modal);
        QCOMPARE(answerer.box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    // Every user action runs inside the controller's guard: whatever escapes it becomes a popup in plain
    // words, titled by the action, and the guard says the action did not finish.
    void guardTurnsEscapedErrorsIntoPopups_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("inText");
        QTest::newRow("device gone") << 0 << "not there";
        QTest::newRow("damaged block") << 1 << "table of preset slots";
        QTest::newRow("refused write") << 2 << "refused the write";
        QTest::newRow("anything else") << 3 << "unknown error";
    }
    void guardTurnsEscapedErrorsIntoPopups() {
        QFETCH(int, kind);
        QFETCH(QString, inText);
        QStringList got;
        TestDialogs dialogs;
        dialogs.onPopup = [&got](const QString& title, const QString& text) { got << title << text; };
        const bool finished = controller.guard("Save Audio Error", [kind] {
            switch (kind) {
            case 0:
                throw diskio::IOError(ENODEV, "read /dev/sdb: No such device");
            case 1:
                throw ChecksumException("SlotsInfoBlock had incorrect checksum. Got 1, expected 2");
            case 2:
                throw diskio::ContractError("Write refused: PhysicalDisk('sdb') is not open for writing");
            default:
                throw 42;
            }
        });
        QVERIFY(!finished);
        QCOMPARE(got.size(), 2);
        QCOMPARE(got[0], QString("Save Audio Error"));
        QVERIFY2(got[1].contains(inText), qPrintable(got[1]));
        QVERIFY(controller.guard("Nothing Wrong", [] {}));
    }

    // An error that still escapes an event handler stops at the application object, as a popup.
    void errorsLeavingAnEventHandlerStopAtTheApplication() {
        QStringList got;
        TestDialogs dialogs;
        dialogs.onPopup = [&got](const QString& title, const QString& text) { got << title << text; };
        ThrowingWidget widget;
        // Qt's widget code is built without exception support: unwinding through it skips the destructors of
        // its own locals (a guarded pointer and a string per event). That is the price of a last stop, which
        // no action of ours reaches, and not a leak of ours.
        VORENDAL_LSAN_SCOPE;
        QTest::mouseClick(&widget, Qt::LeftButton);
        QCOMPARE(got.size(), 2);
        QCOMPARE(got[0], QString("Operation Failed"));
        QVERIFY2(got[1].contains("not there"), qPrintable(got[1]));
        // The application goes on delivering events.
        QTest::mouseClick(&widget, Qt::LeftButton);
        QCOMPARE(got.size(), 4);
    }

    // The model reaches the controller and the progress dialogs through its seams.
    void modelPopupsReachController() {
        QStringList got;
        TestDialogs dialogs;
        dialogs.onPopup = [&got](const QString& title, const QString& text) { got << title << text; };
        feedback::popup("Write Failed", "The card refused the write.");
        QCOMPARE(got, (QStringList{"Write Failed", "The card refused the write."}));
    }

    void modelProgressMakesDialogs_data() {
        QTest::addColumn<bool>("overMainWindow");
        QTest::addColumn<bool>("haveMainWindow");
        QTest::newRow("over the window") << true << true;
        QTest::newRow("asked for none") << false << true;
        QTest::newRow("no window yet") << true << false;
    }
    void modelProgressMakesDialogs() {
        QFETCH(bool, overMainWindow);
        QFETCH(bool, haveMainWindow);
        QWidget window;
        if (haveMainWindow) controller.setMainWindow(&window);
        QVERIFY(!findProgressDialog());
        {
            auto progress = feedback::progress("Reading Presets", 0, 10, 3, overMainWindow);
            progress->setWindowTitle("Loading...");
            progress->show();
            LProgressDialog* dialog = findProgressDialog();
            QVERIFY(dialog);
            QCOMPARE(dialog->parentWidget(), overMainWindow && haveMainWindow ? &window : nullptr);
            QCOMPARE(dialog->windowTitle(), QString("Loading..."));
            QVERIFY(dialog->isVisible());
            QVERIFY(dialog->mainProgress);
            progress->setValue(7);
            QCOMPARE(dialog->subProgress->value(), 7);
            progress->nextTask();
            QCOMPARE(dialog->mainProgress->value(), 1);
        }
        QVERIFY(!findProgressDialog());
    }

    // The window may go, and take its child dialogs with it, before the operation lets go of its progress.
    void progressOutlivingItsWindow() {
        auto window = std::make_unique<QWidget>();
        controller.setMainWindow(window.get());
        auto progress = feedback::progress("Saving", 0, 10, 1, true);
        window.reset();
        QVERIFY(!controller.mainWindow);
        progress->setValue(3);
        progress->hide();
        progress.reset();
    }

    void exitApplicationEndsProcess_data() {
        QTest::addColumn<QString>("caller");
        QTest::newRow("controller") << "controller";
        QTest::newRow("model") << "model";
    }
    void exitApplicationEndsProcess() {
        QFETCH(QString, caller);
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {EXIT_CHILD_ARG, caller});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(child.readAllStandardOutput(), QByteArray("before exit\n"));
    }
};

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], EXIT_CHILD_ARG) == 0) return runExitChild(argc, argv);
    LApplication app(argc, argv);
    controller.setApplication(&app);
    TestControllerProgress test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_controller_progress.moc"
