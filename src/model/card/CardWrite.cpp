/*
 * Changes preset headers, loop audio and the superblock so that a header claims new audio only
 * once that audio is on the card. A write takes the card exclusively, compares the block it
 * replaces with the bytes kept in known_, and hands the old state to seam_ and observer_ before
 * touching anything. It then writes, syncs and records the new bytes in known_. For audio, write()
 * puts down an interim header with the affected loops empty, then the audio, then the final
 * header, and puts a fitting header back when a step fails.
 */
#include "CardWrite.h"

#include "CardAccess.h"
#include "CardFacts.h"
#include "DiskErrors.h"
#include "DiskSectorLayout.h"
#include "Feedback.h"
#include "Log.h"
#include "LooperDisk.h"
#include "LooperFormatConstants.h"
#include "LooperHW.h"
#include "StreamDigest.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

using namespace LooperFormatConstants;
using cardwrite::WriteError;
using Kind = OperationError::Kind;

namespace cardwrite {

// A negative number stands for the superblock, which belongs to no preset; the same number is kept
// in slot for the caller.
ChangedElsewhere::ChangedElsewhere(int s)
    : OperationError(
          Kind::Refused,
          s < 0 ? QCoreApplication::translate(
                      "CardWrite", "the looper's settings on the card were changed by another program or "
                                   "by the looper since they were read here; nothing was written")
                : QCoreApplication::translate(
                      "CardWrite", "preset %1 was changed on the card by another program or by the "
                                   "looper since it was read here; nothing was written")
                      .arg(s),
          QCoreApplication::translate("CardWrite", "Preset Changed Elsewhere")),
      slot(s) {}

} // namespace cardwrite

namespace {

// Sectors read at a time while verifying: 1 MiB.
constexpr std::uint64_t VERIFY_CHUNK_SECTORS = 2048;

// An OperationError has its message as a QString already, so it is taken from there without a trip
// through the local 8-bit encoding.
QString textOf(const std::exception& e) {
    if (const auto* op = dynamic_cast<const OperationError*>(&e)) return op->text;
    return QString::fromLocal8Bit(e.what());
}

// A failure of the audio's source (a file being read), told apart from the card's own failures.
class SourceFailed : public OperationError {
  public:
    using OperationError::OperationError;
};

// Passes the chunks on, hashing them and counting their bytes; a failing source becomes SourceFailed, and so
// does one that gives more than its declared bytes (nothing past them reaches the card).
Generator<Bytes> observed(Generator<Bytes> source, StreamDigest& digest, std::uint64_t limit,
                          const std::function<void(ByteView)>& onChunk) {
    // This is a coroutine that keeps references to digest and onChunk, so both must outlive the
    // generator. write() keeps the digest in the scope around the loop that drains it.
    for (;;) {
        std::optional<Bytes> chunk;
        try {
            // Only the pull from the source is inside the try. An exception from onChunk, or from
            // the side that writes the chunks, is therefore not taken for a failure of the source.
            chunk = source.next();
        } catch (const std::exception& e) {
            throw SourceFailed(OperationError::kindOf(e, Kind::Conversion), textOf(e));
        }
        if (!chunk) break;
        // The subtraction cannot wrap, because a chunk that would pass the limit is refused before
        // it is added. With a limit of 1024 and 512 bytes so far, a chunk of 512 passes and one of
        // 513 is refused.
        if (chunk->size() > limit - digest.bytes())
            throw SourceFailed(
                Kind::Conversion,
                QCoreApplication::translate("CardWrite", "the audio holds more than the %1 bytes it declared")
                    .arg(limit));
        // Hashing and the callback come before the yield, since the yield moves the bytes away.
        // The digest's count therefore includes a chunk that has been handed on but may not be on
        // the card yet.
        digest.add(*chunk);
        if (onChunk) onChunk(*chunk);
        co_yield std::move(*chunk);
    }
}

// Returns a reference into the header passed in, so an assignment through it changes that header.
NamedItems& loopOf(NamedItems& h, int index) {
    return h.rec("Loop").at(index).rec();
}

// Where one run of audio goes: a loop's layer, or sectors written back as they were (loop 0).
struct Target {
    // Counted from 1, unlike the index of cardwrite::Loop, which is 0 or 1. The value 0 is free
    // for raw sectors.
    int loop = 0;
    BaseExtent layer; // start and capacity
    const cardwrite::Audio* audio = nullptr;
};

// A slot as the write finds it, checked, with what it will write.
struct Prepared {
    // Points into the caller's vector, as the audio pointers of the targets do, so the plan is
    // valid only while write() runs.
    const cardwrite::Slot* change = nullptr;
    std::uint64_t sector = 0; // the header's partition sector
    Bytes previous;           // the header sector as the card holds it
    Bytes interim;            // the header with the written loops empty
    Bytes final;              // the header the slot ends with
    // Where each run of audio goes: the loops in change->loops, then change->raw.
    std::vector<Target> targets;
    // The sectors that the loops of the previous header held (start, count).
    std::vector<std::pair<std::uint64_t, std::uint64_t>> oldAudio;
};

// Ranges are half open: 50 sectors from 100 and 10 sectors from 150 touch but do not overlap. An
// empty range overlaps nothing, so a target that has received no bytes does not count as having
// damaged old audio.
bool overlaps(std::uint64_t a, std::uint64_t na, std::uint64_t b, std::uint64_t nb) {
    return na > 0 && nb > 0 && a < b + nb && b < a + na;
}

// An empty label means that this step is not announced as a task of its own; the range then stays
// as it was.
void report(ProgressReporter* progress, const QString& label, std::uint64_t sectors) {
    if (!progress || label.isEmpty()) return;
    progress->setLabel(label);
    progress->nextTask();
    progress->setRange(0, (long long)sectors);
}

} // namespace

CardWrite::CardWrite(LooperHW& looper) : looper_(looper) {}

CardWrite::Group::Group(CardWrite& write, cardwrite::Description what) : write_(write) {
    // Only the outermost group reaches the observer, and with its own description; the description
    // of a nested group is not used.
    if (write_.groupDepth_++ == 0 && write_.observer_) write_.observer_->groupBegins(what);
}

CardWrite::Group::~Group() {
    if (--write_.groupDepth_ == 0 && write_.observer_) {
        // An exception that leaves a destructor ends the program, so a failing observer is logged
        // here instead.
        try {
            write_.observer_->groupEnds();
        } catch (const std::exception& e) {
            diskio::logLine(std::string("Finishing a change in the card's history failed: ") + e.what());
        }
    }
}

// Called before the first sector is written. Exceptions are let through on purpose of the order:
// if the old state cannot be kept, the write stops with the card unchanged.
void CardWrite::replacing(const cardwrite::Replaced& replaced, const cardwrite::Description& what) {
    if (seam_) seam_(replaced);
    if (observer_) observer_->replacing(replaced, what);
}

void CardWrite::written(const cardwrite::Left& left, bool complete) {
    if (!observer_) return;
    // What a write left is kept after the card has it: failing to keep it takes nothing from the card.
    try {
        observer_->written(left, complete);
    } catch (const std::exception& e) {
        diskio::logLine(std::string("Keeping what a change left in the card's history failed: ") + e.what());
    }
}

void CardWrite::remember(std::uint64_t sector, Bytes bytes) {
    // A fresh read settles what the sector holds, so an alternative left by a failed write is
    // dropped.
    known_[sector] = Known{std::move(bytes), std::nullopt};
}

void CardWrite::rememberHeader(int slot, Bytes bytes) {
    // known_ is keyed by sector and not by slot, which lets headers and the superblock share one
    // map.
    const std::uint64_t sector =
        looper_.looperData->getSlotHeaderSizeAndAddress(std::size_t(slot)).u32("FirstSector");
    remember(sector, std::move(bytes));
}

bool CardWrite::matches(std::uint64_t sector, const Bytes& onCard) const {
    const auto it = known_.find(sector);
    // A block this model never read is not compared (nothing of it is shown or kept).
    if (it == known_.end()) return true;
    // After a failed write the sector may hold the old bytes or the attempted ones, and either
    // counts as unchanged by others.
    return onCard == it->second.bytes || (it->second.orElse && onCard == *it->second.orElse);
}

void CardWrite::knowWritten(std::uint64_t sector, const Bytes& bytes) {
    known_[sector] = Known{bytes, std::nullopt};
}

void CardWrite::knowUncertain(std::uint64_t sector, const Bytes& attempted) {
    auto it = known_.find(sector);
    if (it == known_.end()) return;
    // The earlier bytes stay and the attempted ones are added beside them, since a failed write
    // may or may not have reached the card. Without this, the next write could blame another
    // program for our own bytes. A sector that was never read stays unknown and so still matches.
    it->second.orElse = attempted;
}

std::optional<OperationError> CardWrite::takeFailure() {
    std::optional<OperationError> f = std::move(failure_);
    // Moving out of an optional leaves it engaged, so without the reset the next call would return
    // an emptied error as if it were new.
    failure_.reset();
    return f;
}

void CardWrite::noteFailure(const OperationError& error) {
    // The first failure is kept until it is taken; later ones in the same sequence are often its
    // consequences and are dropped.
    if (!failure_) failure_ = error;
}

void CardWrite::requireWritable() {
    LooperDisk& disk = *looper_.looperData;
    bool open = false;
    try {
        // Either condition is enough, and isFormatted() is asked only when the device does not
        // already report itself writable.
        open = disk.device().SafeToWrite() || disk.isFormatted();
    } catch (const std::exception& e) {
        throw OperationError(
            OperationError::kindOf(e),
            QCoreApplication::translate("CardWrite", "the card cannot be read: %1; nothing was written")
                .arg(textOf(e)));
    }
    if (!open)
        throw OperationError(Kind::Refused,
                             QCoreApplication::translate(
                                 "CardWrite", "the card is not open for writing; nothing was written"));
}

void CardWrite::writeHeader(int slot, const NamedItems& header, const cardwrite::Description& what) {
    LooperDisk& disk = *looper_.looperData;
    // Held from before the read to after the sync, so no background chunk runs between the
    // comparison and the write.
    CardAccess::Exclusive hold(looper_.cardAccess);
    requireWritable();
    LooperDisk::HeaderBlock block;
    Bytes data;
    try {
        block = disk.readSlotHeaderBlock(std::size_t(slot));
        // The new header is converted to bytes before anything is written, so one that cannot be
        // converted is refused with the card unchanged.
        data = DiskSectorLayout::convertSlotHeaderToData(header);
    } catch (const std::exception& e) {
        throw OperationError(OperationError::kindOf(e, Kind::Refused),
                             QCoreApplication::translate(
                                 "CardWrite", "cannot read the header of preset %1: %2; nothing was written")
                                 .arg(slot)
                                 .arg(textOf(e)));
    }
    // The header must be this slot's: its address and size as the card has them.
    NamedItems current;
    try {
        current = DiskSectorLayout::parseSlotHeaderBlock(block.bytes);
    } catch (const std::exception& e) {
        throw OperationError(
            OperationError::kindOf(e, Kind::Refused),
            QCoreApplication::translate(
                "CardWrite", "the header of preset %1 on the card is damaged: %2; nothing was written")
                .arg(slot)
                .arg(textOf(e)));
    }
    // Three things must agree: the address in the new header, the address in the header on the
    // card, and the sector the slot was found at. The size must also be the same, so that a header
    // taken from another slot cannot be stored here without being adapted.
    if (header.u32("ThisAddress") != block.sector || current.u32("ThisAddress") != block.sector ||
        header.u32("MBLength") != current.u32("MBLength"))
        throw diskio::ContractError("Slot header does not match slot " + std::to_string(slot) +
                                    " on the card");
    // Compared only after the header on the card has been parsed, so a damaged header is reported
    // as damaged and not as changed by another program.
    if (!matches(block.sector, block.bytes)) throw cardwrite::ChangedElsewhere(slot);
    cardwrite::Replaced r;
    r.headers.push_back({slot, block.sector, block.bytes});
    replacing(r, what);
    cardwrite::Left left;
    try {
        disk.writeRawSectors(block.sector, data);
        disk.sync();
    } catch (const std::exception& e) {
        // What the sector holds now is uncertain, so left stays empty and the observer hears only
        // that the change is incomplete.
        knowUncertain(block.sector, data);
        written(left, false);
        throw OperationError(OperationError::kindOf(e), textOf(e));
    }
    knowWritten(block.sector, data);
    left.headers.push_back({slot, block.sector, data});
    written(left, true);
}

// Follows the same order as writeHeader: hold, check, read and convert, compare, hand over, write.
// There is no address to check, because the superblock has one fixed sector.
void CardWrite::writeSuperBlock(const NamedItems& superBlock, const cardwrite::Description& what) {
    LooperDisk& disk = *looper_.looperData;
    CardAccess::Exclusive hold(looper_.cardAccess);
    requireWritable();
    Bytes before, data;
    try {
        before = disk.readRawSectors(SECTOR_SUPERBLOCK_OFFSET, 1);
        data = DiskSectorLayout::convertSuperBlockToData(superBlock);
    } catch (const std::exception& e) {
        throw OperationError(
            OperationError::kindOf(e, Kind::Refused),
            QCoreApplication::translate("CardWrite", "cannot read the superblock: %1; nothing was written")
                .arg(textOf(e)));
    }
    // The comparison covers the whole sector, so a change to a setting other than the ones being
    // written is enough to refuse.
    if (!matches(SECTOR_SUPERBLOCK_OFFSET, before)) throw cardwrite::ChangedElsewhere(-1);
    cardwrite::Replaced r;
    r.superBlock = before;
    replacing(r, what);
    cardwrite::Left left;
    diskio::logf("Writing superblock to %08x", unsigned(SECTOR_SUPERBLOCK_OFFSET));
    diskio::logLine(superBlock.toString());
    try {
        disk.writeRawSectors(SECTOR_SUPERBLOCK_OFFSET, data);
        disk.sync();
    } catch (const std::exception& e) {
        // Both the old and the attempted superblock are accepted at the next comparison, so the
        // user can try again.
        knowUncertain(SECTOR_SUPERBLOCK_OFFSET, data);
        written(left, false);
        throw OperationError(OperationError::kindOf(e), textOf(e));
    }
    knowWritten(SECTOR_SUPERBLOCK_OFFSET, data);
    left.superBlock = data;
    written(left, true);
}

// Builds the header that stands on the card while audio is being written. Loops about to be
// written get Length 0, and the recorded flag, which the two loops share, stays set only for a
// loop that is kept. Writing loop 1 beside a recorded loop 2 leaves the flag at 1; writing both
// makes it 0.
NamedItems CardWrite::interimHeader(const cardwrite::Slot& change) {
    NamedItems interim = change.header;
    std::array<bool, 2> writing{false, false};
    for (const cardwrite::Loop& l : change.loops) {
        writing[std::size_t(l.index)] = true;
        loopOf(interim, l.index)["Length"] = 0u;
    }
    bool keptRecorded = false;
    for (int i = 0; i < 2; ++i)
        if (!writing[std::size_t(i)] && cardfacts::loopRecorded(change.header, i)) keptRecorded = true;
    // Sectors written back as they were may lie under any loop: no loop is claimed while they are written.
    if (!change.raw.empty()) keptRecorded = false;
    interim.bits("Flags").set("AudioRec", keptRecorded ? 1 : 0);
    return interim;
}

// The slots are all checked before the first one is written, so a refusal for the last slot leaves
// the first untouched. Once writing has begun there is no such guarantee across slots: those
// already finished keep their new content and are listed in the error's completed. An empty list
// writes nothing, but the observer is still called.
void CardWrite::write(const std::vector<cardwrite::Slot>& changes, const cardwrite::Options& options) {
    LooperDisk& disk = *looper_.looperData;
    ProgressReporter* progress = options.progress;
    CardAccess::Exclusive hold(looper_.cardAccess);

    // 1. Everything that can be checked before the card is touched.
    requireWritable();
    std::vector<Prepared> plan;
    for (const cardwrite::Slot& change : changes) {
        Prepared p;
        p.change = &change;
        const QString preset = QCoreApplication::translate("CardWrite", "preset %1").arg(change.slot);
        NamedItems current;
        try {
            const LooperDisk::HeaderBlock block = disk.readSlotHeaderBlock(std::size_t(change.slot));
            p.sector = block.sector;
            // These bytes serve three times: for the comparison with known_, for the observer, and
            // as the header to put back after a failure.
            p.previous = block.bytes;
            current = DiskSectorLayout::parseSlotHeaderBlock(p.previous);
        } catch (const std::exception& e) {
            throw OperationError(OperationError::kindOf(e, Kind::Refused),
                                 QCoreApplication::translate(
                                     "CardWrite", "cannot read the header of %1: %2; nothing was written")
                                     .arg(preset, textOf(e)));
        }
        const NamedItems& h = change.header;
        if (h.u32("ThisAddress") != p.sector || current.u32("ThisAddress") != p.sector ||
            h.u32("MBLength") != current.u32("MBLength"))
            throw diskio::ContractError("The header written to slot " + std::to_string(change.slot) +
                                        " is not that slot's");
        std::array<bool, 2> writing{false, false};
        for (const cardwrite::Loop& l : change.loops) {
            // Tests the range before using the index on the array, and refuses the same loop given
            // twice, since the second would overwrite the first.
            if ((l.index != 0 && l.index != 1) || writing[std::size_t(l.index)])
                throw diskio::ContractError("A loop is written once, as index 0 or 1");
            writing[std::size_t(l.index)] = true;
            if (!cardfacts::loopRecorded(h, l.index))
                throw diskio::ContractError(
                    "A loop whose audio is written must be recorded in its new header");
            const std::optional<BaseExtent> layer = LooperDisk::baseLayerOf(h, l.index + 1);
            if (!layer) throw diskio::ContractError("The new header names no layer for a loop it records");
            if (cardfacts::loopLength(h, l.index) / SAMPLES_PER_SECTOR > l.audio.sectors)
                throw diskio::ContractError("A loop's Length cannot count more samples than its audio holds");
            // Too much audio is something a user can bring about, so it is refused with a readable
            // message, while the mismatches around it are errors of the calling code.
            if (l.audio.sectors > layer->capacity)
                throw OperationError(Kind::Refused,
                                     QCoreApplication::translate(
                                         "CardWrite",
                                         "loop %1 of %2 needs %3 sectors; its layer holds %4; nothing was "
                                         "written")
                                         .arg(l.index + 1)
                                         .arg(preset)
                                         .arg(l.audio.sectors)
                                         .arg(layer->capacity));
            // The index becomes a loop number here, so index 0 is stored as loop 1.
            p.targets.push_back({l.index + 1, BaseExtent{layer->start, 0, layer->capacity}, &l.audio});
        }
        // Sectors written back as they were lie inside the slot, past its header's padding.
        const std::uint64_t slotEnd = p.sector + std::uint64_t(h.u32("MBLength")) * SECTORS_PER_MB;
        for (const cardwrite::RawRange& r : change.raw) {
            if (r.start < p.sector + SECTOR_SLOT_LAYER_OFFSET || r.start + r.audio.sectors > slotEnd)
                throw diskio::ContractError("Sectors written back must lie in the slot's layers");
            p.targets.push_back({0, BaseExtent{r.start, 0, r.audio.sectors}, &r.audio});
        }
        // A loop that is kept must not lie where anything is written.
        for (int i = 0; i < 2; ++i) {
            if (writing[std::size_t(i)] || !cardfacts::loopHoldsAudio(h, i)) continue;
            const std::optional<BaseExtent> kept = LooperDisk::baseLayerOf(h, i + 1);
            // Counts the sectors that the kept loop's Length covers, not its whole layer. The
            // unused rest of that layer may be written over.
            const std::uint64_t keptSectors = cardfacts::sectorsCoveringSamples(cardfacts::loopLength(h, i));
            // (Sectors written back as they were may be its own: the header claims it only once they are.)
            for (const Target& t : p.targets)
                if (t.loop > 0 && kept && overlaps(kept->start, keptSectors, t.layer.start, t.audio->sectors))
                    throw diskio::ContractError("A loop that is kept lies where another loop is written");
        }
        for (int i = 0; i < 2; ++i) {
            // Reads the header on the card and not the new one, because what matters after a
            // failure is which old audio has been overwritten.
            if (!cardfacts::loopHoldsAudio(current, i)) continue;
            if (const std::optional<BaseExtent> old = LooperDisk::baseLayerOf(current, i + 1))
                p.oldAudio.push_back(
                    {old->start, cardfacts::sectorsCoveringSamples(cardfacts::loopLength(current, i))});
        }
        try {
            // Both headers are converted now, so a failure to convert cannot occur halfway through
            // the writing.
            p.interim = DiskSectorLayout::convertSlotHeaderToData(interimHeader(change));
            p.final = DiskSectorLayout::convertSlotHeaderToData(h);
        } catch (const std::exception& e) {
            throw OperationError(Kind::Refused,
                                 QCoreApplication::translate(
                                     "CardWrite", "the new header of %1 cannot be written: %2; nothing "
                                                  "was written")
                                     .arg(preset, textOf(e)));
        }
        plan.push_back(std::move(p));
    }

    // 2. Nothing it replaces has changed since this model read it.
    for (const Prepared& p : plan)
        if (!matches(p.sector, p.previous)) throw cardwrite::ChangedElsewhere(p.change->slot);

    // 3. What it replaces, handed over before the first write.
    {
        cardwrite::Replaced r;
        for (const Prepared& p : plan) {
            r.headers.push_back({p.change->slot, p.sector, p.previous});
            // Tells whether a range touches sectors that held audio under the previous header, so
            // the observer can tell old audio from unused space.
            auto held = [&p](std::uint64_t start, std::uint64_t sectors) {
                for (const auto& [oldStart, oldSectors] : p.oldAudio)
                    if (overlaps(start, sectors, oldStart, oldSectors)) return true;
                return false;
            };
            // The last value marks ranges that will be written over. Those in keep are passed with
            // false: they are handed to the observer but are not targets of this write.
            for (const Target& t : p.targets)
                r.ranges.push_back({p.change->slot, t.loop, t.layer.start, t.audio->sectors,
                                    held(t.layer.start, t.audio->sectors), true});
            for (const auto& [start, sectors] : p.change->keep)
                r.ranges.push_back({p.change->slot, 0, start, sectors, held(start, sectors), false});
        }
        replacing(r, options.description);
    }

    // 4. Slot by slot.
    std::vector<int> completed;
    // Gathers only what is known to be on the card, so that it can be passed on after a failure
    // too.
    cardwrite::Left left;
    auto leaveHeader = [&left](int slot, std::uint64_t sector, const Bytes& bytes) {
        left.headers.push_back({slot, sector, bytes});
    };
    try {
        for (const Prepared& p : plan) {
            const int slot = p.change->slot;
            bool touched = false;
            // What has reached the card of each target (start, sectors), a failed chunk counted whole.
            std::vector<std::pair<std::uint64_t, std::uint64_t>> reached;

            int loopNumber = 0;
            // Ends in a throw on every path. Before that it puts a header on the card that is true
            // for what is there now, and fills in how far the operation got.
            auto fail = [&](Kind kind, const QString& cause) {
                WriteError error(kind, cause);
                error.slot = slot;
                error.loop = loopNumber;
                error.completed = completed;
                if (!touched) throw error;
                error.headerTouched = true;
                // The old header may return only if none of its audio was hit. With old audio in
                // sectors 5000 to 5099, a source that fails before its first chunk leaves it
                // intact; one chunk written at 5000 does not, and then the interim header with
                // empty loops goes back.
                bool oldIntact = true;
                for (const auto& [start, sectors] : reached)
                    for (const auto& [oldStart, oldSectors] : p.oldAudio)
                        if (overlaps(start, sectors, oldStart, oldSectors)) oldIntact = false;
                const Bytes& back = oldIntact ? p.previous : p.interim;
                try {
                    disk.writeRawSectors(p.sector, back);
                    disk.sync();
                    knowWritten(p.sector, back);
                } catch (const std::exception& e) {
                    // The card may now hold either header. The original cause stays the error's
                    // main text, the second failure is added beside it, and headerRestored is not
                    // set.
                    knowUncertain(p.sector, back);
                    diskio::logLine("Writing the header of preset " + std::to_string(slot) +
                                    " back failed: " + e.what());
                    error.restoreError = textOf(e);
                    throw error;
                }
                leaveHeader(slot, p.sector, back);
                diskio::logLine(
                    oldIntact
                        ? "The previous header of preset " + std::to_string(slot) + " is back on the card"
                        : "The loops being written to preset " + std::to_string(slot) + " are left empty");
                error.headerRestored = true;
                // Tells the caller that the previous recording is gone, although the header on the
                // card is consistent.
                error.loopsEmptied = !oldIntact;
                throw error;
            };

            // A header alone needs no header in between.
            if (!p.targets.empty()) {
                try {
                    // Set before the write, because a write that fails may still have changed the
                    // sector.
                    touched = true;
                    disk.writeRawSectors(p.sector, p.interim);
                    // The sync puts the interim header on the card before any audio. If the run is
                    // cut off during the audio, the loops then read as empty and not as half old,
                    // half new.
                    disk.sync();
                    knowWritten(p.sector, p.interim);
                } catch (const std::exception& e) {
                    knowUncertain(p.sector, p.interim);
                    // No audio has been written at this point, so reached is empty and the
                    // previous header goes back.
                    fail(OperationError::kindOf(e), textOf(e));
                }
            }

            for (const Target& target : p.targets) {
                const cardwrite::Audio& audio = *target.audio;
                const BaseExtent& layer = target.layer;
                loopNumber = target.loop;
                // Entered with zero sectors first, so a source that cannot be opened counts as
                // having damaged nothing. The count then grows in place.
                reached.push_back({layer.start, 0});
                std::uint64_t bytes = 0;
                try {
                    report(progress, audio.writeLabel, audio.sectors);
                    StreamDigest digest;
                    // Progress counts sectors: each chunk's offset as it goes, then all of them.
                    std::optional<std::uint64_t> shown;
                    auto show = [&](std::uint64_t v) {
                        // Skips a value equal to the last one shown. The optional starts empty, so
                        // a first value of 0 is still reported.
                        if (progress && shown != v) progress->setValue((long long)v);
                        shown = v;
                    };
                    // Audio of zero sectors does not open its source, and its digest is that of no
                    // bytes.
                    if (audio.sectors > 0) {
                        const std::uint64_t limit = audio.sectors * SECTOR_SIZE;
                        for (std::uint64_t v : disk.writeIntoLayer(
                                 layer, observed(audio.open(), digest, limit, audio.onChunk))) {
                            bytes = digest.bytes();
                            // Rounded up to whole sectors, since a sector written in part has lost
                            // its old content: 600 bytes count as 2 sectors of 512.
                            reached.back().second = cardfacts::sectorsCoveringBytes(bytes);
                            show(std::min(v, audio.sectors));
                        }
                        // Taken once more after the loop, because the source may have given bytes
                        // since the last value was yielded.
                        bytes = digest.bytes();
                        reached.back().second = cardfacts::sectorsCoveringBytes(bytes);
                    }
                    show(audio.sectors);
                    // Only too few bytes can show up here, as observed() has already refused too
                    // many. Without this check the header would claim sectors that still hold old
                    // content.
                    if (bytes != audio.sectors * SECTOR_SIZE)
                        throw SourceFailed(Kind::Conversion,
                                           QCoreApplication::translate(
                                               "CardWrite", "the audio gave %1 bytes, not the %2 of its %3 "
                                                            "sectors")
                                               .arg(bytes)
                                               .arg(audio.sectors * SECTOR_SIZE)
                                               .arg(audio.sectors));
                    // The source is read only once, while it is written, so a wrong digest is
                    // found after the audio is on the card. The header does not claim it yet, and
                    // fail() keeps it that way.
                    if (audio.digest && *audio.digest != digest.value())
                        throw SourceFailed(
                            Kind::Conversion,
                            QCoreApplication::translate(
                                "CardWrite", "the audio read for loop %1 is not what was set aside")
                                .arg(target.loop));
                    if (progress && !audio.flushLabel.isEmpty()) progress->setLabel(audio.flushLabel);
                    if (!options.verify) {
                        disk.sync();
                    } else {
                        // Cached copies go first, otherwise the comparison could be made against
                        // memory and not against the card.
                        disk.dropCachedSectors(layer.start, audio.sectors);
                        report(progress, audio.verifyLabel, audio.sectors);
                        if (progress && audio.sectors == 0) progress->setValue(0);
                        StreamDigest back;
                        Bytes buffer;
                        for (std::uint64_t pos = 0; pos < audio.sectors;) {
                            // The last piece may be shorter: 5000 sectors are read as 2048, 2048
                            // and 904.
                            const std::uint64_t n = std::min(VERIFY_CHUNK_SECTORS, audio.sectors - pos);
                            disk.readRawSectorsInto(layer.start + pos, n, buffer);
                            back.add(buffer);
                            pos += n;
                            if (progress) progress->setValue((long long)pos);
                        }
                        if (back.value() != digest.value()) {
                            diskio::logLine("Verifying preset " + std::to_string(slot) + " loop " +
                                            std::to_string(target.loop) +
                                            ": the card holds other bytes than were written");
                            // Thrown inside the try, and passed on unchanged by the first handler
                            // below.
                            fail(Kind::VerifyMismatch,
                                 QCoreApplication::translate(
                                     "CardWrite", "the audio read back from loop %1 of preset %2 differs "
                                                  "from what was written")
                                     .arg(target.loop)
                                     .arg(slot));
                        }
                    }
                    // Reached only after the checks on count and digest, and after the read-back
                    // when one was asked for.
                    left.ranges.push_back({slot, target.loop, layer.start, audio.sectors, digest.value()});
                } catch (const WriteError&) {
                    // Must come before the general handlers. This error has been through fail()
                    // already, and a second pass would write the header again and replace the
                    // error's details.
                    throw;
                } catch (const SourceFailed& e) {
                    // The source keeps its own kind and text, so a file that cannot be read is not
                    // reported as a fault of the card.
                    fail(e.kind, e.text);
                } catch (const DataTooLarge& e) {
                    fail(Kind::Refused, textOf(e));
                } catch (const std::exception& e) {
                    fail(OperationError::kindOf(e), textOf(e));
                }
            }

            // Only now does the header claim the audio.
            loopNumber = 0;
            try {
                // For a slot with no targets this is the first write, so touched is set here as
                // well.
                touched = true;
                disk.writeRawSectors(p.sector, p.final);
                disk.sync();
                knowWritten(p.sector, p.final);
            } catch (const std::exception& e) {
                knowUncertain(p.sector, p.final);
                // The audio is complete, but whether the previous header can return still depends
                // on where it was written. For a change of the header alone it can, since reached
                // is empty.
                fail(OperationError::kindOf(e), textOf(e));
            }
            leaveHeader(slot, p.sector, p.final);
            // Counted only after the final header is synced, so a later slot's failure can name
            // this one as done.
            completed.push_back(slot);
        }
    } catch (...) {
        // written() logs an observer's exception and does not pass it on, so the error rethrown
        // below is the one that stopped the write.
        written(left, false);
        throw;
    }
    written(left, true);
}
