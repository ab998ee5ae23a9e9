// The window's keyboard actions on the focused preset and loop.
#include "PresetActions.h"

#include "LMainWindow.h"
#include "LPresetAudioWidget.h"
#include "LoopOverviewWidget.h"
#include "PlayButton.h"
#include "Preset.h"
#include "PresetArrangeFlow.h"
#include "PresetBox.h"
#include "PresetTransfer.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>

namespace {

// Keeps the keyboard and the menus acting on the panel and loop that hold the focus. The slots ask
// target() afresh on each call, so no current preset has to be kept up to date. A focus change, an
// opening menu and the look-up of a shortcut each rerun updateActions(), which brings the enabled
// states in line with that target. Loop and panel actions then go through the panel's own controls
// or the window, while cut and copy just record a preset number that paste and swap hand to the
// window's arrange flow. addMenuEntries() creates the actions; before it has run, updateActions()
// does nothing.
bool isEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Widgets that take Space as typing or as a press of their own.
bool usesSpace(const QWidget* w) {
    // A spin box edits through a QLineEdit that is its child, so a line edit whose parent is a
    // spin box is left out. A line edit standing by itself, such as a panel's title editor, keeps
    // Space for typing.
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
           qobject_cast<const QComboBox*>(w) ||
           (qobject_cast<const QLineEdit*>(w) && !qobject_cast<const QAbstractSpinBox*>(w->parentWidget()));
}

} // namespace

// The filter is set on the application because key events go to the focused widget first,
// whichever panel it is in. eventFilter() therefore sees the events of all widgets and has to sort
// out its own.
PresetActions::PresetActions(LMainWindow& window) : QObject(&window), window_(window) {
    connect(qApp, &QApplication::focusChanged, this, &PresetActions::focusChanged);
    qApp->installEventFilter(this);
}

PresetActions::~PresetActions() = default;

void PresetActions::addMenuEntries(QMenuBar& bar, QMenu& edit) {
    const auto add = [this](QMenu* menu, const QString& text, const QKeySequence& keys, const char* name,
                            void (PresetActions::*slot)()) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QLatin1String(name));
        // An entry with an empty sequence, as for export and import, is reached through its menu
        // alone.
        if (!keys.isEmpty()) action->setShortcut(keys);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    // Before the View and Help menus, which the window adds afterwards.
    presetMenu = bar.addMenu(tr("&Preset"));
    playAction = add(presetMenu, tr("&Play/Stop Loop"), QKeySequence(Qt::Key_Space), "playLoop",
                     &PresetActions::playOrStop);
    loadAction =
        add(presetMenu, tr("&Load Loop Audio..."), QKeySequence::Open, "loadLoop", &PresetActions::loadLoop);
    saveAction =
        add(presetMenu, tr("&Save Loop Audio..."), QKeySequence::Save, "saveLoop", &PresetActions::saveLoop);
    presetMenu->addSeparator();
    renameAction = add(presetMenu, tr("&Rename Preset"), QKeySequence(Qt::Key_F2), "renamePreset",
                       &PresetActions::rename);
    eraseAction = add(presetMenu, tr("&Erase Audio..."), QKeySequence(QKeySequence::Delete), "eraseAudio",
                      &PresetActions::erase);
    presetMenu->addSeparator();
    exportAction = add(presetMenu, tr("E&xport Preset..."), QKeySequence(), "exportPreset",
                       &PresetActions::exportPreset);
    importAction = add(presetMenu, tr("&Import Preset..."), QKeySequence(), "importPreset",
                       &PresetActions::importPreset);

    edit.addSeparator();
    cutAction = add(&edit, tr("Cu&t Preset"), QKeySequence::Cut, "cutPreset", &PresetActions::cut);
    copyAction = add(&edit, tr("&Copy Preset"), QKeySequence::Copy, "copyPreset", &PresetActions::copy);
    pasteAction = add(&edit, tr("&Paste Preset"), QKeySequence::Paste, "pastePreset", &PresetActions::paste);
    swapAction =
        add(&edit, tr("S&wap With Cut or Copied Preset"), QKeySequence(QStringLiteral("Ctrl+Shift+V")),
            "swapPreset", &PresetActions::swapWithMarked);

    // A loop can be loaded or erased without the focus moving, so the states are worked out again
    // as either menu opens.
    connect(presetMenu, &QMenu::aboutToShow, this, &PresetActions::updateActions);
    connect(&edit, &QMenu::aboutToShow, this, &PresetActions::updateActions);
    updateActions();
}

// Returns a null box with loop 1 when no panel is found. Callers must test the box before using
// the loop.
PresetActions::Target PresetActions::target() const {
    QWidget* focus = QApplication::focusWidget();
    // With no focus, or with the focus in another window such as a dialog, the last focused widget
    // of this window stands in. If that widget has been deleted its QPointer is null, and the walk
    // below finds no panel.
    if (!focus || focus->window() != &window_) focus = focus_;
    Target t;
    for (QWidget* w = focus; w && !t.box; w = w->parentWidget())
        t.box = qobject_cast<PresetBox*>(w);
    if (!t.box || !window_.isAncestorOf(t.box)) return {};
    const LPresetAudioWidget* audio = t.box->audioWidget;
    // Loop 2 needs the focus on one of its own controls. From the erase button or a MIDI box, for
    // example, the actions work on loop 1.
    if (focus == audio->toLoop2Load || focus == audio->fromLoop2Save ||
        t.box->loopOverviews[1]->isAncestorOf(focus))
        t.loop = 2;
    return t;
}

void PresetActions::focusChanged(QWidget*, QWidget* now) {
    // A menu or a dialog takes the focus for a while: the keyboard goes on acting where it was.
    if (now && now->window() == &window_) focus_ = now;
    // Runs also when the focus has left the window, since target() then falls back on focus_.
    updateActions();
}

void PresetActions::updateActions() {
    // The constructor connects focusChanged before the menu entries exist, so a focus change can
    // arrive while the action pointers are still null.
    if (!playAction) return;
    const Target t = target();
    PresetBox* box = t.box;
    // Loops count from 1 and the overviews from 0, so loop 2 is found at index 1. A slot without a
    // PlayButton gives null, which disables the play action below.
    const auto* play =
        box ? qobject_cast<PlayButton*>(box->loopOverviews[std::size_t(t.loop - 1)]->playButton()) : nullptr;
    playAction->setEnabled(play && play->isEnabled());
    loadAction->setEnabled(
        box && (t.loop == 1 ? box->audioWidget->toLoop1Load : box->audioWidget->toLoop2Load)->isEnabled());
    saveAction->setEnabled(
        box &&
        (t.loop == 1 ? box->audioWidget->fromLoop1Save : box->audioWidget->fromLoop2Save)->isEnabled());
    for (QAction* a : {renameAction, eraseAction, exportAction, importAction, cutAction, copyAction})
        a->setEnabled(box != nullptr);
    // With preset 3 marked, paste and swap are off while panel 3 has the focus, because a preset
    // cannot be arranged onto itself.
    const bool pastable =
        box && marked_ > 0 && window_.arrangeFlow().arrangeable(marked_, box->preset->presetNum);
    pasteAction->setEnabled(pastable);
    swapAction->setEnabled(pastable);
}

bool PresetActions::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) return false;
    QWidget* focus = QApplication::focusWidget();
    // An application filter sees the same key at each object it is delivered to. Acting just on
    // the delivery to the focused widget keeps one press from being handled more than once.
    if (watched != focus || !focus || focus->window() != &window_) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Qt sends this event before it looks for a shortcut. Accepting it makes the key arrive as an
    // ordinary press, so a button or a line edit gets its Space. Returning true without accepting
    // hides the event from a spin box and lets the search reach the play shortcut.
    if (type == QEvent::ShortcutOverride) {
        // The enable rules as they are now, before a shortcut is looked for.
        updateActions();
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier && usesSpace(focus)) {
            key->accept(); // the widget's own Space, not the preview's
            return true;
        }
        // A MIDI spin box has no use for Space: it plays the loop.
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier && target().box &&
            (qobject_cast<QAbstractSpinBox*>(focus) ||
             qobject_cast<QAbstractSpinBox*>(focus->parentWidget())))
            return true;
        return false;
    }
    // Enter presses a focused button of a panel as Space does.
    if (isEnter(key->key()) && !key->isAutoRepeat()) {
        auto* button = qobject_cast<QAbstractButton*>(focus);
        if (button && button->isEnabled() && target().box) {
            button->click();
            return true;
        }
    }
    return false;
}

void PresetActions::playOrStop() {
    const Target t = target();
    if (!t.box) return;
    // Going through the button's click leaves the choice between playing and stopping to the
    // button.
    auto* play = qobject_cast<PlayButton*>(t.box->loopOverviews[std::size_t(t.loop - 1)]->playButton());
    if (play && play->isEnabled()) play->click();
}

void PresetActions::loadLoop() {
    const Target t = target();
    if (!t.box) return;
    LoadButton* load = t.loop == 1 ? t.box->audioWidget->toLoop1Load : t.box->audioWidget->toLoop2Load;
    if (load->isEnabled()) load->click();
}

void PresetActions::saveLoop() {
    const Target t = target();
    if (!t.box) return;
    SaveButton* save = t.loop == 1 ? t.box->audioWidget->fromLoop1Save : t.box->audioWidget->fromLoop2Save;
    // This is a direct call and not a click, so the button's enabled state has to be tested here.
    if (save->isEnabled()) save->saveWithQFileDialog();
}

void PresetActions::rename() {
    if (PresetBox* box = target().box) box->beginRename();
}

void PresetActions::erase() {
    // The erase button's own way: its question, then the buttons looked at again.
    if (PresetBox* box = target().box) box->eraseButton->click();
}

void PresetActions::exportPreset() {
    if (PresetBox* box = target().box) window_.exportPreset(box->preset->presetNum);
}

void PresetActions::importPreset() {
    if (PresetBox* box = target().box) window_.importPreset(box->preset->presetNum);
}

// Records the number, not the content: nothing is read or written yet, and a paste brings what the
// preset holds at that time. A second cut or copy replaces the first.
void PresetActions::mark(bool move) {
    PresetBox* box = target().box;
    if (!box) return;
    marked_ = box->preset->presetNum;
    markedForMove_ = move;
    window_.statusBar()->showMessage(
        (move ? tr("Preset %1 cut: paste it onto another preset with %2")
              : tr("Preset %1 copied: paste it onto another preset with %2"))
            .arg(QString::number(marked_),
                 QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText)),
        15000);
    updateActions();
}

void PresetActions::cut() {
    mark(true);
}

void PresetActions::copy() {
    mark(false);
}

void PresetActions::paste() {
    PresetBox* box = target().box;
    if (!box || marked_ < 1) return;
    // Both numbers and the move flag are read before the write, because a write rebuilds the
    // panels and box must not be used after that.
    const int from = marked_, to = box->preset->presetNum;
    const bool move = markedForMove_;
    if (!window_.arrangeFlow().arrangeable(from, to)) return;
    // A moved preset is gone from where it was: it is pasted once. A copy can be pasted again.
    if (window_.arrangeFlow().arrangePreset(
            from, to, move ? presettransfer::Operation::Move : presettransfer::Operation::Copy) &&
        move)
        marked_ = 0;
    updateActions();
}

void PresetActions::swapWithMarked() {
    PresetBox* box = target().box;
    if (!box || marked_ < 1) return;
    const int from = marked_, to = box->preset->presetNum;
    if (!window_.arrangeFlow().arrangeable(from, to)) return;
    // After a swap the marked number holds the other preset's content, so the mark is dropped
    // instead of bringing that content along on the next paste.
    if (window_.arrangeFlow().arrangePreset(from, to, presettransfer::Operation::Swap)) marked_ = 0;
    updateActions();
}
