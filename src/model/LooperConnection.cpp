/*
 * Finds a looper card, keeps the selected one open, and moves audio between files on disk and the
 * card's loops. Selection replaces the owned LooperHW and points looper and preset into it, so
 * either selectLooper or selectCard has to run before presets are used. Loading inspects the
 * source with SoX, checks its length against the preset's limits, converts it to a temporary WAVE
 * file on a worker thread, and streams that file to the card; saving streams the other way. One
 * progress dialog, held as a member, is shared by the stages of a load and dropped by endProgress.
 */
#include "LooperConnection.h"

#include "CardRules.h"
#include "DiskErrors.h"
#include "Log.h"
#include "LooperManager.h"
#include "ProcessRunner.h"
#include "SampleConversion.h"
#include "SoxCommands.h"
#include "WaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <exception>

// A namespace-scope object is constructed before main starts and destroyed after main returns, so
// its construction cannot count on a QApplication, and a card that is still selected is released
// only at exit.
LooperConnection connection;

namespace {

// The popups quote this text as the reason, so a blank message is replaced rather than leaving the
// dialog without one.
QString soxMessage(const QString& text) {
    QString t = text.trimmed();
    return t.isEmpty() ? QString("SoX gave no reason.") : t;
}

std::string utf8(const QString& s) {
    return s.toUtf8().toStdString();
}

// The two multiplier cases give opposite advice because loop 1 has to shrink as the multiplier
// grows, while loop 2 gains from a larger one.
QString tooLongText(cardrules::LoopFit fit) {
    switch (fit) {
    case cardrules::LoopFit::TooLongForLoop1:
        return "This file is too long for Loop 1 with the selected Multiplier.  Please decrease the "
               "multiplier "
               "selection.";
    case cardrules::LoopFit::TooLongForLoop2:
        return "This file is too long for Loop 2 with the selected multiplier.  Please increase the "
               "multiplier "
               "selection.";
    // Fits is listed only to make the switch cover each enumerator without a default, which lets a
    // compiler warn when a new one is added.
    case cardrules::LoopFit::TooLongForLooper:
    case cardrules::LoopFit::Fits:
        break;
    }
    return "This file is too long to load onto the looper.";
}

} // namespace

// Runs one external command and leaves the outcome in done and errorText. The starting thread
// should read errorText only after wait() has returned, since this thread writes it.
void LMyClass::run() {
    // QThread ignores setPriority on a thread that is not running, so the call belongs here and
    // not before start().
    setPriority(QThread::HighestPriority);
    process::RunOptions options;
    options.cancel = &cancel;
    // SoX takes default options from this variable; a user's own settings could otherwise change
    // the format or level of the converted file.
    options.unsetEnvironment = QStringList{QStringLiteral("SOX_OPTS")};
    try {
        const QByteArray out = process::run(cmd, options);
        std::fwrite(out.constData(), 1, std::size_t(out.size()), stdout);
        std::fflush(stdout);
        // Set last and only on success, so a failed program leaves it untouched and the caller
        // goes on to show errorText.
        done = true;
    } catch (const process::ProgramFailed& e) {
        errorText = QString::fromUtf8(e.what());
        std::fprintf(stderr, "%s\n", e.what());
    }
}

// Defined here, where LooperHW is a complete type, which destroying a unique_ptr to it requires.
LooperConnection::~LooperConnection() = default;

// Rescans on each call and rebuilds the list, so references and pointers into the earlier list
// become invalid. The selected looper is unaffected: takeSelected moved it out of the list into
// looperOwner.
std::vector<std::pair<QString, std::unique_ptr<LooperHW>>>& LooperConnection::getLoopers() {
    LooperManager manager(discovery);
    std::vector<std::unique_ptr<LooperDisk>> disks = manager.getLooperList();
    deniedDevices = manager.permissionDenied();
    std::string list = "List of looper disks found: [";
    for (std::size_t i = 0; i < disks.size(); ++i)
        list += (i ? ", " : "") + disks[i]->toString();
    diskio::logLine(list + "]");
    loopers.clear();
    for (auto& disk : disks) {
        QString name = "Vorendal Looper";
        // Tries the plain name, then numbered ones until one is free. For a third disk, the plain
        // name and "Vorendal Looper(1)" are taken, so counter 2 yields "Vorendal Looper(2)", which
        // passes on the next turn.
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

// Takes ownership and resets both raw pointers together. The assignment to looperOwner destroys
// the previous LooperHW, so any looper or preset pointer obtained before this call is dangling
// afterwards.
void LooperConnection::takeSelected(std::unique_ptr<LooperHW> hw) {
    looperOwner = std::move(hw);
    looper = looperOwner.get();
    preset = looper->Presets.empty() ? nullptr : looper->Presets[0].get();
    diskio::logLine(utf8(looper->looperName));
    diskio::logLine(utf8(looper->toString()));
}

// Ignores the name it is given and accepts exactly one connected looper; none or several ends the
// application after a popup.
LooperHW* LooperConnection::selectLooper(const QString&) {
    getLoopers();
    // The code after this block takes loopers.front(), so it relies on exitApplication not
    // returning here.
    if (loopers.empty()) {
        QString text = "Connect Vorendal Looper via USB and Restart.  Looper App Will Now Close.";
        if (!deniedDevices.empty()) {
            QString names;
            for (const auto& d : deniedDevices)
                names += (names.isEmpty() ? "" : ", ") + QString::fromStdString(d);
            text +=
                QString("\n\nA looper was seen at %1 but could not be opened: permission denied. "
                        "Install the udev rule that comes with this application (see the README), "
                        "reconnect the looper, or run the application with the rights to open that device.")
                    .arg(names);
        }
        feedback::popup("No Loopers Found", text);
        feedback::exitApplication();
    }
    if (loopers.size() > 1) {
        feedback::popup(
            "Too Many Loopers Found",
            "Please Connect only a SINGLE VORENDAL Looper via USB and Restart.  Looper App Will Now Close.");
        feedback::exitApplication();
    }
    takeSelected(std::move(loopers.front().second));
    // The front entry now holds an empty pointer, so the list is cleared instead of being left
    // with a looper that has no object behind it.
    loopers.clear();
    return looper;
}

// Opens one named card directly, without a scan. As in selectLooper, a failure must not get past
// exitApplication, because disk would still be null.
LooperHW* LooperConnection::selectCard(const QString& nameOrPath) {
    std::unique_ptr<LooperDisk> disk;
    try {
        disk = LooperManager::openCard(utf8(nameOrPath));
    } catch (const std::exception& e) {
        feedback::popup("No Loopers Found", QString("%1 cannot be used as a looper card: %2")
                                                .arg(nameOrPath, QString::fromStdString(e.what())));
        feedback::exitApplication();
    }
    takeSelected(std::make_unique<LooperHW>("Vorendal Looper", std::move(disk)));
    return looper;
}

// Selects again from a fresh scan and goes back to the first preset, whichever one was selected
// before.
LooperHW* LooperConnection::updateLooperFromHW(const QString& l) {
    selectLooper(l);
    if (looper && !looper->Presets.empty()) preset = looper->Presets[0].get();
    return looper;
}

// Needs a selected looper. An index out of range throws std::out_of_range; a negative one does
// too, as the cast turns it into a huge position.
void LooperConnection::selectPreset(int index) {
    preset = looper->Presets.at(std::size_t(index)).get();
    diskio::logLine(utf8(QString("%1:%2 Selected").arg(looper->toString(), preset->presetTitle)));
}

// Closes the disk but keeps the LooperHW and its presets in memory, so looper stays non-null.
void LooperConnection::closeLooper() {
    if (looper && looper->looperData) looper->looperData->closeDisk();
}

// Does nothing when no dialog is open, so error paths can call it without knowing how far the work
// got.
void LooperConnection::endProgress() {
    if (progress) progress->hide();
    progress.reset();
}

// Returns 0 on success and -1 on failure. Here loop is 1 or 2, while writeWaveFile takes it as 0
// or 1. Bad arguments or a missing looper fail silently; each later -1 follows a popup.
int LooperConnection::loadAudioToSlot(int slot, int loop, const QString& path, bool split,
                                      std::optional<std::uint32_t> absMaxVal, double volume) {
    if (!looper || slot < 0 || std::size_t(slot) >= looper->Presets.size() || (loop != 1 && loop != 2))
        return -1;
    Preset& p = *looper->Presets[std::size_t(slot)];
    const int index = loop - 1;
    if (soxPath.isEmpty()) {
        feedback::popup(
            "Load Audio Error",
            "SoX, the audio converter that loading needs, was not found. Install SoX (on Debian and "
            "Ubuntu the packages sox and libsox-fmt-all, on macOS from Homebrew) and try again.");
        return -1;
    }

    // Inspect the source: samples (frames), channels, bits per sample.
    soxcmd::SourceInfo info;
    try {
        const std::string src = utf8(path);
        std::vector<QStringList> runs;
        // The outputs are picked up by position below, so this order has to match out[0], out[1]
        // and out[2].
        for (auto what :
             {soxcmd::Inspection::Samples, soxcmd::Inspection::Channels, soxcmd::Inspection::Bits}) {
            QStringList args{soxPath};
            for (const auto& a : soxcmd::inspectionArgs(what, src))
                args << QString::fromStdString(a);
            runs.push_back(args);
        }
        process::RunOptions options;
        // An inspection that does not answer is stopped rather than left to freeze the load.
        options.timeoutMs = 30000;
        options.unsetEnvironment = QStringList{QStringLiteral("SOX_OPTS")};
        const std::vector<QByteArray> out = process::runAll(runs, options);
        info =
            soxcmd::inspectionFromOutputs(out[0].toStdString(), out[1].toStdString(), out[2].toStdString());
    } catch (const std::exception& e) {
        diskio::logLine(std::string("Could not inspect ") + utf8(path) + ": " + e.what());
        feedback::popup("Load Audio Error", QString("The file could not be read as audio:\n%1\n\n%2")
                                                .arg(path, soxMessage(QString::fromStdString(e.what()))));
        return -1;
    }
    diskio::logf("Number of Channels:%d", info.channels);
    diskio::logf("Loop Load Length :%lld", (long long)info.length);
    const cardrules::LoopLimits limits = cardrules::loopLimits(p);
    // Logs the loop 1 length at multiplier x1, which bounds both loops, not the length at the
    // preset's current multiplier.
    diskio::logf("Loop 1 Max Length: %lld", limits.longest);
    const cardrules::LoopFit fit = cardrules::checkLoopLength(limits, loop, info.length);
    if (fit != cardrules::LoopFit::Fits) {
        feedback::popup("File Too Long", tooLongText(fit));
        return -1;
    }

    const std::string temp =
        soxcmd::temporaryFilePath(utf8(tmpdir.isEmpty() ? QDir::tempPath() : tmpdir), utf8(path));
    // Two kinds of refusal come back differently: an exception for a volume that cannot be used,
    // and an empty optional for audio with more than two channels.
    std::optional<std::vector<std::string>> command;
    try {
        command = soxcmd::conversionCommand(utf8(soxPath), utf8(path), temp, info.channels,
                                            info.bitsPerSample, split, loop, volume);
    } catch (const std::exception& e) {
        feedback::popup("Load Audio Error", QString("The loading volume cannot be used: %1").arg(e.what()));
        return -1;
    }
    if (!command) {
        feedback::popup("Load Audio Error",
                        "This audio has more than two channels and cannot be loaded onto the Vorendal.");
        return -1;
    }

    // The stages are conversion, peak measurement and writing; a peak supplied by the caller drops
    // the middle one, leaving 2. The count has to agree with the nextTask calls in writeWaveFile.
    progress = feedback::progress("Creating Temporary File...", 0, info.length * info.channels,
                                  absMaxVal ? 2 : 3, true);
    progress->setWindowTitle(QString("%1: Loop %2").arg(p.presetTitle).arg(loop));
    progress->show();
    // Conversion progress is measured in bytes: the size of the growing temporary file against the
    // size of the source.
    progress->setRange(0, QFileInfo(path).size());

    QStringList args;
    for (const auto& a : *command)
        args << QString::fromStdString(a);
    const QString tempPath = QString::fromStdString(temp);
    {
        LMyClass worker(args);
        worker.start();
        while (worker.isRunning()) {
            // Returns as soon as the thread ends, so the second is an upper bound on the polling
            // interval and not a fixed delay.
            worker.wait(1000);
            if (QFileInfo::exists(tempPath)) {
                progress->setValue(QFileInfo(tempPath).size());
                if (worker.done) break;
            }
        }
        // Leaving the loop on done does not mean the thread has finished, and destroying a running
        // QThread aborts the program.
        worker.wait();
        if (!worker.done) {
            endProgress();
            // A failed conversion may leave a partial file behind.
            QFile::remove(tempPath);
            feedback::popup(
                "Load Audio Error",
                QString("SoX could not convert %1:\n\n%2").arg(path, soxMessage(worker.errorText)));
            return -1;
        }
    }
    const int result = writeWaveFile(index, slot, tempPath, absMaxVal);
    QFile::remove(tempPath);
    return result;
}

// Writes a converted WAVE file into a loop, where loop is 0 or 1. The format check and the peak
// measurement come before the header commit, so a file refused by them leaves the card unchanged.
// Deleting the file is left to the caller.
int LooperConnection::writeWaveFile(int loop, int slot, const QString& path,
                                    std::optional<std::uint32_t> absMaxVal) {
    const int index = loop;
    Preset& p = *looper->Presets.at(std::size_t(slot));
    WaveReader wav;
    try {
        wav.open(utf8(path));
    } catch (const std::exception& e) {
        endProgress();
        feedback::popup("Load Audio Error",
                        QString("The converted audio could not be read:\n\n%1").arg(e.what()));
        return -1;
    }
    // Cuts the length to whole blocks of 128 frames: 1000 frames become 7 * 128 = 896.
    const std::int64_t frames = wav.frameCount() / 128 * 128;
    if (wav.frameRate() != 44100 || wav.channels() != 2) {
        wav.close();
        endProgress();
        feedback::popup("Load Audio Error",
                        QString("The converted audio is not 44.1 kHz stereo (%1 Hz, %2 channels); "
                                "nothing was written to the looper.")
                            .arg(wav.frameRate())
                            .arg(wav.channels()));
        return -1;
    }
    auto report = [this](long long v) {
        if (progress) progress->setValue(v);
    };
    try {
        if (!absMaxVal) {
            if (progress) {
                progress->setLabel("Calculating Max Value...");
                progress->nextTask();
                progress->setRange(0, frames);
            }
            std::int64_t last = 0;
            // The values yielded on the way drive the progress bar; the last one is the peak. If
            // nothing is yielded, the peak is 0.
            for (std::int64_t v : sampleconv::getAbsMaxVal(wav, 4096)) {
                report(v);
                last = v;
            }
            p.absMaxVal[std::size_t(index)] = std::uint32_t(last);
            diskio::logf("Calculated: AbsMaxVal: %lld", (long long)last);
            // Measuring has read the file to its end, so without this the write would find no
            // audio left.
            wav.rewind();
        } else {
            p.absMaxVal[std::size_t(index)] = *absMaxVal;
        }
    } catch (const std::exception& e) {
        wav.close();
        endProgress();
        feedback::popup("Load Audio Error",
                        QString("The converted audio could not be read:\n\n%1").arg(e.what()));
        return -1;
    }

    // Header first: the card write finds the base layer from the header on the card.
    NamedItems& loopRecord = p.slotData->rec("Loop").at(index).rec();
    // Length counts the samples of both channels, so 896 frames are stored as 1792.
    loopRecord["Length"] = std::uint32_t(frames * 2);
    loopRecord["BasePosition"] = 1u;
    p.audioRec = true;
    p.loopRec[std::size_t(index)] = true;
    // Has to follow the changes to absMaxVal, audioRec and loopRec, which it carries into the slot
    // data that commit then puts on the card.
    p.updateSlotData();
    p.commit();

    try {
        if (progress) {
            progress->setLabel("Loading Audio Onto Looper...");
            progress->nextTask();
            // A sector holds 64 stereo frames, so the bar counts sectors: 896 frames give 14.
            progress->setRange(0, frames / 64);
        }
        // The audio is pulled from wav in chunks while the card is written, so wav has to stay
        // open until this loop ends.
        for (std::uint64_t v : looper->looperData->doBaseWriteWithIterator(
                 std::size_t(slot), index + 1, sampleconv::loadAudioIterator(wav, 4096)))
            report((long long)v);
        endProgress();
    } catch (const std::exception& e) {
        diskio::logLine(std::string("Audio load failed: ") + e.what());
        const bool tooLarge = dynamic_cast<const DataTooLarge*>(&e) != nullptr;
        feedback::popup("Audio Load Error",
                        tooLarge ? QString("Attempted to write too large of a file.")
                                 : QString("Writing the audio to the looper failed:\n\n%1").arg(e.what()));
        wav.close();
        // The failed write has already been reported, so a second error from flushing is dropped
        // and the cleanup below still runs.
        try {
            looper->looperData->flush();
        } catch (const std::exception&) {
        }
        endProgress();
        return -1;
    }
    looper->looperData->flush();
    wav.close();
    return 0;
}

// Saves a loop as a 44.1 kHz stereo file with 3 bytes per sample. Returns false after a popup when
// the file cannot be created or the copy fails, and in the second case removes the partial file.
bool LooperConnection::saveAudioFromSlot(int slot, int loop, const QString& path) {
    const int index = loop - 1;
    Preset& p = *looper->Presets.at(std::size_t(slot));
    WaveWriter writer;
    try {
        writer.create(utf8(path), 2, 44100, 3);
    } catch (const std::exception& e) {
        diskio::logLine(std::string("Could not create ") + utf8(path) + ": " + e.what());
        feedback::popup("Save Audio Error",
                        QString("The file %1 could not be created:\n\n%2").arg(path, e.what()));
        return false;
    }
    // This length only scales the progress bar; how much audio is saved is decided by the read
    // iterator.
    const long long length = p.slotData ? p.slotData->rec("Loop").at(index).rec().u32("Length") : 0;
    progress = feedback::progress("Saving Audio From Looper...", 0, length / 127, 1, true);
    progress->setWindowTitle(QString("%1: Loop %2").arg(p.presetTitle).arg(loop));
    progress->show();

    const std::uint32_t absMax = p.absMaxVal[std::size_t(index)];
    // 8388607 is the largest 24-bit sample value. A quieter peak is kept as it is, and a louder
    // one is scaled down to fit: a peak of 16777214 gives 0.5.
    const double scale = absMax <= 8388607u ? 1.0 : 8388607.0 / double(absMax);
    if (scale != 1.0) diskio::logf("Scaling Factor: %f", scale);
    try {
        long long counter = 0;
        for (Bytes& chunk : looper->looperData->getBaseReadIterator(std::size_t(slot), loop, 4096)) {
            writer.writeRawFrames(sampleconv::swapEndian(chunk, index, scale));
            progress->setValue(counter);
            counter += 4096;
        }
        writer.close();
    } catch (const std::exception& e) {
        // The file is closed before it is removed, as some systems refuse to delete an open one.
        // Closing may fail again after a write error, and that must not prevent the removal or the
        // popup.
        try {
            writer.close();
        } catch (const std::exception&) {
        }
        QFile::remove(path);
        endProgress();
        feedback::popup("Save Audio Error",
                        QString("Saving loop %1 of %2 failed; no file was left behind.\n\n%3")
                            .arg(loop)
                            .arg(p.presetTitle, e.what()));
        return false;
    }
    endProgress();
    return true;
}
