/*
 * Saves a looper card to a folder of WAV files with a card.json, and puts such a folder back on a
 * card. makeBackup() describes the card, saves each recorded loop and writes card.json last,
 * removing the folder if anything fails. Restoring takes three steps in order:
 * readBackupDescription() checks the JSON, planRestore() compares it with the card and checks the
 * audio files without writing, and applyRestore() carries out the resulting plan. Problems found
 * in the first two steps therefore surface before the card is touched. Failures are thrown as
 * BackupError, with a kind callers can tell apart.
 */
#include "CardBackup.h"

#include "CardFacts.h"
#include "CardRules.h"
#include "LooperConnection.h"
#include "LooperHW.h"
#include "Preset.h"
#include "WaveFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace cardbackup {

BackupError::BackupError(const QString& t, Kind kind) : OperationError(kind, t) {}

// The text promises that the folder is gone, so this must be thrown where makeBackup() still
// cleans up, inside its try block.
BackupCancelled::BackupCancelled()
    : BackupError("the backup was cancelled; its folder was removed", Kind::Cancelled) {}

namespace {

QString absolute(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
}

QString titleOf(const Preset& p) {
    return "\"" + p.presetTitle + "\"";
}

// The preset stores the note value as a power of two less one: 0, 1, 2 and 3 give 2, 4, 8 and 16.
int denominatorOf(const Preset& p) {
    return 1 << (p.PrimaryBeat + 1);
}

// Reads a whole number in [low, high] from a JSON value; where names it for the message.
long long wholeNumber(const QJsonValue& v, long long low, long long high, const QString& where) {
    // A missing value or a text is caught by the type test, and a fraction by the cast: 2.5 cut to
    // 2 no longer equals itself. Both bounds are allowed values.
    const double d = v.toDouble(-1.0);
    if (!v.isDouble() || d != double((long long)d) || d < double(low) || d > double(high))
        throw BackupError(QCoreApplication::translate("CardBackup", "%1 must be a whole number from %2 to %3")
                              .arg(where)
                              .arg(low)
                              .arg(high));
    return (long long)d;
}

// Checks one saved loop against the preset it goes to, as loading would; returns its length in frames.
long long checkSavedLoop(const QString& path, const Preset& p, int loop, const QString& where) {
    WaveReader wav;
    try {
        wav.open(path.toStdString());
    } catch (const std::exception& e) {
        // Looked up only after opening has failed, to choose between the "missing" and the "cannot
        // be read" message.
        if (!QFileInfo::exists(path))
            throw BackupError(
                QCoreApplication::translate("CardBackup", "%1: %2 is missing; nothing was written")
                    .arg(where, path));
        throw BackupError(
            QCoreApplication::translate("CardBackup", "%1: %2 cannot be read: %3; nothing was written")
                .arg(where, path, e.what()));
    }
    // Files in another format are refused here and not converted, since a backup holds the loops
    // just as they were saved.
    if (wav.frameRate() != int(LooperFormatConstants::SAMPLE_RATE) ||
        wav.channels() != LooperFormatConstants::CHANNELS)
        throw BackupError(
            QCoreApplication::translate(
                "CardBackup",
                "%1: %2 is not a 2-channel 44.1 kHz WAV file as backup writes them; nothing was written")
                .arg(where, path));
    // Loading counts whole sectors of frames.
    const long long length = (long long)cardfacts::loadableFrames(std::uint64_t(wav.frameCount()));
    // The limits are those of the preset as the looper object holds it now, and the loop number
    // counts from 1.
    const cardrules::LoopLimits limits = cardrules::loopLimits(p);
    if (cardrules::checkLoopLength(limits, loop, length) != cardrules::LoopFit::Fits)
        throw BackupError(
            QCoreApplication::translate(
                "CardBackup",
                "%1: %2 (%3) does not fit: loop %4 of this preset holds %5 with multiplier %6; nothing "
                "was written")
                .arg(where, path, secondsText(length))
                .arg(loop)
                .arg(secondsText(cardrules::loopCapacity(limits, loop)), p.multiplierLabel()));
    return length;
}

} // namespace

// ---- describing a card ----------------------------------------------------------------------------

QString storedLooperName(const NamedItems& superBlock) {
    // The name ends at the first zero byte, or at the end of the field if there is none, and
    // padding spaces are dropped: "LOOP" followed by two spaces and zeros gives "LOOP".
    const Bytes& raw = superBlock.bytes("LooperName");
    std::string name(raw.begin(), raw.end());
    name = name.substr(0, name.find('\0'));
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    return QString::fromUtf8(name.c_str());
}

// Falls back to the looper's own looperName when the superblock holds an empty name.
QString storedLooperName(const LooperHW& looper) {
    const QString text = storedLooperName(looper.superBlock);
    return text.isEmpty() ? looper.looperName : text;
}

// The object readBackupDescription() reads back, so keys and ranges must agree on both sides. JSON
// numbers are doubles, which hold 32-bit lengths and peaks exactly. The "file" entry of a recorded
// loop is not set here: makeBackup() adds it once the loop is saved.
QJsonObject describePreset(const Preset& p) {
    QJsonArray loops;
    for (int i = 0; i < 2; ++i)
        loops.append(QJsonObject{{"recorded", p.loopRec[std::size_t(i)]},
                                 {"length", double(cardrules::loopLength(p, i))},
                                 {"seconds", cardrules::loopSeconds(p, i)},
                                 {"absMaxVal", double(p.absMaxVal[std::size_t(i)])}});
    return QJsonObject{{"number", p.presetNum},
                       {"title", p.presetTitle},
                       {"measures", double(p.MeasuresIn)},
                       {"beats", p.BeatsIn},
                       {"denominator", denominatorOf(p)},
                       {"multiplier", p.multiplierLabel()},
                       {"split", p.split},
                       {"loops", loops}};
}

// Describes the presets without file names; makeBackup() replaces the "presets" list with its own,
// which has them.
QJsonObject describeCard(const LooperHW& looper) {
    QJsonArray presets;
    for (const auto& p : looper.Presets)
        presets.append(describePreset(*p));
    return QJsonObject{{"looperName", storedLooperName(looper)},
                       {"versionNum", double(looper.versionNum)},
                       {"errorCode", double(looper.ErrorCode)},
                       {"mirrorShuffle", double(looper.MirrorShuffle)},
                       {"presets", presets}};
}

QString secondsText(long long frames) {
    return QString::number(cardfacts::secondsOfFrames(double(frames)), 'f', 2) + " s";
}

// ---- a backup's card.json ---------------------------------------------------------------------------

SavedCard readBackupDescription(const QString& dir) {
    const QString path = QDir(dir).filePath("card.json");
    QFile file(path);
    // Asked before opening, so that a wrong folder is reported as such and not as an unreadable
    // card.json.
    if (!QFileInfo(dir).isDir())
        throw BackupError(QCoreApplication::translate("CardBackup", "%1: no such backup folder").arg(dir));
    if (!file.open(QIODevice::ReadOnly))
        throw BackupError(
            QCoreApplication::translate(
                "CardBackup", "%1 cannot be read (%2); a backup folder holds the card.json that backup wrote")
                .arg(path, file.errorString()));
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (doc.isNull())
        throw BackupError(QCoreApplication::translate("CardBackup", "%1 is not valid JSON: %2")
                              .arg(path, error.errorString()));
    const QJsonArray presets = doc.object().value("presets").toArray();
    // Also catches valid JSON whose top level is a list, and a "presets" that is missing or is no
    // list: each of these reads as an empty array.
    if (!doc.isObject() || presets.isEmpty())
        throw BackupError(QCoreApplication::translate("CardBackup", "%1 lists no presets").arg(path));

    SavedCard card;
    card.looperName = doc.object().value("looperName").toString();
    for (const QJsonValue& v : presets) {
        const QJsonObject o = v.toObject();
        const QString at = QCoreApplication::translate("CardBackup", "%1: preset %2")
                               .arg(path, o.value("number").toVariant().toString());
        SavedPreset p;
        // This range is just a sanity bound. Whether the card has such a preset is decided in
        // planRestore(), which knows the card.
        p.number = int(wholeNumber(o.value("number"), 0, 1000, path + ": a preset number"));
        // Two entries for one preset would become two steps in the plan, the second undoing part
        // of the first, so a repeated number is refused.
        for (const SavedPreset& seen : card.presets)
            if (seen.number == p.number)
                throw BackupError(QCoreApplication::translate("CardBackup", "%1 is listed twice").arg(at));
        if (!o.value("title").isString())
            throw BackupError(
                QCoreApplication::translate("CardBackup", "%1: the title must be text").arg(at));
        p.title = o.value("title").toString();
        // The limit counts UTF-8 bytes, not characters: a title of ten "é" takes 20 bytes.
        if (p.title.toUtf8().size() > cardrules::MAX_TITLE_BYTES)
            throw BackupError(
                QCoreApplication::translate("CardBackup", "%1: the title is longer than %2 bytes")
                    .arg(at)
                    .arg(cardrules::MAX_TITLE_BYTES));
        p.measures = wholeNumber(o.value("measures"), 0, cardrules::MAX_MEASURES, at + ": measures");
        p.beats =
            int(wholeNumber(o.value("beats"), cardrules::MIN_BEATS, cardrules::MAX_BEATS, at + ": beats"));
        p.denominator = int(wholeNumber(o.value("denominator"), 2, 16, at + ": denominator"));
        // The range check before lets numbers such as 6 or 12 through; this one leaves the note
        // values.
        if (!cardrules::isDenominator(p.denominator))
            throw BackupError(
                QCoreApplication::translate("CardBackup", "%1: the denominator must be 2, 4, 8 or 16")
                    .arg(at));
        const QJsonArray loops = o.value("loops").toArray();
        // Exactly two entries are needed, since their position in the list says which loop they
        // are.
        if (loops.size() != 2)
            throw BackupError(
                QCoreApplication::translate("CardBackup", "%1: loops must list loop 1 and loop 2").arg(at));
        for (int i = 0; i < 2; ++i) {
            const QJsonObject l = loops[i].toObject();
            const QString loopAt = QCoreApplication::translate("CardBackup", "%1 loop %2").arg(at).arg(i + 1);
            SavedLoop& s = p.loops[std::size_t(i)];
            // A missing or odd "recorded" counts as an empty loop.
            s.recorded = l.value("recorded").toBool(false);
            s.length = std::uint32_t(wholeNumber(l.value("length"), 0, 0xFFFFFFFFll, loopAt + ": length"));
            s.absMaxVal =
                std::uint32_t(wholeNumber(l.value("absMaxVal"), 0, 0xFFFFFFFFll, loopAt + ": absMaxVal"));
            // An empty loop needs no file, but its length and peak have been checked all the same.
            if (!s.recorded) continue;
            s.file = l.value("file").toString();
            // planRestore() joins this name to the backup folder, so it must be a bare file name:
            // separators, "." and ".." are refused.
            if (s.file.isEmpty() || s.file.contains('/') || s.file.contains('\\') || s.file == "." ||
                s.file == "..")
                throw BackupError(QCoreApplication::translate(
                                      "CardBackup", "%1: the file must name a WAV file in the backup folder")
                                      .arg(loopAt));
        }
        card.presets.push_back(std::move(p));
    }
    return card;
}

// ---- making a backup ----------------------------------------------------------------------------

QString backupFileName(int preset, int loop) {
    // Pads the preset number to two digits so that names sort in order: preset 7, loop 2 gives
    // "preset-07-loop-2.wav". Larger numbers keep all their digits.
    return QString("preset-%1-loop-%2.wav").arg(preset, 2, 10, QLatin1Char('0')).arg(loop);
}

// Refuses an existing file as well as a folder. makeBackup() deletes its folder on failure, so
// that folder must be one it made itself.
void checkNewBackupFolder(const QString& dir) {
    if (QFileInfo::exists(dir))
        throw BackupError(
            QCoreApplication::translate("CardBackup", "%1 already exists; backup makes a new folder")
                .arg(dir));
}

// Returns how many loops were saved. Cancelling is noticed between presets and before each loop,
// and once more before card.json is written; this code does not interrupt a loop while it is being
// saved.
int makeBackup(LooperConnection& connection, const QString& dir, ProgressReporter* progress,
               const std::function<bool()>& cancelled) {
    checkNewBackupFolder(dir);
    if (!connection.looper)
        throw BackupError(QCoreApplication::translate("CardBackup", "no looper card is open"));
    const LooperHW& looper = *connection.looper;
    // mkdir makes one level only, so the parent folder must exist, and it also fails if the folder
    // has appeared since the check. It stands outside the try block, so a folder that was not made
    // here is not removed.
    if (!QDir().mkdir(dir))
        throw BackupError(QCoreApplication::translate("CardBackup", "cannot make the folder %1").arg(dir));
    auto stopIfCancelled = [&] {
        if (cancelled && cancelled()) throw BackupCancelled();
    };
    int loops = 0;
    try {
        if (progress) progress->setRange(0, (long long)looper.Presets.size());
        QJsonObject description = describeCard(looper);
        QJsonArray presets;
        long long done = 0;
        for (const auto& p : looper.Presets) {
            stopIfCancelled();
            QJsonObject preset = describePreset(*p);
            QJsonArray loopList = preset.value("loops").toArray();
            for (int i = 0; i < 2; ++i) {
                // An empty loop keeps its entry in the list, just without a "file", so that the
                // list still has two entries for reading back.
                if (!p->loopRec[std::size_t(i)]) continue;
                stopIfCancelled();
                const QString name = backupFileName(p->presetNum, i + 1);
                try {
                    connection.saveAudio(p->presetNum, i + 1, absolute(QDir(dir).filePath(name)));
                } catch (const OperationError& e) {
                    // Adds which loop failed but passes the kind on, so that the caller can still
                    // tell one sort of failure from another.
                    throw BackupError(
                        QCoreApplication::translate("CardBackup", "preset %1 loop %2 could not be saved: %3")
                            .arg(p->presetNum)
                            .arg(i + 1)
                            .arg(e.text),
                        e.kind);
                }
                QJsonObject entry = loopList[i].toObject();
                entry.insert("file", name);
                // Taking an object out of a JSON array gives a copy, so the changed entry must be
                // put back here, and the list into its preset below.
                loopList[i] = entry;
                ++loops;
            }
            preset.insert("loops", loopList);
            presets.append(preset);
            if (progress) progress->setValue(++done);
        }
        stopIfCancelled();
        description.insert("presets", presets);
        // Written last, when the loops it names have been saved, so a folder with a complete
        // card.json has its audio too.
        QFile json(QDir(dir).filePath("card.json"));
        const QByteArray text = QJsonDocument(description).toJson(QJsonDocument::Indented);
        // The file is buffered, so a full disk may show only when flushing; without that test the
        // backup could count as made with its description cut short.
        if (!json.open(QIODevice::WriteOnly) || json.write(text) != text.size() || !json.flush())
            throw BackupError(QCoreApplication::translate("CardBackup", "cannot write %1: %2")
                                  .arg(json.fileName(), json.errorString()));
    } catch (...) {
        // The file object of the try block is already destroyed here, which closes card.json; an
        // open file could keep the folder from being removed on Windows.
        QDir(dir).removeRecursively();
        throw;
    }
    return loops;
}

// ---- restoring --------------------------------------------------------------------------------------

RestorePlan planRestore(const LooperHW& looper, const SavedCard& saved, const QString& dir,
                        const QString& card) {
    // Builds one step for each preset that needs something done, with a line of text for the user.
    // Nothing is written here, and a single bad file or unknown preset throws away the whole plan,
    // so a restore does not begin with a backup known to be unusable.
    RestorePlan plan;
    plan.card = card;
    plan.dir = dir;
    // Presets are indexed by their number, with 0 at the front, so the last number is one less
    // than the count.
    const int lastPreset = int(looper.Presets.size()) - 1;
    for (const SavedPreset& sp : saved.presets) {
        // The Blank Canvas carries the looper's global defaults; restore leaves them as they are.
        if (sp.number == 0) continue;
        if (sp.number > lastPreset)
            throw BackupError(
                QCoreApplication::translate(
                    "CardBackup",
                    "the backup holds preset %1, but %2 has presets 1 to %3; nothing was written")
                    .arg(sp.number)
                    .arg(card)
                    .arg(lastPreset));
        const Preset& p = *looper.Presets[std::size_t(sp.number)];
        RestoreStep step;
        step.number = sp.number;
        QStringList changes;
        // The step's title is optional: unset leaves the title alone, while a set but empty one
        // clears it.
        if (sp.title != p.presetTitle) {
            // An unnamed preset shows its default title; it goes back unnamed.
            step.title = sp.title == QString("Preset %1").arg(sp.number) ? QString() : sp.title;
            changes
                << QCoreApplication::translate("CardBackup", "title %1 -> \"%2\"").arg(titleOf(p), sp.title);
        }
        const int denominator = denominatorOf(p);
        // The text shows the whole signature, but the step sets just the half that differs: going
        // from 3/4 to 5/4 sets the beats and leaves the denominator unset.
        if (sp.beats != p.BeatsIn || sp.denominator != denominator) {
            if (sp.beats != p.BeatsIn) step.beats = sp.beats;
            if (sp.denominator != denominator) step.denominator = sp.denominator;
            changes << QCoreApplication::translate("CardBackup", "time signature %1/%2 -> %3/%4")
                           .arg(p.BeatsIn)
                           .arg(denominator)
                           .arg(sp.beats)
                           .arg(sp.denominator);
        }
        if (sp.measures != p.MeasuresIn) {
            step.measures = sp.measures;
            changes << QCoreApplication::translate("CardBackup", "measures %1 -> %2")
                           .arg(p.MeasuresIn)
                           .arg(sp.measures);
        }
        QStringList emptied;
        for (int i = 0; i < 2; ++i) {
            const SavedLoop& sl = sp.loops[std::size_t(i)];
            const QString where =
                QCoreApplication::translate("CardBackup", "preset %1 loop %2").arg(sp.number).arg(i + 1);
            if (!sl.recorded) {
                // Only a loop that has audio on the card and none in the backup calls for erasing;
                // one that is empty in both needs nothing.
                if (p.loopRec[std::size_t(i)]) emptied << QString::number(i + 1);
                continue;
            }
            const QString path = QDir(dir).filePath(sl.file);
            const long long length = checkSavedLoop(path, p, i + 1, where);
            // Saving leaves a loop's samples unscaled when its peak fits 24 bits; then the saved peak
            // goes back with them. A louder loop was scaled into 24 bits, and its peak is measured anew.
            std::optional<std::uint32_t> peak;
            // 8388607 is the largest positive 24-bit sample. A saved peak of 8388607 is carried
            // along; with 8388608 the peak stays unset.
            if (sl.absMaxVal <= 8388607u) peak = sl.absMaxVal;
            // A recorded loop is loaded whether or not the card already holds the same audio, as
            // the two are not compared.
            step.loads.push_back({i + 1, absolute(path), peak});
            changes << QCoreApplication::translate("CardBackup", "loop %1 <- %2 (%3)")
                           .arg(i + 1)
                           .arg(sl.file, secondsText(length));
        }
        // Put at the front of the text because applyRestore() erases first. If loop 1 is saved and
        // loop 2 is empty in the backup, the step erases and then loads loop 1 again.
        if (!emptied.isEmpty()) {
            step.erase = true;
            changes.prepend(
                QCoreApplication::translate("CardBackup", "erase its audio (loop %1 is empty in the backup)")
                    .arg(emptied.join(QCoreApplication::translate("CardBackup", " and "))));
        }
        // Happens only for a preset with no recorded loop in the backup and nothing else to
        // change, since each recorded loop adds a line.
        if (changes.isEmpty()) continue;
        plan.lines << QCoreApplication::translate("CardBackup", "preset %1: %2")
                          .arg(sp.number)
                          .arg(changes.join("; "));
        plan.steps.push_back(std::move(step));
    }
    return plan;
}

// Carries out the steps in plan order and stops at the first failure by throwing. Steps already
// done are not taken back here, which is why the message says that the card holds part of the
// backup.
void applyRestore(LooperConnection& connection, const RestorePlan& plan) {
    if (!connection.looper)
        throw BackupError(QCoreApplication::translate("CardBackup", "no looper card is open"));
    LooperHW& looper = *connection.looper;
    const int lastPreset = int(looper.Presets.size()) - 1;
    // The whole restore is one change.
    const CardWrite::Group group(
        looper.cardWrite,
        {QStringLiteral("restore"), QStringLiteral("Restored the backup in %1").arg(plan.dir)});
    for (const RestoreStep& step : plan.steps) {
        // The plan is a plain value that may be applied later, so its numbers are checked again
        // against the looper that is open now. Number 0 is refused here too.
        if (step.number < 1 || step.number > lastPreset)
            throw BackupError(cardrules::noSuchPresetText(step.number, plan.card, lastPreset));
        Preset& p = *looper.Presets[std::size_t(step.number)];
        const QString stopped =
            QCoreApplication::translate(
                "CardBackup", "the restore stopped at preset %1, and the card holds only part of the backup")
                .arg(step.number);
        // Drops any failure left over from earlier work, so that the one asked for after the block
        // belongs to this preset.
        looper.cardWrite.takeFailure();
        {
            // The settings are changed under one Change object, and the block ends it before the
            // failure is looked at. Erasing comes first, before the settings and the loads below;
            // later it would remove audio this step has just put back.
            const Preset::Change change(p);
            if (step.erase) cardrules::erasePresetAudio(p);
            if (step.title) p.setPresetTitle(*step.title);
            if (step.beats) p.setBeatsIn(*step.beats);
            if (step.denominator) p.setPrimaryBeat(*step.denominator);
            if (step.measures) p.setMeasuresIn(*step.measures);
        }
        // The setters' results are not looked at one by one; a failed write is picked up here,
        // before any audio is loaded into a preset whose settings did not go through.
        if (const std::optional<OperationError> failed = looper.cardWrite.takeFailure())
            throw BackupError(QString("%1: %2").arg(stopped, failed->text), failed->kind);
        for (const auto& load : step.loads) {
            // The saved loop holds both channels as the card had them: loaded without split mode, they go
            // back unmixed.
            try {
                connection.loadAudio(step.number, load.loop, load.path, false, load.absMaxVal, 1.0);
            } catch (const OperationError& e) {
                // The new error has one text, so a title the old one carried is put in front of it
                // to keep it from being lost.
                const QString why = e.title.isEmpty() ? e.text : e.title + ": " + e.text;
                throw BackupError(QString("%1: %2").arg(stopped, why), e.kind);
            }
        }
    }
}

} // namespace cardbackup
