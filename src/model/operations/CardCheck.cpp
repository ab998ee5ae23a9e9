/*
 * Checks a looper card by reading it and collects what it finds, as text in English and in the
 * user's language, in a Report. check works in stages: the superblock, the slots table, each
 * slot's header and loop positions, then the audio of the recorded loops from start to end, and
 * last what the history offers for presets with problems. The slot stage queues the loops in a
 * list of Read entries, and the audio stage works through that list afterwards. A problem found at
 * one stage is noted and the check moves on, except that an unusable slots table or a cancel ends
 * it early with the report so far. Report::fine and Report::lines then turn the result into a
 * verdict and into printable lines.
 */
#include "CardCheck.h"

#include "CardFacts.h"
#include "CardHistory.h"
#include "CardRules.h"
#include "DiskErrors.h"
#include "DiskSectorLayout.h"
#include "Feedback.h"
#include "LooperDisk.h"
#include "LooperFormatConstants.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <optional>

using namespace LooperFormatConstants;

namespace cardcheck {

namespace {

// The most sectors read in one call. The cancel check and the progress value are handled once per
// chunk, so a larger value makes both respond more slowly.
constexpr std::uint64_t READ_CHUNK_SECTORS = 2048;

// A text of the report: lupdate finds it in QT_TRANSLATE_NOOP("CardCheck", ...) around the source.
Text said(const char* source) {
    return {QString::fromUtf8(source), QCoreApplication::translate("CardCheck", source)};
}

QString what(const std::exception& e) {
    return QString::fromLocal8Bit(e.what());
}

// Works on whole sectors, so a length that ends inside a sector is shown as if that sector were
// full.
QString seconds(std::uint64_t sectors) {
    return cardrules::durationText(cardfacts::secondsOfFrames(double(sectors * FRAMES_PER_SECTOR)));
}

// Takes two ranges as start and length. Ranges that only touch do not overlap: 100 with length 50
// against 150 with length 10 gives false, because 150 < 150 fails. An empty range overlaps
// nothing.
bool overlaps(std::uint64_t a, std::uint64_t na, std::uint64_t b, std::uint64_t nb) {
    return na > 0 && nb > 0 && a < b + nb && b < a + na;
}

// A recorded loop to read end to end.
struct Read {
    // An index and not a pointer, because the presets vector still grows while the reads are being
    // queued. It is not the preset's number: slots of size 0 are left out, so with slot 1 empty
    // preset 2 sits at index 1.
    std::size_t preset; // index into the report's presets
    int loop;
    std::uint64_t start, sectors;
};

} // namespace

QStringList english(const Texts& texts) {
    QStringList out;
    for (const Text& t : texts)
        out << t.english;
    return out;
}

QStringList shown(const Texts& texts) {
    QStringList out;
    for (const Text& t : texts)
        out << t.shown;
    return out;
}

QString PresetReport::name() const {
    return number == 0 ? QCoreApplication::translate("CardCheck", "preset 0 (the Blank Canvas)")
                       : QCoreApplication::translate("CardCheck", "preset %1 \"%2\"").arg(number).arg(title);
}

// A cut-off change makes the card not fine even when every preset is. A putBack text has no
// influence here.
bool Report::fine() const {
    if (!card.isEmpty() || !cutOff.isEmpty()) return false;
    return std::all_of(presets.begin(), presets.end(),
                       [](const PresetReport& p) { return p.problems.isEmpty(); });
}

// Card problems come first, then the presets in report order, then the cut-off change. A preset's
// putBack line is printed only after its problems, since a preset without problems leaves the loop
// body early.
QStringList Report::lines(Presets which) const {
    QStringList out;
    for (const Text& c : card)
        out << QCoreApplication::translate("CardCheck", "card: %1").arg(c.shown);
    for (const PresetReport& p : presets) {
        const QString name = p.name();
        if (p.problems.isEmpty()) {
            if (which == Presets::All) out << QCoreApplication::translate("CardCheck", "%1: fine").arg(name);
            continue;
        }
        // Both texts go in with a single arg call, so a title that itself contains "%2" is not
        // taken for a place marker.
        for (const Text& problem : p.problems)
            out << QCoreApplication::translate("CardCheck", "%1: %2").arg(name, problem.shown);
        if (!p.putBack.isEmpty())
            out << QCoreApplication::translate("CardCheck", "%1: %2").arg(name, p.putBack.shown);
    }
    if (!cutOff.isEmpty()) out << cutOff.shown;
    return out;
}

Report check(LooperDisk& disk, const QString& cardName, history::CardHistory* history,
             ProgressReporter* progress, const std::function<bool()>& cancelled) {
    Report report;
    QElapsedTimer timer;
    timer.start();

    // The superblock and the slots-info block: without them there is no card to read.
    try {
        // Trouble with the superblock is only noted and the check goes on, since the slots are
        // found through the table read next. The format version is compared only when the mark is
        // right.
        const Bytes block = disk.readRawSectors(SECTOR_SUPERBLOCK_OFFSET, 1);
        const NamedItems sb = DiskSectorLayout::parseSuperBlock(block);
        if (sb.bytes("header") != bytesOf("VRD1"))
            report.card << said(
                QT_TRANSLATE_NOOP("CardCheck", "the superblock does not carry the looper's mark"));
        else if (sb.u32("DiskFormatVersion") != DISK_FORMAT_VERSION)
            report.card << said(QT_TRANSLATE_NOOP(
                                    "CardCheck",
                                    "the superblock names format version %1; this program knows version %2"))
                               .arg(sb.u32("DiskFormatVersion"))
                               .arg(DISK_FORMAT_VERSION);
    } catch (const ChecksumException&) {
        report.card << said(QT_TRANSLATE_NOOP(
            "CardCheck", "the superblock (the looper's settings) is damaged: its checksum does not match"));
    } catch (const std::exception& e) {
        report.card << said(QT_TRANSLATE_NOOP("CardCheck", "the superblock cannot be read: %1")).arg(what(e));
    }
    NamedItems info;
    try {
        info = DiskSectorLayout::parseSlotsInfoBlock(disk.readRawSectors(SECTOR_SLOT_INFO_OFFSET, 1));
    } catch (const ChecksumException&) {
        // The position of every slot comes from this table, so nothing further can be checked
        // without it.
        report.card << said(QT_TRANSLATE_NOOP(
            "CardCheck", "the table of preset slots is damaged: its checksum does not match"));
        return report;
    } catch (const std::exception& e) {
        report.card << said(QT_TRANSLATE_NOOP("CardCheck", "the table of preset slots cannot be read: %1"))
                           .arg(what(e));
        return report;
    }
    // Stays 0 when the size cannot be read, and 0 switches off the tests against the end of the
    // card below.
    std::uint64_t partitionSectors = 0;
    try {
        const std::int64_t bytes = disk.device().getSize();
        const std::uint64_t total = bytes > 0 ? std::uint64_t(bytes) / SECTOR_SIZE : 0;
        // The comparison comes first because the values are unsigned: a plain subtraction would
        // wrap to a huge size on a device smaller than PARTITION_START.
        partitionSectors = total > PARTITION_START ? total - PARTITION_START : 0;
    } catch (const std::exception& e) {
        report.card
            << said(QT_TRANSLATE_NOOP("CardCheck", "the card's size cannot be read: %1")).arg(what(e));
    }

    // Every slot: its place, its header, and its loops against their layers.
    std::vector<Read> reads;
    // First sector and end of each slot seen so far, the end not included. Each slot is compared
    // with the earlier ones before it is added, so it never meets itself and an overlapping pair
    // is reported once, on the later slot.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> slotRanges;
    const auto& pointers = info["Slots"].list();
    for (std::size_t n = 0; n < pointers.size(); ++n) {
        const std::uint64_t first = pointers[n].u32("FirstSector");
        const std::uint64_t mb = pointers[n].u32("SizeInMB");
        if (mb == 0) continue;
        PresetReport p;
        p.number = int(n);
        // The title used when the header cannot be read or holds an empty name.
        p.title = QStringLiteral("Preset %1").arg(n);
        const std::uint64_t end = first + mb * SECTORS_PER_MB;
        if (partitionSectors && end > partitionSectors)
            p.problems << said(QT_TRANSLATE_NOOP("CardCheck", "its slot runs past the end of the card"));
        for (const auto& [s, e] : slotRanges)
            if (overlaps(first, end - first, s, e - s))
                p.problems << said(QT_TRANSLATE_NOOP("CardCheck", "its slot overlaps another slot"));
        slotRanges.push_back({first, end});

        NamedItems h;
        try {
            const Bytes block = disk.readRawSectors(first, 1);
            h = DiskSectorLayout::parseSlotHeaderBlock(block);
            const Bytes& name = h.bytes("SlotName");
            // The name ends at its first zero byte, or fills the whole field when there is none,
            // so the length must be worked out and not left to a terminator.
            const auto nameEnd = std::find(name.begin(), name.end(), std::uint8_t(0));
            const QString title =
                QString::fromUtf8(reinterpret_cast<const char*>(name.data()), int(nameEnd - name.begin()));
            if (!title.isEmpty()) p.title = title;
            // The checksum has its own try so that a mismatch is noted while the header's fields
            // are still checked below. In the outer try it would end the work on this slot.
            try {
                DiskSectorLayout::checkBlockChecksum(block, readBE32(block.data() + CHECKSUM_OFFSET),
                                                     "SlotHeader");
            } catch (const ChecksumException&) {
                p.problems << said(
                    QT_TRANSLATE_NOOP("CardCheck", "its header is damaged: its checksum does not match"));
            }
        } catch (const std::exception& e) {
            // Without a header there are no loops to look at. The slot's range is already in
            // slotRanges, so later slots are still compared with it.
            p.problems << said(QT_TRANSLATE_NOOP("CardCheck", "its header cannot be read: %1")).arg(what(e));
            report.presets.push_back(std::move(p));
            continue;
        }
        if (h.u32("ThisAddress") != first)
            p.problems << said(QT_TRANSLATE_NOOP(
                                   "CardCheck",
                                   "its header says it lies at sector %1, not at %2 where its slot is"))
                              .arg(h.u32("ThisAddress"))
                              .arg(first);
        if (h.u32("MBLength") != mb)
            p.problems << said(QT_TRANSLATE_NOOP(
                                   "CardCheck",
                                   "its header gives its slot %1 MB; the table of slots gives it %2 MB"))
                              .arg(h.u32("MBLength"))
                              .arg(mb);

        // Loop number with start and readable sectors, for the test of the two loops against each
        // other.
        std::vector<std::pair<int, std::pair<std::uint64_t, std::uint64_t>>> loops;
        for (int i = 0; i < 2; ++i) {
            if (!cardfacts::loopRecorded(h, i)) continue;
            const std::uint32_t position = h.rec("Loop").at(i).rec().u32("BasePosition");
            if (position > 3) {
                p.problems << said(QT_TRANSLATE_NOOP("CardCheck", "loop %1 names layer %2 of its 3"))
                                  .arg(i + 1)
                                  .arg(position);
                continue;
            }
            // Without a layer there is no start or capacity to test, so the loop is reported and
            // not queued for reading.
            const std::optional<BaseExtent> layer = LooperDisk::baseLayerOf(h, i + 1);
            if (!layer) {
                p.problems << said(QT_TRANSLATE_NOOP(
                                       "CardCheck",
                                       "loop %1 is recorded, but its slot has no room for its layers"))
                                  .arg(i + 1);
                continue;
            }
            const std::uint64_t sectors = cardfacts::sectorsCoveringSamples(cardfacts::loopLength(h, i));
            if (sectors > layer->capacity)
                p.problems
                    << said(QT_TRANSLATE_NOOP(
                                "CardCheck",
                                "loop %1 runs past its layer: it claims %2 of audio, and its layer holds %3"))
                           .arg(i + 1)
                           .arg(seconds(sectors), seconds(layer->capacity));
            // The layer comes from the slot's header and the end from the slots table, so this
            // tests one against the other.
            if (layer->start + layer->capacity > end)
                p.problems << said(QT_TRANSLATE_NOOP("CardCheck",
                                                     "the layers of loop %1 lie past the end of its slot"))
                                  .arg(i + 1);
            // Cut to the layer so that a wrong length does not lead the read into whatever
            // follows. A loop claiming 500 sectors in a layer of 300 is reported above and read
            // for 300.
            const std::uint64_t readable = std::min(sectors, layer->capacity);
            loops.push_back({i + 1, {layer->start, readable}});
            // A loop is queued whole or not at all: one that reaches past the end of the card is
            // reported instead of read in part. The index stored is the place this preset takes
            // when it is pushed after the loop, so nothing may be pushed to report.presets in
            // between.
            if (readable > 0 && (!partitionSectors || layer->start + readable <= partitionSectors))
                reads.push_back({report.presets.size(), i + 1, layer->start, readable});
            else if (readable > 0)
                p.problems << said(QT_TRANSLATE_NOOP("CardCheck", "loop %1 lies past the end of the card"))
                                  .arg(i + 1);
        }
        if (loops.size() == 2 && overlaps(loops[0].second.first, loops[0].second.second,
                                          loops[1].second.first, loops[1].second.second))
            p.problems << said(QT_TRANSLATE_NOOP("CardCheck", "loops 1 and 2 lie over each other"));
        report.presets.push_back(std::move(p));
    }

    // Every recorded loop read end to end.
    std::uint64_t total = 0;
    for (const Read& r : reads)
        total += r.sectors;
    if (progress) {
        progress->setLabel(QCoreApplication::translate("CardCheck", "Reading every loop..."));
        progress->nextTask();
        progress->setRange(0, (long long)total);
        progress->setCancellable(true);
    }
    std::uint64_t done = 0;
    Bytes buffer;
    for (const Read& r : reads) {
        // One try per loop: a failed read ends that loop with a problem on its preset, and the
        // next loop is still read.
        try {
            for (std::uint64_t pos = 0; pos < r.sectors;) {
                // Asked before every chunk, and either source can stop the check. The note goes
                // into report.card, so a stopped check is never fine, and the return skips the
                // history, leaving cutOff and putBack empty.
                if ((cancelled && cancelled()) || (progress && progress->wasCanceled())) {
                    report.card << said(
                        QT_TRANSLATE_NOOP("CardCheck", "the check was stopped before every loop was read"));
                    report.seconds = double(timer.elapsed()) / 1000.0;
                    return report;
                }
                // The last chunk is whatever is left: 5000 sectors are read as 2048, 2048 and 904.
                const std::uint64_t n = std::min(READ_CHUNK_SECTORS, r.sectors - pos);
                disk.readRawSectorsInto(r.start + pos, n, buffer);
                pos += n;
                done += n;
                report.bytesRead += buffer.size();
                if (progress) progress->setValue((long long)done);
            }
        } catch (const std::exception& e) {
            report.presets[r.preset].problems
                << said(QT_TRANSLATE_NOOP("CardCheck", "loop %1 cannot be read: %2"))
                       .arg(r.loop)
                       .arg(what(e));
        }
    }

    // What the history can put back.
    if (history) {
        // A history that fails to read becomes a card problem, and the findings gathered before it
        // are kept.
        try {
            if (const std::optional<history::Change> cut = history->unfinished())
                report.cutOff =
                    said(QT_TRANSLATE_NOOP(
                             "CardCheck",
                             "the last change made from this computer, \"%1\", was cut off part-way; "
                             "'vorendal-card undo %2' puts its presets back as they were before it"))
                        .arg(cut->words, cardName);
            const std::vector<history::Change> all = history->changes();
            for (PresetReport& p : report.presets) {
                // Only presets with problems get a way back, and never the Blank Canvas.
                if (p.problems.isEmpty() || p.number == 0) continue;
                // Walks from the end of the list and stops at the first change that names the
                // preset. If the second and fourth entries both name preset 7, the fourth is
                // offered.
                for (auto it = all.rbegin(); it != all.rend(); ++it) {
                    if (std::find(it->presets.begin(), it->presets.end(), p.number) == it->presets.end())
                        continue;
                    // The change's id fills both places marked %1, in the sentence and in the
                    // command. The words, the card's name and the preset's number then fill %2, %3
                    // and %4, so the order of the arg calls must follow the text.
                    p.putBack =
                        said(QT_TRANSLATE_NOOP(
                                 "CardCheck",
                                 "this computer's history holds it as it was before change %1 (\"%2\"): "
                                 "'vorendal-card history %3 --restore %1 %4' puts that back"))
                            .arg(it->id)
                            .arg(it->words, cardName)
                            .arg(p.number);
                    break;
                }
            }
        } catch (const std::exception& e) {
            report.card << said(QT_TRANSLATE_NOOP("CardCheck",
                                                  "this computer's history of the card cannot be read: %1"))
                               .arg(what(e));
        }
    }
    report.seconds = double(timer.elapsed()) / 1000.0;
    return report;
}

} // namespace cardcheck
