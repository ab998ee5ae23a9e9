// Loading and saving a loop through LooperConnection against what the work needs at least:
//
//   load/connection  loadAudioToSlot of a 24-bit stereo 44.1 kHz file into a card image (with the
//                    read-back of what was written, as the application loads)
//   load/no-verify   the same without the read-back
//   load/sox         SoX alone running the same conversion command into a temporary file
//   load/dd          dd of the converted file's bytes into the loop's place on the image, flushed
//                    (conv=notrunc,fsync, 1 MiB blocks), as a process of its own
//   save/connection  saveAudioFromSlot of that loop into a WAV file
//   save/sox         SoX converting the same card bytes (raw signed 32-bit big-endian stereo) to
//                    a 24-bit WAV file
//
// At the end it prints load/connection against load/sox + load/dd, load/connection against
// load/no-verify, save/sox against
// save/connection, and the peak memory of a load and a save of a 1-minute and a 10-minute loop,
// each measured in a process of its own (VmHWM after resetting it through /proc/self/clear_refs).
//
//   bench_transfer [--seconds=N] [--memory_seconds=A,B] [Google Benchmark flags]
#include "CardImage.h"
#include "Log.h"
#include "LooperConnection.h"
#include "LooperFormatConstants.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

using namespace LooperFormatConstants;

namespace {

using Clock = std::chrono::steady_clock;

int loopSeconds = 300;
std::vector<int> memorySeconds{60, 600};

QString soxPath() {
    static const QString sox = QStandardPaths::findExecutable("sox");
    if (sox.isEmpty()) throw std::runtime_error("sox is not installed (PATH)");
    return sox;
}

void runSox(const QStringList& args) {
    QProcess p;
    p.start(soxPath(), args);
    p.waitForFinished(-1);
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw std::runtime_error("sox " + args.join(' ').toStdString() + ": " +
                                 p.readAllStandardError().toStdString());
}

std::string makeTempDir() {
    const char* t = std::getenv("TMPDIR");
    std::string tmpl = std::string(t && *t ? t : "/tmp") + "/vorendal-bench-XXXXXX";
    if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    return tmpl;
}

// A source of `seconds` seconds of 24-bit stereo 44.1 kHz noise, and a card whose preset 1
// (multiplier 1) has room for it in loop 1.
struct Setup {
    std::string dir;
    QString source;
    QString tmpdir;
    std::unique_ptr<CardImage> image;
    long long frames = 0;

    explicit Setup(int seconds) {
        dir = makeTempDir();
        tmpdir = QString::fromStdString(dir + "/tmp");
        QDir().mkpath(tmpdir);
        source = QString::fromStdString(dir + "/source.wav");
        frames = 44100LL * seconds;
        runSox({"-r", "44100", "-c", "2", "-n", "-b", "24", "-t", "wavpcm", source, "synth",
                QString::number(seconds), "whitenoise", "gain", "-3"});
        const std::uint64_t layerMB = std::uint64_t(frames) * 8 / CardImage::MiB + 1;
        const auto slotMB = std::uint32_t(3 + 6 * layerMB + 1);
        image = std::make_unique<CardImage>(
            CardImage::formatted(CardImage::PARTITION_BYTES + (2 * slotMB + 2) * CardImage::MiB, 2, slotMB));
    }
    ~Setup() {
        image.reset();
        QDir(QString::fromStdString(dir)).removeRecursively();
    }

    std::unique_ptr<LooperConnection> connect() const {
        auto c = std::make_unique<LooperConnection>();
        c->soxPath = soxPath();
        c->tmpdir = tmpdir;
        c->selectCard(QString::fromStdString(image->path()));
        return c;
    }
};

// The timing fixture: the loop is on the card and its card bytes are in a raw file as well.
struct Fixture : Setup {
    QString rawCard;
    std::uint64_t baseOffset = 0; // byte offset of loop 1's base in the image file
    std::uint64_t baseBytes = 0;
    QString converted; // where load/sox leaves its output for load/dd

    Fixture() : Setup(loopSeconds) {
        auto c = connect();
        if (c->loadAudioToSlot(1, 1, source, false) != 0) throw std::runtime_error("the first load failed");
        const auto extent = c->looper->looperData->getBaseAddress(1, 1);
        if (!extent) throw std::runtime_error("no base after loading");
        baseOffset = (PARTITION_START + extent->start) * 512;
        baseBytes = extent->length * 512;
        c->closeLooper();

        rawCard = QString::fromStdString(dir + "/card.raw");
        QFile in(QString::fromStdString(image->path())), out(rawCard);
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly) || !in.seek(qint64(baseOffset)))
            throw std::runtime_error("cannot extract the card bytes");
        for (std::uint64_t left = baseBytes; left > 0;) {
            const QByteArray b = in.read(qint64(std::min<std::uint64_t>(left, 8 * CardImage::MiB)));
            if (b.isEmpty() || out.write(b) != b.size())
                throw std::runtime_error("cannot extract the card bytes");
            left -= std::uint64_t(b.size());
        }
        converted = tmpdir + "/converted.wav";
    }
};

std::unique_ptr<Fixture> theFixture;

Fixture& fixture() {
    if (!theFixture) theFixture = std::make_unique<Fixture>();
    return *theFixture;
}

double since(Clock::time_point t0) {
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

void loadConnection(benchmark::State& state) {
    for (auto _ : state) {
        auto c = fixture().connect();
        const auto t0 = Clock::now();
        const int r = c->loadAudioToSlot(1, 1, fixture().source, false);
        state.SetIterationTime(since(t0));
        if (r != 0) state.SkipWithError("load failed");
        c->closeLooper();
    }
}

// The same load without reading the written loop back from the card.
void loadNoVerify(benchmark::State& state) {
    for (auto _ : state) {
        auto c = fixture().connect();
        c->verifyWrites = false;
        const auto t0 = Clock::now();
        const int r = c->loadAudioToSlot(1, 1, fixture().source, false);
        state.SetIterationTime(since(t0));
        if (r != 0) state.SkipWithError("load failed");
        c->closeLooper();
    }
}

// The conversion command of a load of a 24-bit stereo source at volume 1.0.
void loadSox(benchmark::State& state) {
    for (auto _ : state) {
        QFile::remove(fixture().converted);
        const auto t0 = Clock::now();
        runSox(
            {"-S", fixture().source, "-b", "24", "-r44.1k", "-twavpcm", fixture().converted, "gain", "0.0"});
        state.SetIterationTime(since(t0));
    }
}

// The converted file's bytes into the loop's place on the image with dd, flushed as a load flushes the card.
void loadDd(benchmark::State& state) {
    if (!QFile::exists(fixture().converted))
        runSox({fixture().source, "-b", "24", "-r44.1k", "-twavpcm", fixture().converted, "gain", "0.0"});
    static const QString dd = QStandardPaths::findExecutable("dd");
    if (dd.isEmpty()) throw std::runtime_error("dd is not installed (PATH)");
    for (auto _ : state) {
        const auto t0 = Clock::now();
        QProcess p;
        p.start(dd, {"if=" + fixture().converted, "of=" + QString::fromStdString(fixture().image->path()),
                     "bs=1M", QString("seek=%1").arg(fixture().baseOffset), "oflag=seek_bytes",
                     "conv=notrunc,fsync", "status=none"});
        p.waitForFinished(-1);
        state.SetIterationTime(since(t0));
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) state.SkipWithError("dd failed");
    }
}

void saveConnection(benchmark::State& state) {
    const QString out = fixture().tmpdir + "/saved.wav";
    for (auto _ : state) {
        auto c = fixture().connect();
        const auto t0 = Clock::now();
        const bool ok = c->saveAudioFromSlot(1, 1, out);
        state.SetIterationTime(since(t0));
        if (!ok) state.SkipWithError("save failed");
        c->closeLooper();
    }
}

void saveSox(benchmark::State& state) {
    const QString out = fixture().tmpdir + "/saved-by-sox.wav";
    for (auto _ : state) {
        const auto t0 = Clock::now();
        runSox({"-t", "raw", "-e", "signed", "-b", "32", "-B", "-c", "2", "-r", "44100", fixture().rawCard,
                "-b", "24", out});
        state.SetIterationTime(since(t0));
    }
}

// ---- peak memory, in a process of its own

long statusKb(const char* field) {
    std::ifstream f("/proc/self/status");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind(field, 0) == 0) return std::strtol(line.c_str() + std::strlen(field), nullptr, 10);
    return -1;
}

void resetPeak() {
    std::ofstream f("/proc/self/clear_refs");
    f << "5";
}

// Loads a loop of `seconds` into a fresh card and saves it again; prints the rise of the peak
// resident size over the resident size before each.
int memoryChild(int seconds) {
    Setup s(seconds);
    auto c = s.connect();
    long base = statusKb("VmRSS:");
    resetPeak();
    if (c->loadAudioToSlot(1, 1, s.source, false) != 0) return 1;
    const long load = statusKb("VmHWM:") - base;
    base = statusKb("VmRSS:");
    resetPeak();
    if (!c->saveAudioFromSlot(1, 1, s.tmpdir + "/saved.wav")) return 1;
    const long save = statusKb("VmHWM:") - base;
    c->closeLooper();
    std::printf("peak-kb %ld %ld\n", load, save);
    return 0;
}

struct Peak {
    long load = -1, save = -1;
};

Peak measureMemory(const char* self, int seconds) {
    QProcess p;
    p.start(QString::fromLocal8Bit(self), {QString("--memory_child=%1").arg(seconds)});
    p.waitForFinished(-1);
    std::istringstream out(p.readAllStandardOutput().toStdString());
    std::string line;
    Peak peak;
    while (std::getline(out, line))
        if (line.rfind("peak-kb ", 0) == 0) std::sscanf(line.c_str() + 8, "%ld %ld", &peak.load, &peak.save);
    return peak;
}

// Console output as usual, plus the median times for the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred)
                real_[r.run_name.function_name].push_back(r.GetAdjustedRealTime());
        ConsoleReporter::ReportRuns(runs);
    }

    double median(const std::string& name) {
        std::vector<double> v = real_[name];
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    }

  private:
    std::map<std::string, std::vector<double>> real_;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    diskio::setLogSink([](const std::string&) {});
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("--memory_child=", 0) == 0) return memoryChild(std::atoi(a.c_str() + 15));
        if (a.rfind("--seconds=", 0) == 0) {
            loopSeconds = std::atoi(a.c_str() + 10);
        } else if (a.rfind("--memory_seconds=", 0) == 0) {
            memorySeconds.clear();
            std::istringstream list(a.substr(17));
            for (std::string s; std::getline(list, s, ',');)
                memorySeconds.push_back(std::atoi(s.c_str()));
        } else {
            args.push_back(argv[i]);
        }
    }
    if (loopSeconds <= 0) {
        std::fprintf(stderr, "--seconds must be positive\n");
        return 2;
    }
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    args.push_back(interleave.data());
    int n = int(args.size());
    args.push_back(nullptr);

    using Fn = void (*)(benchmark::State&);
    const std::pair<const char*, Fn> benchmarks[] = {{"load/connection", loadConnection},
                                                     {"load/no-verify", loadNoVerify},
                                                     {"load/sox", loadSox},
                                                     {"load/dd", loadDd},
                                                     {"save/connection", saveConnection},
                                                     {"save/sox", saveSox}};
    for (const auto& [name, fn] : benchmarks)
        benchmark::RegisterBenchmark(name, fn)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1)
            ->Repetitions(5);

    benchmark::Initialize(&n, args.data());
    if (benchmark::ReportUnrecognizedArguments(n, args.data())) return 1;
    fixture();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const double load = reporter.median("load/connection");
    const double sox = reporter.median("load/sox"), dd = reporter.median("load/dd");
    const double save = reporter.median("save/connection"), soxSave = reporter.median("save/sox");
    std::printf("\n%d s loop, medians:\n", loopSeconds);
    if (load > 0 && sox > 0 && dd > 0)
        std::printf("  load: %.0f ms against SoX %.0f ms + dd %.0f ms: %.3f of the sum (aim <= 1.1)\n", load,
                    sox, dd, load / (sox + dd));
    const double noVerify = reporter.median("load/no-verify");
    if (load > 0 && noVerify > 0)
        std::printf(
            "  load with read-back: %.0f ms against %.0f ms without: %.3f times as long (aim <= 1.15)\n",
            load, noVerify, load / noVerify);
    if (save > 0 && soxSave > 0)
        std::printf("  save: %.0f ms against SoX %.0f ms: SoX takes %.2f times as long (aim >= 2)\n", save,
                    soxSave, soxSave / save);

    std::printf("\nPeak memory rise (VmHWM over VmRSS before, own process per length):\n");
    for (int seconds : memorySeconds) {
        const Peak p = measureMemory(argv[0], seconds);
        std::printf("  %4d s loop: load %7.1f MB, save %7.1f MB\n", seconds, p.load / 1024.0,
                    p.save / 1024.0);
    }
    theFixture.reset(); // its files go while Qt is still there
    benchmark::Shutdown();
    return 0;
}
