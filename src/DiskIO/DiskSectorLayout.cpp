/*
 * Converts the card's 512-byte metadata blocks to named records and back, and builds the records
 * of a freshly formatted card. The superblock and the slot header go through field layouts held in
 * one shared constant object, while the slots-info block, whose list varies in length, is read and
 * packed by hand. The superblock and slots-info parsers test length and checksum before they hand
 * out a record, and the three converters put a new checksum into the block they return. formatDisk
 * chains builders and converters and sends the results through LooperDisk.
 */
#include "DiskSectorLayout.h"

#include "Log.h"
#include "LooperDisk.h"
#include "LooperFormatConstants.h"

#include <array>

using namespace LooperFormatConstants;

namespace DiskSectorLayout {

namespace {

// The checksum flag asks for a checksum trailer after the listed fields; the superblock leaves it
// off because it declares its own CheckSum field.
std::shared_ptr<const TreeStruct> layout(std::string name, std::vector<Field> fields, bool checksum = false) {
    return TreeStructType(std::move(name), std::move(fields), checksum).makeInstance();
}

// Holds the layouts and template records that the accessors below hand out. The bit vector types
// have member initialisers, so they exist before the constructor body asks them for instances to
// embed in the struct layouts.
struct Layouts {
    // Order and widths fix the place of a field: StopMode takes two bits, ArmMode the next one.
    // The widths add up to 30, so a 32-bit word has two bits left, and a new field belongs at the
    // end, where it moves none of the others.
    BitVectorType flagsType{"Flags",
                            {{"StopMode", 2},
                             {"ArmMode", 1},
                             {"SplitMode", 1},
                             {"SeriesMode", 1},
                             {"SyncEnabled", 1},
                             {"AudioRec", 1},
                             {"SlotValid", 1},
                             {"ActiveLoop", 1},
                             {"AgingActive", 1},
                             {"ClickKill", 1},
                             {"VarExpMap", 2},
                             {"ExpMap", 2},
                             {"BaseSampleRate", 2},
                             {"RateInterval", 4},
                             {"ReverseMap", 2},
                             {"MidiPrimaryBeat", 2},
                             {"FullVarispeedDefaultNote", 5}}};
    BitVectorType featureFlagsType{"Flags", {{"MonoMix", 1}, {"RemoteStutter", 1}, {"MIDIAutoZero", 1}}};
    // The superblock's global settings words. AcceptProgramChange, MidiStartPlay and MidiStopActive
    // hold the negation of their setting (a set bit means off).
    BitVectorType bootOptionsType{"BootOptions",
                                  {{"Mix", 1},
                                   {"RemoteStutter", 1},
                                   {"AUTOZero", 1},
                                   {"KErase", 1},
                                   {"IgnoreMIDI", 1},
                                   {"StopMode", 2},
                                   {"ArmMode", 1},
                                   {"SplitMode", 1},
                                   {"SeriesMode", 1},
                                   {"SyncEnabled", 1},
                                   {"SlotValid", 1},
                                   {"AgingActive", 1},
                                   {"ClickKill", 1},
                                   {"VarExpMap", 2},
                                   {"ExpMap", 2},
                                   {"RateInterval", 4},
                                   {"MidiPrimaryBeat", 2},
                                   {"acceptProgramChange", 1},
                                   {"ColorBlindMode", 1},
                                   {"MidiStartRec", 1},
                                   {"MidiStartPlay", 1},
                                   {"MidiStopActive", 1},
                                   {"RateMap", 2},
                                   {"SyncOD", 1}}};
    // Bits 2..31 are not interpreted; every field write keeps them.
    BitVectorType bootOptions2Type{"BootOptions2", {{"IgnoreMIDIClock", 1}, {"EraseOther", 1}}};
    std::shared_ptr<const TreeStruct> slotHeader;
    std::shared_ptr<const TreeStruct> globalSettings;
    std::shared_ptr<const TreeStruct> superBlock;
    NamedItems superBlockTemplate;
    NamedItems slotsInfoTemplate{"SDSlotsInfoBlock", {"header", "Slots"}};
    NamedItems slotPointerTemplate{"SDSlotPointer", {"SizeInMB", "FirstSector"}};

    // Works from the inside out, because a nested struct must exist before the one that embeds it.
    // One loop takes 24 bytes: three words of its own and one word for each of its three layers.
    Layouts() {
        auto layerSavedInfo = layout("T_LayerSavedInfo", {{"AbsMaxVal", "I"}});
        auto savedLayers =
            layout("T_SavedLayers",
                   {{"Base", layerSavedInfo}, {"Overdub", layerSavedInfo}, {"BaseBackup", layerSavedInfo}});
        auto loopData =
            layout("T_LoopData",
                   {{"Length", "I"}, {"KnobVolume", "I"}, {"BasePosition", "I"}, {"Data", savedLayers}});
        auto loopArray = layout("T_LoopDataArray", {{"First", loopData}, {"Second", loopData}});
        slotHeader = layout("T_SDSlotHeader",
                            {{"HEAD", "4s"},
                             {"MBLength", "I"},
                             {"ThisAddress", "I"},
                             {"Flags", flagsType.makeInstance()},
                             {"Multiplier", "I"},
                             {"Loop", loopArray},
                             {"StartedAs", "I"},
                             {"SlotName", "16s"},
                             {"AgingUIValue", "I"},
                             {"MidiTicksPerLoop", "I"},
                             {"MidiBeatsPerMeasure", "I"},
                             {"VarispeedExp1", "i"},
                             {"VarispeedExp2", "i"},
                             {"VarispeedNote1", "i"},
                             {"VarispeedNote2", "i"},
                             {"VarispeedSettingsValid", "I"},
                             {"PrevLoop1FileSize", "I"},
                             {"PrevLoop2FileSize", "I"},
                             {"FadeLength", "I"}},
                            true);
        globalSettings = layout("T_SDGlobalSettings",
                                {{"Flags", featureFlagsType.makeInstance()}, {"MIDIChannel", "I"}}, true);
        // The fields before CheckSum take 72 bytes, and the 436 padding bytes carry the checksum
        // to offset 508, which makes the block exactly 512 bytes long. A new four-byte field
        // placed before CheckSum must be paid for with four bytes of that padding.
        superBlock = layout("SDSuperBlock", {{"header", "4s"},
                                             {"BoardType", "4s"},
                                             {"VersionNum", "I"},
                                             {"Spacer", "I"},
                                             {"DiskFormatVersion", "I"},
                                             {"LooperName", "16s"},
                                             {"BootOptions", bootOptionsType.makeInstance()},
                                             {"MIDIChannel", "I"},
                                             {"AgingUIValue", "I"},
                                             {"Multiplier", "I"},
                                             {"MidiBeatsPerMeasure", "I"},
                                             {"ErrorCode", "I"},
                                             {"MirrorShuffle", "I"},
                                             {"BootOptions2", bootOptions2Type.makeInstance()},
                                             {"FadeLength", "I"},
                                             {"CheckSum", "436xI"}});
        // One default value for each of the 16 fields above; the number has to follow the field
        // list.
        superBlockTemplate =
            NamedItems("SDSuperBlock", superBlock->makeFromItems(std::vector<Value>(16)).Fields());
    }
};

// Built on the first call and shared from then on; the language lets one thread build a local
// static while others wait. References handed out by the accessors stay valid until the program
// ends.
const Layouts& L() {
    static const Layouts layouts;
    return layouts;
}

// Has to run before a parser uses its fixed offsets, which would otherwise reach past the end of a
// short block.
void checkLength(ByteView block, const std::string& where) {
    if (block.size() != SECTOR_SIZE) throw InvalidSector(where + ": A sector should have 512 bytes in it");
}

// The sum covers only the bytes before CHECKSUM_OFFSET, so the stored sum is not part of its own
// input. Whatever the record held in that place is overwritten.
void putChecksum(Bytes& block) {
    writeBE32(block.data() + CHECKSUM_OFFSET, calcChecksum(ByteView(block.data(), CHECKSUM_OFFSET)));
}

} // namespace

const TreeStruct& slotHeaderLayout() {
    return *L().slotHeader;
}
const TreeStruct& globalSettingsLayout() {
    return *L().globalSettings;
}
const BitVectorType& slotHeaderFlagsType() {
    return L().flagsType;
}
const BitVectorType& bootOptionsType() {
    return L().bootOptionsType;
}
const BitVectorType& bootOptions2Type() {
    return L().bootOptions2Type;
}
const NamedItems& SDSuperBlock() {
    return L().superBlockTemplate;
}
const NamedItems& SDSlotsInfoBlock() {
    return L().slotsInfoTemplate;
}
const NamedItems& SDSlotPointer() {
    return L().slotPointerTemplate;
}

// Two running 16-bit sums: chk1 adds up the bytes, chk2 adds up the successive values of chk1, so
// swapped bytes change the result. The bytes 1, 2 give chk1 = 2 then 5 and chk2 = 2 then 7, hence
// 0x00050007. The extra 1 per byte makes zeros count too: 508 zero bytes give 0x01FCF906, so a
// wiped block with a stored sum of 0 does not pass.
std::uint32_t calcChecksum(ByteView data) {
    std::uint32_t chk1 = 0, chk2 = 0;
    for (std::uint8_t b : data) {
        chk1 = (chk1 + b + 1) & 0xFFFF;
        chk2 = (chk2 + chk1) & 0xFFFF;
    }
    return (chk1 << 16) | chk2;
}

void checkChecksum(ByteView data, std::uint32_t stored, const std::string& where) {
    const std::uint32_t got = calcChecksum(data);
    if (got != stored)
        throw ChecksumException(diskio::strprintf("%s had incorrect checksum. Got %08X, expected %08X",
                                                  where.c_str(), got, stored));
}

// Takes the whole sector and leaves the trailer out of the sum, where checkChecksum sums exactly
// the bytes it is given.
void checkBlockChecksum(ByteView block, std::uint32_t stored, const std::string& where) {
    checkLength(block, where);
    checkChecksum(block.first(CHECKSUM_OFFSET), stored, where);
}

NamedItems parseSuperBlock(ByteView block) {
    checkLength(block, "SuperBlock");
    NamedItems sb = L().superBlock->parseFromData(block);
    // Logged before the checksum is tested, so the contents of a damaged superblock still reach
    // the log before the exception leaves.
    diskio::logLine(sb.toString());
    checkBlockChecksum(block, sb.u32("CheckSum"), "SuperBlock");
    return sb;
}

// The block is a 4-byte header, 63 pairs of size in MB and first sector, and the checksum. Pair k
// starts at byte 4 + 8 * k, so the last one (k = 62) fills bytes 500 to 507.
NamedItems parseSlotsInfoBlock(ByteView block) {
    checkLength(block, "SlotsInfoBlock");
    checkBlockChecksum(block, readBE32(block.data() + CHECKSUM_OFFSET), "SlotsInfoBlock");
    std::vector<NamedItems> slots;
    for (std::size_t k = 0; k < 63; ++k) {
        const std::uint32_t size = readBE32(block.data() + 4 + 8 * k);
        const std::uint32_t first = readBE32(block.data() + 8 + 8 * k);
        // A pair with a zero in either half counts as unused and is left out. Slot numbers are
        // positions in the resulting list, so an unused pair between two used ones lowers the
        // number of each slot behind it.
        if (size > 0 && first > 0) slots.push_back(SDSlotPointer().makeNewInstanceFromItems({size, first}));
    }
    return SDSlotsInfoBlock().makeNewInstanceFromItems(
        {Bytes(block.begin(), block.begin() + 4), std::move(slots)});
}

NamedItems parseSlotHeaderBlock(ByteView block) {
    return L().slotHeader->parseFromData(block);
}

// The CheckSum value in the record does not matter: it is recomputed from the packed bytes, so
// callers can change fields without touching it.
Bytes convertSuperBlockToData(const NamedItems& superBlock) {
    Bytes data = L().superBlock->convertToData(superBlock);
    putChecksum(data);
    return data;
}

Bytes convertSlotsInfoToData(const NamedItems& slotsInfo) {
    const auto& slots = slotsInfo["Slots"].list();
    if (slots.size() > 63) throw diskio::PackError("SlotsInfoBlock: at most 63 slots fit");
    std::vector<Value> values;
    // 127 values are the header plus two for each of the 63 pairs.
    values.reserve(127);
    values.push_back(slotsInfo["header"]);
    for (const auto& p : slots) {
        values.push_back(p["SizeInMB"]);
        values.push_back(p["FirstSector"]);
    }
    // Unused pairs are written as zeros, which parseSlotsInfoBlock skips when it reads the block
    // back.
    while (values.size() < 127)
        values.emplace_back(0);
    // The pointers are collected only once values is complete, because growing the vector could
    // move its elements and leave earlier pointers dangling.
    std::vector<const Value*> ptrs;
    for (const auto& v : values)
        ptrs.push_back(&v);
    // Packs to 4 + 126 * 4 = 508 bytes; the resize adds the four that putChecksum then fills.
    Bytes data = packValues(TreeStruct::parseCodes("4s126I"), ptrs);
    data.resize(SECTOR_SIZE);
    putChecksum(data);
    return data;
}

Bytes convertSlotHeaderToData(const NamedItems& slotHeader) {
    Bytes data = L().slotHeader->convertToData(slotHeader);
    putChecksum(data);
    return data;
}

// Parses with the bare layout instead of parseSuperBlock, because an all-zero sector would fail
// the checksum test there.
NamedItems makeZeroedSuperBlock() {
    return L().superBlock->parseFromData(Bytes(SECTOR_SIZE, 0));
}

// Fields not set here keep the zero of the blank record. The texts must fill their fields: 4 bytes
// for header and BoardType, 16 for LooperName, whose trailing space is the sixteenth.
NamedItems makeValidSuperBlock(std::uint32_t versionNum) {
    NamedItems sb = makeZeroedSuperBlock();
    sb["header"] = bytesOf("VRD1");
    sb["BoardType"] = bytesOf("SPL1");
    // 0x80000000 is stored as 0; other numbers are stored unchanged.
    sb["VersionNum"] = versionNum == 2147483648u ? 0u : versionNum;
    sb["DiskFormatVersion"] = DISK_FORMAT_VERSION;
    sb["FadeLength"] = 0;
    sb["LooperName"] = bytesOf("Vorendal Looper ");
    return sb;
}

// Places the slots back to back from SECTOR_FIRST_SLOT_OFFSET. With 24 MB slots, slot 2 starts 48
// MB after slot 0.
NamedItems makeValidSlotsInfoBlock(std::uint32_t slotSizeInMB, std::uint32_t numberOfSlots) {
    std::vector<NamedItems> slots;
    // The 64-bit counter makes the whole product 64 bits wide, so the multiplication does not wrap
    // at 32 bits for late slots on a large card.
    for (std::uint64_t i = 0; i < numberOfSlots; ++i) {
        const std::uint64_t first = SECTOR_FIRST_SLOT_OFFSET + i * slotSizeInMB * SECTORS_PER_MB;
        slots.push_back(SDSlotPointer().makeNewInstanceFromItems({slotSizeInMB, first}));
    }
    return SDSlotsInfoBlock().makeNewInstanceFromItems({bytesOf("SLOT"), std::move(slots)});
}

NamedItems makeZeroedSlotHeader() {
    return L().slotHeader->parseFromData(Bytes(SECTOR_SIZE, 0));
}

// slotAddress must be the FirstSector that the slots-info block lists for this slot, since
// writeSlotHeader later refuses a header whose ThisAddress differs from it.
NamedItems makeValidSlotHeader(std::uint32_t slotNumber, std::uint32_t slotSizeInMB,
                               std::uint32_t slotAddress) {
    NamedItems h = makeZeroedSlotHeader();
    h["HEAD"] = bytesOf("HEAD");
    h["MBLength"] = slotSizeInMB;
    h["ThisAddress"] = slotAddress;
    h["Multiplier"] = (slotNumber >= 1 && slotNumber <= 6) ? slotNumber : 1u;
    h["StartedAs"] = slotNumber;
    h["SlotName"] = Bytes(16, 0);
    h["AgingUIValue"] = 10;
    h["MidiBeatsPerMeasure"] = 4;
    h["MidiTicksPerLoop"] = 0;
    h["VarispeedSettingsValid"] = 0;
    h["FadeLength"] = 0;
    // A reference into the record, so the set calls below change h itself.
    BitVector& f = h.bits("Flags");
    f.set("SlotValid", 1);
    f.set("SyncEnabled", 1);
    f.set("VarExpMap", 1);
    f.set("RateInterval", 12);
    f.set("MidiPrimaryBeat", 1);
    for (const char* z : {"AudioRec", "ActiveLoop", "ClickKill", "ReverseMap", "ExpMap", "AgingActive"})
        f.set(z, 0);
    return h;
}

// Nothing runs until the first value is requested, and disk is held by reference, so it must
// outlive the generator. The write gate applies to these writes as well: a card without a
// recognised superblock must have been marked safe to write beforehand.
Generator<int> formatDisk(LooperDisk& disk, std::uint32_t slotSizeInMB, std::uint32_t numberOfSlots,
                          std::uint32_t versionNum) {
    NamedItems info = makeValidSlotsInfoBlock(slotSizeInMB, numberOfSlots);
    diskio::logf("Writing slots info to %08x", unsigned(SECTOR_SLOT_INFO_OFFSET));
    // More than 63 slots make the conversion throw PackError before the first sector is written.
    disk.writeRawSectors(SECTOR_SLOT_INFO_OFFSET, convertSlotsInfoToData(info));
    int num = 0;
    for (const auto& p : info["Slots"].list()) {
        const std::uint32_t first = p.u32("FirstSector");
        NamedItems h = makeValidSlotHeader(std::uint32_t(num), p.u32("SizeInMB"), first);
        diskio::logf("Writing header to %08x", first);
        disk.writeRawSectors(first, convertSlotHeaderToData(h));
        ++num;
        // Hands out 1 after the header of slot 0, so the last value equals the number of slots.
        co_yield num;
    }
    diskio::logf("Writing superblock to %08x", 0u);
    // Comes last, so a caller that stops taking values early leaves the card's previous superblock
    // in place.
    disk.writeRawSectors(SECTOR_SUPERBLOCK_OFFSET, convertSuperBlockToData(makeValidSuperBlock(versionNum)));
    disk.flush();
}

} // namespace DiskSectorLayout
