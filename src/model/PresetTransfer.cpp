/*
 * Copies, moves and swaps presets between the slots of looper cards, and checks what was written.
 * readFromCard turns a slot into a PresetContent: its header, and for each recorded loop a
 * function that streams the audio when it is wanted. writePreset checks that this fits, writes a
 * header without audio, streams and verifies the loops, and writes the full header last. A copy is
 * one read and one write, a move then erases the source, and a swap sets one preset aside in a
 * temporary file. Failures surface as TransferError, whose text tells the user what state the
 * preset was left in.
 */
#include "PresetTransfer.h"

#include "CardAccess.h"
#include "CardBackup.h"
#include "CardRules.h"
#include "DiskErrors.h"
#include "Feedback.h"
#include "Log.h"
#include "LooperDisk.h"
#include "LooperFormatConstants.h"
#include "LooperHW.h"
#include "Preset.h"
#include "PresetFile.h"
#include "PrivateTempDir.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace presettransfer {

// The text is kept as a QString beside what(), so that messages can be built on it without
// converting back. stagedFile is filled only when an interrupted swap could keep the preset it had
// set aside.
TransferError::TransferError(const QString& t, QString staged)
    : std::runtime_error(t.toStdString()), text(t), stagedFile(std::move(staged)) {}

namespace {

constexpr std::uint64_t SECTOR = LooperFormatConstants::SECTOR_SIZE;

QString what(const std::exception& e) {
    return QString::fromLocal8Bit(e.what());
}

// The index counts loops from 0, while getBaseLayer, getBaseAddress and the messages count from 1,
// hence the i + 1 in the callers.
const NamedItems& loopOf(const NamedItems& h, int index) {
    return h.rec("Loop").at(index).rec();
}
NamedItems& loopOf(NamedItems& h, int index) {
    return h.rec("Loop").at(index).rec();
}

// Must run before a number is used as an index into Presets, since the callers cast it to an
// unsigned type. With 11 presets in the model the numbers 1 to 10 pass; 0 gets a message of its
// own.
void requirePreset(const LooperHW& looper, int number, const QString& card) {
    const int last = int(looper.Presets.size()) - 1;
    if (number == 0)
        throw TransferError(QString("preset 0 is the Blank Canvas, which is neither copied nor written over; "
                                    "%1 has presets 1 to %2")
                                .arg(card)
                                .arg(last));
    if (number < 0 || number > last)
        throw TransferError(
            QString("there is no preset %1: %2 has presets 1 to %3").arg(number).arg(card).arg(last));
}

// What a written loop is compared with when it is read back: a 64-bit digest of two multiply-xor lanes over
// 8-byte words, fast enough not to slow a write down (the card is checked against what was handed to it, not
// against an adversary).
class WriteDigest {
  public:
    // May be called chunk by chunk, but the digest is independent of the chunking only when all
    // chunks except the last are multiples of 16 bytes. 24 bytes given as 16 + 8 hash like one
    // piece; given as 8 + 16 they do not, because the first 8 would take the bytewise path.
    void add(const std::uint8_t* p, std::uint64_t n) {
        std::uint64_t i = 0;
        for (; i + 16 <= n; i += 16) {
            std::uint64_t w0, w1;
            // memcpy because a chunk's data need not be aligned for 8-byte reads.
            std::memcpy(&w0, p + i, 8);
            std::memcpy(&w1, p + i + 8, 8);
            a_ = (a_ ^ w0) * 0x9E3779B97F4A7C15ull;
            b_ = (b_ ^ w1) * 0xC2B2AE3D27D4EB4Full;
            // Multiplication carries changes only towards the high bits; the shift brings them
            // back down, so they affect the low bits in the next round.
            a_ ^= a_ >> 29;
            b_ ^= b_ >> 31;
        }
        for (; i < n; ++i)
            a_ = (a_ ^ p[i]) * 0x100000001B3ull;
        bytes_ += n;
    }
    // The byte count takes part in the comparison, so streams of different length never compare
    // equal, whatever their lanes hold.
    bool operator==(const WriteDigest& o) const = default;

  private:
    std::uint64_t a_ = 0x243F6A8885A308D3ull, b_ = 0x13198A2E03707344ull, bytes_ = 0;
};

// Reads sectors [start, start + sectors) of a card chunk by chunk.
Generator<Bytes> readSectors(LooperDisk& disk, std::uint64_t start, std::uint64_t sectors) {
    // Each chunk is read when the consumer asks for it, so the disk must outlive the generator and
    // the sectors must not be overwritten before they are consumed. The last chunk may be shorter,
    // and zero sectors yield nothing.
    for (std::uint64_t pos = 0; pos < sectors;) {
        const std::uint64_t n = std::min(CHUNK_SECTORS, sectors - pos);
        co_yield disk.readRawSectors(start + pos, n);
        pos += n;
    }
}

// Passes chunks on, hashing them and counting their bytes.
Generator<Bytes> observed(Generator<Bytes> source, WriteDigest& hash, std::uint64_t& bytes) {
    // The chunk is hashed and counted before it is handed on: afterwards it has been moved away,
    // and a chunk whose write then fails must already be in the count. Both references belong to
    // the caller and must outlive the generator.
    while (auto chunk = source.next()) {
        hash.add(chunk->data(), chunk->size());
        bytes += chunk->size();
        co_yield std::move(*chunk);
    }
}

QString loopText(int index, std::uint64_t frames) {
    return QString("loop %1 (%2)").arg(index + 1).arg(cardbackup::secondsText((long long)frames));
}

} // namespace

// AudioRec covers the whole preset and BasePosition the single loop, so both are needed: a preset
// with only loop 1 recorded has the flag set but position 0 for loop 2.
bool loopRecorded(const NamedItems& h, int index) {
    const std::uint32_t position = loopOf(h, index).u32("BasePosition");
    return h.bits("Flags").get("AudioRec") != 0 && position > 0;
}

std::uint64_t loopSectors(const NamedItems& h, int index) {
    if (!loopRecorded(h, index)) return 0;
    // Rounds up to whole sectors at 128 units of Length each: 128 gives 1, 129 gives 2, 300 gives
    // 3. The 64-bit cast keeps the addition from wrapping for lengths near the 32-bit limit.
    return (std::uint64_t(loopOf(h, index).u32("Length")) + 127) / 128;
}

// Returns the preset's header with the four fields that belong to the slot taken from the slot's
// current header. Copying them from the source would give the destination another slot's size and
// address.
NamedItems placedHeader(const NamedItems& preset, const NamedItems& slot) {
    NamedItems h = preset;
    for (const char* field : {"HEAD", "MBLength", "ThisAddress", "StartedAs"})
        h[field] = slot[field];
    return h;
}

// Reads the header now but no audio: the loops keep a pointer to the disk and are read when
// opened. The looper must therefore outlive the content, and the source slot must stay unwritten
// until its loops have been consumed.
PresetContent readFromCard(LooperHW& looper, int number, const QString& card) {
    requirePreset(looper, number, card);
    LooperDisk& disk = *looper.looperData;
    PresetContent c;
    const Preset& p = *looper.Presets[std::size_t(number)];
    // The two-string arg() fills both places in one pass, so a percent sign followed by a digit in
    // a preset's title is not taken for a placeholder.
    c.name = QString("preset %1 \"%2\" of %3").arg(number).arg(p.presetTitle, card);
    try {
        c.header = disk.getSlotHeader(std::size_t(number));
        for (int i = 0; i < 2; ++i) {
            LoopContent& l = c.loops[std::size_t(i)];
            l.recorded = loopRecorded(c.header, i);
            l.length = loopOf(c.header, i).u32("Length");
            if (!l.recorded) continue;
            const std::uint64_t sectors = loopSectors(c.header, i);
            l.bytes = sectors * SECTOR;
            // A loop marked as recorded but with length 0 keeps bytes at 0 and gets no open
            // function; checkFits and writePreset skip it by that zero.
            if (sectors == 0) continue;
            // Checked here, before a destination is touched, so that a damaged length cannot lead
            // the copy into sectors beyond the loop's layer.
            const std::optional<BaseExtent> layer = disk.getBaseLayer(std::size_t(number), i + 1);
            if (!layer || sectors > layer->capacity)
                throw TransferError(QString("loop %1 of %2 claims more audio than its layer holds; the card "
                                            "may be damaged, and nothing was written")
                                        .arg(i + 1)
                                        .arg(c.name));
            // The lambda outlives this call, so it captures a pointer and plain numbers by value
            // rather than the local layer.
            LooperDisk* d = &disk;
            const std::uint64_t start = layer->start;
            l.open = [d, start, sectors] { return readSectors(*d, start, sectors); };
        }
    } catch (const TransferError&) {
        // TransferError is itself a std::exception; without this clause the general one would wrap
        // its finished message in a second one.
        throw;
    } catch (const std::exception& e) {
        throw TransferError(QString("cannot read %1: %2").arg(c.name, what(e)));
    }
    return c;
}

void checkFits(const PresetContent& c, const NamedItems& destination, const QString& where) {
    const std::uint32_t multiplier = c.header.u32("Multiplier");
    // The size comes from the destination slot but the multiplier from the preset, because the
    // multiplier travels with the header and will apply in the new place.
    const cardrules::LoopLimits limits = cardrules::loopLimits(destination.u32("MBLength"), multiplier);
    for (int i = 0; i < 2; ++i) {
        const LoopContent& l = c.loops[std::size_t(i)];
        if (!l.recorded || l.bytes == 0) continue;
        // Frames of the whole sectors the loop takes: the layer must hold every one.
        const long long frames = (long long)(l.bytes / 8);
        if (cardrules::checkLoopLength(limits, i + 1, frames) == cardrules::LoopFit::Fits) continue;
        throw TransferError(
            QString(
                "%1 does not fit %2: its %3 is longer than the %4 that loop %5 holds there with multiplier "
                "x%6; nothing was written")
                .arg(c.name, where, loopText(i, std::uint64_t(frames)),
                     cardbackup::secondsText(cardrules::loopCapacity(limits, i + 1)))
                .arg(i + 1)
                .arg(multiplier));
    }
}

bool holdsAudio(const Preset& p) {
    return p.loopRec[0] || p.loopRec[1];
}

QString describe(const Preset& p) {
    QStringList loops;
    for (int i = 0; i < 2; ++i)
        if (p.loopRec[std::size_t(i)])
            loops << QString("loop %1 %2")
                         .arg(i + 1)
                         .arg(cardrules::durationText(cardrules::loopSeconds(p, i)));
    return QString("preset %1 \"%2\" (%3)")
        .arg(p.presetNum)
        .arg(p.presetTitle, loops.isEmpty() ? QString("no audio") : loops.join(", "));
}

// The order of the steps is what protects the preset: an interruption during the audio leaves
// settings without audio, not a header that claims half-written loops. Each loop's stream is
// opened once. The function returns normally only after the final header is written; otherwise it
// throws TransferError.
void writePreset(LooperHW& looper, int number, const PresetContent& content, const Options& options,
                 const QString& where) {
    requirePreset(looper, number, where);
    Preset& p = *looper.Presets[std::size_t(number)];
    LooperDisk& disk = *looper.looperData;
    ProgressReporter* progress = options.progress;
    const QString target = QString("preset %1 of %2").arg(number).arg(where);

    // Declared before the reload guard and so destroyed after it: the slot is read back while the
    // card is still held exclusively.
    CardAccess::Exclusive hold(looper.cardAccess);
    emit p.audioAboutToChange(-1);
    // Whatever happens, the model takes the slot from the card again afterwards.
    struct Reload {
        Preset& p;
        // Runs on the error paths too, during unwinding, where an escaping exception would end the
        // program; hence the catch.
        ~Reload() {
            try {
                p.reloadFromCard();
            } catch (const std::exception& e) {
                diskio::logLine(std::string("Reading preset ") + std::to_string(p.presetNum) +
                                " back failed: " + e.what());
                // The failed reload still has to close the change announced by audioAboutToChange
                // above.
                emit p.audioChanged(-1);
            }
        }
    } reload{p};

    // 1. Every check before the first write.
    std::uint32_t first = 0;
    // The old header sector is kept byte for byte, so that fail() can put back exactly what was
    // there.
    Bytes previous;
    NamedItems current;
    std::array<std::optional<BaseExtent>, 2> oldBase;
    try {
        // isFormatted() is called for its effect as well as its answer: recognising the card opens
        // the write gate.
        if (!disk.device().SafeToWrite() && !disk.isFormatted())
            throw TransferError(QString("%1 is not open for writing; nothing was written").arg(where));
        first = disk.getSlotHeaderSizeAndAddress(std::size_t(number)).u32("FirstSector");
        previous = disk.readRawSectors(first, 1);
        current = disk.getSlotHeader(std::size_t(number));
        // Without old audio oldBase stays empty, so fail() finds nothing that could have been
        // overwritten and restores the old header.
        if (current.bits("Flags").get("AudioRec") != 0)
            for (int i = 0; i < 2; ++i)
                oldBase[std::size_t(i)] = disk.getBaseAddress(std::size_t(number), i + 1);
    } catch (const TransferError&) {
        throw;
    } catch (const std::exception& e) {
        throw TransferError(QString("cannot read %1: %2; nothing was written").arg(target, what(e)));
    }
    checkFits(content, current, target);
    const NamedItems final = placedHeader(content.header, current);
    // Same settings as the final header, but with AudioRec clear and both lengths 0, so neither
    // loop counts as recorded. It is used as the first step and again by fail() when the old audio
    // is gone.
    NamedItems interim = final;
    interim.bits("Flags").set("AudioRec", 0);
    for (int i = 0; i < 2; ++i)
        loopOf(interim, i)["Length"] = 0u;

    // What has reached the card, to judge whether the previous header may come back.
    bool touched = false;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> written; // (start, sectors)
    // Does not return: each path throws. It first brings the header into line with the audio that
    // is left on the card, and the message says which of the outcomes applies.
    auto fail = [&](const QString& why) {
        if (!touched) throw TransferError(QString("%1; nothing was written").arg(why));
        bool oldAudioIntact = true;
        // Overlap test on half-open ranges. 50 sectors written from 1000 touch old audio that
        // starts at 1040 but not audio that starts at 1050. An entry with 0 sectors means nothing
        // was handed over yet and is ignored.
        for (const auto& [start, sectors] : written)
            for (const auto& old : oldBase)
                if (old && sectors > 0 && start < old->start + old->length && old->start < start + sectors)
                    oldAudioIntact = false;
        try {
            if (oldAudioIntact) {
                disk.writeRawSectors(first, previous);
            } else {
                disk.writeSlotHeader(std::size_t(number), interim);
            }
            disk.flush();
        } catch (const std::exception& e) {
            throw TransferError(QString("%1; putting the header of %2 back failed too (%3): check the preset "
                                        "before using it")
                                    .arg(why, target, what(e)));
        }
        throw TransferError(oldAudioIntact
                                ? QString("%1; %2 is as it was").arg(why, target)
                                : QString("%1; %2 now holds the new settings but no audio").arg(why, target));
    };

    // 2. The preset's fields, no loop recorded.
    try {
        // Set before the write, not after it, because a write that fails may still have reached
        // the card in part.
        touched = true;
        disk.writeSlotHeader(std::size_t(number), interim);
    } catch (const std::exception& e) {
        fail(QString("writing the header of %1 failed: %2").arg(target, what(e)));
    }

    // 3. Each loop's audio, flushed and verified.
    for (int i = 0; i < 2; ++i) {
        const LoopContent& l = content.loops[std::size_t(i)];
        if (!l.recorded || l.bytes == 0) continue;
        const std::uint64_t sectors = l.bytes / SECTOR;
        const QString loopName = QString("loop %1 of %2").arg(i + 1).arg(target);
        // Bytes handed to the card for this loop (a failed chunk included: it may be partly written).
        std::uint64_t bytes = 0;
        // Remembers where this loop's entry will stand; the catch below compares it with the size
        // to learn whether the entry was added before the failure.
        const std::size_t entry = written.size();
        try {
            const std::optional<BaseExtent> layer = disk.getBaseLayer(std::size_t(number), i + 1);
            if (!layer) throw diskio::ContractError("the header names no layer for the loop");
            // Entered with 0 sectors before the write begins, so that the catch has an entry to
            // complete when the write stops midway.
            written.push_back({layer->start, 0});
            if (progress) {
                progress->setLabel(QString("Writing loop %1 of preset %2...").arg(i + 1).arg(number));
                progress->nextTask();
                progress->setRange(0, (long long)sectors);
            }
            WriteDigest hash;
            // The disk pulls chunks through observed(), which fills hash and bytes on the way; the
            // loop itself only reports progress, capped at the end of the bar.
            for (std::uint64_t v : disk.doBaseLayerWriteWithIterator(std::size_t(number), i + 1,
                                                                     observed(l.open(), hash, bytes)))
                if (progress) progress->setValue((long long)std::min(v, sectors));
            // A partly filled sector counts as a whole one: one byte more than two sectors is
            // entered as three, so the overlap test errs towards caution.
            written.back().second = (bytes + SECTOR - 1) / SECTOR;
            // A source that ends early or delivers too much is a failure like a write error: the
            // exception goes to the catch below and on to fail().
            if (bytes != l.bytes)
                throw std::runtime_error(
                    QString("%1 bytes came for it, not %2").arg(bytes).arg(l.bytes).toStdString());
            if (!options.verify) {
                disk.flush();
                continue;
            }
            // Without this the comparison could be answered from cached sectors and would say
            // nothing about the card.
            disk.dropCachedSectors(layer->start, sectors);
            if (progress) {
                progress->setLabel(QString("Verifying loop %1 of preset %2...").arg(i + 1).arg(number));
                progress->nextTask();
                progress->setRange(0, (long long)sectors);
            }
            // Takes in the same bytes through readSectors, whose chunks may be cut differently
            // from the source's; see the condition on chunk sizes at add().
            WriteDigest back;
            std::uint64_t pos = 0;
            for (auto chunks = readSectors(disk, layer->start, sectors); auto chunk = chunks.next();) {
                back.add(chunk->data(), chunk->size());
                pos += chunk->size() / SECTOR;
                if (progress) progress->setValue((long long)pos);
            }
            if (!(back == hash)) {
                diskio::logLine("Verifying " + loopName.toStdString() +
                                ": the card holds other bytes than were written");
                fail(QString("%1 reads back from the card other than it was written").arg(loopName));
            }
        } catch (const TransferError&) {
            // This comes from fail(), which has already dealt with the header; the clause below
            // would run it a second time.
            throw;
        } catch (const std::exception& e) {
            if (written.size() > entry) written[entry].second = (bytes + SECTOR - 1) / SECTOR;
            fail(QString("writing %1 failed: %2").arg(loopName, what(e)));
        }
    }

    // 4. Only now does the header claim the audio.
    try {
        // Last write of all, after both loops. Should it fail, fail() decides by the same overlap
        // test: a preset without audio has overwritten nothing, so the previous header comes back.
        disk.writeSlotHeader(std::size_t(number), final);
    } catch (const std::exception& e) {
        fail(QString("writing the header of %1 failed: %2").arg(target, what(e)));
    }
}

void copyPreset(LooperHW& from, int source, const QString& fromCard, LooperHW& to, int destination,
                const QString& toCard, const Options& options) {
    // Compares the objects as well as the numbers: the same number on another card is allowed.
    // Copying onto itself would overwrite the loops while they are still being read.
    if (&from == &to && source == destination)
        throw TransferError(QString("preset %1 cannot be copied onto itself").arg(source));
    // Both cards stay held for the whole copy, because the source's audio is read only while the
    // destination is being written. Within one card the same access is taken twice, and again by
    // writePreset, so Exclusive has to nest.
    CardAccess::Exclusive holdSource(from.cardAccess);
    CardAccess::Exclusive holdDestination(to.cardAccess);
    const PresetContent content = readFromCard(from, source, fromCard);
    writePreset(to, destination, content, options, toCard);
}

void movePreset(LooperHW& looper, int source, int destination, const QString& card, const Options& options) {
    CardAccess::Exclusive hold(looper.cardAccess);
    // Throws when the copy fails, so the erase below is reached only with the preset in its new
    // place. It has also checked the source number, which makes the index in the next line valid.
    copyPreset(looper, source, card, looper, destination, card, options);
    Preset& p = *looper.Presets[std::size_t(source)];
    emit p.audioAboutToChange(-1);
    // The erase gives no result to test here; its failure is recognised by a popup raised in
    // between, so the count must be taken just before the call.
    const std::uint64_t before = feedback::popupCount();
    cardrules::erasePresetAudio(p);
    emit p.audioChanged(-1);
    if (feedback::popupCount() != before)
        throw TransferError(QString("preset %1 was copied onto preset %2 of %3, but erasing preset %1 failed")
                                .arg(source)
                                .arg(destination)
                                .arg(card));
}

// A folder named in the options is returned as it is, without checking that it exists; the
// documents folder is used only if it exists, and the home folder is the last resort.
QString keepFolderFor(const Options& options) {
    if (!options.keepFolder.isEmpty()) return options.keepFolder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QDir(documents).exists()) return documents;
    return QDir::homePath();
}

namespace {

// Moves the staged file out of the temporary folder, which goes when the swap ends, into the keep folder.
QString keepStaged(const QString& staged, const Options& options, int preset) {
    const QString folder = keepFolderFor(options);
    const QString stamp = QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
    // A name already taken gets the suffix -1, then -2 and so on, so files kept earlier are not
    // replaced.
    for (int n = 0; n < 1000; ++n) {
        const QString name = QString("vorendal-preset-%1-%2%3.%4")
                                 .arg(preset)
                                 .arg(stamp)
                                 .arg(n ? QString("-%1").arg(n) : QString())
                                 .arg(QString::fromLatin1(PresetFile::EXTENSION));
        const QString target = QDir(folder).filePath(name);
        if (QFileInfo::exists(target)) continue;
        // rename works within one file system; otherwise a copy (which never replaces a file).
        if (QFile::rename(staged, target) || QFile::copy(staged, target)) return target;
        // When both rename and copy fail, another file name is not tried; the empty result tells
        // swapPresets that nothing could be kept.
        break;
    }
    return QString();
}

} // namespace

// Preset b goes onto a first, so only a has to be set aside in a file; b can stay a lazy read from
// the card because its slot is untouched until then. The card is held throughout, and an
// interrupted swap tells the user where the staged file is and where it belongs.
void swapPresets(LooperHW& looper, int a, int b, const QString& card, const Options& options) {
    if (a == b) throw TransferError(QString("preset %1 cannot be swapped with itself").arg(a));
    requirePreset(looper, a, card);
    requirePreset(looper, b, card);
    CardAccess::Exclusive hold(looper.cardAccess);
    LooperDisk& disk = *looper.looperData;

    // Both directions are checked before anything is written.
    const PresetContent first = readFromCard(looper, a, card);
    const PresetContent second = readFromCard(looper, b, card);
    try {
        // Each preset is measured against the other's slot. If only the first direction were
        // checked, the second write could be refused for size after slot a had already been
        // overwritten.
        checkFits(first, disk.getSlotHeader(std::size_t(b)), QString("preset %1 of %2").arg(b).arg(card));
        checkFits(second, disk.getSlotHeader(std::size_t(a)), QString("preset %1 of %2").arg(a).arg(card));
    } catch (const TransferError&) {
        throw;
    } catch (const std::exception& e) {
        throw TransferError(QString("cannot read %1: %2; nothing was written").arg(card, what(e)));
    }

    PrivateTempDir tmp(QStringLiteral("vorendal-swap"));
    if (!tmp.isValid())
        throw TransferError(
            QString("no temporary folder can be made (%1); nothing was written").arg(tmp.errorString()));
    const QString staged =
        QDir(tmp.path()).filePath(QString("preset-%1.%2").arg(a).arg(PresetFile::EXTENSION));
    if (options.progress) options.progress->setLabel(QString("Setting preset %1 aside...").arg(a));
    // Must be complete before the first writePreset, since the loops of first still point into
    // slot a, which that call overwrites.
    PresetFile::write(first, cardbackup::describePreset(*looper.Presets[std::size_t(a)]), staged,
                      options.progress);

    // Where the preset set aside belongs should the swap stop: preset a until b's preset is on it, then b.
    int home = a;
    try {
        writePreset(looper, a, second, options, card);
        // When swapping 3 and 7, a failure before this line sends the kept file back to 3; after
        // it, slot 3 already holds the other preset, so the file belongs on 7.
        home = b;
        // The file was written a moment ago: its loops are checked as they are read, not read twice.
        const PresetFile file(staged, options.progress, false);
        writePreset(looper, b, file.content(), options, card);
    } catch (const TransferError& e) {
        // Has to happen inside the catch, while tmp still exists; once the function is left, the
        // staged file goes with its folder.
        const QString kept = keepStaged(staged, options, a);
        if (kept.isEmpty())
            throw TransferError(
                QString("%1. The swap stopped part-way, and preset %2 as it was could not be kept "
                        "outside the temporary folder")
                    .arg(e.text)
                    .arg(a));
        // The kept path goes into the message and also into stagedFile, so a caller can reach the
        // file without parsing the text.
        throw TransferError(
            QString("%1. The swap stopped part-way; preset %2 as it was is kept in %3: put it on "
                    "preset %4 with 'vorendal-card import %5 %4 %3' (or Import Preset... in the "
                    "window)")
                .arg(e.text)
                .arg(a)
                .arg(kept)
                .arg(home)
                .arg(card),
            kept);
    }
}

} // namespace presettransfer
