// The main window's Edit menu over the card's history, and what the window does about the history when it
// opens and closes.
#include "HistoryFlow.h"

#include "CardAccess.h"
#include "CardHistory.h"
#include "Dialogs.h"
#include "Feedback.h"
#include "HistoryActions.h"
#include "HistoryCompressor.h"
#include "HistoryListing.h"
#include "HistoryRecorder.h"
#include "HistoryWindow.h"
#include "LController.h"
#include "LMainWindow.h"
#include "LooperConnection.h"
#include "LooperHW.h"
#include "Preset.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <exception>
#include <optional>

namespace {

// Bytes in one MB, 1048576: the setting and its dialog count in MB, the recorder in bytes.
constexpr std::uint64_t MB = std::uint64_t(1) << 20;

// A change's words as a menu entry shows them: an ampersand is not a shortcut mark.
QString menuWords(QString words) {
    // "Drums & Bass" becomes "Drums && Bass", which the menu shows with a single ampersand.
    return words.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// The mark is six characters long with its space: "Undo: Rename" gives "Rename". Only one mark at
// the start is removed.
QString withoutUndoMark(const QString& words) {
    return words.startsWith(QStringLiteral("Undo: ")) ? words.mid(6) : words;
}

} // namespace

// A missing key counts as on, so the history is kept until the user switches it off.
const char* const HistoryFlow::KEEP_SETTING = "keepHistory";
// A whole number of MB; zero, a missing key or a negative number means the default limit.
const char* const HistoryFlow::LIMIT_SETTING = "historyLimitMB";

// The recorder is attached here, before any menu entries are added; updateActions returns early
// until they exist.
HistoryFlow::HistoryFlow(LMainWindow& window)
    : window_(window), compressor_(std::make_unique<HistoryCompressor>()) {
    if (QSettings().value(QLatin1String(KEEP_SETTING), true).toBool()) attach();
    // Once the window is up and the event loop runs: a question asked before it would stand alone.
    QTimer::singleShot(0, this, &HistoryFlow::afterOpening);
}

HistoryFlow::~HistoryFlow() {
    stop();
}

// Gives bytes, or 0 for the default: a setting of 500 gives 524288000. Widening before the
// multiplication keeps large settings from overflowing.
std::uint64_t HistoryFlow::limit() const {
    const qint64 mb = QSettings().value(QLatin1String(LIMIT_SETTING), 0).toLongLong();
    return mb > 0 ? std::uint64_t(mb) * MB : 0;
}

void HistoryFlow::addMenuEntries(QMenu& edit) {
    undoAction = edit.addAction(tr("&Undo"), this, &HistoryFlow::undo);
    undoAction->setObjectName(QStringLiteral("undo"));
    undoAction->setShortcuts(QKeySequence::Undo);
    redoAction = edit.addAction(tr("&Redo"), this, &HistoryFlow::redo);
    redoAction->setObjectName(QStringLiteral("redo"));
    // Ctrl+Shift+Z comes first, and the platform's own redo keys follow without repeating it.
    QList<QKeySequence> redoKeys{QKeySequence(QStringLiteral("Ctrl+Shift+Z"))};
    for (const QKeySequence& k : QKeySequence::keyBindings(QKeySequence::Redo))
        if (!redoKeys.contains(k)) redoKeys << k;
    redoAction->setShortcuts(redoKeys);
    edit.addSeparator();
    historyAction = edit.addAction(tr("&History..."), this, &HistoryFlow::showHistory);
    edit.addSeparator();
    keepHistoryAction = edit.addAction(tr("&Keep History"));
    keepHistoryAction->setCheckable(true);
    // Set before toggled is connected, so that showing the starting state does not run
    // setKeepHistory.
    keepHistoryAction->setChecked(recorder_ != nullptr);
    keepHistoryAction->setToolTip(
        tr("Keep what every change replaces on this computer, so that it can be undone"));
    connect(keepHistoryAction, &QAction::toggled, this, &HistoryFlow::setKeepHistory);
    sizeLimitAction = edit.addAction(tr("History &Size Limit..."), this, &HistoryFlow::askSizeLimit);
    // Another program (vorendal-card undo) may have changed the history meanwhile.
    connect(&edit, &QMenu::aboutToShow, this, &HistoryFlow::updateActions);
    updateActions();
}

// Does nothing while a recorder exists, so a caller that wants a new one must reset the old one
// first, as askSizeLimit does.
void HistoryFlow::attach() {
    if (recorder_ || !window_.looper) return;
    root_ = history::CardHistory::defaultRoot();
    try {
        cardId_ = HistoryRecorder::cardIdOf(*window_.looper->looperData);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "The card's history key could not be read: %s\n", e.what());
        // Without a key the recorder is still attached; the empty cardId_ only makes the callers
        // below skip compression.
        cardId_.clear();
    }
    recorder_ = HistoryRecorder::attach(*window_.looper, root_, limit());
    // Called by the recorder when the history has changed; it leads to the private changed(),
    // which refreshes the menu and the list and asks for compression.
    recorder_->changed = [this] { changed(); };
    updateActions();
}

// The recorder goes first, so that updateActions finds none, greys the entries and clears the
// tick. Compression already under way is left to finish, unlike in stop().
void HistoryFlow::detach() {
    recorder_.reset();
    if (historyWindow_) historyWindow_->close();
    updateActions();
}

// Waits for the compressing thread to end before the window and the recorder go. A second call
// finds nothing left to do, so the destructor can follow an earlier stop().
void HistoryFlow::stop() {
    compressor_->stop();
    if (historyWindow_) historyWindow_->close();
    recorder_.reset();
}

// The choice is saved before it is acted on. When switched on, a history that cannot be opened is
// reported at once, since changes to the card are then refused.
void HistoryFlow::setKeepHistory(bool on) {
    QSettings().setValue(QLatin1String(KEEP_SETTING), on);
    if (!on) {
        detach();
        window_.statusBar()->showMessage(
            tr("The card's history is off: changes from now on cannot be undone"), 15000);
        return;
    }
    attach();
    reportUnusable();
}

void HistoryFlow::askSizeLimit() {
    // root_ is empty until a recorder has been attached, and the label needs a folder to work out
    // the default limit for.
    const QString root = root_.isEmpty() ? history::CardHistory::defaultRoot() : root_;
    Dialogs::NumberQuestion question;
    question.parent = &window_;
    question.title = tr("History Size Limit");
    question.label = tr("The most this computer keeps of the card's history, in MB.\n"
                        "0 keeps the default: 4 GiB, or a tenth of the free space, whichever "
                        "is less (%1 MB here now).")
                         .arg(HistoryRecorder::defaultLimit(root) / MB);
    question.value = int(limit() / MB);
    question.minimum = 0;
    question.maximum = 1 << 24; // 16 TiB
    const std::optional<int> mb = Dialogs::current().askNumber(question);
    if (!mb) return;
    QSettings().setValue(QLatin1String(LIMIT_SETTING), *mb);
    // With the history off, the saved number is enough: the next attach() reads it.
    if (!recorder_) return;
    // The recorder keeps its limit for its lifetime: a new one takes the new limit, and keeps to it at once.
    recorder_.reset();
    attach();
    if (recorder_->usable())
        controller.guard(tr("Card History"), [this] { recorder_->history().prune(recorder_->limit()); });
    refreshHistoryWindow();
}

// Silent when the history is off or can be used, so callers need not check first.
void HistoryFlow::reportUnusable() {
    if (!recorder_ || recorder_->usable()) return;
    controller.createPopup(
        tr("Card History Unavailable"),
        tr("This computer's history of %1 cannot be opened: %2\n\nEvery change to the card is "
           "refused until the history can be used, so that nothing is written that could not be "
           "undone. To change the card without a history, switch it off: Edit > Keep History.")
            .arg(window_.card.name, recorder_->problem()));
}

// Runs once from the event loop: it reports a history that cannot be used, or else resumes
// compression and offers to undo a change that was cut off.
void HistoryFlow::afterOpening() {
    if (!recorder_) return;
    if (!recorder_->usable()) {
        reportUnusable();
        return;
    }
    // What an earlier run kept and did not live to compress.
    if (!cardId_.isEmpty()) compressor_->request(root_, cardId_);
    // Filled inside the guarded call; it stays empty unless the history gives an unfinished
    // change, and then no question is asked.
    std::optional<history::Change> cut;
    controller.guard(tr("Card History"), [&] { cut = recorder_->history().unfinished(); });
    if (!cut) return;
    Dialogs::Question question;
    question.parent = &window_;
    question.title = tr("Change Cut Off");
    question.text = tr("The last change made to %1 from this computer, \"%2\", was cut off part-way "
                       "(the card was pulled out, or the program or the computer stopped).\n\n"
                       "Put its presets back as they were before it?")
                        .arg(window_.card.name, cut->words);
    question.defaultButton = QMessageBox::Yes;
    if (Dialogs::current().ask(question) != QMessageBox::Yes) return;
    // undo() looks for an unfinished change first, so it finds the one the question named.
    undo();
}

void HistoryFlow::changed() {
    updateActions();
    refreshHistoryWindow();
    // Cheap to call after each change: a request made while the compressor works only marks one
    // more round.
    if (!cardId_.isEmpty()) compressor_->request(root_, cardId_);
}

// Brings the entries into line with the history as it is now. It is called after changes and each
// time the menu opens, and looks for the undo target in the same order as undo(), so that the
// entry names the change undo() will take.
void HistoryFlow::updateActions() {
    if (!undoAction) return;
    std::optional<history::Change> undoable, redoable;
    if (recorder_ && recorder_->usable()) {
        // A failed read is only logged, since this runs whenever the menu opens. A target not yet
        // read at that point stays empty and its entry is disabled.
        try {
            history::CardHistory& h = recorder_->history();
            undoable = h.unfinished();
            if (!undoable) undoable = h.undoTarget();
            redoable = h.redoTarget();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "The card's history could not be read: %s\n", e.what());
        }
    }
    undoAction->setEnabled(undoable.has_value());
    undoAction->setText(undoable ? tr("&Undo \"%1\"").arg(menuWords(undoable->words)) : tr("&Undo"));
    redoAction->setEnabled(redoable.has_value());
    // The change to redo may be recorded as "Undo: Rename"; the entry then reads Redo "Rename".
    redoAction->setText(redoable ? tr("&Redo \"%1\"").arg(menuWords(withoutUndoMark(redoable->words)))
                                 : tr("&Redo"));
    historyAction->setEnabled(recorder_ && recorder_->usable());
    // Says what is so without switching anything.
    const QSignalBlocker quiet(keepHistoryAction);
    // The tick follows the recorder, not the saved setting.
    keepHistoryAction->setChecked(recorder_ != nullptr);
}

// A number of 0 or less, or past the end of the list, is named as the looper's settings: 0 and 12
// give: the looper's settings, preset 12 "Verse", with that preset's own title.
QString HistoryFlow::presetNames(const std::vector<int>& presets) const {
    QStringList names;
    const auto& all = window_.looper->Presets;
    for (int p : presets) {
        if (p <= 0 || std::size_t(p) >= all.size()) {
            names << tr("the looper's settings");
            continue;
        }
        names << tr("preset %1 \"%2\"").arg(p).arg(all[std::size_t(p)]->presetTitle);
    }
    return names.join(QStringLiteral(", "));
}

// Shared by undo, redo and putBack: `write` does the putting back with the options given. If it
// refuses because presets have changed since, the user is asked and it is run again with force.
// Returns true only when `write` came to its end; a refusal the user accepts, or an error, gives
// false.
bool HistoryFlow::runPutBack(const QString& caption, const QString& label, const QString& about,
                             const std::function<void(const history::PutBackOptions&)>& write) {
    // Tells whether the card may have been written to, which decides on rebuilding the panels;
    // `done` tells whether the whole operation succeeded.
    bool attempted = false;
    bool done = false;
    controller.guard(caption, [&] {
        history::PutBackOptions options;
        options.verify = connection.verifyWrites;
        for (;;) {
            // Declared outside the block below so that the refusal outlasts it. The block ends
            // before the question is asked, which releases the card while the user decides.
            std::optional<history::ChangedSince> refused;
            {
                // The card is this operation's until it ends: the overviews read in the background wait.
                CardAccess::Exclusive holdCard(window_.looper->cardAccess);
                std::unique_ptr<ProgressReporter> progress = feedback::progress(label, 0, 0, 1, true);
                progress->setWindowTitle(caption);
                progress->show();
                options.progress = progress.get();
                try {
                    // Set before the call, so that an error part-way through still leads to the
                    // panels being rebuilt.
                    attempted = true;
                    write(options);
                    done = true;
                } catch (const history::ChangedSince& e) {
                    // Nothing was written.
                    attempted = options.force;
                    refused = e;
                }
                progress->hide();
                // The options are used again in the next round, but this dialog is destroyed at
                // the end of the block, so the pointer must not be kept.
                options.progress = nullptr;
            }
            if (!refused) return;
            Dialogs::Question question;
            question.parent = &window_;
            question.icon = QMessageBox::Warning;
            question.title = caption;
            QString names = presetNames(refused->presets);
            names[0] = names[0].toUpper();
            question.text = tr("%1 changed on the card since \"%2\": the looper or another computer wrote to "
                               "it, and nothing was written.\n\nRestore Anyway puts it back as it was before "
                               "that change, over what the card holds now. What it replaces is kept in the "
                               "history too, so this can be undone as well.")
                                .arg(names, about);
            question.buttons = QMessageBox::Yes | QMessageBox::Cancel;
            question.buttonTexts[QMessageBox::Yes] = tr("Restore Anyway");
            // Enter cancels, because going on overwrites what the card holds now.
            question.defaultButton = QMessageBox::Cancel;
            if (Dialogs::current().ask(question) != QMessageBox::Yes) return;
            // Stays set for the next round of the loop, which runs the same `write` again.
            options.force = true;
        }
    });
    // Also after a putting back that stopped part-way: the panels, and the preview, show what the card holds
    // now.
    if (attempted) controller.guard(caption, [this] { window_.rebuildPanels(); });
    // Done whether the operation succeeded, failed or was cancelled, so that the menu and the list
    // match the history.
    updateActions();
    refreshHistoryWindow();
    return done;
}

// The target is looked up here for its words; history::undo is given the recorder and options but
// no id. An unfinished change comes before the normal undo target.
void HistoryFlow::undo() {
    if (!recorder_ || !recorder_->usable()) return;
    std::optional<history::Change> target;
    controller.guard(tr("Undo"), [&] {
        target = recorder_->history().unfinished();
        if (!target) target = recorder_->history().undoTarget();
    });
    if (!target) {
        // The menu entry was out of date: nothing is left to undo, so the entries are refreshed
        // without a message.
        updateActions();
        return;
    }
    const bool done = runPutBack(tr("Undo"), tr("Undoing..."), target->words,
                                 [this](const history::PutBackOptions& o) { history::undo(*recorder_, o); });
    if (done) window_.statusBar()->showMessage(tr("Undone: %1").arg(target->words), 15000);
}

// Works like undo(), but has no unfinished change to look for.
void HistoryFlow::redo() {
    if (!recorder_ || !recorder_->usable()) return;
    std::optional<history::Change> target;
    controller.guard(tr("Redo"), [&] { target = recorder_->history().redoTarget(); });
    if (!target) {
        updateActions();
        return;
    }
    // The status bar gets the words without the mark, while runPutBack gets them in full for its
    // question.
    const QString words = withoutUndoMark(target->words);
    const bool done = runPutBack(tr("Redo"), tr("Redoing..."), target->words,
                                 [this](const history::PutBackOptions& o) { history::redo(*recorder_, o); });
    if (done) window_.statusBar()->showMessage(tr("Redone: %1").arg(words), 15000);
}

// Puts back one chosen change, not the latest: the id comes from the history window. An id that
// gives no change ends the call quietly.
void HistoryFlow::putBack(qint64 id) {
    if (!recorder_ || !recorder_->usable()) return;
    std::optional<history::Change> change;
    controller.guard(tr("Put Back As Before"), [&] { change = recorder_->history().change(id); });
    if (!change) return;
    // The same words are handed to history::putBack and shown in the status bar on success.
    const QString words = QStringLiteral("Put back as before \"%1\"").arg(change->words);
    const bool done = runPutBack(tr("Put Back As Before"), tr("Putting Back Presets..."), change->words,
                                 [this, id, words](const history::PutBackOptions& o) {
                                     history::putBack(*recorder_, id, QStringLiteral("restore"), words, o);
                                 });
    if (done) window_.statusBar()->showMessage(words, 15000);
}

// Null while no history window is open.
HistoryWindow* HistoryFlow::historyWindow() const {
    return historyWindow_.data();
}

// One window at most: a second call refreshes the open one and brings it to the front.
void HistoryFlow::showHistory() {
    if (!recorder_ || !recorder_->usable()) return;
    if (!historyWindow_) {
        historyWindow_ = new HistoryWindow(&window_);
        // Closing deletes the window, so the next call builds and connects a new one.
        historyWindow_->setAttribute(Qt::WA_DeleteOnClose);
        connect(historyWindow_, &HistoryWindow::putBackRequested, this, &HistoryFlow::putBack);
    }
    // Filled before it is shown, so that it does not appear empty.
    refreshHistoryWindow();
    historyWindow_->show();
    historyWindow_->raise();
    historyWindow_->activateWindow();
}

// Can be called at any time: without an open window or a usable history it does nothing. The list
// is read afresh from the history on each call.
void HistoryFlow::refreshHistoryWindow() {
    if (!historyWindow_ || !recorder_ || !recorder_->usable()) return;
    controller.guard(tr("Card History"),
                     [this] { historyWindow_->showEntries(history::listing(recorder_->history())); });
}
