// libFuzzer target for the card format library. Two kinds of input:
//  - one arbitrary sector, handed to the three block parsers, with round-trip checks on what
//    parses;
//  - a small card on an in-memory device, either laid out by formatDisk and then damaged byte
//    by byte, or built from raw blocks, followed by a bounded sequence of LooperDisk
//    operations (recognition, header reads and writes, layer geometry, base extents, base
//    reads and writes, slot sizes, laying out again).
// The library's own failure types are expected and caught; anything else (a crash, a sanitizer
// report, an unexpected exception such as std::bad_alloc, a broken invariant) is a bug.
#include "DiskSectorLayout.h"
#include "FakeSectorDevice.h"
#include "Log.h"
#include "LooperDisk.h"
#include "LooperFormatConstants.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>

using namespace LooperFormatConstants;

using namespace DiskSectorLayout;

namespace {

// Aborting, rather than throwing, means a broken check cannot be swallowed by the catch clauses of
// expected(), even when it fires inside a lambda run there. libFuzzer then reports the input as a
// crash.
[[noreturn]] void broken(const char* what) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}
// Unlike assert, this is evaluated in every build, and the text of the condition becomes the
// message. The do/while wrapper makes it one statement, so it can stand in an unbraced if or for.
#define REQUIRE(cond)                                                                                        \
    do {                                                                                                     \
        if (!(cond)) broken(#cond);                                                                          \
    } while (0)

// Runs f; the failure types the library documents are expected outcomes.
template <typename F> bool expected(F&& f) {
    // The result tells a finished run (true) from a refused one (false). Exception types not
    // listed here pass through and end the fuzz run, so adding a type to the list hides it
    // everywhere.
    try {
        f();
        return true;
    } catch (const ChecksumException&) {
    } catch (const InvalidSector&) {
    } catch (const LooperException&) { // DataTooLarge included
    } catch (const diskio::IOError&) {
    } catch (const diskio::ContractError&) {
    } catch (const diskio::ValueRangeError&) {
    } catch (const diskio::LookupError&) {
    } catch (const diskio::PackError&) {
    }
    return false;
}

Bytes sector(FuzzedDataProvider& in) {
    // ConsumeBytes returns fewer bytes once the input runs short, so the rest is filled with zeros
    // to keep the block at 512.
    Bytes b = in.ConsumeBytes<std::uint8_t>(512);
    b.resize(512, 0);
    return b;
}

void fixChecksum(Bytes& b) {
    // The checksum covers bytes 0 to 507 and sits big-endian in the last four. The block must hold
    // at least 512 bytes, and any field change has to come before this call.
    writeBE32(b.data() + 508, calcChecksum(ByteView(b.data(), 508)));
}

// The range is half open: from is checked, to is not.
bool allZero(const Bytes& b, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i)
        if (b[i]) return false;
    return true;
}

// ---- one sector -----------------------------------------------------------------------------

void fuzzSector(FuzzedDataProvider& in) {
    // When exact is false the block has 0 to 600 bytes, so the parsers also meet lengths shorter
    // and longer than a sector.
    const bool exact = in.ConsumeBool();
    const bool fix = in.ConsumeBool();
    Bytes block =
        exact ? sector(in) : in.ConsumeBytes<std::uint8_t>(in.ConsumeIntegralInRange<std::size_t>(0, 600));
    // The length test is needed because fixChecksum writes at offset 508.
    if (fix && block.size() == 512) fixChecksum(block);

    // Each parser gets its own expected() call on the same block, so a refusal by one does not
    // keep the others from running. The checks after a parse apply only to blocks it accepted.
    expected([&] {
        const NamedItems sb = parseSuperBlock(block);
        REQUIRE(block.size() == 512);
        const Bytes out = convertSuperBlockToData(sb);
        REQUIRE(out.size() == 512);
        // Writing back must reproduce the first 72 bytes exactly and zero the rest up to the
        // checksum, whatever the input held there.
        REQUIRE(std::equal(out.begin(), out.begin() + 72, block.begin()));
        REQUIRE(allZero(out, 72, 508));
        parseSuperBlock(out); // a written superblock always verifies
        // Each settings field read and written back leaves its word as it was.
        NamedItems copy = sb;
        // Setting each field to the value just read must be a no-op. A field whose get and set
        // disagree on position or width would change the word.
        for (const char* word : {"BootOptions", "BootOptions2"}) {
            BitVector& w = copy.bits(word);
            const std::uint32_t before = w.IntValue;
            for (const auto& field : w.fields())
                w.set(field.first, w.get(field.first));
            REQUIRE(w.IntValue == before);
        }
        REQUIRE(convertSuperBlockToData(copy) == out);
    });

    expected([&] {
        const NamedItems info = parseSlotsInfoBlock(block);
        const auto& slots = info["Slots"].list();
        // In the layout makeCard uses, entry k takes 8 bytes from offset 4 + 8k. Entry 62, the
        // 63rd, therefore ends at 508, where the checksum begins.
        REQUIRE(slots.size() <= 63);
        for (const auto& p : slots)
            REQUIRE(p.u32("SizeInMB") > 0 && p.u32("FirstSector") > 0);
        const Bytes out = convertSlotsInfoToData(info);
        const NamedItems again = parseSlotsInfoBlock(out);
        // Only the parsed slots are compared, not the raw bytes. Order counts, as slot i must come
        // back as slot i.
        const auto& slots2 = again["Slots"].list();
        REQUIRE(slots2.size() == slots.size());
        for (std::size_t i = 0; i < slots.size(); ++i) {
            REQUIRE(slots2[i].u32("SizeInMB") == slots[i].u32("SizeInMB"));
            REQUIRE(slots2[i].u32("FirstSector") == slots[i].u32("FirstSector"));
        }
    });

    expected([&] {
        const NamedItems h = parseSlotHeaderBlock(block);
        // Unlike the superblock, a header may be parsed from a longer block, while the written
        // form is exactly 512 bytes.
        REQUIRE(block.size() >= 512);
        const Bytes out = convertSlotHeaderToData(h);
        REQUIRE(out.size() == 512);
        REQUIRE(std::equal(out.begin(), out.begin() + 132, block.begin()));
        REQUIRE(allZero(out, 132, 508));
        REQUIRE(readBE32(out.data() + 508) == calcChecksum(ByteView(out.data(), 508)));
        // Flag writes keep the word's other bits.
        NamedItems copy = h;
        BitVector& f = copy.bits("Flags");
        const std::uint32_t before = f.IntValue;
        f.set("SlotValid", 1);
        // The OR on both sides takes bit 0x80, the one SlotValid may change, out of the
        // comparison. With 0x01 before and 0x81 after, both sides are 0x81; a change in another
        // bit would show.
        REQUIRE((f.IntValue | 0x80u) == (before | 0x80u));
        REQUIRE((f.IntValue & 0xC0000000u) == (before & 0xC0000000u));
    });
}

// ---- a card on an in-memory device -------------------------------------------------------------

struct Card {
    std::unique_ptr<LooperDisk> disk;
    // Not owned: the device belongs to disk, so this pointer must not be used after disk is
    // destroyed. It lets the harness plant sectors and count writes behind the disk's back.
    FakeSectorDevice* dev;
};

// The result is a card whose sectors may be valid, damaged or random. Planting goes through peek
// and poke on the device, so the content need not be something LooperDisk would write itself.
Card makeCard(FuzzedDataProvider& in) {
    // Mostly devices large enough for a partition; sometimes one that ends too early.
    std::int64_t size;
    // One value in eight selects the small device, which may be empty or end inside the partition
    // area. Sizes are in bytes and need not be multiples of 512.
    if (in.ConsumeIntegralInRange<int>(0, 7) == 0)
        size = in.ConsumeIntegralInRange<std::int64_t>(0, std::int64_t(PARTITION_START + 4096) * 512);
    else
        size = std::int64_t(PARTITION_START) * 512 +
               in.ConsumeIntegralInRange<std::int64_t>(0, std::int64_t(1) << 40);
    auto owned = std::make_unique<FakeSectorDevice>(size);
    // The raw pointer has to be taken before ownership moves into the LooperDisk.
    FakeSectorDevice* dev = owned.get();
    Card card{std::make_unique<LooperDisk>(std::move(owned)), dev};

    // These are sector numbers, not byte offsets.
    const std::uint64_t sbAt = PARTITION_START, infoAt = PARTITION_START + SECTOR_SLOT_INFO_OFFSET;
    std::vector<std::uint64_t> headerAt;

    if (in.ConsumeBool()) {
        // A real layout, then damage.
        const auto slots = in.ConsumeIntegralInRange<std::uint32_t>(0, 8);
        const auto mb = in.ConsumeIntegralInRange<std::uint32_t>(0, 400);
        // Laying out the card writes to the device, so writing is switched on here. The setting is
        // replaced by a fuzzed one at the end of the function.
        dev->setSafeToWrite(true);
        expected([&] {
            // The steps have to be pulled until next() gives nothing, or the layout would stop
            // partway. A refusal, for instance of a size that does not fit, leaves the card as it
            // is at that point.
            auto steps = formatDisk(*card.disk, mb, slots, in.ConsumeIntegral<std::uint32_t>());
            while (steps.next()) {
            }
        });
        // One MiB is 2048 sectors. With mb = 100, slot 2 has its header at 2048 + 2 * 100 * 2048 =
        // 411648 sectors past the partition start. With mb = 0 all headers fall on the same
        // sector.
        for (std::uint32_t i = 0; i < slots; ++i)
            headerAt.push_back(PARTITION_START + 2048 + std::uint64_t(i) * mb * 2048);
        // Recorded loops, as loading leaves them, so base extents, reads and writes are reached.
        for (std::uint64_t at : headerAt) {
            if (!in.ConsumeBool()) continue;
            NamedItems h = parseSlotHeaderBlock(dev->peek(at));
            h["Multiplier"] = in.ConsumeIntegralInRange<std::uint32_t>(0, 8);
            for (int loop = 0; loop < 2; ++loop) {
                // This is a reference into h, so both loops are edited in place before h is turned
                // back into a sector.
                NamedItems& l = h.rec("Loop").at(loop).rec();
                l["Length"] = in.ConsumeIntegralInRange<std::uint32_t>(0, 1u << 20);
                l["BasePosition"] = in.ConsumeIntegralInRange<std::uint32_t>(0, 4);
            }
            // The conversion computes a fresh checksum, so these edited headers are still well
            // formed before the damage below.
            dev->poke(at, convertSlotHeaderToData(h));
        }
        const int damage = in.ConsumeIntegralInRange<int>(0, 12);
        for (int d = 0; d < damage; ++d) {
            // Zero is the superblock, 1 the slot info and the next values the headers; the value
            // left over falls back to the superblock. With 8 headers, 2 to 9 pick headers and 10
            // the superblock. With none, 2 is the superblock.
            const int which = in.ConsumeIntegralInRange<int>(0, 2 + int(headerAt.size()));
            const std::uint64_t at = which == 0                         ? sbAt
                                     : which == 1                       ? infoAt
                                     : which - 2 < int(headerAt.size()) ? headerAt[std::size_t(which - 2)]
                                                                        : sbAt;
            Bytes s = dev->peek(at);
            const auto off = in.ConsumeIntegralInRange<std::size_t>(0, 511);
            // Field-sized changes reach the interesting values (sizes, positions, multipliers).
            if (in.ConsumeBool() && off <= 508)
                writeBE32(s.data() + off, in.ConsumeIntegral<std::uint32_t>());
            else
                s[off] = in.ConsumeIntegral<std::uint8_t>();
            // A repaired checksum lets the damaged fields reach the checks behind it; an
            // unrepaired one exercises the checksum test itself.
            if (in.ConsumeBool()) fixChecksum(s);
            dev->poke(at, s);
        }
    } else {
        // Raw blocks.
        Bytes sb = sector(in), info = sector(in);
        // Random bytes would hardly ever carry the right signature and version, so half the inputs
        // get them. This comes before the checksum is fixed, since it changes covered bytes.
        if (in.ConsumeBool()) {
            std::memcpy(sb.data(), "VRD1", 4);
            writeBE32(sb.data() + 16, DISK_FORMAT_VERSION);
        }
        if (in.ConsumeBool()) fixChecksum(sb);
        if (in.ConsumeBool()) fixChecksum(info);
        dev->poke(sbAt, sb);
        dev->poke(infoAt, info);
        // Entry k holds its size at 4 + 8k and its first sector at 8 + 8k, so for k = 1 these are
        // offsets 12 and 16. A header is planted wherever the entry points, even if that is
        // another entry's place or the slot info itself.
        for (std::size_t k = 0; k < 4; ++k) {
            const std::uint32_t first = readBE32(info.data() + 8 + 8 * k);
            Bytes h = sector(in);
            if (in.ConsumeBool()) { // agree with the pointer, so header writes are allowed
                writeBE32(h.data() + 4, readBE32(info.data() + 4 + 8 * k));
                writeBE32(h.data() + 8, first);
            }
            dev->poke(PARTITION_START + first, h);
        }
    }
    // From here on the operations may meet a device that refuses writes. Clearing the write log
    // drops the layout's own writes.
    dev->setSafeToWrite(in.ConsumeBool());
    dev->clearWrites();
    return card;
}

// An empty result is allowed and ends the check. Otherwise the six layers must follow one another
// without gaps, starting at a fixed offset from the slot's own header. The function may throw the
// library's exceptions, so it is called inside expected().
void checkLayers(LooperDisk& disk, std::size_t slot, std::optional<std::uint32_t> multiplier) {
    const std::vector<Layer> layers = disk.getLayerStartAddresses(slot, multiplier);
    if (layers.empty()) return;
    REQUIRE(layers.size() == 6);
    const NamedItems h = disk.getSlotHeader(slot);
    const std::uint64_t first = h.u32("ThisAddress"), mb = h.u32("MBLength");
    REQUIRE(layers[0].start == first + SECTOR_SLOT_LAYER_OFFSET);
    for (std::size_t i = 1; i < 6; ++i)
        REQUIRE(layers[i].start == layers[i - 1].start + layers[i - 1].sizeMB * 2048);
    // All six layers stay inside the slot.
    REQUIRE(layers[5].start + layers[5].sizeMB * 2048 <= first + mb * 2048);
}

// All operations share one disk, so each sees what earlier ones wrote or cached. Every operation
// has its own expected() call, which lets the sequence go on after a refusal.
void operate(FuzzedDataProvider& in, Card& card) {
    LooperDisk& disk = *card.disk;
    expected([&] { disk.isFormatted(); });
    const int ops = in.ConsumeIntegralInRange<int>(1, 8);
    // The loop stops when the input is used up, because an empty provider returns the lowest value
    // of each range and would only repeat operation 0.
    for (int i = 0; i < ops && in.remaining_bytes() > 0; ++i) {
        // The range is independent of the card's slot count, so slots that do not exist are asked
        // for too.
        const std::size_t slot = in.ConsumeIntegralInRange<std::size_t>(0, 4);
        switch (in.ConsumeIntegralInRange<int>(0, 9)) {
        case 0:
            expected([&] {
                disk.getSlotsInfo();
                disk.getVersionNum();
                disk.getSlotHeader(slot);
            });
            break;
        case 1: {
            std::optional<std::uint32_t> m;
            if (in.ConsumeBool()) m = in.ConsumeIntegral<std::uint32_t>();
            expected([&] { checkLayers(disk, slot, m); });
            break;
        }
        case 2: {
            const int loop = in.ConsumeIntegralInRange<int>(0, 3);
            expected([&] {
                const auto extent = disk.getBaseAddress(slot, loop);
                // Loops 0 and 3 must be refused by an exception; getting this far with one of them
                // is a failure.
                REQUIRE(loop == 1 || loop == 2);
                if (extent) {
                    const auto layers = disk.getLayerStartAddresses(slot);
                    REQUIRE(!layers.empty());
                    bool found = false;
                    // The six layers split into three per loop: indexes 0 to 2 for loop 1 and 3 to
                    // 5 for loop 2. The extent must match one of them in both start and capacity,
                    // counted in sectors.
                    for (std::size_t k = std::size_t(3 * (loop - 1)); k < std::size_t(3 * loop); ++k)
                        found = found || (layers[k].start == extent->start &&
                                          layers[k].sizeMB * 2048 == extent->capacity);
                    REQUIRE(found);
                }
            });
            break;
        }
        case 3: {
            const int loop = in.ConsumeIntegralInRange<int>(1, 2);
            const auto chunk = in.ConsumeIntegralInRange<std::uint64_t>(1, 4096);
            // The reader is often dropped before its end, which also tests abandoning a read
            // halfway. With 0 it is created but never advanced.
            const int take = in.ConsumeIntegralInRange<int>(0, 3);
            expected([&] {
                const auto extent = disk.getBaseAddress(slot, loop);
                auto reader = disk.getBaseReadIterator(slot, loop, chunk);
                std::uint64_t total = 0;
                for (int t = 0; t < take; ++t) {
                    auto c = reader.next();
                    if (!c) break;
                    // A loop without a base extent must yield no data at all.
                    REQUIRE(extent.has_value());
                    REQUIRE(!c->empty() && c->size() % 512 == 0 && c->size() <= chunk * 512);
                    total += c->size() / 512;
                    // Chunks are whole sectors, and their running total may not pass the recorded
                    // length.
                    REQUIRE(total <= extent->length);
                }
            });
            break;
        }
        case 4: {
            const int loop = in.ConsumeIntegralInRange<int>(1, 2);
            std::vector<std::size_t> sizes(in.ConsumeIntegralInRange<std::size_t>(0, 4));
            // The sizes include 0 and values that are not multiples of 512, up to 33368 bytes.
            for (auto& s : sizes)
                s = in.ConsumeIntegralInRange<std::size_t>(0, 64 * 512 + 600);
            const std::size_t before = card.dev->writes.size();
            std::vector<std::uint64_t> progress;
            const bool ok = expected([&] {
                // The sizes are passed by value so that the coroutine keeps its own copy while it
                // is suspended.
                auto source = [](std::vector<std::size_t> sz) -> Generator<Bytes> {
                    for (std::size_t n : sz)
                        co_yield Bytes(n, 0x5A);
                };
                for (std::uint64_t p : disk.doBaseWriteWithIterator(slot, loop, source(sizes)))
                    progress.push_back(p);
            });
            const std::size_t written = card.dev->writes.size() - before;
            // Each source chunk may cause at most one device write; this holds for refused runs as
            // well.
            REQUIRE(written <= sizes.size());
            if (ok) {
                // A finished run must report progress at least once, and the last value is the
                // byte total of the chunks written. Two chunks of 512 and 1024 give 1536; an empty
                // source gives 0.
                REQUIRE(!progress.empty());
                std::uint64_t bytes = 0;
                for (std::size_t k = 0; k < written; ++k)
                    bytes += sizes[k];
                REQUIRE(progress.back() == bytes);
            }
            break;
        }
        case 5: {
            const bool changeSize = in.ConsumeBool();
            expected([&] {
                NamedItems h = disk.getSlotHeader(slot);
                // The XOR always changes the value, by one: 100 becomes 101 and 101 becomes 100.
                if (changeSize) h["MBLength"] = h.u32("MBLength") ^ 1u;
                h["SlotName"] = bytesOf("fuzz");
                const std::size_t before = card.dev->writes.size();
                try {
                    disk.writeSlotHeader(slot, h);
                } catch (const diskio::ContractError&) {
                    // The exception is passed on afterwards so that expected() still treats it as
                    // a refusal.
                    REQUIRE(card.dev->writes.size() == before); // refused: nothing written
                    throw;
                }
                // Reached only when the write went through, which must not happen with a changed
                // slot size.
                REQUIRE(!changeSize);
            });
            break;
        }
        case 6: {
            // Names can be longer than the 16-byte field. A refusal is accepted; otherwise the
            // stored bytes must be the name cut or zero-padded to 16, so AB is followed by 14
            // zeros.
            const std::string name = in.ConsumeRandomLengthString(24);
            expected([&] {
                disk.setLooperName(name);
                Bytes want = bytesOf(name);
                want.resize(16, 0);
                REQUIRE(disk.getSuperBlock().bytes("LooperName") == want);
            });
            break;
        }
        case 7: {
            const auto n = in.ConsumeIntegralInRange<std::uint64_t>(0, 64);
            expected([&] {
                const std::uint64_t mb = disk.getSlotSizeInMB(n);
                // Zero slots must be refused, not answered with a number.
                REQUIRE(n > 0);
                const std::int64_t size = disk.device().getSize();
                // A result of 0 is exempt, since a small device may not even hold the fixed part.
                // For 2 slots of 100 MB the sum is 133120 + 409600 = 542720 sectors, which must
                // fit on the device.
                REQUIRE(mb == 0 || (133120 + mb * n * 2048) * 512 <= std::uint64_t(size));
            });
            break;
        }
        case 8: {
            const auto n = in.ConsumeIntegralInRange<std::uint32_t>(1, 63);
            expected([&] {
                int last = 0;
                // Formatting must report 1, 2, 3 and so on up to n without gaps; format(3) gives
                // exactly 1, 2, 3. Later operations then work on the new layout.
                for (int c : disk.format(n)) {
                    REQUIRE(c == last + 1);
                    last = c;
                }
                REQUIRE(last == int(n));
            });
            break;
        }
        case 9: {
            const auto channel = in.ConsumeIntegral<std::uint32_t>();
            expected([&] {
                NamedItems sb = disk.getSuperBlock();
                sb["MIDIChannel"] = channel;
                disk.writeSuperBlock(sb);
                // The channel can be any 32-bit value. If the write is accepted, it must read back
                // unchanged, with no clamping or truncation.
                REQUIRE(disk.getSuperBlock().u32("MIDIChannel") == channel);
            });
            break;
        }
        }
    }
    // Closing comes last and may itself fail in an expected way; the raw device pointer is not
    // used after it.
    expected([&] { disk.closeDisk(); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A static initializer runs once per process, so the log sink is silenced a single time and
    // not for each input.
    static const bool quiet = [] {
        diskio::setLogSink([](const std::string&) {});
        return true;
    }();
    (void)quiet;
    // The meaning of an input depends on the order of the Consume calls. Adding, removing or
    // moving one changes what saved corpus files exercise.
    FuzzedDataProvider in(data, size);
    if (in.ConsumeBool()) {
        fuzzSector(in);
    } else {
        Card card = makeCard(in);
        operate(in, card);
    }
    return 0;
}
