// Declared layouts, bit-field words and records: the machinery every card block goes through.
#include "BitVector.h"
#include "DiskErrors.h"
#include "DiskSectorLayout.h"
#include "NamedItems.h"
#include "TreeStruct.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// setFromInt replaces the whole word, so the tests start from exactly the given bits, including 30
// and 31, which belong to no field.
BitVector slotFlags(std::uint32_t word = 0) {
    BitVector f = DiskSectorLayout::slotHeaderFlagsType().makeInstance();
    f.setFromInt(word);
    return f;
}

// A 512-byte block with every byte different from its neighbours, so misplaced fields show.
Bytes patternBlock() {
    Bytes b(512);
    for (std::size_t i = 0; i < b.size(); ++i)
        b[i] = std::uint8_t(i * 7 + 3);
    return b;
}

// ---- bit-field writes -------------------------------------------------------------------

struct BitWriteCase {
    const char* name;
    std::uint32_t start;
    const char* field;
    std::int64_t value;
    std::uint32_t expected; // the word afterwards (unchanged when the write fails)
    const char* error;      // nullptr: the write succeeds
};

class BitFieldWrite : public ::testing::TestWithParam<BitWriteCase> {};

// Runs each case through a write and then compares the whole word, in the failing cases too. A
// refused write must therefore leave everything as it was, not just the named field.
TEST_P(BitFieldWrite, ChangesOnlyItsOwnBits) {
    const auto& c = GetParam();
    BitVector f = slotFlags(c.start);
    if (c.error) {
        try {
            f.set(c.field, c.value);
            FAIL() << "write should have failed";
        } catch (const diskio::ValueRangeError& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    } else {
        f.set(c.field, c.value);
        // Writing to an unknown name is ignored without an error, but reading one throws, so the
        // value is only read back for fields that exist.
        if (f.has(c.field)) {
            EXPECT_EQ(f.get(c.field), std::uint32_t(c.value));
        }
    }
    EXPECT_EQ(f.IntValue, c.expected);
}

constexpr const char* TOO_BIG = "Attempt to write a value to a bitfield that will not fit in that bitfield";
constexpr const char* NEGATIVE = "Attempt to write a negative value to a bitfield";

// Fields fill the word from the lowest bit up. StopMode takes bits 0 and 1, so 3 fits and 4
// doesn't; ArmMode is bit 2, so clearing it in a full word leaves 0xFFFFFFFB; SlotValid is bit 7
// (0x80). RateInterval has four bits from 17, so 12 is stored as 12 << 17 and 16 is too big.
// FullVarispeedDefaultNote has five bits from 25, so 31 is its largest value.
INSTANTIATE_TEST_SUITE_P(
    Cases, BitFieldWrite,
    ::testing::Values(BitWriteCase{"TwoBitsHoldThree", 0, "StopMode", 3, 0x3, nullptr},
                      BitWriteCase{"FourDoesNotFitTwoBits", 0x1, "StopMode", 4, 0x1, TOO_BIG},
                      BitWriteCase{"NegativeRefused", 0x2, "StopMode", -1, 0x2, NEGATIVE},
                      BitWriteCase{"ClearsOldBitsOfTheField", 0x3, "StopMode", 1, 0x1, nullptr},
                      BitWriteCase{"FieldInTheMiddle", 0, "RateInterval", 12, 12u << 17, nullptr},
                      BitWriteCase{"RateIntervalSixteenTooBig", 0, "RateInterval", 16, 0, TOO_BIG},
                      BitWriteCase{"TopFieldFull", 0, "FullVarispeedDefaultNote", 31, 31u << 25, nullptr},
                      BitWriteCase{"TopFieldOverflow", 0, "FullVarispeedDefaultNote", 32, 0, TOO_BIG},
                      BitWriteCase{"Bits30And31Kept", 0xC0000000u, "SlotValid", 1, 0xC0000080u, nullptr},
                      BitWriteCase{"Bits30And31KeptNextToTopField", 0xC0000000u | (31u << 25),
                                   "FullVarispeedDefaultNote", 0, 0xC0000000u, nullptr},
                      BitWriteCase{"NeighboursUntouched", 0xFFFFFFFFu, "ArmMode", 0, 0xFFFFFFFBu, nullptr},
                      BitWriteCase{"UnknownNameLeavesWord", 0x1234u, "NoSuchField", 1, 0x1234u, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// Differs from set(), which passes over an unknown name in silence.
TEST(BitVectorTest, ReadingAnUnknownFieldFails) {
    EXPECT_THROW(slotFlags().get("NoSuchField"), diskio::LookupError);
}

TEST(BitVectorTest, InitialValuesGoThroughTheRangeCheck) {
    // A takes the two lowest bits, so B starts at bit 2 and its initial 5 gives the word 20.
    BitVectorType good("Flags", {{"A", 2}, {"B", 3}}, {{"B", 5}});
    EXPECT_EQ(good.makeInstance().IntValue, 5u << 2);
    // The value 4 needs three bits and A has two. Declaring the type still works; the error only
    // appears when an instance is made.
    BitVectorType bad("Flags", {{"A", 2}}, {{"A", 4}});
    EXPECT_THROW(bad.makeInstance(), diskio::ValueRangeError);
}

TEST(BitVectorTest, TextFormListsFieldsInOrder) {
    BitVector f("Flags", {{"MonoMix", 1}, {"RemoteStutter", 1}, {"MIDIAutoZero", 1}});
    // 0x5 is binary 101, and the first declared field gets the lowest bit: MonoMix is 1,
    // RemoteStutter 0 and MIDIAutoZero 1.
    f.setFromInt(0x5);
    EXPECT_EQ(f.toString(), "BitVector('Flags', MonoMix=1, RemoteStutter=0, MIDIAutoZero=1)");
}

TEST(BitVectorTest, ParsesFourBytesBigEndian) {
    const Bytes b{0xC0, 0x98, 0x08, 0xA0};
    BitVector f = slotFlags().parseFromData(b);
    EXPECT_EQ(f.IntValue, 0xC09808A0u);
    // The second byte, 0x98, fills bits 16 to 23 and sets 19, 20 and 23. Bits 17 to 20 therefore
    // read 1100, which is 12.
    EXPECT_EQ(f.get("RateInterval"), 12u);
    EXPECT_THROW(slotFlags().parseFromData(Bytes(3)), diskio::PackError);
}

// ---- the slot header layout through parse and pack --------------------------------------

TEST(SlotHeaderLayout, CountsItemsFieldsAndPackedValues) {
    const TreeStruct& t = DiskSectorLayout::slotHeaderLayout();
    // Counts the declared items, nested ones included: 29 of four bytes and one of 16, together
    // 132 bytes. The 376 fill bytes and the four of the checksum make up the 512.
    EXPECT_EQ(t.getItemCount(), 30);
    EXPECT_EQ(t.getDataSize(), 512u);
    const NamedItems rec = t.parseFromData(Bytes(512, 0));
    // Counts top-level names only: the whole Loop block is one of them, and Checksum is one more.
    EXPECT_EQ(rec.size(), 20u);
    EXPECT_EQ(rec.Fields().back(), "Checksum");
    // The struct string includes the checksum, hence one more than getItemCount(); the fill bytes
    // make no item.
    EXPECT_EQ(TreeStruct::itemsOfCodes(TreeStruct::parseCodes(t.getStructString())), 31);
    EXPECT_EQ(t.getStructString().substr(t.getStructString().size() - 5), "376xI");
}

// Packing is not an exact inverse of parsing. Bytes 132 to 507 belong to no field, so whatever the
// block held there is lost and comes back as zeros.
TEST(SlotHeaderLayout, ParseThenPackKeepsFieldsAndZeroesTheFill) {
    const TreeStruct& t = DiskSectorLayout::slotHeaderLayout();
    const Bytes in = patternBlock();
    const NamedItems rec = t.parseFromData(in);
    const Bytes out = t.convertToData(rec);
    ASSERT_EQ(out.size(), 512u);
    EXPECT_TRUE(std::equal(out.begin(), out.begin() + 132, in.begin()));
    EXPECT_TRUE(std::all_of(out.begin() + 132, out.begin() + 508, [](auto b) { return b == 0; }));
    // The pattern's last word is no computed checksum, yet it comes back unchanged: packing writes
    // the value held in the record and doesn't work out a new one.
    EXPECT_EQ(readBE32(out.data() + 508), rec.u32("Checksum"));
    EXPECT_EQ(rec.u32("Checksum"), readBE32(in.data() + 508));
}

TEST(SlotHeaderLayout, FieldsLandAtTheirOffsets) {
    const Bytes in = patternBlock();
    const NamedItems rec = DiskSectorLayout::slotHeaderLayout().parseFromData(in);
    EXPECT_EQ(rec.u32("MBLength"), readBE32(in.data() + 4));
    EXPECT_EQ(rec.bits("Flags").IntValue, readBE32(in.data() + 12));
    // The two loops take 24 bytes each, at 24 and 48. In the second one BasePosition is the second
    // word, at 52, and AbsMaxVal of BaseBackup the fifth, at 64. Right behind them the name
    // starts, at 72.
    const NamedItems& loop2 = rec.rec("Loop").at(1).rec();
    EXPECT_EQ(loop2.u32("BasePosition"), readBE32(in.data() + 52));
    EXPECT_EQ(loop2.rec("Data").rec("BaseBackup").u32("AbsMaxVal"), readBE32(in.data() + 64));
    EXPECT_EQ(rec.bytes("SlotName"), Bytes(in.begin() + 72, in.begin() + 88));
    // "i" fields are signed: the pattern has its top bit set at offset 100.
    EXPECT_EQ(rec["VarispeedExp1"].toInt(), std::int64_t(std::int32_t(readBE32(in.data() + 100))));
    // Byte 100 of the pattern is 703 modulo 256, which is 0xBF, so the signed value must come out
    // negative.
    EXPECT_LT(rec["VarispeedExp1"].toInt(), 0);
    EXPECT_EQ(rec.u32("FadeLength"), readBE32(in.data() + 128));
}

TEST(SlotHeaderLayout, Bits30And31SurviveAFieldWriteAndPacking) {
    NamedItems rec = DiskSectorLayout::makeZeroedSlotHeader();
    rec.bits("Flags").setFromInt(0xC0000000u);
    // MidiPrimaryBeat starts at bit 23, so a 2 there sets bit 24. If bits() handed out a copy, the
    // packed word would still be 0xC0000000.
    rec.bits("Flags").set("MidiPrimaryBeat", 2); // changed in place through the record
    const Bytes out = DiskSectorLayout::slotHeaderLayout().convertToData(rec);
    EXPECT_EQ(readBE32(out.data() + 12), 0xC0000000u | (2u << 23));
}

struct ByteStringCase {
    const char* name;
    // The number of bytes put into SlotName, whose place in the block is 16 bytes wide.
    std::size_t given;
};

class SixteenByteField : public ::testing::TestWithParam<ByteStringCase> {};

// Three given bytes become A, B, C and thirteen zeros, while twenty are cut after the sixteenth,
// P. Neither case is an error, so a name that is too long loses its end without notice.
TEST_P(SixteenByteField, IsPaddedWithZerosOrCut) {
    const std::size_t n = GetParam().given;
    Bytes name(n);
    for (std::size_t i = 0; i < n; ++i)
        name[i] = std::uint8_t('A' + i);
    NamedItems rec = DiskSectorLayout::makeZeroedSlotHeader();
    rec["SlotName"] = name;
    // This field starts at byte 88, directly behind the name, and a value other than zero there
    // would show both an overrun and a shift.
    rec["AgingUIValue"] = 0x01020304;
    const Bytes out = DiskSectorLayout::slotHeaderLayout().convertToData(rec);
    for (std::size_t i = 0; i < 16; ++i)
        EXPECT_EQ(out[72 + i], i < n ? std::uint8_t('A' + i) : 0) << "byte " << i;
    EXPECT_EQ(readBE32(out.data() + 88), 0x01020304u); // the next field is not overwritten
}

INSTANTIATE_TEST_SUITE_P(Cases, SixteenByteField,
                         ::testing::Values(ByteStringCase{"Empty", 0}, ByteStringCase{"ThreeBytes", 3},
                                           ByteStringCase{"Exact", 16}, ByteStringCase{"TwentyBytes", 20}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PackFailure {
    const char* name;
    const char* field;
    // Can hold an integer or a byte string, so a case can give a field the wrong kind of value as
    // well as one out of range.
    Value value;
};

class PackingRefuses : public ::testing::TestWithParam<PackFailure> {};

// The record itself takes any value; range and kind are only checked on packing. The assignment
// stands outside EXPECT_THROW, so an error raised already there would fail the test.
TEST_P(PackingRefuses, AValueThatDoesNotFitItsCode) {
    NamedItems rec = DiskSectorLayout::makeZeroedSlotHeader();
    rec[GetParam().field] = GetParam().value;
    EXPECT_THROW(DiskSectorLayout::slotHeaderLayout().convertToData(rec), diskio::PackError);
}

// The numbers lie just outside the limits: 2^32 and -1 for an unsigned field, 2^31 and -2^31 - 1
// for a signed one. Kinds aren't converted either: four bytes are no substitute for a four-byte
// integer.
INSTANTIATE_TEST_SUITE_P(
    Cases, PackingRefuses,
    ::testing::Values(PackFailure{"UnsignedTooBig", "MBLength", Value(std::int64_t(1) << 32)},
                      PackFailure{"UnsignedNegative", "MBLength", Value(-1)},
                      PackFailure{"SignedTooBig", "VarispeedExp1", Value(std::int64_t(1) << 31)},
                      PackFailure{"SignedTooSmall", "VarispeedExp1", Value(-(std::int64_t(1) << 31) - 1)},
                      PackFailure{"BytesForAnInteger", "MBLength", Value(Bytes{1, 2, 3, 4})},
                      PackFailure{"IntegerForBytes", "SlotName", Value(5)}),
    [](const auto& info) { return std::string(info.param.name); });

// The counterpart of the refusals above, on the limits themselves. -1 in VarispeedNote2 and
// 0xFFFFFFFF in MBLength pack to the same four bytes, and only the declared code of the field
// makes the first read back as -1 and the second as 4294967295.
TEST(SlotHeaderLayout, SignedFieldsTakeTheirWholeRange) {
    NamedItems rec = DiskSectorLayout::makeZeroedSlotHeader();
    rec["VarispeedExp1"] = std::int64_t(-(std::int64_t(1) << 31));
    rec["VarispeedNote2"] = -1;
    rec["MBLength"] = 0xFFFFFFFFu;
    const Bytes out = DiskSectorLayout::slotHeaderLayout().convertToData(rec);
    EXPECT_EQ(readBE32(out.data() + 100), 0x80000000u);
    EXPECT_EQ(readBE32(out.data() + 112), 0xFFFFFFFFu);
    const NamedItems back = DiskSectorLayout::slotHeaderLayout().parseFromData(out);
    EXPECT_EQ(back["VarispeedNote2"].toInt(), -1);
    EXPECT_EQ(back.u32("MBLength"), 0xFFFFFFFFu);
}

TEST(SlotHeaderLayout, ShortInputCannotBeParsed) {
    EXPECT_THROW(DiskSectorLayout::slotHeaderLayout().parseFromData(Bytes(511)), diskio::PackError);
    // Bytes beyond the layout are ignored.
    EXPECT_NO_THROW(DiskSectorLayout::slotHeaderLayout().parseFromData(Bytes(600)));
}

TEST(SlotHeaderLayout, PackingNeedsEveryValue) {
    NamedItems rec = DiskSectorLayout::makeZeroedSlotHeader();
    NamedItems shorter("T_LoopData", {"Length", "KnobVolume"}, {Value(1), Value(2)});
    // The record accepts the replacement although it has the wrong shape. Packing finds the four
    // missing values and throws, so the later fields can't slide forward into their places.
    rec.rec("Loop")["First"] = shorter; // 2 values where 6 belong
    EXPECT_THROW(DiskSectorLayout::slotHeaderLayout().convertToData(rec), diskio::PackError);
}

// ---- layouts built from declarations -------------------------------------------------------

TEST(TreeStructTest, ChecksumTrailerFillsTo512Bytes) {
    std::vector<Field> fields;
    for (int i = 0; i < 127; ++i)
        fields.push_back({"F" + std::to_string(i), "I"});
    TreeStruct full("Full", fields, true); // 508 declared bytes: a fill count of 0
    EXPECT_EQ(full.getDataSize(), 512u);
    // The checksum is not among the counted items.
    EXPECT_EQ(full.getItemCount(), 127);

    fields.push_back({"Extra", "I"});
    // 128 fields fill all 512 bytes and leave no room for the checksum, which already fails on
    // construction. Without the trailer, the same list is a valid layout.
    EXPECT_THROW(TreeStruct("TooBig", fields, true), diskio::PackError);
    EXPECT_EQ(TreeStruct("NoTrailer", fields).getDataSize(), 512u);
}

// One name stands for one value, so a code string giving two items is refused, as is a code the
// layouts don't support.
TEST(TreeStructTest, AFieldMustDescribeOneItem) {
    EXPECT_THROW(TreeStruct("Bad", {{"Two", "II"}}), diskio::PackError);
    EXPECT_THROW(TreeStruct("Bad", {{"Unknown", "Q"}}), diskio::PackError);
}

TEST(TreeStructTest, GlobalSettingsLayoutCoversOneSector) {
    const TreeStruct& g = DiskSectorLayout::globalSettingsLayout();
    EXPECT_EQ(g.getDataSize(), 512u);
    EXPECT_EQ(g.getItemCount(), 2);
    // Two words, 500 fill bytes and the checksum: 8 + 500 + 4 = 512. The item count of 2 again
    // leaves the checksum out.
    EXPECT_EQ(g.getStructString(), "II500xI");
}

// ---- records --------------------------------------------------------------------------------

TEST(NamedItemsTest, RecordsOfALayoutCompareByName) {
    NamedItems a = DiskSectorLayout::makeZeroedSlotHeader();
    NamedItems b = DiskSectorLayout::makeValidSlotHeader(3, 100, 2048);
    // The two hold different values and still count as equal, because the comparison goes by the
    // record's name. Equality therefore says nothing about the contents; compare packed bytes or
    // single values for that.
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    EXPECT_FALSE(a == DiskSectorLayout::makeZeroedSuperBlock());
    std::optional<NamedItems> absent;
    EXPECT_NE(std::optional<NamedItems>(a), absent);
}

TEST(NamedItemsTest, WrongNumberOfValuesIsRefused) {
    const NamedItems& ptr = DiskSectorLayout::SDSlotPointer();
    EXPECT_THROW(ptr.makeNewInstanceFromItems({Value(1)}), diskio::ContractError);
    // Values are matched to names by position: 10 goes to SizeInMB and 2048 to FirstSector.
    NamedItems rec = ptr.makeNewInstanceFromItems({Value(10), Value(2048)});
    EXPECT_THROW(rec.setItems({Value(1), Value(2), Value(3)}), diskio::ContractError);
    EXPECT_EQ(rec.u32("FirstSector"), 2048u); // unchanged by the refused refill
}

TEST(NamedItemsTest, TemplateHoldsNoValues) {
    // The name is known here, but without values a lookup fails just as it does for an unknown
    // name.
    EXPECT_THROW(DiskSectorLayout::SDSlotPointer()["SizeInMB"], diskio::LookupError);
}

TEST(NamedItemsTest, ValuesByNameAndPosition) {
    NamedItems rec("R", {"a", "b", "c"}, {Value(1), Value(2), Value(3)});
    // Negative positions count from the end, so three values allow -3 to 2, and -4 and 3 are the
    // first ones outside.
    EXPECT_EQ(rec.at(-1).toInt(), 3);
    EXPECT_EQ(rec.at(0).toInt(), 1);
    EXPECT_THROW(rec.at(3), diskio::LookupError);
    EXPECT_THROW(rec.at(-4), diskio::LookupError);
    EXPECT_THROW(rec["d"], diskio::LookupError);
    // at() gives access to the stored value itself, so the change is seen by name, in the slice
    // and in the sum.
    rec.at(1) = 20;
    EXPECT_EQ(rec.u32("b"), 20u);
    // The end is not included: positions 1 and 2, which are b and c.
    const auto s = rec.slice(1, 3);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].toInt(), 20);
    EXPECT_EQ(s[1].toInt(), 3);
    std::int64_t sum = 0;
    for (const auto& v : rec)
        sum += v.toInt();
    // 1 + 20 + 3, with the changed b.
    EXPECT_EQ(sum, 24);
}

TEST(NamedItemsTest, TextFormShowsNestedRecordsAndLiterals) {
    NamedItems inner("In", {"x"}, {Value(7)});
    NamedItems rec("Out", {"n", "b", "r"}, {Value(-5), Value(Bytes{'V', 0, '\''}), Value(inner)});
    // Without the C++ escapes the byte string reads b'V\x00\'': printable bytes stand as they are,
    // others in hex, and a quote gets a backslash.
    EXPECT_EQ(rec.toString(), "Out(n=-5, b=b'V\\x00\\'', r=In(x=7))");
}

// Changes the copy at two depths, inside a nested loop record and in a bit-field word. If the
// nested values were shared, either change would turn up in the first record too.
TEST(NamedItemsTest, NestedValuesAreCopiedWithTheRecord) {
    NamedItems a = DiskSectorLayout::makeZeroedSlotHeader();
    NamedItems b = a;
    b.rec("Loop").at(0).rec()["Length"] = 99;
    b.bits("Flags").set("SlotValid", 1);
    EXPECT_EQ(a.rec("Loop").at(0).rec().u32("Length"), 0u);
    EXPECT_EQ(a.bits("Flags").IntValue, 0u);
    EXPECT_EQ(b.rec("Loop").at(0).rec().u32("Length"), 99u);
}

} // namespace
