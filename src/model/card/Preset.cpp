/*
 * Keeps one slot's settings in two forms, plain members and the named header fields in slotData,
 * and carries changes through to the card. Loading goes from header to members: defaults are set
 * first, then updateFromSlotData decodes the fields, partly through the setters. A setter changes
 * its member and, when gateOpen() holds, the header field, after which commit() hands the header
 * to the looper's CardWrite. Setters hold a Change object, so when the card turns out to have been
 * changed elsewhere, nested setters finish first and the outermost one then reads the preset
 * again.
 */
#include "Preset.h"

#include "CardFacts.h"
#include "CardWrite.h"
#include "DiskErrors.h"
#include "DiskSectorLayout.h"
#include "Feedback.h"
#include "Log.h"
#include "LooperDisk.h"
#include "LooperHW.h"

#include <QCoreApplication>

#include <cmath>

// The position in these tables is the value the members hold, so reordering entries would put a
// different name on settings already on a card.
const QStringList Preset::StopModes{"Full", "Trail", "Fade"};
const QStringList Preset::ArmModes{"Arm", "All"};
// The position here is not the stored number: "x6" is index 4 but is stored as 6. Convert with
// multiplierStoredForm and multiplierIndexOf.
const QStringList Preset::Multipliers{"x1", "x2", "x3", "x4", "x6"};
const QStringList Preset::ExpMappings{"Volume", "Varispeed", "Aging"};
const QStringList Preset::RateMappings{"48kHz", "24kHz", "12kHz"};
// The header stores one more than the position in this table, so "Oct" at index 11 is stored as
// 12.
const QStringList Preset::RateIntervals{"min 2nd", "MAJ 2nd", "min 3rd", "MAJ 3rd", "4th",     "dim 5th",
                                        "5th",     "min 6th", "MAJ 6th", "min 7th", "MAJ 7th", "Oct"};
const QStringList Preset::ReverseMappings{"Reverse", "Stutter", "Erase", "Erase+Rec", "Erase Other"};
const QStringList Preset::AudioRoutes{"Normal", "Sum", "Loop Kill"};

namespace {
const char* trueFalse(bool b) {
    return b ? "True" : "False";
}
// Gives an empty string for an index outside the table. Setters test for that and skip the log
// line, so an unknown value read from a card does no harm to the lookup.
QString entry(const QStringList& table, int index) {
    return (index >= 0 && index < table.size()) ? table[index] : QString();
}
} // namespace

// Indexes 0 to 3 map to 1 to 4, and index 4 jumps to 6 because the table has no x5.
std::uint32_t Preset::multiplierStoredForm(int index) {
    return index == 4 ? 6u : std::uint32_t(index + 1);
}

// The inverse of multiplierStoredForm. A stored number without a table entry, such as 0 or 5,
// gives -1, and callers then fall back on storedMultiplier.
int Preset::multiplierIndexOf(std::uint32_t stored) {
    switch (stored) {
    case 1:
        return 0;
    case 2:
        return 1;
    case 3:
        return 2;
    case 4:
        return 3;
    case 6:
        return 4;
    default:
        return -1;
    }
}

// The slot data is moved in before the body runs because the title may come from it. The
// constructor leaves presetInitialization set when it returns.
Preset::Preset(LooperHW* parent, int num, const QString& title, std::optional<NamedItems> data)
    : QObject(nullptr), parentLooper(parent), presetNum(num), slotData(std::move(data)), presetTitle(title) {
    presetInitialization = true;
    initPresetTitle();
    initializeMembers();
    updateFromSlotData();
}

void Preset::log(const QString& detail) const {
    diskio::logLine(QString("%1:On Preset %2: %3")
                        .arg(parentLooper ? parentLooper->toString() : QString("LooperHW()"))
                        .arg(presetNum)
                        .arg(detail)
                        .toStdString());
}

// These defaults also serve as the values the setters compare against while a header is loaded: a
// field equal to its default returns early, so each default must be a correct member value in its
// own right. multiplier 0 and storedMultiplier 1 are the same setting in two forms and must agree.
void Preset::initializeMembers() {
    audioRec = false;
    loopRec = {false, false};
    absMaxVal = {0, 0};
    loop1SamplesLength = 0;
    armMode = 1;
    stopMode = 0;
    multiplier = 0;
    storedMultiplier = 1;
    syncEnabled = true;
    split = false;
    series = false;
    agingActive = false;
    agingUIValue = 10;
    ClickKill = false;
    ExpMap = 0;
    VarExpMap = 1;
    RateMap = 0;
    Interval = 11;
    BeatsIn = 4;
    PrimaryBeat = 1;
    MidiTicks = 0;
    MeasuresIn = 1;
    VarispeedSettingsValid = 0;
    VarispeedExp = {-1, -1};
    VarispeedNote = {-1, -1};
    FadeLength = 0;
}

// Decodes the header into the members. Passing data replaces the held header first; without an
// argument the present one is decoded again. Preset 0 returns before either, so its members are
// not filled from a header here.
void Preset::updateFromSlotData(std::optional<NamedItems> data) {
    diskio::logLine(std::to_string(presetNum));
    if (presetNum == 0) return;
    if (data) slotData = std::move(data);
    if (!slotData) {
        initializeMembers();
        diskio::logLine("Slot Data is Empty!");
        return;
    }
    calcLoop1Lengths();
    for (int i = 0; i < 2; ++i)
        absMaxVal[std::size_t(i)] = loopRecord(i).rec("Data").rec("Base").u32("AbsMaxVal");
    const BitVector& f = flags();
    audioRec = f.get("AudioRec") != 0;
    for (int i = 0; i < 2; ++i)
        loopRec[std::size_t(i)] = cardfacts::loopRecorded(*slotData, i);
    // Where gateOpen() is false, these setters change just the member and log, so decoding a
    // header does not write it back to the card.
    setArmMode(int(f.get("ArmMode")));
    setStopMode(int(f.get("StopMode")));
    setSyncEnable(f.get("SyncEnabled") != 0);
    // The raw number is kept beside the index so that an unlisted multiplier survives. A stored 5
    // gives index -1, and multiplierFactor() still returns 5 when the header is filled again.
    storedMultiplier = slotData->u32("Multiplier");
    multiplier = multiplierIndexOf(storedMultiplier);
    series = f.get("SeriesMode") != 0;
    split = f.get("SplitMode") != 0;
    agingActive = f.get("AgingActive") != 0;
    // 10 stands for no aging, so with the flag off the stored value is ignored and 10 is shown
    // whatever the field holds.
    agingUIValue = agingActive ? int(slotData->u32("AgingUIValue")) : 10;
    setClick(f.get("ClickKill") != 0);
    setExpMap(int(f.get("ExpMap")));
    setVarExpMap(int(f.get("VarExpMap")));
    setRateMap(int(f.get("BaseSampleRate")));
    setInterval(int(f.get("RateInterval")) - 1);
    // The header holds a code while the setter takes a denominator. Code 2 becomes 1 << 3 = 8,
    // which setPrimaryBeat turns back into 2.
    setPrimaryBeat(1 << (f.get("MidiPrimaryBeat") + 1));
    setBeatsIn(int(slotData->u32("MidiBeatsPerMeasure")));
    MidiTicks = slotData->u32("MidiTicksPerLoop");
    FadeLength = slotData->u32("FadeLength");
    // Needs BeatsIn and PrimaryBeat from the steps above. With 4 beats of 24 ticks a measure is 96
    // ticks, so 384 ticks give 4 measures; a remainder is dropped. With zero beats the division is
    // skipped and MeasuresIn keeps its earlier value.
    if (BeatsIn != 0) MeasuresIn = MidiTicks / (std::int64_t(BeatsIn) * ticksPerBeat());
    VarispeedSettingsValid = int(slotData->u32("VarispeedSettingsValid"));
    VarispeedExp = {std::int32_t((*slotData)["VarispeedExp1"].toInt()),
                    std::int32_t((*slotData)["VarispeedExp2"].toInt())};
    VarispeedNote = {std::int32_t((*slotData)["VarispeedNote1"].toInt()),
                     std::int32_t((*slotData)["VarispeedNote2"].toInt())};
}

// PrimaryBeat is the code, not the denominator. A whole note counts 96 ticks, so code 1 (a
// quarter) gives 96 / 4 = 24, the MIDI clock rate, and code 2 (an eighth) gives 12.
int Preset::ticksPerBeat() const {
    return 96 / (1 << (PrimaryBeat + 1));
}

std::uint32_t Preset::multiplierFactor() const {
    return multiplier >= 0 ? multiplierStoredForm(multiplier) : storedMultiplier;
}

// A multiplier outside the table is still shown by its stored number, for example "x5".
QString Preset::multiplierLabel() const {
    return (multiplier >= 0 && multiplier < Multipliers.size()) ? Multipliers[multiplier]
                                                                : QString("x%1").arg(storedMultiplier);
}

Bytes Preset::encodeTitle(const QString& title) const {
    // Cut at a character boundary so the field never ends inside a UTF-8 sequence.
    QByteArray utf8;
    // Walks the title one character at a time, taking a surrogate pair as one unit because its
    // halves cannot be encoded separately. After 15 ASCII letters a two-byte letter would make 17
    // bytes, so the loop stops and the last byte becomes zero padding.
    for (int i = 0; i < title.size();) {
        int len = (title[i].isHighSurrogate() && i + 1 < title.size()) ? 2 : 1;
        QByteArray next = title.mid(i, len).toUtf8();
        if (utf8.size() + next.size() > 16) break;
        utf8 += next;
        i += len;
    }
    Bytes b(utf8.begin(), utf8.end());
    // Shorter titles are padded with zeros; one of exactly 16 bytes has no terminator, so readers
    // must also stop at the end of the field.
    b.resize(16, 0);
    return b;
}

// The reverse of updateFromSlotData: copies the members into the header in memory. It does not
// commit, so the card is unchanged until a later commit().
void Preset::updateSlotData() {
    if (!slotData) return;
    NamedItems& h = *slotData;
    h["AgingUIValue"] = agingUIValue;
    h["Multiplier"] = multiplierFactor();
    // Name bytes that could not be decoded as UTF-8 go back exactly as they were read, since
    // encoding the shown title would alter them.
    h["SlotName"] = slotNameFromCard ? *slotNameFromCard : encodeTitle(presetTitle);
    for (int i = 0; i < 2; ++i)
        loopRecord(i).rec("Data").rec("Base")["AbsMaxVal"] = absMaxVal[std::size_t(i)];
    for (int i = 0; i < 2; ++i) {
        // A loop the pedal recorded into its second or third layer keeps that position.
        const std::uint32_t stored = loopRecord(i).u32("BasePosition");
        // An unrecorded loop gets 0. A recorded loop whose stored position lies outside 1 to 3,
        // such as 0, gets 1.
        const std::uint32_t position =
            !loopRec[std::size_t(i)] ? 0u : (stored >= 1 && stored <= 3 ? stored : 1u);
        loopRecord(i)["BasePosition"] = position;
    }
    BitVector& f = flags();
    f.set("AudioRec", audioRec);
    f.set("SyncEnabled", syncEnabled);
    f.set("StopMode", stopMode);
    f.set("ArmMode", armMode);
    f.set("SeriesMode", series);
    f.set("SplitMode", split);
    f.set("AgingActive", agingActive);
    f.set("ClickKill", ClickKill);
    f.set("ExpMap", ExpMap);
    f.set("VarExpMap", VarExpMap);
    f.set("BaseSampleRate", RateMap);
    f.set("RateInterval", Interval + 1);
    h["MidiBeatsPerMeasure"] = BeatsIn;
    f.set("MidiPrimaryBeat", PrimaryBeat);
    // Ticks are derived again from the measures, so the three timing fields agree: 2 measures of 3
    // beats at 12 ticks give 72.
    MidiTicks = MeasuresIn * BeatsIn * ticksPerBeat();
    h["MidiTicksPerLoop"] = MidiTicks;
    h["VarispeedSettingsValid"] = VarispeedSettingsValid;
    h["VarispeedExp1"] = VarispeedExp[0];
    h["VarispeedExp2"] = VarispeedExp[1];
    h["VarispeedNote1"] = VarispeedNote[0];
    h["VarispeedNote2"] = VarispeedNote[1];
    h["FadeLength"] = FadeLength;
}

// Reads the slot's header again and takes it over. Preset 0, or a preset without a looper or disk,
// is left alone. Read and parse errors go to the caller before any member has changed.
void Preset::reloadFromCard() {
    if (!parentLooper || !parentLooper->looperData || presetNum == 0) return;
    const LooperDisk::HeaderBlock block =
        parentLooper->looperData->readSlotHeaderBlock(std::size_t(presetNum));
    NamedItems header = DiskSectorLayout::parseSlotHeaderBlock(block.bytes);
    // CardWrite must know these bytes as the latest state read from the card; otherwise the next
    // write would still be judged against the older header.
    parentLooper->cardWrite.remember(block.sector, block.bytes);
    takeHeader(header);
}

void Preset::takeHeader(const NamedItems& header) {
    if (presetNum == 0) return;
    // The previous value is put back instead of false, so a call made while initialization is
    // still under way does not end it early.
    const bool gate = presetInitialization;
    presetInitialization = true;
    initializeMembers();
    slotData = header;
    // Must come before titleFromSlotName, which sets this only for undecodable names; a value left
    // from the old header would otherwise be written over the new name.
    slotNameFromCard.reset();
    // An empty name gets a default title in memory only, whereas initPresetTitle sends it through
    // setPresetTitle, which commits.
    presetTitle = titleFromSlotName().value_or(QString("Preset %1").arg(presetNum));
    updateFromSlotData();
    presetInitialization = gate;
    // Signals go out last, when title, members and header all describe the new state and a
    // listener can read any of them.
    emit titleChanged(presetTitle);
    emit audioChanged(-1);
    emit reloaded();
}

// Strips zero bytes from both ends of the name field and decodes the rest as UTF-8. Returns
// nullopt when nothing is left, leaving the choice of a default to the caller. Requires slotData
// to be present.
std::optional<QString> Preset::titleFromSlotName() {
    const Bytes& name = slotData->bytes("SlotName");
    auto first = name.begin(), last = name.end();
    while (first != last && *first == 0)
        ++first;
    while (last != first && *(last - 1) == 0)
        --last;
    if (first == last) return std::nullopt;
    const QByteArray raw(reinterpret_cast<const char*>(&*first), int(last - first));
    const QString title = QString::fromUtf8(raw);
    // Bytes that are not UTF-8 cannot come back from the shown title: keep them as they are.
    if (title.toUtf8() != raw) slotNameFromCard = name;
    return title;
}

// Preset 0 has a fixed title. For other presets a title given to the constructor wins over the
// name in the header, and the numbered default comes last.
void Preset::initPresetTitle() {
    if (presetNum == 0) {
        presetTitle = "Blank Canvas";
        return;
    }
    if (!presetTitle.isEmpty()) return;
    if (slotData) {
        if (const std::optional<QString> stored = titleFromSlotName()) {
            presetTitle = *stored;
        } else {
            setPresetTitle(QString());
        }
        return;
    }
    presetTitle = QString("Preset %1").arg(presetNum);
}

// Returns the title actually kept, which can differ from the request: text is cut to 16 bytes, and
// an empty title becomes "Preset 3" for preset 3. "Blank Canvas" is reserved for preset 0, so
// other presets treat it as empty. Unlike most setters this one does not ask gateOpen(), so it
// commits whenever a header exists.
QString Preset::setPresetTitle(const QString& title) {
    const Change change(*this);
    QString t = title;
    if (presetNum == 0)
        t = "Blank Canvas";
    else if (t == "Blank Canvas")
        t.clear();
    // The new title replaces the raw bytes from the card; keeping them would make updateSlotData
    // restore the old name.
    slotNameFromCard.reset();
    if (t.isEmpty()) {
        presetTitle = QString("Preset %1").arg(presetNum);
        if (slotData) {
            (*slotData)["SlotName"] = Bytes(16, 0);
            commit();
        }
    } else {
        const Bytes encoded = encodeTitle(t);
        // The shown title is what the card can hold.
        const auto end = std::find(encoded.begin(), encoded.end(), std::uint8_t(0));
        presetTitle =
            QString::fromUtf8(reinterpret_cast<const char*>(encoded.data()), int(end - encoded.begin()));
        if (slotData) {
            (*slotData)["SlotName"] = encoded;
            commit();
        }
    }
    return presetTitle;
}

// The title is part of the name, so renaming a preset also changes the file name. Preset 3 titled
// "Intro", loop 1, ends in "-Intro-3-1.wav".
QString Preset::getLoopFileName(int loop) const {
    return QString("%1-%2-%3-%4.wav")
        .arg(parentLooper ? parentLooper->looperName : QString())
        .arg(presetTitle)
        .arg(presetNum)
        .arg(loop);
}

// Converts the size of the first layer from megabytes to frames, for each of two layout queries.
// An empty layout gives length 0; without a looper or disk both lengths stay as they were.
void Preset::calcLoop1Lengths() {
    if (!parentLooper || !parentLooper->looperData) return;
    auto layers = parentLooper->looperData->getLayerStartAddresses(std::size_t(presetNum));
    loop1SamplesLength =
        layers.empty() ? 0 : std::int64_t(layers[0].sizeMB * LooperFormatConstants::FRAMES_PER_MB);
    layers = parentLooper->looperData->getLayerStartAddresses(std::size_t(presetNum), 1u);
    loop1MaxSamplesLength =
        layers.empty() ? 0 : std::int64_t(layers[0].sizeMB * LooperFormatConstants::FRAMES_PER_MB);
}

// Returns true only when the header was written. A failed write does not undo the new values in
// the members or in slotData, except when a change made elsewhere leads to a fresh read.
bool Preset::commit() {
    if (!slotData || !parentLooper || !parentLooper->looperData) return false;
    // A change made elsewhere was found during this setter: nothing more is written until the card's
    // preset has been taken.
    if (changedElsewhere_) return false;
    try {
        parentLooper->cardWrite.writeHeader(presetNum, *slotData);
        return true;
    } catch (const cardwrite::ChangedElsewhere& e) {
        diskio::logLine("Preset " + std::to_string(presetNum) +
                        " was changed on the card elsewhere; nothing written");
        parentLooper->cardWrite.noteFailure(e);
        changedElsewhere_ = true;
        // Inside a setter the reload has to wait, because the setter still goes on to change
        // members and header fields and would mix them into the fresh copy. At depth 0 no setter
        // is running, so it can happen at once.
        if (setterDepth_ == 0) takeCardAfterChangeElsewhere();
        return false;
    } catch (const std::exception& e) {
        diskio::logLine(std::string("Traceback: committing preset ") + std::to_string(presetNum) + ": " +
                        e.what());
        parentLooper->cardWrite.noteFailure(
            OperationError(OperationError::kindOf(e),
                           QCoreApplication::translate("Preset", "writing the header of preset %1 failed: %2")
                               .arg(presetNum)
                               .arg(QString::fromLocal8Bit(e.what()))));
        feedback::popup(QCoreApplication::translate("Preset", "No Looper"),
                        QCoreApplication::translate(
                            "LooperHW", "Close the Application and then Reconnect Looper via USB"));
        return false;
    }
}

void Preset::takeCardAfterChangeElsewhere() {
    // Cleared before reading, because takeHeader emits signals and a setter called by a listener
    // must be able to commit again.
    changedElsewhere_ = false;
    // This can run from the destructor of Change, where an escaping exception would terminate the
    // program, so a failed read is only logged.
    try {
        reloadFromCard();
    } catch (const std::exception& e) {
        diskio::logLine(std::string("Reading preset ") + std::to_string(presetNum) +
                        " again failed: " + e.what());
    }
    feedback::popup(QCoreApplication::translate("Preset", "Preset Changed Elsewhere"),
                    QCoreApplication::translate(
                        "Preset",
                        "Preset %1 \"%2\" was changed on the card by another program or by the looper "
                        "since it was read here. Your change was not written; the preset now shows what "
                        "the card holds.")
                        .arg(presetNum)
                        .arg(presetTitle));
}

// Counts nested setters. setBeatsIn, for example, calls setMeasuresIn and reaches depth 2.
Preset::Change::Change(Preset& p) : p_(p) {
    ++p_.setterDepth_;
}

Preset::Change::~Change() {
    // Only the outermost setter brings the count to 0, so one conflict leads to one reload and one
    // popup however many commits were attempted.
    if (--p_.setterDepth_ == 0 && p_.changedElsewhere_) p_.takeCardAfterChangeElsewhere();
}

// The common shape of a setter once its member has the new value: for preset 0 the looper's
// global setter runs first, then the header field is written and committed, then the signal.
#define WRITE_THROUGH(globalCall, fieldWrite, emitCall)                                                      \
    do {                                                                                                     \
        if (gateOpen()) {                                                                                    \
            if (presetNum == 0) parentLooper->globalCall;                                                    \
            fieldWrite;                                                                                      \
            commit();                                                                                        \
            emitCall;                                                                                        \
        }                                                                                                    \
    } while (0)

// An unchanged value returns before any write or signal, which also stops a control that answers
// stopChanged by setting the same mode from looping. The member is assigned first, so listeners
// already see the new mode. The call inside the macro is the looper's method of the same name, not
// a recursion.
void Preset::setStopMode(int mode) {
    const Change change(*this);
    if (mode == stopMode) return;
    stopMode = mode;
    WRITE_THROUGH(setStopMode(mode), flags().set("StopMode", mode), emit stopChanged(mode));
    if (!entry(StopModes, mode).isEmpty()) log(entry(StopModes, mode));
}

void Preset::setArmMode(int mode) {
    const Change change(*this);
    if (mode == armMode) return;
    armMode = mode;
    WRITE_THROUGH(setArmMode(mode), flags().set("ArmMode", mode), emit armChanged(mode));
    if (!entry(ArmModes, mode).isEmpty()) log(entry(ArmModes, mode));
}

// Refused once the second loop is recorded, as well as for an index outside the table.
void Preset::setMultiplier(int index) {
    const Change change(*this);
    // Only a table entry is ever written: any other stored value would move every layer of the slot.
    if (index == multiplier || loopRec[1] || index < 0 || index >= Multipliers.size()) return;
    multiplier = index;
    const std::uint32_t stored = multiplierStoredForm(index);
    if (gateOpen()) {
        (*slotData)["Multiplier"] = stored;
        if (presetNum == 0) parentLooper->setMultiplier(stored);
        commit();
        emit multiChanged(index);
    }
    storedMultiplier = stored;
    // Runs after the commit because the layout is looked up by slot number alone; the new
    // multiplier is not passed along.
    calcLoop1Lengths();
    if (!entry(Multipliers, index).isEmpty()) log(entry(Multipliers, index));
}

void Preset::setSyncEnable(bool enable) {
    const Change change(*this);
    if (enable == syncEnabled) return;
    syncEnabled = enable;
    WRITE_THROUGH(setSyncEnabled(enable), flags().set("SyncEnabled", enable),
                  emit syncChanged(enable ? 1 : 0));
    log(QString("Sync Enabled: %1").arg(trueFalse(enable)));
}

void Preset::setSeries(bool state) {
    const Change change(*this);
    if (state == series) return;
    series = state;
    WRITE_THROUGH(setSeriesMode(state), flags().set("SeriesMode", state), emit seriesChanged(state));
    log(QString("Series: %1").arg(trueFalse(state)));
}

void Preset::setSplit(bool state) {
    const Change change(*this);
    if (state == split) return;
    split = state;
    WRITE_THROUGH(setSplitMode(state), flags().set("SplitMode", state), emit splitChanged(state));
    log(QString("Split: %1").arg(trueFalse(state)));
}

void Preset::setClick(bool click) {
    const Change change(*this);
    if (click == ClickKill) return;
    ClickKill = click;
    WRITE_THROUGH(setClickKill(click), flags().set("ClickKill", click), emit clickChanged(click));
    log(QString("Click Kill: %1").arg(trueFalse(click)));
}

void Preset::setExpMap(int mapping) {
    const Change change(*this);
    if (mapping == ExpMap) return;
    ExpMap = mapping;
    WRITE_THROUGH(setExpMap(mapping), flags().set("ExpMap", mapping), emit expMapChanged(mapping));
    if (!entry(ExpMappings, mapping).isEmpty()) log("ExpMapping:" + entry(ExpMappings, mapping));
}

void Preset::setVarExpMap(int mapping) {
    const Change change(*this);
    if (mapping == VarExpMap) return;
    VarExpMap = mapping;
    WRITE_THROUGH(setVarExpMap(mapping), flags().set("VarExpMap", mapping), emit varExpMapChanged(mapping));
    if (!entry(ExpMappings, mapping).isEmpty()) log("VarExpMapping:" + entry(ExpMappings, mapping));
}

// Accepts only 0 to 2, the entries of RateMappings, so the log lookup below always finds a name.
void Preset::setRateMap(int mapping) {
    const Change change(*this);
    if (mapping == RateMap || mapping < 0 || mapping > 2) return;
    RateMap = mapping;
    WRITE_THROUGH(setBaseSampleRate(mapping), flags().set("BaseSampleRate", mapping),
                  emit rateChanged(mapping));
    log("BaseSampleRate:" + entry(RateMappings, mapping));
}

// Takes the table index, while the looper and the header both receive index + 1; force writes even
// an unchanged interval.
void Preset::setInterval(int interval, bool force) {
    const Change change(*this);
    if (interval == Interval && !force) return;
    Interval = interval;
    WRITE_THROUGH(setRateInterval(interval + 1), flags().set("RateInterval", interval + 1),
                  emit intervalChanged(interval));
    if (!entry(RateIntervals, interval).isEmpty()) log("Rate Adj Interval:" + entry(RateIntervals, interval));
}

// Changes the tick count, which is the form the header stores. force is for callers that changed
// beats or denominator: the measures stay equal, yet the ticks differ.
void Preset::setMeasuresIn(long long setting, bool force) {
    const Change change(*this);
    if (setting == MeasuresIn && !force) return;
    MeasuresIn = setting;
    if (gateOpen()) {
        MidiTicks = setting * BeatsIn * ticksPerBeat();
        (*slotData)["MidiTicksPerLoop"] = MidiTicks;
        commit();
        emit measuresInChanged(int(setting));
    }
    log(QString("Measures in Loop 1:%1 :%2").arg(MeasuresIn).arg(MidiTicks));
}

void Preset::setBeatsIn(int setting) {
    const Change change(*this);
    if (setting == BeatsIn) return;
    BeatsIn = setting;
    WRITE_THROUGH(setMidiBeatsPerMeasure(setting), (*slotData)["MidiBeatsPerMeasure"] = setting,
                  emit beatsInChanged(setting));
    // Going from 4 to 3 beats with 2 measures of 24-tick beats changes the loop from 192 to 144
    // ticks, so the tick field must be written again.
    if (gateOpen()) setMeasuresIn(MeasuresIn, true);
    log(QString("# Beats of Time Signature:%1/%2").arg(BeatsIn).arg(PrimaryBeat));
}

void Preset::setPrimaryBeat(int denominator, bool force) {
    const Change change(*this);
    // Turns a denominator into its code: 2 gives 0, 4 gives 1, 8 gives 2. Values between powers of
    // two round down, so 6 also gives 1, and 0 falls back to the quarter note because it has no
    // logarithm.
    const int code = denominator != 0 ? int(std::floor(std::log2(double(std::abs(denominator))))) - 1 : 1;
    if (code == PrimaryBeat && !force) return;
    PrimaryBeat = code;
    WRITE_THROUGH(setPrimaryBeat(code), flags().set("MidiPrimaryBeat", code), emit primaryBeatChanged(code));
    // The tick count depends on the denominator, so it is rewritten even when the measures stay.
    if (gateOpen()) setMeasuresIn(MeasuresIn, true);
    log(QString("Primary Beat of Time Signature:%1/%2").arg(BeatsIn).arg(PrimaryBeat));
}

// The member and the header hold one less than the argument, so 100 is kept as 99, while the
// looper's setter receives the full 100. The comparison uses the same shift.
void Preset::setFadeLength(long long fadeLength, bool force) {
    const Change change(*this);
    if (fadeLength - 1 == FadeLength && !force) return;
    FadeLength = fadeLength - 1;
    WRITE_THROUGH(setFadeLength(fadeLength), (*slotData)["FadeLength"] = FadeLength, (void)0);
    log(QString("FadeLength:%1").arg(FadeLength));
}

void Preset::setAgingActive(bool active) {
    const Change change(*this);
    agingActive = active;
    WRITE_THROUGH(setAgingActive(active), flags().set("AgingActive", active), (void)0);
    log(QString("AgingActive: %1").arg(trueFalse(active)));
}

// 10 switches aging off and every other value switches it on, including 11, which is logged as
// EXP. The flag is set first, so an open gate means two commits, one for the flag and one for the
// value.
void Preset::setAgingUIValue(int value) {
    const Change change(*this);
    setAgingActive(value != 10);
    agingUIValue = value;
    WRITE_THROUGH(setAgingUIValue(value), (*slotData)["AgingUIValue"] = value, (void)0);
    const QString shown = value == 10   ? QString("No Aging")
                          : value == 11 ? QString("EXP")
                                        : QString::number(value);
    log("AgingUIValue: " + shown);
}

// loopNum counts from 0 but the header fields count from 1. The new note is put in the header
// without its own commit; setVarispeedSettingsValid then writes it together with the valid mark.
void Preset::setVarispeedNote(int setting, int loopNum) {
    const Change change(*this);
    if (loopNum < 0 || loopNum > 1) throw diskio::ContractError("Varispeed loop index must be 0 or 1");
    if (setting == VarispeedNote[std::size_t(loopNum)]) return;
    VarispeedNote[std::size_t(loopNum)] = setting;
    if (gateOpen()) {
        (*slotData)[loopNum == 0 ? "VarispeedNote1" : "VarispeedNote2"] = setting;
        setVarispeedSettingsValid();
    }
    log(QString("VarispeedNote%1:%2").arg(loopNum + 1).arg(setting));
}

void Preset::setVarispeedExp(int setting, int loopNum) {
    const Change change(*this);
    if (loopNum < 0 || loopNum > 1) throw diskio::ContractError("Varispeed loop index must be 0 or 1");
    if (setting == VarispeedExp[std::size_t(loopNum)]) return;
    VarispeedExp[std::size_t(loopNum)] = setting;
    if (gateOpen()) {
        (*slotData)[loopNum == 0 ? "VarispeedExp1" : "VarispeedExp2"] = setting;
        setVarispeedSettingsValid();
    }
    log(QString("VarispeedExp%1:%2").arg(loopNum + 1).arg(setting));
}

// Does not check gateOpen(), so a direct call commits at once and throws ContractError when there
// is no header.
void Preset::setVarispeedSettingsValid() {
    const Change change(*this);
    if (!slotData) throw diskio::ContractError("Preset has no slot header");
    VarispeedSettingsValid = 1;
    (*slotData)["VarispeedSettingsValid"] = 1;
    commit();
    log("Varispeed Settings Made VALID");
}

void Preset::clearVarispeedSettingsValid() {
    const Change change(*this);
    if (!slotData) throw diskio::ContractError("Preset has no slot header");
    VarispeedSettingsValid = 0;
    (*slotData)["VarispeedSettingsValid"] = 0;
    commit();
    log("Varispeed Settings Made INVALID");
}

// Marks the loops as gone by changing header fields; no audio data is overwritten here. Clearing
// loopRec also lets setMultiplier accept a new value again.
void Preset::eraseAudio() {
    const Change change(*this);
    // Background readers of the loops wait until the erase is on the card.
    std::optional<CardAccess::Exclusive> hold;
    // hold is declared after change and so is destroyed before it: a reload triggered by the end
    // of the setter runs with the exclusive access already released.
    if (parentLooper) hold.emplace(parentLooper->cardAccess);
    // Sent while the old state is still in place, so listeners can let go of the audio first;
    // audioChanged follows once the commit has been tried.
    emit audioAboutToChange(-1);
    audioRec = false;
    loopRec = {false, false};
    MidiTicks = 0;
    if (slotData) {
        BitVector& f = flags();
        f.set("ActiveLoop", 0);
        (*slotData)["PrevLoop1FileSize"] = 0;
        (*slotData)["PrevLoop2FileSize"] = 0;
        f.set("AudioRec", 0);
        commit();
    }
    emit audioChanged(-1);
}
