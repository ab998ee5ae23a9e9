/*
 * Loads sound files into the loops of a looper card and saves loops back to files, over a
 * connection that owns the selected card and its lock. A card must be selected first, because
 * loading and saving work on the presets of `looper`. A load measures the source, lets SoX convert
 * it on a worker thread, measures the converted file again and passes its chunks to the card's
 * write engine; a save streams chunks from the card into a WAV file. The inner steps throw
 * OperationError, and the outer calls turn it into a popup and a return value. The progress
 * display in `progress` is shared by these steps.
 */
#include "LooperConnection.h"

#include "CardFacts.h"
#include "CardFaults.h"
#include "CardRules.h"
#include "CardWrite.h"
#include "DiskErrors.h"
#include "Log.h"
#include "LooperFormatConstants.h"
#include "LooperManager.h"
#include "OverviewBuilder.h"
#include "ProcessRunner.h"
#include "SampleConversion.h"
#include "SoxCommands.h"
#include "SoxInspection.h"
#include "WaveFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <cstdio>
#include <exception>

LooperConnection connection;

namespace {

// The titles of the popups a load and a save show.
QString LOAD_AUDIO_ERROR() {
    // Translated at each call rather than kept in a constant, so the text follows the translator
    // installed at that moment and needs no application object during static initialisation.
    return QCoreApplication::translate("LooperConnection", "Load Audio Error");
}
QString AUDIO_LOAD_ERROR() {
    return QCoreApplication::translate("LooperConnection", "Audio Load Error");
}
QString FILE_TOO_LONG() {
    return QCoreApplication::translate("LooperConnection", "File Too Long");
}
QString SAVE_AUDIO_ERROR() {
    return QCoreApplication::translate("LooperConnection", "Save Audio Error");
}

// Gives the trimmed text, or a stock sentence when only white space is left, so a popup that
// quotes SoX does not end in nothing.
QString soxMessage(const QString& text) {
    QString t = text.trimmed();
    return t.isEmpty() ? QCoreApplication::translate("LooperConnection", "SoX gave no reason.") : t;
}

std::string utf8(const QString& s) {
    return s.toUtf8().toStdString();
}

// Only the two loop-specific results have advice about the multiplier, and it runs in opposite
// directions: down for loop 1, up for loop 2. The other values leave the switch for the general
// sentence. With no default label, a compiler can warn when a new LoopFit value is not handled.
QString tooLongText(cardrules::LoopFit fit) {
    switch (fit) {
    case cardrules::LoopFit::TooLongForLoop1:
        return QCoreApplication::translate(
            "LooperConnection",
            "This file is too long for Loop 1 with the selected Multiplier.  Please decrease the "
            "multiplier selection.");
    case cardrules::LoopFit::TooLongForLoop2:
        return QCoreApplication::translate(
            "LooperConnection",
            "This file is too long for Loop 2 with the selected multiplier.  Please increase the "
            "multiplier selection.");
    case cardrules::LoopFit::TooLongForLooper:
    case cardrules::LoopFit::Fits:
        break;
    }
    return QCoreApplication::translate("LooperConnection", "This file is too long to load onto the looper.");
}

// The refusal of a file too long for its loop: the looper's own sentence, then what was measured against
// what, in frames at the card's rate (which the check compares) and as durations.
OperationError tooLong(cardrules::LoopFit fit, long long frames, const Preset& p, int loop) {
    const cardrules::LoopLimits limits = cardrules::loopLimits(p);
    const bool anyLoop = fit == cardrules::LoopFit::TooLongForLooper;
    // The limit quoted has to match the sentence chosen: when no loop of the preset could take the
    // file it is the longest loop, otherwise the capacity of the loop asked for, whose number
    // counts from 1.
    const long long limit = anyLoop ? limits.longest : cardrules::loopCapacity(limits, loop);
    auto amount = [](long long n) {
        return QCoreApplication::translate("LooperConnection", "%1 frames (%2)")
            .arg(n)
            .arg(cardrules::durationText(cardfacts::secondsOfFrames(double(n))));
    };
    // The last arg() call takes two strings, so %4 and %5 are filled in one pass and a percent
    // sign in the amount or the multiplier label is not taken for a placeholder.
    const QString detail =
        anyLoop
            ? QCoreApplication::translate(
                  "LooperConnection", "The file has %1 at 44.1 kHz; no loop of preset %2 holds more than %3.")
                  .arg(amount(frames))
                  .arg(p.presetNum)
                  .arg(amount(limit))
            : QCoreApplication::translate(
                  "LooperConnection",
                  "The file has %1 at 44.1 kHz; loop %2 of preset %3 holds %4 with multiplier %5.")
                  .arg(amount(frames))
                  .arg(loop)
                  .arg(p.presetNum)
                  .arg(amount(limit), p.multiplierLabel());
    return OperationError(OperationError::Kind::Refused, tooLongText(fit) + "\n" + detail, FILE_TOO_LONG());
}

// What the user reads when a loop write failed after the card was touched.
QString writeFailureText(const cardwrite::WriteError& e, const Preset& p, int loop) {
    // A verify mismatch has a sentence of its own, as the write itself went through; every other
    // kind quotes the engine's reason.
    QString text =
        e.kind == OperationError::Kind::VerifyMismatch
            ? QCoreApplication::translate(
                  "LooperConnection",
                  "The audio read back from the looper differs from what was written to loop %1.")
                  .arg(loop)
            : QCoreApplication::translate("LooperConnection", "Writing the audio to the looper failed:\n\n%1")
                  .arg(e.text);
    // While the header was untouched the preset's settings are still the earlier ones, so there is
    // no state of the preset to explain.
    if (!e.headerTouched) return text;
    // This case must be tested before the plain headerRestored below, which is also true here and
    // would tell the user that the preset is as it was although its loop has been emptied.
    if (e.headerRestored && e.loopsEmptied)
        return text + QCoreApplication::translate(
                          "LooperConnection",
                          "\n\nLoop %1 of preset %2 \"%3\" is empty now: part of its earlier audio had "
                          "already been overwritten. Load the loop again.")
                          .arg(loop)
                          .arg(p.presetNum)
                          .arg(p.presetTitle);
    if (e.headerRestored)
        return text +
               QCoreApplication::translate("LooperConnection", "\n\nPreset %1 \"%2\" is as it was before.")
                   .arg(p.presetNum)
                   .arg(p.presetTitle);
    // What remains is a header that was touched and could not be put back, so the text gives the
    // second error too and warns that settings and audio may disagree.
    return text + QCoreApplication::translate(
                      "LooperConnection",
                      "\n\nWriting the previous settings of preset %1 \"%2\" back failed as well: %3\n"
                      "Loop %4 of that preset may not hold what its settings say. Check the connection "
                      "to the looper and load the loop again.")
                      .arg(p.presetNum)
                      .arg(p.presetTitle, e.restoreError)
                      .arg(loop);
}

// The preset's state that a loop write changes, to be put back after a failure.
struct PresetState {
    // Empty when the preset has no slot header; writeLoop() refuses such a preset before it takes
    // a snapshot.
    std::optional<NamedItems> slotData;
    bool audioRec;
    std::array<bool, 2> loopRec;
    // The peak of each loop, indexed from 0 like loopRec.
    std::array<std::uint32_t, 2> absMaxVal;

    explicit PresetState(const Preset& p)
        : slotData(p.slotData), audioRec(p.audioRec), loopRec(p.loopRec), absMaxVal(p.absMaxVal) {}
    // Works in both directions: writeLoop() goes back with the snapshot `before` and forward with
    // the snapshot `recorded`. All four members go together, so header and flags cannot drift
    // apart.
    void restore(Preset& p) const {
        p.slotData = slotData;
        p.audioRec = audioRec;
        p.loopRec = loopRec;
        p.absMaxVal = absMaxVal;
    }
};

// One loop's audio onto the card through the write engine, between the preset's audioAboutToChange and
// audioChanged signals (emitted after a failure too). The new header is the preset's own with the loop
// recorded: Length `length`, base position 1, peak `absMaxVal`. The preset follows the card: the new
// header after success; after a failure the previous one, or the loop empty when its earlier audio was
// partly overwritten.
void writeLoop(LooperHW& looper, Preset& p, int index, cardwrite::Audio audio, std::uint32_t length,
               std::uint32_t absMaxVal, const cardwrite::Options& options) {
    // Held for the whole write. It is declared before `changed` and so destroyed after it, which
    // means audioChanged is emitted while the card is still held.
    CardAccess::Exclusive hold(looper.cardAccess);
    emit p.audioAboutToChange(index);
    struct Changed {
        Preset& p;
        int index;
        // A destructor sends the closing signal on every way out, the refusal just below included,
        // so each audioAboutToChange is matched by one audioChanged.
        ~Changed() { emit p.audioChanged(index); }
    } changed{p, index};
    if (!p.slotData)
        throw OperationError(OperationError::Kind::Refused,
                             QCoreApplication::translate("LooperConnection", "the preset has no slot header"),
                             AUDIO_LOAD_ERROR());

    const PresetState before(p);
    // Looks the record up at each use instead of keeping a reference, so none is held across
    // updateSlotData().
    auto loopRecord = [&p, index]() -> NamedItems& { return p.slotData->rec("Loop").at(index).rec(); };
    // The loop recorded.
    p.absMaxVal[std::size_t(index)] = absMaxVal;
    p.loopRec[std::size_t(index)] = true;
    p.audioRec = true;
    // Comes before the two assignments below, so that the Length and BasePosition set there are
    // the final values whatever this call puts into the header.
    p.updateSlotData();
    loopRecord()["Length"] = length;
    loopRecord()["BasePosition"] = 1u;
    const PresetState recorded(p);
    // The new state was built in the preset itself only to take a snapshot of it. Putting the old
    // one back now means the preset does not claim a recorded loop while the write is still
    // running, and a failure that leaves the card as it was needs no further undoing.
    before.restore(p);

    // Takes the header from the snapshot `recorded`, since the preset holds the old one again by
    // now.
    cardwrite::Slot change{p.presetNum, *recorded.slotData, {}};
    change.loops.push_back({index, std::move(audio)});
    try {
        looper.cardWrite.write({change}, options);
    } catch (const cardwrite::WriteError& e) {
        // The model follows the card: the previous header is back, or the loop is empty (the header the
        // write began with); when the card took neither, the model keeps what it had.
        if (e.headerRestored && e.loopsEmptied) p.takeHeader(CardWrite::interimHeader(change));
        // Rethrown as it is, because writeWave() needs the WriteError with its flags to word the
        // message.
        throw;
    } catch (const cardwrite::ChangedElsewhere&) {
        // Someone else changed the preset on the card, so the copy here is out of date and is read
        // again. A failure of that reading is only logged: the throw after it must still pass on
        // ChangedElsewhere, the reason why the load was refused.
        try {
            p.reloadFromCard();
        } catch (const std::exception& e) {
            diskio::logLine(std::string("Reading preset ") + std::to_string(p.presetNum) +
                            " again failed: " + e.what());
        }
        throw;
    }
    // Reached only when the write returned without throwing; from here on the preset shows the
    // loop as recorded.
    recorded.restore(p);
}

} // namespace

// Runs the command on the worker thread and leaves the outcome in `done` and `errorText`. The
// starting thread should read errorText only after wait() has returned.
void LMyClass::run() {
    setPriority(QThread::HighestPriority);
    process::RunOptions options;
    // The runner gets the address of the flag, so setting `cancel` from the other thread reaches
    // the process while it runs.
    options.cancel = &cancel;
    // SoX takes default options from this environment variable; without removing it, a user's own
    // settings could change the format or the level of the converted file.
    options.unsetEnvironment = QStringList{QStringLiteral("SOX_OPTS")};
    try {
        const QByteArray out = process::run(cmd, options);
        std::fwrite(out.constData(), 1, std::size_t(out.size()), stdout);
        std::fflush(stdout);
        // Set only after the program has succeeded, so a finished thread with `done` still false
        // means that the conversion failed.
        done = true;
    } catch (const process::ProgramFailed& e) {
        errorText = QString::fromUtf8(e.what());
        std::fprintf(stderr, "%s\n", e.what());
    }
}

LooperConnection::~LooperConnection() = default;

// Searches afresh on every call and returns a reference to the member list, so the entries of an
// earlier call, and the LooperHW objects still in them, are gone afterwards.
std::vector<std::pair<QString, std::unique_ptr<LooperHW>>>& LooperConnection::getLoopers() {
    LooperManager manager(discovery);
    std::vector<std::unique_ptr<LooperDisk>> disks = manager.getLooperList();
    // Asked after the search, so that selectLooper() can tell a card that may not be opened from
    // no card at all.
    deniedDevices = manager.permissionDenied();
    std::string list = "List of looper disks found: [";
    for (std::size_t i = 0; i < disks.size(); ++i)
        list += (i ? ", " : "") + disks[i]->toString();
    diskio::logLine(list + "]");
    loopers.clear();
    for (auto& disk : disks) {
        QString name = "Vorendal Looper";
        // Finds a free name by trying numbers until no entry has it. The first card keeps the
        // plain name; the second finds that taken and becomes "Vorendal Looper(1)"; the third
        // finds the plain name and then (1) taken and becomes "Vorendal Looper(2)".
        for (int counter = 1;; ++counter) {
            bool taken = false;
            for (const auto& entry : loopers)
                taken = taken || entry.first == name;
            if (!taken) break;
            name = QString("Vorendal Looper(%1)").arg(counter);
        }
        diskio::logLine("LooperData: " + utf8(name));
        loopers.emplace_back(name, std::make_unique<LooperHW>(name, std::move(disk)));
    }
    return loopers;
}

void LooperConnection::takeSelected(std::unique_ptr<LooperHW> hw) {
    // The earlier lock goes first, so that selecting the same card again does not run into the
    // lock this object still holds.
    cardLock.reset();
    QString holder;
    const QString key = CardLock::keyFor(hw->looperData->device());
    cardLock = CardLock::take(key, &holder);
    if (!cardLock) {
        feedback::popup(QCoreApplication::translate("LooperConnection", "Looper Card In Use"),
                        QCoreApplication::translate(
                            "LooperConnection",
                            "The looper card %1 is open in another program (%2). Close it there and start "
                            "again.  Looper App Will Now Close.")
                            .arg(key, holder));
        feedback::exitApplication();
    }
    // Replacing the owner destroys the previous LooperHW. `looper` and `preset` are plain pointers
    // into the owned object, so both must be set again right here; `preset` becomes null when the
    // card has no presets.
    looperOwner = std::move(hw);
    looper = looperOwner.get();
    preset = looper->Presets.empty() ? nullptr : looper->Presets[0].get();
    diskio::logLine(utf8(looper->looperName));
    diskio::logLine(utf8(looper->toString()));
}

// The name passed in is ignored: exactly one attached looper is accepted, and both none and
// several end the application with a popup.
LooperHW* LooperConnection::selectLooper(const QString&) {
    getLoopers();
    if (loopers.empty()) {
        QString text = QCoreApplication::translate(
            "LooperConnection", "Connect Vorendal Looper via USB and Restart.  Looper App Will Now Close.");
        // A device that was seen but not opened is a matter of permissions, not of the cable, so
        // its name and the advice are added to the text.
        if (!deniedDevices.empty()) {
            QString names;
            for (const auto& d : deniedDevices)
                names += (names.isEmpty() ? "" : ", ") + QString::fromStdString(d);
            text += QCoreApplication::translate(
                        "LooperConnection",
                        "\n\nA looper was seen at %1 but could not be opened: permission denied. %2")
                        .arg(names, permissionAdvice());
        }
        feedback::popup(QCoreApplication::translate("LooperConnection", "No Loopers Found"), text);
        // The call to front() further down needs an entry in the list, so this path has to end in
        // exitApplication().
        feedback::exitApplication();
    }
    if (loopers.size() > 1) {
        feedback::popup(
            QCoreApplication::translate("LooperConnection", "Too Many Loopers Found"),
            QCoreApplication::translate("LooperConnection",
                                        "Please Connect only a SINGLE VORENDAL Looper via USB and Restart.  "
                                        "Looper App Will Now Close."));
        feedback::exitApplication();
    }
    takeSelected(std::move(loopers.front().second));
    // The entry left in the list holds a null pointer after the move, so the list is dropped.
    loopers.clear();
    return looper;
}

// Opens the one card named, without searching, so other loopers attached at the same time do not
// matter here as they do in selectLooper().
LooperHW* LooperConnection::selectCard(const QString& nameOrPath) {
    std::unique_ptr<LooperDisk> disk;
    try {
        disk = LooperManager::openCard(utf8(nameOrPath));
    } catch (const std::exception& e) {
        feedback::popup(
            QCoreApplication::translate("LooperConnection", "No Loopers Found"),
            QCoreApplication::translate("LooperConnection", "%1 cannot be used as a looper card: %2")
                .arg(nameOrPath, QString::fromStdString(e.what())));
        feedback::exitApplication();
    }
    takeSelected(std::make_unique<LooperHW>("Vorendal Looper", std::move(disk)));
    return looper;
}

// Goes through the whole selection again, lock included, so pointers to the previous LooperHW or
// its presets must not be used afterwards. The selected preset returns to the first one.
LooperHW* LooperConnection::updateLooperFromHW(const QString& l) {
    selectLooper(l);
    if (looper && !looper->Presets.empty()) preset = looper->Presets[0].get();
    return looper;
}

// Needs a selected looper. An index out of range, negative ones included since the cast makes them
// huge, throws std::out_of_range from at() and leaves the earlier selection in place.
void LooperConnection::selectPreset(int index) {
    preset = looper->Presets.at(std::size_t(index)).get();
    diskio::logLine(utf8(QString("%1:%2 Selected").arg(looper->toString(), preset->presetTitle)));
}

// Closes the device before giving up the lock, so another program cannot take the card while it is
// still open here.
void LooperConnection::closeLooper() {
    if (looper && looper->looperData) looper->looperData->closeDisk();
    cardLock.reset();
}

// May be called again when nothing is shown: writeWave() ends the progress itself, and then its
// guard and the one in loadAudio() call this once more.
void LooperConnection::endProgress() {
    if (progress) progress->hide();
    progress.reset();
}

// Takes `loop` as 1 or 2 and returns 0 on success and -1 on failure, after the failure has been
// reported. Without absMaxVal the peak is measured from the converted file.
int LooperConnection::loadAudioToSlot(int slot, int loop, const QString& path, bool split,
                                      std::optional<std::uint32_t> absMaxVal, double volume) {
    try {
        loadAudio(slot, loop, path, split, absMaxVal, volume);
        return 0;
    } catch (const OperationError& e) {
        // "Nothing was written" holds because writeWave() switches cancelling off before it starts
        // on the card. The cancel is still passed to report() like other errors.
        if (e.kind == OperationError::Kind::Cancelled)
            diskio::logLine("Loading " + utf8(path) + " cancelled; nothing was written");
        feedback::report(e, AUDIO_LOAD_ERROR());
    } catch (const std::exception& e) {
        feedback::report(OperationError(OperationError::kindOf(e), QString::fromLocal8Bit(e.what())),
                         AUDIO_LOAD_ERROR());
    }
    return -1;
}

// Loads a WAV file that already has the card's format, without SoX. Unlike loadAudioToSlot(),
// `loop` comes first and counts from 0, so loop 2 is passed as 1.
int LooperConnection::writeWaveFile(int loop, int slot, const QString& path,
                                    std::optional<std::uint32_t> absMaxVal) {
    try {
        writeWave(loop, slot, path, absMaxVal);
        return 0;
    } catch (const OperationError& e) {
        feedback::report(e, AUDIO_LOAD_ERROR());
    } catch (const std::exception& e) {
        feedback::report(OperationError(OperationError::kindOf(e), QString::fromLocal8Bit(e.what())),
                         AUDIO_LOAD_ERROR());
    }
    return -1;
}

// Takes `loop` as 1 or 2, and returns false once the failure has been reported.
bool LooperConnection::saveAudioFromSlot(int slot, int loop, const QString& path) {
    try {
        saveAudio(slot, loop, path);
        return true;
    } catch (const OperationError& e) {
        feedback::report(e, SAVE_AUDIO_ERROR());
    } catch (const std::exception& e) {
        feedback::report(OperationError(OperationError::kindOf(e), QString::fromLocal8Bit(e.what())),
                         SAVE_AUDIO_ERROR());
    }
    return false;
}

// Makes the checks that need no conversion, in order: the target exists, SoX is there, the source
// can be read, its length fits the loop. It throws at the first that fails and changes neither the
// card nor the preset.
soxcmd::SourceInfo LooperConnection::inspectLoadable(int slot, int loop, const QString& path) const {
    using Kind = OperationError::Kind;
    // The order matters: the null test comes before `looper` is used, and a negative slot is
    // caught before the cast would turn it into a huge index.
    if (!looper || slot < 0 || std::size_t(slot) >= looper->Presets.size() || (loop != 1 && loop != 2))
        throw OperationError(
            Kind::Refused,
            QCoreApplication::translate("LooperConnection", "There is no loop %1 of preset %2 to load into.")
                .arg(loop)
                .arg(slot),
            LOAD_AUDIO_ERROR());
    const Preset& p = *looper->Presets[std::size_t(slot)];
    if (soxPath.isEmpty())
        throw OperationError(
            Kind::Refused,
            QCoreApplication::translate(
                "LooperConnection",
                "SoX, the audio converter that loading needs, was not found. Install SoX (on Debian and "
                "Ubuntu the packages sox and libsox-fmt-all, on macOS from Homebrew) and try again."),
            LOAD_AUDIO_ERROR());

    // Inspect the source: samples (frames), channels, bits per sample.
    soxcmd::SourceInfo info;
    try {
        info = soxcmd::inspectSource(soxPath, path);
    } catch (const std::exception& e) {
        diskio::logLine(std::string("Could not inspect ") + utf8(path) + ": " + e.what());
        throw OperationError(
            Kind::Conversion,
            QCoreApplication::translate("LooperConnection", "The file could not be read as audio:\n%1\n\n%2")
                .arg(path, soxMessage(QString::fromStdString(e.what()))),
            LOAD_AUDIO_ERROR());
    }
    diskio::logf("Number of Channels:%d", info.channels);
    diskio::logf("Loop Load Length :%lld", (long long)info.length);
    const cardrules::LoopLimits limits = cardrules::loopLimits(p);
    diskio::logf("Loop 1 Max Length: %lld", limits.longest);
    // Rests on the length measured in the source, which spares a useless conversion; writeWave()
    // decides again from the converted file, whose frame count may differ.
    const cardrules::LoopFit fit = cardrules::checkLoopLength(limits, loop, info.length);
    if (fit != cardrules::LoopFit::Fits) throw tooLong(fit, info.length, p, loop);
    return info;
}

// Passes or throws exactly as the first step of loadAudio() does, so a caller can ask beforehand
// without starting a load.
void LooperConnection::checkLoadable(int slot, int loop, const QString& path) const {
    inspectLoadable(slot, loop, path);
}

// Everything up to writeWave() works on files only, so a failure or a cancel before it leaves the
// card untouched. The guards declared along the way end the progress, delete the temporary file
// and clear the description on each way out.
void LooperConnection::loadAudio(int slot, int loop, const QString& path, bool split,
                                 std::optional<std::uint32_t> absMaxVal, double volume) {
    using Kind = OperationError::Kind;
    const soxcmd::SourceInfo info = inspectLoadable(slot, loop, path);
    Preset& p = *looper->Presets[std::size_t(slot)];
    // Loops count from 1 in this call and in messages, but from 0 in the preset's arrays and in
    // writeWave().
    const int index = loop - 1;

    const std::string temp =
        soxcmd::temporaryFilePath(utf8(tmpdir.isEmpty() ? QDir::tempPath() : tmpdir), utf8(path));
    std::optional<std::vector<std::string>> command;
    try {
        command = soxcmd::conversionCommand(utf8(soxPath), utf8(path), temp, info.channels,
                                            info.bitsPerSample, split, loop, volume);
    } catch (const std::exception& e) {
        throw OperationError(
            Kind::Refused,
            QCoreApplication::translate("LooperConnection", "The loading volume cannot be used: %1")
                .arg(e.what()),
            LOAD_AUDIO_ERROR());
    }
    // No command means that the channel count cannot be converted, whereas an unusable volume
    // arrives as an exception above.
    if (!command)
        throw OperationError(
            Kind::Refused,
            QCoreApplication::translate(
                "LooperConnection",
                "This audio has more than two channels and cannot be loaded onto the Vorendal."),
            LOAD_AUDIO_ERROR());

    // Conversion and writing always count, measuring the peak only when none was given, and
    // verifying only when it is on: no peak given with verification makes 3 + 1 = 4 stages, a
    // given peak without it makes 2.
    const int stages = (absMaxVal ? 2 : 3) + (verifyWrites ? 1 : 0);
    progress =
        feedback::progress(QCoreApplication::translate("LooperConnection", "Creating Temporary File..."), 0,
                           info.length * info.channels, stages, true);
    struct EndProgress {
        LooperConnection& c;
        ~EndProgress() { c.endProgress(); }
    } endProgressLater{*this};
    progress->setWindowTitle(
        QCoreApplication::translate("LooperConnection", "%1: Loop %2").arg(p.presetTitle).arg(loop));
    progress->show();
    // During the conversion the bar compares the size of the growing temporary file with that of
    // the source. This is only a rough guide, as a compressed source can give a much larger file.
    progress->setRange(0, QFileInfo(path).size());
    progress->setCancellable(true);

    QStringList args;
    for (const auto& a : *command)
        args << QString::fromStdString(a);
    const QString tempPath = QString::fromStdString(temp);
    // The converted file goes whatever happens.
    struct RemoveTemp {
        QString path;
        // Runs after writeWave() has returned or thrown, when its reader is already closed. If SoX
        // made no file, remove() merely returns false.
        ~RemoveTemp() { QFile::remove(path); }
    } removeTemp{tempPath};
    {
        LMyClass worker(args);
        worker.start();
        bool canceled = false;
        // Left in three ways: the thread has ended, the user has cancelled, or `done` was seen
        // while the thread is just finishing.
        while (worker.isRunning()) {
            // Short waits, so a click on Cancel stops SoX at once.
            worker.wait(100);
            if (progress->wasCanceled()) {
                worker.cancel = true;
                canceled = true;
                break;
            }
            if (QFileInfo::exists(tempPath)) {
                progress->setValue(QFileInfo(tempPath).size());
                if (worker.done) break;
            }
        }
        // Must come before errorText is read, which the worker writes, and before the end of the
        // block, since a QThread may not be destroyed while it runs.
        worker.wait();
        // Tested before `done`, so a click on Cancel counts even when SoX finished at the same
        // moment.
        if (canceled)
            throw OperationError(Kind::Cancelled,
                                 QString("loading %1 was cancelled; nothing was written").arg(path),
                                 LOAD_AUDIO_ERROR());
        if (!worker.done)
            throw OperationError(
                Kind::Conversion,
                QCoreApplication::translate("LooperConnection", "SoX could not convert %1:\n\n%2")
                    .arg(path, soxMessage(worker.errorText)),
                LOAD_AUDIO_ERROR());
    }
    // Names the original file for the description of the write; writeWave() itself sees only the
    // path of the temporary file.
    loading_ = {
        QStringLiteral("load"),
        QString("Loaded %1 into %2 loop %3").arg(QFileInfo(path).fileName(), p.presetTitle).arg(loop)};
    struct Forget {
        cardwrite::Description& d;
        // Cleared after the load, so that a later writeWaveFile() does not carry this file's name
        // but gets the general description.
        ~Forget() { d = {}; }
    } forget{loading_};
    writeWave(index, slot, tempPath, absMaxVal);
}

// Here `loop` counts from 0; the rules and the messages get loop + 1. `progress` may be null, as
// it is set only by loadAudio(), hence the tests before each use.
void LooperConnection::writeWave(int loop, int slot, const QString& path,
                                 std::optional<std::uint32_t> absMaxVal) {
    using Kind = OperationError::Kind;
    const int index = loop;
    Preset& p = *looper->Presets.at(std::size_t(slot));
    struct EndProgress {
        LooperConnection& c;
        ~EndProgress() { c.endProgress(); }
    } endProgressLater{*this};
    WaveReader wav;
    try {
        wav.open(utf8(path));
    } catch (const std::exception& e) {
        throw OperationError(
            Kind::Conversion,
            QCoreApplication::translate("LooperConnection", "The converted audio could not be read:\n\n%1")
                .arg(e.what()),
            LOAD_AUDIO_ERROR());
    }
    struct Close {
        WaveReader& w;
        // `close` is declared after `wav`, so it runs while the reader still exists.
        ~Close() { w.close(); }
    } close{wav};
    // The frames the loop will play, which can be fewer than the file holds; the peak's progress
    // range, the overview and the Length use this number, the fit check below the full count.
    const std::int64_t frames = std::int64_t(cardfacts::loadableFrames(std::uint64_t(wav.frameCount())));
    // Nothing after this point resamples or mixes channels, so a file in another format must stop
    // here.
    if (wav.frameRate() != int(LooperFormatConstants::SAMPLE_RATE) ||
        wav.channels() != LooperFormatConstants::CHANNELS)
        throw OperationError(
            Kind::Conversion,
            QCoreApplication::translate("LooperConnection",
                                        "The converted audio is not 44.1 kHz stereo (%1 Hz, %2 channels); "
                                        "nothing was written to the looper.")
                .arg(wav.frameRate())
                .arg(wav.channels()),
            LOAD_AUDIO_ERROR());
    // The converted file decides: its frames at the card's rate, and the whole sectors the write will cover
    // (the last chunk filled up), must fit the loop before anything is written.
    const std::uint64_t sectors = cardfacts::sectorsForFrames(std::uint64_t(wav.frameCount()), 4096);
    const cardrules::LoopLimits limits = cardrules::loopLimits(p);
    const long long capacity = cardrules::loopCapacity(limits, loop + 1);
    // Takes the larger of the file's frames and the frames of the whole sectors, because the
    // filled-up last chunk takes room on the card as well.
    const long long needed = std::max<long long>(
        wav.frameCount(), (long long)(sectors * LooperFormatConstants::FRAMES_PER_SECTOR));
    if (needed > capacity) {
        diskio::logf("Converted Length: %lld frames, %llu sectors", (long long)wav.frameCount(),
                     (unsigned long long)sectors);
        cardrules::LoopFit fit = cardrules::checkLoopLength(limits, loop + 1, needed);
        // The rule may still answer Fits for a length above this capacity. Asking again with one
        // frame more than the capacity gets the reason that suits the loop, so that the message
        // does not rest on Fits.
        if (fit == cardrules::LoopFit::Fits) fit = cardrules::checkLoopLength(limits, loop + 1, capacity + 1);
        throw tooLong(fit, wav.frameCount(), p, loop + 1);
    }
    std::uint32_t peak = 0;
    try {
        if (!absMaxVal) {
            if (progress) {
                progress->setLabel(
                    QCoreApplication::translate("LooperConnection", "Calculating Max Value..."));
                progress->nextTask();
                progress->setRange(0, frames);
            }
            std::int64_t last = 0;
            // The sequence serves two purposes: each value moves the progress bar, and the last
            // one is taken as the peak.
            for (std::int64_t v : sampleconv::getAbsMaxVal(wav, 4096)) {
                if (progress) progress->setValue(v);
                last = v;
                if (progress && progress->wasCanceled())
                    throw OperationError(
                        Kind::Cancelled,
                        QCoreApplication::translate("LooperConnection",
                                                    "loading was cancelled; nothing was written"),
                        LOAD_AUDIO_ERROR());
            }
            peak = std::uint32_t(last);
            diskio::logf("Calculated: AbsMaxVal: %lld", (long long)last);
            // The scan has read through the file, and the write has to begin at its first frame
            // again.
            wav.rewind();
        } else {
            peak = *absMaxVal;
        }
    } catch (const OperationError&) {
        // Passed on unchanged, so that a cancel keeps its kind and is not reported as unreadable
        // audio by the handler below.
        throw;
    } catch (const std::exception& e) {
        throw OperationError(
            Kind::Conversion,
            QCoreApplication::translate("LooperConnection", "The converted audio could not be read:\n\n%1")
                .arg(e.what()),
            LOAD_AUDIO_ERROR());
    }
    // From here on the card may be changed, and stopping half-way would leave a loop partly
    // overwritten.
    if (progress) progress->setCancellable(false);

    std::optional<OverviewBuilder> overview;
    cardwrite::Audio audio;
    // A loop of less than one block of 128 frames has Length 0: nothing would be read back, so nothing is
    // written.
    audio.sectors = frames > 0 ? sectors : 0;
    // The engine fetches the audio through this call. It refers to `wav`, so the reader must stay
    // open until writeLoop() has returned.
    audio.open = [&wav] { return sampleconv::loadAudioIterator(wav, 4096); };
    audio.writeLabel = QCoreApplication::translate("LooperConnection", "Loading Audio Onto Looper...");
    audio.flushLabel = QCoreApplication::translate("LooperConnection", "Writing to the card...");
    audio.verifyLabel = QCoreApplication::translate("LooperConnection", "Verifying Audio On Looper...");
    // The overview is made only if someone wants it and the column count is positive. It is fed
    // with the chunks of the write, so this function needs no further pass over the file.
    if (loopOverviewBuilt && overviewColumns > 0) {
        overview.emplace(std::uint64_t(frames), overviewColumns);
        audio.onChunk = [&overview](ByteView chunk) { overview->add(chunk); };
    }
    cardwrite::Options options;
    options.verify = verifyWrites;
    options.progress = progress.get();
    // An empty `loading_` means that the call did not come through loadAudio(), so a description
    // without a file name is made up here.
    options.description =
        loading_.words.isEmpty()
            ? cardwrite::Description{QStringLiteral("load"),
                                     QString("Loaded audio into %1 loop %2").arg(p.presetTitle).arg(loop + 1)}
            : loading_;
    try {
        // The Length stored is twice the number of frames, one count for each of the two channels:
        // 1280 frames give 2560.
        writeLoop(*looper, p, index, std::move(audio), std::uint32_t(frames * 2), peak, options);
    } catch (const cardwrite::ChangedElsewhere& e) {
        diskio::logLine(std::string("Audio load refused: ") + e.what());
        // The two specific errors are caught ahead of the general OperationError, as each needs
        // its own text. By now writeLoop() has tried to read the preset again, so the title shown
        // can be the new one.
        throw OperationError(
            e.kind,
            QCoreApplication::translate(
                "LooperConnection",
                "Preset %1 \"%2\" was changed on the card by another program or by the looper "
                "since it was read here; loop %3 was not loaded. The preset now shows what the "
                "card holds.")
                .arg(p.presetNum)
                .arg(p.presetTitle)
                .arg(loop + 1),
            e.title);
    } catch (const cardwrite::WriteError& e) {
        diskio::logLine(std::string("Audio load failed: ") + e.what());
        throw OperationError(e.kind, writeFailureText(e, p, loop + 1), AUDIO_LOAD_ERROR());
    } catch (const OperationError& e) {
        diskio::logLine(std::string("Audio load failed: ") + e.what());
        // Keeps kind and text and replaces only the title, so that every failed load carries the
        // same one.
        throw OperationError(e.kind, e.text, AUDIO_LOAD_ERROR());
    }
    // Ended before the overview is handed over, so the progress display is gone when the receiver
    // starts its work.
    endProgress();
    // Reached only after a successful write, so the receiver does not get an overview of audio
    // that did not reach the card. The loop number counts from 1 again.
    if (overview) loopOverviewBuilt(slot, loop + 1, overview->finish());
}

// Takes `loop` as 1 or 2. The file is opened before the card is held, so a path that cannot be
// written fails without touching the card.
void LooperConnection::saveAudio(int slot, int loop, const QString& path) {
    const int index = loop - 1;
    Preset& p = *looper->Presets.at(std::size_t(slot));
    // The file is written beside the one it replaces and takes its place only when complete: a failed
    // save leaves an existing file as it was and no partial file behind.
    QSaveFile file(path);
    WaveWriter writer;
    try {
        // Thrown as a WaveFileError so that the one handler below deals with both a failed open
        // and a failed WAV header.
        if (!file.open(QIODevice::WriteOnly)) throw WaveFileError(utf8(file.errorString()));
        writer.create(file, LooperFormatConstants::CHANNELS, int(LooperFormatConstants::SAMPLE_RATE), 3);
    } catch (const std::exception& e) {
        file.cancelWriting();
        diskio::logLine(std::string("Could not create ") + utf8(path) + ": " + e.what());
        throw OperationError(
            OperationError::Kind::Refused,
            QCoreApplication::translate("LooperConnection", "The file %1 could not be created:\n\n%2")
                .arg(path, e.what()),
            SAVE_AUDIO_ERROR());
    }
    const long long length = cardrules::loopLength(p, index);
    // Held until the function ends, so that this program's other card accesses do not come between
    // the chunks being read.
    CardAccess::Exclusive hold(looper->cardAccess);
    progress =
        feedback::progress(QCoreApplication::translate("LooperConnection", "Saving Audio From Looper..."), 0,
                           length / 127, 1, true);
    struct EndProgress {
        LooperConnection& c;
        ~EndProgress() { c.endProgress(); }
    } endProgressLater{*this};
    progress->setWindowTitle(
        QCoreApplication::translate("LooperConnection", "%1: Loop %2").arg(p.presetTitle).arg(loop));
    progress->show();

    const std::uint32_t absMax = p.absMaxVal[std::size_t(index)];
    // 8388607 is 2^23 - 1, the largest signed 24-bit value. A loop whose peak is above it is
    // turned down as a whole: a peak of 16777214 gives a factor of 0.5. Quieter loops keep their
    // level with 1.0, and an absMax of 0 never reaches the division.
    const double scale = absMax <= 8388607u ? 1.0 : 8388607.0 / double(absMax);
    if (scale != 1.0) diskio::logf("Scaling Factor: %f", scale);
    try {
        long long counter = 0;
        // One buffer serves every chunk.
        for (ByteView chunk : looper->looperData->readBaseChunks(std::size_t(slot), loop, 4096)) {
            // The chunk has to be converted and written before the loop moves on, because the next
            // one reuses its buffer.
            writer.writeRawFrames(sampleconv::swapEndian(chunk, index, scale));
            progress->setValue(counter);
            counter += 4096;
        }
        // The writer must have finished the file before commit() puts it in the place of the old
        // one. A commit that fails is thrown as well, so it is not taken for a success.
        writer.close();
        if (!file.commit()) throw WaveFileError(utf8(file.errorString()));
    } catch (const std::exception& e) {
        // An error from closing is dropped here, so that the user reads about the first failure,
        // which is the one that explains the rest.
        try {
            writer.close();
        } catch (const std::exception&) {
        }
        file.cancelWriting();
        // When the exception does not show a kind of its own, the failure counts as one of the
        // device.
        throw OperationError(
            OperationError::kindOf(e, OperationError::Kind::DeviceIO),
            QCoreApplication::translate("LooperConnection",
                                        "Saving loop %1 of %2 failed; no file was left behind.\n\n%3")
                .arg(loop)
                .arg(p.presetTitle, e.what()),
            SAVE_AUDIO_ERROR());
    }
}
