// Computes the loop overviews of one card on a thread of its own, so the window never waits for the card:
// a queue of (slot, loop) jobs, one reader at a time, every chunk a turn of the card's access gate. A job
// first asks the cache (for the header on the card now) and reads the loop only when the cache has nothing;
// a result whose header changed while it was read is thrown away and the loop queued again. Results reach
// the thread that owns the worker (the UI thread) by a queued call, each as soon as it is ready.
#pragma once

#include "CardAccess.h"
#include "LoopOverview.h"
#include "OverviewCache.h"

#include <QObject>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

class LooperDisk;

class OverviewWorker : public QObject {
    Q_OBJECT

  public:
    // The disk and the gate must outlive the worker. columns: the width of every overview it makes.
    OverviewWorker(LooperDisk& disk, CardAccess& access, OverviewCache cache, int columns,
                   QObject* parent = nullptr);
    // Stops the job in flight (waking it if it waits for the gate) and joins the thread.
    ~OverviewWorker() override;
    OverviewWorker(const OverviewWorker&) = delete;
    OverviewWorker& operator=(const OverviewWorker&) = delete;

    int columns() const { return columns_; }
    const OverviewCache& cache() const { return cache_; }

    // Queues loop 1 or 2 of a slot. A newer request replaces an older one of the same loop, queued or in
    // flight: only the answer to the latest request is delivered.
    void request(int slot, int loop);
    // Takes an overview made elsewhere (a load builds one from the bytes it writes): drops the loop's jobs
    // and keeps the overview in the cache under the header on the card, when that header still describes a
    // loop of the overview's frame count. Delivers nothing: the caller shows it already.
    void adopt(int slot, int loop, const LoopOverview& overview);
    // Drops the jobs of one loop, of both loops of a slot, or all; an answer already on its way is dropped
    // too.
    void cancel(int slot, int loop);
    void cancelSlot(int slot);
    void cancelAll();

    // No job queued or in flight.
    bool isIdle() const;
    // Overviews read from the card so far (cache hits and adopted overviews not counted).
    int computedCount() const { return computed_.load(); }

  signals:
    // On the owner's thread. An overview of 0 frames: the loop holds no audio.
    void overviewReady(int slot, int loop, LoopOverview overview);
    // On the owner's thread, after the answers of the last queued job.
    void idle();

  private:
    using Key = std::pair<int, int>;
    struct Job {
        Key key;
        std::uint64_t generation = 0;
        std::optional<LoopOverview> adopted; // set for adopt()
    };

    void run();
    void process(const Job& job);
    void deliver(const Job& job, LoopOverview overview);
    bool isCurrent(const Job& job) const;
    // With mutex_ held: makes every job of the key stale and stops it if it is in flight.
    std::uint64_t supersedeLocked(const Key& key);

    LooperDisk& disk_;
    CardAccess& access_;
    const OverviewCache cache_;
    const int columns_;

    mutable std::mutex mutex_;
    std::condition_variable wakeUp_;
    std::deque<Job> queue_;
    std::map<Key, std::uint64_t> generations_;
    std::uint64_t lastGeneration_ = 0;
    std::optional<Key> inFlight_;
    bool quitting_ = false;
    // The stop flag of the job in flight: set to cancel it or to quit.
    std::atomic<bool> stopJob_{false};
    std::atomic<int> computed_{0};
    std::thread thread_;
};
