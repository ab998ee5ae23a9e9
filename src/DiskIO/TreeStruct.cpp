/*
 * Turns a list of declared fields into one struct string and uses it to convert between big-endian
 * bytes and named values. The constructor joins the codes of the fields, nested layouts included,
 * and parses the result once into the packing plan. Parsing walks the fields and recurses into
 * nested layouts, while packing flattens a record into its leaf values and lays them out along the
 * plan. The two agree because flattening visits values in the same order as the struct string
 * lists their codes. The methods that convert are const, so a layout stays fixed once built.
 */
#include "TreeStruct.h"

#include "DiskErrors.h"

#include <cctype>
#include <limits>

// Reads an optional decimal count and then a kind letter, with a missing count meaning 1. "2I8xi"
// gives {I,2}, {x,8}, {i,1}.
std::vector<TreeStruct::Code> TreeStruct::parseCodes(const std::string& codes) {
    std::vector<Code> out;
    std::size_t i = 0;
    while (i < codes.size()) {
        std::size_t count = 0;
        bool haveCount = false;
        while (i < codes.size() && std::isdigit(static_cast<unsigned char>(codes[i]))) {
            count = count * 10 + std::size_t(codes[i] - '0');
            haveCount = true;
            ++i;
        }
        if (i >= codes.size()) throw diskio::PackError("struct string ends with a count: " + codes);
        char k = codes[i++];
        if (k != 'I' && k != 'i' && k != 's' && k != 'x') throw diskio::PackError("unknown code in " + codes);
        if (!haveCount) count = 1;
        // A zero count of integers describes nothing and is dropped. "0s" stays because it still
        // stands for one value, an empty byte string, in itemsOfCodes and packValues.
        if (count == 0 && k != 'x' && k != 's') continue;
        out.push_back({k, count});
    }
    return out;
}

std::size_t TreeStruct::sizeOfCodes(const std::vector<Code>& codes) {
    std::size_t n = 0;
    for (const auto& c : codes)
        n += (c.kind == 'I' || c.kind == 'i') ? 4 * c.count : c.count;
    return n;
}

// Counts values, not bytes: a byte string is one item whatever its length, and fill is none.
// "4s4sIII16s" has 6 items in 36 bytes.
int TreeStruct::itemsOfCodes(const std::vector<Code>& codes) {
    int n = 0;
    for (const auto& c : codes) {
        if (c.kind == 'I' || c.kind == 'i')
            n += int(c.count);
        else if (c.kind == 's')
            n += 1;
    }
    return n;
}

// The strings can be joined without separators because a code that ends in digits has already been
// refused by parseCodes, so no count runs into the next field's.
static std::string structStringOf(const FieldType& t) {
    if (auto s = std::get_if<std::string>(&t)) return *s;
    if (auto ts = std::get_if<std::shared_ptr<const TreeStruct>>(&t)) return (*ts)->getStructString();
    return "I";
}

TreeStruct::TreeStruct(std::string name, std::vector<Field> fields, bool checksum)
    : name_(std::move(name)), fields_(std::move(fields)) {
    for (const auto& f : fields_) {
        if (auto code = std::get_if<std::string>(&f.type)) {
            auto codes = parseCodes(*code);
            // parseFromData makes one value per field, so "2I" is refused here, while "8xI" passes
            // because fill is not an item.
            if (itemsOfCodes(codes) != 1)
                throw diskio::PackError("field " + f.name + " of " + name_ +
                                        " must describe exactly one item");
            itemCount_ += 1;
        } else if (auto ts = std::get_if<std::shared_ptr<const TreeStruct>>(&f.type)) {
            itemCount_ += (*ts)->getItemCount();
        } else {
            itemCount_ += 1;
        }
        structString_ += structStringOf(f.type);
    }
    if (checksum) {
        // Puts the checksum in the last four bytes of a 512-byte block. With 132 declared bytes
        // the trailer is "376xI": 132 + 376 = 508, plus 4 for the integer.
        const std::size_t declared = sizeOfCodes(parseCodes(structString_));
        if (declared > 508) throw diskio::PackError(name_ + ": declared fields exceed 508 bytes");
        std::string trailer = std::to_string(508 - declared) + "xI";
        fields_.push_back({"Checksum", trailer});
        structString_ += trailer;
    }
    for (const auto& f : fields_)
        fieldNames_.push_back(f.name);
    // Parsed after the trailer is appended, so the plan and the size include the checksum.
    plan_ = parseCodes(structString_);
    dataSize_ = sizeOfCodes(plan_);
}

// The signed cast matters: bytes FF FF FF FE are -2 as 'i' but 4294967294 as 'I'.
static std::int64_t decodeCode(const TreeStruct::Code& c, const std::uint8_t* p) {
    if (c.kind == 'i') return std::int32_t(readBE32(p));
    return readBE32(p);
}

// Data shorter than the layout throws; bytes beyond it are ignored. The checksum is returned as an
// ordinary value and is not verified here.
NamedItems TreeStruct::parseFromData(ByteView data) const {
    std::vector<Value> values;
    values.reserve(fields_.size());
    std::size_t offset = 0;
    for (const auto& f : fields_) {
        if (auto ts = std::get_if<std::shared_ptr<const TreeStruct>>(&f.type)) {
            const std::size_t n = (*ts)->getDataSize();
            if (offset + n > data.size())
                throw diskio::PackError(name_ + ": data too short for field " + f.name);
            values.emplace_back((*ts)->parseFromData(data.subspan(offset, n)));
            offset += n;
        } else if (auto bv = std::get_if<BitVector>(&f.type)) {
            if (offset + 4 > data.size())
                throw diskio::PackError(name_ + ": data too short for field " + f.name);
            values.emplace_back(bv->parseFromData(data.subspan(offset, 4)));
            offset += 4;
        } else {
            const auto codes = parseCodes(std::get<std::string>(f.type));
            const std::size_t n = sizeOfCodes(codes);
            if (offset + n > data.size())
                throw diskio::PackError(name_ + ": data too short for field " + f.name);
            const std::uint8_t* p = data.data() + offset;
            // The value is taken from the end of the field, which skips leading fill: for "376xI"
            // n is 380 and the integer starts at byte 376.
            const auto& last = codes.back();
            if (last.kind == 's')
                values.emplace_back(Bytes(p + n - last.count, p + n));
            else // an integer, possibly after a zero fill (the checksum trailer)
                values.emplace_back(decodeCode(last, p + n - 4));
            offset += n;
        }
    }
    return makeFromItems(std::move(values));
}

// Collects leaf values depth first. The pointers refer into the record, which must outlive them.
static void flatten(const Value& v, std::vector<const Value*>& out) {
    if (v.isRecord()) {
        for (const auto& x : v.rec())
            flatten(x, out);
    } else if (v.isList()) {
        for (const auto& r : v.list())
            for (const auto& x : r)
                flatten(x, out);
    } else {
        out.push_back(&v);
    }
}

Bytes packValues(const std::vector<TreeStruct::Code>& plan, const std::vector<const Value*>& values) {
    Bytes out;
    out.reserve(TreeStruct::sizeOfCodes(plan));
    std::size_t vi = 0;
    auto nextValue = [&]() -> const Value& {
        if (vi >= values.size()) throw diskio::PackError("too few values to pack");
        return *values[vi++];
    };
    for (const auto& c : plan) {
        switch (c.kind) {
        case 'x':
            out.insert(out.end(), c.count, 0);
            break;
        case 's': {
            const Value& v = nextValue();
            if (!v.isBytes()) throw diskio::PackError("a byte-string field needs bytes");
            const Bytes& b = v.bytes();
            // Longer strings are cut and shorter ones padded with zeros: for "16s", 20 bytes lose
            // their last 4 and 5 bytes gain 11 zeros.
            const std::size_t n = std::min(b.size(), c.count);
            out.insert(out.end(), b.begin(), b.begin() + std::ptrdiff_t(n));
            out.insert(out.end(), c.count - n, 0);
            break;
        }
        default:
            for (std::size_t k = 0; k < c.count; ++k) {
                const Value& v = nextValue();
                if (!v.isInt() && !v.isBits()) throw diskio::PackError("an integer field needs an integer");
                const std::int64_t x = v.toInt();
                // The range is checked before the cast to 32 bits, which would otherwise wrap -1
                // silently to 4294967295.
                if (c.kind == 'I' && (x < 0 || x > std::int64_t(std::numeric_limits<std::uint32_t>::max())))
                    throw diskio::PackError("value " + std::to_string(x) +
                                            " does not fit an unsigned 32-bit field");
                if (c.kind == 'i' && (x < std::numeric_limits<std::int32_t>::min() ||
                                      x > std::numeric_limits<std::int32_t>::max()))
                    throw diskio::PackError("value " + std::to_string(x) +
                                            " does not fit a signed 32-bit field");
                std::uint8_t buf[4];
                writeBE32(buf, std::uint32_t(x));
                out.insert(out.end(), buf, buf + 4);
            }
        }
    }
    // Leftover values mean the record does not match the plan, so nothing is returned.
    if (vi != values.size()) throw diskio::PackError("too many values to pack");
    return out;
}

// Counts the values before packing so that the error can name the layout, which packValues does
// not know.
Bytes TreeStruct::convertToData(const NamedItems& record) const {
    std::vector<const Value*> flat;
    for (const auto& v : record)
        flatten(v, flat);
    if (flat.size() != std::size_t(itemsOfCodes(plan_)))
        throw diskio::PackError(name_ + ": expected " + std::to_string(itemsOfCodes(plan_)) +
                                " values, got " + std::to_string(flat.size()));
    return packValues(plan_, flat);
}

// Values must come in field order, one per field, with the checksum last if the layout has one.
NamedItems TreeStruct::makeFromItems(std::vector<Value> values) const {
    return NamedItems(name_, fieldNames_, std::move(values));
}
