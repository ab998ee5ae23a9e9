// A preset's panel in the main window: its controls, renaming its title in place, its context menu and a
// preset dragged by its title onto another panel.
#include "PresetBox.h"

#include "AccessibleNames.h"
#include "CardRules.h"
#include "Dialogs.h"
#include "LController.h"
#include "LPresetAudioWidget.h"
#include "LSpinBox.h"
#include "Log.h"
#include "LoopOverviewWidget.h"
#include "LooperHW.h"
#include "MeasureMidi.h"
#include "MousePosition.h"
#include "PlayButton.h"
#include "Preset.h"
#include "PresetFile.h"
#include "UiFonts.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QUrl>
#include <QVBoxLayout>
#include <QValidator>

#include <algorithm>

// Builds the panel of one preset and turns clicks, keys and drops on it into renames, erases,
// loads and requests to the window. The group box and the title editor pass their events through
// eventFilter(), which starts a title drag and opens or cancels the rename editor. Dropped presets
// and preset files are just announced by signals, while dropped audio goes straight to the load
// buttons. After a rename or a reload, showTitle() reads the title back from the preset and renews
// the accessible names. The static dragging flag is shared by all panels.
const char* const PresetBox::PRESET_MIME_TYPE = "application/x-vorendal-preset";
// True while startPresetDrag() is inside the drag's exec(). PresetArrangeFlow::whenNoDrag() waits
// for it to become false.
bool PresetBox::dragging = false;

namespace {

// The editor takes what the card keeps of a title, 16 bytes of UTF-8, and no more: a character that would not
// fit is refused as it is typed (or pasted), never cut off later.
class TitleValidator : public QValidator {
  public:
    using QValidator::QValidator;
    // Bytes are counted, not characters: with a limit of 16, sixteen plain letters fit but just
    // eight "é", which take two bytes each. Returning Invalid and not Intermediate is what makes
    // the line edit refuse the change.
    State validate(QString& input, int&) const override {
        return input.toUtf8().size() <= cardrules::MAX_TITLE_BYTES ? Acceptable : Invalid;
    }
};

} // namespace

PresetBox::PresetBox(Preset* preset, QWidget* parent) : QWidget(parent), preset(preset) {
    grid = new QGridLayout(this);
    group = new QGroupBox(preset->presetTitle.toUpper(), this);
    // Gives the group box its normal style sheet from the start, the same one that returns when a
    // drag leaves.
    setDropHighlight(false);
#if defined(Q_OS_MACOS)
    group->setFont(QFont(UiFonts::SOURCE_CODE_PRO, 18));
#else
    group->setFont(QFont(UiFonts::SOURCE_CODE_PRO, 12));
#endif
    grid->addWidget(group);
    column = new QVBoxLayout(group);
    row = new QHBoxLayout;
    column->addLayout(row);

    audioWidget = new LPresetAudioWidget(preset, false, group);
    row->addWidget(audioWidget);
    audioWidget->setButtonsEnabled();

    measureMidi = new MeasureMidi(preset, 6, false, group);
    // As narrow as before, unless a translation's titles need more.
    measureMidi->setMaximumWidth(std::max(350, measureMidi->minimumSizeHint().width()));
    row->addWidget(measureMidi);

    eraseButton = new QPushButton(tr("Erase Audio %1").arg(preset->presetNum), group);
    eraseButton->setFont(UiFonts::sourceCodePro());
    // As narrow as before, unless a translation's text needs more.
    eraseButton->setMaximumWidth(std::max(130, eraseButton->sizeHint().width()));
    row->addWidget(eraseButton);

    overviewRow = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        // The array index counts from 0 and the widget's loop number from 1.
        loopOverviews[std::size_t(i)] = new LoopOverviewWidget(i + 1, group);
        overviewRow->addWidget(loopOverviews[std::size_t(i)]);
        showLoopFromPreset(i);
    }
    overviewRow->addStretch(1);
    column->addLayout(overviewRow);

    // The editor is a child of the group box but in none of its layouts, so beginRename() is free
    // to place it over the title.
    titleEditor = new QLineEdit(group);
    titleEditor->setObjectName(QStringLiteral("titleEditor"));
    titleEditor->setValidator(new TitleValidator(titleEditor));
    titleEditor->setFont(group->font());
    titleEditor->hide();
    titleEditor->installEventFilter(this);
    // The title is drawn by the group box itself and is no widget of its own, so presses on it are
    // caught by filtering the group box's events.
    group->installEventFilter(this);
    setAcceptDrops(true);
    connect(titleEditor, &QLineEdit::returnPressed, this, [this] { finishRename(true); });
    // Enter emits returnPressed and then editingFinished. The first has hidden the editor by the
    // time the second arrives, and the visibility test keeps the rename from running twice.
    connect(titleEditor, &QLineEdit::editingFinished, this, [this] {
        // Focus moving away keeps what was typed, as Enter does.
        if (titleEditor->isVisible()) finishRename(true);
    });

    // The erase first, then the buttons are re-evaluated whatever the answer was.
    connect(eraseButton, &QPushButton::clicked, this, &PresetBox::erasePresetAudio);
    // Qt calls slots in the order they were connected. Connected before the erase, this one would
    // read the state from before it.
    connect(eraseButton, &QPushButton::clicked, audioWidget, &LPresetAudioWidget::updateAudioWidget);
    // Read again from the card: the title and the buttons follow (the MIDI settings and the overviews
    // follow by themselves).
    connect(preset, &Preset::reloaded, this, [this] {
        showTitle();
        audioWidget->updateAudioWidget();
    });
    // Has to come after the child widgets are created, since it uses them without null checks.
    updateAccessibleNames();
}

void PresetBox::showTitle() {
    group->setTitle(accessiblenames::panelTitle(*preset));
    updateAccessibleNames();
}

void PresetBox::updateAccessibleNames() {
    namespace names = accessiblenames;
    const QString title = names::panelTitle(*preset);
    const int n = preset->presetNum;
    group->setAccessibleName(names::presetPanel(n, title));
    audioWidget->toLoop1Load->setAccessibleName(names::loadButton(title, 1));
    audioWidget->toLoop2Load->setAccessibleName(names::loadButton(title, 2));
    audioWidget->fromLoop1Save->setAccessibleName(names::saveButton(title, 1));
    audioWidget->fromLoop2Save->setAccessibleName(names::saveButton(title, 2));
    eraseButton->setAccessibleName(names::eraseButton(title));
    measureMidi->measuresIn->setAccessibleName(names::measures(title));
    measureMidi->beatsIn->setAccessibleName(names::beatsPerMeasure(title));
    measureMidi->primaryBeat->setAccessibleName(names::beatUnit(title));
    titleEditor->setAccessibleName(names::titleEditor(n));
    for (LoopOverviewWidget* strip : loopOverviews) {
        strip->setSubject(title);
        // A strip that holds no PlayButton gives null here and is passed over.
        if (auto* play = qobject_cast<PlayButton*>(strip->playButton())) play->updateState();
    }
}

// Loads, saves, MIDI settings, erase, then the play buttons. The list has eight widgets, plus one
// for each strip that has a play button.
QList<QWidget*> PresetBox::readingOrder() const {
    QList<QWidget*> order{audioWidget->toLoop1Load,   audioWidget->toLoop2Load,
                          audioWidget->fromLoop1Save, audioWidget->fromLoop2Save,
                          measureMidi->measuresIn,    measureMidi->beatsIn,
                          measureMidi->primaryBeat,   eraseButton};
    for (LoopOverviewWidget* strip : loopOverviews)
        if (strip->playButton()) order << strip->playButton();
    return order;
}

void PresetBox::setDropHighlight(bool on) {
    // Remembered so that dragMoveEvent() can tell whether the frame has to change.
    dropHighlighted_ = on;
    // The green of the titles frames a panel that takes the drag; otherwise the panel has no frame.
    group->setStyleSheet(on ? QStringLiteral("QGroupBox:title {color: #91CA64;}"
                                             "QGroupBox { border: 2px solid #91CA64; border-radius: 4px;}")
                            : QStringLiteral("QGroupBox:title {color: #91CA64;}QGroupBox { border: 0px;}"));
}

QRect PresetBox::titleRect() const {
    return titleRectOf(*group);
}

// Describes the group box to its style and asks where the label goes, so the result follows the
// style, the alignment and the length of the title. The rectangle is in the group box's own
// coordinates.
QRect PresetBox::titleRectOf(const QGroupBox& group) {
    QStyleOptionGroupBox option;
    option.initFrom(&group);
    option.text = group.title();
    option.subControls = QStyle::SC_GroupBoxLabel;
    option.lineWidth = 1;
    option.textAlignment = group.alignment();
    return group.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &group);
}

void PresetBox::beginRename() {
    // Numbers below 1 cannot be renamed; the same limit applies to dragging the title and to
    // accepting drops.
    if (preset->presetNum < 1) return;
    const QRect title = titleRect();
    titleEditor->setText(preset->presetTitle);
    // The title's rectangle can be used as it is, because the editor is a child of the same group
    // box. The width leaves room for typing: a title 100 pixels wide gets an editor of 220, one of
    // 200 gets 280. The top is kept from going above the panel's edge.
    titleEditor->setGeometry(title.x(), std::max(0, title.y() - 2), std::max(title.width() + 80, 220),
                             titleEditor->sizeHint().height());
    titleEditor->show();
    titleEditor->raise();
    titleEditor->selectAll();
    titleEditor->setFocus(Qt::OtherFocusReason);
}

void PresetBox::finishRename(bool accept) {
    // Enter, Escape and a loss of focus can follow one another for the same edit; the one that
    // hides the editor ends it.
    if (!titleEditor->isVisible()) return;
    const QString text = titleEditor->text().trimmed();
    // Hidden before the rename, so that whatever the rename sets off finds the edit already
    // closed.
    titleEditor->hide();
    // The trimmed text is compared, so adding just spaces around Blues writes nothing.
    if (accept && text != preset->presetTitle) renamePreset(text);
}

void PresetBox::renamePreset(const QString& title) {
    controller.guard(tr("Problem Saving Settings"), [&] { preset->setPresetTitle(title); });
    // Takes the title from the preset and not from the argument, so the panel shows what the
    // preset holds after the attempt.
    showTitle();
}

// The menu belongs to the given parent, or to the panel when there is none. A caller that wants it
// gone sooner has to see to that, as contextMenuEvent() does.
QMenu* PresetBox::contextMenu(QWidget* parent) {
    auto* menu = new QMenu(parent ? parent : this);
    QAction* rename = menu->addAction(tr("&Rename Preset..."));
    rename->setObjectName(QStringLiteral("renameAction"));
    connect(rename, &QAction::triggered, this, &PresetBox::beginRename);
    menu->addSeparator();
    QAction* exportPreset = menu->addAction(tr("E&xport Preset..."));
    exportPreset->setObjectName(QStringLiteral("exportAction"));
    connect(exportPreset, &QAction::triggered, this, [this] { emit exportRequested(preset->presetNum); });
    QAction* importPreset = menu->addAction(tr("&Import Preset..."));
    importPreset->setObjectName(QStringLiteral("importAction"));
    connect(importPreset, &QAction::triggered, this,
            [this] { emit importRequested(preset->presetNum, QString()); });
    return menu;
}

void PresetBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = contextMenu();
    // popup() returns while the menu is still open, so the menu cannot be a local object. It
    // deletes itself on closing; otherwise one more would stay with the panel after each right
    // click.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

// The payload is the process id and the preset number, such as "4242:7". The caller owns the
// returned object.
QMimeData* PresetBox::presetMimeData() const {
    auto* mime = new QMimeData;
    mime->setData(
        QString::fromLatin1(PRESET_MIME_TYPE),
        QStringLiteral("%1:%2").arg(QCoreApplication::applicationPid()).arg(preset->presetNum).toLatin1());
    return mime;
}

// Returns the number of the dragged preset, or -1 when this panel cannot take it. "4242:7" gives 7
// on panel 3 of process 4242, but -1 on panel 7 and in any other process, where the number would
// mean a preset of another window's card.
int PresetBox::droppedPreset(const QMimeData* mime) const {
    if (!mime || !mime->hasFormat(QString::fromLatin1(PRESET_MIME_TYPE))) return -1;
    const QList<QByteArray> parts = mime->data(QString::fromLatin1(PRESET_MIME_TYPE)).split(':');
    if (parts.size() != 2 || parts[0].toLongLong() != QCoreApplication::applicationPid()) return -1;
    bool ok = false;
    const int from = parts[1].toInt(&ok);
    // The upper end is not checked here; PresetArrangeFlow::arrangeable() compares the number with
    // the card's list.
    return ok && from >= 1 && from != preset->presetNum ? from : -1;
}

// Gives the path if exactly one local file with the preset extension is dropped, in upper or lower
// case, and an empty string otherwise.
QString PresetBox::droppedPresetFile(const QMimeData* mime) {
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1) return {};
    const QUrl url = mime->urls().front();
    if (!url.isLocalFile()) return {};
    const QString path = url.toLocalFile();
    return QFileInfo(path).suffix().compare(QString::fromLatin1(PresetFile::EXTENSION),
                                            Qt::CaseInsensitive) == 0
               ? path
               : QString();
}

// Returns at most two paths, one for each loop; further files are ignored. A single preset file is
// left to droppedPresetFile(), so one drop is not taken both ways.
QStringList PresetBox::droppedAudioFiles(const QMimeData* mime) {
    QStringList files;
    // A loop dragged out of a panel goes to a load button, not to the panel as a whole.
    if (!mime || !mime->hasUrls() || mime->hasFormat(QLatin1String(SaveMimeData::LOOP_MIME_TYPE)) ||
        !droppedPresetFile(mime).isEmpty())
        return files;
    for (const QUrl& url : mime->urls())
        if (url.isLocalFile() && files.size() < 2) files << url.toLocalFile();
    return files;
}

// A preset or a preset file can land on a panel whatever it holds, but audio needs loop 1's load
// button to be enabled, since the first file goes there.
bool PresetBox::acceptsDrop(const QMimeData* mime) const {
    return preset->presetNum >= 1 &&
           (droppedPreset(mime) >= 1 || !droppedPresetFile(mime).isEmpty() ||
            (!droppedAudioFiles(mime).isEmpty() && audioWidget && audioWidget->toLoop1Load->isEnabled()));
}

void PresetBox::dragEnterEvent(QDragEnterEvent* event) {
    const bool accepted = acceptsDrop(event->mimeData());
    if (accepted) event->acceptProposedAction();
    setDropHighlight(accepted);
}

void PresetBox::dragMoveEvent(QDragMoveEvent* event) {
    const bool accepted = acceptsDrop(event->mimeData());
    if (accepted) event->acceptProposedAction();
    // Move events keep coming while the pointer is over the panel, so the style sheet is set again
    // just when the answer changes.
    if (accepted != dropHighlighted_) setDropHighlight(accepted);
}

void PresetBox::dragLeaveEvent(QDragLeaveEvent* event) {
    setDropHighlight(false);
    QWidget::dragLeaveEvent(event);
}

void PresetBox::dropEvent(QDropEvent* event) {
    // A drop is not followed by a leave event, so the frame has to be taken off here.
    setDropHighlight(false);
    const int from = droppedPreset(event->mimeData());
    const QString file = droppedPresetFile(event->mimeData());
    // Audio files dropped on the panel (from the loop library or the desktop): the first into loop 1, the
    // second into loop 2, each as its load button loads a dropped file.
    if (const QStringList audio = droppedAudioFiles(event->mimeData()); from < 1 && !audio.isEmpty()) {
        if (!acceptsDrop(event->mimeData())) return;
        // Reports a copy whatever was proposed, so that the source of the drag does not take its
        // files for moved.
        event->setDropAction(Qt::CopyAction);
        audioWidget->toLoop1Load->loadLoop(audio[0]);
        // Tested after the first load: if loop 1 still has no recording, the second file is not
        // loaded.
        if (audio.size() > 1 && preset->loopRec[0]) audioWidget->toLoop2Load->loadLoop(audio[1]);
        event->accept();
        return;
    }
    if (from < 1 && file.isEmpty()) return;
    event->acceptProposedAction();
    // The window answers after the drop has ended: what it does rebuilds this panel.
    if (from >= 1) {
        emit presetDropped(from, preset->presetNum);
    } else {
        emit importRequested(preset->presetNum, file);
    }
}

void PresetBox::startPresetDrag() {
    // Disarmed before the drag runs, so that later mouse moves do not start another without a new
    // press.
    dragArmed_ = false;
    auto* drag = new QDrag(this);
    // The drag takes ownership of the mime data, and Qt disposes of the drag object itself after
    // exec().
    drag->setMimeData(presetMimeData());
    dragging = true;
    // Does not return until the drag has ended, and the drop is delivered meanwhile. A drop
    // handler therefore still finds dragging true.
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
    dragging = false;
}

bool PresetBox::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == group && (type == QEvent::MouseButtonPress || type == QEvent::MouseMove ||
                             type == QEvent::MouseButtonDblClick)) {
        const auto& mouse = *static_cast<QMouseEvent*>(event);
        const QPoint at = mousePosition(mouse);
        // The title, with a little room around it: a press there picks the preset up, a double click renames
        // it.
        const auto onTitle = [&] { return titleRect().adjusted(-4, -4, 4, 4).contains(at); };
        if (type == QEvent::MouseButtonPress) {
            // Worked out anew at each press, so a press beside the title or with another button
            // also clears what an earlier press had armed.
            dragArmed_ = mouse.button() == Qt::LeftButton && preset->presetNum >= 1 && onTitle();
            dragStart_ = at;
        } else if (type == QEvent::MouseMove) {
            // The drag waits for some travel, so that a click or a slightly shaky double click
            // does not start one. With a start distance of 10, a move of 6 across and 4 down
            // begins it, while 5 and 4 does not.
            if (dragArmed_ && (mouse.buttons() & Qt::LeftButton) &&
                (at - dragStart_).manhattanLength() >= QApplication::startDragDistance()) {
                startPresetDrag();
                return true;
            }
        } else if (mouse.button() == Qt::LeftButton && onTitle()) {
            beginRename();
            return true;
        }
    }
    // Escape closes the editor and drops the typed text. The key is consumed, so nothing further
    // up reacts to it.
    if (watched == titleEditor && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        finishRename(false);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void PresetBox::showLoopFromPreset(int loopIndex) {
    LoopOverviewWidget* strip = loopOverviews.at(std::size_t(loopIndex));
    // Both the recording and the slot data are needed, because the length below is read from the
    // slot data.
    if (!preset->loopRec[std::size_t(loopIndex)] || !preset->slotData) {
        strip->showEmpty();
        return;
    }
    const std::uint32_t length = preset->slotData->rec("Loop").at(loopIndex).rec().u32("Length");
    strip->showPending(length / 2);
}

void PresetBox::erasePresetAudio() {
    Dialogs::Question question;
    question.icon = QMessageBox::Warning;
    question.title = tr("Erase %1").arg(preset->presetTitle);
    // With the card's history at work, Edit > Undo brings the audio back; without it, the erase is final.
    const CardWrite::Observer* history =
        preset->parentLooper ? preset->parentLooper->cardWrite.observer() : nullptr;
    // A preset without a looper, a card without an observer and an observer that keeps no copies
    // all lead to the text that warns of a final erase.
    question.text = history && history->keepsCopies()
                        ? tr("Edit > Undo brings the audio back.\nERASE %1?").arg(preset->presetTitle)
                        : tr("THIS CANNOT BE UNDONE!\nERASE %1?").arg(preset->presetTitle);
    question.font = UiFonts::sourceCodePro();
    // Enter keeps the audio.
    question.defaultButton = QMessageBox::No;
    // Any answer but Yes leaves the audio alone and just logs the cancellation.
    if (Dialogs::current().ask(question) == QMessageBox::Yes) {
        controller.guard(tr("Erase Error"), [this] { controller.eraseAudio(preset); });
    } else {
        diskio::logf("Erasure Cancelled:%s", preset->presetTitle.toUtf8().constData());
    }
}
