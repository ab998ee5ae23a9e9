// The commands of vorendal-card and their help.
#include "CardArguments.h"
#include "CardFormat.h"
#include "CardTool.h"

#include "CardBackup.h"
#include "CardFaults.h"
#include "CardRules.h"
#include "Installation.h"
#include "Interrupts.h"
#include "LooperConnection.h"
#include "PhysicalDisk.h"
#include "PresetFile.h"
#include "PresetTransfer.h"
#include "PrivateTempDir.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>

#include <cmath>
#include <iostream>
#include <optional>
#include <string>

#ifndef VORENDAL_VERSION
// Holds the command table of vorendal-card, the handlers it points to, and run(), which joins
// them. run() finds the command, has parse() turn the words into an Args and calls the handler,
// whose return value is the exit status; a handler that refuses or fails throws, and run() turns
// the exception into a message and a status. Handlers that change an existing card first look at
// it through a reading CardSession, close that, and only then open one for writing. Loading,
// saving, backup and restore go through the shared connection object while a session is open in
// the same scope.
#define VORENDAL_VERSION "unknown"
#endif

namespace cardtool {

namespace {

// Lets the handlers stream a QString straight to ctx.out and ctx.err, as UTF-8 whatever the
// locale. The temporary byte array lives until the end of the full expression, so the pointer is
// still good while the stream reads it.
std::ostream& operator<<(std::ostream& s, const QString& text) {
    return s << text.toUtf8().constData();
}

// ---------------------------------------------------------------------------------------------------------
// Shared steps

// Asks on the terminal; without one, only --yes lets the command go on.
bool confirm(Context& ctx, const QString& question, bool yes, const QString& command) {
    // Tested before the terminal is, so --yes means no question in either case.
    if (yes) return true;
    // Throws instead of returning false: the callers turn false into "cancelled", which would hide
    // that no question was ever asked.
    if (!ctx.interactive)
        throw Refusal(QString("%1 asks before it writes: give --yes when standard input is not a terminal")
                          .arg(command));
    // The question goes to ctx.err, which leaves ctx.out to the results. It ends without a
    // newline, so it is flushed by hand before the wait.
    ctx.err << question << " [y/N] " << std::flush;
    std::string answer;
    // End of input without an answer counts as no.
    if (!std::getline(std::cin, answer)) return false;
    const QString a = QString::fromStdString(answer).trimmed().toLower();
    // Anything but y or yes is a no, the bare Enter key included. Spaces around the answer and
    // capitals do not matter, so " Yes " is accepted.
    return a == "y" || a == "yes";
}

// What loading and saving need besides the card: SoX (the bundled one or the one on the search path) and
// a private folder for the converted files.
struct TransferSetup {
    // Points the shared connection at the folder and at SoX, so an instance has to exist for as
    // long as loadAudio or applyRestore runs. tmp is a member and therefore built before this
    // body, which is why its validity can be tested here.
    TransferSetup() {
        if (!tmp.isValid()) throw Refusal("no temporary folder can be made: " + tmp.errorString());
        connection.tmpdir = tmp.path();
        connection.soxPath = Installation::soxPath();
    }
    // A destructor's body runs before its members are destroyed, so the connection lets go of the
    // path while tmp still exists, also when an exception ends the command.
    ~TransferSetup() { connection.tmpdir.clear(); }
    PrivateTempDir tmp{QStringLiteral("vorendal-card")};
};

// The first write of a header or the superblock that failed during the command's setters, as its refusal.
void checkWrites(LooperHW& looper, const QString& context) {
    // The commands get no result from the setters; a failed write waits in cardWrite until it is
    // taken here. Call this after the setters and before success is printed. The error keeps its
    // kind, since run() derives the exit status from it, and gains the context in front, as in
    // "erasing preset 3: ...".
    if (const std::optional<OperationError> failed = looper.cardWrite.takeFailure())
        throw OperationError(failed->kind, context + ": " + failed->text);
}

// Returns a copy, so the text may outlive the session the preset came from; cmdErase relies on
// this.
QString titleOf(const Preset& p) {
    return "\"" + p.presetTitle + "\"";
}

// Resolves a relative path against the current folder: "loop.wav" given in /tmp becomes
// "/tmp/loop.wav". An absolute path keeps its place.
QString absolute(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
}

void requireReadableFile(const QString& path) {
    const QFileInfo fi(path);
    // Tested apart from the next line only to give a clearer message. A folder does exist, so it
    // passes here and is refused below as something that cannot be read.
    if (!fi.exists()) throw Refusal(QString("%1: no such file").arg(path));
    if (!fi.isFile() || !fi.isReadable()) throw Refusal(QString("%1 cannot be read").arg(path));
}

// ---------------------------------------------------------------------------------------------------------
// Commands

int cmdFormat(Context& ctx, const Args& a) {
    // parse() checks the number of positionals but has no notion of an option that must be given,
    // so the handler checks that itself.
    if (!a.has("--size")) a.usage("--size is needed");
    // Comes back empty when the text is not a size, which is a usage error and not a refusal.
    const auto size = cardformat::parseSize(a.value("--size").toStdString());
    if (!size)
        a.usage(QString("--size must be a number of bytes with an optional K, M, G or T, not \"%1\"")
                    .arg(a.value("--size")));
    // integer() checks the range before the cast, so narrowing to 32 bits loses nothing. The
    // default is written 10u to keep both branches unsigned.
    const auto presets =
        a.has("--presets")
            ? std::uint32_t(a.integer(a.value("--presets"), "--presets", 1, cardformat::MAX_PRESETS))
            : 10u;
    // The upper bound is the largest value 32 bits can hold, so the cast keeps each accepted
    // number as it is.
    const auto version =
        a.has("--version-num")
            ? std::uint32_t(a.integer(a.value("--version-num"), "--version-num", 0, 0xFFFFFFFFll))
            : 1u;
    const QString image = a.positionals[0];
    cardformat::Layout layout;
    // Rethrown as a Refusal so that run() prints the reason alone. Left as it is, the exception
    // would reach the last handler there and be printed as "format failed: ...".
    try {
        layout = cardformat::createImage(image.toStdString(), *size, presets, version);
    } catch (const std::exception& e) {
        throw Refusal(QString::fromStdString(e.what()));
    }
    ctx.out << "Formatted " << image << ": presets 1 to " << presets << " and the Blank Canvas, "
            << layout.slotCount << " slots of " << layout.slotSizeMB << " MB\n";
    return EXIT_DONE;
}

// i counts from 0, while LOOP on the command line counts from 1. The recorded flag is looked at
// first, so a loop without audio shows "-" and its length and peak are not read.
QString loopCell(const Preset& p, int i) {
    if (!p.loopRec[std::size_t(i)]) return "-";
    return cardrules::durationText(cardrules::loopSeconds(p, i)) + ", peak " +
           QString::number(p.absMaxVal[std::size_t(i)]);
}

int cmdInfo(Context& ctx, const Args& a) {
    CardSession session(a.positionals[0], Access::Read);
    LooperHW& hw = session.looper();
    if (a.flag("--json")) {
        // toJson() gives UTF-8 bytes; they are decoded here because the stream operator above
        // encodes them again. The function returns right after, so the output holds the JSON
        // object and nothing of the table.
        ctx.out << QString::fromUtf8(
            QJsonDocument(cardbackup::describeCard(hw)).toJson(QJsonDocument::Indented));
        return EXIT_DONE;
    }
    ctx.out << "Looper name:       " << cardbackup::storedLooperName(hw) << "\n"
            << "Firmware version:  " << QString::number(hw.versionNum) << "\n"
            << "Error code:        " << QString::number(hw.ErrorCode) << "\n"
            << "Mirror shuffle:    " << QString::number(hw.MirrorShuffle) << "\n\n";
    // Lays out one line of the table; the heading and the presets both pass through it, so their
    // columns agree.
    auto row = [&](const QStringList& cells) {
        // Seven widths for eight columns: the last cell is written as it is and the loop ends
        // before a width would be looked up for it. A new column needs a width here unless it
        // comes last.
        static const int widths[] = {6, 16, 8, 5, 4, 5, 24};
        QString line;
        for (int c = 0; c < cells.size(); ++c) {
            if (c == cells.size() - 1) {
                line += cells[c];
                break;
            }
            // The preset number, the measures and the time signature line up on the right, the
            // other padded columns on the left. A cell wider than its column is not cut; it pushes
            // the rest of its line to the right.
            const bool right = c == 0 || c == 2 || c == 3;
            line += (right ? cells[c].rightJustified(widths[c]) : cells[c].leftJustified(widths[c])) + "  ";
        }
        while (line.endsWith(' '))
            line.chop(1);
        ctx.out << line << "\n";
    };
    row({"Preset", "Title", "Measures", "Time", "Mult", "Split", "Loop 1", "Loop 2"});
    // PrimaryBeat holds the denominator as a power of two, less one: 0 shows as 2, 1 as 4, 2 as 8
    // and 3 as 16. The loop cells are asked for by index, 0 and 1.
    for (const auto& p : hw.Presets)
        row({QString::number(p->presetNum), p->presetTitle, QString::number(p->MeasuresIn),
             QString("%1/%2").arg(p->BeatsIn).arg(1 << (p->PrimaryBeat + 1)), p->multiplierLabel(),
             p->split ? "on" : "off", loopCell(*p, 0), loopCell(*p, 1)});
    return EXIT_DONE;
}

// Works from the cheapest check to the costliest: the words, whether the card can be written, the
// audio file, the preset, and then the write. A mistake found in one of the first steps leaves the
// card closed to writing.
int cmdLoad(Context& ctx, const Args& a) {
    const QString card = a.positionals[0];
    const int number = a.presetNumber(1);
    const int loop = a.loopNumber(2);
    const QString file = a.positionals[3];
    double volume = 1.0;
    // Without --volume the block is skipped and the volume stays 1, the loudest value accepted.
    if (a.has("--volume")) {
        bool ok = false;
        volume = a.value("--volume").toDouble(&ok);
        if (!ok || !std::isfinite(volume) || volume < 0.0 || volume > 1.0)
            a.usage(QString("--volume must be a number from 0 to 1, not \"%1\"").arg(a.value("--volume")));
        // The volume dialog's lowest position.
        if (volume == 0.0) volume = 1e-07;
    }
    CardSession::requireWritable(card);
    requireReadableFile(file);
    {
        // A preset that does not exist is refused before the card is opened for writing.
        CardSession check(card, Access::Read);
        // Called for its refusal alone; the preset it returns is dropped. The reading session ends
        // at the brace, before the writing one begins.
        check.preset(number);
    }
    CardSession session(card, Access::Write);
    // Stays in scope until the command returns, since loadAudio needs the folder and the SoX path
    // it sets.
    TransferSetup transfer;
    // Belongs to the connection and not to the call, so it is set before loadAudio starts.
    connection.verifyWrites = !a.flag("--no-verify");
    // A reference, so the message after the load reads the preset as it then is, with the length
    // of the new loop.
    Preset& p = session.preset(number);
    // The loop goes in as typed, 1 or 2, whereas loopLength below takes an index from 0. The path
    // is made absolute so that it means the same file whatever folder it is used from.
    connection.loadAudio(number, loop, absolute(file), p.split, std::nullopt, volume);
    ctx.out << "Loaded " << file << " into preset " << QString::number(number) << " " << titleOf(p)
            << " loop " << QString::number(loop) << ": "
            << cardbackup::secondsText(cardrules::loopLength(p, loop - 1) / 2) << "\n";
    return EXIT_DONE;
}

// Refuses a loop without audio before saveAudio is called, so a wrong loop number does not replace
// a WAV file that is already there.
int cmdSave(Context& ctx, const Args& a) {
    const int number = a.presetNumber(1);
    const int loop = a.loopNumber(2);
    const QString out = a.positionals[3];
    CardSession session(a.positionals[0], Access::Read);
    Preset& p = session.preset(number);
    // loopRec counts from 0: LOOP 2 looks at entry 1.
    if (!p.loopRec[std::size_t(loop - 1)])
        throw Refusal(QString("preset %1 %2 holds no audio in loop %3; nothing was saved")
                          .arg(number)
                          .arg(titleOf(p))
                          .arg(loop));
    connection.saveAudio(number, loop, absolute(out));
    // A loop's length counts the samples of both channels, so half of it is the length in time:
    // 88200 samples are 44100 for each channel, which is one second at 44.1 kHz.
    ctx.out << "Saved preset " << QString::number(number) << " " << titleOf(p) << " loop "
            << QString::number(loop) << " to " << out << ": "
            << cardbackup::secondsText(cardrules::loopLength(p, loop - 1) / 2) << "\n";
    return EXIT_DONE;
}

// Opens the card twice, with the question in between. The first session finds the preset and its
// title for the question, the second erases.
int cmdErase(Context& ctx, const Args& a) {
    const QString card = a.positionals[0];
    const int number = a.presetNumber(1);
    CardSession::requireWritable(card);
    // Kept outside the block because the question and the closing message need it after the
    // reading session is gone.
    QString title;
    {
        CardSession check(card, Access::Read);
        title = titleOf(check.preset(number));
    }
    // No session is open here, so the card is not held while the question waits for its answer.
    if (!confirm(ctx,
                 QString("Erase the audio of preset %1 %2? This cannot be undone.").arg(number).arg(title),
                 a.flag("--yes"), "erase"))
        throw Refusal("erase cancelled; nothing was written");
    CardSession session(card, Access::Write);
    cardrules::erasePresetAudio(session.preset(number));
    // Has to stand before the message below, or a failed write would be reported as an erased
    // preset.
    checkWrites(session.looper(), QString("erasing preset %1").arg(number));
    ctx.out << "Erased the audio of preset " << QString::number(number) << " " << title << "\n";
    return EXIT_DONE;
}

// Checks each given value before the card is opened, so one bad value means that none of the
// others is written either. What is not given stays as the card has it.
int cmdSet(Context& ctx, const Args& a) {
    const QString card = a.positionals[0];
    const int number = a.presetNumber(1);
    // The parser takes a command line without options, which here would open the card for writing
    // and change nothing.
    if (!a.has("--title") && !a.has("--measures") && !a.has("--beats") && !a.has("--denominator"))
        a.usage("set needs at least one of --title, --measures, --beats, --denominator");
    // Empty both when --title is missing and when it is given as "", so has() decides below
    // whether the title is set. An empty text passes the length check either way.
    const QString title = a.value("--title");
    // The limit counts UTF-8 bytes and not characters: nine times "é" is 18 bytes, too long for
    // the 16 the help names.
    if (title.toUtf8().size() > cardrules::MAX_TITLE_BYTES)
        a.usage(QString("--title holds at most %1 bytes of UTF-8; \"%2\" has %3")
                    .arg(cardrules::MAX_TITLE_BYTES)
                    .arg(title)
                    .arg(title.toUtf8().size()));
    // -1 stands for "not given". It cannot clash with a real value, as the accepted range starts
    // at 0.
    const long long measures =
        a.has("--measures") ? a.integer(a.value("--measures"), "--measures", 0, cardrules::MAX_MEASURES) : -1;
    const int beats =
        a.has("--beats")
            ? int(a.integer(a.value("--beats"), "--beats", cardrules::MIN_BEATS, cardrules::MAX_BEATS))
            : -1;
    int denominator = -1;
    if (a.has("--denominator")) {
        // Two checks, since the range alone lets 6 through: integer() refuses what is no number or
        // lies outside 2 to 16, and isDenominator() then leaves 2, 4, 8 and 16.
        denominator = int(a.integer(a.value("--denominator"), "--denominator", 2, 16));
        if (!cardrules::isDenominator(denominator))
            a.usage(QString("--denominator must be 2, 4, 8 or 16, not %1").arg(denominator));
    }
    CardSession::requireWritable(card);
    {
        CardSession check(card, Access::Read);
        check.preset(number);
    }
    CardSession session(card, Access::Write);
    Preset& p = session.preset(number);
    {
        // One change, in the card's history too.
        const CardWrite::Group group(session.looper().cardWrite, {QStringLiteral("settings"), QString()});
        // Spans all the setters below. It is declared after the group and so is destroyed before
        // it, and both are gone at the closing brace, before checkWrites looks for a failure.
        const Preset::Change change(p);
        // Tests has() and not the text, because an empty title is a valid request.
        if (a.has("--title")) p.setPresetTitle(title);
        if (beats > 0) p.setBeatsIn(beats);
        if (denominator > 0) p.setPrimaryBeat(denominator);
        // Compared with >= 0, unlike the two above: 0 measures is a value that can be set, and
        // only -1 means "not given".
        if (measures >= 0) p.setMeasuresIn(measures);
    }
    checkWrites(session.looper(), QString("setting preset %1").arg(number));
    // Read back from the preset and not from the options, so the line also shows the settings that
    // were left alone and the title an empty --title led to.
    ctx.out << "Preset " << QString::number(number) << " " << titleOf(p) << ": "
            << QString::number(p.MeasuresIn) << (p.MeasuresIn == 1 ? " measure of " : " measures of ")
            << QString("%1/%2").arg(p.BeatsIn).arg(1 << (p.PrimaryBeat + 1)) << "\n";
    return EXIT_DONE;
}

// The folder is checked before the card is opened, so an unsuitable DIR costs no reading.
// makeBackup returns the number of loops, which can be anything from none to two for each preset.
int cmdBackup(Context& ctx, const Args& a) {
    const QString card = a.positionals[0];
    const QString dir = a.positionals[1];
    cardbackup::checkNewBackupFolder(dir);
    CardSession session(card, Access::Read);
    // Ctrl+C stops the backup between two reads, and the unfinished folder goes.
    const int loops =
        cardbackup::makeBackup(connection, dir, nullptr, [] { return interrupts::requested(); });
    // The number printed is that of the last preset, so the Blank Canvas, preset 0, is not
    // counted.
    ctx.out << "Backed up " << QString::number(session.lastPreset()) << " presets and "
            << QString::number(loops) << (loops == 1 ? " loop" : " loops") << " of " << card << " into "
            << dir << "\n";
    return EXIT_DONE;
}

// Plans with a reading session, shows the plan, asks, then writes with a new session. The plan is
// the only thing carried from the first session to the second, so what is applied is what was
// shown.
int cmdRestore(Context& ctx, const Args& a) {
    const QString card = a.positionals[0];
    const QString dir = a.positionals[1];
    CardSession::requireWritable(card);
    // Read before the card is opened, so a folder that holds no usable description ends the
    // command early.
    const cardbackup::SavedCard saved = cardbackup::readBackupDescription(dir);

    cardbackup::RestorePlan plan;
    {
        CardSession check(card, Access::Read);
        plan = cardbackup::planRestore(check.looper(), saved, dir, card);
    }
    // Decided by the steps, not by the lines to show. Nothing is asked and the card is not opened
    // for writing when there is nothing to do.
    if (plan.steps.empty()) {
        ctx.out << card << " already matches the backup in " << dir << "; nothing to change\n";
        return EXIT_DONE;
    }
    ctx.out << "Restoring " << dir << " onto " << card << " changes:\n";
    for (const QString& line : plan.lines)
        ctx.out << "  " << line << "\n";
    // ctx.out and ctx.err are separate streams; without the flush the question could appear before
    // the list it is about.
    ctx.out << std::flush;
    if (!confirm(ctx, QString("Restore %1 onto %2?").arg(dir, card), a.flag("--yes"), "restore"))
        throw Refusal("restore cancelled; nothing was written");

    CardSession session(card, Access::Write);
    TransferSetup transfer;
    // Set before applyRestore, which takes the connection and no verify option of its own.
    connection.verifyWrites = !a.flag("--no-verify");
    cardbackup::applyRestore(connection, plan);
    // Counts the plan's steps, one for each preset written, and not the loops.
    ctx.out << "Restored " << QString::number(int(plan.steps.size()))
            << (plan.steps.size() == 1 ? " preset" : " presets") << " from " << dir << " onto " << card
            << "\n";
    return EXIT_DONE;
}

// ---------------------------------------------------------------------------------------------------------
// Arranging presets

// A progress bar over the stages of writing a preset (each loop written, then read back), shown from the
// start and taken off the terminal when the command ends, whichever way.
class PresetProgress {
  public:
    // The number of steps is raised to at least 1, so that a plan without stages still gives the
    // bar a length to fill.
    PresetProgress(const QString& text, int steps)
        : p_(feedback::progress(text, 0, 0, std::max(steps, 1), false)) {
        p_->show();
    }
    ~PresetProgress() { p_->hide(); }
    // Lends the reporter without giving it away. The pointer ends with this object, which is why
    // the handlers create it before the transfer and keep it in scope until they return.
    ProgressReporter* get() { return p_.get(); }

  private:
    std::unique_ptr<ProgressReporter> p_;
};

// What a write over a preset replaced, as one line (nothing when the preset held no audio).
void printReplaced(Context& ctx, const QString& before, bool hadAudio) {
    // The text has to come from the check made before the write, as the old preset can no longer
    // be read afterwards.
    if (hadAudio) ctx.out << "It replaced " << before << "\n";
}

// Checks, on the cards opened for reading, everything the operation checks before it writes (the model's
// pre-flight), before the card is opened for writing.
presettransfer::Preflight preflight(presettransfer::Operation operation, const QString& fromCard, int from,
                                    const QString& toCard, int to) {
    CardSession source(fromCard, Access::Read, false);
    // Stays null when both names lead to the same card. That card is then opened once, and the
    // source's looper serves for both ends.
    std::unique_ptr<CardSession> other;
    if (!CardSession::sameCard(fromCard, toCard))
        other = std::make_unique<CardSession>(toCard, Access::Read, false);
    return presettransfer::preflight(operation, source.looper(), from, fromCard,
                                     other ? other->looper() : source.looper(), to, toCard);
}

// TOCARD stands between FROM and TO, so the place of TO depends on the number of words. "a.img 2
// 5" copies 2 onto 5 within a.img; "a.img 2 b.img 5" copies 2 of a.img onto 5 of b.img.
int cmdCopy(Context& ctx, const Args& a) {
    const QString card = a.positionals[0];
    const int from = a.presetNumber(1);
    // parse() lets three or four positionals through, so four means that TOCARD was given.
    const bool otherCard = a.positionals.size() == 4;
    const QString toCard = otherCard ? a.positionals[2] : card;
    const int to = a.presetNumber(otherCard ? 3 : 2);
    // Also true when TOCARD is given but leads to the same card. A second session on it is then
    // avoided below.
    const bool same = !otherCard || CardSession::sameCard(card, toCard);
    // Throws when the copy cannot be done, before either card is opened for writing. Its result
    // also carries the number of stages for the bar and the description of what TO holds now.
    const auto check = preflight(presettransfer::Operation::Copy, card, from, toCard, to);
    CardSession::requireWritable(toCard);

    presettransfer::Options options;
    // The transfers take the choice in their options, where load and restore set it on the
    // connection.
    options.verify = !a.flag("--no-verify");
    // Filled only for a copy between two cards; that source is opened for reading alone, so CARD
    // is not written to.
    std::unique_ptr<CardSession> source;
    CardSession destination(toCard, Access::Write);
    if (!same) source = std::make_unique<CardSession>(card, Access::Read, false);
    // Within one card, both ends must be the looper of the one writing session.
    LooperHW& fromHw = same ? destination.looper() : source->looper();
    // Indexed with the preset number itself, since preset 0 has its own entry. This counts on the
    // preflight having refused a number the card does not have.
    const QString title = titleOf(*fromHw.Presets[std::size_t(from)]);
    PresetProgress progress(QString("Copying preset %1...").arg(from), check.stages);
    options.progress = progress.get();
    presettransfer::copyPreset(fromHw, from, card, destination.looper(), to, toCard, options);
    ctx.out << "Copied preset " << QString::number(from) << " " << title << (same ? QString() : " of " + card)
            << " onto preset " << QString::number(to) << " of " << toCard << "\n";
    printReplaced(ctx, check.replaces, check.replacesAudio);
    return EXIT_DONE;
}

// Both ends lie on one card, so a single writing session does the copying and the erasing. The
// preflight runs first, because FROM loses its audio at the end.
int cmdMove(Context& ctx, const Args& a) {
    const QString card = a.positionals[0];
    const int from = a.presetNumber(1);
    const int to = a.presetNumber(2);
    const auto check = preflight(presettransfer::Operation::Move, card, from, card, to);
    CardSession::requireWritable(card);
    presettransfer::Options options;
    options.verify = !a.flag("--no-verify");
    CardSession session(card, Access::Write);
    // Taken before the move, while the preset at FROM is still as the user named it.
    const QString title = titleOf(session.preset(from));
    PresetProgress progress(QString("Moving preset %1...").arg(from), check.stages);
    options.progress = progress.get();
    presettransfer::movePreset(session.looper(), from, to, card, options);
    ctx.out << "Moved preset " << QString::number(from) << " " << title << " onto preset "
            << QString::number(to) << " of " << card << "; the audio of preset " << QString::number(from)
            << " is erased\n";
    // Describes what TO held before, from the preflight; TO now holds the moved preset.
    printReplaced(ctx, check.replaces, check.replacesAudio);
    return EXIT_DONE;
}

// Nothing is lost in a swap, so there is no line about a replaced preset as copy and move have.
int cmdSwap(Context& ctx, const Args& a) {
    const QString card = a.positionals[0];
    const int first = a.presetNumber(1);
    const int second = a.presetNumber(2);
    // Both presets exist and each fits the other's slot, before the card is opened for writing.
    const auto check = preflight(presettransfer::Operation::Swap, card, first, card, second);
    CardSession::requireWritable(card);
    presettransfer::Options options;
    options.verify = !a.flag("--no-verify");
    CardSession session(card, Access::Write);
    // Both titles are copied before the swap. Read afterwards, each number would give the title of
    // the other preset, and the message would name them the wrong way round.
    const QString one = titleOf(session.preset(first)), two = titleOf(session.preset(second));
    PresetProgress progress(QString("Swapping presets %1 and %2...").arg(first).arg(second), check.stages);
    options.progress = progress.get();
    presettransfer::swapPresets(session.looper(), first, second, card, options);
    ctx.out << "Swapped preset " << QString::number(first) << " " << one << " and preset "
            << QString::number(second) << " " << two << " of " << card << "\n";
    return EXIT_DONE;
}

// Tests the destination before the card is opened, so that a mistyped path is answered at once.
int cmdExport(Context& ctx, const Args& a) {
    const QString card = a.positionals[0];
    const int number = a.presetNumber(1);
    const QString file = a.positionals[2];
    // An existing file may be replaced but a folder may not, hence the test for a folder and not
    // for existence.
    if (QFileInfo(file).isDir())
        throw Refusal(QString("%1 is a folder; name the preset file to write").arg(file));
    // Made absolute first, so a bare file name is tested against the current folder.
    if (!QFileInfo(absolute(file)).dir().exists())
        throw Refusal(QString("%1: its folder does not exist").arg(file));
    CardSession session(card, Access::Read);
    Preset& p = session.preset(number);
    // The stage count is fixed at 1, as an export has no preflight that could supply one.
    PresetProgress progress(QString("Exporting preset %1...").arg(number), 1);
    PresetFile::exportPreset(session.looper(), number, card, file, progress.get());
    ctx.out << "Exported preset " << QString::number(number) << " " << titleOf(p) << " of " << card << " to "
            << file << "\n";
    return EXIT_DONE;
}

// Reads and checks the file, checks it against the card, and then writes. The same content object
// serves the check and the write, so the file is not read a second time in between.
int cmdImport(Context& ctx, const Args& a) {
    const QString card = a.positionals[0];
    const int number = a.presetNumber(1);
    const QString file = a.positionals[2];
    CardSession::requireWritable(card);
    requireReadableFile(file);
    // Made before the file is read, because reading already reports progress. No preflight has run
    // yet, so the number of stages comes from stagesOf.
    PresetProgress progress(QString("Importing %1...").arg(file),
                            presettransfer::stagesOf(presettransfer::Operation::Import));
    // The whole file is checked before the card is opened for writing.
    const PresetFile preset(file, progress.get());
    // Outlives the reading session, since its description of the old preset is printed after the
    // write.
    presettransfer::Preflight check;
    {
        CardSession reading(card, Access::Read);
        check = presettransfer::preflightImport(preset.content(), reading.looper(), number, card);
    }
    presettransfer::Options options;
    options.verify = !a.flag("--no-verify");
    options.progress = progress.get();
    CardSession session(card, Access::Write);
    presettransfer::writePreset(session.looper(), number, preset.content(), options, card);
    // The title is read after the write, so it is the one that came with the file.
    ctx.out << "Imported " << file << " onto preset " << QString::number(number) << " "
            << titleOf(session.preset(number)) << " of " << card << "\n";
    printReplaced(ctx, check.replaces, check.replacesAudio);
    return EXIT_DONE;
}

// Takes no arguments, but the command table needs each handler to have the same signature.
int cmdList(Context& ctx, const Args&) {
    return listLoopers(ctx);
}

// ---------------------------------------------------------------------------------------------------------
// Help

const QString cardHelp =
    "CARD is a card image path (anything with a \"/\", such as ./card.img) or a device name as\n"
    "'vorendal-card list' shows it (such as sdb).";

// The one source for looking up a command, checking its words and printing its help, in the order
// the help lists them. An entry holds the name, positionals, options, summary, help text and
// handler. A positional in brackets may be left out, and an option with an empty value name is a
// flag. The list is built on the first call and stays until the program ends, so pointers into it,
// such as the one in Args, remain valid. Limits written out in the help texts are plain words and
// have to follow the code by hand.
const std::vector<Command>& commands() {
    static const std::vector<Command> list = {
        {"list",
         {},
         {},
         "list the looper disks connected to this computer",
         "Lists the looper disks that discovery finds, one a line: the device name, its size in bytes and\n"
         "the looper's name, separated by tabs. A looper that was seen but could not be opened for lack of\n"
         "permission is named on standard error, with what to do about it, and the status is then 1.\n"
         "Only reads the disks.",
         cmdList},
        {"format",
         {"IMAGE"},
         {{"--size", "SIZE"}, {"--presets", "N"}, {"--version-num", "V"}},
         "make a new card image file",
         "Makes IMAGE, which must not exist yet, as a sparse file of SIZE bytes laid out as a looper card\n"
         "with presets 1 to N (default 10) and the Blank Canvas, one slot each, all of one size.\n"
         "SIZE is a number of bytes with an optional binary suffix K, M, G or T (512M, 2G).\n"
         "V is the firmware version number written to the card (default 1).\n\n"
         "Every slot must give each of its loop layers at least 1 MB with the multiplier it starts with\n"
         "(preset N starts with N for N = 1 to 6, the others with 1): a slot needs 3 + 3 x (multiplier + 1)\n"
         "MB, so 9 MB with one preset and 24 MB from six presets on. A smaller SIZE is refused with the\n"
         "smallest that fits, and so is one beyond what the card's 32-bit sector addresses reach.",
         cmdFormat},
        {"info",
         {"CARD"},
         {{"--json", ""}},
         "show the looper's settings and every preset",
         "Shows the looper's name, firmware version, error code and mirror shuffle, and every preset from 0\n"
         "(the Blank Canvas) with its title, measures, time signature, multiplier, split mode and both "
         "loops\n"
         "(when recorded: how long it plays, as minutes:seconds.tenths such as 1:23.5, and its peak sample\n"
         "value).\n\n"
         "--json prints the same as a JSON object: looperName, versionNum, errorCode, mirrorShuffle and\n"
         "presets, a list from preset 0 of objects with number, title, measures, beats, denominator,\n"
         "multiplier (its label, such as \"x1\"), split and loops, a list of two with recorded, length (the\n"
         "slot header's Length: samples of both channels), seconds (how long it plays; 0 when not recorded)\n"
         "and absMaxVal.\n\n" +
             cardHelp + "\nOnly reads the card.",
         cmdInfo},
        {"load",
         {"CARD", "PRESET", "LOOP", "FILE"},
         {{"--volume", "V"}, {"--no-verify", ""}},
         "load an audio file into a loop",
         "Loads FILE, anything SoX reads, into loop 1 or 2 of preset PRESET (1 and up), as the window's\n"
         "load buttons do: converted to 44.1 kHz stereo and, in split mode, into the loop's own channel.\n"
         "V is the volume from 0 to 1 (default 1); 0 is the volume dialog's lowest position (1e-07).\n"
         "A file too long for the loop with the preset's multiplier is refused.\n\n"
         "After writing, the loop is read back from the card and compared with what was written; a\n"
         "difference is an error and leaves the loop as it was. --no-verify skips the read-back.\n\n" +
             cardHelp +
             "\nNeeds SoX: the one that comes with Vorendal, or the sox program on the search path.",
         cmdLoad},
        {"save",
         {"CARD", "PRESET", "LOOP", "OUT.wav"},
         {},
         "save a loop as a WAV file",
         "Saves loop 1 or 2 of preset PRESET as a 2-channel 24-bit 44.1 kHz WAV file, replacing OUT.wav\n"
         "if it exists. A loop whose peak does not fit 24 bits is scaled down to fit, as the window does.\n"
         "A loop that holds no audio is refused.\n\n" +
             cardHelp + "\nOnly reads the card.",
         cmdSave},
        {"erase",
         {"CARD", "PRESET"},
         {{"--yes", ""}},
         "erase the audio of a preset",
         "Erases the audio of both loops of preset PRESET, as the window's erase button does. Asks first\n"
         "when standard input is a terminal; otherwise --yes is needed.\n\n" +
             cardHelp,
         cmdErase},
        {"set",
         {"CARD", "PRESET"},
         {{"--title", "T"}, {"--measures", "N"}, {"--beats", "N"}, {"--denominator", "D"}},
         "set a preset's title, measures and time signature",
         "Sets what is given of preset PRESET, through the same settings the window changes:\n"
         "  --title T        the title, at most 16 bytes of UTF-8; \"\" gives back the default \"Preset N\"\n"
         "  --measures N     measures in loop 1, 0 to 1000000\n"
         "  --beats N        beats per measure of the MIDI time signature, 1 to 12\n"
         "  --denominator D  its denominator: 2, 4, 8 or 16\n\n" +
             cardHelp,
         cmdSet},
        {"backup",
         {"CARD", "DIR"},
         {},
         "copy a card's presets and loops into a new folder",
         "Makes the folder DIR (its parent must exist) and writes into it one WAV file per recorded loop\n"
         "(preset-NN-loop-L.wav, saved as the save command does) and card.json, which holds everything\n"
         "'info --json' shows and names each loop's WAV file in its \"file\" member.\n\n" +
             cardHelp + "\nOnly reads the card.",
         cmdBackup},
        {"restore",
         {"CARD", "DIR"},
         {{"--yes", ""}, {"--no-verify", ""}},
         "put a backup back onto a card",
         "Puts the titles, measures, time signatures and loops of the backup in DIR back onto the card,\n"
         "for presets 1 and up (the Blank Canvas and each preset's multiplier and split mode stay as the\n"
         "card has them). A preset whose loop is empty in the backup but recorded on the card is erased\n"
         "first. Before writing anything it checks that every preset of the backup exists on the card and\n"
         "that every WAV file is there, readable and fits its loop; if not, it refuses and writes nothing.\n"
         "Then it says what it will change and asks (when standard input is a terminal; otherwise --yes is\n"
         "needed).\n\n"
         "A loop whose peak fits 24 bits comes back sample for sample with its saved peak value. A louder\n"
         "one was scaled into 24 bits when it was saved; it comes back at that level, with its peak value\n"
         "measured anew.\n\n"
         "Every loop is read back after writing and compared, as load does; --no-verify skips that.\n\n" +
             cardHelp + "\nNeeds SoX, as load does.",
         cmdRestore},
        {"copy",
         {"CARD", "FROM", "[TOCARD]", "TO"},
         {{"--no-verify", ""}},
         "copy a preset onto another preset, of the same card or another",
         "Copies preset FROM of CARD onto preset TO of the same card, or of TOCARD when it is given "
         "(another\n"
         "image or device, whose slots may be of another size). Everything of the preset goes: its title, "
         "its\n"
         "settings, its multiplier and the audio of both loops, byte for byte; the audio goes into the "
         "layers\n"
         "of the destination slot. The Blank Canvas (preset 0) is neither copied nor written over.\n"
         "A preset whose loop is longer than that loop can be in the destination slot (with the preset's\n"
         "multiplier) is refused, naming the loop and both lengths, and nothing is written.\n"
         "TO is replaced without asking; what it held is printed.\n\n"
         "Every loop is read back after writing and compared, as load does; --no-verify skips that.\n\n" +
             cardHelp + "\nOnly reads CARD when TOCARD is another card.",
         cmdCopy},
        {"move",
         {"CARD", "FROM", "TO"},
         {{"--no-verify", ""}},
         "move a preset onto another preset of the card",
         "Copies preset FROM onto preset TO as copy does, then erases the audio of FROM as erase does.\n"
         "TO is replaced without asking; what it held is printed. --no-verify as for copy.\n\n" +
             cardHelp,
         cmdMove},
        {"swap",
         {"CARD", "A", "B"},
         {{"--no-verify", ""}},
         "swap two presets of a card",
         "Swaps presets A and B of CARD, everything of each (title, settings, multiplier, audio). Preset A "
         "is\n"
         "first set aside as a preset file in a private temporary folder. Should a write fail part-way, "
         "that\n"
         "file is kept in your documents folder (or home folder) and the message names it, with the import\n"
         "command that puts it back. --no-verify as for copy.\n\n" +
             cardHelp,
         cmdSwap},
        {"export",
         {"CARD", "PRESET", "FILE"},
         {},
         "write a preset to a preset file",
         "Writes preset PRESET of CARD to FILE, a preset file (a zip archive; Vorendal names them "
         "*.vpreset)\n"
         "holding preset.json, which describes the preset as 'info --json' does with every slot header "
         "field\n"
         "of the preset and each loop's size and SHA-256, and each recorded loop's audio exactly as the "
         "card\n"
         "holds it. An existing FILE is replaced only once the new one is complete.\n\n" +
             cardHelp + "\nOnly reads the card.",
         cmdExport},
        {"import",
         {"CARD", "PRESET", "FILE"},
         {{"--no-verify", ""}},
         "write a preset file onto a preset",
         "Writes the preset file FILE (as export writes them) onto preset PRESET of CARD. The whole file is\n"
         "checked first (its format version, every field, each loop's size and SHA-256, and that the preset\n"
         "fits the slot); a damaged or foreign file is refused and nothing is written.\n"
         "PRESET is replaced without asking; what it held is printed. --no-verify as for copy.\n\n" +
             cardHelp,
         cmdImport},
    };
    return list;
}

// Names match exactly, capitals included. The result is null for an unknown name, which the
// callers have to test, and otherwise points into the lasting table.
const Command* findCommand(const QString& name) {
    for (const Command& c : commands())
        if (c.name == name) return &c;
    return nullptr;
}

QString toolHelp() {
    QString s =
        "Usage: vorendal-card [--verbose] COMMAND [ARGUMENTS]\n\n"
        "Works on a Vorendal looper card from a terminal: a card image file or the disk of a connected\n"
        "looper, through the same code as the Vorendal window.\n\n"
        "Commands:\n";
    // Pads the names to 9 characters so the summaries line up; the longest, "restore", has 7.
    // leftJustified does not cut, so a name of 9 or more would run into its summary.
    for (const Command& c : commands())
        s += "  " + c.name.leftJustified(9) + c.summary + "\n";
    s += "\n" + cardHelp +
         "\nPresets are numbered from 1; preset 0 is the Blank Canvas. Loops are 1 and 2.\n\n"
         "info, save, backup, export and list only read the card: they open it with writing shut off, so "
         "they never\n"
         "change it. The commands that write open the card as the window does, which also rewrites the "
         "header\n"
         "of every unnamed preset as it is; they refuse a preset that does not exist, a missing file or a "
         "value\n"
         "out of range before that, and restore checks the whole backup before that.\n\n"
         "A command that writes holds the card while it runs, as the window does while it is open: while\n"
         "another program has the card, a command that writes refuses and names it; reading still works. A\n"
         "preset that something else changed on the card since the command read it is not written over.\n\n"
         "Options:\n"
         "  -v, --verbose  print the card's diagnostic lines on standard error\n"
         "  -h, --help     show this help; 'vorendal-card COMMAND --help' shows a command's help\n"
         "  --version      show the version, the resource folder and the SoX program in use\n\n"
         "Exit status: 0 done, 1 refused or failed (with one line on standard error), 2 wrong usage.\n"
         "A long operation draws a progress bar on standard error when that is a terminal.\n";
    return s;
}

// The synopsis is the same one run() prints after a usage error, so both show the command in one
// form.
QString commandHelp(const Command& c) {
    QString s = "Usage: " + c.synopsis() + "\n\n" + c.help + "\n";
    return s;
}

} // namespace

// Prints a line for each disk found and names the ones that could not be opened on ctx.err, so the
// output can be read by a script. Closes each disk once its line is out.
int listLoopers(Context& ctx) {
    LooperManager manager(ctx.discovery);
    LooperDiskList disks;
    try {
        // Asks for read-only access, as listing has nothing to write. A failure of the whole
        // search becomes a Refusal, which names what was being tried.
        disks = manager.getLooperList(PhysicalDisk::Access::ReadOnly);
    } catch (const std::exception& e) {
        throw Refusal(QString("looking for loopers failed: %1").arg(QString::fromLocal8Bit(e.what())));
    }
    for (auto& disk : disks) {
        // The cast gives null for a device that is not a PhysicalDisk, and the name then comes
        // from its toString().
        auto* physical = dynamic_cast<PhysicalDisk*>(&disk->device());
        const QString name =
            QString::fromStdString(physical ? physical->DriveName : disk->device().toString());
        QString looperName;
        // A disk whose superblock cannot be read is still listed, with an empty third field, and
        // does not stop the ones after it.
        try {
            looperName = cardbackup::storedLooperName(disk->getSuperBlock());
        } catch (const std::exception&) {
        }
        ctx.out << name << "\t" << QString::number(disk->device().getSize()) << "\t" << looperName << "\n";
        disk->closeDisk();
    }
    for (const std::string& name : manager.permissionDenied())
        ctx.err << "vorendal-card: " << QString::fromStdString(name)
                << ": a looper may be connected here, but it could not be opened: permission denied. "
                << permissionAdvice() << "\n";
    // Said only when there is truly nothing to report, since a disk refused for lack of permission
    // was named just above.
    if (disks.empty() && manager.permissionDenied().empty()) ctx.err << "No looper disks found.\n";
    // One refused disk is enough for the failing status, even if others were listed. Finding no
    // disk at all is not a failure.
    return manager.permissionDenied().empty() ? EXIT_DONE : EXIT_FAILED;
}

// Answers help and version requests itself and sends the rest to a handler. The words go through
// in order: the verbose switches, a missing command, help, version, then the command's name.
int run(Context& ctx, const QStringList& arguments) {
    QStringList args = arguments;
    // Takes these switches off the front only. Behind the command's name they would reach parse(),
    // which accepts no option the command does not declare.
    while (!args.isEmpty() && (args.first() == "-v" || args.first() == "--verbose"))
        args.removeFirst();
    // Also reached when the verbose switches were the only words. The help goes to ctx.err here
    // because it belongs to an error, and to ctx.out when it was asked for.
    if (args.isEmpty()) {
        ctx.err << "vorendal-card: missing COMMAND\n" << toolHelp();
        return EXIT_USAGE;
    }
    if (args.first() == "-h" || args.first() == "--help" || args.first() == "help") {
        // "help copy" and "--help copy" show the help of copy. Words after the second are not
        // looked at.
        if (args.size() > 1) {
            if (const Command* c = findCommand(args[1])) {
                ctx.out << commandHelp(*c);
                return EXIT_DONE;
            }
            ctx.err << "vorendal-card: unknown command \"" << args[1] << "\"\n";
            return EXIT_USAGE;
        }
        ctx.out << toolHelp();
        return EXIT_DONE;
    }
    if (args.first() == "--version") {
        // An empty path means that SoX was not found. That is no error here, as many commands do
        // without it.
        const QString sox = Installation::soxPath();
        ctx.out << "vorendal-card " << VORENDAL_VERSION << "\n"
                << "resources: " << Installation::resourceDir() << "\n"
                << "sox: " << (sox.isEmpty() ? QString("not found") : sox) << "\n";
        return EXIT_DONE;
    }
    const Command* command = findCommand(args.first());
    if (!command) {
        ctx.err << "vorendal-card: unknown command \"" << args.first()
                << "\"; 'vorendal-card --help' lists them\n";
        return EXIT_USAGE;
    }
    const QStringList rest = args.mid(1);
    // Looked for before parse(), so help is given even when the required arguments are missing.
    if (rest.contains("--help") || rest.contains("-h")) {
        // Words behind "--" are plain arguments: in "save ./c.img 1 1 -- -h", "--" is at index 3
        // and "-h" at 4, so the loop is saved to a file named "-h". Without "--" the index is -1
        // and the help is shown.
        const int end = rest.indexOf("--");
        const int help = std::max(rest.indexOf("--help"), rest.indexOf("-h"));
        if (end < 0 || help < end) {
            ctx.out << commandHelp(*command);
            return EXIT_DONE;
        }
    }
    // parse() stands inside the block because it throws UsageError too. The handler for
    // std::exception comes last, since handlers are tried in order and it would otherwise take
    // errors that have a message and status of their own.
    try {
        const Args a = parse(*command, rest);
        return command->handler(ctx, a);
    } catch (const UsageError& e) {
        // Adds the synopsis to the complaint, which the other handlers leave out: here it is the
        // words that have to change, not the card or a file.
        ctx.err << "vorendal-card " << e.command << ": " << QString::fromStdString(e.what()) << "\n"
                << "Usage: " << command->synopsis() << "\n";
        return EXIT_USAGE;
    } catch (const Refusal& e) {
        ctx.err << "vorendal-card: " << QString::fromStdString(e.what()) << "\n";
        return EXIT_FAILED;
    } catch (const OperationError& e) {
        // The title, when the error has one, is the popup's title in the window.
        const QString line = e.title.isEmpty() ? e.text : e.title + ": " + e.text;
        // The text may have several lines, while a script expects one for each failure, so it is
        // folded into one.
        ctx.err << "vorendal-card: " << oneLine(line) << "\n";
        // The only handler whose status depends on the error: its kind decides.
        return exitStatusFor(e.kind);
    } catch (const std::exception& e) {
        // Names the command, because the text of an unforeseen exception may not say what was
        // being done.
        ctx.err << "vorendal-card: " << command->name
                << " failed: " << oneLine(QString::fromLocal8Bit(e.what())) << "\n";
        return EXIT_FAILED;
    }
}

} // namespace cardtool
