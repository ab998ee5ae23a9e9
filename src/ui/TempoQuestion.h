// The short question after a file is loaded into loop 1 of a preset: its tempo is found on a thread of its
// own, in the audio as the card holds it (the file converted again exactly as the load converted it, then
// listened to by aubio through src/model/tempo), and when the loop's length at that tempo comes to a whole
// number of measures the window asks, for instance "Kick loop: 120 BPM, 4 bars of 4/4. Set measures to 4?".
// Yes sets the preset's measures as its measures box does. When there is no such number, the status bar
// says why and nothing is asked. The window keeps on working meanwhile; the question waits until no card
// operation or other dialog is in the way, and is dropped when the loop has changed since.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "MeasuresAdvice.h"

class LMainWindow;
class Preset;

class TempoQuestion : public QObject {
    Q_OBJECT

  public:
    explicit TempoQuestion(LMainWindow& window);
    // Stops the analysis under way and waits for its thread.
    ~TempoQuestion() override;

    // A file that was loaded into a loop of the preset, at this volume: loop 1's tempo is found in the
    // background (a load into loop 2 asks nothing: the measures count loop 1).
    void loopLoaded(Preset* preset, int loop, const QString& source, double volume);

    // No analysis queued or running and no question waiting.
    bool isIdle() const;

  signals:
    // A loop's analysis has ended and what follows from it is done: the question asked and answered, or
    // the reason for not asking shown. `text` is the question or that reason; `measures` the count
    // suggested, 0 when none was.
    void settled(int presetNum, const QString& text, qlonglong measures);

  private:
    struct Job {
        int presetNum = 0;
        QString source;
        bool split = false;
        double volume = 1.0;
        int beats = 4;
        int denominator = 4;
        std::uint64_t generation = 0;
        std::uint32_t loopLength = 0; // loop 1's Length on the card when the load ended
    };

    void run();
    looptempo::MeasuresAdvice analyse(const Job& job, const QString& sox, const QString& tmpdir);
    void answer(const Job& job, const looptempo::MeasuresAdvice& advice);
    bool busy() const;

    LMainWindow& window_;
    mutable std::mutex mutex_;
    QString soxPath_; // the connection's, as the last load found it
    QString tmpdir_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    bool running_ = false; // a job is being analysed
    int runningPreset_ = 0;
    bool quitting_ = false;
    std::atomic<bool> stopJob_{false};
    int waiting_ = 0; // answers on their way to the window or waiting to be asked
    std::map<int, std::uint64_t> generations_;
    std::uint64_t lastGeneration_ = 0;
    std::thread thread_;
};
