/*
 * Records in the card's history what each write replaces and what it leaves. A write outside a
 * group runs through replacing(), which keeps the old bytes and begins a change, and then
 * written(), which finishes it. Between groupBegins() and groupEnds() several such pairs share one
 * change, held in open_, and finishing waits for the end of the group. What has been gathered for
 * the open change sits in left_, firstHeaders_ and kept_, which finishChange() empties for the
 * next one. Without a usable history, replacing() throws instead.
 */
#include "HistoryRecorder.h"

#include "CardFacts.h"
#include "DiskSectorLayout.h"
#include "Log.h"
#include "LooperDisk.h"
#include "LooperFormatConstants.h"
#include "LooperHW.h"
#include "StreamDigest.h"

#include <QCoreApplication>
#include <QDir>
#include <QStorageInfo>

#include <algorithm>

using history::Item;

namespace {

// Sectors read from the card at a time while keeping what a change replaces: 1 MiB.
constexpr std::uint64_t KEEP_CHUNK_SECTORS = 2048;

bool allZero(ByteView b) {
    return std::all_of(b.begin(), b.end(), [](std::uint8_t c) { return c == 0; });
}

// Reads a range lazily in chunks: 5000 sectors come as 2048, 2048 and 904. The flag is a
// reference, so it must outlive the generator, and it speaks only for the chunks read so far; it
// answers for the whole range once the generator has run to its end. An empty range yields nothing
// and counts as zeros.
Generator<Bytes> cardSectors(LooperDisk& disk, std::uint64_t start, std::uint64_t sectors, bool& zeros) {
    zeros = true;
    for (std::uint64_t pos = 0; pos < sectors;) {
        const std::uint64_t n = std::min(KEEP_CHUNK_SECTORS, sectors - pos);
        Bytes chunk = disk.readRawSectors(start + pos, n);
        zeros = zeros && allZero(chunk);
        pos += n;
        co_yield std::move(chunk);
    }
}

// The name ends at its first zero byte, or fills the whole field when there is none. An empty name
// for slot 7 gives "Preset 7".
QString titleOf(const NamedItems& header, int slot) {
    const Bytes& name = header.bytes("SlotName");
    const auto end = std::find(name.begin(), name.end(), std::uint8_t(0));
    const QString title =
        QString::fromUtf8(reinterpret_cast<const char*>(name.data()), int(end - name.begin()));
    return title.isEmpty() ? QStringLiteral("Preset %1").arg(slot) : title;
}

// Words for a change of headers alone, from what they were and what they became.
QString describeHeaders(const std::vector<Item>& before, const std::vector<Item>& after) {
    QStringList parts;
    for (const Item& b : before) {
        if (b.kind == Item::Kind::SuperBlock) {
            parts << QStringLiteral("Changed the looper's settings");
            continue;
        }
        // Headers are paired by sector, so a header that was replaced but has no counterpart among
        // those left adds no words.
        const auto a = std::find_if(after.begin(), after.end(), [&](const Item& i) {
            return i.kind == Item::Kind::Header && i.sector == b.sector;
        });
        if (a == after.end()) continue;
        NamedItems was, now;
        // The words are a convenience: a header that cannot be parsed is passed over and does not
        // make the finished change fail.
        try {
            was = DiskSectorLayout::parseSlotHeaderBlock(b.bytes);
            now = DiskSectorLayout::parseSlotHeaderBlock(a->bytes);
        } catch (const std::exception&) {
            continue;
        }
        // The title is the one from before the change, which the user knew. The first case that
        // fits wins, so a preset both erased and renamed is described as erased.
        const QString title = titleOf(was, b.slot);
        if (was.bits("Flags").get("AudioRec") != 0 && now.bits("Flags").get("AudioRec") == 0)
            parts << QStringLiteral("Erased the audio of preset %1 \"%2\"").arg(b.slot).arg(title);
        else if (was.bytes("SlotName") != now.bytes("SlotName"))
            parts << QStringLiteral("Renamed preset %1 \"%2\" to \"%3\"")
                         .arg(b.slot)
                         .arg(title, titleOf(now, b.slot));
        else if (was.u32("MidiTicksPerLoop") != now.u32("MidiTicksPerLoop") ||
                 was.u32("MidiBeatsPerMeasure") != now.u32("MidiBeatsPerMeasure"))
            parts << QStringLiteral("Changed the measures or time signature of preset %1 \"%2\"")
                         .arg(b.slot)
                         .arg(title);
        else
            parts << QStringLiteral("Changed the settings of preset %1 \"%2\"").arg(b.slot).arg(title);
    }
    return parts.isEmpty() ? QStringLiteral("Changed the card") : parts.join(QStringLiteral("; "));
}

} // namespace

HistoryRecorder::HistoryRecorder(LooperHW& looper, std::unique_ptr<history::CardHistory> history,
                                 std::uint64_t limit, QString problem)
    : looper_(looper), history_(std::move(history)), limit_(limit), problem_(std::move(problem)) {
    looper_.cardWrite.setObserver(this);
}

history::CardHistory& HistoryRecorder::history() {
    if (!history_)
        throw OperationError(
            OperationError::Kind::DamagedCard,
            QCoreApplication::translate("HistoryRecorder", "the card's history cannot be used: %1")
                .arg(problem_));
    return *history_;
}

// Gives up the observer's place only if it still holds it, so that an observer installed later is
// not removed by the end of this one.
HistoryRecorder::~HistoryRecorder() {
    if (looper_.cardWrite.observer() == this) looper_.cardWrite.setObserver(nullptr);
}

// Hashes the size as eight bytes, highest first (shifts 56 down to 0), then one sector, and keeps
// 32 hex digits of the digest. A card's history is found by this key, so a change to the byte
// order, the input or the length would part cards from the histories they already have.
QString HistoryRecorder::cardIdOf(LooperDisk& disk) {
    Sha256 sha;
    Bytes size(8);
    const std::uint64_t bytes = std::uint64_t(disk.device().getSize());
    for (int i = 0; i < 8; ++i)
        size[std::size_t(i)] = std::uint8_t(bytes >> (56 - 8 * i));
    sha.add(size);
    sha.add(disk.readRawSectors(LooperFormatConstants::SECTOR_SLOT_INFO_OFFSET, 1));
    return QString::fromLatin1(sha.result().toHex().left(32));
}

// Makes the folder first, since the free space is asked of a path that has to exist. With 20 GiB
// free the limit is 2 GiB; with 100 GiB free a tenth would be 10 GiB, so 4 GiB applies.
std::uint64_t HistoryRecorder::defaultLimit(const QString& root) {
    QDir().mkpath(root);
    const QStorageInfo storage(root);
    const std::uint64_t tenth = storage.isValid() ? std::uint64_t(storage.bytesAvailable()) / 10 : 0;
    const std::uint64_t most = std::uint64_t(4) << 30;
    return tenth > 0 ? std::min(most, tenth) : most;
}

// Failing to open the history does not throw here: the reason is stored as the problem text and
// shows up when a write is tried or history() is called. A limit of 0 stands for the default.
std::unique_ptr<HistoryRecorder> HistoryRecorder::attach(LooperHW& looper, const QString& rootGiven,
                                                         std::uint64_t limit) {
    const QString root = rootGiven.isEmpty() ? history::CardHistory::defaultRoot() : rootGiven;
    std::unique_ptr<history::CardHistory> h;
    QString problem;
    try {
        h = std::make_unique<history::CardHistory>(root, cardIdOf(*looper.looperData));
    } catch (const std::exception& e) {
        problem = QString::fromLocal8Bit(e.what());
    }
    return std::make_unique<HistoryRecorder>(looper, std::move(h), limit ? limit : defaultLimit(root),
                                             problem);
}

// Gathers the old headers, superblock and ranges, then either joins the open change or begins a
// new one. Any failure on the way leaves as a Refused error, so the caller learns that the old
// state was not kept.
void HistoryRecorder::replacing(const cardwrite::Replaced& replaced, const cardwrite::Description& what) {
    if (!history_)
        throw OperationError(OperationError::Kind::Refused,
                             QCoreApplication::translate(
                                 "HistoryRecorder",
                                 "nothing was written: the card's history cannot be used (%1). Switch the "
                                 "history off to change the card without it")
                                 .arg(problem_));
    try {
        std::vector<Item> items;
        for (const auto& h : replaced.headers) {
            Item i;
            i.kind = Item::Kind::Header;
            i.slot = h.slot;
            i.sector = h.sector;
            i.bytes = h.before;
            items.push_back(i);
        }
        if (replaced.superBlock) {
            Item i;
            i.kind = Item::Kind::SuperBlock;
            i.sector = LooperFormatConstants::SECTOR_SUPERBLOCK_OFFSET;
            i.bytes = *replaced.superBlock;
            items.push_back(i);
        }
        LooperDisk& disk = *looper_.looperData;
        for (const auto& r : replaced.ranges) {
            Item i;
            i.kind = Item::Kind::Range;
            i.slot = r.slot;
            i.loop = r.loop;
            i.sector = r.start;
            i.sectors = r.sectors;
            bool zeros = true;
            if (r.heldAudio) {
                // What a loop held is kept, whatever it costs; sectors of no loop only when they are zeros
                // (nothing to keep, and a fresh card's are).
                const BlobStore::Stored stored =
                    history_->blobs().put(cardSectors(disk, r.start, r.sectors, zeros));
                i.blob = stored.digest;
                // Tested after the sectors have gone through put(), because the flag is settled by
                // reading them. An all-zero range needs no blob: the marker says enough to
                // recreate it.
                if (zeros) {
                    history_->blobs().remove(stored.digest);
                    i.blob = history::ZEROS;
                }
            } else {
                // Nothing is stored here, the sectors are just looked at, so reading stops at the
                // first chunk that holds something.
                for (auto chunks = cardSectors(disk, r.start, r.sectors, zeros); chunks.next();) {
                    if (!zeros) break;
                }
                // An empty blob records that the old content was not kept; keptCopy() offers no
                // copy for such a range.
                i.blob = zeros ? history::ZEROS : QString();
            }
            kept_[{i.sector, i.sectors}] = i.blob;
            items.push_back(std::move(i));
        }
        // Only the first state of each header counts. When a group writes a header twice, the
        // second "before" is already the group's own work and would hide what really changed.
        for (const Item& i : items)
            if (i.kind != Item::Kind::Range &&
                std::none_of(firstHeaders_.begin(), firstHeaders_.end(),
                             [&](const Item& k) { return k.kind == i.kind && k.sector == i.sector; }))
                firstHeaders_.push_back(i);
        // A later write of a group adds to the change that its first write began.
        if (open_) {
            history_->add(open_, items);
            return;
        }
        // Within a group the group's description replaces that of the single write. described_
        // remembers whether there were words at all, so that finishChange() knows whether to find
        // some.
        const cardwrite::Description d = inGroup_ ? group_ : what;
        described_ = !d.words.isEmpty();
        open_ = history_->begin(d.operation.isEmpty() ? QStringLiteral("settings") : d.operation,
                                described_ ? d.words : QStringLiteral("Changed the card"), items);
    } catch (const std::exception& e) {
        // In a group the open change stays, as earlier writes may already belong to it and
        // groupEnds() still has to finish it.
        if (!inGroup_) {
            open_ = 0;
            firstHeaders_.clear();
        }
        throw OperationError(OperationError::Kind::Refused,
                             QCoreApplication::translate(
                                 "HistoryRecorder",
                                 "nothing was written: what the change would replace cannot be kept in the "
                                 "card's history (%1). Make room on this computer's disk, or switch the "
                                 "history off")
                                 .arg(QString::fromLocal8Bit(e.what())));
    }
}

// Collects what the write left. The flag for completeness is not used. In a group the items pile
// up in left_ until groupEnds().
void HistoryRecorder::written(const cardwrite::Left& left, bool) {
    if (!history_) return;
    for (const auto& h : left.headers) {
        Item i;
        i.kind = Item::Kind::Header;
        i.slot = h.slot;
        i.sector = h.sector;
        i.bytes = h.bytes;
        left_.push_back(std::move(i));
    }
    if (left.superBlock) {
        Item i;
        i.kind = Item::Kind::SuperBlock;
        i.bytes = *left.superBlock;
        left_.push_back(std::move(i));
    }
    for (const auto& r : left.ranges) {
        Item i;
        i.kind = Item::Kind::Range;
        i.slot = r.slot;
        i.loop = r.loop;
        i.sector = r.start;
        i.sectors = r.sectors;
        i.digest = r.digest;
        left_.push_back(std::move(i));
    }
    if (!inGroup_) finishChange();
}

// Finds a copy only by the exact start and length given to replacing(), and only while the change
// is open, as finishChange() clears the map. The result is an empty function when there is no
// copy. A function that reads a blob points into this recorder's history and must not outlive it.
std::function<Generator<Bytes>()> HistoryRecorder::keptCopy(std::uint64_t start, std::uint64_t sectors) {
    const auto it = kept_.find({start, sectors});
    if (!history_ || it == kept_.end() || it->second.isEmpty()) return {};
    const QString blob = it->second;
    history::CardHistory* h = history_.get();
    // Zeros are generated instead of read. The coroutine takes its sector count from the lambda,
    // so the returned function has to stay alive while its generator runs.
    if (blob == history::ZEROS)
        return [sectors]() -> Generator<Bytes> {
            for (std::uint64_t pos = 0; pos < sectors;) {
                const std::uint64_t n = std::min<std::uint64_t>(KEEP_CHUNK_SECTORS, sectors - pos);
                co_yield Bytes(n * LooperFormatConstants::SECTOR_SIZE, 0);
                pos += n;
            }
        };
    return [h, blob] { return h->blobs().read(blob); };
}

// No change is begun yet: that waits for the first replacing(), so a group that writes nothing
// leaves no trace in the history.
void HistoryRecorder::groupBegins(const cardwrite::Description& what) {
    inGroup_ = true;
    group_ = what;
    open_ = 0;
    left_.clear();
    firstHeaders_.clear();
}

void HistoryRecorder::groupEnds() {
    inGroup_ = false;
    if (history_) finishChange();
}

// Takes the state into locals and resets the members before calling the history, so that a throw
// from there does not leak this change's items into the next one.
void HistoryRecorder::finishChange() {
    kept_.clear();
    const qint64 change = open_;
    open_ = 0;
    std::vector<Item> left = std::move(left_);
    left_.clear();
    std::vector<Item> first = std::move(firstHeaders_);
    firstHeaders_.clear();
    if (!change) return;
    // Words given by the caller stand. Without them, a change that left no ranges is described
    // from its headers; one with ranges keeps the general words it was begun with.
    if (!described_) {
        std::vector<Item> ranges;
        for (const Item& i : left)
            if (i.kind == Item::Kind::Range) ranges.push_back(i);
        if (ranges.empty()) {
            // The operation follows the first part of the words, so it is "erase" when they open
            // with an erased preset.
            const bool erased = describeHeaders(first, left).startsWith(QStringLiteral("Erased"));
            history_->describe(change, erased ? QStringLiteral("erase") : QStringLiteral("settings"),
                               describeHeaders(first, left));
        }
    }
    history_->finish(change, left);
    last_ = change;
    try {
        // Pruning comes after the change is finished, and its failure is just logged: the write
        // itself is done and recorded.
        history_->prune(limit_);
    } catch (const std::exception& e) {
        diskio::logLine(std::string("Keeping the card's history within its limit failed: ") + e.what());
    }
    if (changed) changed();
}
