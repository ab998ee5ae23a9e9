#include "LoopWriter.h"

#include "CardAccess.h"
#include "CardRules.h"
#include "DiskErrors.h"
#include "Feedback.h"
#include "Log.h"
#include "LooperDisk.h"
#include "LooperFormatConstants.h"
#include "LooperHW.h"
#include "Preset.h"

#include <QCryptographicHash>

#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr std::uint64_t FRAMES_PER_SECTOR = LooperFormatConstants::SECTOR_SIZE / 8;
// Sectors per read while verifying: 1 MiB at a time.
constexpr std::uint64_t VERIFY_CHUNK_SECTORS = 2048;

// Sectors of one chunk of stereo card samples after the sector rule: a remainder of more than half a
// sector is filled up, one of half a sector or less is cut.
std::uint64_t sectorsOfChunk(std::int64_t frames) {
    const std::uint64_t whole = std::uint64_t(frames) / FRAMES_PER_SECTOR;
    const std::uint64_t rest = std::uint64_t(frames) % FRAMES_PER_SECTOR;
    return whole + (rest > FRAMES_PER_SECTOR / 2 ? 1 : 0);
}

void addBytes(QCryptographicHash& hash, const std::uint8_t* data, std::uint64_t size) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
#else
    hash.addData(reinterpret_cast<const char*>(data), int(size));
#endif
}

// The preset's state that a write changes, to be put back after a failure.
struct PresetState {
    std::optional<NamedItems> slotData;
    bool audioRec;
    std::array<bool, 2> loopRec;
    std::array<std::uint32_t, 2> absMaxVal;

    explicit PresetState(const Preset& p)
        : slotData(p.slotData), audioRec(p.audioRec), loopRec(p.loopRec), absMaxVal(p.absMaxVal) {}
    void restore(Preset& p) const {
        p.slotData = slotData;
        p.audioRec = audioRec;
        p.loopRec = loopRec;
        p.absMaxVal = absMaxVal;
    }
};

// Passes the chunks on, hashing them and counting their bytes.
Generator<Bytes> observed(Generator<Bytes> source, QCryptographicHash& hash, std::uint64_t& bytes,
                          const std::function<void(ByteView)>& onChunk) {
    while (auto chunk = source.next()) {
        addBytes(hash, chunk->data(), chunk->size());
        bytes += chunk->size();
        if (onChunk) onChunk(*chunk);
        co_yield std::move(*chunk);
    }
}

} // namespace

LoopWriter::LoopWriter(LooperHW& looper, int slot, int loopIndex)
    : looper_(looper), slot_(slot), index_(loopIndex) {
    if (loopIndex != 0 && loopIndex != 1)
        throw diskio::ContractError("Loop index must be 0 or 1, not " + std::to_string(loopIndex));
    if (slot < 0 || std::size_t(slot) >= looper.Presets.size())
        throw diskio::ContractError("There is no preset " + std::to_string(slot));
}

std::int64_t LoopWriter::capacityFrames() const {
    return cardrules::loopCapacity(cardrules::loopLimits(*looper_.Presets[std::size_t(slot_)]), index_ + 1);
}

bool LoopWriter::fits(std::uint64_t sectors) const {
    const std::int64_t capacity = capacityFrames();
    return capacity >= 0 && sectors <= std::uint64_t(capacity) / FRAMES_PER_SECTOR;
}

std::uint64_t LoopWriter::sectorsForFrames(std::int64_t frames, std::int64_t chunkFrames) {
    if (frames <= 0 || chunkFrames <= 0) return 0;
    return std::uint64_t(frames / chunkFrames) * sectorsOfChunk(chunkFrames) +
           sectorsOfChunk(frames % chunkFrames);
}

void LoopWriter::write(LoopAudio audio, const LoopWriteOptions& options) {
    using Kind = LoopWriteError::Kind;
    Preset& p = *looper_.Presets[std::size_t(slot_)];
    LooperDisk& disk = *looper_.looperData;
    ProgressReporter* progress = options.progress;
    const int loopNumber = index_ + 1;

    CardAccess::Exclusive hold(looper_.cardAccess);
    emit p.audioAboutToChange(index_);
    struct Changed {
        Preset& p;
        int index;
        ~Changed() { emit p.audioChanged(index); }
    } changed{p, index_};

    // 1. Everything that can be checked before the card is touched.
    if (!p.slotData) throw LoopWriteError(Kind::NotWritable, "the preset has no slot header");
    if (!fits(audio.sectors))
        throw LoopWriteError(
            Kind::TooLong, "the audio covers " + std::to_string(audio.sectors) + " sectors; the loop holds " +
                               std::to_string(capacityFrames() / std::int64_t(FRAMES_PER_SECTOR)));
    if (std::uint64_t(audio.length) / 128 > audio.sectors)
        throw diskio::ContractError("A loop's Length cannot count more samples than its audio holds");
    std::uint32_t first = 0;
    Bytes previous;
    // Where this loop's recorded audio lies on the card now, if it holds any: writing over it means the
    // previous header can no longer be put back as it was.
    std::optional<BaseExtent> oldBase;
    std::optional<BaseExtent> layer;
    try {
        if (!disk.device().SafeToWrite() && !disk.isFormatted())
            throw LoopWriteError(Kind::NotWritable, "the card is not open for writing");
        first = disk.getSlotHeaderSizeAndAddress(std::size_t(slot_)).u32("FirstSector");
        previous = disk.readRawSectors(first, 1);
        if (disk.getSlotHeader(std::size_t(slot_)).bits("Flags").get("AudioRec") != 0)
            oldBase = disk.getBaseAddress(std::size_t(slot_), loopNumber);
    } catch (const LoopWriteError&) {
        throw;
    } catch (const std::exception& e) {
        throw LoopWriteError(Kind::WriteFailed, e.what());
    }
    const PresetState before(p);
    std::optional<PresetState> interim;

    bool touched = false;
    // Bytes handed to the card so far (a failed chunk included: it may be partly written).
    std::uint64_t bytes = 0;
    auto fail = [&](Kind kind, const std::string& what) {
        if (!touched) {
            before.restore(p);
            throw LoopWriteError(kind, what);
        }
        const std::uint64_t sectorsTouched =
            (bytes + LooperFormatConstants::SECTOR_SIZE - 1) / LooperFormatConstants::SECTOR_SIZE;
        const bool oldAudioIntact = !oldBase || !layer || sectorsTouched == 0 ||
                                    layer->start + sectorsTouched <= oldBase->start ||
                                    oldBase->start + oldBase->length <= layer->start;
        try {
            if (oldAudioIntact || !interim) {
                before.restore(p);
                disk.writeRawSectors(first, previous);
                disk.flush();
            } else {
                // The loop's earlier audio is partly overwritten: the header keeps the loop empty, as the
                // first write of this operation left it, rather than claim the old audio.
                interim->restore(p);
                disk.writeSlotHeader(std::size_t(slot_), *p.slotData);
            }
        } catch (const std::exception& e) {
            if (oldAudioIntact || !interim) before.restore(p);
            diskio::logLine("Writing the header of preset " + std::to_string(slot_) +
                            " back failed: " + e.what());
            throw LoopWriteError(kind, what, true, false, e.what());
        }
        diskio::logLine(oldAudioIntact ? "The previous header of preset " + std::to_string(slot_) +
                                             " is back on the card"
                                       : "Loop " + std::to_string(loopNumber) + " of preset " +
                                             std::to_string(slot_) + " is left empty");
        LoopWriteError error(kind, what, true, true);
        error.loopEmptied = !oldAudioIntact && interim;
        throw error;
    };

    NamedItems& loop = p.slotData->rec("Loop").at(std::size_t(index_)).rec();
    try {
        // 2. The loop is not recorded, but its layer is named.
        p.loopRec[std::size_t(index_)] = false;
        p.audioRec = p.loopRec[std::size_t(1 - index_)];
        p.updateSlotData();
        loop["Length"] = 0u;
        loop["BasePosition"] = 1u;
        interim.emplace(p);
        touched = true;
        disk.writeSlotHeader(std::size_t(slot_), *p.slotData);
        layer = disk.getBaseLayer(std::size_t(slot_), loopNumber);
        if (!layer) throw diskio::ContractError("the header on the card names no layer for the loop");
    } catch (const std::exception& e) {
        fail(Kind::WriteFailed, e.what());
    }

    // 3. The audio, flushed and verified.
    QCryptographicHash written(QCryptographicHash::Sha1);
    try {
        if (progress) {
            progress->setLabel("Loading Audio Onto Looper...");
            progress->nextTask();
            progress->setRange(0, (long long)audio.sectors);
        }
        if (audio.length == 0) {
            // Less than one block of 128 frames: nothing would be read back from the card, so nothing is
            // written.
            if (progress) progress->setValue(0);
        } else {
            for (std::uint64_t v : disk.doBaseLayerWriteWithIterator(
                     std::size_t(slot_), loopNumber,
                     observed(std::move(audio.chunks), written, bytes, options.onChunk)))
                if (progress) progress->setValue((long long)v);
        }
        if (progress) progress->setLabel("Writing to the card...");
        const std::uint64_t sectors =
            (bytes + LooperFormatConstants::SECTOR_SIZE - 1) / LooperFormatConstants::SECTOR_SIZE;
        if (!options.verify) {
            disk.flush();
        } else {
            disk.dropCachedSectors(layer->start, sectors);
            if (progress) {
                progress->setLabel("Verifying Audio On Looper...");
                progress->nextTask();
                progress->setRange(0, (long long)sectors);
                if (sectors == 0) progress->setValue(0);
            }
            QCryptographicHash readBack(QCryptographicHash::Sha1);
            std::uint64_t left = bytes;
            for (std::uint64_t pos = 0; pos < sectors;) {
                const std::uint64_t n = std::min(VERIFY_CHUNK_SECTORS, sectors - pos);
                const Bytes chunk = disk.readRawSectors(layer->start + pos, n);
                const std::uint64_t take = std::min<std::uint64_t>(left, chunk.size());
                addBytes(readBack, chunk.data(), take);
                left -= take;
                pos += n;
                if (progress) progress->setValue((long long)pos);
            }
            if (readBack.result() != written.result()) {
                diskio::logLine("Verifying preset " + std::to_string(slot_) + " loop " +
                                std::to_string(loopNumber) +
                                ": the card holds other bytes than were written");
                fail(Kind::VerifyFailed, "the audio read back from the card differs from what was written");
            }
        }
    } catch (const LoopWriteError&) {
        throw;
    } catch (const DataTooLarge& e) {
        fail(Kind::TooLong, e.what());
    } catch (const std::exception& e) {
        fail(Kind::WriteFailed, e.what());
    }

    // 4. Only now does the header claim the audio.
    try {
        p.absMaxVal[std::size_t(index_)] = audio.absMaxVal;
        p.loopRec[std::size_t(index_)] = true;
        p.audioRec = true;
        p.updateSlotData();
        // Never more than the whole sectors that reached the card, should the source have ended early.
        const std::uint64_t wholeSamples = bytes / LooperFormatConstants::SECTOR_SIZE * 128;
        loop["Length"] = std::uint32_t(std::min<std::uint64_t>(audio.length, wholeSamples));
        loop["BasePosition"] = 1u;
        disk.writeSlotHeader(std::size_t(slot_), *p.slotData);
    } catch (const std::exception& e) {
        fail(Kind::WriteFailed, e.what());
    }
}
