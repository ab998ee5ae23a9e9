// Saving and loading a one-minute loop (44100 * 60 * 8 bytes of base) through the sector server
// against the same operations directly on the same card image, in one run: saving reads the base
// in 4096-sector chunks, loading writes it in 64-sector chunks, both through LooperDisk (the slot
// header lookups included). The server is the real RPCServer program, started on the image at a
// free loopback port. Prints the ratio server / direct for both directions at the end.
//
//   bench_server [Google Benchmark flags]
#include "CardImage.h"
#include "Log.h"
#include "LooperDisk.h"
#include "PhysicalDisk.h"
#include "RemoteDisk.h"
#include "SharedSecret.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <memory>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// One minute is 21,168,000 bytes, which is 41343.75 sectors, so rounding up gives 41344 sectors or
// 21,168,128 bytes. Every size below uses the rounded figure.
constexpr std::uint64_t LOOP_BYTES = 44100ull * 60 * 8;
constexpr std::uint64_t BASE_SECTORS = (LOOP_BYTES + 511) / 512;
// 41344 sectors make 11 reads, the last of 384 sectors, against 646 full writes of 64 sectors.
constexpr std::uint64_t READ_CHUNK_SECTORS = 4096;
constexpr std::uint64_t WRITE_CHUNK_SECTORS = 64;

// The card image with slot 0's loop 1 recording the one-minute base, the secret, and the server.
struct Fixture {
    // The destructor's body runs before the members are destroyed, so the server has ended by the
    // time the image object goes.
    std::unique_ptr<CardImage> image;
    std::string secretDir;
    std::string secret;
    pid_t server = -1;
    int port = 0;
    Bytes content;

    Fixture() {
        // A loop takes 20.2 MiB, so the division gives 20 and the added one makes room for the
        // rest: 21 per layer, and a slot of 3 + 6 * 21 + 1 = 130.
        const std::uint64_t layerMB = BASE_SECTORS * 512 / CardImage::MiB + 1;
        const auto slotMB = std::uint32_t(3 + 6 * layerMB + 1);
        image = std::make_unique<CardImage>(
            CardImage::formatted(CardImage::PARTITION_BYTES + (slotMB + 2) * CardImage::MiB, 1, slotMB));
        auto disk = image->open();
        if (!disk->isFormatted()) throw std::runtime_error("the benchmark card is not recognised");
        NamedItems h = disk->getSlotHeader(0);
        NamedItems& loop = h.rec("Loop").at(0).rec();
        // Length counts units of 4 bytes, 128 to a sector: 41344 * 128 = 5,292,032. The header is
        // written before the base, because the base's place and size come from it.
        loop["Length"] = std::uint32_t(BASE_SECTORS * 128);
        loop["BasePosition"] = 1u;
        disk->writeSlotHeader(0, h);
        content.resize(BASE_SECTORS * 512);
        // Each byte is bits 13 to 20 of its index times the constant, so the content is the same
        // in every run: 0, 187, 119 and so on.
        for (std::size_t i = 0; i < content.size(); ++i)
            content[i] = std::uint8_t(i * 2654435761u >> 13);
        for (auto step : disk->doBaseWriteWithIterator(0, 1, chunks()))
            (void)step;
        disk->closeDisk();

        // mkdtemp writes the final name over the X characters, so this has to be a writable array.
        char tmpl[] = "/tmp/vorendal-bench-XXXXXX";
        if (!::mkdtemp(tmpl)) throw std::runtime_error("mkdtemp");
        secretDir = tmpl;
        const std::string secretFile = secretDir + "/rpc-secret";
        // The server is handed the path of this same file, so both sides hold the same secret. It
        // has to exist before the server starts.
        secret = rpcauth::loadOrCreateSecret(secretFile);
        startServer(secretFile);
    }

    ~Fixture() {
        // The server is first asked to quit through its own kill call, and gets SIGTERM only if
        // that call throws. waitpid then reaps it either way.
        if (server > 0) {
            try {
                RemoteDisk(secret, port).multicall({"kill"});
            } catch (const std::exception&) {
                ::kill(server, SIGTERM);
            }
            ::waitpid(server, nullptr, 0);
        }
        // rmdir removes only an empty directory, so the secret file goes first.
        std::remove((secretDir + "/rpc-secret").c_str());
        ::rmdir(secretDir.c_str());
    }

    // Yields a copy of each 32768-byte piece of content. The coroutine reads the fixture while it
    // runs, so the fixture must outlive it, and each pass over the data needs a new generator.
    Generator<Bytes> chunks() {
        for (std::size_t pos = 0; pos < content.size(); pos += WRITE_CHUNK_SECTORS * 512)
            co_yield Bytes(content.begin() + std::ptrdiff_t(pos),
                           content.begin() +
                               std::ptrdiff_t(std::min(content.size(), pos + WRITE_CHUNK_SECTORS * 512)));
    }

    // Starts RPCServer on the image at port 0 and reads the port it got from its first lines.
    void startServer(const std::string& secretFile) {
        int fds[2];
        if (::pipe(fds) != 0) throw std::runtime_error("pipe");
        server = ::fork();
        // The child's standard output becomes the pipe, and execl returns only on failure. The
        // parent closes its own write end, otherwise read would not report end of file when the
        // server exits.
        if (server == 0) {
            ::dup2(fds[1], 1);
            ::close(fds[0]);
            ::execl(RPCSERVER_PATH, RPCSERVER_PATH, "--card", image->path().c_str(), "--port", "0",
                    "--secret-file", secretFile.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        std::string out;
        const std::string marker = "Serving XML-RPC on localhost port ";
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // A read may end in the middle of the port number, so finding the marker is not enough:
        // the newline after it shows that all digits have arrived.
        while (out.find(marker) == std::string::npos ||
               out.find('\n', out.find(marker)) == std::string::npos) {
            // poll wakes at least once a second, so the 30-second deadline is checked even when
            // the server prints nothing. A timeout leaves revents at 0 and goes round again.
            pollfd p{fds[0], POLLIN, 0};
            char buf[1024];
            if (std::chrono::steady_clock::now() > deadline || ::poll(&p, 1, 1000) < 0) break;
            if (!(p.revents & (POLLIN | POLLHUP))) continue;
            const ssize_t n = ::read(fds[0], buf, sizeof buf);
            if (n <= 0) break;
            out.append(buf, std::size_t(n));
        }
        ::close(fds[0]); // later output goes nowhere; the server ignores SIGPIPE
        const auto at = out.find(marker);
        if (at == std::string::npos) throw std::runtime_error("the server did not start: " + out);
        port = std::atoi(out.c_str() + at + marker.size());
    }

    // Both ways use the same LooperDisk code and differ only in the device under it, so the ratio
    // measures the device. Opening and the format check happen outside the timed loops.
    std::unique_ptr<LooperDisk> open(bool throughServer) {
        std::unique_ptr<SectorDevice> device;
        if (throughServer)
            device = std::make_unique<RemoteDisk>(secret, port);
        else
            device = std::make_unique<PhysicalDisk>(image->path());
        auto disk = std::make_unique<LooperDisk>(std::move(device));
        if (!disk->isFormatted()) throw std::runtime_error("the card is not recognised");
        return disk;
    }
};

// Built at the first call, which main makes before any benchmark runs, and destroyed at normal
// program exit, which also stops the server.
Fixture& fixture() {
    static Fixture f;
    return f;
}

void save(benchmark::State& state, bool throughServer) {
    auto disk = fixture().open(throughServer);
    for (auto _ : state) {
        std::uint64_t bytes = 0;
        for (const Bytes& chunk : disk->getBaseReadIterator(0, 1, READ_CHUNK_SECTORS))
            bytes += chunk.size();
        // Only the byte count is checked, not the content. A run marked with an error is left out
        // of the ratios.
        if (bytes != BASE_SECTORS * 512) state.SkipWithError("short read");
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * BASE_SECTORS * 512));
}

void load(benchmark::State& state, bool throughServer) {
    auto disk = fixture().open(throughServer);
    for (auto _ : state) {
        // Writes the bytes that the fixture already put there, so save reads the same data
        // whichever order the interleaved runs take.
        for (auto step : disk->doBaseWriteWithIterator(0, 1, fixture().chunks()))
            benchmark::DoNotOptimize(step);
        // The flush is inside the timed loop, so its cost counts as part of loading.
        disk->flush();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * BASE_SECTORS * 512));
}

void saveDirect(benchmark::State& s) {
    save(s, false);
}
void saveServer(benchmark::State& s) {
    save(s, true);
}
void loadDirect(benchmark::State& s) {
    load(s, false);
}
void loadServer(benchmark::State& s) {
    load(s, true);
}

// Collects the mean time of each benchmark and prints server / direct per direction.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // With repetitions the library also reports aggregates such as mean and median; only the
        // single repetitions are summed here.
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred) {
                // function_name is the registered name without suffixes such as /real_time, so it
                // matches the keys printRatios looks up.
                auto& t = times_[r.run_name.function_name];
                t.first += r.GetAdjustedRealTime();
                t.second += 1;
            }
        ConsoleReporter::ReportRuns(runs);
    }
    void printRatios() {
        // A benchmark that a filter left out has no runs and gives 0, which also makes the ratio
        // print as 0 instead of dividing by zero.
        auto mean = [&](const std::string& name) {
            const auto& t = times_[name];
            return t.second ? t.first / t.second : 0.0;
        };
        std::printf("\nserver / direct (mean real time):\n");
        for (const char* dir : {"save", "load"}) {
            const double d = mean(std::string(dir) + "/direct"), s = mean(std::string(dir) + "/server");
            std::printf("  %s  direct %8.1f ms  server %8.1f ms  ratio %6.2f\n", dir, d, s,
                        d > 0 ? s / d : 0.0);
        }
    }

  private:
    // Sum of the per-iteration times in milliseconds, and the number of repetitions in it.
    std::map<std::string, std::pair<double, int>> times_;
};

} // namespace

int main(int argc, char** argv) {
    diskio::setLogSink([](const std::string&) {});
    std::vector<char*> args(argv, argv + argc);
    // args keeps a pointer into this string, so it must live until the flags are parsed.
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    args.push_back(interleave.data());
    // Counted before the closing null pointer is added, as argc does not include it.
    int n = int(args.size());
    args.push_back(nullptr);
    using Fn = void (*)(benchmark::State&);
    const std::pair<const char*, Fn> benchmarks[] = {{"save/direct", saveDirect},
                                                     {"save/server", saveServer},
                                                     {"load/direct", loadDirect},
                                                     {"load/server", loadServer}};
    // Real time is used because the server works in another process, whose processor time would
    // not show in this one's.
    for (const auto& [name, fn] : benchmarks)
        benchmark::RegisterBenchmark(name, fn)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
    benchmark::Initialize(&n, args.data());
    // Checked before the fixture is built, so a mistyped flag ends the program without writing an
    // image or starting a server.
    if (benchmark::ReportUnrecognizedArguments(n, args.data())) return 1;
    fixture();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
