// What the loop library pane reads from the user's folder, each on a thread of its own so that a folder of
// thousands of files never holds up the window:
// - LibraryScanner lists the audio files in a folder and below it (by extension: the formats with a header
//   that SoX reads with libsox-fmt-all), handing them over in batches as it goes.
// - LibraryReader finds each file's length and the overview of its audio (the overview code of the card's
//   loops, kept in the same cache under a key of the file's path, size and time), an overview wanted on
//   screen before any length still to find.
// Results reach the thread that owns the object (the window's) by queued calls; stopping or destroying one
// waits for its thread.
#pragma once

#include "LoopOverview.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

struct LibraryLength {
    QString path;
    double seconds = -1; // negative: the file could not be read as audio
};

struct LibraryFile {
    QString path;        // absolute
    QString name;        // relative to the folder, with "/" between folders
    qint64 size = 0;     // bytes
    qint64 modified = 0; // milliseconds since the epoch
};

class LibraryScanner : public QObject {
    Q_OBJECT

  public:
    // The extensions listed, lower case, without the dot.
    static const QStringList& extensions();
    static bool isAudioFile(const QString& fileName);

    explicit LibraryScanner(QObject* parent = nullptr);
    ~LibraryScanner() override;
    LibraryScanner(const LibraryScanner&) = delete;
    LibraryScanner& operator=(const LibraryScanner&) = delete;

    // Lists the folder (and its folders) anew; a listing still running is stopped and its results dropped.
    void scan(const QString& folder);
    void stop();
    bool isScanning() const { return scanning_; }

    // Files handed over per batch at most, and how long a batch waits before it is handed over anyway.
    static constexpr int BATCH = 256;
    static constexpr int BATCH_MS = 40;

  signals:
    void found(const QVector<LibraryFile>& files);
    // The whole folder was listed.
    void finished(int files);
    // The folder is not there or cannot be read; reason is the user's text.
    void failed(const QString& reason);

  private:
    void run(QString folder, std::uint64_t generation);
    bool current(std::uint64_t generation) const { return generation_ == generation && !stop_; }

    std::thread thread_;
    std::atomic<std::uint64_t> generation_{0};
    std::atomic<bool> stop_{false};
    bool scanning_ = false;
};

class LibraryReader : public QObject {
    Q_OBJECT

  public:
    // columns: the width of every overview made.
    explicit LibraryReader(int columns, QObject* parent = nullptr);
    ~LibraryReader() override;
    LibraryReader(const LibraryReader&) = delete;
    LibraryReader& operator=(const LibraryReader&) = delete;

    // The file's length, after what is queued.
    void requestLength(const LibraryFile& file);
    // The file's overview (and length), before any length: the latest request first.
    void requestOverview(const LibraryFile& file);
    // Forgets every request (a new folder is shown).
    void clear();
    bool isIdle() const;

    // The length and picture of one file, read at once on the calling thread (the benchmark and the
    // reader's own thread use them). Nothing when it cannot be read.
    struct Audio {
        std::uint64_t frames = 0;
        int rate = 0;
        double seconds() const { return rate > 0 ? double(frames) / rate : 0.0; }
    };
    static std::optional<Audio> readLength(const QString& path);
    static std::optional<LoopOverview> readOverview(const QString& path, const Audio& audio, int columns);

  signals:
    // Lengths found since the last call, handed over together.
    void lengthsReady(const QVector<LibraryLength>& lengths);
    void overviewReady(const QString& path, const LoopOverview& overview);

  private:
    struct Job {
        LibraryFile file;
        bool overview = false;
    };
    void run();
    void process(const Job& job);
    void handOver(LibraryLength length);

    const int columns_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> overviews_; // newest first
    std::deque<Job> lengths_;
    std::set<QString> lengthsDone_;
    QVector<LibraryLength> found_; // not yet handed over
    bool handOverPosted_ = false;
    bool busy_ = false;
    bool quitting_ = false;
    std::thread thread_;
};
