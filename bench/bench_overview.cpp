// Loop overviews: what reading them costs, what they hold, and what the window feels of them.
//
//   overview/pread      plain pread of the bytes of every loop of a 10-preset card (two 5-minute loops per
//                       preset) in the reader's chunks, into one buffer (aligned:1 the same into a buffer
//                       that starts on a page boundary, as the reader's does)
//   overview/read_chunks  the looper disk's chunked base reader over the same loops, without the scan: the
//                       reading path computeOverview goes through (views into one buffer the reader fills)
//   overview/compute    computeOverview of the same 20 loops, through the looper disk and the access gate
//   overview/memory/N   heap bytes in use at the peak of computeOverview of an N-minute loop, above what was
//                       in use before (every allocation counted through operator new)
//   overview/window     the main window opened on the card with nothing cached, until every thumbnail has
//                       arrived: the time to the first painted window, then the longest gap between two
//                       ticks of a 5 ms timer on the UI thread
//                       (cached:1 the same with every thumbnail kept from before: the gaps without reading)
//
// Those three run 5 times each, interleaved; at the end it prints the medians: compute against pread (aim: at
// most 1.15). The card images are sparse files under
// $TMPDIR (or /tmp) with only the loops' extents written, removed at the end.
//
//   bench_overview [--minutes=N] [Google Benchmark flags]
#include "BenchCards.h"
#include "CardImage.h"
#include "LController.h"
#include "LMainWindow.h"
#include "Log.h"
#include "LoopOverviewWidget.h"
#include "LooperConnection.h"
#include "LooperFormatConstants.h"
#include "OverviewReading.h"
#include "OverviewWorker.h"
#include "PresetBox.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

// ---- Heap accounting: every operator new and delete of the process.

namespace {
std::atomic<long long> heapInUse{0};
std::atomic<long long> heapPeak{0};

void* counted(std::size_t n) {
    void* p = std::malloc(n + 16);
    if (!p) throw std::bad_alloc();
    *static_cast<std::size_t*>(p) = n;
    const long long now = heapInUse += (long long)n;
    long long peak = heapPeak.load();
    while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) {
    }
    return static_cast<char*>(p) + 16;
}

void uncounted(void* q) noexcept {
    if (!q) return;
    void* p = static_cast<char*>(q) - 16;
    heapInUse -= (long long)*static_cast<std::size_t*>(p);
    std::free(p);
}
} // namespace

void* operator new(std::size_t n) {
    return counted(n);
}
void* operator new[](std::size_t n) {
    return counted(n);
}
void operator delete(void* p) noexcept {
    uncounted(p);
}
void operator delete[](void* p) noexcept {
    uncounted(p);
}
void operator delete(void* p, std::size_t) noexcept {
    uncounted(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    uncounted(p);
}

namespace {

using namespace LooperFormatConstants;
using Clock = std::chrono::steady_clock;
using namespace benchcards;

constexpr int COLUMNS = LoopOverviewWidget::COLUMNS;

int loopMinutes = 5;

std::unique_ptr<Card> big;

Card& bigCard() {
    if (!big) big = std::make_unique<Card>(makeCard(loopMinutes, everyLoopOf(10), 10));
    return *big;
}

// Seconds of every timed pass over the 20 loops, by benchmark.
std::map<std::string, std::vector<double>> passes;
std::map<int, long long> peakBytes;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// range(0): 1 reads into a page-aligned buffer instead of a vector's.
void BM_Pread(benchmark::State& state) {
    const bool aligned = state.range(0) != 0;
    Card& card = bigCard();
    auto disk = card.image->open();
    std::vector<BaseExtent> extents;
    for (const auto& [slot, loop] : card.loops)
        extents.push_back(*disk->getBaseAddress(std::size_t(slot), loop));
    disk->closeDisk();
    const int fd = ::open(card.image->path().c_str(), O_RDONLY | O_CLOEXEC);
    std::vector<std::uint8_t> buffer(OVERVIEW_CHUNK_SECTORS * 512 + 4096);
    std::uint8_t* into = buffer.data();
    if (aligned) into += (4096 - reinterpret_cast<std::uintptr_t>(into) % 4096) % 4096;
    std::uint64_t total = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        total = 0;
        for (const BaseExtent& e : extents)
            for (std::uint64_t pos = 0; pos < e.length; pos += OVERVIEW_CHUNK_SECTORS) {
                const std::size_t n = std::size_t(std::min(OVERVIEW_CHUNK_SECTORS, e.length - pos) * 512);
                if (::pread(fd, into, n, off_t((PARTITION_START + e.start + pos) * 512)) != ssize_t(n))
                    state.SkipWithError("pread failed");
                total += n;
            }
        benchmark::DoNotOptimize(into);
        passes[aligned ? "pread_aligned" : "pread"].push_back(
            std::chrono::duration<double>(Clock::now() - t0).count());
    }
    ::close(fd);
    state.SetBytesProcessed(std::int64_t(total) * state.iterations());
}

void BM_Compute(benchmark::State& state) {
    Card& card = bigCard();
    auto disk = card.image->open();
    CardAccess access;
    std::uint64_t frames = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        frames = 0;
        for (const auto& [slot, loop] : card.loops) {
            const auto o = computeOverview(*disk, std::size_t(slot), loop, COLUMNS, access);
            frames += o->frames;
            benchmark::DoNotOptimize(o->columns.data());
        }
        passes["compute"].push_back(std::chrono::duration<double>(Clock::now() - t0).count());
    }
    disk->closeDisk();
    state.SetBytesProcessed(std::int64_t(frames * 8) * state.iterations());
}

// The reading path alone: the chunked base reader over every loop, in the same chunks, without the scan.
void BM_ReadChunks(benchmark::State& state) {
    Card& card = bigCard();
    auto disk = card.image->open();
    std::uint64_t total = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        total = 0;
        for (const auto& [slot, loop] : card.loops)
            for (ByteView chunk : disk->readBaseChunks(std::size_t(slot), loop, OVERVIEW_CHUNK_SECTORS)) {
                benchmark::DoNotOptimize(chunk.data());
                total += chunk.size();
            }
        passes["read_chunks"].push_back(std::chrono::duration<double>(Clock::now() - t0).count());
    }
    disk->closeDisk();
    state.SetBytesProcessed(std::int64_t(total) * state.iterations());
}

void BM_Memory(benchmark::State& state) {
    const int minutes = int(state.range(0));
    Card card = makeCard(minutes, {{1, 1}}, 1);
    auto disk = card.image->open();
    CardAccess access;
    long long peak = 0;
    for (auto _ : state) {
        const long long before = heapInUse.load();
        heapPeak = before;
        const auto o = computeOverview(*disk, 1, 1, COLUMNS, access);
        benchmark::DoNotOptimize(o->columns.data());
        peak = heapPeak.load() - before;
    }
    disk->closeDisk();
    peakBytes[minutes] = peak;
    state.counters["peak_heap_bytes"] = double(peak);
}

// Runs the window until its worker is idle. With `cached`, a first window fills the cache and the measured
// one reads nothing: the UI thread's gaps on this machine without any reading, to compare with.
void BM_Window(benchmark::State& state) {
    const bool cached = state.range(0) != 0;
    Card& card = bigCard();
    double longestGap = 0, fill = 0;
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    if (cached) {
        LMainWindow warm(connection.selectCard(QString::fromStdString(card.image->path())));
        QEventLoop loop;
        QObject::connect(warm.overviewWorker(), &OverviewWorker::idle, &loop, &QEventLoop::quit);
        loop.exec();
    }
    for (auto _ : state) {
        if (!cached) QDir(cache.path()).removeRecursively();
        LooperHW* looper = connection.selectCard(QString::fromStdString(card.image->path()));
        QElapsedTimer sinceOpen;
        sinceOpen.start();
        auto window = std::make_unique<LMainWindow>(looper);
        // The window's first layout and paint are the same with or without reading: done before probing.
        QCoreApplication::processEvents();
        window->repaint();
        const double opened = double(sinceOpen.nsecsElapsed()) / 1e6;
        QElapsedTimer tick;
        tick.start();
        qint64 gap = 0;
        QTimer probe;
        probe.setInterval(5);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            const qint64 g = tick.restart();
            gap = std::max(gap, g);
        });
        probe.start();
        QEventLoop loop;
        QObject::connect(window->overviewWorker(), &OverviewWorker::idle, &loop, &QEventLoop::quit);
        // Nothing to read: the window still runs as long as a reading one takes at least.
        if (cached) QTimer::singleShot(300, &loop, &QEventLoop::quit);
        loop.exec();
        probe.stop();
        fill = double(sinceOpen.nsecsElapsed()) / 1e9;
        longestGap = std::max(longestGap, double(gap));
        state.counters["first_paint_ms"] = opened;
        window.reset();
        connection.closeLooper();
        connection.looper = nullptr;
        connection.preset = nullptr;
        connection.looperOwner.reset();
    }
    state.counters["longest_ui_gap_ms"] = longestGap;
    state.counters["all_thumbnails_s"] = fill;
}

} // namespace

// Five repetitions of each, interleaved, so a burst of load on the machine hits every side alike.
BENCHMARK(BM_Pread)
    ->Name("overview/pread")
    ->ArgName("aligned")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(4)
    ->Repetitions(5);
BENCHMARK(BM_ReadChunks)
    ->Name("overview/read_chunks")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(4)
    ->Repetitions(5);
BENCHMARK(BM_Compute)
    ->Name("overview/compute")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(4)
    ->Repetitions(5);
BENCHMARK(BM_Memory)->Name("overview/memory")->Arg(1)->Arg(10)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Window)
    ->Name("overview/window")
    ->ArgName("cached")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char** argv) {
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("--minutes=", 0) == 0) {
            loopMinutes = std::max(1, std::atoi(a.c_str() + 10));
        } else {
            args.push_back(argv[i]);
        }
    }
    bool interleaving = false;
    for (const char* a : args)
        interleaving = interleaving || std::strncmp(a, "--benchmark_enable_random_interleaving", 38) == 0;
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    if (!interleaving) args.push_back(interleave.data());
    int n = int(args.size());
    args.push_back(nullptr);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.path()));
    QApplication app(n, args.data());
    QCoreApplication::setApplicationName(QStringLiteral("vorendal"));
    controller.setApplication(&app);
    diskio::setLogSink([](const std::string&) {}); // the card's blocks as read and written: not wanted here
    benchmark::Initialize(&n, args.data());
    try {
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_overview: %s\n", e.what());
        big.reset();
        return 1;
    }
    big.reset(); // the card image goes with it
    const double pread = median(passes["pread"]), aligned = median(passes["pread_aligned"]);
    const double reader = median(passes["read_chunks"]), compute = median(passes["compute"]);
    std::printf("\nMedians of %zu passes over 20 %d-minute loops:\n", passes["compute"].size(), loopMinutes);
    if (pread > 0 && compute > 0)
        std::printf("  compute / pread: %.3f s / %.3f s = %.2f (aim <= 1.15)\n", compute, pread,
                    compute / pread);
    if (aligned > 0 && compute > 0)
        std::printf("  compute / pread into a page-aligned buffer: %.3f s / %.3f s = %.2f\n", compute,
                    aligned, compute / aligned);
    if (pread > 0 && reader > 0)
        std::printf("  reader alone / pread: %.3f s / %.3f s = %.2f\n", reader, pread, reader / pread);
    if (reader > 0 && compute > 0)
        std::printf("  compute / reader alone: %.3f s / %.3f s = %.2f\n", compute, reader, compute / reader);
    for (const auto& [minutes, bytes] : peakBytes)
        std::printf("peak heap of computeOverview, %d-minute loop: %lld bytes\n", minutes, bytes);
    benchmark::Shutdown();
    return 0;
}
