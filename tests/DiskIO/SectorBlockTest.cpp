// The card's metadata blocks: checksum, superblock, slots-info block, slot headers, and laying
// out a fresh card.
#include "DiskSectorLayout.h"
#include "FakeSectorDevice.h"
#include "LogCapture.h"
#include "LooperDisk.h"
#include "LooperFormatConstants.h"

#include <gtest/gtest.h>

#include <utility>

using namespace LooperFormatConstants;

using namespace DiskSectorLayout;

namespace {

// Restamps a hand-built or edited block so that the parsers accept it: the checksum covers bytes 0
// to 507 and goes big-endian into bytes 508 to 511. The block is taken by value, so the caller's
// copy keeps its old checksum. It must hold at least 512 bytes, because the length is not tested
// here.
Bytes withChecksum(Bytes block) {
    writeBE32(block.data() + 508, calcChecksum(ByteView(block.data(), 508)));
    return block;
}

// A slots-info block holding the given (pair index, SizeInMB, FirstSector) entries.
struct Pair {
    // Zero-based position in the block. Pair k has its size at byte 4 + 8k and its first sector at
    // 8 + 8k, so k = 62 ends at byte 507 and k = 63 would run into the checksum.
    std::size_t k;
    std::uint32_t size, first;
};
// Starts from zeros, so a pair that is not listed reads as size 0 and first sector 0. The checksum
// goes in last, over the finished contents.
Bytes slotsInfoBlock(const std::vector<Pair>& pairs) {
    Bytes b(512, 0);
    std::memcpy(b.data(), "SLOT", 4);
    for (const auto& p : pairs) {
        writeBE32(b.data() + 4 + 8 * p.k, p.size);
        writeBE32(b.data() + 8 + 8 * p.k, p.first);
    }
    return withChecksum(b);
}

// Reduces the parsed records to plain (size, first sector) pairs in list order, so one EXPECT_EQ
// compares the values, the count and the order.
std::vector<std::pair<std::uint32_t, std::uint32_t>> pointersOf(const NamedItems& info) {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> out;
    for (const auto& p : info["Slots"].list())
        out.emplace_back(p.u32("SizeInMB"), p.u32("FirstSector"));
    return out;
}

// ---- checksum -------------------------------------------------------------------------------

struct ChecksumCase {
    // Becomes the suffix of the generated test's name, so it must be unique in its suite and hold
    // only letters, digits and underscores.
    const char* name;
    Bytes data;
    std::uint32_t expected;
};

class Checksum : public ::testing::TestWithParam<ChecksumCase> {};

TEST_P(Checksum, MatchesTheKnownValue) {
    EXPECT_EQ(calcChecksum(GetParam().data), GetParam().expected);
}

Bytes ffBytes(std::size_t n) {
    return Bytes(n, 0xFF);
}

// The expected values fit two 16-bit sums: chk1 grows by each byte plus one, and the second sum
// adds up chk1 after every byte. For "abc" chk1 runs 98, 197, 297 and the second sum ends at 98 +
// 197 + 297 = 592, giving 0x0129 and 0x0250. The plus one is why 508 zero bytes do not give zero:
// chk1 is 508, or 0x01FC.
INSTANTIATE_TEST_SUITE_P(Examples, Checksum,
                         ::testing::Values(ChecksumCase{"Empty", {}, 0},
                                           ChecksumCase{"Abc", bytesOf("abc"), 0x01290250},
                                           ChecksumCase{"ZeroBlock", Bytes(508, 0), 0x01FCF906},
                                           // 256 bytes of 0xFF bring chk1 exactly to 65536, which wraps to 0.
                                           ChecksumCase{"SumsWrapAt16Bits", ffBytes(256), 0x00008000},
                                           ChecksumCase{"PastTheWrap", ffBytes(300), 0x2C005E00},
                                           ChecksumCase{"OneByteFF", ffBytes(1), 0x01000100}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChecksumCheck, MismatchNamesTheBlockAndBothValues) {
    try {
        // Caught by hand instead of with EXPECT_THROW because the text matters too. An exception
        // of another type is not caught here and fails the test.
        checkChecksum(Bytes(508, 0), 0x12345678, "SlotsInfoBlock");
        FAIL() << "mismatch not reported";
    } catch (const ChecksumException& e) {
        // "Got" is the value computed from the data and "expected" the one passed in, both as
        // eight hex digits with leading zeros kept.
        EXPECT_STREQ(e.what(), "SlotsInfoBlock had incorrect checksum. Got 01FCF906, expected 12345678");
    }
    EXPECT_NO_THROW(checkChecksum(Bytes(508, 0), 0x01FCF906, "x"));
}

struct BadLength {
    const char* name;
    std::size_t size;
};

class WrongBlockLength : public ::testing::TestWithParam<BadLength> {};

// The length has to be tested before the checksum. These blocks are all zeros and would fail the
// checksum as well, but a ChecksumException is not caught by the helper below and would fail the
// test.
TEST_P(WrongBlockLength, IsAnInvalidSectorForEveryVerifiedBlock) {
    const Bytes block(GetParam().size, 0);
    // Returns the text of the InvalidSector that the call throws. A call that throws nothing
    // yields a different text, so the comparison fails instead of passing unnoticed.
    auto message = [](auto&& f) {
        try {
            f();
        } catch (const InvalidSector& e) {
            return std::string(e.what());
        }
        return std::string("no InvalidSector");
    };
    LogCapture log;
    EXPECT_EQ(message([&] { parseSuperBlock(block); }), "SuperBlock: A sector should have 512 bytes in it");
    EXPECT_EQ(message([&] { parseSlotsInfoBlock(block); }),
              "SlotsInfoBlock: A sector should have 512 bytes in it");
    // The checksum argument of 0 plays no part, as the length is refused first.
    EXPECT_EQ(message([&] { checkBlockChecksum(block, 0, "Here"); }),
              "Here: A sector should have 512 bytes in it");
}

// 1024 is here because a test for a multiple of 512 would let it through; the length must be
// exactly 512.
INSTANTIATE_TEST_SUITE_P(Cases, WrongBlockLength,
                         ::testing::Values(BadLength{"Empty", 0}, BadLength{"OneShort", 511},
                                           BadLength{"OneLong", 513}, BadLength{"TwoSectors", 1024}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- superblock -----------------------------------------------------------------------------

TEST(SuperBlock, AllZeroBlockFailsItsChecksum) {
    // Has to exist before the parse, since the line checked at the end is logged during it.
    LogCapture log;
    try {
        parseSuperBlock(Bytes(512, 0));
        FAIL() << "zero superblock accepted";
    } catch (const ChecksumException& e) {
        // The computed value is the one from the ZeroBlock case, as the same 508 zero bytes are
        // summed. The expected value is the block's own last word.
        EXPECT_STREQ(e.what(), "SuperBlock had incorrect checksum. Got 01FCF906, expected 00000000");
    }
    // The record is logged before it is verified.
    ASSERT_EQ(log.lines.size(), 1u);
    // rfind with position 0 tests for a prefix, so the values after BoardType are left open. The
    // log holds the zero bytes as written-out \x00 escapes, hence the doubled backslashes.
    EXPECT_EQ(log.lines[0].rfind("SDSuperBlock(header=b'\\x00\\x00\\x00\\x00', BoardType=", 0), 0u)
        << log.lines[0];
}

// Each field gets a value of its own, so two swapped offsets would show. The version has four
// different bytes, which also pins down the big-endian order.
TEST(SuperBlock, FieldsLandAtTheirOffsets) {
    NamedItems sb = makeValidSuperBlock(0x01020304);
    sb["BootOptions"] = 0x11;
    sb["MIDIChannel"] = 0x22;
    sb["FadeLength"] = 0x33;
    sb["ErrorCode"] = 0x44;
    const Bytes b = convertSuperBlockToData(sb);
    ASSERT_EQ(b.size(), 512u);
    EXPECT_EQ(stringOf(ByteView(b).first(8)), "VRD1SPL1");
    EXPECT_EQ(readBE32(b.data() + 8), 0x01020304u);
    EXPECT_EQ(readBE32(b.data() + 16), 6u);
    // The name fills its 16 bytes exactly, and the trailing space is part of it.
    EXPECT_EQ(stringOf(ByteView(b).subspan(20, 16)), "Vorendal Looper ");
    EXPECT_EQ(readBE32(b.data() + 36), 0x11u);
    EXPECT_EQ(readBE32(b.data() + 40), 0x22u);
    EXPECT_EQ(readBE32(b.data() + 56), 0x44u);
    EXPECT_EQ(readBE32(b.data() + 68), 0x33u);
    EXPECT_EQ(readBE32(b.data() + 508), calcChecksum(ByteView(b).first(508)));
}

TEST(SuperBlock, RewriteZeroesTheFillAndChecksumsAgain) {
    Bytes block = convertSuperBlockToData(makeValidSuperBlock(42));
    // The fill lies between the last field, FadeLength at bytes 68 to 71, and the checksum at 508.
    // The values run from 0xA0 to 0xA6 and are never zero, so any byte carried through the record
    // would be seen.
    for (std::size_t i = 72; i < 508; ++i)
        block[i] = std::uint8_t(0xA0 + i % 7);
    // The fill is covered by the checksum, so without a new one the parse below would throw.
    block = withChecksum(block);
    LogCapture log;
    const NamedItems sb = parseSuperBlock(block);
    const Bytes again = convertSuperBlockToData(sb);
    EXPECT_TRUE(std::equal(again.begin(), again.begin() + 72, block.begin()));
    EXPECT_TRUE(std::all_of(again.begin() + 72, again.begin() + 508, [](auto b) { return b == 0; }));
    EXPECT_NO_THROW(parseSuperBlock(again));
    // The fields are equal and only the fill differs, so a different checksum shows that it was
    // computed from the new bytes and not copied from the record that was read.
    EXPECT_NE(readBE32(again.data() + 508), readBE32(block.data() + 508));
}

TEST(SuperBlock, ZeroedRecordHasSixteenZeroFields) {
    const NamedItems sb = makeZeroedSuperBlock();
    ASSERT_EQ(sb.size(), 16u);
    EXPECT_EQ(sb.Fields().back(), "CheckSum");
    EXPECT_EQ(sb.bytes("LooperName"), Bytes(16, 0));
    EXPECT_EQ(sb.u32("DiskFormatVersion"), 0u);
    // Compares the field names and their order, not the values.
    EXPECT_EQ(SDSuperBlock().Fields(), sb.Fields());
}

// ---- the superblock's settings words --------------------------------------------------------

// Where each field of BootOptions and BootOptions2 lies, as the pedal reads the words.
struct SettingsField {
    const char* word;
    const char* field;
    // Counted from the least significant bit of the word. StopMode with shift 5 and width 2 takes
    // up bits 5 and 6, mask 0x60.
    int shift;
    int width;
};
// GoogleTest finds this overload by argument-dependent lookup and prints "BootOptions.Mix" for a
// failing parameter instead of the bytes of the struct.
void PrintTo(const SettingsField& f, std::ostream* os) {
    *os << f.word << "." << f.field;
}

// The BootOptions rows must come first and in the order of the word's own field list, because
// BootOptionsFieldsCoverTheWordOnce steps through both by the same index.
const SettingsField settingsFields[] = {
    {"BootOptions", "Mix", 0, 1},
    {"BootOptions", "RemoteStutter", 1, 1},
    {"BootOptions", "AUTOZero", 2, 1},
    {"BootOptions", "KErase", 3, 1},
    {"BootOptions", "IgnoreMIDI", 4, 1},
    {"BootOptions", "StopMode", 5, 2},
    {"BootOptions", "ArmMode", 7, 1},
    {"BootOptions", "SplitMode", 8, 1},
    {"BootOptions", "SeriesMode", 9, 1},
    {"BootOptions", "SyncEnabled", 10, 1},
    {"BootOptions", "SlotValid", 11, 1},
    {"BootOptions", "AgingActive", 12, 1},
    {"BootOptions", "ClickKill", 13, 1},
    {"BootOptions", "VarExpMap", 14, 2},
    {"BootOptions", "ExpMap", 16, 2},
    {"BootOptions", "RateInterval", 18, 4},
    {"BootOptions", "MidiPrimaryBeat", 22, 2},
    {"BootOptions", "acceptProgramChange", 24, 1},
    {"BootOptions", "ColorBlindMode", 25, 1},
    {"BootOptions", "MidiStartRec", 26, 1},
    {"BootOptions", "MidiStartPlay", 27, 1},
    {"BootOptions", "MidiStopActive", 28, 1},
    {"BootOptions", "RateMap", 29, 2},
    {"BootOptions", "SyncOD", 31, 1},
    {"BootOptions2", "IgnoreMIDIClock", 0, 1},
    {"BootOptions2", "EraseOther", 1, 1},
};

class SettingsWordField : public ::testing::TestWithParam<SettingsField> {};

// Every value of the field, written into words that start all zeros, all ones and mixed, lands in
// the field's own bits only, reads back, and reaches the packed superblock at its offset.
TEST_P(SettingsWordField, WritesAndReadsItsOwnBitsOnly) {
    const SettingsField& f = GetParam();
    // RateInterval, width 4 and shift 18, gives 0xF << 18 = 0x003C0000. The width must stay below
    // 32, as shifting a 32-bit value by 32 is undefined.
    const std::uint32_t mask = ((1u << f.width) - 1u) << f.shift;
    // Byte offset of the word in the packed block. Any name other than BootOptions is taken to be
    // BootOptions2.
    const std::size_t offset = std::string(f.word) == "BootOptions" ? 36 : 64;
    // Starting from zeros shows bits set outside the field, and starting from ones shows old bits
    // that were not cleared before the write.
    for (std::uint32_t start : {0u, 0xFFFFFFFFu, 0xA5C3961Eu}) {
        for (std::uint32_t v = 0; v < (1u << f.width); ++v) {
            SCOPED_TRACE(testing::Message() << "start " << std::hex << start << " value " << v);
            NamedItems sb = makeValidSuperBlock(1);
            // A reference into sb, so the changes made through it reach the block packed below. A
            // copy would leave the packed word at its initial 0.
            BitVector& word = sb.bits(f.word);
            word.setFromInt(start);
            EXPECT_EQ(word.get(f.field), (start & mask) >> f.shift);
            word.set(f.field, v);
            // Clear the field, then put the value in. For RateMap (shift 29, width 2) the start
            // 0xA5C3961E holds 1; writing 2 clears bit 29 and sets bit 30, giving 0xC5C3961E.
            const std::uint32_t expected = (start & ~mask) | (v << f.shift);
            EXPECT_EQ(word.toInt(), expected);
            EXPECT_EQ(word.get(f.field), v);
            const Bytes block = convertSuperBlockToData(sb);
            EXPECT_EQ(readBE32(block.data() + offset), expected);
            LogCapture log;
            EXPECT_EQ(parseSuperBlock(block).bits(f.word).get(f.field), v);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, SettingsWordField, ::testing::ValuesIn(settingsFields),
                         [](const auto& info) {
                             // Joined with an underscore because a test name cannot contain the
                             // dot that PrintTo uses.
                             return std::string(info.param.word) + "_" + info.param.field;
                         });

TEST(SettingsWords, BootOptionsFieldsCoverTheWordOnce) {
    // Every one of the 32 bits belongs to exactly one field, in the order of the table above.
    const BitVector w = bootOptionsType().makeInstance();
    std::uint32_t covered = 0;
    std::size_t i = 0;
    for (const auto& [name, width] : w.fields()) {
        // An assertion that ends the test, since the next line would otherwise index past the end
        // of the table if the word had more fields than it has rows.
        ASSERT_LT(i, std::size(settingsFields));
        EXPECT_EQ(name, settingsFields[i].field);
        EXPECT_EQ(w.FieldInfo.at(name).offset, settingsFields[i].shift) << name;
        // Worked out in 64 bits, so even a field of the full 32 bits would give a valid mask.
        // VarExpMap, offset 14 and width 2, gives 0xC000.
        const std::uint32_t mask =
            std::uint32_t(((std::uint64_t(1) << width) - 1) << w.FieldInfo.at(name).offset);
        // Tested before the field's bits are added, so an overlap is reported under the name of
        // the later field. Together with the full word checked after the loop, this makes it
        // exactly one field for each bit.
        EXPECT_EQ(covered & mask, 0u) << name;
        covered |= mask;
        ++i;
    }
    EXPECT_EQ(covered, 0xFFFFFFFFu);
    EXPECT_EQ(bootOptions2Type().makeInstance().fields().size(), 2u);
}

TEST(SettingsWords, BootOptions2KeepsItsUninterpretedBits) {
    NamedItems sb = makeValidSuperBlock(1);
    // Bits 2 to 31 have no field but must survive a change to the two that do. Both fields start
    // at 0 here; setting EraseOther, bit 1, turns the final C into E.
    sb.bits("BootOptions2").setFromInt(0xFFFFFFFCu);
    sb.bits("BootOptions2").set("EraseOther", 1);
    sb.bits("BootOptions2").set("IgnoreMIDIClock", 0);
    EXPECT_EQ(readBE32(convertSuperBlockToData(sb).data() + 64), 0xFFFFFFFEu);
}

// A superblock as a card holds it: every byte of its fields in use, the fill zero, the checksum right.
TEST(SettingsWords, ASuperblockReadFromACardPacksToTheSameBytes) {
    for (std::uint32_t seed : {0u, 1u, 0x9E3779B9u}) {
        SCOPED_TRACE(seed);
        Bytes block(512, 0);
        std::uint32_t x = seed;
        for (std::size_t i = 0; i < 72; ++i) {
            // A fixed generator, so each run sees the same bytes. The unsigned product wraps by
            // definition, and the top byte is taken because the low bits of such a generator
            // repeat after short periods.
            x = x * 1664525u + 1013904223u;
            block[i] = std::uint8_t(x >> 24);
        }
        block = withChecksum(block);
        LogCapture log;
        const NamedItems sb = parseSuperBlock(block);
        EXPECT_EQ(sb.bits("BootOptions").toInt(), readBE32(block.data() + 36));
        EXPECT_EQ(sb.bits("BootOptions2").toInt(), readBE32(block.data() + 64));
        // Compares the whole block, checksum included. This can hold only because the fill was
        // left zero, as packing does not keep anything else there.
        EXPECT_EQ(convertSuperBlockToData(sb), block);
    }
    // And a freshly laid out card's.
    FakeCard card = makeFakeCard(std::int64_t(PARTITION_START) * 512 + 64 * (1 << 20), 2, 20);
    // The superblock is the first sector of the partition, so its address is PARTITION_START
    // itself.
    const Bytes onCard = card.device->peek(PARTITION_START);
    LogCapture log;
    EXPECT_EQ(convertSuperBlockToData(parseSuperBlock(onCard)), onCard);
}

struct VersionCase {
    const char* name;
    std::uint32_t given, stored;
};

class ValidSuperBlock : public ::testing::TestWithParam<VersionCase> {};

TEST_P(ValidSuperBlock, StoresTheVersionNumber) {
    const NamedItems sb = makeValidSuperBlock(GetParam().given);
    EXPECT_EQ(sb.u32("VersionNum"), GetParam().stored);
    EXPECT_EQ(sb.bytes("header"), bytesOf("VRD1"));
    EXPECT_EQ(sb.bytes("BoardType"), bytesOf("SPL1"));
    EXPECT_EQ(sb.u32("DiskFormatVersion"), 6u);
    EXPECT_EQ(sb.bytes("LooperName"), bytesOf("Vorendal Looper "));
    // With the five fields checked above, these ten leave only CheckSum out of the record's
    // sixteen. It is filled in when the record is packed, and the parse at the end verifies it.
    for (const char* f : {"Spacer", "BootOptions", "MIDIChannel", "AgingUIValue", "Multiplier",
                          "MidiBeatsPerMeasure", "ErrorCode", "MirrorShuffle", "BootOptions2", "FadeLength"})
        EXPECT_EQ(sb.u32(f), 0u) << f;
    LogCapture log;
    EXPECT_NO_THROW(parseSuperBlock(convertSuperBlockToData(sb)));
}

// Exactly 2^31 is stored as 0, while its neighbours 0x7FFFFFFF and 0x80000001 are kept as given.
// The cases on both sides guard against clearing the top bit or treating the whole upper half
// alike.
INSTANTIATE_TEST_SUITE_P(Cases, ValidSuperBlock,
                         ::testing::Values(VersionCase{"Zero", 0, 0}, VersionCase{"One", 1, 1},
                                           VersionCase{"BelowTwoTo31", 0x7FFFFFFF, 0x7FFFFFFF},
                                           VersionCase{"TwoTo31IsZero", 0x80000000u, 0},
                                           VersionCase{"AboveTwoTo31", 0x80000001u, 0x80000001u},
                                           VersionCase{"Largest", 0xFFFFFFFFu, 0xFFFFFFFFu}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- slots-info block -----------------------------------------------------------------------

struct SlotsCase {
    const char* name;
    std::vector<Pair> block;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> slots;
};

class SlotsInfo : public ::testing::TestWithParam<SlotsCase> {};

// A pair is in use only when both its size and its first sector are nonzero. The others are
// dropped and the list closes up, so an index in "Slots" need not be the pair's index in the
// block: in EmptyPairIsSkipped, pair 2 becomes entry 1.
TEST_P(SlotsInfo, KeepsPairsInUseWithoutGaps) {
    const NamedItems info = parseSlotsInfoBlock(slotsInfoBlock(GetParam().block));
    EXPECT_EQ(info.bytes("header"), bytesOf("SLOT"));
    EXPECT_EQ(pointersOf(info), GetParam().slots);
}

// The values are taken as they stand, without a range check, up to 0xFFFFFFFF. Index 62 is the
// last that fits, at bytes 500 to 507.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlotsInfo,
    ::testing::Values(
        SlotsCase{
            "EmptyPairIsSkipped", {{0, 10, 2048}, {1, 0, 0}, {2, 10, 22528}}, {{10, 2048}, {10, 22528}}},
        SlotsCase{"NoFirstSectorDropped", {{0, 10, 0}, {1, 10, 4096}}, {{10, 4096}}},
        SlotsCase{"NoSizeDropped", {{0, 0, 2048}, {1, 10, 4096}}, {{10, 4096}}},
        SlotsCase{"LastPairIsRead", {{62, 7, 999}}, {{7, 999}}},
        SlotsCase{"LargestValues", {{0, 0xFFFFFFFFu, 0xFFFFFFFFu}}, {{0xFFFFFFFFu, 0xFFFFFFFFu}}},
        SlotsCase{"NoneInUse", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SlotsInfoBlock, BadChecksumIsReported) {
    Bytes b = slotsInfoBlock({{0, 10, 2048}});
    // Byte 5 belongs to the size of pair 0, so the size turns from 10 into 65546 while the stored
    // checksum stays as it was.
    b[5] ^= 1;
    try {
        parseSlotsInfoBlock(b);
        FAIL() << "damaged block accepted";
    } catch (const ChecksumException& e) {
        // Only the start of the message is compared, which leaves the two checksum values open.
        EXPECT_EQ(std::string(e.what()).rfind("SlotsInfoBlock had incorrect checksum. Got ", 0), 0u)
            << e.what();
    }
}

// The four header bytes and 63 pairs of 8 bytes make 508, which leaves just the checksum. This is
// the largest number of slots that the block can describe.
TEST(SlotsInfoBlock, SixtyThreePointersFillTheBlockAndRoundTrip) {
    const NamedItems info = makeValidSlotsInfoBlock(1, 63);
    const Bytes b = convertSlotsInfoToData(info);
    ASSERT_EQ(b.size(), 512u);
    EXPECT_EQ(stringOf(ByteView(b).first(4)), "SLOT");
    EXPECT_EQ(readBE32(b.data() + 500), 1u);                // pair 63: bytes 500 to 507
    EXPECT_EQ(readBE32(b.data() + 504), 2048u + 62 * 2048); // its first sector
    EXPECT_EQ(readBE32(b.data() + 508), calcChecksum(ByteView(b).first(508)));
    EXPECT_EQ(pointersOf(parseSlotsInfoBlock(b)), pointersOf(info));
}

TEST(SlotsInfoBlock, UnusedPairsAreWrittenAsZeros) {
    const Bytes b = convertSlotsInfoToData(makeValidSlotsInfoBlock(100, 2));
    // Pair 1 lies at bytes 12 to 19. A megabyte is 2048 sectors, so its first sector is 2048 + 100
    // * 2048 = 206848.
    EXPECT_EQ(readBE32(b.data() + 12), 100u);
    EXPECT_EQ(readBE32(b.data() + 16), 206848u);
    EXPECT_TRUE(std::all_of(b.begin() + 20, b.begin() + 508, [](auto x) { return x == 0; }));
}

// Pair 64 would need bytes 508 to 515, over the checksum and past the end of the sector.
TEST(SlotsInfoBlock, MoreThanSixtyThreePointersCannotBeWritten) {
    EXPECT_THROW(convertSlotsInfoToData(makeValidSlotsInfoBlock(1, 64)), diskio::PackError);
}

// The first slot still fits. A wrapped address for the second would come out as 2048 again, the
// first slot's own sector, and the two slots would overlap.
TEST(SlotsInfoBlock, AFirstSectorBeyond32BitsCannotBeWritten) {
    // 2048 + 1 * 2^21 * 2048 does not fit a u32: the writer fails instead of wrapping.
    EXPECT_THROW(convertSlotsInfoToData(makeValidSlotsInfoBlock(1u << 21, 2)), diskio::PackError);
}

TEST(SlotsInfoBlock, ValidLayoutFollowsOnWithoutGaps) {
    EXPECT_EQ(
        pointersOf(makeValidSlotsInfoBlock(100, 3)),
        (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{100, 2048}, {100, 206848}, {100, 411648}}));
    // No slots at all is a valid request and gives an empty list, not an error.
    EXPECT_TRUE(pointersOf(makeValidSlotsInfoBlock(100, 0)).empty());
}

// ---- slot header ----------------------------------------------------------------------------

struct SlotNumberCase {
    std::uint32_t slot, multiplier;
};

class ValidSlotHeader : public ::testing::TestWithParam<SlotNumberCase> {};

// Slots 1 to 6 take their own number as multiplier, while 0, 7 and 8 fall back to 1. StartedAs
// keeps the real number in each case, so the slot cannot be told from the multiplier alone.
TEST_P(ValidSlotHeader, MultiplierFollowsTheSlotNumber) {
    const auto [slot, multiplier] = GetParam();
    const NamedItems h = makeValidSlotHeader(slot, 100, 2048 + slot * 204800);
    EXPECT_EQ(h.u32("Multiplier"), multiplier);
    EXPECT_EQ(h.u32("StartedAs"), slot);
    EXPECT_EQ(h.u32("ThisAddress"), 2048 + slot * 204800);
    EXPECT_EQ(h.u32("MBLength"), 100u);
}

INSTANTIATE_TEST_SUITE_P(SlotsZeroToEight, ValidSlotHeader,
                         ::testing::Values(SlotNumberCase{0, 1}, SlotNumberCase{1, 1}, SlotNumberCase{2, 2},
                                           SlotNumberCase{3, 3}, SlotNumberCase{4, 4}, SlotNumberCase{5, 5},
                                           SlotNumberCase{6, 6}, SlotNumberCase{7, 1}, SlotNumberCase{8, 1}),
                         [](const auto& info) { return "Slot" + std::to_string(info.param.slot); });

TEST(SlotHeader, FreshHeaderBytes) {
    const Bytes b = convertSlotHeaderToData(makeValidSlotHeader(2, 100, 206848));
    ASSERT_EQ(b.size(), 512u);
    EXPECT_EQ(stringOf(ByteView(b).first(4)), "HEAD");
    EXPECT_EQ(readBE32(b.data() + 4), 100u);
    EXPECT_EQ(readBE32(b.data() + 8), 206848u);
    EXPECT_EQ(readBE32(b.data() + 12), 0x9808A0u);
    EXPECT_EQ(readBE32(b.data() + 16), 2u);
    EXPECT_EQ(readBE32(b.data() + 68), 2u);
    EXPECT_TRUE(std::all_of(b.begin() + 72, b.begin() + 88, [](auto x) { return x == 0; }));
    EXPECT_EQ(readBE32(b.data() + 88), 10u);
    EXPECT_EQ(readBE32(b.data() + 96), 4u);
    // Loops, MIDI ticks and everything after the beats per measure stay zero.
    for (std::size_t off : {20, 24, 28, 32, 44, 52, 64, 92, 100, 116, 128})
        EXPECT_EQ(readBE32(b.data() + off), 0u) << off;
    EXPECT_EQ(readBE32(b.data() + 508), calcChecksum(ByteView(b).first(508)));
}

// Unlike the superblock and the slots-info block, a damaged header parses without an exception. A
// caller that needs a verified header must check it itself.
TEST(SlotHeader, IsReadWithoutVerifyingChecksumOrMagic) {
    Bytes b = convertSlotHeaderToData(makeValidSlotHeader(1, 100, 2048));
    b[0] = 'X';
    b[509] ^= 0xFF;
    const NamedItems h = parseSlotHeaderBlock(b);
    // The field called "HEAD" holds the four bytes as they were read, so the damage stays visible
    // and is not repaired.
    EXPECT_EQ(h.bytes("HEAD"), bytesOf("XEAD"));
    EXPECT_EQ(h.u32("ThisAddress"), 2048u);
    // Writing it back puts a fresh checksum in place of the damaged one.
    const Bytes again = convertSlotHeaderToData(h);
    // The new checksum covers the contents as they are, so the altered first byte is written back
    // with a matching checksum.
    EXPECT_EQ(readBE32(again.data() + 508), calcChecksum(ByteView(again).first(508)));
}

// ---- laying out a card ----------------------------------------------------------------------

TEST(FormatDisk, HundredMBSlotsThreeOfThem) {
    auto owned = std::make_unique<FakeSectorDevice>(std::int64_t(512) << 20);
    // Moving the unique_ptr does not move the device, so this reference stays valid for as long as
    // the disk, its new owner, lives.
    FakeSectorDevice& dev = *owned;
    LooperDisk disk(std::move(owned));
    dev.setSafeToWrite(true);
    const Bytes oldSuper = convertSuperBlockToData(makeValidSuperBlock(7));
    // Gives the card a superblock that can be recognised later. poke does not count as a write, as
    // the empty dev.writes below shows.
    dev.poke(PARTITION_START, oldSuper);

    LogCapture log;
    auto steps = formatDisk(disk, 100, 3, 1234);
    EXPECT_TRUE(dev.writes.empty()) << "nothing runs before the first count is asked for";
    std::vector<int> counts;
    for (int i = 0; i < 3; ++i) {
        auto c = steps.next();
        ASSERT_TRUE(c);
        counts.push_back(*c);
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3}));
    // A caller that stops after the last count leaves the previous superblock.
    EXPECT_EQ(dev.peek(PARTITION_START), oldSuper);
    EXPECT_EQ(dev.flushes, 0);
    // The slots-info block and the three slot headers. By now these are new on the card while the
    // superblock is still the old one.
    ASSERT_EQ(dev.writes.size(), 4u);

    // The fourth call writes the superblock, flushes and returns nothing. A caller must therefore
    // keep calling next() until it comes back empty; stopping at the last count leaves the card
    // unfinished.
    EXPECT_FALSE(steps.next());
    ASSERT_EQ(dev.writes.size(), 5u);
    EXPECT_EQ(dev.flushes, 1);

    // Sectors relative to PARTITION_START, in the order of writing: slots info, the three headers,
    // then the superblock at 0.
    const std::vector<std::uint64_t> where{128, 2048, 206848, 411648, 0};
    for (std::size_t i = 0; i < where.size(); ++i) {
        EXPECT_EQ(dev.writes[i].start, PARTITION_START + where[i]) << i;
        EXPECT_EQ(dev.writes[i].data.size(), 512u) << i;
    }
    EXPECT_EQ(
        pointersOf(parseSlotsInfoBlock(dev.writes[0].data)),
        (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{100, 2048}, {100, 206848}, {100, 411648}}));
    for (std::uint32_t n = 0; n < 3; ++n) {
        const NamedItems h = parseSlotHeaderBlock(dev.writes[1 + n].data);
        EXPECT_EQ(h.u32("StartedAs"), n);
        EXPECT_EQ(h.u32("Multiplier"), n == 2 ? 2u : 1u);
        // The header stores its address relative to the partition, without PARTITION_START added.
        EXPECT_EQ(h.u32("ThisAddress"), where[1 + n]);
        EXPECT_EQ(readBE32(dev.writes[1 + n].data.data() + 508),
                  calcChecksum(ByteView(dev.writes[1 + n].data).first(508)));
    }
    EXPECT_EQ(parseSuperBlock(dev.writes[4].data).u32("VersionNum"), 1234u);

    // The log also gives partition-relative sectors, but in hex: 206848 is 0x32800 and 411648 is
    // 0x64800.
    EXPECT_EQ(log.starting("Writing "),
              (std::vector<std::string>{"Writing slots info to 00000080", "Writing header to 00000800",
                                        "Writing header to 00032800", "Writing header to 00064800",
                                        "Writing superblock to 00000000"}));
}

TEST(FormatDisk, FreshCardIsRecognised) {
    LogCapture log;
    FakeCard card = makeFakeCard(std::int64_t(256) << 20, 4);
    // The card is recognised and read with writing switched off, so none of the checks below
    // depends on it.
    card.device->setSafeToWrite(false);
    EXPECT_TRUE(card.disk->isFormatted());
    EXPECT_EQ(card.disk->getSlotsInfo()["Slots"].list().size(), 4u);
    EXPECT_EQ(card.disk->getSuperBlock().u32("VersionNum"), 1u);
}

} // namespace
