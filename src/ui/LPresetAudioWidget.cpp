// The load and save buttons of a preset panel, and the drag-out data that writes a loop only when the drop
// target asks for it.
#include "LPresetAudioWidget.h"

#include "CardAccess.h"
#include "Dialogs.h"
#include "LController.h"
#include "LooperConnection.h"
#include "LooperHW.h"
#include "MouseButtons.h"
#include "MousePosition.h"
#include "Preset.h"
#include "UiFonts.h"
#include "VolumeDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPointer>
#include <QSlider>
#include <QUrl>
#include <QVBoxLayout>

#include <optional>
#include <utility>

namespace {

QString filled(const QString& pattern, int number) {
    QString text = pattern;
    return text.replace(QStringLiteral("{}"), QString::number(number));
}

#if defined(Q_OS_MACOS)
constexpr bool MAC_RULES = true;
#else
constexpr bool MAC_RULES = false;
#endif

} // namespace

// ---- LoadButton ----

LoopLoads& LoopLoads::instance() {
    static LoopLoads loads;
    return loads;
}

LoadButton::AudioLoader LoadButton::audioLoader;

LoadButton::LoadButton(const QString& text, Preset* preset, int loopNum, QWidget* parent)
    : QPushButton(text, parent), preset(preset), loopNum(loopNum) {
    setAcceptDrops(true);
    connect(this, &QPushButton::clicked, this, &LoadButton::loadWithQfileDialog);
}

void LoadButton::loadWithQfileDialog() {
    // The preset's title after the existing text: the dialog says which preset it loads into.
    const QString caption =
        QCoreApplication::translate("LoadButton", "%1 \u2014 %2")
            .arg(filled(QStringLiteral("Load Loop {} Audio"), loopNum), preset->presetTitle);
    const QString filter = connection.supportedAudio();
    loadLoop(Dialogs::current().openFileName(this, caption, QString(), filter));
}

void LoadButton::loadLoop(const QString& path) {
    if (path.isEmpty()) return;
    // A file that cannot be loaded (not audio, too long for the loop) is said at once, before the volume is
    // asked for. The test seam that replaces the load replaces this check too.
    if (!audioLoader && !controller.guard(QStringLiteral("Audio Load Error"), [&] {
            connection.checkLoadable(preset->presetNum, loopNum, path);
        }))
        return;
    VolumeDialog dialog;
    dialog.move(mapToGlobal(pos()));
    const int result = Dialogs::current().chooseVolume(dialog);
    const int v = dialog.volSld->value();
    if (result != QDialog::Accepted) return;
    // A volume of 0 would silence the loop entirely and has no gain in decibels: use a tiny one instead.
    const double volume = (v == 0 ? 1e-05 : double(v)) / 100.0;
    int loaded = -1;
    controller.guard(QStringLiteral("Audio Load Error"), [&] {
        // The card is ours for the whole load: the loop overviews read in the background wait.
        std::optional<CardAccess::Exclusive> holdCard;
        if (preset->parentLooper) holdCard.emplace(preset->parentLooper->cardAccess);
        if (audioLoader) {
            loaded = audioLoader(preset->presetNum, loopNum, path, preset->split, volume);
        } else {
            loaded = connection.loadAudioToSlot(preset->presetNum, loopNum, path, preset->split, std::nullopt,
                                                volume);
        }
    });
    emit accessed();
    if (loaded == 0) emit LoopLoads::instance().loaded(preset, loopNum, path, volume);
}

void LoadButton::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void LoadButton::dragMoveEvent(QDragMoveEvent* event) {
    if (event->mimeData()->hasUrls()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void LoadButton::dropEvent(QDropEvent* event) {
    event->setDropAction(Qt::CopyAction);
    const QList<QUrl> urls = event->mimeData()->urls();
    // A link that is not a local file gives an empty path, which loads nothing.
    loadLoop(urls.isEmpty() ? QString() : urls.first().toLocalFile());
    event->accept();
}

// ---- SaveMimeData ----

int SaveMimeData::requestCounter = 0;

void SaveMimeData::add_callback(Callback callback) {
    callbacks.push_back(std::move(callback));
}

bool SaveMimeData::saveDue(int requests, bool leftPressed, bool macRules) {
    return !leftPressed || (macRules && requests > 5);
}

void SaveMimeData::runDueCallbacks() const {
    ++requestCounter;
    if (!saveDue(requestCounter, MouseButtons::leftButtonPressed(), MAC_RULES)) return;
    while (!callbacks.empty()) {
        Callback callback = std::move(callbacks.front());
        callbacks.pop_front();
        callback();
        requestCounter = 0;
    }
}

const char* const SaveMimeData::LOOP_MIME_TYPE = "application/x-vorendal-loop";

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
QVariant SaveMimeData::retrieveData(const QString& mimeType, QMetaType type) const {
    if (mimeType != QLatin1String(LOOP_MIME_TYPE)) runDueCallbacks();
    return QMimeData::retrieveData(mimeType, type);
}
#else
QVariant SaveMimeData::retrieveData(const QString& mimeType, QVariant::Type type) const {
    if (mimeType != QLatin1String(LOOP_MIME_TYPE)) runDueCallbacks();
    return QMimeData::retrieveData(mimeType, type);
}
#endif

// ---- SaveButton ----

SaveButton::SaveButton(const QString& text, Preset* preset, int loopNum, QWidget* parent)
    : QPushButton(text, parent), preset(preset), loopNum(loopNum) {
    // Pressed from the keyboard (or by a screen reader), the button asks where to save: a mouse press
    // starts a drag instead, and its release never reaches the button.
    connect(this, &QPushButton::clicked, this, &SaveButton::saveWithQFileDialog);
}

void SaveButton::saveLoop(const QString& path) {
    if (path.isEmpty()) return;
    controller.guard(QStringLiteral("Save Audio Error"),
                     [&] { connection.saveAudioFromSlot(preset->presetNum, loopNum, path); });
}

void SaveButton::saveWithQFileDialog() {
    const QString caption = filled(QStringLiteral("Save Loop {} Audio"), loopNum);
    const QString proposed = preset->getLoopFileName(loopNum);
    const QString filter = connection.supportedAudio();
    saveLoop(Dialogs::current().saveFileName(this, caption, proposed, filter));
}

QString SaveButton::safeFileName(const QString& name) {
    QString safe = name;
    for (QChar& c : safe) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':')) c = QLatin1Char('_');
    }
    return safe;
}

QString SaveButton::dragFilePath() const {
    return QDir(connection.tmpdir).filePath(safeFileName(preset->getLoopFileName(loopNum)));
}

QDrag* SaveButton::prepareDrag(const QPoint& pressPos) {
    SaveMimeData::requestCounter = 0;
    const QString path = dragFilePath();

    auto* data = new SaveMimeData;
    data->setUrls({QUrl::fromLocalFile(path)});
    data->setData(QLatin1String(SaveMimeData::LOOP_MIME_TYPE), QStringLiteral("%1:%2:%3")
                                                                   .arg(QCoreApplication::applicationPid())
                                                                   .arg(preset->presetNum)
                                                                   .arg(loopNum)
                                                                   .toUtf8());
    // The drag owns its data and the button owns the drag: when another program takes the drop, its data
    // request can arrive after exec() has returned, so neither may be deleted here.
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setHotSpot(pressPos - pos());

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qWarning("Cannot create %s: %s", qUtf8Printable(path), qUtf8Printable(file.errorString()));
    }
    file.close();

    QPointer<SaveButton> self(this);
    data->add_callback([self, path] {
        if (self) self->saveLoop(path);
    });
    return drag;
}

void SaveButton::mousePressEvent(QMouseEvent* event) {
    QDrag* drag = prepareDrag(mousePosition(*event));
    QPushButton::mousePressEvent(event);
    const Qt::DropAction result = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
    if (result == Qt::MoveAction || result == Qt::CopyAction) {
        if (!MAC_RULES) QPushButton::mousePressEvent(event);
        event->accept();
    } else if (result == Qt::IgnoreAction) {
        saveWithQFileDialog();
        event->ignore();
    }
    // No release reaches the source of a drag: do not leave the button drawn as pressed.
    setDown(false);
}

// ---- LPresetAudioWidget ----

const QString LPresetAudioWidget::loadButtonString = QStringLiteral("Drop Loop {} Here");
const QString LPresetAudioWidget::saveButtonString = QStringLiteral("Drag Me For Loop {}");

LPresetAudioWidget::LPresetAudioWidget(Preset* preset, bool reducedFunctions, QWidget* parent)
    : QWidget(parent), preset(preset), reducedFunctions(reducedFunctions) {
    auto* layout = new QHBoxLayout(this);

    loadGroup = new QGroupBox(this);
    loadGroup->setMaximumWidth(170);
    auto* loadLayout = new QVBoxLayout(loadGroup);
    toLoop1Load = new LoadButton(filled(loadButtonString, 1), preset, 1, loadGroup);
    toLoop2Load = new LoadButton(filled(loadButtonString, 2), preset, 2, loadGroup);
    loadLayout->addWidget(toLoop1Load);
    loadLayout->addWidget(toLoop2Load);
    layout->addWidget(loadGroup);

    saveGroup = new QGroupBox(this);
    saveGroup->setMaximumWidth(190);
    auto* saveLayout = new QVBoxLayout(saveGroup);
    fromLoop1Save = new SaveButton(filled(saveButtonString, 1), preset, 1, saveGroup);
    fromLoop1Save->setObjectName(QStringLiteral("fromLoop1Save"));
    fromLoop2Save = new SaveButton(filled(saveButtonString, 2), preset, 2, saveGroup);
    fromLoop2Save->setObjectName(QStringLiteral("fromLoop2Save"));
    saveLayout->addWidget(fromLoop1Save);
    saveLayout->addWidget(fromLoop2Save);
    layout->addWidget(saveGroup);

    for (QPushButton* b :
         {static_cast<QPushButton*>(toLoop1Load), static_cast<QPushButton*>(toLoop2Load),
          static_cast<QPushButton*>(fromLoop1Save), static_cast<QPushButton*>(fromLoop2Save)})
        b->setFont(UiFonts::sourceCodePro());

    connect(toLoop1Load, &LoadButton::accessed, this, &LPresetAudioWidget::updateAudioWidget);
    connect(toLoop2Load, &LoadButton::accessed, this, &LPresetAudioWidget::updateAudioWidget);

    if (reducedFunctions) setEnabled(false);
}

void LPresetAudioWidget::setButtonsEnabled() {
    const bool shown = preset->presetNum != 0;
    const bool loop1Recorded = preset->loopRec[0];
    const bool loop2Recorded = preset->loopRec[1];
    toLoop1Load->setEnabled(shown && !reducedFunctions);
    toLoop2Load->setEnabled(shown && loop1Recorded && !reducedFunctions);
    fromLoop1Save->setEnabled(shown && loop1Recorded);
    fromLoop2Save->setEnabled(shown && loop2Recorded);
    // A disabled button says why.
    toLoop2Load->setToolTip(shown && !loop1Recorded && !reducedFunctions
                                ? QStringLiteral("Loop 2 needs loop 1 first: load loop 1 of this preset")
                                : QString());
    fromLoop1Save->setToolTip(shown && !loop1Recorded ? QStringLiteral("Loop 1 holds no audio yet")
                                                      : QString());
    fromLoop2Save->setToolTip(shown && !loop2Recorded ? QStringLiteral("Loop 2 holds no audio yet")
                                                      : QString());
}

void LPresetAudioWidget::updateAudioWidget() {
    toLoop1Load->setText(filled(loadButtonString, 1));
    toLoop2Load->setText(filled(loadButtonString, 2));
    setButtonsEnabled();
}
