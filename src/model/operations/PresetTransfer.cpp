/*
 * Copies, moves, swaps and imports whole presets on a looper's card. A source preset becomes a
 * PresetContent: its slot header, checked against its checksum, and for each loop with audio a
 * function that streams it later. checkFits compares that with the destination slot, slotWrite
 * turns it into a change for the engine, and run hands the changes to looper.cardWrite and reports
 * its errors as TransferError. Since audio is read while the write is under way, one
 * CardAccess::Exclusive hold has to span reading, checking and writing. The preflight functions
 * make the same checks without writing.
 */
#include "PresetTransfer.h"

#include "CardAccess.h"
#include "CardBackup.h"
#include "CardFacts.h"
#include "CardRules.h"
#include "CardWrite.h"
#include "DiskErrors.h"
#include "DiskSectorLayout.h"
#include "DurableFile.h"
#include "Feedback.h"
#include "Log.h"
#include "LooperDisk.h"
#include "LooperFormatConstants.h"
#include "LooperHW.h"
#include "Preset.h"
#include "PresetFile.h"
#include "PrivateTempDir.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace presettransfer {

// staged is the path of a preset saved outside the card; the last throw in swapPresets fills it.
// The list of completed presets is not an argument here: it is set on the finished object before
// the throw.
TransferError::TransferError(const QString& t, QString staged, Kind kind)
    : OperationError(kind, t), stagedFile(std::move(staged)) {}

namespace {

// The text of a std::exception is plain bytes, taken here as being in the system's 8-bit encoding.
QString what(const std::exception& e) {
    return QString::fromLocal8Bit(e.what());
}

void requirePreset(const LooperHW& looper, int number, const QString& card) {
    // Numbers index looper.Presets directly, entry 0 included, so the highest is the size less
    // one: with 100 entries, 1 to 99 pass. This check has to come before a number is cast to
    // std::size_t, where a negative one would become a huge index.
    const int last = int(looper.Presets.size()) - 1;
    if (number == 0)
        throw TransferError(QCoreApplication::translate(
                                "PresetTransfer",
                                "preset 0 is the Blank Canvas, which is neither copied nor written over; "
                                "%1 has presets 1 to %2")
                                .arg(card)
                                .arg(last));
    if (number < 0 || number > last) throw TransferError(cardrules::noSuchPresetText(number, card, last));
}

// Reads sectors [start, start + sectors) of a card chunk by chunk.
Generator<Bytes> readSectors(LooperDisk& disk, std::uint64_t start, std::uint64_t sectors) {
    // Holds one chunk in memory at a time: a range of two and a half chunks yields two full ones
    // and a half one, and an empty range yields nothing. The generator keeps a reference to disk,
    // which has to outlive it. The range is not checked here; readFromCard compares it with the
    // layer's capacity first.
    for (std::uint64_t pos = 0; pos < sectors;) {
        const std::uint64_t n = std::min(CHUNK_SECTORS, sectors - pos);
        co_yield disk.readRawSectors(start + pos, n);
        pos += n;
    }
}

QString loopText(int index, std::uint64_t frames) {
    return QCoreApplication::translate("PresetTransfer", "loop %1 (%2)")
        .arg(index + 1)
        .arg(cardbackup::secondsText((long long)frames));
}

} // namespace

// Audio moves in whole sectors, so the result covers the last, partly filled one too. A loop not
// marked as recorded counts as 0, whatever length its header states.
std::uint64_t loopSectors(const NamedItems& h, int index) {
    if (!cardfacts::loopRecorded(h, index)) return 0;
    return cardfacts::sectorsCoveringSamples(cardfacts::loopLength(h, index));
}

// Builds the header to write onto a slot: the preset's fields, except the four below, which belong
// to the slot and stay as the destination has them. from is the number the preset had; with 0 or
// less, or when it equals to, the title is left alone.
NamedItems placedHeader(const NamedItems& preset, const NamedItems& slot, int from, int to) {
    NamedItems h = preset;
    for (const char* field : {"HEAD", "MBLength", "ThisAddress", "StartedAs"})
        h[field] = slot[field];
    if (from > 0 && from != to) {
        // The default title of the preset's own slot names that slot, not the preset.
        Bytes own = bytesOf(QString("Preset %1").arg(from).toStdString());
        // SlotName has a fixed width filled up with zero bytes, so the default title is brought to
        // that width before the two are compared. A preset titled "Preset 7" going from 7 to 12
        // gets an all-zero title, while "Preset 7 live" differs and is kept.
        own.resize(h.bytes("SlotName").size(), 0);
        if (h.bytes("SlotName") == own) h["SlotName"] = Bytes(own.size(), 0);
    }
    return h;
}

// Reads the header at once but leaves the audio on the card: l.open starts a read whenever it is
// called. The content therefore depends on the looper's disk and on the slot's audio staying
// unchanged. No hold is taken here, so a caller that goes on to write takes one before this call
// and keeps it until the write ends.
PresetContent readFromCard(LooperHW& looper, int number, const QString& card) {
    requirePreset(looper, number, card);
    LooperDisk& disk = *looper.looperData;
    PresetContent c;
    const Preset& p = *looper.Presets[std::size_t(number)];
    c.name = QCoreApplication::translate("PresetTransfer", "preset %1 \"%2\" of %3")
                 .arg(number)
                 .arg(p.presetTitle, card);
    c.number = number;
    try {
        const LooperDisk::HeaderBlock block = disk.readSlotHeaderBlock(std::size_t(number));
        // A damaged header is not carried anywhere: written elsewhere it would get a valid checksum and
        // its damage could no longer be seen.
        try {
            // The expected checksum is stored in the block itself, as a big-endian number.
            DiskSectorLayout::checkBlockChecksum(
                block.bytes, readBE32(block.bytes.data() + LooperFormatConstants::CHECKSUM_OFFSET),
                "SlotHeader");
        } catch (const ChecksumException&) {
            throw TransferError(OperationError::Kind::DamagedCard,
                                QCoreApplication::translate(
                                    "PresetTransfer",
                                    "the header of %1 is damaged (its checksum does not match); nothing was "
                                    "written")
                                    .arg(c.name));
        }
        c.header = DiskSectorLayout::parseSlotHeaderBlock(block.bytes);
        for (int i = 0; i < 2; ++i) {
            LoopContent& l = c.loops[std::size_t(i)];
            l.recorded = cardfacts::loopRecorded(c.header, i);
            l.length = cardfacts::loopLength(c.header, i);
            // Loops that are not recorded, or have no sectors, get no open function. slotWrite,
            // checkFits and swapPresets skip them by testing recorded and bytes, and a new user of
            // the content has to do the same before calling open.
            if (!l.recorded) continue;
            const std::uint64_t sectors = loopSectors(c.header, i);
            l.bytes = sectors * LooperFormatConstants::SECTOR_SIZE;
            if (sectors == 0) continue;
            // Loops are numbered from 1 here and from 0 in c.loops. Both sides of the comparison
            // are in sectors: with a capacity of 500, a header claiming 501 is refused, since the
            // read would run past the layer into whatever follows it.
            const std::optional<BaseExtent> layer = disk.getBaseLayer(std::size_t(number), i + 1);
            if (!layer || sectors > layer->capacity)
                throw TransferError(QCoreApplication::translate(
                                        "PresetTransfer",
                                        "loop %1 of %2 claims more audio than its layer holds; the card "
                                        "may be damaged, and nothing was written")
                                        .arg(i + 1)
                                        .arg(c.name));
            LooperDisk* d = &disk;
            const std::uint64_t start = layer->start;
            l.start = start;
            // Captures copies of the pointer and the two numbers, not the local layer, so it can
            // be called after this function has returned. start is also kept in the content, where
            // swapPresets needs it to find the loop in the card's history.
            l.open = [d, start, sectors] { return readSectors(*d, start, sectors); };
        }
    } catch (const TransferError&) {
        // Errors raised above already name the preset and carry their kind, so they go on
        // unchanged instead of being wrapped in the "cannot read" text below.
        throw;
    } catch (const std::exception& e) {
        throw TransferError(
            OperationError::kindOf(e),
            QCoreApplication::translate("PresetTransfer", "cannot read %1: %2").arg(c.name, what(e)));
    }
    return c;
}

void checkFits(const PresetContent& c, const NamedItems& destination, const QString& where) {
    // The limits mix two headers: the space is the destination slot's, the multiplier the preset's
    // own. That matches the header placedHeader builds, which keeps the slot's MBLength and takes
    // Multiplier from the preset.
    const std::uint32_t multiplier = c.header.u32("Multiplier");
    const cardrules::LoopLimits limits = cardrules::loopLimits(destination.u32("MBLength"), multiplier);
    for (int i = 0; i < 2; ++i) {
        const LoopContent& l = c.loops[std::size_t(i)];
        if (!l.recorded || l.bytes == 0) continue;
        // Frames of the whole sectors the loop takes: the layer must hold every one.
        const long long frames = (long long)(l.bytes / LooperFormatConstants::FRAME_BYTES);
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

// Works from the Preset object in memory and does not read the card. Loops without a recording are
// left out. Title and loop list go into a single arg call, which replaces both at once, so a title
// that contains "%3" is not mistaken for a place marker.
QString describe(const Preset& p) {
    QStringList loops;
    for (int i = 0; i < 2; ++i)
        if (p.loopRec[std::size_t(i)])
            loops << QCoreApplication::translate("PresetTransfer", "loop %1 %2")
                         .arg(i + 1)
                         .arg(cardrules::durationText(cardrules::loopSeconds(p, i)));
    return QCoreApplication::translate("PresetTransfer", "preset %1 \"%2\" (%3)")
        .arg(p.presetNum)
        .arg(p.presetTitle,
             loops.isEmpty() ? QCoreApplication::translate("PresetTransfer", "no audio") : loops.join(", "));
}

namespace {

// A preset as the engine writes it onto slot `number`: its header placed on the slot, and each recorded
// loop's audio from the content.
cardwrite::Slot slotWrite(int number, const PresetContent& content, const NamedItems& current) {
    cardwrite::Slot w;
    w.slot = number;
    // content.number tells placedHeader which default title to look for, so it has to be the slot
    // the preset came from, not the one it goes to.
    w.header = placedHeader(content.header, current, content.number, number);
    for (int i = 0; i < 2; ++i) {
        const LoopContent& l = content.loops[std::size_t(i)];
        if (!l.recorded || l.bytes == 0) continue;
        cardwrite::Audio a;
        // The function is stored, not called: the audio is read when the engine opens it, and
        // whatever it reads from has to stay available until then.
        a.open = l.open;
        a.sectors = l.bytes / LooperFormatConstants::SECTOR_SIZE;
        a.digest = l.digest;
        a.writeLabel = QCoreApplication::translate("PresetTransfer", "Writing loop %1 of preset %2...")
                           .arg(i + 1)
                           .arg(number);
        a.verifyLabel = QCoreApplication::translate("PresetTransfer", "Verifying loop %1 of preset %2...")
                            .arg(i + 1)
                            .arg(number);
        // The engine gets the loop's index from 0, while the labels count from 1.
        w.loops.push_back({i, std::move(a)});
    }
    return w;
}

// The slot header of preset `number` as the card holds it, for a write onto it. Throws TransferError.
NamedItems currentHeader(LooperHW& looper, int number, const QString& target) {
    try {
        // This read comes before the engine is started, which is why the error can say that
        // nothing was written.
        return looper.looperData->getSlotHeader(std::size_t(number));
    } catch (const std::exception& e) {
        throw TransferError(
            OperationError::kindOf(e, OperationError::Kind::Refused),
            QCoreApplication::translate("PresetTransfer", "cannot read %1: %2; nothing was written")
                .arg(target, what(e)));
    }
}

// What the user reads when the engine did not complete a write onto `target`.
QString failureText(const cardwrite::WriteError& e, const QString& target) {
    // A loop number above 0 names a loop; otherwise the failure concerns the header. Inside this
    // function the local variable hides the function what, so the error's own text comes from
    // e.text.
    const QString what =
        e.loop > 0 ? QCoreApplication::translate("PresetTransfer", "loop %1 of %2").arg(e.loop).arg(target)
                   : QCoreApplication::translate("PresetTransfer", "the header of %1").arg(target);
    const QString why =
        e.kind == OperationError::Kind::VerifyMismatch
            ? QCoreApplication::translate("PresetTransfer",
                                          "%1 reads back from the card other than it was written")
                  .arg(what)
            : QCoreApplication::translate("PresetTransfer", "writing %1 failed: %2").arg(what, e.text);
    // The order of the tests matters, as each return assumes the earlier ones did not apply:
    // header never touched, header touched but not put back, header in place with the loops
    // emptied, and last the slot as it was.
    if (!e.headerTouched)
        return QCoreApplication::translate("PresetTransfer", "%1; nothing was written").arg(why);
    if (!e.headerRestored)
        return QCoreApplication::translate(
                   "PresetTransfer",
                   "%1; putting the header of %2 back failed too (%3): check the preset before using it")
            .arg(why, target, e.restoreError);
    return e.loopsEmptied
               ? QCoreApplication::translate("PresetTransfer",
                                             "%1; %2 now holds the new settings but no audio")
                     .arg(why, target)
               : QCoreApplication::translate("PresetTransfer", "%1; %2 is as it was").arg(why, target);
}

// Runs the engine over slots of one looper and takes every written preset from the card again afterwards,
// whatever happened. targets names each slot for messages.
void run(LooperHW& looper, const std::vector<cardwrite::Slot>& changes, const std::vector<QString>& targets,
         const Options& options, const cardwrite::Description& description) {
    std::vector<Preset*> presets;
    for (const cardwrite::Slot& w : changes) {
        presets.push_back(looper.Presets[std::size_t(w.slot)].get());
        // Sent for all the presets before the engine starts, so that listeners can let go of audio
        // that is about to be replaced.
        emit presets.back()->audioAboutToChange(-1);
    }
    struct Reload {
        std::vector<Preset*>& presets;
        // Runs on a normal return and when an error leaves run, so the objects in memory follow
        // the card even after a partial write. An exception escaping a destructor would end the
        // program, so it is logged instead. audioChanged is then sent from here, so that listeners
        // told of the change also hear that it is over.
        ~Reload() {
            for (Preset* p : presets) {
                try {
                    p->reloadFromCard();
                } catch (const std::exception& e) {
                    diskio::logLine(std::string("Reading preset ") + std::to_string(p->presetNum) +
                                    " back failed: " + e.what());
                    emit p->audioChanged(-1);
                }
            }
        }
    } reload{presets};
    cardwrite::Options o;
    o.verify = options.verify;
    o.progress = options.progress;
    // A description given by the caller wins over the default. copyPreset relies on this to be
    // recorded as a copy although it writes through writePreset, whose default says import.
    o.description = options.description.words.isEmpty() ? description : options.description;
    try {
        looper.cardWrite.write(changes, o);
    } catch (const cardwrite::WriteError& e) {
        QString target;
        // targets[k] names changes[k], so both lists need the same length and order; a slot found
        // in neither would leave the name empty.
        for (std::size_t k = 0; k < changes.size(); ++k)
            if (changes[k].slot == e.slot) target = targets[k];
        TransferError error(e.kind, failureText(e, target));
        // movePreset and swapPresets read this list to tell which presets were finished before the
        // failure.
        error.completed = e.completed;
        throw error;
    } catch (const cardwrite::ChangedElsewhere& e) {
        QString target;
        for (std::size_t k = 0; k < changes.size(); ++k)
            if (changes[k].slot == e.slot) target = targets[k];
        throw TransferError(e.kind,
                            QCoreApplication::translate(
                                "PresetTransfer",
                                "%1 was changed on the card by another program or by the looper since "
                                "it was read here; nothing was written")
                                .arg(target));
    } catch (const TransferError&) {
        throw;
    } catch (const OperationError& e) {
        throw TransferError(e.kind, e.text);
    } catch (const std::exception& e) {
        throw TransferError(
            OperationError::kindOf(e, OperationError::Kind::Refused),
            QCoreApplication::translate("PresetTransfer", "%1; nothing was written").arg(what(e)));
    }
}

QString targetName(int number, const QString& where) {
    return QCoreApplication::translate("PresetTransfer", "preset %1 of %2").arg(number).arg(where);
}

} // namespace

namespace {

QString ontoItself(Operation operation, int preset) {
    switch (operation) {
    case Operation::Move:
        return QCoreApplication::translate("PresetTransfer", "preset %1 cannot be moved onto itself")
            .arg(preset);
    case Operation::Swap:
        return QCoreApplication::translate("PresetTransfer", "preset %1 cannot be swapped with itself")
            .arg(preset);
    // Import has no wording of its own and shares that of a copy.
    case Operation::Copy:
    case Operation::Import:
        break;
    }
    return QCoreApplication::translate("PresetTransfer", "preset %1 cannot be copied onto itself")
        .arg(preset);
}

} // namespace

int stagesOf(Operation operation) {
    switch (operation) {
    case Operation::Swap:
        return 6; // setting aside, then two loops written and read back onto each preset
    case Operation::Import:
        return 5; // checking the file, then two loops written and read back
    case Operation::Copy:
    case Operation::Move:
        break;
    }
    return 4; // two loops, each written and read back
}

// Throws what would stop the operation, and otherwise describes the destination as it now stands.
// It takes no hold, so the card may change afterwards; the operations repeat the checks under
// their own hold.
Preflight preflight(Operation operation, LooperHW& from, int source, const QString& fromCard, LooperHW& to,
                    int destination, const QString& toCard) {
    if (&from == &to && source == destination) throw TransferError(ontoItself(operation, source));
    requirePreset(from, source, fromCard);
    requirePreset(to, destination, toCard);
    const PresetContent content = readFromCard(from, source, fromCard);
    const QString target = targetName(destination, toCard);
    checkFits(content, currentHeader(to, destination, target), target);
    // A swap also needs the destination's preset to fit the source slot: two slots of different
    // size may allow one direction and not the other.
    if (operation == Operation::Swap)
        checkFits(readFromCard(to, destination, toCard),
                  currentHeader(from, source, targetName(source, fromCard)), targetName(source, fromCard));
    const Preset& d = *to.Presets[std::size_t(destination)];
    return {stagesOf(operation), describe(d), holdsAudio(d)};
}

// The source is content already in hand, so just the destination slot is read from a card.
Preflight preflightImport(const PresetContent& content, LooperHW& to, int destination,
                          const QString& toCard) {
    requirePreset(to, destination, toCard);
    const QString target = targetName(destination, toCard);
    checkFits(content, currentHeader(to, destination, target), target);
    const Preset& d = *to.Presets[std::size_t(destination)];
    return {stagesOf(Operation::Import), describe(d), holdsAudio(d)};
}

void writePreset(LooperHW& looper, int number, const PresetContent& content, const Options& options,
                 const QString& where) {
    requirePreset(looper, number, where);
    const QString target = targetName(number, where);
    // Taken before the current header is read, so that the header checked and merged is still the
    // one on the card when the write starts. copyPreset already holds the same card at this point,
    // so nested holds have to work.
    CardAccess::Exclusive hold(looper.cardAccess);
    const NamedItems current = currentHeader(looper, number, target);
    checkFits(content, current, target);
    run(looper, {slotWrite(number, content, current)}, {target}, options,
        {QStringLiteral("import"), QStringLiteral("Wrote %1 onto preset %2").arg(content.name).arg(number)});
}

void copyPreset(LooperHW& from, int source, const QString& fromCard, LooperHW& to, int destination,
                const QString& toCard, const Options& options) {
    if (&from == &to && source == destination) throw TransferError(ontoItself(Operation::Copy, source));
    // The source stays held until writePreset returns, because its loops are streamed from that
    // card during the write. With from and to the same looper, both holds are on one card.
    CardAccess::Exclusive holdSource(from.cardAccess);
    CardAccess::Exclusive holdDestination(to.cardAccess);
    const PresetContent content = readFromCard(from, source, fromCard);
    Options o = options;
    // The words name the source card when it differs from the destination's. Indexing Presets with
    // source is in range here because readFromCard has checked the number.
    if (o.description.words.isEmpty())
        o.description = {QStringLiteral("copy"),
                         QStringLiteral("Copied preset %1 \"%2\"%3 onto preset %4")
                             .arg(source)
                             .arg(from.Presets[std::size_t(source)]->presetTitle)
                             .arg(&from == &to ? QString() : QStringLiteral(" of ") + fromCard)
                             .arg(destination)};
    writePreset(to, destination, content, o, toCard);
}

void movePreset(LooperHW& looper, int source, int destination, const QString& card, const Options& options) {
    if (source == destination)
        throw TransferError(
            QCoreApplication::translate("PresetTransfer", "preset %1 cannot be moved onto itself")
                .arg(source));
    requirePreset(looper, destination, card);
    CardAccess::Exclusive hold(looper.cardAccess);
    const PresetContent content = readFromCard(looper, source, card);
    const QString target = targetName(destination, card);
    const NamedItems current = currentHeader(looper, destination, target);
    checkFits(content, current, target);
    // The copy, then the source erased as the erase the user starts leaves it: one change.
    cardwrite::Slot erase;
    // The erase has no loops and stands after the copy in the list: the destination's audio is
    // streamed from the source slot, so that slot has to stay whole until the copy is done.
    erase.slot = source;
    erase.header = cardrules::erasedHeader(content.header);
    try {
        run(looper, {slotWrite(destination, content, current), erase}, {target, targetName(source, card)},
            options,
            {QStringLiteral("move"), QStringLiteral("Moved preset %1 \"%2\" onto preset %3")
                                         .arg(source)
                                         .arg(looper.Presets[std::size_t(source)]->presetTitle)
                                         .arg(destination)});
    } catch (const TransferError& e) {
        // A completed destination means the copy succeeded and the erase failed, so the preset now
        // exists twice and the message says so. Otherwise the error goes on unchanged.
        if (std::find(e.completed.begin(), e.completed.end(), destination) != e.completed.end()) {
            TransferError error(e.kind,
                                QCoreApplication::translate(
                                    "PresetTransfer",
                                    "preset %1 was copied onto preset %2 of %3, but erasing preset %1 "
                                    "failed: %4")
                                    .arg(source)
                                    .arg(destination)
                                    .arg(card)
                                    .arg(e.text));
            error.completed = e.completed;
            throw error;
        }
        throw;
    }
}

QString keepFolderFor(const Options& options) {
    // The caller's folder comes first, then an existing documents folder, then the home folder.
    if (!options.keepFolder.isEmpty()) return options.keepFolder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QDir(documents).exists()) return documents;
    return QDir::homePath();
}

QString keepStaged(const QString& staged, const Options& options, int preset) {
    const QString folder = keepFolderFor(options);
    const QString stamp = QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
    // Names already taken are passed over: the first try has no suffix, the next ones end in -1,
    // -2 and so on. The first free name settles it, and if neither rename nor copy works there,
    // the loop ends and an empty string tells the caller that nothing was kept.
    for (int n = 0; n < 1000; ++n) {
        const QString name = QString("vorendal-preset-%1-%2%3.%4")
                                 .arg(preset)
                                 .arg(stamp)
                                 .arg(n ? QString("-%1").arg(n) : QString())
                                 .arg(QString::fromLatin1(PresetFile::EXTENSION));
        const QString target = QDir(folder).filePath(name);
        if (QFileInfo::exists(target)) continue;
        // rename works within one file system; otherwise a copy (which never replaces a file). It is the only
        // copy of the preset now: it is pushed to the disk before the user is told where it is.
        if (QFile::rename(staged, target) || QFile::copy(staged, target)) {
            try {
                DurableFile::syncPath(target);
                DurableFile::syncFolderOf(target);
            } catch (const std::exception& e) {
                // The file is already in place, so a failed sync is logged and its path still
                // returned.
                diskio::logLine(std::string("Syncing ") + target.toStdString() + " failed: " + e.what());
            }
            return target;
        }
        break;
    }
    return QString();
}

void swapPresets(LooperHW& looper, int a, int b, const QString& card, const Options& options) {
    if (a == b) throw TransferError(ontoItself(Operation::Swap, a));
    requirePreset(looper, a, card);
    requirePreset(looper, b, card);
    // Covers both reads, the setting aside and both writes, so the headers and loops read below
    // still match the card when they are written back.
    CardAccess::Exclusive hold(looper.cardAccess);

    // Both directions are checked before anything is written.
    const PresetContent first = readFromCard(looper, a, card);
    const PresetContent second = readFromCard(looper, b, card);
    const QString targetA = targetName(a, card), targetB = targetName(b, card);
    const NamedItems headerA = currentHeader(looper, a, targetA);
    const NamedItems headerB = currentHeader(looper, b, targetB);
    checkFits(first, headerB, targetB);
    checkFits(second, headerA, targetA);

    const cardwrite::Description swapped{QStringLiteral("swap"),
                                         QStringLiteral("Swapped preset %1 \"%2\" and preset %3 \"%4\"")
                                             .arg(a)
                                             .arg(looper.Presets[std::size_t(a)]->presetTitle)
                                             .arg(b)
                                             .arg(looper.Presets[std::size_t(b)]->presetTitle)};

    // The card's history keeps a's loops before the first write: they are read back from there.
    CardWrite::Observer* keeper = looper.cardWrite.observer();
    if (keeper && keeper->keepsCopies()) {
        cardwrite::Slot ontoA = slotWrite(a, second, headerA);
        PresetContent setAside = first;
        // Gives the copy of a's content new open functions that read from the history. By the time
        // b is written, a's slot holds b's audio, so reading a's loops from the card would return
        // the wrong preset.
        for (LoopContent& l : setAside.loops) {
            if (!l.recorded || l.bytes == 0 || !l.start) continue;
            const std::uint64_t start = *l.start, sectors = l.bytes / LooperFormatConstants::SECTOR_SIZE;
            // Listed on the change for a, the write that overwrites these sectors.
            ontoA.keep.push_back({start, sectors});
            // The kept copy is looked up when the loop is opened, not now, since it does not exist
            // before the write onto a begins. An empty function means there is no such copy, and
            // the error stops the write.
            l.open = [keeper, start, sectors] {
                const std::function<Generator<Bytes>()> copy = keeper->keptCopy(start, sectors);
                if (!copy) throw std::runtime_error("the preset set aside is not in the card's history");
                return copy();
            };
        }
        try {
            run(looper, {ontoA, slotWrite(b, setAside, headerB)}, {targetA, targetB}, options, swapped);
        } catch (const TransferError& e) {
            // With no preset completed there is no half-done swap to explain, so the engine's own
            // message is enough.
            if (e.completed.empty()) throw;
            TransferError error(
                QCoreApplication::translate(
                    "PresetTransfer",
                    "%1. The swap stopped part-way; preset %2 as it was is kept in this "
                    "computer's history of the card: 'vorendal-card undo %3' (or Edit > Undo in "
                    "the window) puts both presets back as they were")
                    .arg(e.text)
                    .arg(a)
                    .arg(card),
                QString(), e.kind);
            error.completed = e.completed;
            throw error;
        }
        return;
    }

    // Without a history that keeps copies, a's preset goes into a temporary preset file first. The
    // card is not written until that file is complete, so a failure up to then leaves both presets
    // alone.
    PrivateTempDir tmp(QStringLiteral("vorendal-swap"));
    if (!tmp.isValid())
        throw TransferError(QCoreApplication::translate(
                                "PresetTransfer", "no temporary folder can be made (%1); nothing was written")
                                .arg(tmp.errorString()));
    const QString staged =
        QDir(tmp.path()).filePath(QString("preset-%1.%2").arg(a).arg(PresetFile::EXTENSION));
    if (options.progress)
        options.progress->setLabel(
            QCoreApplication::translate("PresetTransfer", "Setting preset %1 aside...").arg(a));
    // The file keeps each loop's digest as it is written: its loops are checked against it as they go back
    // onto the card, not read twice.
    const std::array<std::uint64_t, 2> digests = PresetFile::write(
        first, cardbackup::describePreset(*looper.Presets[std::size_t(a)]), staged, options.progress);
    const PresetFile file(staged, options.progress, &digests);
    PresetContent setAside = file.content();
    // Makes placedHeader look for a's default title: with a 3 and b 8, a title of "Preset 3" is
    // cleared on its way to 8.
    setAside.number = a;

    try {
        // b's preset onto a, then the one set aside onto b: one change.
        run(looper, {slotWrite(a, second, headerA), slotWrite(b, setAside, headerB)}, {targetA, targetB},
            options, swapped);
    } catch (const TransferError& e) {
        // Where the preset set aside belongs: preset a until b's preset is complete on it, then b.
        const bool aDone = std::find(e.completed.begin(), e.completed.end(), a) != e.completed.end();
        // With a 3 and b 8: if writing 3 fails, nothing is completed and the kept preset belongs
        // on 3; if writing 8 fails, 3 already holds the other preset and the kept one belongs on
        // 8.
        const int home = aDone ? b : a;
        const QString kept = keepStaged(staged, options, a);
        if (kept.isEmpty())
            throw TransferError(
                QCoreApplication::translate(
                    "PresetTransfer",
                    "%1. The swap stopped part-way, and preset %2 as it was could not be kept "
                    "outside the temporary folder")
                    .arg(e.text)
                    .arg(a),
                QString(), e.kind);
        throw TransferError(QCoreApplication::translate(
                                "PresetTransfer",
                                "%1. The swap stopped part-way; preset %2 as it was is kept in %3: put it on "
                                "preset %4 with 'vorendal-card import %5 %4 %3' (or Import Preset... in the "
                                "window)")
                                .arg(e.text)
                                .arg(a)
                                .arg(kept)
                                .arg(home)
                                .arg(card),
                            kept, e.kind);
    }
}

} // namespace presettransfer
