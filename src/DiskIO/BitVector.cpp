/*
 * Packs named fields into one 32-bit word and reads them back by shift and mask. The constructor
 * places the fields in list order from bit 0 upward and records each place in FieldInfo, which get
 * and set look up. parseFromData reuses that layout for a word read from big-endian bytes.
 */
#include "BitVector.h"

#include "DiskErrors.h"

BitVector::BitVector(std::string name, FieldList fields, const InitialValues& initial)
    : name_(std::move(name)), fields_(std::move(fields)) {
    int offset = 0;
    for (const auto& [fname, width] : fields_) {
        FieldInfo[fname] = Info{offset, width};
        offset += width;
    }
    // Going through set means a negative or too wide initial value throws out of the constructor,
    // while one with an unknown name is dropped.
    for (const auto& [fname, value] : initial)
        set(fname, value);
}

static std::uint64_t maskOf(int width) {
    // The 64-bit one keeps a width of 32 valid, giving 0xFFFFFFFF.
    return (std::uint64_t(1) << width) - 1;
}

std::uint32_t BitVector::get(const std::string& field) const {
    auto it = FieldInfo.find(field);
    if (it == FieldInfo.end()) throw diskio::LookupError("BitVector " + name_ + " has no field " + field);
    return std::uint32_t((std::uint64_t(IntValue) >> it->second.offset) & maskOf(it->second.width));
}

void BitVector::set(const std::string& field, std::int64_t value) {
    auto it = FieldInfo.find(field);
    if (it == FieldInfo.end()) return;
    const std::uint64_t mask = maskOf(it->second.width);
    if (value > 0 && std::uint64_t(value) > mask)
        throw diskio::ValueRangeError(
            "Attempt to write a value to a bitfield that will not fit in that bitfield");
    if (value < 0) throw diskio::ValueRangeError("Attempt to write a negative value to a bitfield");
    const int off = it->second.offset;
    // Clears the field's old bits first, since OR alone could not turn a 1 into a 0.
    std::uint64_t word = (std::uint64_t(IntValue) & ~(mask << off)) | (std::uint64_t(value) << off);
    IntValue = std::uint32_t(word);
}

BitVector BitVector::parseFromData(ByteView data) const {
    if (data.size() != 4) throw diskio::PackError("BitVector " + name_ + " needs exactly 4 bytes");
    BitVector out = *this;
    out.IntValue = readBE32(data.data());
    return out;
}

std::string BitVector::toString() const {
    std::string s = "BitVector('" + name_ + "', ";
    bool first = true;
    for (const auto& f : fields_) {
        if (!first) s += ", ";
        first = false;
        s += f.first + "=" + std::to_string(get(f.first));
    }
    return s + ")";
}
