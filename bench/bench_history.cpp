// What the card's history costs, against the same work without it:
//
//   history/load     `vorendal-card load` of a 5-minute loop over a recorded 5-minute loop on a card image, a
//                    process of its own each time: with the history on (its store emptied before each run, so
//                    the old loop is read and kept every time) and with --no-history. After a run with the
//                    history the benchmark waits, untimed, for the background compression to end.
//   history/flac     FLAC encoding of 5 minutes of card audio of three kinds, from memory to a file: the
//   speed
//                    in MB of card bytes a second and the FLAC file's size against the card bytes
//   history/check    the card check of a card with ten 5-minute loops (five presets, both loops), reading
//                    only; and plain pread of the same loops' bytes in 1 MiB reads
//
// The timed ones run 5 times each, interleaved; at the end it prints the medians: load with history against
// without (aim: at most 1.30) and check against pread (aim: at most 1.2). Everything lives in a temporary
// folder under $TMPDIR (or /tmp), removed at the end.
//
//   bench_history [--seconds=N] [Google Benchmark flags]
#include "BenchCards.h"
#include "BlobStore.h"
#include "CardCheck.h"
#include "CardImage.h"
#include "FlacBlob.h"
#include "Log.h"
#include "LooperFormatConstants.h"
#include "SampleConversion.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace LooperFormatConstants;
using Clock = std::chrono::steady_clock;

int loopSeconds = 300;

double since(Clock::time_point t0) {
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

std::map<std::string, std::vector<double>> passes;

QString program(const char* name) {
    const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
    if (path.isEmpty()) throw std::runtime_error(std::string(name) + " is not installed (PATH)");
    return path;
}

void run(const QString& program, const QStringList& args, const QProcessEnvironment& env = {}) {
    QProcess p;
    if (!env.isEmpty()) p.setProcessEnvironment(env);
    p.start(program, args);
    p.waitForFinished(-1);
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw std::runtime_error(
            QFileInfo(program).fileName().toStdString() + " " + args.join(' ').toStdString() + ": " +
            p.readAllStandardError().toStdString() + p.readAllStandardOutput().toStdString());
}

std::string makeTempDir() {
    const char* t = std::getenv("TMPDIR");
    std::string tmpl = std::string(t && *t ? t : "/tmp") + "/vorendal-bench-XXXXXX";
    if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    return tmpl;
}

// ---- history/load

// A card whose preset 1 holds a recorded loop of `seconds` seconds in loop 1, a source of as long, and the
// environment of the terminal tool: its own data folder (where the history lives) and runtime folder.
struct LoadSetup {
    QString dir, source, data;
    std::unique_ptr<CardImage> image;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();

    LoadSetup() {
        dir = QString::fromStdString(makeTempDir());
        source = dir + "/source.wav";
        data = dir + "/data";
        QDir().mkpath(dir + "/runtime");
        QFile::setPermissions(dir + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.insert("XDG_DATA_HOME", data);
        env.insert("XDG_RUNTIME_DIR", dir + "/runtime");
        env.insert("TMPDIR", dir);
        run(program("sox"), {"-r", "44100", "-c", "2", "-n", "-b", "24", "-t", "wavpcm", source, "synth",
                             QString::number(loopSeconds), "pinknoise", "gain", "-6"});
        const std::uint64_t layerMB = std::uint64_t(loopSeconds) * 44100 * 8 / CardImage::MiB + 1;
        const auto slotMB = std::uint32_t(3 + 6 * layerMB + 1);
        image = std::make_unique<CardImage>(
            CardImage::formatted(CardImage::PARTITION_BYTES + (2 * slotMB + 2) * CardImage::MiB, 2, slotMB));
        load(false); // the loop the timed loads replace
    }
    ~LoadSetup() {
        image.reset();
        QDir(dir).removeRecursively();
    }

    void load(bool history) const {
        QStringList args{"load", QString::fromStdString(image->path()), "1", "1", source};
        if (!history) args << "--no-history";
        run(QStringLiteral(VORENDAL_CARD_PATH), args, env);
    }

    // Waits until no compression of the history runs and no blob is left uncompressed.
    void waitForCompression() const {
        const auto t0 = Clock::now();
        for (;;) {
            bool raw = false;
            for (QDirIterator it(data, {"*.raw"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
                it.next();
                raw = true;
                break;
            }
            if (!raw) return;
            if (since(t0) > 300) throw std::runtime_error("the history's blobs were never compressed");
            QThread::msleep(50);
        }
    }
};

std::unique_ptr<LoadSetup> theLoad;

// range(0): 1 with the history, 0 with --no-history.
void BM_Load(benchmark::State& state) {
    if (!theLoad) theLoad = std::make_unique<LoadSetup>();
    const bool history = state.range(0) != 0;
    for (auto _ : state) {
        QDir(theLoad->data).removeRecursively();
        const auto t0 = Clock::now();
        theLoad->load(history);
        const double s = since(t0);
        state.SetIterationTime(s);
        passes[history ? "load_history" : "load_plain"].push_back(s);
        if (history) theLoad->waitForCompression();
    }
}

// ---- history/flac

struct Kind {
    const char* name;
    QStringList effects; // SoX's effects; %S stands for the seconds, %R for twice as many less one
};

const std::vector<Kind> kinds{
    // Two plucked notes twice a second with some reverb, one on each channel: a picked instrument.
    {"plucked", {"synth", "0.5", "pluck", "A2", "pluck", "E3", "reverb", "40", "repeat", "%R"}},
    // Pink noise 30 dB down, each channel its own: a quiet room, a pad.
    {"quiet-room", {"synth", "%S", "pinknoise", "pinknoise", "gain", "-30"}},
    // White noise near full scale, each channel its own: nothing to gain, the worst case.
    {"white-noise", {"synth", "%S", "whitenoise", "whitenoise", "gain", "-1"}},
};

// The card bytes of `seconds` seconds of the kind.
Bytes cardBytesOf(const Kind& kind, int seconds) {
    const QString dir = QString::fromStdString(makeTempDir());
    const QString raw = dir + "/kind.raw";
    QStringList args{"-r", "44100", "-c", "2", "-n", "-b", "24", "-e", "signed", "-L", "-t", "raw", raw};
    for (QString a : kind.effects)
        args << a.replace("%S", QString::number(seconds)).replace("%R", QString::number(seconds * 2 - 1));
    args << "trim"
         << "0" << QString::number(seconds);
    run(program("sox"), args);
    QFile f(raw);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read SoX's output");
    const QByteArray wave = f.readAll();
    f.close();
    QDir(dir).removeRecursively();
    const std::size_t samples = std::size_t(wave.size()) / 3;
    Bytes card(samples * 4);
    sampleconv::cardBytesFromWaveSamples(
        ByteView(reinterpret_cast<const std::uint8_t*>(wave.constData()), samples * 3), 3, card.data());
    return card;
}

Generator<Bytes> chunksOf(const Bytes& bytes) {
    constexpr std::size_t CHUNK = 1 << 20;
    for (std::size_t at = 0; at < bytes.size(); at += CHUNK)
        co_yield Bytes(bytes.begin() + std::ptrdiff_t(at),
                       bytes.begin() + std::ptrdiff_t(std::min(bytes.size(), at + CHUNK)));
}

struct FlacFigure {
    double mbPerSecond = 0, ratio = 0;
};
std::map<std::string, FlacFigure> flacFigures;

// range(0): the kind.
void BM_Flac(benchmark::State& state) {
    const Kind& kind = kinds.at(std::size_t(state.range(0)));
    state.SetLabel(kind.name);
    const Bytes card = cardBytesOf(kind, loopSeconds);
    const std::string dir = makeTempDir();
    const std::string path = dir + "/blob.flac";
    std::vector<double> seconds;
    for (auto _ : state) {
        std::remove(path.c_str());
        const auto t0 = Clock::now();
        if (!flacblob::encode(chunksOf(card), card.size(), path)) state.SkipWithError("not encoded");
        const double s = since(t0);
        state.SetIterationTime(s);
        seconds.push_back(s);
    }
    const auto flacBytes = std::uint64_t(QFileInfo(QString::fromStdString(path)).size());
    FlacFigure& f = flacFigures[kind.name];
    f.mbPerSecond = double(card.size()) / 1e6 / median(seconds);
    f.ratio = double(flacBytes) / double(card.size());
    state.counters["MB_per_s"] = f.mbPerSecond;
    state.counters["ratio"] = f.ratio;
    QDir(QString::fromStdString(dir)).removeRecursively();
}

// ---- history/check

std::unique_ptr<benchcards::Card> theCard;

benchcards::Card& checkCard() {
    if (!theCard)
        theCard = std::make_unique<benchcards::Card>(
            benchcards::makeCard(std::max(1, loopSeconds / 60), benchcards::everyLoopOf(5), 5));
    return *theCard;
}

void BM_Check(benchmark::State& state) {
    auto disk = checkCard().image->open();
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const cardcheck::Report report = cardcheck::check(*disk, QStringLiteral("card.img"));
        const double s = since(t0);
        state.SetIterationTime(s);
        passes["check"].push_back(s);
        if (!report.fine()) state.SkipWithError(report.lines().join('\n').toStdString().c_str());
        state.counters["MB_read"] = double(report.bytesRead) / 1e6;
    }
    disk->closeDisk();
}

void BM_Pread(benchmark::State& state) {
    benchcards::Card& card = checkCard();
    auto disk = card.image->open();
    std::vector<BaseExtent> extents;
    for (const auto& [slot, loop] : card.loops)
        extents.push_back(*disk->getBaseAddress(std::size_t(slot), loop));
    disk->closeDisk();
    const int fd = ::open(card.image->path().c_str(), O_RDONLY | O_CLOEXEC);
    constexpr std::uint64_t READ_SECTORS = 2048;
    std::vector<std::uint8_t> buffer(READ_SECTORS * SECTOR_SIZE);
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (const BaseExtent& e : extents)
            for (std::uint64_t pos = 0; pos < e.length; pos += READ_SECTORS) {
                const std::size_t n = std::size_t(std::min(READ_SECTORS, e.length - pos) * SECTOR_SIZE);
                if (::pread(fd, buffer.data(), n, off_t((PARTITION_START + e.start + pos) * SECTOR_SIZE)) !=
                    ssize_t(n))
                    state.SkipWithError("pread failed");
            }
        benchmark::DoNotOptimize(buffer.data());
        const double s = since(t0);
        state.SetIterationTime(s);
        passes["pread"].push_back(s);
    }
    ::close(fd);
}

} // namespace

BENCHMARK(BM_Load)
    ->Name("history/load")
    ->ArgName("history")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Repetitions(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Flac)
    ->Name("history/flac")
    ->ArgName("kind")
    ->DenseRange(0, 2)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Check)
    ->Name("history/check")
    ->Iterations(2)
    ->Repetitions(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pread)
    ->Name("history/pread")
    ->Iterations(2)
    ->Repetitions(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("--seconds=", 0) == 0)
            loopSeconds = std::max(1, std::atoi(a.c_str() + 10));
        else
            args.push_back(argv[i]);
    }
    bool interleaving = false;
    for (const char* a : args)
        interleaving = interleaving || std::strncmp(a, "--benchmark_enable_random_interleaving", 38) == 0;
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    if (!interleaving) args.push_back(interleave.data());
    int n = int(args.size());
    args.push_back(nullptr);
    QCoreApplication app(n, args.data());
    diskio::setLogSink([](const std::string&) {}); // the card's blocks as read: not wanted here
    benchmark::Initialize(&n, args.data());
    try {
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_history: %s\n", e.what());
        theLoad.reset();
        theCard.reset();
        return 1;
    }
    theLoad.reset();
    theCard.reset();
    const double withHistory = median(passes["load_history"]), plain = median(passes["load_plain"]);
    const double check = median(passes["check"]), pread = median(passes["pread"]);
    std::printf("\nMedians, %d-second loops:\n", loopSeconds);
    if (withHistory > 0 && plain > 0)
        std::printf("  load with history / without: %.3f s / %.3f s = %.2f (aim <= 1.30)\n", withHistory,
                    plain, withHistory / plain);
    if (check > 0 && pread > 0)
        std::printf("  check of ten loops / pread: %.3f s / %.3f s = %.2f (aim <= 1.2)\n", check, pread,
                    check / pread);
    for (const auto& [kind, f] : flacFigures)
        std::printf("  FLAC, %s: %.0f MB/s of card bytes, %.3f of their size\n", kind.c_str(), f.mbPerSecond,
                    f.ratio);
    benchmark::Shutdown();
    return 0;
}
