/*
 * Runs one background thread that takes loop jobs from a queue, answers each from the cache or the
 * card, and posts the result to the thread that owns the worker. A request, an adoption or a
 * cancellation gives its loop a new generation number, and a job counts only while it carries the
 * loop's latest one. The mutex guards the queue, the generations and the key in flight; the stop
 * flag is atomic because the reader polls it without the lock. Whoever sets that flag must also
 * wake the gate, where the reader may be waiting.
 */
#include "OverviewWorker.h"

#include "OverviewReading.h"

#include <QMetaObject>

#include <cstdio>
#include <exception>

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#elif defined(__APPLE__)
#include <pthread.h>
#elif defined(_WIN32)
#include <windows.h>
#endif

namespace {

// Thumbnails are a nicety; the window's response is not: on a busy processor the reader yields to the UI.
void lowerThisThreadsPriority() {
#if defined(__linux__)
    ::setpriority(PRIO_PROCESS, id_t(::syscall(SYS_gettid)), 10);
#elif defined(__APPLE__)
    ::pthread_set_qos_class_self_np(QOS_CLASS_UTILITY, 0);
#elif defined(_WIN32)
    ::SetThreadPriority(::GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL);
#endif
}

} // namespace

OverviewWorker::OverviewWorker(LooperDisk& disk, CardAccess& access, OverviewCache cache, int columns,
                               QObject* parent)
    : QObject(parent), disk_(disk), access_(access), cache_(std::move(cache)), columns_(columns) {
    qRegisterMetaType<LoopOverview>("LoopOverview");
    // Started in the body, once the members that run() uses have been constructed.
    thread_ = std::thread([this] { run(); });
}

OverviewWorker::~OverviewWorker() {
    {
        std::lock_guard lock(mutex_);
        quitting_ = true;
        queue_.clear();
        stopJob_ = true;
    }
    wakeUp_.notify_all();
    access_.wake();
    // The thread may be waiting on the condition variable or at the gate, so both are woken before
    // the join. Calls already posted to this object are discarded by Qt when it is destroyed.
    thread_.join();
}

// One counter serves all loops and no number is used twice. If a loop is requested as 7 and again
// as 8, job 7 is erased from the queue or stopped in flight, and isCurrent() turns down its
// answer.
std::uint64_t OverviewWorker::supersedeLocked(const Key& key) {
    const std::uint64_t generation = ++lastGeneration_;
    generations_[key] = generation;
    std::erase_if(queue_, [&](const Job& j) { return j.key == key; });
    if (inFlight_ == key) stopJob_ = true;
    return generation;
}

void OverviewWorker::request(int slot, int loop) {
    {
        std::lock_guard lock(mutex_);
        const Key key{slot, loop};
        // The number is taken before the push, so the erase inside supersedeLocked() removes only
        // older jobs.
        queue_.push_back({key, supersedeLocked(key), std::nullopt});
    }
    wakeUp_.notify_all();
    access_.wake();
}

void OverviewWorker::adopt(int slot, int loop, const LoopOverview& overview) {
    {
        std::lock_guard lock(mutex_);
        const Key key{slot, loop};
        // Goes ahead of the waiting reads, as it costs one header read and at most one cache
        // write.
        queue_.push_front({key, supersedeLocked(key), overview});
    }
    wakeUp_.notify_all();
    access_.wake();
}

void OverviewWorker::cancel(int slot, int loop) {
    {
        std::lock_guard lock(mutex_);
        supersedeLocked({slot, loop});
    }
    access_.wake();
}

void OverviewWorker::cancelSlot(int slot) {
    {
        std::lock_guard lock(mutex_);
        supersedeLocked({slot, 1});
        supersedeLocked({slot, 2});
    }
    access_.wake();
}

void OverviewWorker::cancelAll() {
    {
        std::lock_guard lock(mutex_);
        // A loop that was ever queued has an entry here, so renumbering also makes answers stale
        // that are already posted.
        for (auto& [key, generation] : generations_)
            generation = ++lastGeneration_;
        queue_.clear();
        if (inFlight_) stopJob_ = true;
    }
    access_.wake();
}

bool OverviewWorker::isIdle() const {
    std::lock_guard lock(mutex_);
    return queue_.empty() && !inFlight_;
}

bool OverviewWorker::isCurrent(const Job& job) const {
    std::lock_guard lock(mutex_);
    const auto it = generations_.find(job.key);
    return it != generations_.end() && it->second == job.generation;
}

void OverviewWorker::run() {
    lowerThisThreadsPriority();
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wakeUp_.wait(lock, [this] { return quitting_ || !queue_.empty(); });
            if (quitting_) return;
            job = std::move(queue_.front());
            queue_.pop_front();
            // Set under the same lock as the pop: a superseding call finds the job either queued
            // or in flight, and a stop meant for the previous job does not reach this one.
            inFlight_ = job.key;
            stopJob_ = false;
        }
        process(job);
        bool drained = false;
        {
            std::lock_guard lock(mutex_);
            inFlight_.reset();
            drained = queue_.empty() && !quitting_;
        }
        if (drained) {
            // Posted after this job's answer, so it arrives after it.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // Asked again here, as a new request may have come in since the post.
                    if (isIdle()) emit idle();
                },
                Qt::QueuedConnection);
        }
    }
}

void OverviewWorker::process(const Job& job) {
    const auto [slot, loop] = job.key;
    try {
        LoopOnCard before;
        {
            CardAccess::Chunk turn(access_, &stopJob_);
            if (!turn.acquired()) return;
            before = readLoopOnCard(disk_, std::size_t(slot), loop);
        }
        if (job.adopted) {
            // Checked after the header was read: a change of the loop announced since then has made the
            // job stale, and a header read before it still describes the audio the overview shows.
            if (isCurrent(job) && before.holdsAudio && before.frames == job.adopted->frames)
                cache_.store(slot, loop, before.headerChecksum, *job.adopted);
            return;
        }
        if (!before.holdsAudio) {
            deliver(job, LoopOverview{});
            return;
        }
        if (auto kept = cache_.find(slot, loop, columns_, before.headerChecksum, before.frames)) {
            deliver(job, std::move(*kept));
            return;
        }
        std::optional<LoopOverview> overview =
            computeOverview(disk_, std::size_t(slot), loop, columns_, access_, &stopJob_);
        if (!overview) return;
        // Counts a finished read even if its result is thrown away below.
        ++computed_;
        LoopOnCard after;
        {
            CardAccess::Chunk turn(access_, &stopJob_);
            if (!turn.acquired()) return;
            after = readLoopOnCard(disk_, std::size_t(slot), loop);
        }
        // Three header reads must agree: the one before, the one computeOverview() made itself,
        // seen through its frame count, and the one after.
        if (after != before || overview->frames != before.frames) {
            // The loop changed under the reader: what was read may mix old and new audio.
            std::lock_guard lock(mutex_);
            const auto it = generations_.find(job.key);
            if (!quitting_ && it != generations_.end() && it->second == job.generation) {
                // Keeps its old generation, so a later request or cancel still overrides it.
                queue_.push_back(job);
                wakeUp_.notify_all();
            }
            return;
        }
        // A failed store is ignored; the loop is then read again at a later request.
        cache_.store(slot, loop, before.headerChecksum, *overview);
        deliver(job, std::move(*overview));
    } catch (const std::exception& e) {
        // The placeholder stays; the next request of the loop tries again.
        std::fprintf(stderr, "Could not read the overview of preset %d loop %d: %s\n", slot, loop, e.what());
    }
}

// Called on the reader's thread. The generation is tested when the posted call runs, so a cancel
// made in the meantime still drops the answer.
void OverviewWorker::deliver(const Job& job, LoopOverview overview) {
    QMetaObject::invokeMethod(
        this,
        [this, job, overview = std::move(overview)] {
            if (isCurrent(job)) emit overviewReady(job.key.first, job.key.second, overview);
        },
        Qt::QueuedConnection);
}
