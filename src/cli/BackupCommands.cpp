// A card's presets and loops into a new folder and back: backup and restore.
#include "CardCommands.h"
#include "CommandSteps.h"

#include "CardBackup.h"
#include "Interrupts.h"
#include "LooperConnection.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>

namespace cardtool {

// Copies a whole card into a folder and brings one back, leaving the work on the audio to
// cardbackup. Backup checks the folder, then reads the card through a read-only session. Restore
// takes two passes: a reading session yields a plan, with lines to show and steps to write, and
// once the question is answered a second, writing session applies that same plan. Both pick
// positionals by index, which holds because parse has already checked their number.
int cmdBackup(Context& ctx, const Args& a) {
    const QString card = a.positionals[0];
    const QString dir = a.positionals[1];
    cardbackup::checkNewBackupFolder(dir);
    CardSession session(card, Access::Read);
    // Ctrl+C stops the backup between two reads, and the unfinished folder goes.
    const int loops =
        cardbackup::makeBackup(connection, dir, nullptr, [] { return interrupts::requested(); });
    if (json(a))
        printJson(ctx,
                  QJsonObject{
                      {"card", card}, {"folder", dir}, {"presets", session.lastPreset()}, {"loops", loops}});
    said(ctx, a) << (loops == 1 ? QCoreApplication::translate(
                                      "BackupCommands", "Backed up %1 presets and %2 loop of %3 into %4")
                                : QCoreApplication::translate(
                                      "BackupCommands", "Backed up %1 presets and %2 loops of %3 into %4"))
                        .arg(session.lastPreset())
                        .arg(loops)
                        .arg(card, dir)
                 << "\n";
    return EXIT_DONE;
}

int cmdRestore(Context& ctx, const Args& a) {
    const HistoryOptions history = historyOptions(ctx, a);
    const QString card = a.positionals[0];
    const QString dir = a.positionals[1];
    // Settled before the backup is read or a question is asked about a restore that could not be
    // written.
    CardSession::requireWritable(card);
    const cardbackup::SavedCard saved = cardbackup::readBackupDescription(dir);

    // Declared outside the block because it outlives the reading session, which closes at the
    // brace, before the card is opened again for writing.
    cardbackup::RestorePlan plan;
    {
        CardSession check(card, Access::Read);
        plan = cardbackup::planRestore(check.looper(), saved, dir, card);
    }
    QJsonArray changes;
    for (const QString& line : plan.lines)
        changes.append(line);
    // One shape for both outcomes: 0 when nothing differs, the number of steps after a write.
    const auto result = [&](int restored) {
        return QJsonObject{
            {"card", card}, {"folder", dir}, {"changes", changes}, {"presets_restored", restored}};
    };
    if (plan.steps.empty()) {
        if (json(a)) printJson(ctx, result(0));
        said(ctx, a) << QCoreApplication::translate("BackupCommands",
                                                    "%1 already matches the backup in %2; nothing to change")
                            .arg(card, dir)
                     << "\n";
        return EXIT_DONE;
    }
    // The changes are what the question asks about: shown with it even when the closing lines are not.
    const bool asks = !a.flag("--yes") && ctx.interactive;
    // Stream addresses are compared: when a question is coming and said() does not lead to
    // ctx.out, the list goes to ctx.err, beside the question.
    std::ostream& shown = asks && &said(ctx, a) != &ctx.out ? ctx.err : said(ctx, a);
    shown << QCoreApplication::translate("BackupCommands", "Restoring %1 onto %2 changes:").arg(dir, card)
          << "\n";
    for (const QString& line : plan.lines)
        shown << "  " << line << "\n";
    // Flushed so that the whole list is on the screen before the question waits for an answer.
    shown << std::flush;
    if (!confirm(ctx, QCoreApplication::translate("BackupCommands", "Restore %1 onto %2?").arg(dir, card),
                 a.flag("--yes"), "restore"))
        throw Refusal(
            QCoreApplication::translate("BackupCommands", "restore cancelled; nothing was written"));

    CardSession session(card, Access::Write, true, history);

    TransferSetup transfer;
    // Set on the shared connection, so it has to come before applyRestore, which writes through
    // it.
    connection.verifyWrites = !a.flag("--no-verify");
    cardbackup::applyRestore(connection, plan);
    if (json(a)) printJson(ctx, result(int(plan.steps.size())));
    said(ctx, a) << (plan.steps.size() == 1
                         ? QCoreApplication::translate("BackupCommands", "Restored %1 preset from %2 onto %3")
                         : QCoreApplication::translate("BackupCommands",
                                                       "Restored %1 presets from %2 onto %3"))
                        .arg(int(plan.steps.size()))
                        .arg(dir, card)
                 << "\n";
    return EXIT_DONE;
}

} // namespace cardtool
