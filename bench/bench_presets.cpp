// Swapping two presets against moving the same bytes with dd. Presets 1 and 2 of a card image each hold a
// loop of N seconds (default 300) in both loops; the swap sets preset 1 aside as a preset file, writes
// preset 2 over it and the file over preset 2:
//
//   swap/verify     swapPresets with every loop read back from the card and compared
//   swap/no-verify  the same without the read-back
//   dd              the same bytes there and back with dd: preset 1's loops out to a file, preset 2's
//                   loops over preset 1's, the file over preset 2's (conv=notrunc,fsync, 1 MiB blocks)
//
// Each runs 5 times, interleaved. At the end it prints the medians: each swap's time against dd's, and the
// processor time of a swap (its thread, and the whole process) against that of the dd processes
// (user + system time of each).
//
//   bench_presets [--seconds=N] [Google Benchmark flags]
#include "CardImage.h"
#include "Log.h"
#include "LooperHW.h"
#include "PresetTransfer.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <time.h>

namespace {

using Clock = std::chrono::steady_clock;

int loopSeconds = 300;

// What one run took: wall time, and processor time (user + system) of the measuring thread, of the process,
// and of the child processes it waited for.
struct Cost {
    double real = 0, thread = 0, process = 0, children = 0;
};
std::map<std::string, std::vector<Cost>> runs;

double seconds(const timeval& t) {
    return double(t.tv_sec) + double(t.tv_usec) / 1e6;
}

struct Meter {
    Clock::time_point start = Clock::now();
    double thread0 = threadSeconds();
    rusage self0 = usage(RUSAGE_SELF), children0 = usage(RUSAGE_CHILDREN);

    static double threadSeconds() {
        timespec t{};
        ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
    }
    static rusage usage(int who) {
        rusage r{};
        ::getrusage(who, &r);
        return r;
    }
    static double cpu(const rusage& r) { return seconds(r.ru_utime) + seconds(r.ru_stime); }

    Cost stop() const {
        Cost c;
        c.real = std::chrono::duration<double>(Clock::now() - start).count();
        c.thread = threadSeconds() - thread0;
        c.process = cpu(usage(RUSAGE_SELF)) - cpu(self0);
        c.children = cpu(usage(RUSAGE_CHILDREN)) - cpu(children0);
        return c;
    }
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

double median(const std::string& name, double Cost::*field) {
    std::vector<double> v;
    for (const Cost& c : runs[name])
        v.push_back(c.*field);
    return median(v);
}

std::uint64_t loopSectors() {
    return std::uint64_t(loopSeconds) * 44100 * 8 / 512;
}

// An image whose presets 1 and 2 (multiplier 1) hold a loop of loopSeconds in both loops, written here.
struct Card {
    QTemporaryDir dir;
    std::unique_ptr<CardImage> image;
    // Partition-relative first sectors of each preset's two loops.
    std::vector<std::uint64_t> loops;

    Card() {
        const std::uint64_t layerMB = loopSectors() / 2048 + 1;
        const std::uint32_t slotMB = std::uint32_t(3 + 3 * 2 * layerMB);
        image = std::make_unique<CardImage>(CardImage::formatted(
            CardImage::PARTITION_BYTES + (3 * std::uint64_t(slotMB) + 2) * CardImage::MiB, 3, slotMB));
        auto disk = image->open();
        if (!disk->isFormatted()) throw std::runtime_error("the image is not a card");
        Bytes chunk(2048 * 512);
        for (int slot = 1; slot <= 2; ++slot) {
            NamedItems h = disk->getSlotHeader(std::size_t(slot));
            h["Multiplier"] = 1u;
            h.bits("Flags").set("AudioRec", 1);
            for (int i = 0; i < 2; ++i) {
                h.rec("Loop").at(i).rec()["BasePosition"] = 1u;
                h.rec("Loop").at(i).rec()["Length"] = std::uint32_t(loopSectors() * 128);
            }
            disk->writeSlotHeader(std::size_t(slot), h);
            for (int i = 0; i < 2; ++i) {
                const std::uint64_t start = disk->getBaseAddress(std::size_t(slot), i + 1)->start;
                loops.push_back(start);
                for (std::uint64_t pos = 0; pos < loopSectors(); pos += 2048) {
                    for (std::size_t b = 0; b < chunk.size(); ++b)
                        chunk[b] = std::uint8_t(b * 31 + pos + std::uint64_t(slot * 7 + i));
                    const std::uint64_t n = std::min<std::uint64_t>(2048, loopSectors() - pos);
                    disk->writeRawSectors(start + pos, ByteView(chunk.data(), n * 512));
                }
            }
        }
        disk->closeDisk();
    }
};

Card& card() {
    static Card c;
    return c;
}

void swap(benchmark::State& state, bool verify) {
    diskio::setLogSink([](const std::string&) {});
    LooperHW hw("bench", card().image->open());
    presettransfer::Options options;
    options.verify = verify;
    options.keepFolder = card().dir.path();
    for (auto _ : state) {
        const Meter meter;
        presettransfer::swapPresets(hw, 1, 2, "bench", options);
        const Cost c = meter.stop();
        state.SetIterationTime(c.real);
        state.counters["thread_cpu_s"] = c.thread;
        runs[verify ? "swap/verify" : "swap/no-verify"].push_back(c);
    }
    hw.looperData->closeDisk();
}

void dd(const std::string& from, std::uint64_t skip, const std::string& to, std::uint64_t seek,
        bool notrunc) {
    // Sector numbers in 1 MiB blocks: every loop starts on an MB boundary of the partition.
    const std::uint64_t block = 2048;
    QStringList args{QString::fromStdString("if=" + from),
                     QString::fromStdString("of=" + to),
                     "bs=1M",
                     QString("count=%1").arg((loopSectors() + block - 1) / block),
                     QString("skip=%1").arg(skip / block),
                     QString("seek=%1").arg(seek / block),
                     "status=none"};
    if (notrunc) args << "conv=notrunc,fsync";
    QProcess p;
    p.start(QStandardPaths::findExecutable("dd"), args);
    p.waitForFinished(-1);
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw std::runtime_error("dd failed: " + p.readAllStandardError().toStdString());
}

void ddThereAndBack(benchmark::State& state) {
    const std::string image = card().image->path();
    const std::string staged = card().dir.filePath("staged.raw").toStdString();
    const auto& l = card().loops;
    const std::uint64_t part = 131072;
    for (auto _ : state) {
        const Meter meter;
        for (int i = 0; i < 2; ++i)
            dd(image, part + l[std::size_t(i)], staged + std::to_string(i), 0, false);
        for (int i = 0; i < 2; ++i)
            dd(image, part + l[std::size_t(2 + i)], image, part + l[std::size_t(i)], true);
        for (int i = 0; i < 2; ++i)
            dd(staged + std::to_string(i), 0, image, part + l[std::size_t(2 + i)], true);
        const Cost c = meter.stop();
        state.SetIterationTime(c.real);
        state.counters["dd_cpu_s"] = c.children;
        runs["dd"].push_back(c);
        for (int i = 0; i < 2; ++i)
            std::remove((staged + std::to_string(i)).c_str());
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::vector<char*> rest;
    bool interleaving = false;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--seconds=", 10) == 0) {
            loopSeconds = std::atoi(argv[i] + 10);
            continue;
        }
        interleaving =
            interleaving || std::strncmp(argv[i], "--benchmark_enable_random_interleaving", 38) == 0;
        rest.push_back(argv[i]);
    }
    // Repetitions run interleaved, so a burst of load on the machine hits every side alike.
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    if (!interleaving) rest.push_back(interleave.data());
    int n = int(rest.size());
    rest.push_back(nullptr);
    benchmark::Initialize(&n, rest.data());
    if (benchmark::ReportUnrecognizedArguments(n, rest.data())) return 1;
    std::printf("Two presets with %d s in both loops (%.1f MB a loop)\n", loopSeconds,
                double(loopSectors()) * 512 / 1e6);
    for (const bool verify : {true, false})
        benchmark::RegisterBenchmark(verify ? "swap/verify" : "swap/no-verify",
                                     [verify](benchmark::State& s) { swap(s, verify); })
            ->Iterations(1)
            ->Repetitions(5)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime();
    benchmark::RegisterBenchmark("dd", ddThereAndBack)
        ->Iterations(1)
        ->Repetitions(5)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const double dd = median("dd", &Cost::real), ddCpu = median("dd", &Cost::children);
    std::printf("\nMedians of %zu runs; dd: %.2f s, its processes' processor time %.2f s\n",
                runs["dd"].size(), dd, ddCpu);
    for (const char* name : {"swap/verify", "swap/no-verify"}) {
        if (runs[name].empty()) continue;
        const double real = median(name, &Cost::real);
        std::printf("%-15s %.2f s", name, real);
        if (dd > 0)
            std::printf(", %.2f x dd (aim <= %s)", real / dd, std::strcmp(name, "swap/verify") ? "1.5" : "2");
        std::printf("; processor time: thread %.2f s, process %.2f s (aim <= 0.5 s)",
                    median(name, &Cost::thread), median(name, &Cost::process));
        if (ddCpu > 0) std::printf(", %.2f x dd's", median(name, &Cost::process) / ddCpu);
        std::printf("\n");
    }
    return 0;
}
