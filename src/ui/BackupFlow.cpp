// The main window's "Back Up Card..." and "Restore Card...".
#include "BackupFlow.h"

#include "CardAccess.h"
#include "CardBackup.h"
#include "Dialogs.h"
#include "Feedback.h"
#include "Interrupts.h"
#include "LController.h"
#include "LMainWindow.h"
#include "LooperConnection.h"
#include "LooperHW.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QStatusBar>
#include <QStringList>

#include <memory>

// One settings key for both commands, so a restore starts in the folder the last backup went to.
const char* const BackupFlow::FOLDER_SETTING = "backupFolder";

BackupFlow::BackupFlow(LMainWindow& window) : window_(window) {}

// The remembered folder may be gone, for instance on a drive no longer attached; the home folder
// then takes its place. The test for empty text is needed because QDir takes an empty path as the
// current directory, which exists.
QString BackupFlow::startFolder() {
    const QString remembered = QSettings().value(QLatin1String(FOLDER_SETTING)).toString();
    return !remembered.isEmpty() && QDir(remembered).exists() ? remembered : QDir::homePath();
}

// Keeps the parent, since dir is the folder of one backup: "/backups/A" stores "/backups", where
// its neighbours are found next time. An unchanged value is not written again.
void BackupFlow::rememberFolderOf(const QString& dir) {
    const QString parent = QFileInfo(dir).absolutePath();
    if (QSettings().value(QLatin1String(FOLDER_SETTING)).toString() != parent)
        QSettings().setValue(QLatin1String(FOLDER_SETTING), parent);
}

// Asks for the folder first and takes hold of the card only afterwards, so background reading is
// not held up while the dialog is open. Failures from the check of the folder onwards happen
// inside controller.guard.
void BackupFlow::backUpCard() {
    LooperHW* looper = window_.looper;
    const QString caption = QCoreApplication::translate("BackupFlow", "Back Up Card");
    // The ISO date puts the year first, so backups of one looper sort by age in a file list.
    const QString proposed = QDir(startFolder())
                                 .filePath(QCoreApplication::translate("BackupFlow", "%1 backup %2")
                                               .arg(cardbackup::storedLooperName(*looper),
                                                    QDate::currentDate().toString(Qt::ISODate)));
    const QString dir = Dialogs::current().newFolderName(&window_, caption, proposed);
    if (dir.isEmpty()) return;
    rememberFolderOf(dir);
    controller.guard(QCoreApplication::translate("BackupFlow", "Backup Error"), [&] {
        cardbackup::checkNewBackupFolder(dir);
        // The card is the backup's until it is done: the overviews read in the background wait.
        CardAccess::Exclusive holdCard(looper->cardAccess);
        const long long presets = (long long)looper->Presets.size();
        std::unique_ptr<ProgressReporter> progress = feedback::progress(
            QCoreApplication::translate("BackupFlow", "Backing Up Card..."), 0, presets, 1, true);
        progress->setWindowTitle(caption);
        progress->setCancellable(true);
        progress->show();
        try {
            // Two things can stop the backup, the dialog's cancel button and an interrupt of the
            // program; makeBackup gets both as one yes-or-no question.
            const int loops = cardbackup::makeBackup(connection, dir, progress.get(), [&] {
                return progress->wasCanceled() || interrupts::requested();
            });
            progress->hide();
            // The preset list has one entry more than the message counts: 100 entries are reported
            // as 99 presets. The path is inserted last, so a "%1" inside it is not taken for a
            // place to fill.
            window_.statusBar()->showMessage(
                QCoreApplication::translate("BackupFlow", "Backed up %1 presets and %2 loops into %3")
                    .arg(presets - 1)
                    .arg(loops)
                    .arg(QDir::toNativeSeparators(dir)),
                15000);
        } catch (const cardbackup::BackupCancelled&) {
            // Cancelling is caught here and ends in a status message; any other exception passes
            // on to the guard. On either way out the progress window and the hold on the card are
            // released by their destructors.
            progress->hide();
            window_.statusBar()->showMessage(
                QCoreApplication::translate("BackupFlow", "Backup cancelled; no folder was left behind"),
                15000);
        }
    });
}

// Works in three stages: read and plan, ask, write. Nothing is written before the user has said
// yes, and the question lists the changes of the very plan that is then applied.
void BackupFlow::restoreCard() {
    LooperHW* looper = window_.looper;
    const QString& cardName = window_.card.name;
    const QString caption = QCoreApplication::translate("BackupFlow", "Restore Card");
    const QString dir = Dialogs::current().existingFolder(&window_, caption, startFolder());
    if (dir.isEmpty()) return;
    rememberFolderOf(dir);
    // Declared outside the guarded lambda so that its value survives when an exception ends the
    // lambda early.
    bool wrote = false;
    controller.guard(QCoreApplication::translate("BackupFlow", "Restore Error"), [&] {
        const cardbackup::SavedCard saved = cardbackup::readBackupDescription(dir);
        const cardbackup::RestorePlan plan = cardbackup::planRestore(*looper, saved, dir, cardName);
        const QString from = saved.looperName.isEmpty()
                                 ? QCoreApplication::translate("BackupFlow", "a looper")
                                 : saved.looperName;
        // Returns from the lambda only. wrote is still false, so the panels are not rebuilt.
        if (plan.steps.empty()) {
            controller.createPopup(
                caption, QCoreApplication::translate(
                             "BackupFlow", "%1 already holds the backup of %2 in %3; nothing to change.")
                             .arg(cardName, from, QDir::toNativeSeparators(dir)));
            return;
        }
        QStringList lines;
        // steps and lines run in parallel by index, while the title is looked up by preset number.
        // A number not found among the saved presets leaves the title empty.
        for (std::size_t i = 0; i < plan.steps.size(); ++i) {
            QString title;
            for (const cardbackup::SavedPreset& p : saved.presets)
                if (p.number == plan.steps[i].number) title = p.title;
            lines << QStringLiteral("\u2022 \"%1\" \u2014 %2").arg(title, plan.lines.value(int(i)));
        }
        Dialogs::Question question;
        question.parent = &window_;
        question.title = caption;
        question.text =
            QCoreApplication::translate(
                "BackupFlow", "Restore the backup of %1 from %2 onto %3?\n\nThese presets change:\n%4")
                .arg(from, QDir::toNativeSeparators(dir), cardName, lines.join(QLatin1Char('\n')));
        // No is the default, so pressing Enter without reading does not overwrite presets.
        question.defaultButton = QMessageBox::No;
        if (Dialogs::current().ask(question) != QMessageBox::Yes) return;
        CardAccess::Exclusive holdCard(looper->cardAccess);
        // Set before the first write, not after the last: if applyRestore throws half-way, some
        // presets may already have changed and the panels must still be rebuilt.
        wrote = true;
        cardbackup::applyRestore(connection, plan);
        window_.statusBar()->showMessage(
            plan.steps.size() == 1
                ? QCoreApplication::translate("BackupFlow", "Restored 1 preset from %1").arg(dir)
                : QCoreApplication::translate("BackupFlow", "Restored %1 presets from %2")
                      .arg(plan.steps.size())
                      .arg(dir),
            15000);
    });
    // Also after a restore that stopped part-way: the panels show what the card holds now.
    if (wrote)
        controller.guard(QCoreApplication::translate("BackupFlow", "Restore Error"),
                         [this] { window_.rebuildPanels(); });
}
