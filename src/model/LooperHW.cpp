/*
 * Keeps a looper card's global settings and presets in memory and writes changed settings back to
 * the card's superblock. The constructor reads the superblock, unpacks the BootOptions words into
 * members, builds the presets and hands the global defaults to preset 0, the Blank Canvas. A
 * setter changes its member and the matching bits of superBlock, the image in memory; commit()
 * then sends that whole image to the disk. A setter called with doCommit false only stages its
 * change, which the next commit carries along. The bit layout stands both in the constructor and
 * in the setters, and the two must agree.
 */
#include "LooperHW.h"

#include "Feedback.h"
#include "Log.h"

// The position in this list is the mapping number that RemoteMapping holds, so the order must
// match the rows in setRemoteMapping.
const QStringList LooperHW::RemoteMappings{"Reverse", "Stutter", "Erase", "Erase+Rec", "Erase Unarmed Loop"};

namespace {
// Masks first and shifts after, so the mask is given in place, as in writeField. With word
// 0x00140000, mask 0x003C0000 and shift 18 the result is 5.
std::uint32_t bit(std::uint32_t word, int shift, std::uint32_t mask) {
    return (word & mask) >> shift;
}
} // namespace

LooperHW::LooperHW(const QString& name, std::unique_ptr<LooperDisk> disk)
    : looperName(name), looperData(std::move(disk)) {
    superBlock = looperData->getSuperBlock();
    ErrorCode = superBlock.u32("ErrorCode");
    diskio::logf("ErrorCode:%u", ErrorCode);
    MirrorShuffle = superBlock.u32("MirrorShuffle");
    diskio::logf("Mirror Shuffle:%u", MirrorShuffle);

    const NamedItems info = looperData->getSlotsInfo();
    const auto& slotList = info["Slots"].list();
    // The count runs to the last slot with a size, not over the sized slots alone: sizes 4, 0, 4,
    // 0 give 3. An empty slot in the middle keeps its place, so a preset's index stays equal to
    // its slot number.
    std::size_t count = 0;
    for (std::size_t i = 0; i < slotList.size(); ++i)
        if (slotList[i].u32("SizeInMB") != 0) count = i + 1;

    auto progress = feedback::progress("Initializing Presets", 0, (long long)count, 1, false);
    progress->setWindowTitle("Loading...");
    progress->show();
    // Every header is read before the first preset is built: building a preset can write its
    // header, and a card with an unreadable slot must reach the caller without any write.
    std::vector<NamedItems> headers;
    headers.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        headers.push_back(looperData->getSlotHeader(i));
    for (std::size_t i = 0; i < count; ++i) {
        progress->setValue((long long)i);
        Presets.push_back(std::make_unique<Preset>(this, int(i), QString(), std::move(headers[i])));
        Presets.back()->presetInitialization = false;
    }
    progress->hide();
    progress.reset();

    versionNum = superBlock.u32("VersionNum");
    MidiChannel = int(superBlock.u32("MIDIChannel"));

    const std::uint32_t bo = superBlock.u32("BootOptions");
    const std::uint32_t bo2 = superBlock.u32("BootOptions2");
    IgnoreMIDIClock = int(bo2 & 1u);
    EraseOther = int((bo2 >> 1) & 1u);
    SyncOD = int(bit(bo, 31, 0x80000000u));
    // This bit and those of MidiStartPlay and acceptProgramChange are stored inverted: a clear bit
    // means on. Their setters pass !v to match.
    MidiStopActive = bit(bo, 28, 0x10000000u) == 0;
    MidiStartPlay = bit(bo, 27, 0x08000000u) == 0;
    MidiStartRec = int(bit(bo, 26, 0x04000000u));
    ColorBlindMode = int(bit(bo, 25, 0x02000000u));
    acceptProgramChange = bit(bo, 24, 0x01000000u) == 0;
    diskio::logf("Accept Program Change: %d", int(acceptProgramChange));
    IgnoreMIDI = int(bit(bo, 4, 0x10u));
    KErase = int(bit(bo, 3, 0x8u));
    AUTOZero = int(bit(bo, 2, 0x4u));
    RemoteStutter = int(bit(bo, 1, 0x2u));
    Mix = int(bo & 1u);
    // EraseOther outranks the other two flags. Without it KErase counts 2 and RemoteStutter 1, so
    // KErase alone gives 2, "Erase", and both give 3, "Erase+Rec".
    RemoteMapping = EraseOther ? 4 : KErase * 2 + RemoteStutter;
    diskio::logf("Loaded Remote Mapping:%d", RemoteMapping);
    SlotValid = int(bit(bo, 11, 0x800u));

    if (Presets.empty()) {
        // Without slots there is no Blank Canvas to carry the global defaults; nothing is written.
        diskio::logLine("The card lists no preset slots.");
        return;
    }
    Preset& p = *Presets[0];
    // The fields below mean something only once SlotValid is set in the card's superblock; until
    // then the other branch supplies the defaults.
    if (SlotValid) {
        AgingUIValue = int(superBlock.u32("AgingUIValue"));
        p.agingUIValue = AgingUIValue;
        Multiplier = superBlock.u32("Multiplier");
        // The superblock holds the multiplier itself while the preset works with an index, so the
        // preset gets both forms.
        p.multiplier = Preset::multiplierIndexOf(Multiplier);
        p.storedMultiplier = Multiplier;
        MidiBeatsPerMeasure = int(superBlock.u32("MidiBeatsPerMeasure"));
        p.BeatsIn = MidiBeatsPerMeasure;
        MidiPrimaryBeat = int(bit(bo, 22, 0x00C00000u));
        // The two-bit field holds an exponent less one: 0, 1, 2 and 3 give the beats 2, 4, 8 and
        // 16.
        p.setPrimaryBeat(1 << (MidiPrimaryBeat + 1), true);
        RateInterval = int(bit(bo, 18, 0x003C0000u));
        // The stored interval is one higher than the preset's own: a field of 12 becomes 11 there.
        p.setInterval(RateInterval - 1);
        RateMap = p.RateMap = int(bit(bo, 29, 0x60000000u));
        ExpMap = p.ExpMap = int(bit(bo, 16, 0x00030000u));
        VarExpMap = p.VarExpMap = int(bit(bo, 14, 0x0000C000u));
        ClickKill = int(bit(bo, 13, 0x2000u));
        p.ClickKill = ClickKill != 0;
        AgingActive = int(bit(bo, 12, 0x1000u));
        p.agingActive = AgingActive != 0;
        SyncEnabled = int(bit(bo, 10, 0x400u));
        p.syncEnabled = SyncEnabled != 0;
        SeriesMode = int(bit(bo, 9, 0x200u));
        p.series = SeriesMode != 0;
        SplitMode = int(bit(bo, 8, 0x100u));
        p.split = SplitMode != 0;
        ArmMode = p.armMode = int(bit(bo, 7, 0x80u));
        StopMode = p.stopMode = int(bit(bo, 5, 0x60u));
        FadeLength = p.FadeLength = superBlock.u32("FadeLength");
    } else {
        // Each setter here is told not to commit, so the defaults are only staged in superBlock,
        // together with the SlotValid bit that blankCanvas sets. They reach the card with the next
        // commit, whichever setting causes it.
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

// Replaces the masked bits of one superblock word in memory and keeps its neighbours. Bits that
// the shift pushes outside the mask are dropped: value 5 in the two-bit field at shift 22 is
// stored as 1. Nothing reaches the card until commit().
void LooperHW::writeField(const char* word, std::uint32_t mask, int shift, std::int64_t value) {
    const std::uint32_t old = superBlock.u32(word);
    const std::uint32_t shifted = std::uint32_t(std::uint64_t(value) << shift);
    superBlock[word] = (old & ~mask) | (shifted & mask);
}

// Writes the whole superblock, staged changes included. A failure is shown to the user and
// returned as false instead of thrown; the members and superBlock keep the new values, so a later
// commit tries them again.
bool LooperHW::commit() {
    try {
        looperData->writeSuperBlock(superBlock);
    } catch (const std::exception&) {
        feedback::popup("Problem Saving Settings", "Close the Application and then Reconnect Looper via USB");
        return false;
    }
    diskio::logLine("Committed");
    return true;
}

// The superblock's result is not looked at: the presets are committed even when it could not be
// written.
void LooperHW::commitAll() {
    commit();
    for (auto& p : Presets)
        p->commit();
}

// Only stages the bit. Once it is on the card, the constructor takes the Blank Canvas fields from
// the superblock instead of the defaults.
void LooperHW::makeSlotValid() {
    SlotValid = 1;
    writeField("BootOptions", 0x800u, 11, 1);
}

// Common end of the setters whose fields the constructor reads only under SlotValid. The bit is
// set before the commit, so value and validity go out in one write. A null logName skips the log
// line.
void LooperHW::blankCanvas(const char* logName, long long shown, bool doCommit) {
    if (logName) diskio::logf("Changed Global Settings: %s:: %lld", logName, shown);
    makeSlotValid();
    if (doCommit) commit();
}

// Common end of the setters whose bits the constructor reads regardless of SlotValid, which is why
// it leaves that bit alone. Unlike in blankCanvas, logName must not be null here.
void LooperHW::other(const char* logName, long long shown, bool doCommit) {
    diskio::logf("Changed Global Settings: %s:: %lld", logName, shown);
    if (doCommit) commit();
}

void LooperHW::setMidiChannel(int channel) {
    MidiChannel = channel;
    // The double remainder wraps negative numbers into 0 to 15 as well: -1 is stored as 15, 16 as
    // 0.
    superBlock["MIDIChannel"] = ((channel % 16) + 16) % 16;
    commit();
}

// Sets the member, stages the bits, commits at once and logs. The stored value is a separate
// argument because some bits are inverted. It expands to several bare statements, so under an if
// without braces only the assignment would be conditional.
#define IMMEDIATE(member, value, word, mask, shift, stored, fmt)                                             \
    member = value;                                                                                          \
    writeField(word, mask, shift, stored);                                                                   \
    commit();                                                                                                \
    diskio::logf(fmt, (long long)(member));

void LooperHW::setSyncOD(bool v) {
    IMMEDIATE(SyncOD, v, "BootOptions", 0x80000000u, 31, v, "Changed Global Settings: SyncOD: %lld")
}
void LooperHW::setBaseSampleRate(int v) {
    IMMEDIATE(RateMap, v, "BootOptions", 0x60000000u, 29, v, "Changed Global Settings: BaseSampleRate: %lld")
}
void LooperHW::setMidiStopActive(bool v) {
    IMMEDIATE(MidiStopActive, v, "BootOptions", 0x10000000u, 28, !v,
              "Changed Global Settings: MidiStopActive: %lld")
}
void LooperHW::setMidiStartPlay(bool v) {
    IMMEDIATE(MidiStartPlay, v, "BootOptions", 0x08000000u, 27, !v,
              "Changed Global Settings: MidiStartPlay %lld")
}
void LooperHW::setMidiStartRec(bool v) {
    IMMEDIATE(MidiStartRec, v, "BootOptions", 0x04000000u, 26, v,
              "Changed Global Settings: MidiStartRec:: %lld")
}
void LooperHW::setColorBlindMode(bool v) {
    IMMEDIATE(ColorBlindMode, v, "BootOptions", 0x02000000u, 25, v,
              "Changed Global Settings: colorBlindMode:: %lld")
}
void LooperHW::setAcceptProgramChange(bool v) {
    IMMEDIATE(acceptProgramChange, v, "BootOptions", 0x01000000u, 24, !v,
              "Changed Global Settings: acceptProgramChange:: %lld")
}
void LooperHW::setIgnoreMIDI(bool v) {
    IMMEDIATE(IgnoreMIDI, v, "BootOptions", 0x10u, 4, v, "Changed Global Settings: IgnoreMIDI:: %lld")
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
// Takes the multiplier as the superblock stores it, not the preset's index; the constructor
// converts it with multiplierIndexOf.
void LooperHW::setMultiplier(std::uint32_t multiplier, bool doCommit) {
    Multiplier = multiplier;
    superBlock["Multiplier"] = multiplier;
    blankCanvas("Multiplier", multiplier, doCommit);
}
// Takes the field value 0 to 3, not the beat: 1 stands for beat 4, as the constructor's shift
// shows.
void LooperHW::setPrimaryBeat(int v, bool doCommit) {
    MidiPrimaryBeat = v;
    writeField("BootOptions", 0x00C00000u, 22, v);
    blankCanvas("MidiPrimaryBeat", v, doCommit);
}
void LooperHW::setRateInterval(int v, bool doCommit) {
    RateInterval = v;
    writeField("BootOptions", 0x003C0000u, 18, v);
    blankCanvas("RateInterval", v, doCommit);
}
void LooperHW::setExpMap(int v, bool doCommit) {
    ExpMap = v;
    writeField("BootOptions", 0x00030000u, 16, v);
    blankCanvas("ExpMap", v, doCommit);
}
void LooperHW::setVarExpMap(int v, bool doCommit) {
    VarExpMap = v;
    writeField("BootOptions", 0x0000C000u, 14, v);
    blankCanvas("VarExpMap", v, doCommit);
}
void LooperHW::setClickKill(bool v, bool doCommit) {
    ClickKill = v;
    writeField("BootOptions", 0x2000u, 13, v);
    blankCanvas("ClickKill", v, doCommit);
}
void LooperHW::setAgingActive(bool v, bool doCommit) {
    AgingActive = v;
    writeField("BootOptions", 0x1000u, 12, v);
    blankCanvas("AgingActive", v, doCommit);
}
void LooperHW::setSyncEnabled(bool v, bool doCommit) {
    SyncEnabled = v;
    writeField("BootOptions", 0x400u, 10, v);
    blankCanvas("SyncEnabled", v, doCommit);
}
void LooperHW::setSeriesMode(bool v, bool doCommit) {
    SeriesMode = v;
    writeField("BootOptions", 0x200u, 9, v);
    blankCanvas("SeriesMode", v, doCommit);
}
void LooperHW::setSplitMode(bool v, bool doCommit) {
    SplitMode = v;
    writeField("BootOptions", 0x100u, 8, v);
    blankCanvas("SplitMode", v, doCommit);
}
// The field is one bit wide, so only 0 and 1 survive the mask; 2 would be stored as 0.
void LooperHW::setArmMode(int v, bool doCommit) {
    ArmMode = v;
    writeField("BootOptions", 0x80u, 7, v);
    blankCanvas("ArmMode", v, doCommit);
}
void LooperHW::setStopMode(int v, bool doCommit) {
    StopMode = v;
    writeField("BootOptions", 0x60u, 5, v);
    blankCanvas("StopMode", v, doCommit);
}
// Member and superblock hold one less than the argument: 100 is kept as 99. Passing FadeLength
// back in would therefore lower it by one.
void LooperHW::setFadeLength(long long fadeLength, bool doCommit) {
    FadeLength = fadeLength - 1;
    superBlock["FadeLength"] = std::uint32_t(FadeLength);
    blankCanvas("FadeLength", FadeLength, doCommit);
}

void LooperHW::setKErase(bool v, bool doCommit) {
    KErase = v;
    writeField("BootOptions", 0x8u, 3, v);
    other("KErase", v, doCommit);
}
void LooperHW::setAUTOZero(bool v, bool doCommit) {
    AUTOZero = v;
    writeField("BootOptions", 0x4u, 2, v);
    other("AutoZero", v, doCommit);
}
void LooperHW::setRemote(bool v, bool doCommit) {
    RemoteStutter = v;
    writeField("BootOptions", 0x2u, 1, v);
    other("RemoteStutter", v, doCommit);
}
void LooperHW::setMix(bool v, bool doCommit) {
    Mix = v;
    writeField("BootOptions", 0x1u, 0, v);
    other("MonoMixDown", v, doCommit);
}
// This flag and EraseOther live in BootOptions2, the second word; the same masks in BootOptions
// belong to Mix and RemoteStutter.
void LooperHW::setIgnoreMIDIClock(bool v, bool doCommit) {
    IgnoreMIDIClock = v;
    writeField("BootOptions2", 0x1u, 0, v);
    other("IgnoreMIDIClock", v, doCommit);
}
void LooperHW::setEraseOther(bool v, bool doCommit) {
    EraseOther = v;
    writeField("BootOptions2", 0x2u, 1, v);
    other("EraseOther", v, doCommit);
}

void LooperHW::setRemoteMapping(int mapping) {
    // An unchanged mapping returns before the card is touched.
    if (mapping == RemoteMapping) return;
    RemoteMapping = mapping;
    // The columns are KErase, RemoteStutter and EraseOther, the reverse of the constructor's
    // formula: row 3 is {1, 1, 0}, and 1 * 2 + 1 gives 3 again. A number outside 0 to 3 takes the
    // last row.
    static const int rows[5][3] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 1}};
    const int* row = rows[(mapping >= 0 && mapping <= 3) ? mapping : 4];
    // The three flags are staged first and written by one commit, so the card does not pass
    // through a mixture of the old and the new mapping.
    setKErase(row[0], false);
    setRemote(row[1], false);
    setEraseOther(row[2], false);
    commit();
    const QString name =
        (mapping >= 0 && mapping < RemoteMappings.size()) ? RemoteMappings[mapping] : RemoteMappings[4];
    diskio::logLine(("Changed Global Settings: Mapping " + name).toStdString());
}
