// The main window: its chrome (menus, fonts, placement on the screen), its column of preset panels and the
// loop overviews that fill them in. The card-wide flows it offers live in BackupFlow and PresetArrangeFlow.
#include "LMainWindow.h"

#include "BackupFlow.h"
#include "CardCheckFlow.h"
#include "HistoryFlow.h"
#include "Installation.h"
#include "LController.h"
#include "LPresetAudioWidget.h"
#include "LibraryPane.h"
#include "LoopOverviewWidget.h"
#include "LooperConnection.h"
#include "LooperHW.h"
#include "OverviewCache.h"
#include "OverviewReading.h"
#include "OverviewWorker.h"
#include "PlayButton.h"
#include "Preset.h"
#include "PresetActions.h"
#include "PresetArrangeFlow.h"
#include "PresetBox.h"
#include "PreviewPlayer.h"
#include "SetlistFlow.h"
#include "TempoQuestion.h"
#include "UiColours.h"
#include "UiFonts.h"
#include "UiImages.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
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
    return UiImages::tile(QStringLiteral("Halvorn_Pattern_5"), QSize(719, 521));
}

} // namespace

const QRect LMainWindow::WANTED_GEOMETRY(100, 200, 1010, 800);
const char* const LMainWindow::VERIFY_SETTING = "verifyWrites";

QString LMainWindow::productFontFamily() {
    return aeroFamily;
}

QRect LMainWindow::placeWithin(const QRect& wanted, const QRect& available, const QMargins& frame) {
    if (!available.isValid()) return wanted;
    const QRect area = available.marginsRemoved(frame);
    if (area.contains(wanted)) return wanted;
    const QSize size = wanted.size().boundedTo(area.size().expandedTo(QSize(1, 1)));
    const int x = std::clamp(wanted.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width()));
    const int y = std::clamp(wanted.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height()));
    return QRect(QPoint(x, y), size);
}

LMainWindow::LMainWindow(LooperHW* looper, QWidget* parent)
    : QMainWindow(parent), looper(looper), backup_(std::make_unique<BackupFlow>(*this)),
      arrange_(std::make_unique<PresetArrangeFlow>(*this)) {
    controller.setMainWindow(this);
    // Before any control is made: each takes the look as it is polished.
    UiColours::useDisabledLook();

    const QString aero = addFont(QStringLiteral("assets/Aero.ttf"));
    if (!aero.isEmpty()) aeroFamily = aero;
    addFont(QStringLiteral("assets/SourceCodePro-Regular.ttf"));

    controller.setModel(looper);

    setCentralWidget(buildCentralWidget());
    buildMenus();
    addPlayButtons();

    unsigned version = looper->versionNum;
    try {
        version = looper->looperData->getVersionNum();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Could not read the firmware version from the card: %s\n", e.what());
    }
    const QString firmware = tr("FW Version: %1").arg(version);
    statusBar()->showMessage(firmware);
    // A menu's status tip or a passing message takes the status bar for a while; the firmware version comes
    // back when it is cleared.
    connect(statusBar(), &QStatusBar::messageChanged, this, [this, firmware](const QString& message) {
        if (message.isEmpty()) statusBar()->showMessage(firmware);
    });
#if !defined(Q_OS_MACOS)
    statusBar()->setStyleSheet(QStringLiteral("color: white;"));
#endif

    setFont(UiFonts::sourceCodePro());
    placeOnScreen();
    card = CardIdentity::of(*looper);
    setWindowTitle(QStringLiteral("Vorendal 3 ") + QChar(0x2014) + QLatin1Char(' ') + card.name);

    exitActionSC = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Q")), this);
    connect(exitActionSC, &QShortcut::activated, this, &QWidget::close);
    errorCodesSC = new QShortcut(QKeySequence(QStringLiteral("Ctrl+E")), this);
    connect(errorCodesSC, &QShortcut::activated, this, &LMainWindow::displayErrorCodes);

    QPalette pal = palette();
    pal.setBrush(QPalette::Window, patternBrush());
    setPalette(pal);

    startOverviews();
    show();
}

LMainWindow::~LMainWindow() {
    // It answers focus changes with the flows below, which go before the window's children.
    delete presetActions;
    presetActions = nullptr;
}

void LMainWindow::placeOnScreen() {
    QScreen* screen = QGuiApplication::screenAt(WANTED_GEOMETRY.center());
    if (!screen) screen = QGuiApplication::primaryScreen();
    // Before the window is shown its decoration is unknown: leave room for a title bar when it has to shrink.
    const QMargins decoration(0, 32, 0, 0);
    const QRect available = screen ? screen->availableGeometry() : QRect();
    const QRect plain = placeWithin(WANTED_GEOMETRY, available);
    setGeometry(plain == WANTED_GEOMETRY ? plain : placeWithin(WANTED_GEOMETRY, available, decoration));
}

PresetBox* LMainWindow::boxOf(int presetNum) const {
    for (PresetBox* box : presetBoxes)
        if (box->preset->presetNum == presetNum) return box;
    return nullptr;
}

void LMainWindow::startOverviews() {
    LooperDisk& disk = *looper->looperData;
    worker_ = std::make_unique<OverviewWorker>(disk, looper->cardAccess,
                                               OverviewCache(OverviewCache::defaultDirectory(), card.key),
                                               LoopOverviewWidget::COLUMNS);
    connect(worker_.get(), &OverviewWorker::overviewReady, this, &LMainWindow::showOverview);
    // A load hands over the overview of what it wrote: the loop is not read again to show it.
    connection.overviewColumns = LoopOverviewWidget::COLUMNS;
    // The hand-over outlives no window: a window made later replaces it, and one that has gone is not called.
    QPointer<LMainWindow> self(this);
    connection.loopOverviewBuilt = [self](int slot, int loop, const LoopOverview& overview) {
        if (self && connection.looper == self->looper) self->setOverview(slot, loop, overview);
    };
    watchPanels();
}

void LMainWindow::watchPanels() {
    LooperDisk& disk = *looper->looperData;
    for (PresetBox* box : presetBoxes) {
        const int slot = box->preset->presetNum;
        connect(box->preset, &Preset::audioAboutToChange, box,
                [this, box](int loopIndex) { loopsAboutToChange(box, loopIndex); });
        connect(box->preset, &Preset::audioChanged, box,
                [this, box](int loopIndex) { refreshLoops(box, loopIndex); });

        for (int i = 0; i < 2; ++i) {
            if (box->loopOverviews[std::size_t(i)]->state() == LoopOverviewWidget::State::Empty) continue;
            // Kept from an earlier run for the header on the card now: shown before the window opens. Only
            // the header sector is read here; the audio is read in the background.
            try {
                const LoopOnCard onCard = readLoopOnCard(disk, std::size_t(slot), i + 1);
                if (onCard.holdsAudio) {
                    if (auto kept = worker_->cache().find(slot, i + 1, worker_->columns(),
                                                          onCard.headerChecksum, onCard.frames)) {
                        box->loopOverviews[std::size_t(i)]->showOverview(*kept);
                        continue;
                    }
                }
            } catch (const std::exception& e) {
                std::fprintf(stderr, "Could not read the header of preset %d: %s\n", slot, e.what());
            }
            worker_->request(slot, i + 1);
        }
    }
}

void LMainWindow::addPlayButtons() {
    if (!player) {
        player = new PreviewPlayer(this);
        connect(player, &PreviewPlayer::failed, this,
                [](const QString& message) { controller.createPopup(tr("Preview"), message); });
    }
    for (PresetBox* box : presetBoxes)
        for (int i = 0; i < 2; ++i)
            box->loopOverviews[std::size_t(i)]->setPlayButton(new PlayButton(*player, *box->preset, i + 1));
    // The play buttons came last: without this, Tab would reach them only after the last panel.
    orderTabs();
}

void LMainWindow::orderTabs() {
    // The control that has the keyboard focus is framed in the titles' green, which stands out on the dark
    // pattern where the style's own thin focus line does not. Only the focused look is styled.
    static const QString focusFrame =
        QStringLiteral("QPushButton:focus, QToolButton:focus, QAbstractSpinBox:focus {"
                       " border: 2px solid #91CA64; border-radius: 3px; background: #F0F0F0; color: black; }"
                       "QPushButton:focus { padding: 2px 6px; }");
    QWidget* previous = nullptr;
    for (PresetBox* box : presetBoxes)
        for (QWidget* w : box->readingOrder()) {
            w->setStyleSheet(focusFrame);
            if (previous) QWidget::setTabOrder(previous, w);
            previous = w;
        }
}

void LMainWindow::showOverview(int slot, int loop, const LoopOverview& overview) {
    PresetBox* box = boxOf(slot);
    if (!box || loop < 1 || loop > 2) return;
    box->loopOverviews[std::size_t(loop - 1)]->showOverview(overview);
}

void LMainWindow::setOverview(int slot, int loop, const LoopOverview& overview) {
    showOverview(slot, loop, overview);
    if (worker_ && boxOf(slot) && (loop == 1 || loop == 2)) worker_->adopt(slot, loop, overview);
}

void LMainWindow::loopsAboutToChange(PresetBox* box, int loopIndex) {
    if (!worker_) return;
    const int slot = box->preset->presetNum;
    if (loopIndex < 0) {
        worker_->cancelSlot(slot);
    } else {
        worker_->cancel(slot, loopIndex + 1);
    }
}

void LMainWindow::refreshLoops(PresetBox* box, int loopIndex) {
    if (!worker_) return;
    const int slot = box->preset->presetNum;
    // A load does not always announce itself: the buttons look at the preset again.
    for (PlayButton* button : box->findChildren<PlayButton*>())
        button->updateState();
    for (int i = 0; i < 2; ++i) {
        if (loopIndex >= 0 && i != loopIndex) continue;
        box->showLoopFromPreset(i);
        if (box->loopOverviews[std::size_t(i)]->state() == LoopOverviewWidget::State::Empty) {
            worker_->cancel(slot, i + 1);
        } else {
            worker_->request(slot, i + 1);
        }
    }
    // The other loop is unchanged but its slot header is not: keep its overview under the new header, so
    // the next run need not read it again.
    if (loopIndex == 0 || loopIndex == 1) {
        LoopOverviewWidget* other = box->loopOverviews[std::size_t(1 - loopIndex)];
        if (other->state() == LoopOverviewWidget::State::Ready)
            worker_->adopt(slot, 2 - loopIndex, other->overview());
    }
}

QWidget* LMainWindow::buildCentralWidget() {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    QPalette pal = central->palette();
    pal.setBrush(QPalette::Window, patternBrush());
    central->setPalette(pal);

    auto* header = new QGridLayout;
    logo = new QLabel(central);
    logo->setPixmap(UiImages::sized(QStringLiteral("Halvorn_logo-02"), QSize(0, 50)));
    logo->setStyleSheet(QStringLiteral("padding-right: 30px;padding-bottom: 5px;"));
    logo->setAccessibleName(tr("Halvorn logo"));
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
    // A window narrower than the panels scrolls sideways rather than cutting their right side off.
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollArea->setWidgetResizable(true);
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setWidget(buildPanelColumn());
    layout->addWidget(scrollArea);
    return central;
}

QWidget* LMainWindow::buildPanelColumn() {
    auto* content = new QWidget;
    // The panels sit on the dark pattern: their own texts (group titles, labels) are drawn light.
    QPalette contentPalette = content->palette();
    UiColours::onDarkPattern(contentPalette);
    content->setPalette(contentPalette);
    auto* column = new QVBoxLayout(content);
    for (const auto& preset : looper->Presets) {
        if (preset->presetNum < 1) continue;
        auto* box = new PresetBox(preset.get(), content);
        presetBoxes.push_back(box);
        // Queued: the window's answer rebuilds the panels, the sending one included.
        connect(box, &PresetBox::exportRequested, this, &LMainWindow::exportPreset, Qt::QueuedConnection);
        connect(
            box, &PresetBox::importRequested, this,
            [this](int number, const QString& file) {
                arrange_->whenNoDrag([this, number, file] { importPreset(number, file); });
            },
            Qt::QueuedConnection);
        connect(
            box, &PresetBox::presetDropped, this,
            [this](int from, int to) { arrange_->whenNoDrag([this, from, to] { arrangePreset(from, to); }); },
            Qt::QueuedConnection);
        column->addWidget(box, 0);
    }
    // Spare height stays below the last panel instead of stretching the panels apart.
    column->addStretch(1);
    return content;
}

void LMainWindow::rebuildPanels() {
    // The view stays where it was, and the keyboard focus on the same control of the same preset.
    const int vertical = scrollArea->verticalScrollBar()->value();
    const int horizontal = scrollArea->horizontalScrollBar()->value();
    int focusPreset = 0, focusIndex = -1;
    // The window's own focus widget: a progress dialog may have the application's focus now.
    if (QWidget* focus = focusWidget())
        for (PresetBox* box : presetBoxes)
            if (box->isAncestorOf(focus)) {
                focusPreset = box->preset->presetNum;
                focusIndex = int(box->readingOrder().indexOf(focus));
            }
    if (worker_) worker_->cancelAll();
    // A preview plays from a panel that is about to go.
    if (player) player->stop();
    // The old column, its panels and their connections go first, so re-reading the presets below reaches
    // only the new ones.
    presetBoxes.clear();
    delete scrollArea->takeWidget();
    for (const auto& preset : looper->Presets) {
        if (preset->presetNum < 1) continue;
        try {
            preset->reloadFromCard();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "Could not read preset %d again: %s\n", preset->presetNum, e.what());
        }
    }
    scrollArea->setWidget(buildPanelColumn());
    addPlayButtons();
    if (worker_) watchPanels();
    if (QLayout* layout = scrollArea->widget()->layout()) layout->activate();
    scrollArea->verticalScrollBar()->setValue(vertical);
    scrollArea->horizontalScrollBar()->setValue(horizontal);
    if (PresetBox* box = focusPreset ? boxOf(focusPreset) : nullptr) {
        const QList<QWidget*> order = box->readingOrder();
        QWidget* focus = order.value(focusIndex);
        if (!focus || !focus->isEnabled())
            for (QWidget* w : order)
                if (w->isEnabled()) {
                    focus = w;
                    break;
                }
        if (focus) focus->setFocus(Qt::OtherFocusReason);
    }
}

void LMainWindow::closeWhenIdle() {
    if (looper && looper->cardAccess.held()) {
        QTimer::singleShot(100, this, &LMainWindow::closeWhenIdle);
        return;
    }
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != this) {
        modal->close();
        QTimer::singleShot(0, this, &LMainWindow::closeWhenIdle);
        return;
    }
    close();
}

void LMainWindow::buildMenus() {
    // The menu bar sits on the dark pattern too: its titles are drawn light.
    QPalette barPalette = menuBar()->palette();
    barPalette.setColor(QPalette::ButtonText, UiColours::LIGHT_TEXT);
    barPalette.setColor(QPalette::WindowText, UiColours::LIGHT_TEXT);
    menuBar()->setPalette(barPalette);
    QMenu* file = menuBar()->addMenu(tr("&File"));
    backUpAction = file->addAction(tr("&Back Up Card..."), this, &LMainWindow::backUpCard);
    restoreAction = file->addAction(tr("&Restore Card..."), this, &LMainWindow::restoreCard);
    file->addSeparator();
    verifyAction = file->addAction(tr("&Verify After Writing"));
    verifyAction->setCheckable(true);
    verifyAction->setToolTip(
        tr("Read every loop back from the card after writing it and compare it with what was written"));
    verifyAction->setChecked(QSettings().value(QLatin1String(VERIFY_SETTING), true).toBool());
    connection.verifyWrites = verifyAction->isChecked();
    connect(verifyAction, &QAction::toggled, this, [](bool on) {
        connection.verifyWrites = on;
        QSettings().setValue(QLatin1String(VERIFY_SETTING), on);
    });
    // The card's history (undo, redo, the history window) and the card check.
    // One Edit menu, which the history and the preset entries share.
    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    historyFlow = std::make_unique<HistoryFlow>(*this);
    historyFlow->addMenuEntries(*edit);
    presetActions = new PresetActions(*this);
    presetActions->addMenuEntries(*menuBar(), *edit);
    cardCheck = std::make_unique<CardCheckFlow>(*this);
    cardCheck->addMenuEntry(*file, restoreAction);
    // Setlists: presets filled from a file in one go, or the card written out as one.
    setlists = std::make_unique<SetlistFlow>(*this);
    file->addSeparator();
    file->addAction(tr("&Apply Setlist..."), this, [this] { setlists->applySetlist(); });
    file->addAction(tr("E&xport Setlist..."), this, [this] { setlists->exportSetlist(); });
    tempoQuestion = std::make_unique<TempoQuestion>(*this);
    connect(&LoopLoads::instance(), &LoopLoads::loaded, tempoQuestion.get(),
            [this](Preset* preset, int loop, const QString& path, double volume) {
                if (preset && preset->parentLooper == looper)
                    tempoQuestion->loopLoaded(preset, loop, path, volume);
            });
    libraryPane = new LibraryPane(*this);
    // Below the panels: they keep their whole width, and the column of panels scrolls anyway.
    addDockWidget(Qt::BottomDockWidgetArea, libraryPane);
    menuBar()->addMenu(tr("&View"))->addAction(libraryPane->toggleViewAction());

    // Quitting from the keyboard (Ctrl+Q) takes the window's own way out, which waits for a card operation.
    file->addSeparator();
    QAction* quit = file->addAction(tr("&Quit"));
    quit->setShortcut(QKeySequence::Quit);
    quit->setMenuRole(QAction::QuitRole);
    connect(quit, &QAction::triggered, this, &QWidget::close);
    QAction* about = menuBar()->addMenu(tr("&Help"))->addAction(tr("&About Vorendal"));
    about->setMenuRole(QAction::AboutRole);
    connect(about, &QAction::triggered, this, &LMainWindow::showAbout);
}

QString LMainWindow::aboutText() {
    return tr("Vorendal %1\n\n"
              "Manages the presets and loops of a Vorendal looper pedal's card.\n\n"
              "Fonts: Orbitron (installed as Aero) and Source Code Pro, each under the SIL Open Font "
              "License "
              "1.1; their licence files are installed beside them.\n\n"
              "Libraries: Qt (LGPL 3), libsndfile (LGPL 2.1), xmlrpc-c (BSD), libzip (BSD), SQLite (public "
              "domain), FLAC (BSD), xxHash (BSD), OpenSSL (Apache 2.0), toml++ (MIT), aubio (GPL 3), "
              "libudev "
              "(LGPL 2.1). SoX (GPL 2) converts audio as a program of its own.")
        .arg(QStringLiteral(VORENDAL_VERSION));
}

void LMainWindow::showAbout() {
    // Not modal: nothing waits for it.
    auto* box =
        new QMessageBox(QMessageBox::Information, tr("&About Vorendal"), aboutText(), QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("aboutBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

void LMainWindow::backUpCard() {
    backup_->backUpCard();
}

void LMainWindow::restoreCard() {
    backup_->restoreCard();
}

void LMainWindow::exportPreset(int number) {
    arrange_->exportPreset(number);
}

void LMainWindow::importPreset(int number, const QString& file) {
    arrange_->importPreset(number, file);
}

void LMainWindow::arrangePreset(int from, int to) {
    arrange_->arrangePreset(from, to);
}

void LMainWindow::displayErrorCodes() {
    controller.createPopup(tr("Error Codes:"),
                           tr("The last recorded Error Code was %1.\n\nThe current Mirror Shuffle is %2.")
                               .arg(int(looper->ErrorCode))
                               .arg(int(looper->MirrorShuffle)));
}

void LMainWindow::closeEvent(QCloseEvent* event) {
    // The preview's output and the overview reader stop before the card closes under them.
    if (player) player->stop();
    worker_.reset();
    if (historyFlow) historyFlow->stop();
    try {
        connection.closeLooper();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Closing the looper card failed: %s\n", e.what());
    }
    event->accept();
}
