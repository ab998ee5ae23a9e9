// Moving a loop's base through LooperDisk against plain pread/pwrite of the same bytes on the
// same image file: reads in 4096-sector chunks (as saving does), writes in 64-sector chunks (as
// loading does). The LooperDisk side includes everything a caller pays: finding the base
// extent from the slots-info block and the slot header, the device lock, the write gate.
//
//   read/plain             pread into one buffer
//   read/LooperDisk        readBaseChunks: views into one buffer the reader fills again for each chunk
//   read/LooperDisk-fresh  getBaseReadIterator: each chunk a fresh buffer of its own
//   write/plain, write/LooperDisk  the same for writing
//
// Prints the time ratio LooperDisk / plain for each at the end.
//
//   bench_looperdisk [--base_mib=N] [Google Benchmark flags]
#include "CardImage.h"
#include "DiskSectorLayout.h"
#include "Log.h"
#include "LooperDisk.h"
#include "LooperFormatConstants.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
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

using namespace std::chrono_literals;

using namespace LooperFormatConstants;

namespace {

constexpr std::uint64_t READ_CHUNK_SECTORS = 4096;
constexpr std::uint64_t WRITE_CHUNK_SECTORS = 64;
std::uint64_t baseBytes = 64 * CardImage::MiB;

// One card image with slot 0's loop 1 recording a base of baseBytes in its first layer.
struct Fixture {
    std::unique_ptr<CardImage> image;
    std::uint64_t baseOffset = 0; // byte offset of the base in the image file
    Bytes content;                // what the write benchmarks write

    Fixture() {
        const std::uint64_t layerMB = baseBytes / CardImage::MiB + 1;
        const auto slotMB = std::uint32_t(3 + 6 * layerMB + 1); // multiplier 1: six equal layers
        image = std::make_unique<CardImage>(
            CardImage::formatted(CardImage::PARTITION_BYTES + (slotMB + 2) * CardImage::MiB, 1, slotMB));
        auto disk = image->open();
        if (!disk->isFormatted()) throw std::runtime_error("the benchmark card is not recognised");
        NamedItems h = disk->getSlotHeader(0);
        NamedItems& loop = h.rec("Loop").at(0).rec();
        loop["Length"] = baseBytes / 4;
        loop["BasePosition"] = 1;
        disk->writeSlotHeader(0, h);
        const auto extent = disk->getBaseAddress(0, 1);
        if (!extent || extent->length * 512 != baseBytes || extent->capacity * 512 < baseBytes)
            throw std::runtime_error("the benchmark base does not fit its layer");
        baseOffset = (PARTITION_START + extent->start) * 512;

        content.resize(baseBytes);
        for (std::size_t i = 0; i < content.size(); ++i)
            content[i] = std::uint8_t(i * 2654435761u >> 13);
        // Fill the base once so both readers read real data from the page cache, not a hole.
        disk->device().writeData(PARTITION_START + extent->start, content);
        disk->closeDisk();
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

int openImage() {
    const int fd = ::open(fixture().image->path().c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) throw std::runtime_error(std::string("open: ") + std::strerror(errno));
    return fd;
}

void preadAll(int fd, std::uint8_t* p, std::size_t n, off_t at) {
    while (n) {
        const ssize_t r = ::pread(fd, p, n, at);
        if (r <= 0) throw std::runtime_error("pread failed");
        p += r, n -= std::size_t(r), at += r;
    }
}

void pwriteAll(int fd, const std::uint8_t* p, std::size_t n, off_t at) {
    while (n) {
        const ssize_t r = ::pwrite(fd, p, n, at);
        if (r <= 0) throw std::runtime_error("pwrite failed");
        p += r, n -= std::size_t(r), at += r;
    }
}

void readLooperDisk(benchmark::State& state) {
    auto disk = fixture().image->open();
    for (auto _ : state) {
        std::uint64_t got = 0;
        for (ByteView chunk : disk->readBaseChunks(0, 1, READ_CHUNK_SECTORS)) {
            benchmark::DoNotOptimize(chunk.data());
            got += chunk.size();
        }
        if (got != baseBytes) state.SkipWithError("short base read");
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * baseBytes));
    disk->closeDisk();
}

void readLooperDiskFresh(benchmark::State& state) {
    auto disk = fixture().image->open();
    for (auto _ : state) {
        std::uint64_t got = 0;
        for (const Bytes& chunk : disk->getBaseReadIterator(0, 1, READ_CHUNK_SECTORS)) {
            benchmark::DoNotOptimize(chunk.data());
            got += chunk.size();
        }
        if (got != baseBytes) state.SkipWithError("short base read");
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * baseBytes));
    disk->closeDisk();
}

void readPlain(benchmark::State& state) {
    const int fd = openImage();
    Bytes buffer(READ_CHUNK_SECTORS * 512);
    for (auto _ : state) {
        for (std::uint64_t off = 0; off < baseBytes; off += buffer.size()) {
            const std::size_t n = std::size_t(std::min<std::uint64_t>(buffer.size(), baseBytes - off));
            preadAll(fd, buffer.data(), n, off_t(fixture().baseOffset + off));
            benchmark::DoNotOptimize(buffer.data());
        }
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * baseBytes));
    ::close(fd);
}

// The chunks a loader hands over: each a buffer of its own, as converted samples are.
Generator<Bytes> chunksOf(const Bytes& content) {
    const std::size_t step = WRITE_CHUNK_SECTORS * 512;
    for (std::size_t off = 0; off < content.size(); off += step)
        co_yield Bytes(content.begin() + std::ptrdiff_t(off),
                       content.begin() + std::ptrdiff_t(std::min(content.size(), off + step)));
}

void writeLooperDisk(benchmark::State& state) {
    auto disk = fixture().image->open();
    if (!disk->isFormatted()) state.SkipWithError("card not recognised");
    for (auto _ : state) {
        std::uint64_t last = 0;
        for (std::uint64_t p : disk->doBaseWriteWithIterator(0, 1, chunksOf(fixture().content)))
            last = p;
        if (last != baseBytes) state.SkipWithError("short base write");
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * baseBytes));
    disk->closeDisk();
}

void writePlain(benchmark::State& state) {
    const int fd = openImage();
    const Bytes& content = fixture().content;
    const std::size_t step = WRITE_CHUNK_SECTORS * 512;
    for (auto _ : state) {
        for (std::size_t off = 0; off < content.size(); off += step) {
            const std::size_t n = std::min(step, content.size() - off);
            // The same per-chunk buffer the loader's source makes, so only the disk layers differ.
            Bytes chunk(content.begin() + std::ptrdiff_t(off), content.begin() + std::ptrdiff_t(off + n));
            pwriteAll(fd, chunk.data(), n, off_t(fixture().baseOffset + off));
        }
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * baseBytes));
    ::close(fd);
}

// Console output as usual, plus the median time of every benchmark's repetitions.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred) {
                real_[r.run_name.function_name].push_back(r.GetAdjustedRealTime());
                cpu_[r.run_name.function_name].push_back(r.GetAdjustedCPUTime());
            }
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatios() {
        auto median = [](std::vector<double> v) {
            std::sort(v.begin(), v.end());
            return v.empty() ? 0.0 : v[v.size() / 2];
        };
        std::printf("\nLooperDisk time / plain time (median of repetitions, %llu MiB base):\n",
                    static_cast<unsigned long long>(baseBytes / CardImage::MiB));
        std::printf("                           real    cpu\n");
        const std::pair<const char*, const char*> rows[] = {
            {"read", "read/LooperDisk"}, {"read", "read/LooperDisk-fresh"}, {"write", "write/LooperDisk"}};
        for (const auto& [dir, name] : rows) {
            auto ratio = [&](auto& times) {
                const double a = median(times[name]), b = median(times[std::string(dir) + "/plain"]);
                return a > 0 && b > 0 ? a / b : 0.0;
            };
            std::printf("  %-22s %6.3f %6.3f\n", name, ratio(real_), ratio(cpu_));
        }
        std::printf("(aim for read/LooperDisk: real <= 1.05)\n");
    }

  private:
    std::map<std::string, std::vector<double>> real_, cpu_;
};

} // namespace

int main(int argc, char** argv) {
    diskio::setLogSink([](const std::string&) {});
    // Our own option first; the rest goes to Google Benchmark.
    std::vector<char*> args;
    bool interleaving = false;
    for (int i = 0; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("--base_mib=", 0) == 0)
            baseBytes = std::strtoull(a.c_str() + 11, nullptr, 10) * CardImage::MiB;
        else
            args.push_back(argv[i]);
        interleaving = interleaving || a.rfind("--benchmark_enable_random_interleaving", 0) == 0;
    }
    // Repetitions run interleaved, so a burst of load on the machine hits both sides alike.
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    if (!interleaving) args.push_back(interleave.data());
    if (baseBytes == 0 || baseBytes % (WRITE_CHUNK_SECTORS * 512) != 0) {
        std::fprintf(stderr, "--base_mib must be a positive number of MiB\n");
        return 2;
    }
    int n = int(args.size());
    args.push_back(nullptr);

    using Fn = void (*)(benchmark::State&);
    const std::pair<const char*, Fn> benchmarks[] = {{"read/plain", readPlain},
                                                     {"read/LooperDisk", readLooperDisk},
                                                     {"read/LooperDisk-fresh", readLooperDiskFresh},
                                                     {"write/plain", writePlain},
                                                     {"write/LooperDisk", writeLooperDisk}};
    for (const auto& [name, fn] : benchmarks)
        benchmark::RegisterBenchmark(name, fn)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9);

    benchmark::Initialize(&n, args.data());
    if (benchmark::ReportUnrecognizedArguments(n, args.data())) return 1;
    fixture();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
