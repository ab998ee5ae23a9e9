// The measures question after a load: the analysis thread and the question asked on the window's thread.
#include "TempoQuestion.h"

#include "CardAccess.h"
#include "CardFacts.h"
#include "Dialogs.h"
#include "LController.h"
#include "LMainWindow.h"
#include "LSpinBox.h"
#include "Log.h"
#include "LoopTempo.h"
#include "LooperConnection.h"
#include "LooperHW.h"
#include "MeasureMidi.h"
#include "Preset.h"
#include "PresetBox.h"
#include "ProcessRunner.h"
#include "SoxCommands.h"
#include "SoxInspection.h"
#include "WaveFile.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

#include <stdexcept>
#include <vector>

namespace {

std::string utf8(const QString& s) {
    return s.toUtf8().toStdString();
}

// A preset without slot data or without loop 1 counts as length 0, so the caller needs no separate
// test for a missing loop.
std::uint32_t loop1Length(const Preset& p) {
    if (!p.slotData || !p.loopRec[0]) return 0;
    return p.slotData->rec("Loop").at(0).rec().u32("Length");
}

// Ends an analysis that is no longer wanted. It is a runtime_error, so run has to catch it ahead
// of std::exception, or each stop would be logged as a failure.
struct Stopped : std::runtime_error {
    Stopped() : std::runtime_error("stopped") {}
};

} // namespace

// One thread serves all loads, one job at a time, and sleeps in between.
TempoQuestion::TempoQuestion(LMainWindow& window) : window_(window) {
    thread_ = std::thread([this] { run(); });
}

// quitting_ ends the thread's loop and stopJob_ cuts short an analysis in progress, so the join
// does not wait for a whole file. Jobs still in the queue are dropped.
TempoQuestion::~TempoQuestion() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        quitting_ = true;
        stopJob_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

// Copies what the analysis needs into a Job, so the thread does not touch the Preset while the
// window goes on changing it. Only loop 1 raises the question.
void TempoQuestion::loopLoaded(Preset* preset, int loop, const QString& source, double volume) {
    if (!preset || loop != 1 || source.isEmpty() || !preset->loopRec[0]) return;
    Job job;
    job.presetNum = preset->presetNum;
    job.source = source;
    job.split = preset->split;
    job.volume = volume;
    job.beats = preset->BeatsIn;
    // A PrimaryBeat of 1 gives 1 << 2 = 4, and 2 gives 8.
    job.denominator = 1 << (preset->PrimaryBeat + 1);
    job.loopLength = loop1Length(*preset);
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        soxPath_ = connection.soxPath;
        tmpdir_ = connection.tmpdir;
        // The map keeps the newest number for each preset. If preset 5 is loaded as generation 7
        // and again as 8, an answer that still carries 7 is recognised as stale.
        job.generation = ++lastGeneration_;
        generations_[job.presetNum] = job.generation;
        // A newer load of the preset makes the older analysis pointless.
        std::erase_if(queue_, [&](const Job& j) { return j.presetNum == job.presetNum; });
        // Only an analysis of the same preset is stopped; one for another preset runs to its end.
        if (running_ && runningPreset_ == job.presetNum) stopJob_ = true;
        queue_.push_back(job);
    }
    wake_.notify_one();
}

// waiting_ counts results on their way to the window. It rises under the same lock that clears
// running_, so no gap appears in which a finished analysis looks like idleness.
bool TempoQuestion::isIdle() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return queue_.empty() && !running_ && waiting_ == 0;
}

void TempoQuestion::run() {
    for (;;) {
        Job job;
        QString sox, tmpdir;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return quitting_ || !queue_.empty(); });
            if (quitting_) return;
            job = queue_.front();
            queue_.pop_front();
            running_ = true;
            runningPreset_ = job.presetNum;
            // Cleared under the lock that takes the job: a stop meant for the previous job does
            // not hit this one, and a stop asked for from now on is kept.
            stopJob_ = false;
            sox = soxPath_;
            tmpdir = tmpdir_;
        }
        // Stays empty when the analysis is stopped or fails, and then no question is asked.
        std::optional<looptempo::MeasuresAdvice> advice;
        try {
            advice = analyse(job, sox, tmpdir);
        } catch (const Stopped&) {
        } catch (const std::exception& e) {
            diskio::logLine("Finding the tempo of " + utf8(job.source) + " failed: " + e.what());
        }
        bool deliver = false;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            running_ = false;
            // A stop may also come after the analysis has finished but before this lock, so the
            // flag is looked at once more.
            deliver = advice && !stopJob_;
            if (deliver) ++waiting_;
        }
        if (deliver)
            QMetaObject::invokeMethod(
                this, [this, job, a = *advice] { answer(job, a); }, Qt::QueuedConnection);
    }
}

// Converts the source into a temporary folder, finds the tempo of the result and turns tempo and
// length into advice. The folder is removed when dir goes out of scope, also after an exception.
looptempo::MeasuresAdvice TempoQuestion::analyse(const Job& job, const QString& sox, const QString& tmpdir) {
    if (sox.isEmpty()) throw std::runtime_error("SoX was not found");
    const QTemporaryDir dir(
        QDir(tmpdir.isEmpty() ? QDir::tempPath() : tmpdir).filePath(QStringLiteral("tempo-XXXXXX")));
    if (!dir.isValid()) throw std::runtime_error("no temporary folder: " + utf8(dir.errorString()));

    process::RunOptions options;
    options.cancel = &stopJob_;
    // SoX takes extra default options from SOX_OPTS; without it the conversion depends only on the
    // command built here.
    options.unsetEnvironment = QStringList{QStringLiteral("SOX_OPTS")};
    // The load's own steps: the same inspection, the same conversion command.
    const soxcmd::SourceInfo info = soxcmd::inspectSource(sox, job.source, &stopJob_);
    const QString converted = dir.filePath(QStringLiteral("converted.wav"));
    const auto command =
        soxcmd::conversionCommand(utf8(sox), utf8(job.source), utf8(converted), info.channels,
                                  info.bitsPerSample, job.split, 1, job.volume);
    if (!command) throw std::runtime_error("not mono or stereo");
    QStringList args;
    for (const std::string& a : *command)
        args << QString::fromStdString(a);
    options.timeoutMs = -1;
    process::run(args, options);
    // Checked before the converted file is opened, as a stopped conversion may have left it
    // incomplete.
    if (stopJob_) throw Stopped();

    looptempo::TempoAnalysis analysis(converted);
    // The analysis advances in steps so that a stop takes effect between two of them.
    for (auto steps = analysis.run(); steps.next();)
        if (stopJob_) throw Stopped();
    const std::optional<looptempo::Tempo> tempo = analysis.result();
    std::int64_t frames = 0;
    {
        const WaveReader wav(utf8(converted));
        frames = wav.frameCount();
    }
    // As long as the loop plays on the card: the whole blocks that loading keeps.
    const double seconds =
        cardfacts::secondsOfFrames(double(cardfacts::loadableFrames(std::uint64_t(frames))));
    return looptempo::adviseMeasures(QFileInfo(job.source).completeBaseName(), seconds,
                                     tempo ? std::optional<double>(tempo->bpm) : std::nullopt, job.beats,
                                     job.denominator);
}

// Times when a question would get in the way: the card is held, another modal dialog is open, or a
// preset is being dragged.
bool TempoQuestion::busy() const {
    return (window_.looper && window_.looper->cardAccess.held()) || QApplication::activeModalWidget() ||
           PresetBox::dragging;
}

// Runs on the thread this object belongs to, as the queued call delivers it there. While the
// window is busy it puts itself off by 200 ms and looks up the generation anew each time, so a
// load made during the wait still makes it stale.
void TempoQuestion::answer(const Job& job, const looptempo::MeasuresAdvice& advice) {
    const auto current = generations_.find(job.presetNum);
    const bool stale = current == generations_.end() || current->second != job.generation;
    if (!stale && busy()) {
        QTimer::singleShot(200, this, [this, job, advice] { answer(job, advice); });
        return;
    }
    {
        // Done once for each result, for stale ones too but not on a postponement; otherwise
        // isIdle would stay false or turn true too early.
        const std::lock_guard<std::mutex> lock(mutex_);
        --waiting_;
    }
    if (stale) return;
    LooperHW* looper = window_.looper;
    // Preset numbers are used as indexes and start at 1: with 100 entries, 1 to 99 are accepted.
    if (!looper || job.presetNum < 1 || std::size_t(job.presetNum) >= looper->Presets.size()) return;
    Preset& preset = *looper->Presets[std::size_t(job.presetNum)];
    // The loop was replaced or erased meanwhile: the question would be about another loop.
    if (loop1Length(preset) != job.loopLength) return;

    // Without a number of measures there is nothing to agree to, so the text only goes to the
    // status bar and settled carries 0.
    if (!advice.measures) {
        window_.statusBar()->showMessage(advice.text(), 15000);
        emit settled(job.presetNum, advice.text(), 0);
        return;
    }
    Dialogs::Question question;
    question.parent = &window_;
    question.title = tr("Measures");
    question.text = advice.text();
    question.defaultButton = QMessageBox::Yes;
    if (Dialogs::current().ask(question) == QMessageBox::Yes) {
        // As the measures box sets them, and the box shows it.
        if (PresetBox* box = window_.boxOf(job.presetNum); box && box->measureMidi) {
            // Going through the spin box keeps the display and the preset in step. Without a box
            // for the preset, the preset is set directly.
            box->measureMidi->measuresIn->setValue(int(*advice.measures));
        } else {
            controller.guard(tr("Measures"), [&] { preset.setMeasuresIn(*advice.measures); });
        }
    }
    // Sent after a No as well; the number is what was advised, not a sign that it was taken.
    emit settled(job.presetNum, advice.text(), *advice.measures);
}
