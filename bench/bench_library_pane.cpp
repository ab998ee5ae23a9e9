// The loop library pane on a folder of 5,000 small audio files: what the window feels while the pane fills.
//
//   library/walk   a plain QDirIterator walk of the folder on the UI thread, as a pane that listed the folder
//                  itself would do it: the walk's time is the window's stall
//   library/pane   the pane shown on the folder until every file is listed with its length (and the overviews
//                  of the rows on screen are drawn): the longest gap between two ticks of a 5 ms timer on the
//                  UI thread while it fills, and the time to fill it
//   library/idle   the same window doing nothing for as long: the gaps the machine gives the UI thread anyway
//
// The folder (100 folders of 50 one-second WAV files, and a text file in each that is not listed) and a card
// image are made under $TMPDIR (or /tmp) and removed at the end. At the end it prints the medians of the
// passes: the pane's longest stall against the walk (aim: under 50 ms with 5,000 files).
//
//   bench_library_pane [--files=N] [Google Benchmark flags]
#include "CardImage.h"
#include "LController.h"
#include "LMainWindow.h"
#include "LibraryPane.h"
#include "LibraryScan.h"
#include "Log.h"
#include "LooperConnection.h"
#include "WaveFile.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace {

int fileCount = 5000;
constexpr int PER_FOLDER = 50;

std::map<std::string, std::vector<double>> passes;

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Library {
    QTemporaryDir dir;
    QString folder;
    std::unique_ptr<CardImage> card;
};
std::unique_ptr<Library> library;

// One second of 16-bit stereo silence-free audio, copied into every file.
Library& theLibrary() {
    if (library) return *library;
    library = std::make_unique<Library>();
    library->folder = library->dir.filePath(QStringLiteral("library"));
    const QString first = library->dir.filePath(QStringLiteral("one.wav"));
    {
        WaveWriter w;
        w.create(first.toStdString(), 2, 44100, 2);
        Bytes frames(44100 * 4);
        for (std::size_t i = 0; i < frames.size(); ++i)
            frames[i] = std::uint8_t(i * 37);
        w.writeRawFrames(frames);
        w.close();
    }
    for (int i = 0; i < fileCount; ++i) {
        const QString sub =
            QStringLiteral("%1/folder %2").arg(library->folder).arg(i / PER_FOLDER, 3, 10, QChar('0'));
        if (i % PER_FOLDER == 0) {
            QDir().mkpath(sub);
            QFile notes(sub + QStringLiteral("/notes.txt"));
            if (notes.open(QIODevice::WriteOnly)) notes.write("not audio");
        }
        QFile::copy(first, QStringLiteral("%1/loop %2.wav").arg(sub).arg(i, 5, 10, QChar('0')));
    }
    library->card = std::make_unique<CardImage>(CardImage::formatted(std::uint64_t(160) << 20, 4));
    return *library;
}

void BM_Walk(benchmark::State& state) {
    Library& lib = theLibrary();
    int found = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        found = 0;
        QDirIterator it(lib.folder, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            if (LibraryScanner::isAudioFile(it.fileName())) ++found;
        }
        passes["walk"].push_back(double(t.nsecsElapsed()) / 1e6);
    }
    state.counters["files"] = found;
}

void BM_Pane(benchmark::State& state) {
    Library& lib = theLibrary();
    // Another folder first: the measured pass starts from the window as it opens.
    QSettings().setValue(QLatin1String(LibraryPane::FOLDER_SETTING),
                         lib.dir.path() + QStringLiteral("/none"));
    LMainWindow window(connection.selectCard(QString::fromStdString(lib.card->path())));
    window.show();
    QCoreApplication::processEvents();
    LibraryPane& pane = *window.libraryPane;
    double gapMs = 0, fillMs = 0;
    int listed = 0;
    for (auto _ : state) {
        QElapsedTimer tick, fill;
        qint64 gap = 0;
        QTimer probe;
        probe.setInterval(5);
        QObject::connect(&probe, &QTimer::timeout, [&] { gap = std::max(gap, tick.restart()); });
        QTimer done;
        done.setInterval(20);
        QEventLoop loop;
        QObject::connect(&done, &QTimer::timeout, [&] {
            if (pane.isIdle()) loop.quit();
        });
        tick.start();
        fill.start();
        probe.start();
        done.start();
        pane.setFolder(lib.folder);
        loop.exec();
        probe.stop();
        gapMs = double(gap);
        fillMs = double(fill.nsecsElapsed()) / 1e6;
        listed = pane.model->rowCount();
        passes["pane_gap"].push_back(gapMs);
        passes["pane_fill"].push_back(fillMs);
    }
    state.counters["longest_ui_gap_ms"] = gapMs;
    state.counters["fill_ms"] = fillMs;
    state.counters["files"] = listed;
    window.close();
    connection.closeLooper();
    connection.looper = nullptr;
    connection.preset = nullptr;
    connection.looperOwner.reset();
}

// The window open and doing nothing for as long as the pane takes to fill: the gaps this machine gives a
// UI thread anyway, to compare with.
void BM_Idle(benchmark::State& state) {
    Library& lib = theLibrary();
    LMainWindow window(connection.selectCard(QString::fromStdString(lib.card->path())));
    window.show();
    QCoreApplication::processEvents();
    const int ms = std::max(200, int(median(passes["pane_fill"])));
    for (auto _ : state) {
        QElapsedTimer tick;
        qint64 gap = 0;
        QTimer probe;
        probe.setInterval(5);
        QObject::connect(&probe, &QTimer::timeout, [&] { gap = std::max(gap, tick.restart()); });
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        tick.start();
        probe.start();
        loop.exec();
        passes["idle_gap"].push_back(double(gap));
        state.counters["longest_ui_gap_ms"] = double(gap);
    }
    window.close();
    connection.closeLooper();
    connection.looper = nullptr;
    connection.preset = nullptr;
    connection.looperOwner.reset();
}

} // namespace

BENCHMARK(BM_Walk)
    ->Name("library/walk")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(5);
BENCHMARK(BM_Pane)
    ->Name("library/pane")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(5);

BENCHMARK(BM_Idle)
    ->Name("library/idle")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(5);

int main(int argc, char** argv) {
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--files=", 8) == 0) {
            fileCount = std::max(1, std::atoi(argv[i] + 8));
        } else {
            args.push_back(argv[i]);
        }
    }
    int n = int(args.size());
    args.push_back(nullptr);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The overview cache and the remembered folder go into folders of the run's own.
    QTemporaryDir home;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath(QStringLiteral("cache"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    // No preview is played: no sound server is looked for.
    qputenv("PULSE_SERVER", "unix:/nonexistent/vorendal-bench-no-sound-server");
    QApplication app(n, args.data());
    QCoreApplication::setApplicationName(QStringLiteral("vorendal"));
    controller.setApplication(&app);
    connection.tmpdir = home.path();
    diskio::setLogSink([](const std::string&) {});
    benchmark::Initialize(&n, args.data());
    try {
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_library_pane: %s\n", e.what());
        library.reset();
        return 1;
    }
    library.reset();
    const double walk = median(passes["walk"]), gap = median(passes["pane_gap"]),
                 fill = median(passes["pane_fill"]), idle = median(passes["idle_gap"]);
    std::printf("\nMedians of %zu passes over %d files:\n", passes["pane_gap"].size(), fileCount);
    std::printf("  plain QDirIterator walk on the UI thread (the window stalls for all of it): %.1f ms\n",
                walk);
    std::printf("  pane: longest UI-thread gap %.1f ms (aim < 50 ms) while it filled in %.1f ms\n", gap,
                fill);
    std::printf("  the window doing nothing for as long: longest UI-thread gap %.1f ms (the machine's own)\n",
                idle);
    benchmark::Shutdown();
    return 0;
}
