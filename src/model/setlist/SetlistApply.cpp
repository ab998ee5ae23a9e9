// Writing a setlist's plan onto the card, with each preset put back as it was when its writes fail.
#include "SetlistApply.h"

#include "CardAccess.h"
#include "CardBackup.h"
#include "CardRules.h"
#include "CardWrite.h"
#include "Feedback.h"
#include "Log.h"
#include "LooperConnection.h"
#include "LooperFormatConstants.h"
#include "LooperHW.h"
#include "Preset.h"
#include "PresetFile.h"
#include "PresetTransfer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <memory>

namespace setlist {

// Carries only the kind and the text; applySetlist() fills in the other fields before each throw.
ApplyError::ApplyError(Kind kind, const QString& text) : OperationError(kind, text) {}

namespace {

int denominatorOf(const Preset& p) {
    // A PrimaryBeat of 1 gives 1 << 2, that is 4, and one of 2 gives 8.
    return 1 << (p.PrimaryBeat + 1);
}

// "3", "3 and 5", "3, 5 and 7".
QString presetList(const std::vector<int>& numbers) {
    QStringList parts;
    for (int n : numbers)
        parts << QString::number(n);
    // No number gives an empty string and a single one stands alone. For 3, 5 and 7, the 7 is
    // taken off and "3, 5" is joined from the rest.
    if (parts.size() <= 1) return parts.join(QString());
    const QString last = parts.takeLast();
    return QCoreApplication::translate("SetlistApply", "%1 and %2",
                                       "the last two of a list of preset numbers")
        .arg(parts.join(QStringLiteral(", ")), last);
}

// A preset as it was before the setlist touched it.
struct SetAside {
    // Read before the first write to the preset; putBack() writes it even when no loop is at risk.
    NamedItems header;
    // The loops (index 0, 1) whose audio the setlist overwrites, and the preset file they are kept in.
    std::array<bool, 2> atRisk{false, false};
    // Stays empty when no loop is at risk, which tells applySetlist() that there is no file to
    // keep or remove.
    QString staged;
    std::unique_ptr<PresetFile> file;
};

// Reads the preset from the card, marks the loops whose recorded audio the row would overwrite,
// and writes a preset file into the plan's folder only if there is such a loop. A recorded loop
// that the row does not write is left unmarked.
SetAside setAside(LooperHW& looper, const PresetRow& row, const SetlistPlan& plan, const Progress& progress) {
    SetAside s;
    presettransfer::PresetContent content = presettransfer::readFromCard(looper, row.number, plan.card);
    s.header = content.header;
    for (const LoopRow& l : row.loops) {
        const presettransfer::LoopContent& was = content.loops[std::size_t(l.loop - 1)];
        // Writing into a loop without recorded audio loses nothing, so the old header alone is
        // enough to undo it.
        s.atRisk[std::size_t(l.loop - 1)] = was.recorded && was.bytes > 0;
    }
    // Covers rows that change only settings or fill empty loops: they need no file.
    if (!s.atRisk[0] && !s.atRisk[1]) return s;
    // The whole preset, so that the file can be imported as it is should putting it back fail.
    s.staged =
        QDir(plan.folder()).filePath(QString("preset-%1.%2").arg(row.number).arg(PresetFile::EXTENSION));
    if (progress.file)
        progress.file->setLabel(
            QCoreApplication::translate("SetlistApply", "Setting preset %1 aside...").arg(row.number));
    const std::array<std::uint64_t, 2> digests =
        PresetFile::write(content, cardbackup::describePreset(*looper.Presets[std::size_t(row.number)]),
                          s.staged, progress.file);
    // Its loops are checked against the digests as they go back, not read twice now.
    s.file = std::make_unique<PresetFile>(s.staged, progress.file, &digests);
    return s;
}

// The setlist's part for one preset: settings first, as a restore sets them, then each loop.
void applyRow(LooperConnection& c, LooperHW& looper, const PresetRow& row, const Progress& progress) {
    Preset& p = *looper.Presets[std::size_t(row.number)];
    // Discards a failure left over from earlier writes, so that the check after the settings
    // speaks only of this preset.
    looper.cardWrite.takeFailure();
    {
        // Lives for the setters below and ends before takeFailure() is asked, so whatever its end
        // does to the card is covered by that check too.
        const Preset::Change change(p);
        // Erasing comes first, so that the settings below are applied to the emptied preset.
        if (row.erase) cardrules::erasePresetAudio(p);
        if (row.setTitle) p.setPresetTitle(*row.setTitle);
        if (row.timeSignature.beats != p.BeatsIn) p.setBeatsIn(row.timeSignature.beats);
        // Both sides are denominators such as 4 or 8, not the stored PrimaryBeat; a value that
        // already matches is not set again.
        if (row.timeSignature.denominator != denominatorOf(p))
            p.setPrimaryBeat(row.timeSignature.denominator);
        if (row.measures != p.MeasuresIn) p.setMeasuresIn(row.measures);
    }
    // The setters' failures are collected in cardWrite rather than seen here directly. Throwing
    // now keeps loop audio from being written under settings that did not reach the card.
    if (const std::optional<OperationError> failed = looper.cardWrite.takeFailure()) throw *failed;
    for (const LoopRow& l : row.loops) {
        if (progress.file) {
            // Each loop gets a new forwarder to the caller's file progress; without one, the
            // connection's progress is cleared so that an earlier one is not used.
            c.progress = std::make_unique<ForwardedProgress>(*progress.file);
            progress.file->setWindowTitle(
                QCoreApplication::translate("SetlistApply", "%1: Loop %2").arg(p.presetTitle).arg(l.loop));
        } else {
            c.progress.reset();
        }
        // The plan counts loops from 1, this call from 0. An exception at the second loop leaves
        // the first one already replaced, which is why the caller puts the whole preset back.
        c.writeWave(l.loop - 1, row.number, l.converted, std::nullopt);
    }
}

// Whether a failure was the card changing under the model: that preset is the card's now, not ours to put
// back. (The write engine's refusal keeps its title through the setters and loads that pass it on.)
bool changedElsewhere(const OperationError& e) {
    // The title the write engine gives the refusal, in the language it was given in.
    return e.title == QCoreApplication::translate("CardWrite", "Preset Changed Elsewhere");
}

// Writes the preset back as it was. Returns an empty string, or why it failed.
QString putBack(LooperConnection& c, LooperHW& looper, int number, const SetAside& s,
                const Progress& progress) {
    // Writes the old header and the audio at risk in one call, then has the model read the preset
    // again. A failed write is returned as text and a failed reread is only logged, because the
    // caller is already handling the failure that led here and still has to report it.
    Preset& p = *looper.Presets[std::size_t(number)];
    cardwrite::Slot back;
    back.slot = number;
    back.header = s.header;
    for (int i = 0; i < 2; ++i) {
        // The audio of an unmarked loop is not sent again; the old header describes it as before.
        if (!s.atRisk[std::size_t(i)]) continue;
        // The audio is taken from the staged file's content, so s.file must stay in place until
        // the write has ended.
        const presettransfer::LoopContent& l = s.file->content().loops[std::size_t(i)];
        cardwrite::Audio a;
        a.open = l.open;
        a.sectors = l.bytes / LooperFormatConstants::SECTOR_SIZE;
        a.digest = l.digest;
        a.writeLabel = QCoreApplication::translate("SetlistApply", "Putting loop %1 of preset %2 back...")
                           .arg(i + 1)
                           .arg(number);
        a.verifyLabel = QCoreApplication::translate("SetlistApply", "Verifying loop %1 of preset %2...")
                            .arg(i + 1)
                            .arg(number);
        back.loops.push_back({i, std::move(a)});
    }
    cardwrite::Options options;
    options.verify = c.verifyWrites;
    options.progress = progress.file;
    options.description = {QStringLiteral("setlist"), QString("Put preset %1 back as it was").arg(number)};
    emit p.audioAboutToChange(-1);
    QString why;
    try {
        looper.cardWrite.write({back}, options);
    } catch (const std::exception& e) {
        why = QString::fromLocal8Bit(e.what());
    }
    try {
        // Done even after a failed write: the model may still show the setlist's values while the
        // card holds a mixture, and the window should show what is there.
        p.reloadFromCard();
    } catch (const std::exception& e) {
        diskio::logLine(std::string("Reading preset ") + std::to_string(number) +
                        " back failed: " + e.what());
        // Listeners were told before the write that the audio was about to change, so they are
        // told here that it is over although the reload failed.
        emit p.audioChanged(-1);
    }
    return why;
}

// Moves a preset file out of the plan's folder, which goes with the plan, to where the user keeps files.
QString keep(const QString& staged, int number, const QString& keepFolder) {
    // The result is the file's new path; the caller takes an empty one to mean that the file could
    // not be moved.
    presettransfer::Options where;
    where.keepFolder = keepFolder;
    return presettransfer::keepStaged(staged, where, number);
}

// What the setlist did before it stopped, and what it did not reach: " The setlist was applied to ...".
QString progressText(const std::vector<int>& written, const std::vector<int>& notReached) {
    // With both lists empty there is nothing to add, not even the joining space. Otherwise each
    // mix of one or several presets has a whole sentence of its own for translators: written 1 and
    // 2 with 4 not reached gives "The setlist was applied to presets 1 and 2; preset 4 was not
    // changed."
    if (written.empty() && notReached.empty()) return QString();
    const QString done = presetList(written), left = presetList(notReached);
    QString text;
    if (notReached.empty()) {
        text = (written.size() == 1
                    ? QCoreApplication::translate("SetlistApply", "The setlist was applied to preset %1.")
                    : QCoreApplication::translate("SetlistApply", "The setlist was applied to presets %1."))
                   .arg(done);
    } else if (written.empty()) {
        text = (notReached.size() == 1
                    ? QCoreApplication::translate("SetlistApply", "Preset %1 was not changed.")
                    : QCoreApplication::translate("SetlistApply", "Presets %1 were not changed."))
                   .arg(left);
    } else if (written.size() == 1) {
        text =
            (notReached.size() == 1
                 ? QCoreApplication::translate(
                       "SetlistApply", "The setlist was applied to preset %1; preset %2 was not changed.")
                 : QCoreApplication::translate(
                       "SetlistApply", "The setlist was applied to preset %1; presets %2 were not changed."))
                .arg(done, left);
    } else {
        text =
            (notReached.size() == 1
                 ? QCoreApplication::translate(
                       "SetlistApply", "The setlist was applied to presets %1; preset %2 was not changed.")
                 : QCoreApplication::translate(
                       "SetlistApply", "The setlist was applied to presets %1; presets %2 were not changed."))
                .arg(done, left);
    }
    // Joined to the sentence before it.
    return QCoreApplication::translate("SetlistApply", " %1", "a sentence after another").arg(text);
}

} // namespace

// Takes the presets one at a time: sets one aside, writes it, and on a failure puts it back and
// stops with an ApplyError. Presets finished before that keep the setlist's changes; only the one
// that failed is put back.
void applySetlist(LooperConnection& c, const SetlistPlan& plan, const Progress& progress,
                  const QString& keepFolder) {
    // This refusal and the two after it come before the gate is taken, so the card has not been
    // written to when they are thrown.
    if (!plan.canApply()) throw SetlistError(plan.problems);
    if (!c.looper)
        throw OperationError(
            OperationError::Kind::Refused,
            QCoreApplication::translate("SetlistApply", "no looper card is open; nothing was written"));
    // A plan is worked out for one state of the card; if the card no longer matches it, the
    // changes might land on presets the plan did not foresee.
    if (const std::optional<QString> why = plan.differsFrom(*c.looper))
        throw OperationError(OperationError::Kind::Refused, *why);
    LooperHW& looper = *c.looper;
    // Points into the caller's plan, which is not modified here, so the pointers stay valid. Rows
    // that change nothing are left out and count neither in the progress nor in the messages.
    std::vector<const PresetRow*> rows;
    for (const PresetRow& row : plan.presets)
        if (row.changesSomething()) rows.push_back(&row);
    if (rows.empty()) return;

    // Held for the whole setlist, not for each preset, so readers that take turns of this gate get
    // none between two presets.
    CardAccess::Exclusive hold(looper.cardAccess);
    // Declared after the hold and therefore ended before it, while the gate is still ours.
    const CardWrite::Group group(
        looper.cardWrite, {QStringLiteral("setlist"),
                           QString("Applied the setlist %1").arg(QFileInfo(plan.setlistPath).fileName())});
    if (progress.overall) progress.overall->setRange(0, (long long)rows.size());
    std::vector<int> written;
    // Called with k on a cancel, as the current preset is still untouched, and with k + 1 on a
    // failure, as that preset is reported separately. With rows 2, 5 and 9 and a failure at 5, the
    // list is just 9.
    auto notReached = [&](std::size_t from) {
        std::vector<int> out;
        for (std::size_t k = from; k < rows.size(); ++k)
            out.push_back(rows[k]->number);
        return out;
    };
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const PresetRow& row = *rows[k];
        Preset& p = *looper.Presets.at(std::size_t(row.number));
        // Checked before anything is done to the preset, so the earlier ones are complete and
        // nothing has to be put back.
        if ((progress.overall && progress.overall->wasCanceled()) ||
            (progress.file && progress.file->wasCanceled())) {
            ApplyError e(
                OperationError::Kind::Cancelled,
                QCoreApplication::translate("SetlistApply", "The setlist was cancelled before preset %1.%2")
                    .arg(row.number)
                    .arg(progressText(written, notReached(k))));
            e.written = written;
            throw e;
        }
        if (progress.overall) {
            progress.overall->setLabel(
                QCoreApplication::translate("SetlistApply", "Preset %1 \"%2\" (%3 of %4)...")
                    .arg(row.number)
                    .arg(p.presetTitle)
                    .arg(k + 1)
                    .arg(rows.size()));
            progress.overall->setValue((long long)k);
        }
        // A copy made before applyRow() can change the title, so the messages below name the
        // preset as the user knew it.
        const QString name = QCoreApplication::translate("SetlistApply", "preset %1 \"%2\"")
                                 .arg(row.number)
                                 .arg(p.presetTitle);

        SetAside before;
        try {
            before = setAside(looper, row, plan, progress);
        } catch (const std::exception& e) {
            // Nothing of this preset has been written yet, so a failure that brings no kind of its
            // own counts as a refusal.
            ApplyError error(
                OperationError::kindOf(e, OperationError::Kind::Refused),
                QCoreApplication::translate("SetlistApply",
                                            "%1 could not be set aside before writing, so it was left as it "
                                            "was: %2.%3")
                    .arg(name, QString::fromLocal8Bit(e.what()))
                    .arg(progressText(written, notReached(k + 1))));
            error.written = written;
            error.failedPreset = row.number;
            // True although nothing was written back: the preset is as it was.
            error.putBack = true;
            throw error;
        }

        try {
            applyRow(c, looper, row, progress);
        } catch (const std::exception& e) {
            // An OperationError brings its own kind and text; other exceptions are classified by
            // kindOf() and described by what().
            const auto* op = dynamic_cast<const OperationError*>(&e);
            const OperationError::Kind kind = op ? op->kind : OperationError::kindOf(e);
            const QString why = op ? op->text : QString::fromLocal8Bit(e.what());
            bool restored = false;
            QString kept;
            QString state;
            // Must be tested first, because the condition of the next branch already carries out
            // the write that puts the preset back. Here that would overwrite what the other
            // program or the looper stored.
            if (op && changedElsewhere(*op)) {
                state = QCoreApplication::translate("SetlistApply",
                                                    "%1 was changed on the card by another program or by the "
                                                    "looper, and shows what the card holds")
                            .arg(name);
            } else if (const QString failed = putBack(c, looper, row.number, before, progress);
                       failed.isEmpty()) {
                restored = true;
                // No audio was at risk, so there is no file to offer, only the reason.
                state = QCoreApplication::translate("SetlistApply", "%1 is as it was before").arg(name);
            } else if (before.staged.isEmpty()) {
                state = QCoreApplication::translate(
                            "SetlistApply", "%1 may hold part of the setlist: putting it back failed too "
                                            "(%2)")
                            .arg(name, failed);
            } else {
                // Lets go of the file before it is moved, since some systems refuse to move a file
                // that is open.
                before.file.reset();
                kept = keep(before.staged, row.number, keepFolder);
                state = kept.isEmpty()
                            ? QCoreApplication::translate(
                                  "SetlistApply", "%1 may hold part of the setlist: putting it back failed "
                                                  "too (%2), and it could not be kept outside the "
                                                  "temporary folder")
                                  .arg(name, failed)
                            : QCoreApplication::translate(
                                  "SetlistApply", "%1 may hold part of the setlist: putting it back failed "
                                                  "too (%2). As it was, it is kept in %3: put it back "
                                                  "with 'vorendal-card import %4 %5 %3' (or Import "
                                                  "Preset... in the window)")
                                  .arg(name, failed, kept, plan.card)
                                  .arg(row.number);
            }
            // Keeps the kind of the first failure, so a cancel in the middle of a write is still
            // reported as a cancel, whatever became of putting the preset back.
            ApplyError error(kind,
                             QCoreApplication::translate("SetlistApply", "Writing %1 failed: %2\n\n%3.%4")
                                 .arg(name, why, state)
                                 .arg(progressText(written, notReached(k + 1))));
            error.written = written;
            error.failedPreset = row.number;
            error.putBack = restored;
            error.keptFile = kept;
            throw error;
        }
        // The new content is on the card, so the copy is no longer needed. Removing it now keeps
        // at most one such file in the plan's folder, however many presets the setlist has.
        if (!before.staged.isEmpty()) {
            before.file.reset();
            QFile::remove(before.staged);
        }
        // Reached only after applyRow() returned normally, so the list names completely written
        // presets only.
        written.push_back(row.number);
        if (progress.overall) progress.overall->setValue((long long)k + 1);
    }
}

} // namespace setlist
