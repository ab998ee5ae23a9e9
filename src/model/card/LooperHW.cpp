/*
 * Holds a looper card's settings and presets in memory and writes setting changes back to its
 * superblock. Opening reads the superblock, then the slot headers, then builds the presets, and
 * finally passes the global defaults between the superblock and preset 0. A setter changes a
 * member and the matching word or bit field of the in-memory superblock, and commit() then sends
 * the whole superblock through CardWrite. With doCommit false the change stays in memory until a
 * later commit, which lets several changes share one write. What is read from the card is also
 * given to CardWrite, which compares it with the card before replacing anything.
 */
#include "LooperHW.h"

#include "DiskSectorLayout.h"
#include "Feedback.h"
#include "Log.h"
#include "LooperFormatConstants.h"

#include <QCoreApplication>

#include <atomic>

// The position in this list is the RemoteMapping number: 0 to 3 are KErase * 2 + RemoteStutter,
// and 4 stands for EraseOther.
const QStringList LooperHW::RemoteMappings{"Reverse", "Stutter", "Erase", "Erase+Rec", "Erase Unarmed Loop"};

// One counter serves the whole process, and the increment is atomic, so objects opened at the same
// time on different threads still get different numbers. The first number handed out is 1.
std::uint64_t LooperHW::nextOpenSerial() {
    static std::atomic<std::uint64_t> serial{0};
    return ++serial;
}

LooperHW::LooperHW(const QString& name, std::unique_ptr<LooperDisk> disk)
    : looperName(name), looperData(std::move(disk)) {
    {
        // Parsed before it is moved: remember() takes over the raw bytes, and the next superblock
        // write is refused when the card no longer matches them.
        Bytes block = looperData->readRawSectors(LooperFormatConstants::SECTOR_SUPERBLOCK_OFFSET, 1);
        superBlock = DiskSectorLayout::parseSuperBlock(block);
        cardWrite.remember(LooperFormatConstants::SECTOR_SUPERBLOCK_OFFSET, std::move(block));
    }
    ErrorCode = superBlock.u32("ErrorCode");
    diskio::logf("ErrorCode:%u", ErrorCode);
    MirrorShuffle = superBlock.u32("MirrorShuffle");
    diskio::logf("Mirror Shuffle:%u", MirrorShuffle);

    const NamedItems info = looperData->getSlotsInfo();
    const auto& slotList = info["Slots"].list();
    // Ends as one past the last slot with a size, not as the number of such slots. Sizes 8, 0, 8,
    // 0 give 3, so an empty slot in the middle keeps its place and a preset's index in Presets
    // stays equal to its slot number.
    std::size_t count = 0;
    for (std::size_t i = 0; i < slotList.size(); ++i)
        if (slotList[i].u32("SizeInMB") != 0) count = i + 1;

    auto progress = feedback::progress(QCoreApplication::translate("LooperHW", "Initializing Presets"), 0,
                                       (long long)count, 1, false);
    progress->setWindowTitle(QCoreApplication::translate("LooperHW", "Loading..."));
    progress->show();
    // Every header is read before the first preset is built: building a preset can write its
    // header, and a card with an unreadable slot must reach the caller without any write.
    std::vector<NamedItems> headers;
    headers.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint64_t first = slotList[i].u32("FirstSector");
        Bytes block = looperData->readRawSectors(first, 1);
        headers.push_back(DiskSectorLayout::parseSlotHeaderBlock(block));
        // Must come before the presets are built, since a header written while building one is
        // compared with these bytes.
        cardWrite.remember(first, std::move(block));
    }
    for (std::size_t i = 0; i < count; ++i) {
        progress->setValue((long long)i);
        // The preset gets a looper that is still being constructed: superBlock and cardWrite can
        // be used, but the settings assigned further down, such as MidiChannel and SlotValid, do
        // not have their values from the card yet. The parsed header is moved out, so headers[i]
        // must not be read afterwards.
        Presets.push_back(std::make_unique<Preset>(this, int(i), QString(), std::move(headers[i])));
        Presets.back()->presetInitialization = false;
    }
    progress->hide();
    progress.reset();

    versionNum = superBlock.u32("VersionNum");
    MidiChannel = int(superBlock.u32("MIDIChannel"));

    // The words as read: preset 0's setters below write the in-memory superblock.
    const BitVector bo = superBlock.bits("BootOptions");
    const BitVector bo2 = superBlock.bits("BootOptions2");
    IgnoreMIDIClock = int(bo2.get("IgnoreMIDIClock"));
    EraseOther = int(bo2.get("EraseOther"));
    SyncOD = int(bo.get("SyncOD"));
    // Stored inverted, like MidiStartPlay and acceptProgramChange below: a 0 bit means on, and the
    // setters store !v to match.
    MidiStopActive = bo.get("MidiStopActive") == 0;
    MidiStartPlay = bo.get("MidiStartPlay") == 0;
    MidiStartRec = int(bo.get("MidiStartRec"));
    ColorBlindMode = int(bo.get("ColorBlindMode"));
    acceptProgramChange = bo.get("acceptProgramChange") == 0;
    diskio::logf("Accept Program Change: %d", int(acceptProgramChange));
    IgnoreMIDI = int(bo.get("IgnoreMIDI"));
    KErase = int(bo.get("KErase"));
    AUTOZero = int(bo.get("AUTOZero"));
    RemoteStutter = int(bo.get("RemoteStutter"));
    Mix = int(bo.get("Mix"));
    // EraseOther wins over the other two flags. Without it, KErase 1 and RemoteStutter 0 give 2,
    // "Erase", and both set give 3, "Erase+Rec".
    RemoteMapping = EraseOther ? 4 : KErase * 2 + RemoteStutter;
    diskio::logf("Loaded Remote Mapping:%d", RemoteMapping);
    SlotValid = int(bo.get("SlotValid"));

    if (Presets.empty()) {
        // Without slots there is no Blank Canvas to carry the global defaults; nothing is written.
        diskio::logLine("The card lists no preset slots.");
        return;
    }
    Preset& p = *Presets[0];
    // When SlotValid is set, the superblock's global defaults are copied into this object and
    // preset 0. Otherwise defaults are put into the in-memory superblock with doCommit false, so
    // opening the card does not write them. Those setters also turn SlotValid on in memory, so the
    // next successful commit, for whatever setting, stores the defaults along with it.
    if (SlotValid) {
        AgingUIValue = int(superBlock.u32("AgingUIValue"));
        p.agingUIValue = AgingUIValue;
        Multiplier = superBlock.u32("Multiplier");
        // The superblock holds the multiplier itself while the preset works with an index, so the
        // preset gets both the index and the stored number.
        p.multiplier = Preset::multiplierIndexOf(Multiplier);
        p.storedMultiplier = Multiplier;
        MidiBeatsPerMeasure = int(superBlock.u32("MidiBeatsPerMeasure"));
        p.BeatsIn = MidiBeatsPerMeasure;
        MidiPrimaryBeat = int(bo.get("MidiPrimaryBeat"));
        // The field holds a code, not the value the preset takes: code 0 becomes 2, code 1 becomes
        // 4, code 2 becomes 8.
        p.setPrimaryBeat(1 << (MidiPrimaryBeat + 1), true);
        RateInterval = int(bo.get("RateInterval"));
        // The stored number is one above the preset's: 12 on the card reaches the preset as 11.
        p.setInterval(RateInterval - 1);
        RateMap = p.RateMap = int(bo.get("RateMap"));
        ExpMap = p.ExpMap = int(bo.get("ExpMap"));
        VarExpMap = p.VarExpMap = int(bo.get("VarExpMap"));
        ClickKill = int(bo.get("ClickKill"));
        p.ClickKill = ClickKill != 0;
        AgingActive = int(bo.get("AgingActive"));
        p.agingActive = AgingActive != 0;
        SyncEnabled = int(bo.get("SyncEnabled"));
        p.syncEnabled = SyncEnabled != 0;
        SeriesMode = int(bo.get("SeriesMode"));
        p.series = SeriesMode != 0;
        SplitMode = int(bo.get("SplitMode"));
        p.split = SplitMode != 0;
        ArmMode = p.armMode = int(bo.get("ArmMode"));
        StopMode = p.stopMode = int(bo.get("StopMode"));
        FadeLength = p.FadeLength = superBlock.u32("FadeLength");
    } else {
        setAgingUIValue(10, false);
        Multiplier = Preset::multiplierStoredForm(p.multiplier);
        setMultiplier(1, false);
        setMidiBeatsPerMeasure(4, false);
        setPrimaryBeat(1, false);
        setRateInterval(12, false);
        setExpMap(0, false);
        setVarExpMap(1, false);
        setClickKill(false, false);
        setAgingActive(false, false);
        setSyncEnabled(true, false);
        setSeriesMode(false, false);
        setSplitMode(false, false);
        setArmMode(1, false);
        setStopMode(0, false);
        FadeLength = p.FadeLength;
    }
}

LooperHW::~LooperHW() = default;

// Changes the in-memory superblock alone; a commit must follow for the card to get it. Negative
// values are cut the same way: -1 in a two-bit field stores 3. The field must be narrower than 64
// bits, because the shift that builds the mask is undefined at 64.
void LooperHW::writeField(const char* word, const char* field, std::int64_t value) {
    BitVector& bits = superBlock.bits(word);
    // The value is cut to the field's width (a primary-beat code of 5 stores 1); the word's other
    // bits keep their values.
    const std::uint64_t mask = (std::uint64_t(1) << bits.FieldInfo.at(field).width) - 1;
    bits.set(field, std::int64_t(std::uint64_t(value) & mask));
}

// Reports failure by its return value, a popup and noteFailure(). The setters ignore the return
// value, so a caller that must know the outcome asks CardWrite::takeFailure().
bool LooperHW::commit() {
    try {
        cardWrite.writeSuperBlock(superBlock);
    } catch (const cardwrite::ChangedElsewhere& e) {
        cardWrite.noteFailure(e);
        // Takes over what the card holds now, which drops every uncommitted change in superBlock,
        // not just the latest one. If this read fails, the old bytes stay remembered, and a later
        // commit is refused again as long as the card differs from them.
        try {
            Bytes block = looperData->readRawSectors(LooperFormatConstants::SECTOR_SUPERBLOCK_OFFSET, 1);
            superBlock = DiskSectorLayout::parseSuperBlock(block);
            cardWrite.remember(LooperFormatConstants::SECTOR_SUPERBLOCK_OFFSET, std::move(block));
        } catch (const std::exception& read) {
            diskio::logLine(std::string("Reading the superblock again failed: ") + read.what());
        }
        feedback::popup(e.title, QCoreApplication::translate(
                                     "LooperHW",
                                     "The looper's settings were changed on the card by another program or "
                                     "by the looper since they were read here. Your change was not "
                                     "written."));
        return false;
    } catch (const std::exception& e) {
        // Wrapped again to say what was being written, keeping the kind of the original error.
        // Here superBlock keeps the change, so the next commit tries to write it again.
        cardWrite.noteFailure(
            OperationError(OperationError::kindOf(e),
                           QCoreApplication::translate("LooperHW", "writing the looper's settings failed: %1")
                               .arg(QString::fromLocal8Bit(e.what()))));
        feedback::popup(QCoreApplication::translate("LooperHW", "Problem Saving Settings"),
                        QCoreApplication::translate(
                            "LooperHW", "Close the Application and then Reconnect Looper via USB"));
        return false;
    }
    diskio::logLine("Committed");
    return true;
}

// A superblock that cannot be written does not stop the presets from being committed.
void LooperHW::commitAll() {
    commit();
    for (auto& p : Presets)
        p->commit();
}

// With this flag on the card, the next opening reads the global defaults from the superblock
// instead of replacing them with the built-in ones.
void LooperHW::makeSlotValid() {
    SlotValid = 1;
    writeField("BootOptions", "SlotValid", 1);
}

// Last step of the setters for defaults that preset 0 carries. The setter must have put its value
// into superBlock first, because the commit here writes the superblock as it stands. A null
// logName skips the log line.
void LooperHW::blankCanvas(const char* logName, long long shown, bool doCommit) {
    if (logName) diskio::logf("Changed Global Settings: %s:: %lld", logName, shown);
    makeSlotValid();
    if (doCommit) commit();
}

// Last step for settings of the looper itself. The constructor reads these whether or not
// SlotValid is set, so the flag is left alone.
void LooperHW::other(const char* logName, long long shown, bool doCommit) {
    diskio::logf("Changed Global Settings: %s:: %lld", logName, shown);
    if (doCommit) commit();
}

void LooperHW::setMidiChannel(int channel) {
    MidiChannel = channel;
    // Wraps any number into 0 to 15. The remainder of a negative number is negative in C++, hence
    // the added 16: -1 gives -1, then 15, and 16 gives 0.
    superBlock["MIDIChannel"] = ((channel % 16) + 16) % 16;
    commit();
}

// Writes to the card at once, with no way to batch. The stored and shown values are separate
// because inverted flags store the opposite of what the log should say.
void LooperHW::immediate(const char* field, std::int64_t stored, const char* logPrefix, long long shown) {
    writeField("BootOptions", field, stored);
    commit();
    diskio::logf("Changed Global Settings: %s%lld", logPrefix, shown);
}

void LooperHW::setSyncOD(bool v) {
    SyncOD = v;
    immediate("SyncOD", v, "SyncOD: ", SyncOD);
}
void LooperHW::setBaseSampleRate(int v) {
    RateMap = v;
    immediate("RateMap", v, "BaseSampleRate: ", RateMap);
}
// True is stored as 0, the form the constructor expects when it tests the bit against 0.
void LooperHW::setMidiStopActive(bool v) {
    MidiStopActive = v;
    immediate("MidiStopActive", !v, "MidiStopActive: ", MidiStopActive);
}
void LooperHW::setMidiStartPlay(bool v) {
    MidiStartPlay = v;
    immediate("MidiStartPlay", !v, "MidiStartPlay ", MidiStartPlay);
}
void LooperHW::setMidiStartRec(bool v) {
    MidiStartRec = v;
    immediate("MidiStartRec", v, "MidiStartRec:: ", MidiStartRec);
}
void LooperHW::setColorBlindMode(bool v) {
    ColorBlindMode = v;
    immediate("ColorBlindMode", v, "colorBlindMode:: ", ColorBlindMode);
}
void LooperHW::setAcceptProgramChange(bool v) {
    acceptProgramChange = v;
    immediate("acceptProgramChange", !v, "acceptProgramChange:: ", acceptProgramChange);
}
void LooperHW::setIgnoreMIDI(bool v) {
    IgnoreMIDI = v;
    immediate("IgnoreMIDI", v, "IgnoreMIDI:: ", IgnoreMIDI);
}

void LooperHW::setAgingUIValue(int value, bool doCommit) {
    AgingUIValue = value;
    superBlock["AgingUIValue"] = std::uint32_t(value);
    blankCanvas("AgingUIValue", value, doCommit);
}
void LooperHW::setMidiBeatsPerMeasure(int beats, bool doCommit) {
    MidiBeatsPerMeasure = beats;
    superBlock["MidiBeatsPerMeasure"] = std::uint32_t(beats);
    blankCanvas(nullptr, beats, doCommit);
}
// Takes the multiplier in its stored form, not the index a preset uses; the constructor converts
// it with multiplierIndexOf().
void LooperHW::setMultiplier(std::uint32_t multiplier, bool doCommit) {
    Multiplier = multiplier;
    superBlock["Multiplier"] = multiplier;
    blankCanvas("Multiplier", multiplier, doCommit);
}
// Takes the code, not the value a preset is given: 1 here becomes 4 for preset 0 at the next
// opening.
void LooperHW::setPrimaryBeat(int v, bool doCommit) {
    MidiPrimaryBeat = v;
    writeField("BootOptions", "MidiPrimaryBeat", v);
    blankCanvas("MidiPrimaryBeat", v, doCommit);
}
// Takes the stored number, one above the preset's own: pass 12 for the preset's 11.
void LooperHW::setRateInterval(int v, bool doCommit) {
    RateInterval = v;
    writeField("BootOptions", "RateInterval", v);
    blankCanvas("RateInterval", v, doCommit);
}
void LooperHW::setExpMap(int v, bool doCommit) {
    ExpMap = v;
    writeField("BootOptions", "ExpMap", v);
    blankCanvas("ExpMap", v, doCommit);
}
void LooperHW::setVarExpMap(int v, bool doCommit) {
    VarExpMap = v;
    writeField("BootOptions", "VarExpMap", v);
    blankCanvas("VarExpMap", v, doCommit);
}
void LooperHW::setClickKill(bool v, bool doCommit) {
    ClickKill = v;
    writeField("BootOptions", "ClickKill", v);
    blankCanvas("ClickKill", v, doCommit);
}
void LooperHW::setAgingActive(bool v, bool doCommit) {
    AgingActive = v;
    writeField("BootOptions", "AgingActive", v);
    blankCanvas("AgingActive", v, doCommit);
}
void LooperHW::setSyncEnabled(bool v, bool doCommit) {
    SyncEnabled = v;
    writeField("BootOptions", "SyncEnabled", v);
    blankCanvas("SyncEnabled", v, doCommit);
}
void LooperHW::setSeriesMode(bool v, bool doCommit) {
    SeriesMode = v;
    writeField("BootOptions", "SeriesMode", v);
    blankCanvas("SeriesMode", v, doCommit);
}
void LooperHW::setSplitMode(bool v, bool doCommit) {
    SplitMode = v;
    writeField("BootOptions", "SplitMode", v);
    blankCanvas("SplitMode", v, doCommit);
}
// The value must fit the field's width: writeField() cuts what goes into the word, while ArmMode
// keeps the number as passed.
void LooperHW::setArmMode(int v, bool doCommit) {
    ArmMode = v;
    writeField("BootOptions", "ArmMode", v);
    blankCanvas("ArmMode", v, doCommit);
}
void LooperHW::setStopMode(int v, bool doCommit) {
    StopMode = v;
    writeField("BootOptions", "StopMode", v);
    blankCanvas("StopMode", v, doCommit);
}
// Takes a length of at least 1 and keeps one less, both in the member and on the card: 100 is
// stored as 99. A 0 would wrap to 4294967295 in the unsigned word. The constructor reads the word
// back without adding the one.
void LooperHW::setFadeLength(long long fadeLength, bool doCommit) {
    FadeLength = fadeLength - 1;
    superBlock["FadeLength"] = std::uint32_t(FadeLength);
    blankCanvas("FadeLength", FadeLength, doCommit);
}

// KErase, RemoteStutter and EraseOther together encode the remote mapping, but their setters do
// not update RemoteMapping; setRemoteMapping() changes the number and the three flags together.
void LooperHW::setKErase(bool v, bool doCommit) {
    KErase = v;
    writeField("BootOptions", "KErase", v);
    other("KErase", v, doCommit);
}
void LooperHW::setAUTOZero(bool v, bool doCommit) {
    AUTOZero = v;
    writeField("BootOptions", "AUTOZero", v);
    other("AutoZero", v, doCommit);
}
void LooperHW::setRemote(bool v, bool doCommit) {
    RemoteStutter = v;
    writeField("BootOptions", "RemoteStutter", v);
    other("RemoteStutter", v, doCommit);
}
void LooperHW::setMix(bool v, bool doCommit) {
    Mix = v;
    writeField("BootOptions", "Mix", v);
    other("MonoMixDown", v, doCommit);
}
void LooperHW::setIgnoreMIDIClock(bool v, bool doCommit) {
    IgnoreMIDIClock = v;
    writeField("BootOptions2", "IgnoreMIDIClock", v);
    other("IgnoreMIDIClock", v, doCommit);
}
void LooperHW::setEraseOther(bool v, bool doCommit) {
    EraseOther = v;
    writeField("BootOptions2", "EraseOther", v);
    other("EraseOther", v, doCommit);
}

// Choosing the current mapping again writes nothing. Each row holds KErase, RemoteStutter and
// EraseOther, the reverse of the constructor's formula: mapping 2 sets 1, 0, 0, which reads back
// as 1 * 2 + 0 = 2. A number outside 0 to 3 uses the last row. The three setters run without
// committing so that a single write carries all three flags, and the card is never given a mix of
// two mappings.
void LooperHW::setRemoteMapping(int mapping) {
    if (mapping == RemoteMapping) return;
    RemoteMapping = mapping;
    static const int rows[5][3] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 1}};
    const int* row = rows[(mapping >= 0 && mapping <= 3) ? mapping : 4];
    setKErase(row[0], false);
    setRemote(row[1], false);
    setEraseOther(row[2], false);
    commit();
    const QString name =
        (mapping >= 0 && mapping < RemoteMappings.size()) ? RemoteMappings[mapping] : RemoteMappings[4];
    diskio::logLine(("Changed Global Settings: Mapping " + name).toStdString());
}
