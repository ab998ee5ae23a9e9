// The main window's "Export Preset...", "Import Preset..." and the menu of a preset dropped on a panel.
#include "PresetArrangeFlow.h"

#include "Dialogs.h"
#include "Feedback.h"
#include "LController.h"
#include "LMainWindow.h"
#include "LooperConnection.h"
#include "LooperHW.h"
#include "Preset.h"
#include "PresetBox.h"
#include "PresetFile.h"
#include "PresetTransfer.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QStatusBar>
#include <QTimer>

#include <memory>

namespace {

// Exports, imports, moves, copies and swaps presets for the main window. Each path turns away
// preset numbers outside 1 to the last index, then works inside controller.guard() with a progress
// dialog from presetProgress(). The paths that write to the card run a preflight and ask before
// they touch it, set a flag just before the write, and rebuild the panels under a second guard if
// the flag is set. The menu form of arrangePreset() just picks an operation and passes it to the
// other overload.
std::unique_ptr<ProgressReporter> presetProgress(const QString& caption, const QString& text, int steps) {
    std::unique_ptr<ProgressReporter> progress = feedback::progress(text, 0, 0, steps, true);
    progress->setWindowTitle(caption);
    progress->show();
    return progress;
}

// Preset 3 titled Blues reads: preset 3 "Blues".
QString quoted(const Preset& p) {
    return QStringLiteral("preset %1 \"%2\"").arg(p.presetNum).arg(p.presetTitle);
}

} // namespace

PresetArrangeFlow::PresetArrangeFlow(LMainWindow& window) : window_(window) {}

// Runs the action at once, before returning, when no drag is on. Otherwise it looks again every 50
// ms until PresetBox::dragging is false.
void PresetArrangeFlow::whenNoDrag(const std::function<void()>& action) {
    if (PresetBox::dragging) {
        // The lambda holds its own copy of the action, since the caller's reference may be gone
        // when the timer fires. With the window as context object, a waiting retry is dropped if
        // the window is destroyed.
        QTimer::singleShot(50, &window_, [this, action] { whenNoDrag(action); });
        return;
    }
    action();
}

bool PresetArrangeFlow::confirmPresetWrite(const QString& caption, const QString& text) {
    Dialogs::Question question;
    question.parent = &window_;
    question.title = caption;
    question.text = text;
    // Enter therefore declines, and any answer other than Yes counts as a refusal.
    question.defaultButton = QMessageBox::No;
    return Dialogs::current().ask(question) == QMessageBox::Yes;
}

void PresetArrangeFlow::exportPreset(int number) {
    LooperHW* looper = window_.looper;
    const QString caption = QStringLiteral("Export Preset");
    // Index 0 is not a preset that can be exported, and size() is one past the last: with 100
    // entries, 1 to 99 pass.
    if (number < 1 || std::size_t(number) >= looper->Presets.size()) return;
    const Preset& p = *looper->Presets[std::size_t(number)];
    const QString extension = QString::fromLatin1(PresetFile::EXTENSION);
    // A preset titled Blues is proposed as Blues with the preset extension in the home folder. An
    // untitled preset 7 is proposed as "Preset 7".
    const QString proposed = QDir::home().filePath(QStringLiteral("%1.%2").arg(
        p.presetTitle.isEmpty() ? QStringLiteral("Preset %1").arg(number) : p.presetTitle, extension));
    const QString filter = QString::fromLatin1(PresetFile::DIALOG_FILTER);
    QString file = Dialogs::current().saveFileName(&window_, caption, proposed, filter);
    if (file.isEmpty()) return;
    // A name typed without a suffix gets the extension, while one that has a suffix, such as
    // take.old, is kept as typed.
    if (QFileInfo(file).suffix().isEmpty()) file += QLatin1Char('.') + extension;
    controller.guard(QStringLiteral("Export Error"), [&] {
        // The dialog belongs to the lambda, so it is destroyed when the lambda ends, also when the
        // export throws.
        auto progress = presetProgress(caption, QStringLiteral("Exporting Preset..."), 1);
        PresetFile::exportPreset(*looper, number, window_.card.name, file, progress.get());
        progress->hide();
        window_.statusBar()->showMessage(
            QStringLiteral("Exported %1 to %2").arg(quoted(p), QDir::toNativeSeparators(file)), 15000);
    });
}

void PresetArrangeFlow::importPreset(int number, const QString& chosen) {
    LooperHW* looper = window_.looper;
    const QString& cardName = window_.card.name;
    const QString caption = QStringLiteral("Import Preset");
    if (number < 1 || std::size_t(number) >= looper->Presets.size()) return;
    QString file = chosen;
    // A file dropped on a panel arrives with its path and skips the dialog. An empty path, as the
    // context menu sends, asks for one.
    if (file.isEmpty())
        file = Dialogs::current().openFileName(&window_, caption, QDir::homePath(),
                                               QString::fromLatin1(PresetFile::DIALOG_FILTER));
    if (file.isEmpty()) return;
    bool wrote = false;
    controller.guard(QStringLiteral("Import Error"), [&] {
        auto progress = presetProgress(caption, QStringLiteral("Importing Preset..."),
                                       presettransfer::stagesOf(presettransfer::Operation::Import));
        // The whole file is checked before the question.
        const PresetFile preset(file, progress.get());
        // Besides refusing an import that does not fit, the preflight supplies the description of
        // what would be replaced, which the question below shows.
        const presettransfer::Preflight check =
            presettransfer::preflightImport(preset.content(), *looper, number, cardName);
        // Hidden while the question is open and shown again for the write. A refusal returns with
        // wrote still false, so no rebuild follows.
        progress->hide();
        if (!confirmPresetWrite(caption, QStringLiteral("Import %1 onto preset %2?\n\nThis replaces %3.")
                                             .arg(QDir::toNativeSeparators(file))
                                             .arg(number)
                                             .arg(check.replaces)))
            return;
        progress->show();
        presettransfer::Options options;
        options.verify = connection.verifyWrites;
        options.progress = progress.get();
        // Set before the write and not after it, because a write that stops partway may already
        // have changed the card.
        wrote = true;
        presettransfer::writePreset(*looper, number, preset.content(), options, cardName);
        progress->hide();
        window_.statusBar()->showMessage(
            QStringLiteral("Imported %1 onto preset %2").arg(QDir::toNativeSeparators(file)).arg(number),
            15000);
    });
    // Runs after the first lambda has ended, so its progress dialog and the loaded file are gone
    // before the panels are replaced.
    if (wrote) controller.guard(QStringLiteral("Import Error"), [this] { window_.rebuildPanels(); });
}

void PresetArrangeFlow::arrangePreset(int from, int to) {
    if (!arrangeable(from, to)) return;
    QMenu menu(&window_);
    QAction* move = menu.addAction(QStringLiteral("Move here"));
    QAction* copy = menu.addAction(QStringLiteral("Copy here"));
    QAction* swap = menu.addAction(QStringLiteral("Swap"));
    menu.addSeparator();
    menu.addAction(QStringLiteral("Cancel"));
    QAction* chosen = Dialogs::current().chooseFromMenu(menu);
    // Whatever is not one of the three actions, the Cancel entry included, ends here with nothing
    // written.
    if (chosen != move && chosen != copy && chosen != swap) return;
    arrangePreset(from, to,
                  chosen == swap   ? presettransfer::Operation::Swap
                  : chosen == move ? presettransfer::Operation::Move
                                   : presettransfer::Operation::Copy);
}

bool PresetArrangeFlow::arrangeable(int from, int to) const {
    // The size becomes an int before 1 is taken off, so an empty list gives -1 and no number
    // passes. With 100 entries, 5 onto 99 is allowed, while 5 onto 5, 0 onto 5 and 5 onto 100 are
    // not.
    const int last = int(window_.looper->Presets.size()) - 1;
    return from >= 1 && to >= 1 && from <= last && to <= last && from != to;
}

bool PresetArrangeFlow::arrangePreset(int from, int to, presettransfer::Operation operation) {
    using Operation = presettransfer::Operation;
    LooperHW* looper = window_.looper;
    const QString& cardName = window_.card.name;
    // An import takes its content from a file and not from a preset on the card, so it is refused
    // here and left to importPreset().
    if (!arrangeable(from, to) || operation == Operation::Import) return false;
    const Preset& source = *looper->Presets[std::size_t(from)];
    const Preset& destination = *looper->Presets[std::size_t(to)];
    const bool swap = operation == Operation::Swap, move = operation == Operation::Move;

    // The texts are put together before anything is written, so they name what both presets hold
    // now.
    QString caption, question, label;
    if (swap) {
        caption = QStringLiteral("Swap Presets");
        question = QStringLiteral("Swap %1 and %2?")
                       .arg(presettransfer::describe(source), presettransfer::describe(destination));
        label = QStringLiteral("Swapping Presets...");
    } else {
        caption = move ? QStringLiteral("Move Preset") : QStringLiteral("Copy Preset");
        question = QStringLiteral("%1 %2 onto preset %3?\n\nThis replaces %4.")
                       .arg(move ? QStringLiteral("Move") : QStringLiteral("Copy"), quoted(source))
                       .arg(to)
                       .arg(presettransfer::describe(destination));
        if (move) question += QStringLiteral("\nThe audio of preset %1 is erased afterwards.").arg(from);
        label = move ? QStringLiteral("Moving Preset...") : QStringLiteral("Copying Preset...");
    }
    // Stays false when the preflight throws or the question is declined; the panels are then left
    // as they are.
    bool wrote = false;
    controller.guard(caption, [&] {
        // Checked before the question: a preset that does not fit is refused at once.
        const presettransfer::Preflight check =
            presettransfer::preflight(operation, *looper, from, cardName, *looper, to, cardName);
        if (!confirmPresetWrite(caption, question)) return;
        auto progress = presetProgress(caption, label, check.stages);
        presettransfer::Options options;
        options.verify = connection.verifyWrites;
        options.progress = progress.get();
        wrote = true;
        if (swap) {
            presettransfer::swapPresets(*looper, from, to, cardName, options);
        } else if (move) {
            presettransfer::movePreset(*looper, from, to, cardName, options);
        } else {
            // With swap and move handled and Import refused above, this branch is the copy.
            // copyPreset() takes a source and a destination looper, and here both are the same
            // one.
            presettransfer::copyPreset(*looper, from, cardName, *looper, to, cardName, options);
        }
        progress->hide();
        window_.statusBar()->showMessage(QStringLiteral("%1 done").arg(caption), 15000);
    });
    if (wrote) controller.guard(caption, [this] { window_.rebuildPanels(); });
    // Tells that a write was begun, not that it was completed. PresetActions::paste() uses this to
    // decide whether a cut preset's mark is spent.
    return wrote;
}
