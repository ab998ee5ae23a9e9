// The window in German, as the system's locale picks it (the test runs with LANG=de_DE.UTF-8 and
// LANGUAGE=de, on a computer that may have no German C library locale at all): the menus carry the German
// titles, and at 1366x768 no label, button or group title is narrower than its text needs. The window as
// it looks there is saved as german-1366x768.png in the test's output folder, to be looked at.
#include "CardImage.h"
#include "LController.h"
#include "LMainWindow.h"
#include "LooperConnection.h"
#include "TestDialogs.h"
#include "Translations.h"
#include "WindowTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class GermanWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> tmp;
    std::unique_ptr<CardImage> card;
    std::unique_ptr<LMainWindow> window;
    TestDialogs dialogs;

    LMainWindow* open() {
        card = std::make_unique<CardImage>(CardImage::formatted(400 * CardImage::MiB, 10));
        window = std::make_unique<LMainWindow>(connection.selectCard(QString::fromStdString(card->path())));
        return window.get();
    }

    // The titles of the menu bar's menus, in order.
    static QStringList menuTitles(QMainWindow& w) {
        QStringList titles;
        for (QAction* a : w.menuBar()->actions())
            if (a->menu()) titles << a->text();
        return titles;
    }

  private slots:
    void initTestCase() {
        QVERIFY2(translations::install(), "no German translation was installed for the system's locale");
        QCOMPARE(QLocale::system().language(), QLocale::German);
        controller.setApplication(qobject_cast<QApplication*>(QCoreApplication::instance()));
        tmp = std::make_unique<QTemporaryDir>();
        QVERIFY(tmp->isValid());
        connection.tmpdir = tmp->path();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           tmp->filePath(QStringLiteral("settings")));
    }

    void cleanup() {
        const QStringList unexpected = closeWindowAndCard(window, card, dialogs);
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char('\n'))));
    }

    void menusAreGerman() {
        LMainWindow* w = open();
        // One Edit menu: the preset entries join the history's menu under its German title.
        QCOMPARE(menuTitles(*w), (QStringList{QStringLiteral("&Datei"), QStringLiteral("&Bearbeiten"),
                                              QStringLiteral("&Preset"), QStringLiteral("&Ansicht"),
                                              QStringLiteral("&Hilfe")}));
        QStringList fileEntries;
        for (QAction* a : w->menuBar()->actions().first()->menu()->actions())
            if (!a->isSeparator()) fileEntries << a->text();
        QVERIFY2(fileEntries.contains(QStringLiteral("Karte sichern...")),
                 qPrintable(fileEntries.join(", ")));
        QVERIFY2(fileEntries.contains(QStringLiteral("&Beenden")), qPrintable(fileEntries.join(", ")));
    }

    void nothingIsCutOffAt1366x768() {
        LMainWindow* w = open();
        w->show();
        w->resize(1366, 768);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCoreApplication::processEvents();
        QVERIFY2(w->minimumSizeHint().width() <= 1366,
                 qPrintable(QStringLiteral("the window needs %1 pixels").arg(w->minimumSizeHint().width())));
        QCOMPARE(w->width(), 1366);
        const QString shot =
            QDir(QStringLiteral(VORENDAL_TEST_OUTPUT_DIR)).filePath(QStringLiteral("german-1366x768.png"));
        QVERIFY(w->grab().save(shot));

        QStringList cut;
        for (QWidget* child : w->findChildren<QWidget*>()) {
            if (!child->isVisibleTo(w)) continue;
            QString text;
            int needed = 0;
            if (auto* label = qobject_cast<QLabel*>(child)) {
                if (label->wordWrap() || label->text().isEmpty()) continue;
                text = label->text();
                needed = label->minimumSizeHint().width();
            } else if (auto* button = qobject_cast<QAbstractButton*>(child)) {
                // A button's size hint adds padding that a small fixed button (the play buttons) does
                // without; its text itself must fit, with a pixel or two on each side.
                text = button->text();
                needed = button->fontMetrics().horizontalAdvance(QString(text).remove(QLatin1Char('&'))) + 4;
            } else if (auto* group = qobject_cast<QGroupBox*>(child)) {
                text = group->title();
                needed = group->minimumSizeHint().width();
            } else {
                continue;
            }
            if (text.isEmpty()) continue;
            if (child->width() < needed)
                cut << QStringLiteral("\"%1\": %2 of %3 pixels").arg(text).arg(child->width()).arg(needed);
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(GermanWindowTest)
#include "test_german_window.moc"
