// The card's history from a terminal: history (the table, JSON, and putting presets back), undo, redo and
// check; and the compression of a history's new blobs after a command, in a process of its own that
// outlives the command, so that nobody waits for it.
#include "CardCommands.h"
#include "CommandSteps.h"

#include "CardCheck.h"
#include "CardHistory.h"
#include "HistoryActions.h"
#include "HistoryCompression.h"
#include "HistoryListing.h"
#include "Interrupts.h"
#include "Log.h"
#include "LooperDisk.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <algorithm>
#include <cmath>
#include <optional>

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#elif !defined(_WIN32)
#include <sys/resource.h>
#endif

namespace cardtool {

// ---- compression after a change

std::vector<PendingCompression>& pendingCompressions() {
    static std::vector<PendingCompression> pending;
    // One list for the whole process, made at first use and handed out by reference, so that
    // callers can add to it and startPendingCompressions can empty it.
    return pending;
}

void startPendingCompressions() {
    std::vector<PendingCompression> pending;
    // The swap empties the shared list before anything else happens, so a second call does not
    // start the same compressions again. The early return below therefore drops the entries it
    // took.
    pending.swap(pendingCompressions());
    // Only the program itself can be started again (the command table's tests run the commands in a test
    // program, which has no such invocation).
    if (pending.empty() || !QCoreApplication::instance()) return;
    for (const PendingCompression& p : pending) {
        QProcess process;
        process.setProgram(QCoreApplication::applicationFilePath());
        // The root and the card's key go in the order in which compressHistoryNow takes them.
        process.setArguments({QStringLiteral("--compress-history"), p.root, p.cardId});
        // Nothing of the command's own: a caller waiting for its output must not wait for the compression.
        process.setStandardInputFile(QProcess::nullDevice());
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        // A detached process lives on after this QProcess object is destroyed at the end of the
        // loop turn. A failed start is only logged and the loop goes on, because the command's own
        // work does not depend on it.
        if (!process.startDetached())
            diskio::logLine("The card's history will be compressed by the next command: " +
                            process.errorString().toStdString());
    }
}

// Runs the compression in the calling process, after lowering that process's priority where the
// platform allows it. The results of the priority calls are not looked at: if they fail, the
// compression still runs, just at the usual priority.
int compressHistoryNow(const QString& root, const QString& cardId) {
#ifdef __linux__
    // The lowest processor priority, and the idle class of disk input and output.
    ::setpriority(PRIO_PROCESS, 0, 19);
    // The C library has no wrapper for this system call, hence the constants here. The class sits
    // above the low 13 bits: 3 << 13 gives 24576, with 0 as the level within the class.
    constexpr int IOPRIO_WHO_PROCESS = 1, IOPRIO_CLASS_IDLE = 3, IOPRIO_CLASS_SHIFT = 13;
    ::syscall(SYS_ioprio_set, IOPRIO_WHO_PROCESS, 0, IOPRIO_CLASS_IDLE << IOPRIO_CLASS_SHIFT);
#elif !defined(_WIN32)
    ::setpriority(PRIO_PROCESS, 0, 19);
#endif
    // Another compressor at work on the same history (false) is as good as done.
    history::compressHistory(root, cardId, [] { return interrupts::requested(); });
    // An interrupt is polled through the callback above; a compression that returns early because
    // of it also ends with this exit code.
    return EXIT_DONE;
}

namespace {

// ---- the history of a card

// The card's key in the history store, read with writing shut off.
QString cardIdOf(const QString& card) {
    // The session is a local, so the card is closed again before the caller opens it for writing.
    CardSession reading(card, Access::Read);
    return reading.cardId();
}

// Refuses a command that needs the card's history when this computer keeps none of it; never makes one.
void requireHistory(const QString& card, const QString& id, const QString& what) {
    // Runs before the card is opened for writing. The caller's what ends the sentence, for example
    // "there is nothing to undo".
    if (!history::CardHistory::exists(history::CardHistory::defaultRoot(), id))
        throw Refusal(QCoreApplication::translate(
                          "HistoryCommands",
                          "%1 has no history on this computer (no change to it was made here with the "
                          "history on); %2")
                          .arg(card, what));
}

// Turns the switches shared by restore, undo and redo into options. The options hold a plain
// pointer to the reporter, so progress must live until the putting back is over.
history::PutBackOptions putBackOptions(const Args& a, PresetProgress& progress) {
    history::PutBackOptions o;
    o.force = a.flag("--force");
    // Reading back is on unless switched off, hence the negation.
    o.verify = !a.flag("--no-verify");
    o.progress = progress.get();
    return o;
}

// The check's report as JSON: the card's problems, every preset with its problems, the cut-off change. The
// texts are the English ones whatever the user's language, for scripts.
QJsonObject checkJson(const QString& card, const cardcheck::Report& report) {
    // A preset counts as fine when its list of problems is empty, whereas the card's own "fine"
    // comes from the report. Numbers of bytes are passed as double, which holds whole numbers
    // exactly up to 2^53.
    QJsonArray presets;
    for (const cardcheck::PresetReport& p : report.presets)
        presets.append(QJsonObject{{"number", p.number},
                                   {"title", p.title},
                                   {"fine", p.problems.isEmpty()},
                                   {"problems", QJsonArray::fromStringList(cardcheck::english(p.problems))},
                                   {"put_back", textOrNull(p.putBack.english)}});
    return QJsonObject{{"card", card},
                       {"fine", report.fine()},
                       {"card_problems", QJsonArray::fromStringList(cardcheck::english(report.card))},
                       {"presets", presets},
                       {"cut_off", textOrNull(report.cutOff.english)},
                       {"bytes_read", double(report.bytesRead)},
                       {"seconds", report.seconds}};
}

QString quoted(const QString& words) {
    return "\"" + words + "\"";
}

// Puts presets back as they were before a change. The arguments, the card's writability, the
// preset and the existence of a history are checked first, with the card open at most for reading.
// The change itself is looked up after the card is opened for writing, because the history comes
// from that session's recorder; an unknown number still ends before putBack is called.
int restoreFromHistory(Context& ctx, const Args& a) {
    const QString card = a.positionals[0];
    const long long change =
        a.integer(a.value("--restore"), "--restore CHANGE", 1, std::numeric_limits<qint64>::max());
    // Left empty when no PRESET is given, which stands for every preset of the change.
    std::optional<int> preset;
    if (a.positionals.size() > 1) preset = a.presetNumber(1);
    CardSession::requireWritable(card);
    QString id;
    {
        // The block ends this session before the one for writing is opened below. The preset is
        // looked up here for its check alone, as the result is not used.
        CardSession reading(card, Access::Read);
        if (preset) reading.preset(*preset);
        id = reading.cardId();
    }
    requireHistory(card, id, QCoreApplication::translate("HistoryCommands", "nothing was written"));
    // The next line dereferences the recorder, so the session must be opened with history options;
    // the default ones are used, as in undo and redo.
    CardSession session(card, Access::Write, true, HistoryOptions{});
    HistoryRecorder& recorder = *session.recorder();
    const std::optional<history::Change> c = recorder.history().change(change);
    if (!c)
        throw Refusal(QCoreApplication::translate("HistoryCommands",
                                                  "the history of %1 holds no change %2; nothing was written")
                          .arg(card)
                          .arg(change));
    PresetProgress progress(
        QCoreApplication::translate("HistoryCommands", "Putting back change %1...").arg(change), 1);
    history::PutBackOptions o = putBackOptions(a, progress);
    o.preset = preset;
    // The history keeps its words as they are; the user reads them in the user's language.
    const QString what = preset ? QString("preset %1 as before change %2").arg(*preset).arg(change)
                                : QString("every preset of change %1 as before it").arg(change);
    const QString shownWhat =
        preset ? QCoreApplication::translate("HistoryCommands", "preset %1 as before change %2")
                     .arg(*preset)
                     .arg(change)
               : QCoreApplication::translate("HistoryCommands", "every preset of change %1 as before it")
                     .arg(change);
    // With preset 3, change 12 and the words Load a.wav, this gives: Put back preset 3 as before
    // change 12 ("Load a.wav"). Both texts go into one arg call, so a percent sign with a digit in
    // the old words is not taken for a placeholder.
    const QString words = QString("Put back %1 (%2)").arg(what, quoted(c->words));
    const qint64 made = history::putBack(recorder, change, QStringLiteral("restore"), words, o);
    // When putBack returns 0 there is no new change to name, so the message leaves the number out.
    said(ctx, a) << (made ? QCoreApplication::translate("HistoryCommands", "Put back %1 %2 on %3 (change %4)")
                                .arg(shownWhat, quoted(c->words), card)
                                .arg(made)
                          : QCoreApplication::translate("HistoryCommands", "Put back %1 %2 on %3")
                                .arg(shownWhat, quoted(c->words), card))
                 << "\n";
    return EXIT_DONE;
}

} // namespace

// Shows the history or, with --restore, hands over to restoreFromHistory. Switches that make no
// sense in the chosen mode are refused as usage errors before the card is opened.
int cmdHistory(Context& ctx, const Args& a) {
    const QString card = a.positionals[0];
    if (a.has("--restore")) {
        if (a.flag("--json"))
            a.usage(QCoreApplication::translate("HistoryCommands",
                                                "--json shows the history; it does not go with --restore"));
        return restoreFromHistory(ctx, a);
    }
    // A second positional means a preset to put back, so without --restore it is refused rather
    // than ignored.
    if (a.positionals.size() > 1)
        a.usage(QCoreApplication::translate("HistoryCommands", "PRESET goes with --restore CHANGE"));
    for (const QString& f : {QStringLiteral("--force"), QStringLiteral("--no-verify")})
        if (a.flag(f))
            a.usage(QCoreApplication::translate("HistoryCommands", "%1 goes with --restore CHANGE").arg(f));
    const QString id = cardIdOf(card);
    const QString root = history::CardHistory::defaultRoot();
    // Stays empty when this computer keeps no history of the card; that is a normal answer here,
    // not a refusal as it is for undo and redo.
    std::vector<history::Entry> entries;
    if (history::CardHistory::exists(root, id)) {
        try {
            const history::CardHistory h(root, id);
            entries = history::listing(h);
        } catch (const history::HistoryError& e) {
            // Only a HistoryError becomes a refusal that names the card; other exceptions pass
            // through to the caller.
            throw Refusal(
                QCoreApplication::translate("HistoryCommands", "the history of %1 cannot be read: %2")
                    .arg(card, QString::fromLocal8Bit(e.what())));
        }
    }
    // Comes before the test for an empty list, so a script gets a JSON document even when there
    // are no changes.
    if (a.flag("--json")) {
        ctx.out << QString::fromUtf8(QJsonDocument(history::toJson(entries)).toJson(QJsonDocument::Indented));
        return EXIT_DONE;
    }
    if (entries.empty()) {
        said(ctx, a) << QCoreApplication::translate("HistoryCommands",
                                                    "No change of %1 is kept on this computer")
                            .arg(card)
                     << "\n";
        return EXIT_DONE;
    }
    // The table is the result asked for, so it goes straight to ctx.out and --quiet does not
    // silence it, unlike the message above for an empty history.
    for (const QString& line : history::tableLines(entries))
        ctx.out << line << "\n";
    return EXIT_DONE;
}

// Takes back a change and reports which one. The card must be writable and have a history before
// it is opened for writing; history::undo picks the change itself, so no number is given on the
// command line.
int cmdUndo(Context& ctx, const Args& a) {
    const QString card = a.positionals[0];
    CardSession::requireWritable(card);
    requireHistory(card, cardIdOf(card),
                   QCoreApplication::translate("HistoryCommands", "there is nothing to undo"));
    CardSession session(card, Access::Write, true, HistoryOptions{});
    PresetProgress progress(QCoreApplication::translate("HistoryCommands", "Undoing..."), 1);
    const history::Change undone = history::undo(*session.recorder(), putBackOptions(a, progress));
    if (json(a))
        printJson(ctx, QJsonObject{{"card", card},
                                   {"change", double(undone.id)},
                                   {"words", undone.words},
                                   {"cut_off", !undone.finished}});
    // An unfinished change is one that was cut off part-way, and it gets its own wording; the JSON
    // carries the same fact as "cut_off". The number is filled in first and the two texts together
    // afterwards, so a percent sign with a digit in the words is left alone.
    said(ctx, a) << (undone.finished
                         ? QCoreApplication::translate("HistoryCommands", "Undid change %1 %2 on %3")
                         : QCoreApplication::translate(
                               "HistoryCommands", "Took back change %1 %2, which was cut off part-way on %3"))
                        .arg(undone.id)
                        .arg(quoted(undone.words), card)
                 << "\n";
    return EXIT_DONE;
}

// Follows the same steps as cmdUndo. history::redo returns the undo that was reversed, not the
// change that came back, so the report is drawn from that entry's undoes and words.
int cmdRedo(Context& ctx, const Args& a) {
    const QString card = a.positionals[0];
    CardSession::requireWritable(card);
    requireHistory(card, cardIdOf(card),
                   QCoreApplication::translate("HistoryCommands", "there is nothing to redo"));
    CardSession session(card, Access::Write, true, HistoryOptions{});
    PresetProgress progress(QCoreApplication::translate("HistoryCommands", "Redoing..."), 1);
    const history::Change undo = history::redo(*session.recorder(), putBackOptions(a, progress));
    QString words = undo.words;
    // The prefix is six characters long. If change 8 is "Undo: Load a.wav" and undoes change 7,
    // the message names change 7 and "Load a.wav". One prefix is removed, so the undo of an undo
    // would keep its inner one.
    if (words.startsWith("Undo: ")) words = words.mid(6);
    if (json(a))
        printJson(ctx, QJsonObject{{"card", card}, {"change", double(undo.undoes)}, {"words", words}});
    said(ctx, a) << QCoreApplication::translate("HistoryCommands", "Redid change %1 %2 on %3")
                        .arg(undo.undoes)
                        .arg(quoted(words), card)
                 << "\n";
    return EXIT_DONE;
}

// Checks the card through a disk opened for reading, with the history as an optional help.
// Problems on the card are the command's result rather than an exception: they are printed and
// turn the exit code into EXIT_FAILED, with or without --json.
int cmdCheck(Context& ctx, const Args& a) {
    const QString card = a.positionals[0];
    std::unique_ptr<LooperDisk> disk = CardSession::openDiskForReading(card);
    // The history is read when this computer keeps one of the card; a check never makes one.
    std::unique_ptr<history::CardHistory> h;
    // A history that cannot be read must not stop the check: the reason is logged, h stays null
    // and the check runs without it.
    try {
        const QString root = history::CardHistory::defaultRoot();
        const QString id = HistoryRecorder::cardIdOf(*disk);
        if (history::CardHistory::exists(root, id)) h = std::make_unique<history::CardHistory>(root, id);
    } catch (const std::exception& e) {
        diskio::logLine(std::string("The card's history is not read: ") + e.what());
    }
    // Declared outside the block so that it outlives the progress bar, which is taken off the
    // terminal before the report is printed.
    cardcheck::Report report;
    {
        PresetProgress progress(QCoreApplication::translate("HistoryCommands", "Checking %1...").arg(card),
                                1);
        report =
            cardcheck::check(*disk, card, h.get(), progress.get(), [] { return interrupts::requested(); });
    }
    // A failed close is ignored: the disk was opened for reading and the report is already
    // complete, so the user should still get it.
    try {
        disk->closeDisk();
    } catch (const std::exception&) {
    }
    if (json(a)) {
        printJson(ctx, checkJson(card, report));
        return report.fine() ? EXIT_DONE : EXIT_FAILED;
    }
    // With --quiet only what is wrong: a fine card prints nothing.
    for (const QString& line :
         report.lines(ctx.quiet ? cardcheck::Report::Presets::WithProblems : cardcheck::Report::Presets::All))
        ctx.out << line << "\n";
    // One MB is 2^20 bytes here: 157286400 bytes are shown as 150.0.
    const double mb = double(report.bytesRead) / (1 << 20);
    said(ctx, a) << (report.fine()
                         ? QCoreApplication::translate("HistoryCommands",
                                                       "The card is fine: read %1 MB of loops in %2 s")
                         : QCoreApplication::translate("HistoryCommands",
                                                       "The card has problems: read %1 MB of loops in %2 s"))
                        .arg(mb, 0, 'f', 1)
                        .arg(report.seconds, 0, 'f', 1)
                 << "\n";
    // The same rule as in the JSON branch, so scripts can rely on the exit code in either form.
    return report.fine() ? EXIT_DONE : EXIT_FAILED;
}

} // namespace cardtool
