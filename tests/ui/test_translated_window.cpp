// The window in another language, as the system's locale picks it (the test runs with LANG and LANGUAGE
// naming it, on a computer that may have no such C library locale at all): the menus carry that language's
// titles, every menu title and entry keeps a keyboard letter of its own, and at 1366x768 no label, button or
// group title is narrower than its text needs. The window as it looks there is saved as LANG-1366x768.png
// (de-1366x768.png, ja-1366x768.png...) in the test's output folder, to be looked at.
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

#include <algorithm>
#include <memory>
#include <vector>

class TranslatedWindowTest : public QObject {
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
        QVERIFY2(translations::install(), "no translation was installed for the system's locale");
        QVERIFY(QLocale::system().language() != QLocale::English);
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

    // The menu bar's titles in the system's language, and a File menu entry of each.
    void menusAreTranslated() {
        struct Expected {
            QLocale::Language language;
            QStringList titles;
            QString backUp;
        };
        const std::vector<Expected> table{
            {QLocale::German,
             {"&Datei", "&Bearbeiten", "&Preset", "&Ansicht", "&Hilfe"},
             "Karte &sichern..."},
            {QLocale::French,
             {"&Fichier", "&\u00c9dition", "&Preset", "&Affichage", "Ai&de"},
             "&Sauvegarder la carte..."},
            {QLocale::Spanish,
             {"&Archivo", "&Editar", "&Preset", "&Ver", "Ay&uda"},
             "Copia de se&guridad de la tarjeta..."},
            {QLocale::Japanese,
             {"\u30d5\u30a1\u30a4\u30eb(&F)", "\u7de8\u96c6(&E)", "\u30d7\u30ea\u30bb\u30c3\u30c8(&P)",
              "\u8868\u793a(&V)", "\u30d8\u30eb\u30d7(&H)"},
             "\u30ab\u30fc\u30c9\u3092\u30d0\u30c3\u30af\u30a2\u30c3\u30d7(&B)..."},
            {QLocale::Portuguese,
             {"&Arquivo", "&Editar", "&Preset", "E&xibir", "Aj&uda"},
             "Fazer &backup do cart\u00e3o..."},
        };
        const auto expected = std::find_if(table.begin(), table.end(), [](const Expected& e) {
            return e.language == QLocale::system().language();
        });
        QVERIFY2(expected != table.end(), qPrintable(QLocale::system().name()));
        LMainWindow* w = open();
        // One Edit menu: the preset entries join the history's menu under its translated title.
        QCOMPARE(menuTitles(*w), expected->titles);
        QStringList fileEntries;
        for (QAction* a : w->menuBar()->actions().first()->menu()->actions())
            if (!a->isSeparator()) fileEntries << a->text();
        QVERIFY2(fileEntries.contains(expected->backUp), qPrintable(fileEntries.join(", ")));
        // Every translator kept a keyboard letter on each entry, none twice in a menu.
        const QStringList problems = menuMnemonicProblems(*w->menuBar());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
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
        const QString shot = QDir(QStringLiteral(VORENDAL_TEST_OUTPUT_DIR))
                                 .filePath(QLocale::system().name().section(QLatin1Char('_'), 0, 0) +
                                           QStringLiteral("-1366x768.png"));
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

QTEST_MAIN(TranslatedWindowTest)
#include "test_translated_window.moc"
