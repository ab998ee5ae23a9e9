// Checking a setlist against a looper: presets, multipliers, files converted with SoX, loop lengths and
// measures counted from the tempo.
#include "SetlistPlan.h"

#include "CardFacts.h"
#include "CardRules.h"
#include "DiskSectorLayout.h"
#include "Feedback.h"
#include "Log.h"
#include "LoopTempo.h"
#include "LooperConnection.h"
#include "LooperFormatConstants.h"
#include "LooperHW.h"
#include "Preset.h"
#include "PrivateTempDir.h"
#include "ProcessRunner.h"
#include "SoxCommands.h"
#include "SoxInspection.h"
#include "WaveFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <map>

namespace setlist {

// Keeps the folder of the converted files in being: checkSetlist stores the shared pointer in the
// plan, so the files outlive the check that made them. path comes from whichever of the two
// holders worked. inRun can be set yet invalid, when makeFolder had to fall back to own, so read
// path rather than asking inRun.
struct SetlistPlan::Folder {
    std::unique_ptr<QTemporaryDir> inRun;
    std::unique_ptr<PrivateTempDir> own;
    QString path;
};

// A preset counts as unnamed when it has no slot data or when every byte of its SlotName is zero.
// The title text cannot tell this, because an unnamed preset is shown under a made-up title that
// someone could also have typed.
bool isUnnamed(const Preset& p) {
    if (!p.slotData) return true;
    const Bytes& name = p.slotData->bytes("SlotName");
    return std::all_of(name.begin(), name.end(), [](std::uint8_t b) { return b == 0; });
}

// Empty when the setlist names no loop file for a preset the card has, since checkSetlist then
// makes no folder.
QString SetlistPlan::folder() const {
    return folder_ ? folder_->path : QString();
}

namespace {

// The preset's header as it would be laid out on disk, copied into a QByteArray that outlives the
// local Bytes. Without slot data it is empty, so a preset that gains or loses its data no longer
// matches its snapshot.
QByteArray headerBytes(const Preset& p) {
    if (!p.slotData) return QByteArray();
    const Bytes b = DiskSectorLayout::convertSlotHeaderToData(*p.slotData);
    return QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size()));
}

} // namespace

// Gives the reason the plan no longer matches the looper, or nothing when it still does. The
// looper is compared by address, by openSerial and by device, so the same object opened again on
// another card is noticed. looperData is tested before device() is called on it.
std::optional<QString> SetlistPlan::differsFrom(const LooperHW& looper) const {
    if (&looper != looper_ || looper.openSerial != openSerial_ || !looper.looperData ||
        QString::fromStdString(looper.looperData->device().toString()) != device_)
        return QCoreApplication::translate("SetlistPlan",
                                           "the setlist was checked against another card; check it again. "
                                           "Nothing was written");
    // headers_ has an entry for each preset in the setlist that exists on the card, so changes to
    // other presets do not spoil the plan. The size test must come before the indexing, as the
    // looper may hold fewer presets now.
    for (const auto& [number, header] : headers_)
        if (number >= int(looper.Presets.size()) ||
            headerBytes(*looper.Presets[std::size_t(number)]) != header)
            return QCoreApplication::translate("SetlistPlan",
                                               "preset %1 has changed since the setlist was checked; check "
                                               "it again. Nothing was written")
                .arg(number);
    return std::nullopt;
}

// Uses the frames loading keeps, not needed, which also counts the rest of the last sector.
double LoopRow::seconds() const {
    return cardfacts::secondsOfFrames(double(frames));
}

// The title and the changes go into one arg call on purpose: both are put in at once, so a title
// containing "%3" is not taken for a place marker.
QString PresetRow::describe() const {
    return QCoreApplication::translate("SetlistPlan", "preset %1 \"%2\": %3")
        .arg(number)
        .arg(titleBefore, changes.isEmpty() ? QCoreApplication::translate("SetlistPlan", "unchanged")
                                            : changes.join(QStringLiteral("; ")));
}

QStringList SetlistPlan::lines() const {
    QStringList out;
    for (const PresetRow& row : presets)
        out << row.describe();
    return out;
}

namespace {

std::string utf8(const QString& s) {
    return s.toUtf8().toStdString();
}

QString signatureText(const TimeSignature& t) {
    return QString("%1/%2").arg(t.beats).arg(t.denominator);
}

// What SoX said, or that it said nothing.
QString soxWords(const QString& text) {
    // SoX may print several lines; the last one is kept, so that a problem stays a single line.
    const QString t = text.trimmed();
    return t.isEmpty() ? QCoreApplication::translate("SetlistPlan", "SoX gave no reason")
                       : t.split('\n').last().trimmed();
}

// info means something only while error is empty.
struct Inspected {
    soxcmd::SourceInfo info;
    QString error;
};

// Either error is set, or path and frameCount describe a file that was opened and found to have
// the right format.
struct Converted {
    QString path;
    std::int64_t frameCount = 0;
    QString error;
};

// Converts the setlist's files, each distinct conversion once.
class Converter {
  public:
    Converter(LooperConnection& connection, QString folder, const Progress& progress)
        : c_(connection), folder_(std::move(folder)), progress_(progress) {}

    // Returns a problem with the file inside the result, so that checkSetlist can report it and go
    // on to the next loop; only cancelling throws. The reference may point into failures_, so use
    // it before calling convert again.
    const Converted& convert(const QString& file, const QString& source, bool split, int loop, double gain) {
        if (cancelled()) throw cancelledError();
        const Inspected& inspected = inspect(file, source);
        if (!inspected.error.isEmpty()) return failed(inspected.error);
        const soxcmd::SourceInfo& info = inspected.info;
        if (info.channels != 1 && info.channels != 2)
            return failed(QCoreApplication::translate(
                              "SetlistPlan", "%1 has %2 channels; the looper takes mono or stereo audio")
                              .arg(file)
                              .arg(info.channels));
        // Everything the conversion depends on: the same key is the same converted file.
        const QString key =
            QStringList{source, QString::number(info.channels), QString::number(info.bitsPerSample),
                        split ? QString::number(loop) : QStringLiteral("-"),
                        QString::fromStdString(soxcmd::gainText(gain))}
                .join(QChar(0x1F));
        // Failed conversions are found here too, so SoX is not run again on a file it has refused.
        // The stored message keeps the file name as the first entry wrote it.
        if (const auto it = done_.find(key); it != done_.end()) return it->second;

        // The entry is made before the conversion and filled in through the reference, which a
        // std::map keeps valid as it grows. A cancel leaves it blank, but the exception also ends
        // checkSetlist, and the converter with it.
        Converted& out = done_[key];
        const std::string temp = soxcmd::temporaryFilePath(utf8(folder_), utf8(source));
        const std::optional<std::vector<std::string>> command = soxcmd::conversionCommand(
            utf8(c_.soxPath), utf8(source), temp, info.channels, info.bitsPerSample, split, loop, gain);
        QStringList args;
        for (const std::string& a : *command)
            args << QString::fromStdString(a);
        const QString tempPath = QString::fromStdString(temp);
        if (ProgressReporter* f = progress_.file) {
            f->setLabel(QCoreApplication::translate("SetlistPlan", "Converting %1...").arg(file));
            // The bar measures the growing output against the size of the source, which is only an
            // estimate: a compressed source gives an output larger than itself.
            f->setRange(0, QFileInfo(source).size());
            f->setValue(0);
            f->setCancellable(true);
        }
        LMyClass worker(args);
        worker.start();
        // Waits in short turns so that cancelling is noticed and the bar moves while SoX runs.
        while (!worker.wait(100)) {
            if (cancelled()) {
                worker.cancel = true;
                // The worker is a local object, so it must have stopped before the exception
                // destroys it.
                worker.wait();
                throw cancelledError();
            }
            if (progress_.file) progress_.file->setValue(QFileInfo(tempPath).size());
        }
        if (!worker.done) {
            out.error = QCoreApplication::translate("SetlistPlan", "SoX could not convert %1: %2")
                            .arg(file, soxWords(worker.errorText));
            return out;
        }
        // Opens the result instead of relying on SoX's success: the frame count has to be that of
        // the real file, and a wrong rate or channel count is turned into this file's error. path
        // is set last, so a path that is not empty means the file passed; the measures count in
        // checkSetlist depends on that.
        try {
            const WaveReader wav(utf8(tempPath));
            if (wav.frameRate() != int(LooperFormatConstants::SAMPLE_RATE) ||
                wav.channels() != LooperFormatConstants::CHANNELS)
                throw WaveFileError("not 44.1 kHz stereo");
            out.frameCount = wav.frameCount();
            out.path = tempPath;
        } catch (const std::exception& e) {
            out.error = QCoreApplication::translate("SetlistPlan", "the conversion of %1 cannot be read: %2")
                            .arg(file, e.what());
        }
        return out;
    }

    static OperationError cancelledError() {
        return OperationError(OperationError::Kind::Cancelled,
                              QCoreApplication::translate(
                                  "SetlistPlan", "checking the setlist was cancelled; nothing was written"));
    }

    // Either reporter may be absent, and a cancel on either one stops the work. checkSetlist also
    // asks this during the tempo analysis.
    bool cancelled() const {
        return (progress_.overall && progress_.overall->wasCanceled()) ||
               (progress_.file && progress_.file->wasCanceled());
    }

  private:
    // Stores the failure because convert returns a reference. The next failure may move the
    // vector's contents, which ends the life of earlier references.
    const Converted& failed(const QString& error) {
        failures_.push_back(Converted{QString(), 0, error});
        return failures_.back();
    }

    // Looks at each source path once and remembers the outcome, errors included. Missing files and
    // folders are sorted out before SoX is asked, so that their messages say plainly what is
    // wrong.
    const Inspected& inspect(const QString& file, const QString& source) {
        if (const auto it = inspected_.find(source); it != inspected_.end()) return it->second;
        Inspected& out = inspected_[source];
        const QFileInfo fi(source);
        if (!fi.exists()) {
            out.error = QCoreApplication::translate("SetlistPlan", "%1 is not there (%2)").arg(file, source);
            return out;
        }
        if (fi.isDir()) {
            out.error =
                QCoreApplication::translate("SetlistPlan", "%1 is a folder, not an audio file").arg(file);
            return out;
        }
        try {
            out.info = soxcmd::inspectSource(c_.soxPath, source);
        } catch (const std::exception& e) {
            out.error = QCoreApplication::translate("SetlistPlan", "SoX cannot read %1 as audio: %2")
                            .arg(file, soxWords(QString::fromLocal8Bit(e.what())));
        }
        return out;
    }

    // Held by reference, so the connection must outlive the converter.
    LooperConnection& c_;
    QString folder_;
    Progress progress_;
    std::map<QString, Inspected> inspected_;
    std::map<QString, Converted> done_;
    std::vector<Converted> failures_;
};

// The problem of a loop that is too long (`problem`), with the advice that goes with it.
QString withTooLongAdvice(const QString& problem, cardrules::LoopFit fit) {
    // No default case, so that a compiler can warn when LoopFit gains a value that has no advice
    // here. A loop that fits gets its text back unchanged.
    switch (fit) {
    case cardrules::LoopFit::TooLongForLoop1:
        return QCoreApplication::translate("SetlistPlan", "%1; a smaller multiplier gives loop 1 more room")
            .arg(problem);
    case cardrules::LoopFit::TooLongForLoop2:
        return QCoreApplication::translate("SetlistPlan", "%1; a larger multiplier gives loop 2 more room")
            .arg(problem);
    case cardrules::LoopFit::TooLongForLooper:
        return QCoreApplication::translate("SetlistPlan", "%1; no loop of this preset holds that much")
            .arg(problem);
    case cardrules::LoopFit::Fits:
        break;
    }
    return problem;
}

// A problem of the setlist, and that nothing was written because of it.
QString nothingWritten(const QString& problem) {
    return QCoreApplication::translate("SetlistPlan", "%1; nothing was written").arg(problem);
}

std::shared_ptr<SetlistPlan::Folder> makeFolder(const LooperConnection& c) {
    auto f = std::make_shared<SetlistPlan::Folder>();
    // Inside the program's private temporary folder when it has one: a run that is killed leaves nothing
    // that the next start does not clear away.
    if (!c.tmpdir.isEmpty() && QFileInfo(c.tmpdir).isDir()) {
        // QTemporaryDir replaces the XXXXXX with characters that make the name unique, so several
        // plans can have folders side by side. If it fails, the separate folder below is tried,
        // and only when that fails too does the check stop.
        f->inRun = std::make_unique<QTemporaryDir>(QDir(c.tmpdir).filePath(QStringLiteral("setlist-XXXXXX")));
        if (f->inRun->isValid()) {
            f->path = f->inRun->path();
            return f;
        }
    }
    f->own = std::make_unique<PrivateTempDir>(QStringLiteral("vorendal-setlist"));
    if (!f->own->isValid())
        throw OperationError(OperationError::Kind::Refused,
                             QCoreApplication::translate(
                                 "SetlistPlan", "no temporary folder can be made for the converted audio "
                                                "(%1); nothing was written")
                                 .arg(f->own->errorString()));
    f->path = f->own->path();
    return f;
}

} // namespace

// Declared in the header as a friend, so defined outside the unnamed namespace.
SetlistPlan checkSetlist(LooperConnection& connection, const Setlist& setlist, const QString& card,
                         const Progress& progress) {
    // Two kinds of failure are kept apart from here on. What makes the whole check impossible is
    // thrown: no card, no SoX, no temporary folder, or a cancel. What concerns one preset goes
    // into plan.problems and the loop carries on, so one run shows the user all of them.
    if (!connection.looper)
        throw OperationError(
            OperationError::Kind::Refused,
            QCoreApplication::translate("SetlistPlan", "no looper card is open; nothing was written"));
    LooperHW& looper = *connection.looper;
    SetlistPlan plan;
    plan.setlistPath = setlist.path;
    plan.card = card;
    // The address, the serial and the device together are what differsFrom compares later.
    plan.looper_ = &looper;
    plan.openSerial_ = looper.openSerial;
    plan.device_ = QString::fromStdString(looper.looperData->device().toString());
    // Presets is indexed by preset number and entry 0 is not open to a setlist: with 100 entries,
    // the numbers 1 to 99 are accepted.
    const int lastPreset = int(looper.Presets.size()) - 1;
    // Produces lines such as "live.toml:12: preset 3: loop1: ...".
    auto problem = [&](int line, const QString& who, const QString& what) {
        plan.problems << QCoreApplication::translate("SetlistPlan", "%1:%2: %3: %4")
                             .arg(setlist.path)
                             .arg(line)
                             .arg(who, what);
    };

    // Counts just the loops that will be converted, so that the overall bar ends full. If the last
    // preset is 99, a setlist giving preset 3 two loops and preset 500 one loop counts 2. With a
    // count of 0, neither SoX nor a folder is needed.
    int files = 0;
    for (const PresetEntry& e : setlist.presets)
        if (e.number >= 1 && e.number <= lastPreset) files += int(bool(e.loops[0])) + int(bool(e.loops[1]));
    if (files > 0 && connection.soxPath.isEmpty())
        throw OperationError(OperationError::Kind::Refused,
                             QCoreApplication::translate(
                                 "SetlistPlan", "SoX, the audio converter that loading needs, was not found. "
                                                "Install SoX (on Debian and Ubuntu the packages sox "
                                                "and libsox-fmt-all, on macOS from Homebrew) and try "
                                                "again."));
    if (files > 0) plan.folder_ = makeFolder(connection);
    Converter converter(connection, plan.folder_ ? plan.folder_->path : QString(), progress);
    if (progress.overall) {
        progress.overall->setRange(0, files);
        progress.overall->setValue(0);
    }
    // Goes up for failed and reused conversions as well, to stay in step with files.
    int converted = 0;

    for (const PresetEntry& e : setlist.presets) {
        const QString who = QCoreApplication::translate("SetlistPlan", "preset %1").arg(e.number);
        if (e.number < 1 || e.number > lastPreset) {
            problem(e.line, who,
                    nothingWritten(cardrules::noSuchPresetText(int(e.number), card, lastPreset)));
            // A preset the card lacks gets neither a row nor a header snapshot, and must not reach
            // the indexing below.
            continue;
        }
        const Preset& p = *looper.Presets[std::size_t(e.number)];
        // Taken even if the preset turns out to have problems, so that differsFrom covers every
        // row of the plan.
        plan.headers_.emplace_back(int(e.number), headerBytes(p));
        PresetRow row;
        row.number = int(e.number);
        row.setlistLine = e.line;
        row.titleBefore = p.presetTitle;
        row.title = p.presetTitle;
        row.multiplier = p.multiplierLabel();
        // PrimaryBeat holds the denominator as a power of two less one: 0 gives 1 << 1 = 2, 1
        // gives 4, 2 gives 8 and 3 gives 16.
        row.timeSignatureBefore = {p.BeatsIn, 1 << (p.PrimaryBeat + 1)};
        row.timeSignature = e.timeSignature.value_or(row.timeSignatureBefore);
        // The card's own count stands unless the setlist gives a number or the automatic count
        // succeeds.
        row.measuresBefore = row.measures = p.MeasuresIn;

        // A mismatch is reported but the rest of the preset is still checked, against the
        // multiplier the card has.
        if (e.multiplier && *e.multiplier != row.multiplier)
            problem(e.lineOf("multiplier"), who,
                    QCoreApplication::translate(
                        "SetlistPlan", "multiplier: the setlist says %1, but the preset on %2 has %3; "
                                       "set it on the card first, or leave the key out; nothing was "
                                       "written")
                        .arg(*e.multiplier, card, row.multiplier));

        // Erasing a preset without recorded audio would change nothing, so it is not listed as a
        // change.
        if (e.erase && (p.audioRec || p.loopRec[0] || p.loopRec[1])) {
            row.erase = true;
            row.changes << QCoreApplication::translate("SetlistPlan", "erase its audio first");
        }
        if (e.title) {
            // An empty title and "Blank Canvas" both ask for no name. For preset 3, wanted is then
            // empty and shown is "Preset 3".
            const QString wanted =
                e.title->isEmpty() || *e.title == QStringLiteral("Blank Canvas") ? QString() : *e.title;
            const QString shown = wanted.isEmpty() ? QString("Preset %1").arg(e.number) : wanted;
            // The second test catches titles that read alike: a preset really named "Preset 3"
            // differs from an unnamed one shown that way, and going from one to the other is a
            // change.
            if (shown != p.presetTitle || wanted.isEmpty() != isUnnamed(p)) {
                row.setTitle = wanted;
                row.title = shown;
                row.changes << QCoreApplication::translate("SetlistPlan", "title \"%1\" -> \"%2\"")
                                   .arg(p.presetTitle, shown);
            }
        }
        if (row.timeSignature != row.timeSignatureBefore)
            row.changes << QCoreApplication::translate("SetlistPlan", "time signature %1 -> %2")
                               .arg(signatureText(row.timeSignatureBefore), signatureText(row.timeSignature));

        const cardrules::LoopLimits limits = cardrules::loopLimits(p);
        // Collected apart, because the measures change is worked out after the loops but is listed
        // before them.
        QStringList loopChanges;
        for (int i = 0; i < 2; ++i) {
            if (!e.loops[std::size_t(i)]) continue;
            const LoopEntry& l = *e.loops[std::size_t(i)];
            const QString key = QString("loop%1").arg(i + 1);
            if (progress.overall)
                progress.overall->setLabel(
                    QCoreApplication::translate("SetlistPlan", "Converting %1 (%2 of %3)...")
                        .arg(l.file)
                        .arg(converted + 1)
                        .arg(files));
            // When split is set, the loop number is part of the converter's key, so one file used
            // for both loops is converted twice. Otherwise it is converted once, provided the
            // volumes are the same.
            const Converted& c = converter.convert(l.file, l.path, p.split, i + 1, l.gain());
            if (progress.overall) progress.overall->setValue(++converted);
            LoopRow r;
            r.loop = i + 1;
            r.file = l.file;
            r.source = l.path;
            r.gain = l.gain();
            r.capacity = cardrules::loopCapacity(limits, i + 1);
            if (!c.error.isEmpty()) {
                problem(l.line, who,
                        QCoreApplication::translate("SetlistPlan", "%1: %2; nothing was written")
                            .arg(key, c.error));
                // The row keeps the failed loop with converted left empty. The measures step can
                // then tell a loop that failed, already reported here, from one the setlist never
                // named.
                row.loops.push_back(r);
                loopChanges << QCoreApplication::translate("SetlistPlan", "loop %1 <- %2 (cannot be loaded)")
                                   .arg(i + 1)
                                   .arg(l.file);
                continue;
            }
            r.converted = c.path;
            // Counted as loading counts them: the frames its Length keeps, and every sector it writes.
            r.frames = (long long)cardfacts::loadableFrames(std::uint64_t(c.frameCount));
            const std::uint64_t sectors = cardfacts::sectorsForFrames(std::uint64_t(c.frameCount), 4096);
            // Takes the larger of the two counts, so that both the file's own frames and the whole
            // sectors written for them must fit.
            r.needed = std::max<long long>(c.frameCount,
                                           (long long)(sectors * LooperFormatConstants::FRAMES_PER_SECTOR));
            cardrules::LoopFit fit = cardrules::checkLoopLength(limits, i + 1, r.needed);
            if (fit == cardrules::LoopFit::Fits && r.needed > r.capacity)
                fit = cardrules::checkLoopLength(limits, i + 1, r.capacity + 1);
            // A loop that is too long still keeps its converted file and frames, so its tempo and
            // measures are worked out and any problem there is shown in the same run.
            r.fits = fit == cardrules::LoopFit::Fits;
            const QString duration = cardrules::durationText(r.seconds());
            if (!r.fits)
                problem(l.line, who,
                        nothingWritten(withTooLongAdvice(
                            QCoreApplication::translate(
                                "SetlistPlan", "%1: %2 (%3) is too long: loop %4 of this preset holds "
                                               "%5 with multiplier %6")
                                .arg(key, l.file, duration)
                                .arg(i + 1)
                                .arg(cardrules::durationText(cardfacts::secondsOfFrames(double(r.capacity))),
                                     row.multiplier),
                            fit)));
            loopChanges << (r.fits
                                ? QCoreApplication::translate("SetlistPlan", "loop %1 <- %2 (%3)")
                                : QCoreApplication::translate("SetlistPlan", "loop %1 <- %2 (%3, too long)"))
                               .arg(i + 1)
                               .arg(l.file, duration);
            row.loops.push_back(r);
        }

        if (e.autoMeasures) {
            const LoopRow* first = nullptr;
            for (const LoopRow& r : row.loops)
                if (r.loop == 1) first = &r;
            // There are three cases: loop1 not named is a problem of its own, loop1 named but not
            // converted says nothing more, and a converted loop1 is analysed. The pointer into
            // row.loops stays good because nothing is added to it any more.
            if (!first) {
                problem(e.lineOf("measures"), who,
                        QCoreApplication::translate("SetlistPlan",
                                                    "measures = \"auto\" counts the measures of loop1, which "
                                                    "this preset does not name; nothing was written"));
            } else if (!first->converted.isEmpty()) {
                if (progress.overall)
                    progress.overall->setLabel(
                        QCoreApplication::translate("SetlistPlan", "Finding the tempo of %1...")
                            .arg(first->file));
                std::optional<looptempo::Tempo> tempo;
                try {
                    looptempo::TempoAnalysis analysis(first->converted);
                    if (progress.file) {
                        progress.file->setLabel(
                            QCoreApplication::translate("SetlistPlan", "Finding the tempo of %1...")
                                .arg(first->file));
                        progress.file->setRange(0, analysis.framesToAnalyse());
                    }
                    // Each next() does one part of the analysis and gives the progress so far; an
                    // empty value ends the loop, and only then is result() read. Cancelling takes
                    // effect between two steps.
                    for (auto steps = analysis.run(); const auto done = steps.next();) {
                        if (progress.file) progress.file->setValue(*done);
                        if (converter.cancelled())
                            throw OperationError(
                                OperationError::Kind::Cancelled,
                                QCoreApplication::translate(
                                    "SetlistPlan",
                                    "checking the setlist was cancelled; nothing was written"));
                    }
                    tempo = analysis.result();
                } catch (const OperationError&) {
                    // Lets a cancel through; the handler below would log it and go on as if only
                    // the tempo were missing.
                    throw;
                } catch (const std::exception& ex) {
                    // A failed analysis is not yet a problem: tempo stays empty, and
                    // adviseMeasures is still asked with the file's name and length.
                    diskio::logLine(std::string("Finding the tempo failed: ") + ex.what());
                }
                // The name is passed without folder and last suffix: "drums/verse.flac" gives
                // "verse". The time signature is the one the preset will have, so a setlist that
                // changes it has its measures counted in the new one.
                const looptempo::MeasuresAdvice advice =
                    looptempo::adviseMeasures(QFileInfo(first->file).completeBaseName(), first->seconds(),
                                              tempo ? std::optional<double>(tempo->bpm) : std::nullopt,
                                              row.timeSignature.beats, row.timeSignature.denominator);
                // Stored even when no count was found, so that the row keeps the reasoning behind
                // the result.
                row.tempo = advice;
                if (advice.measures)
                    row.measures = *advice.measures;
                else
                    problem(e.lineOf("measures"), who,
                            QCoreApplication::translate(
                                "SetlistPlan", "measures = \"auto\" found no count: %1 Give measures a "
                                               "number; nothing was written")
                                .arg(advice.text()));
            }
        } else if (e.measures) {
            row.measures = *e.measures;
        }
        // A count equal to the card's gives no change line, even when it was worked out from the
        // tempo. The tempo is shown rounded: 119.6 reads as 120 BPM.
        if (row.measures != row.measuresBefore)
            row.changes << (row.tempo && row.tempo->bpm
                                ? QCoreApplication::translate("SetlistPlan", "measures %1 -> %2 (%3 BPM)")
                                      .arg(row.measuresBefore)
                                      .arg(row.measures)
                                      .arg(std::llround(*row.tempo->bpm))
                                : QCoreApplication::translate("SetlistPlan", "measures %1 -> %2")
                                      .arg(row.measuresBefore)
                                      .arg(row.measures));
        // Added last, so describe() lists erasing, title, time signature and measures before the
        // loops.
        row.changes << loopChanges;
        plan.presets.push_back(std::move(row));
    }
    // A plan with problems is returned like any other, so the caller has to look at problems
    // before acting on it.
    return plan;
}

} // namespace setlist
