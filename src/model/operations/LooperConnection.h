// The application-wide connection to the one looper the application works on: discovery and
// selection of the looper, and the audio operations that move loops between files and the card.
#pragma once

#include "CardLock.h"
#include "Feedback.h"
#include "LoopOverview.h"
#include "LooperHW.h"
#include "LooperManager.h"
#include "SoxCommands.h"

#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// Runs one external command, without a shell, on its own thread, through the process runner.
class LMyClass : public QThread {
    Q_OBJECT

  public:
    explicit LMyClass(QStringList cmd, QObject* parent = nullptr) : QThread(parent), cmd(std::move(cmd)) {}

    const QStringList cmd;
    std::atomic<bool> done{false};
    // Set from another thread to stop the command; the run then ends without done.
    std::atomic<bool> cancel{false};
    // Why the command failed, as the process runner words it; read it only after the thread has finished.
    QString errorText;

  protected:
    void run() override;
};

class LooperConnection {
  public:
    LooperConnection() = default;
    ~LooperConnection();

    LooperHW* selectLooper(const QString& selectedLooper = QString());
    // Works on the card at nameOrPath (an image file or a device name) instead of discovery;
    // shows a popup and ends the application when it is not a looper card.
    LooperHW* selectCard(const QString& nameOrPath);
    std::vector<std::pair<QString, std::unique_ptr<LooperHW>>>& getLoopers();
    LooperHW* updateLooperFromHW(const QString& looper = QString());
    void selectPreset(int index);
    QString supportedAudio() const { return QString(); }

    // Loads a file into loop 1 or 2 of a preset. Returns -1 when the file is refused or the load
    // fails (its popup shown), 0 when the loop is on the card.
    int loadAudioToSlot(int slot, int loop, const QString& path, bool split,
                        std::optional<std::uint32_t> absMaxVal = std::nullopt, double volume = 1.0);
    // Writes a converted 44.1 kHz WAV file into a loop; loop is the index 0 or 1. Returns 0, or -1 after
    // a failure (its popup shown).
    int writeWaveFile(int loop, int slot, const QString& path,
                      std::optional<std::uint32_t> absMaxVal = std::nullopt);
    // Saves loop 1 or 2 of a preset as a 2-channel 24-bit 44.1 kHz WAV file. Returns whether the
    // file is complete; a failure is shown to the user and leaves no partial file.
    bool saveAudioFromSlot(int slot, int loop, const QString& path);

    // The same three operations for callers that tell the user themselves: a failure is thrown as an
    // OperationError (titled with the popup the window shows for it), and a load stopped by the user as
    // one of kind Cancelled.
    void loadAudio(int slot, int loop, const QString& path, bool split,
                   std::optional<std::uint32_t> absMaxVal = std::nullopt, double volume = 1.0);
    // The checks a load makes of the file before anything else (SoX at hand, the file readable as audio,
    // short enough for the loop), thrown as loadAudio throws them; writes nothing. The window asks them
    // before it asks for the loading volume.
    void checkLoadable(int slot, int loop, const QString& path) const;
    void writeWave(int loop, int slot, const QString& path,
                   std::optional<std::uint32_t> absMaxVal = std::nullopt);
    void saveAudio(int slot, int loop, const QString& path);

    // Releases the selected looper's disk (closes it first) and its lock.
    void closeLooper();

    std::unique_ptr<LooperHW> looperOwner;
    LooperHW* looper = nullptr;
    std::vector<std::pair<QString, std::unique_ptr<LooperHW>>> loopers;
    Preset* preset = nullptr;
    QString tmpdir;
    QString soxPath;
    std::unique_ptr<ProgressReporter> progress;
    // Whether a load reads the written audio back from the card and compares it (a stage of its own).
    bool verifyWrites = true;
    // When set, a load builds the overview of the loop from the bytes it writes (overviewColumns columns)
    // and hands it over once the loop is on the card, so nothing is read again to show it.
    std::function<void(int slot, int loop, const LoopOverview& overview)> loopOverviewBuilt;
    int overviewColumns = 0;
    // Devices that discovery saw as loopers but could not open for lack of permission.
    std::vector<std::string> deniedDevices;
    // Where getLoopers finds its devices; empty members mean the system's own.
    DiscoverySources discovery;
    // The lock of the selected card, held while it is selected: one writer per card across processes.
    std::unique_ptr<CardLock> cardLock;

  private:
    soxcmd::SourceInfo inspectLoadable(int slot, int loop, const QString& path) const;
    void takeSelected(std::unique_ptr<LooperHW> hw);
    // What the load under way is, for the card's history.
    cardwrite::Description loading_;
    void endProgress();
};

extern LooperConnection connection;
