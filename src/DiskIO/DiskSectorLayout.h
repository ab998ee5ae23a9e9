// The card's three metadata blocks (superblock, slots-info block, slot header), their checksum,
// the conversions between a 512-byte block and its record, and the builders of a fresh card.
#pragma once

#include "Bytes.h"
#include "DiskErrors.h"
#include "Generator.h"
#include "NamedItems.h"
#include "TreeStruct.h"

#include <cstdint>
#include <memory>
#include <string>

class LooperDisk;

namespace DiskSectorLayout {

// Layout declarations, built once.
const TreeStruct& slotHeaderLayout();       // T_SDSlotHeader, with checksum trailer
const TreeStruct& globalSettingsLayout();   // T_SDGlobalSettings, with checksum trailer
const BitVectorType& slotHeaderFlagsType(); // T_SDSlotHeaderFlags_BV
const BitVectorType& bootOptionsType();     // T_SDBootOptions_BV: the superblock's BootOptions
const BitVectorType& bootOptions2Type();    // T_SDBootOptions2_BV: the superblock's BootOptions2
const NamedItems& SDSuperBlock();           // template record: 16 fields
const NamedItems& SDSlotsInfoBlock();       // template record: header, Slots
const NamedItems& SDSlotPointer();          // template record: SizeInMB, FirstSector
inline constexpr const char* SUPERBLOCK_STRUCT = "4s4sIII16sIIIIIIIII";

std::uint32_t calcChecksum(ByteView data);
void checkChecksum(ByteView data, std::uint32_t stored, const std::string& where);
void checkBlockChecksum(ByteView block, std::uint32_t stored, const std::string& where);

NamedItems parseSuperBlock(ByteView block);
NamedItems parseSlotsInfoBlock(ByteView block);
NamedItems parseSlotHeaderBlock(ByteView block);

Bytes convertSuperBlockToData(const NamedItems& superBlock);
Bytes convertSlotsInfoToData(const NamedItems& slotsInfo);
Bytes convertSlotHeaderToData(const NamedItems& slotHeader);

NamedItems makeZeroedSuperBlock();
NamedItems makeValidSuperBlock(std::uint32_t versionNum);
NamedItems makeValidSlotsInfoBlock(std::uint32_t slotSizeInMB, std::uint32_t numberOfSlots);
NamedItems makeZeroedSlotHeader();
NamedItems makeValidSlotHeader(std::uint32_t slotNumber, std::uint32_t slotSizeInMB,
                               std::uint32_t slotAddress);

// Lays out a card: slots-info block, then one header per slot (each step hands out the count
// of headers written), and finally the superblock and a flush when asked past the last count.
Generator<int> formatDisk(LooperDisk& disk, std::uint32_t slotSizeInMB, std::uint32_t numberOfSlots,
                          std::uint32_t versionNum);

} // namespace DiskSectorLayout
