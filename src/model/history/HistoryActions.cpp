/*
 * Undoes and redoes changes on the card by writing back what the history kept of them. Both pick a
 * change and pass it to putBack, which checks that the kept audio can be read, compares the card
 * with what the change left, brings the model up to date and then writes through the looper's
 * CardWrite. The write is itself recorded as a change, which undo and redo afterwards link to the
 * one they took back. Checks come before writes, so a refusal leaves the card untouched.
 */
#include "HistoryActions.h"

#include "CardWrite.h"
#include "DiskSectorLayout.h"
#include "HistoryRecorder.h"
#include "Log.h"
#include "LooperDisk.h"
#include "LooperFormatConstants.h"
#include "LooperHW.h"
#include "StreamDigest.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <map>
#include <set>

namespace history {

namespace {

using Kind = OperationError::Kind;

// The most sectors read or made at a time, so that a long range is never held in memory whole.
constexpr std::uint64_t READ_CHUNK_SECTORS = 2048;

// Stands in for a blob where a range held zeros: 5000 sectors come as chunks of 2048, 2048 and
// 904.
Generator<Bytes> zeros(std::uint64_t sectors) {
    for (std::uint64_t pos = 0; pos < sectors;) {
        const std::uint64_t n = std::min(READ_CHUNK_SECTORS, sectors - pos);
        co_yield Bytes(n * LooperFormatConstants::SECTOR_SIZE, 0);
        pos += n;
    }
}

// With no preset given the whole change counts; with one, the superblock is left out, as it
// belongs to no single preset.
bool concerns(const Item& i, std::optional<int> preset) {
    if (!preset) return true;
    return i.kind != Item::Kind::SuperBlock && i.slot == *preset;
}

// Number 0, which changedSince gives for the superblock, is named as the settings; the same test
// keeps a number beyond the presets from indexing past the vector.
QString presetList(const std::vector<int>& presets, LooperHW& looper) {
    QStringList names;
    for (int p : presets) {
        if (p <= 0 || std::size_t(p) >= looper.Presets.size()) {
            names << QCoreApplication::translate("HistoryActions", "the looper's settings");
            continue;
        }
        names << QCoreApplication::translate("HistoryActions", "preset %1 \"%2\"")
                     .arg(p)
                     .arg(looper.Presets[std::size_t(p)]->presetTitle);
    }
    return names.join(QStringLiteral(", "));
}

} // namespace

ChangedSince::ChangedSince(std::vector<int> p, const QString& text)
    : OperationError(Kind::Refused, text, QCoreApplication::translate("HistoryActions", "Changed Since")),
      presets(std::move(p)) {}

// Compares the card with what the change left there and gives the presets that differ, in
// ascending order and without repeats, 0 meaning the superblock.
std::vector<int> changedSince(HistoryRecorder& recorder, qint64 change, std::optional<int> preset) {
    LooperDisk& disk = *recorder.looper().looperData;
    std::set<int> differ;
    for (const Item& i : recorder.history().left(change)) {
        if (!concerns(i, preset)) continue;
        const int who = i.kind == Item::Kind::SuperBlock ? 0 : i.slot;
        // One difference settles a preset, so its other ranges need not be read.
        if (differ.count(who)) continue;
        if (i.kind == Item::Kind::Range) {
            // Of a range that was left only the digest is kept, so its sectors are read and
            // digested again; headers and the superblock are compared byte for byte.
            StreamDigest d;
            Bytes buffer;
            for (std::uint64_t pos = 0; pos < i.sectors;) {
                const std::uint64_t n = std::min(READ_CHUNK_SECTORS, i.sectors - pos);
                disk.readRawSectorsInto(i.sector + pos, n, buffer);
                d.add(buffer);
                pos += n;
            }
            if (d.value() != i.digest) differ.insert(who);
        } else if (disk.readRawSectors(i.sector, 1) != i.bytes) {
            differ.insert(who);
        }
    }
    return std::vector<int>(differ.begin(), differ.end());
}

// Writes back what change `id` replaced, for one preset or for all it touched, and returns the
// number of the change this write was recorded as. The order matters: check the blobs, compare the
// card, reload the model, write, reload again.
qint64 putBack(HistoryRecorder& recorder, qint64 id, const QString& operation, const QString& words,
               const PutBackOptions& options) {
    CardHistory& h = recorder.history();
    LooperHW& looper = recorder.looper();
    const std::optional<Change> c = h.change(id);
    if (!c)
        throw OperationError(
            Kind::Refused,
            QCoreApplication::translate("HistoryActions", "the card's history holds no change %1").arg(id));
    std::vector<Item> items;
    for (const Item& i : h.replaced(id))
        if (concerns(i, options.preset)) items.push_back(i);
    if (items.empty())
        throw OperationError(
            Kind::Refused,
            QCoreApplication::translate("HistoryActions",
                                        "change %1 (\"%2\") did not touch preset %3; nothing was written")
                .arg(id)
                .arg(c->words)
                .arg(options.preset.value_or(0)));
    // Every kept byte is checked before anything is written: a damaged history writes nothing.
    for (const Item& i : items) {
        // Ranges without a blob, or known to be zeros, have nothing in the store to check.
        if (i.kind != Item::Kind::Range || i.blob.isEmpty() || i.blob == ZEROS) continue;
        QString why;
        if (!h.blobs().has(i.blob)) {
            why = QCoreApplication::translate("HistoryActions", "its audio is missing");
        } else {
            try {
                // Read to the last chunk and thrown away: a fault may show only at the end, as the
                // MD5 check of a FLAC file does.
                for (auto chunks = h.blobs().read(i.blob); chunks.next();) {
                }
            } catch (const std::exception& e) {
                why = QString::fromLocal8Bit(e.what());
            }
        }
        if (!why.isEmpty())
            throw OperationError(
                Kind::DamagedCard,
                QCoreApplication::translate("HistoryActions",
                                            "the card's history is damaged: what change %1 (\"%2\") replaced "
                                            "cannot be read (%3); nothing was written")
                    .arg(id)
                    .arg(c->words, why));
    }
    // What a change left is recorded when it finishes, so one that was cut off has nothing to
    // compare with.
    if (c->finished && !options.force) {
        const std::vector<int> differ = changedSince(recorder, id, options.preset);
        if (!differ.empty())
            throw ChangedSince(
                differ, QCoreApplication::translate(
                            "HistoryActions",
                            "%1 changed on the card since \"%2\" (the looper or another computer wrote "
                            "to it); nothing was written. To put it back anyway, over what is there now: "
                            "'--force' (or Restore Anyway in the window), which keeps what it replaces "
                            "in the history too")
                            .arg(presetList(differ, looper), c->words));
    }

    // The model takes the card as it is now, so that the engine writes over exactly that.
    std::set<int> presetNumbers;
    for (const Item& i : items)
        if (i.kind != Item::Kind::SuperBlock) presetNumbers.insert(i.slot);
    for (int s : presetNumbers)
        if (s > 0 && std::size_t(s) < looper.Presets.size()) looper.Presets[std::size_t(s)]->reloadFromCard();
    std::optional<NamedItems> superBlock;
    for (const Item& i : items)
        if (i.kind == Item::Kind::SuperBlock) {
            // The superblock is not among the presets reloaded above, so its present sector is
            // read and handed to cardWrite separately.
            looper.cardWrite.remember(
                LooperFormatConstants::SECTOR_SUPERBLOCK_OFFSET,
                looper.looperData->readRawSectors(LooperFormatConstants::SECTOR_SUPERBLOCK_OFFSET, 1));
            superBlock = DiskSectorLayout::parseSuperBlock(i.bytes);
        }

    // Gathers the header and the ranges of a preset under its number, so that each preset makes
    // one entry in the write.
    std::map<int, cardwrite::Slot> writes;
    for (const Item& i : items)
        if (i.kind == Item::Kind::Header) {
            cardwrite::Slot& w = writes[i.slot];
            w.slot = i.slot;
            w.header = DiskSectorLayout::parseSlotHeaderBlock(i.bytes);
        }
    // The latest replaced bytes first: each range goes back to what was there just before the write that
    // replaced it, so the earliest, written last, win.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const Item& i = *it;
        // What this range held was not kept, so its sectors stay as they are.
        if (i.kind != Item::Kind::Range || i.blob.isEmpty()) continue;
        cardwrite::RawRange r;
        r.start = i.sector;
        r.audio.sectors = i.sectors;
        const QString blob = i.blob;
        const std::uint64_t sectors = i.sectors;
        CardHistory* store = &h;
        // The audio is opened only when the writer asks for it. The lambdas own their blob name or
        // count, but `store` is a bare pointer: the history has to outlive the write.
        r.audio.open =
            blob == ZEROS
                ? std::function<Generator<Bytes>()>([sectors] { return zeros(sectors); })
                : std::function<Generator<Bytes>()>([store, blob] { return store->blobs().read(blob); });
        r.audio.writeLabel =
            QCoreApplication::translate("HistoryActions", "Putting back preset %1...").arg(i.slot);
        r.audio.verifyLabel =
            QCoreApplication::translate("HistoryActions", "Verifying preset %1...").arg(i.slot);
        // If a change replaced A at a sector and later B at the same one, B is pushed first and A
        // last, and the card ends with A.
        writes[i.slot].raw.push_back(std::move(r));
    }

    const cardwrite::Description what{operation, words};
    // Reloads the presets on the way out, after a failed write too, so that the model matches what
    // the card then holds. Errors are logged and not passed on, since an exception leaving a
    // destructor would end the program. It holds references, so it must stay declared after
    // presetNumbers.
    struct Reload {
        LooperHW& looper;
        std::set<int>& presetNumbers;
        ~Reload() {
            for (int s : presetNumbers) {
                if (s <= 0 || std::size_t(s) >= looper.Presets.size()) continue;
                try {
                    looper.Presets[std::size_t(s)]->reloadFromCard();
                } catch (const std::exception& e) {
                    diskio::logLine(std::string("Reading preset ") + std::to_string(s) +
                                    " again failed: " + e.what());
                }
            }
        }
    } reload{looper, presetNumbers};
    {
        // One group spans the presets and the superblock, under one description; its scope closes
        // before lastChange is asked for.
        CardWrite::Group group(looper.cardWrite, what);
        std::vector<cardwrite::Slot> list;
        for (auto& [slot, w] : writes)
            list.push_back(std::move(w));
        cardwrite::Options o;
        o.verify = options.verify;
        o.progress = options.progress;
        o.description = what;
        // The list is empty when the change touched only the superblock.
        if (!list.empty()) looper.cardWrite.write(list, o);
        if (superBlock) {
            looper.cardWrite.writeSuperBlock(*superBlock, what);
            // Set only after the write has returned, so a write that throws leaves the model's
            // superblock as it was.
            looper.superBlock = *superBlock;
        }
    }
    return recorder.lastChange();
}

// Takes back a change and returns it as it was before the undo.
Change undo(HistoryRecorder& recorder, const PutBackOptions& options) {
    CardHistory& h = recorder.history();
    // A change that was cut off goes before the normal target, since it may have left the card
    // half written.
    if (const std::optional<Change> cut = h.unfinished()) {
        // The card is in a state the change itself left: no check is needed.
        PutBackOptions o = options;
        o.force = true;
        const qint64 id =
            putBack(recorder, cut->id, QStringLiteral("undo"), QStringLiteral("Undo: ") + cut->words, o);
        // The link can only be made now, as the undo gets its number by being written; 0 means
        // there is no change to link.
        if (id) h.link(id, cut->id, 0);
        return *cut;
    }
    const std::optional<Change> target = h.undoTarget();
    if (!target)
        throw OperationError(Kind::Refused, QCoreApplication::translate(
                                                "HistoryActions", "there is nothing to undo on this card"));
    const qint64 id = putBack(recorder, target->id, QStringLiteral("undo"),
                              QStringLiteral("Undo: ") + target->words, options);
    if (id) h.link(id, target->id, 0);
    return *target;
}

// A redo puts back what an undo replaced, which is the state the card had before that undo.
Change redo(HistoryRecorder& recorder, const PutBackOptions& options) {
    CardHistory& h = recorder.history();
    const std::optional<Change> target = h.redoTarget();
    if (!target)
        throw OperationError(Kind::Refused, QCoreApplication::translate(
                                                "HistoryActions", "there is nothing to redo on this card"));
    QString words = target->words;
    // Drops the 6 characters of the prefix, so "Undo: Loaded kick.wav" becomes "Redo: Loaded
    // kick.wav" and not "Redo: Undo: Loaded kick.wav".
    if (words.startsWith(QStringLiteral("Undo: "))) words = words.mid(6);
    const qint64 id =
        putBack(recorder, target->id, QStringLiteral("redo"), QStringLiteral("Redo: ") + words, options);
    // Here the target is the undo, so it goes in as the change redone, with 0 for the change
    // undone.
    if (id) h.link(id, 0, target->id);
    return *target;
}

} // namespace history
