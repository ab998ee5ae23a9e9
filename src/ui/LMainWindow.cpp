#include "LMainWindow.h"

#include "Installation.h"
#include "LController.h"
#include "LooperConnection.h"
#include "LooperHW.h"
#include "PresetBox.h"
#include "UiFonts.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QShortcut>
#include <QStatusBar>
#include <QVBoxLayout>

#include <cstdio>
#include <exception>

namespace {

QString aeroFamily = QStringLiteral("Aero");

// Adds a font file to the application; returns its first family, or an empty string.
QString addFont(const QString& relative) {
    const int id = QFontDatabase::addApplicationFont(Installation::resource_path(relative));
    if (id < 0) return QString();
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.first();
}

QBrush patternBrush() {
    return QBrush(QPixmap(Installation::resource_path(QStringLiteral("assets/Halvorn_Pattern_5.png")))
                      .scaled(719, 521, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace

QString LMainWindow::productFontFamily() {
    return aeroFamily;
}

LMainWindow::LMainWindow(LooperHW* looper, QWidget* parent) : QMainWindow(parent), looper(looper) {
    controller.setMainWindow(this);

    const QString aero = addFont(QStringLiteral("assets/Aero.ttf"));
    if (!aero.isEmpty()) aeroFamily = aero;
    addFont(QStringLiteral("assets/SourceCodePro-Regular.ttf"));

    controller.setModel(looper);

    setCentralWidget(buildCentralWidget());

    unsigned version = looper->versionNum;
    try {
        version = looper->looperData->getVersionNum();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Could not read the firmware version from the card: %s\n", e.what());
    }
    statusBar()->showMessage(QStringLiteral("FW Version: %1").arg(version));
#if !defined(Q_OS_MACOS)
    statusBar()->setStyleSheet(QStringLiteral("color: white;"));
#endif

    setFont(UiFonts::sourceCodePro());
    setGeometry(100, 200, 1010, 800);
    setWindowTitle(QStringLiteral("Vorendal 3"));

    exitActionSC = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Q")), this);
    connect(exitActionSC, &QShortcut::activated, this, &QWidget::close);
    errorCodesSC = new QShortcut(QKeySequence(QStringLiteral("Ctrl+E")), this);
    connect(errorCodesSC, &QShortcut::activated, this, &LMainWindow::displayErrorCodes);

    QPalette pal = palette();
    pal.setBrush(QPalette::Window, patternBrush());
    setPalette(pal);

    show();
}

QWidget* LMainWindow::buildCentralWidget() {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    QPalette pal = central->palette();
    pal.setBrush(QPalette::Window, patternBrush());
    central->setPalette(pal);

    auto* header = new QGridLayout;
    logo = new QLabel(central);
    logo->setPixmap(QPixmap(Installation::resource_path(QStringLiteral("assets/Halvorn_logo-02.png")))
                        .scaledToHeight(50, Qt::SmoothTransformation));
    logo->setStyleSheet(QStringLiteral("padding-right: 30px;padding-bottom: 5px;"));
    header->addWidget(logo, 0, 0);

    product = new QLabel(QStringLiteral("VORENDAL 3"), central);
    product->setAlignment(Qt::AlignCenter);
    product->setFont(QFont(aeroFamily, 30));
    product->setStyleSheet(QStringLiteral("color: white;"));
    // Vertical centring alone: the text sits at the left of its cell.
    product->setAlignment(Qt::AlignVCenter);
    header->addWidget(product, 0, 1);
    header->setColumnStretch(1, 150);
    layout->addLayout(header);

    scrollArea = new QScrollArea(central);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setWidgetResizable(true);
    scrollArea->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    // The panels sit on the dark pattern: their own texts (group titles, labels) are drawn light.
    QPalette contentPalette = content->palette();
    contentPalette.setColor(QPalette::WindowText, QColor(0xE6, 0xE6, 0xE6));
    content->setPalette(contentPalette);
    auto* column = new QVBoxLayout(content);
    for (const auto& preset : looper->Presets) {
        if (preset->presetNum < 1) continue;
        auto* box = new PresetBox(preset.get(), content);
        presetBoxes.push_back(box);
        column->addWidget(box, 0);
    }
    // Spare height stays below the last panel instead of stretching the panels apart.
    column->addStretch(1);
    scrollArea->setWidget(content);
    layout->addWidget(scrollArea);
    return central;
}

void LMainWindow::displayErrorCodes() {
    controller.createPopup(
        QStringLiteral("Error Codes:"),
        QString::asprintf("The last recorded Error Code was %d.\n\nThe current Mirror Shuffle is %d.",
                          int(looper->ErrorCode), int(looper->MirrorShuffle)));
}

void LMainWindow::closeEvent(QCloseEvent* event) {
    try {
        connection.closeLooper();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Closing the looper card failed: %s\n", e.what());
    }
    event->accept();
}
