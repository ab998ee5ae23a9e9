// Writing a card's presets out as a setlist folder.
#include "SetlistExport.h"

#include "CardBackup.h"
#include "CardRules.h"
#include "Feedback.h"
#include "LooperConnection.h"
#include "LooperHW.h"
#include "Preset.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace setlist {

namespace {

// Saving a loop makes its own progress dialog through the installed factory; while the export runs, that
// dialog is the caller's per-file reporter.
class ForwardingFactory : public ProgressFactory {
  public:
    // The reporter is kept by reference and not owned, so it must outlive the factory.
    explicit ForwardingFactory(ProgressReporter& to) : to_(to) {}
    std::unique_ptr<ProgressReporter> create(const QString& text, long long minimum, long long maximum, int,
                                             bool) override {
        // Each dialog asked for reuses the one reporter: it gets the new label and range, and the
        // caller receives a wrapper around it. The last two arguments are ignored.
        to_.setLabel(text);
        to_.setRange(minimum, maximum);
        return std::make_unique<ForwardedProgress>(to_);
    }

  private:
    ProgressReporter& to_;
};

} // namespace

// The name comes from the card backup's own rule, so both kinds of folder name a loop's file
// alike.
QString exportFileName(int preset, int loop) {
    return cardbackup::backupFileName(preset, loop);
}

Setlist exportSetlist(LooperConnection& connection, const QString& dir, const Progress& progress) {
    using Kind = OperationError::Kind;
    if (!connection.looper)
        throw OperationError(Kind::Refused,
                             QCoreApplication::translate("SetlistExport", "no looper card is open"));
    // Refused before the try block below, whose cleanup deletes the whole folder: past this point
    // the folder is one made here, so nothing that was there before can be removed.
    if (QFileInfo::exists(dir))
        throw OperationError(Kind::Refused,
                             QCoreApplication::translate(
                                 "SetlistExport", "%1 already exists; the setlist goes into a new folder")
                                 .arg(dir));
    // mkdir makes only the last part of the path, so a missing parent ends here too.
    if (!QDir().mkdir(dir))
        throw OperationError(
            Kind::Refused,
            QCoreApplication::translate("SetlistExport", "cannot make the folder %1").arg(dir));
    const QString folder = QFileInfo(dir).absoluteFilePath();
    LooperHW& looper = *connection.looper;
    // Either reporter may be null, which counts as not cancelled.
    auto cancelled = [&] {
        return (progress.overall && progress.overall->wasCanceled()) ||
               (progress.file && progress.file->wasCanceled());
    };

    // Declared before the restore guard, so it is destroyed after it: the earlier factory is back
    // in place before this one goes away.
    std::unique_ptr<ForwardingFactory> forward;
    ProgressFactory* previous = nullptr;
    if (progress.file) {
        forward = std::make_unique<ForwardingFactory>(*progress.file);
        previous = feedback::setProgressFactory(forward.get());
    }
    // Puts the earlier factory back on every way out, exceptions included. A separate flag is
    // needed because a null previous factory can itself be the value to restore.
    struct Restore {
        bool active;
        ProgressFactory* previous;
        ~Restore() {
            if (active) feedback::setProgressFactory(previous);
        }
    } restore{progress.file != nullptr, previous};

    Setlist s;
    s.path = QDir(folder).filePath(SETLIST_FILE_NAME);
    s.folder = folder;
    try {
        long long loops = 0, saved = 0;
        // Counting starts at 1, as the export loop does; entry 0 is not exported. A preset with
        // both loops recorded adds 2.
        for (std::size_t n = 1; n < looper.Presets.size(); ++n)
            loops += int(looper.Presets[n]->loopRec[0]) + int(looper.Presets[n]->loopRec[1]);
        if (progress.overall) progress.overall->setRange(0, loops);
        for (std::size_t n = 1; n < looper.Presets.size(); ++n) {
            const Preset& p = *looper.Presets[n];
            PresetEntry e;
            e.number = std::int64_t(n);
            // An unnamed preset gets an empty title, not an unset one, so setlistText still writes
            // the title key.
            e.title = isUnnamed(p) ? QString() : p.presetTitle;
            e.measures = p.MeasuresIn;
            // PrimaryBeat is an exponent less one: 0 gives 2, 1 gives 4, 2 gives 8 and 3 gives 16.
            e.timeSignature = TimeSignature{p.BeatsIn, 1 << (p.PrimaryBeat + 1)};
            e.multiplier = p.multiplierLabel();
            // A loop the preset does not hold is left empty on the card the setlist is applied to.
            e.erase = !p.loopRec[0] || !p.loopRec[1];
            for (int loop = 1; loop <= 2; ++loop) {
                if (!p.loopRec[std::size_t(loop - 1)]) continue;
                if (cancelled())
                    throw OperationError(
                        Kind::Cancelled,
                        QCoreApplication::translate("SetlistExport",
                                                    "the export was cancelled; its folder was removed"));
                const QString name = exportFileName(int(n), loop);
                if (progress.overall)
                    progress.overall->setLabel(
                        QCoreApplication::translate("SetlistExport", "Saving preset %1 loop %2 (%3 of %4)...")
                            .arg(n)
                            .arg(loop)
                            .arg(saved + 1)
                            .arg(loops));
                // Rethrown with the same kind, so a cancel during a save still reaches the caller
                // as Cancelled, now with the preset and loop named.
                try {
                    connection.saveAudio(int(n), loop, QDir(folder).filePath(name));
                } catch (const OperationError& err) {
                    throw OperationError(
                        err.kind, QCoreApplication::translate("SetlistExport",
                                                              "preset %1 loop %2 could not be saved: %3")
                                      .arg(n)
                                      .arg(loop)
                                      .arg(err.text));
                }
                LoopEntry& l = e.loops[std::size_t(loop - 1)].emplace();
                // Only this bare name goes into the text, so the folder can be moved; the full
                // path serves the caller of this function.
                l.file = name;
                l.path = QDir(folder).filePath(name);
                if (progress.overall) progress.overall->setValue(++saved);
            }
            s.presets.push_back(std::move(e));
        }
        // Catches a cancel that came after the last check in the loop, such as during the last
        // save, or on a card with no loops.
        if (cancelled())
            throw OperationError(Kind::Cancelled,
                                 QCoreApplication::translate(
                                     "SetlistExport", "the export was cancelled; its folder was removed"));
        const QByteArray text =
            QString(
                "# The presets of %1, exported on %2.\n"
                "# Applied to a card, each preset takes these settings and loops; \"multiplier\" is what\n"
                "# the preset must have there, and is never written.\n\n")
                .arg(cardbackup::storedLooperName(looper), QDateTime::currentDateTime().toString(Qt::ISODate))
                .toUtf8() +
            setlistText(s);
        // QSaveFile writes to a temporary file and puts it in place on commit, so a short write
        // leaves no half-written setlist under the final name.
        QSaveFile file(s.path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
            throw OperationError(Kind::Refused,
                                 QCoreApplication::translate("SetlistExport", "cannot write %1: %2")
                                     .arg(s.path, file.errorString()));
    } catch (...) {
        // Runs for every exception, removing the WAV files saved so far; the bare throw keeps the
        // exception's own type.
        QDir(dir).removeRecursively();
        throw;
    }
    return s;
}

} // namespace setlist
