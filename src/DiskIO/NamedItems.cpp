/*
 * Implements a record whose values are found by field name or position, and the variant value that
 * can itself hold a nested record or a list of records. Field names and values sit in two parallel
 * vectors: name lookup turns a field into an index, position lookup normalises a signed index, and
 * both then read the value vector. A record built without values acts as a template, and
 * makeNewInstanceFromItems fills a new record with the same name and fields. Typed accessors throw
 * PackError when the value is of another kind, and copying a value copies the whole tree beneath
 * it.
 */
#include "NamedItems.h"

#include "DiskErrors.h"

Value::Value(const NamedItems& r) : v_(std::make_shared<NamedItems>(r)) {}
Value::Value(NamedItems&& r) : v_(std::make_shared<NamedItems>(std::move(r))) {}
Value::Value(std::vector<NamedItems> list) : v_(std::make_shared<std::vector<NamedItems>>(std::move(list))) {}
Value::~Value() = default;

// Copying the variant as it stands would copy the shared_ptr, leaving two values editing one
// nested record. The pointed-to record or list is cloned instead, and cloning it copies its own
// values through this constructor again, so the copy is deep at every level.
Value::Value(const Value& o) {
    if (auto p = std::get_if<std::shared_ptr<NamedItems>>(&o.v_))
        v_ = std::make_shared<NamedItems>(**p);
    else if (auto l = std::get_if<std::shared_ptr<std::vector<NamedItems>>>(&o.v_))
        v_ = std::make_shared<std::vector<NamedItems>>(**l);
    else
        v_ = o.v_;
}

// The copy is finished before the old content is released. That keeps the target unchanged if an
// allocation throws, and makes it possible to assign a value from a record nested inside the
// target itself.
Value& Value::operator=(const Value& o) {
    if (this != &o) {
        Value copy(o);
        *this = std::move(copy);
    }
    return *this;
}

// Accepts two kinds, a plain integer and a bit-field word; an empty value, bytes, a record or a
// list throws. u32() is built on this and keeps the low 32 bits, so -1 becomes 4294967295.
std::int64_t Value::toInt() const {
    if (auto p = std::get_if<std::int64_t>(&v_)) return *p;
    if (auto b = std::get_if<BitVector>(&v_)) return b->IntValue;
    throw diskio::PackError("value is not an integer");
}

const Bytes& Value::bytes() const {
    if (auto p = std::get_if<Bytes>(&v_)) return *p;
    throw diskio::PackError("value is not a byte string");
}

BitVector& Value::bits() {
    if (auto p = std::get_if<BitVector>(&v_)) return *p;
    throw diskio::PackError("value is not a bit vector");
}
// Shares the lookup and the error with the non-const overload. The cast is harmless because that
// overload changes nothing and the result is handed back as const.
const BitVector& Value::bits() const {
    return const_cast<Value*>(this)->bits();
}

NamedItems& Value::rec() {
    if (auto p = std::get_if<std::shared_ptr<NamedItems>>(&v_)) return **p;
    throw diskio::PackError("value is not a record");
}
const NamedItems& Value::rec() const {
    return const_cast<Value*>(this)->rec();
}

std::vector<NamedItems>& Value::list() {
    if (auto p = std::get_if<std::shared_ptr<std::vector<NamedItems>>>(&v_)) return **p;
    throw diskio::PackError("value is not a list of records");
}
const std::vector<NamedItems>& Value::list() const {
    return const_cast<Value*>(this)->list();
}

// Printable ASCII stays as it is, quote and backslash gain a backslash, and other bytes become two
// lowercase hex digits: the bytes 41 0a 27 give b'A\x0a\''.
static std::string quoteBytes(const Bytes& b) {
    static const char* hex = "0123456789abcdef";
    std::string s = "b'";
    for (std::uint8_t c : b) {
        if (c == '\\' || c == '\'') {
            s += '\\';
            s += char(c);
        } else if (c >= 32 && c < 127) {
            s += char(c);
        } else {
            s += "\\x";
            s += hex[c >> 4];
            s += hex[c & 15];
        }
    }
    return s + "'";
}

std::string Value::toString() const {
    // The last branch is reached by the list of records alone, since the five other alternatives
    // are tested before it. Nested records and lists recurse through NamedItems::toString, giving
    // text such as [a(x=1), a(x=2)].
    return std::visit(
        [](const auto& x) -> std::string {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return "None";
            else if constexpr (std::is_same_v<T, std::int64_t>)
                return std::to_string(x);
            else if constexpr (std::is_same_v<T, Bytes>)
                return quoteBytes(x);
            else if constexpr (std::is_same_v<T, BitVector>)
                return x.toString();
            else if constexpr (std::is_same_v<T, std::shared_ptr<NamedItems>>)
                return x->toString();
            else {
                std::string s = "[";
                for (std::size_t i = 0; i < x->size(); ++i)
                    s += (i ? ", " : "") + (*x)[i].toString();
                return s + "]";
            }
        },
        v_);
}

NamedItems::NamedItems(std::string name, std::vector<std::string> fields)
    : name_(std::move(name)), fields_(std::move(fields)) {}

NamedItems::NamedItems(std::string name, std::vector<std::string> fields, std::vector<Value> values)
    : name_(std::move(name)), fields_(std::move(fields)) {
    setItems(std::move(values));
}

// Linear search, so the first of two equal field names wins. The count check matters for template
// records: the name is found there, but the index would point past the end of the empty value
// vector.
std::size_t NamedItems::indexOf(const std::string& field) const {
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i] == field) {
            if (values_.size() != fields_.size())
                throw diskio::LookupError(name_ + " holds no values (field " + field + ")");
            return i;
        }
    throw diskio::LookupError(name_ + " has no field " + field);
}

// Looks at the names alone, so it is true for a template record whose operator[] would still
// throw.
bool NamedItems::hasField(const std::string& field) const {
    for (const auto& f : fields_)
        if (f == field) return true;
    return false;
}

Value& NamedItems::operator[](const std::string& field) {
    return values_[indexOf(field)];
}
const Value& NamedItems::operator[](const std::string& field) const {
    return values_[indexOf(field)];
}

// With 4 values, -1 becomes 3 and -4 becomes 0, while -5 becomes -1 and throws, as does 4. The
// bound is the number of values, so every position of a template record is out of range.
std::size_t NamedItems::position(std::ptrdiff_t pos) const {
    const auto n = std::ptrdiff_t(values_.size());
    if (pos < 0) pos += n;
    if (pos < 0 || pos >= n) throw diskio::LookupError(name_ + ": position out of range");
    return std::size_t(pos);
}

Value& NamedItems::at(std::ptrdiff_t pos) {
    return values_[position(pos)];
}
const Value& NamedItems::at(std::ptrdiff_t pos) const {
    return values_[position(pos)];
}

// Out-of-range bounds are clamped instead of throwing. With 5 values, slice(-2, 9) runs from 3 to
// 5 and returns the last two; slice(3, 1) returns nothing. The results are deep copies, so
// changing them leaves the record alone.
std::vector<Value> NamedItems::slice(std::ptrdiff_t from, std::ptrdiff_t to) const {
    const auto n = std::ptrdiff_t(values_.size());
    auto clamp = [n](std::ptrdiff_t p) {
        if (p < 0) p += n;
        return std::max<std::ptrdiff_t>(0, std::min(p, n));
    };
    from = clamp(from);
    to = clamp(to);
    std::vector<Value> out;
    for (auto i = from; i < to; ++i)
        out.push_back(values_[std::size_t(i)]);
    return out;
}

NamedItems NamedItems::makeNewInstanceFromItems(std::vector<Value> values) const {
    return NamedItems(name_, fields_, std::move(values));
}

// Checked before the move, so a wrong count leaves the old values in place. This keeps the two
// vectors parallel, which indexOf relies on.
void NamedItems::setItems(std::vector<Value> values) {
    if (values.size() != fields_.size())
        throw diskio::ContractError(name_ + ": expected " + std::to_string(fields_.size()) + " values, got " +
                                    std::to_string(values.size()));
    values_ = std::move(values);
}

std::string NamedItems::toString() const {
    std::string s = name_ + "(";
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        if (i) s += ", ";
        // A template record has no values to print, so each of its fields is shown as None.
        s += fields_[i] + "=" + (i < values_.size() ? values_[i].toString() : std::string("None"));
    }
    return s + ")";
}
