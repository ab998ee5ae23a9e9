// How the window looks on a card with loops, measured on its own picture: at a laptop's 1366 x 768, at twice
// that in device pixels (QT_SCALE_FACTOR=2) and in a language whose words are longer than English ones
// (LANGUAGE=de), as CTest runs it. Nothing is cut off, and every text stands out from what is drawn behind it
// by at least 4.5 : 1, the contrast asked of body text by the Web Content Accessibility Guidelines (level
// AA).
//
// Each run writes its screenshot, appearance-<language>-<scale>x.png, to the test's build folder and prints
// the contrast of every text it measured.
#include "CardImage.h"
#include "LController.h"
#include "LMainWindow.h"
#include "LoopOverviewWidget.h"
#include "LooperConnection.h"
#include "OverviewWorker.h"
#include "PresetBox.h"
#include "TestDialogs.h"
#include "Translations.h"
#include "WindowTestSupport.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#ifndef VORENDAL_TEST_OUTPUT_DIR
#error "VORENDAL_TEST_OUTPUT_DIR must name a directory for the screenshots"
#endif

namespace {

constexpr int SCREEN_WIDTH = 1366;
constexpr int SCREEN_HEIGHT = 768;
constexpr double LEAST_CONTRAST = 4.5;

// Relative luminance of a colour as the guidelines define it (sRGB, linearised).
double luminance(QRgb c) {
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double contrastOf(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

struct Contrast {
    double ratio = 0;
    QRgb text = 0, background = 0;
};

// The contrast of a text drawn in `area` of `shot`, whose pixels are `scale` device pixels a point. Most
// pixels of a text's box are its background: the background is the median pixel. The text is the pixel
// farthest from it (the strokes' fully covered pixels). The strokes are the pixels nearer the text than the
// background (halfway as contrast goes); with a pixel around them (their anti-aliased edges) they are left
// out, and of what remains the pixel nearest the text, leaving out the nearest 2 %, is the background at its
// worst: the pattern's lines count where they pass behind the text.
Contrast measure(const QImage& shot, const QRect& area, int scale) {
    const QRect inside = area.intersected(shot.rect());
    const int width = inside.width(), height = inside.height();
    Contrast result;
    if (width < 4 || height < 4) return result;
    std::vector<double> lum(std::size_t(width * height));
    std::vector<QRgb> colour(lum.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const QRgb c = shot.pixel(inside.left() + x, inside.top() + y);
            colour[std::size_t(y * width + x)] = c;
            lum[std::size_t(y * width + x)] = luminance(c);
        }
    std::vector<double> sorted = lum;
    std::sort(sorted.begin(), sorted.end());
    const double background = sorted[sorted.size() / 2];
    const bool lightText = contrastOf(sorted.back(), background) >= contrastOf(sorted.front(), background);
    const double text = lightText ? sorted.back() : sorted.front();
    const double middle = std::sqrt((background + 0.05) * (text + 0.05)) - 0.05;
    const auto stroke = [&](int x, int y) {
        const double l = lum[std::size_t(y * width + x)];
        return lightText ? l >= middle : l <= middle;
    };
    std::vector<std::pair<double, QRgb>> behind;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            bool nearStroke = false;
            for (int dy = -scale; dy <= scale && !nearStroke; ++dy)
                for (int dx = -scale; dx <= scale && !nearStroke; ++dx) {
                    const int u = x + dx, v = y + dy;
                    nearStroke = u >= 0 && v >= 0 && u < width && v < height && stroke(u, v);
                }
            if (!nearStroke)
                behind.emplace_back(lum[std::size_t(y * width + x)], colour[std::size_t(y * width + x)]);
        }
    if (behind.empty()) return result;
    std::sort(behind.begin(), behind.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const std::size_t skip = behind.size() / 50;
    const auto worst = lightText ? behind[behind.size() - 1 - skip] : behind[skip];
    std::size_t textAt = 0;
    for (std::size_t k = 0; k < lum.size(); ++k)
        if (lum[k] == text) textAt = k;
    result.ratio = contrastOf(text, worst.first);
    result.text = colour[textAt];
    result.background = worst.second;
    return result;
}

// What the run is made for: "en" or the language the environment asks for, and the scale.
QString runName() {
    const QString language = QLocale().name().section(QLatin1Char('_'), 0, 0);
    const qreal scale = qApp->devicePixelRatio();
    return QStringLiteral("%1-%2x").arg(language == QLatin1String("C") ? QStringLiteral("en") : language,
                                        QString::number(scale));
}

} // namespace

class AppearanceTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> tmp;
    std::unique_ptr<CardImage> card;
    std::unique_ptr<LMainWindow> window;
    TestDialogs dialogs;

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
        tmp = std::make_unique<QTemporaryDir>();
        QVERIFY(tmp->isValid());
        connection.tmpdir = tmp->path();
        connection.soxPath = QStandardPaths::findExecutable(QStringLiteral("sox"));
        QVERIFY2(!connection.soxPath.isEmpty(), "SoX must be installed for these tests");
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, tmp->filePath("settings"));

        // A card as a player has it: titled presets, loops of several lengths, an empty loop 2 (whose
        // buttons are disabled), empty presets below.
        card = std::make_unique<CardImage>(CardImage::formatted(512 * CardImage::MiB, 6));
        LooperHW* looper = connection.selectCard(QString::fromStdString(card->path()));
        QVERIFY(looper);
        looper->Presets[1]->setPresetTitle(QStringLiteral("Verse"));
        looper->Presets[2]->setPresetTitle(QStringLiteral("Chorus"));
        const struct {
            int slot, loop;
            QStringList synth;
        } loops[] = {
            {1, 1, {"synth", "4", "sine", "110", "tremolo", "2", "90", "fade", "0.1", "4", "0.5"}},
            {1, 2, {"synth", "0.5", "pluck", "C3", "repeat", "5"}},
            {2, 1, {"synth", "3", "sine", "100-1200", "gain", "-6"}},
        };
        for (const auto& l : loops) {
            const QString file =
                makeSynth(tmp->path(), QStringLiteral("%1-%2.wav").arg(l.slot).arg(l.loop), l.synth);
            QVERIFY(!file.isEmpty());
            QCOMPARE(connection.loadAudioToSlot(l.slot, l.loop, file, false, std::nullopt, 1.0), 0);
        }
        window = std::make_unique<LMainWindow>(looper);
        window->setGeometry(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTRY_VERIFY_WITH_TIMEOUT(window->overviewWorker()->isIdle(), 120000);
        for (const auto& l : loops)
            QTRY_COMPARE(window->boxOf(l.slot)->loopOverviews[std::size_t(l.loop - 1)]->state(),
                         LoopOverviewWidget::State::Ready);
    }

    void cleanupTestCase() {
        const QStringList unexpected = closeWindowAndCard(window, card, dialogs);
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char('\n'))));
    }

    // Every text fits its control, and the panels fit the window's width without scrolling sideways.
    void nothingCutOff() {
        LMainWindow* w = window.get();
        QStringList cut;
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
            if (!b->isVisibleTo(w) || b->text().isEmpty()) continue;
            if (b->width() < b->fontMetrics().horizontalAdvance(b->text()) + 8) cut << b->text();
        }
        for (QGroupBox* g : w->findChildren<QGroupBox*>()) {
            if (!g->isVisibleTo(w) || g->title().isEmpty()) continue;
            if (g->width() < g->fontMetrics().horizontalAdvance(g->title())) cut << g->title();
        }
        for (QLabel* l : w->findChildren<QLabel*>()) {
            if (!l->isVisibleTo(w) || l->text().isEmpty() || l->wordWrap()) continue;
            if (l->width() < l->fontMetrics().horizontalAdvance(l->text())) cut << l->text();
        }
        for (QAction* a : w->menuBar()->actions()) {
            const QRect r = w->menuBar()->actionGeometry(a);
            if (a->isVisible() && r.right() > w->menuBar()->width()) cut << a->text();
        }
        QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("Cut off: ") + cut.join(QStringLiteral(" | "))));
        for (PresetBox* box : w->presetBoxes) {
            const QPoint right =
                box->eraseButton->mapTo(w->scrollArea->viewport(), QPoint(box->eraseButton->width(), 0));
            QVERIFY2(right.x() <= w->scrollArea->viewport()->width(), qPrintable(box->eraseButton->text()));
        }
    }

    // Every text the window shows, enabled or not, against the pixels behind it.
    void textContrast() {
        LMainWindow* w = window.get();
        const QImage shot = w->grab().toImage();
        const qreal scale = shot.devicePixelRatio();
        struct Text {
            QString what;
            QRect area; // in the window's coordinates
        };
        std::vector<Text> texts;
        const auto inWindow = [w](QWidget* widget, QRect r) {
            return r.translated(widget->mapTo(w, QPoint()));
        };
        QWidget* viewport = w->scrollArea->viewport();
        const QRect inView(viewport->mapTo(w, QPoint()), viewport->size());
        const auto shown = [w, viewport, inView](QWidget* widget) {
            if (!widget->isVisibleTo(w)) return false;
            // Only what the window shows whole: a panel half scrolled out of sight is measured elsewhere.
            const QRect r = QRect(widget->mapTo(w, QPoint()), widget->size());
            return w->rect().contains(r) && (!viewport->isAncestorOf(widget) || inView.contains(r));
        };
        for (QAction* a : w->menuBar()->actions())
            if (a->isVisible())
                texts.push_back({QStringLiteral("menu ") + a->text(),
                                 inWindow(w->menuBar(), w->menuBar()->actionGeometry(a))});
        for (QLabel* l : w->findChildren<QLabel*>())
            if (shown(l) && !l->text().isEmpty())
                texts.push_back({QStringLiteral("label ") + l->text(), inWindow(l, l->contentsRect())});
        for (QGroupBox* g : w->findChildren<QGroupBox*>())
            if (shown(g) && !g->title().isEmpty())
                texts.push_back(
                    {QStringLiteral("title ") + g->title(), inWindow(g, PresetBox::titleRectOf(*g))});
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (shown(b) && !b->text().isEmpty())
                // Inside the frame: the frame's own lines are not the text.
                texts.push_back(
                    {QStringLiteral("%1button %2").arg(b->isEnabled() ? "" : "disabled ", b->text()),
                     inWindow(b, b->rect().adjusted(4, 4, -4, -4))});
        for (QAbstractSpinBox* s : w->findChildren<QAbstractSpinBox*>())
            if (shown(s))
                if (auto* edit = s->findChild<QLineEdit*>())
                    texts.push_back({QStringLiteral("number ") + s->text(),
                                     inWindow(edit, edit->rect().adjusted(2, 2, -2, -2))});
        for (QLineEdit* e : w->findChildren<QLineEdit*>())
            if (shown(e) && e->text().isEmpty() && !e->placeholderText().isEmpty())
                texts.push_back({QStringLiteral("hint ") + e->placeholderText(),
                                 inWindow(e, e->rect().adjusted(3, 3, -3, -3))});
        if (!w->statusBar()->currentMessage().isEmpty())
            texts.push_back({QStringLiteral("status ") + w->statusBar()->currentMessage(),
                             inWindow(w->statusBar(), w->statusBar()->rect())});
        QVERIFY(texts.size() > 20);

        QStringList faint;
        for (const Text& t : texts) {
            const QRectF device(QPointF(t.area.topLeft()) * scale, QSizeF(t.area.size()) * scale);
            const Contrast c = measure(shot, device.toRect(), int(std::ceil(scale)));
            qInfo("%5.2f : 1  %-40s text %s on %s", c.ratio, qPrintable(t.what),
                  qPrintable(QColor(c.text).name()), qPrintable(QColor(c.background).name()));
            if (c.ratio < LEAST_CONTRAST)
                faint << QStringLiteral("%1 (%2 : 1)").arg(t.what).arg(c.ratio, 0, 'f', 2);
        }
        QVERIFY2(faint.isEmpty(),
                 qPrintable(QStringLiteral("Below 4.5 : 1: ") + faint.join(QStringLiteral(", "))));
    }

    void screenshot() {
        const QImage shot = window->grab().toImage();
        QVERIFY(!shot.isNull());
        QCOMPARE(shot.width(), qRound(SCREEN_WIDTH * qApp->devicePixelRatio()));
        const QString file = QStringLiteral(VORENDAL_TEST_OUTPUT_DIR "/appearance-%1.png").arg(runName());
        QVERIFY(shot.save(file));
        qInfo("Screenshot written to %s", qPrintable(file));
    }
};

int main(int argc, char** argv) {
    QTemporaryDir home;
    if (!home.isValid()) return 1;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath(QStringLiteral("cache"))));
    // The offscreen screen is a laptop's, in device pixels: twice as many at QT_SCALE_FACTOR=2.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        const double scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                                 ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                                 : 1.0;
        const QString config = home.filePath(QStringLiteral("screens.json"));
        QFile f(config);
        const QByteArray json =
            QStringLiteral(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": %1, )"
                           R"("height": %2}]})")
                .arg(qRound(SCREEN_WIDTH * scale))
                .arg(qRound(SCREEN_HEIGHT * scale))
                .toUtf8();
        if (!f.open(QIODevice::WriteOnly) || f.write(json) < 0) return 1;
        f.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    }
    QApplication app(argc, argv);
    // The language of the system's locale, as the application picks it.
    translations::install();
    AppearanceTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_appearance.moc"
