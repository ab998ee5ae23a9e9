// A parsed record: a name, its ordered field names and one value per field. Values are reached
// by field name or by position; nested records and bit-field words are owned by the record and
// changed in place through it.
#pragma once

#include "BitVector.h"
#include "Bytes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

class NamedItems;

// One value of a record: an integer, a byte string, a bit-field word, a nested record or a
// list of records.
class Value {
  public:
    Value() = default;
    template <typename T>
    requires std::is_integral_v<T> Value(T v) : v_(std::int64_t(v)) {}
    Value(Bytes b) : v_(std::move(b)) {}
    Value(BitVector b) : v_(std::move(b)) {}
    Value(const NamedItems& r);
    Value(NamedItems&& r);
    Value(std::vector<NamedItems> list);

    Value(const Value& o);
    Value(Value&&) noexcept = default;
    Value& operator=(const Value& o);
    Value& operator=(Value&&) noexcept = default;
    ~Value();

    bool isInt() const { return std::holds_alternative<std::int64_t>(v_); }
    bool isBytes() const { return std::holds_alternative<Bytes>(v_); }
    bool isBits() const { return std::holds_alternative<BitVector>(v_); }
    bool isRecord() const { return std::holds_alternative<std::shared_ptr<NamedItems>>(v_); }
    bool isList() const { return std::holds_alternative<std::shared_ptr<std::vector<NamedItems>>>(v_); }
    bool isEmpty() const { return std::holds_alternative<std::monostate>(v_); }

    // Integer view: an integer as it is, a bit-field word as its IntValue.
    std::int64_t toInt() const;
    std::uint32_t u32() const { return std::uint32_t(toInt()); }
    const Bytes& bytes() const;
    BitVector& bits();
    const BitVector& bits() const;
    NamedItems& rec();
    const NamedItems& rec() const;
    std::vector<NamedItems>& list();
    const std::vector<NamedItems>& list() const;

    // The literal form used in a record's text form.
    std::string toString() const;

  private:
    // Nested records are held through pointers so the type stays usable while NamedItems is
    // incomplete; copies are deep (see the copy constructor), so a record owns what it holds.
    std::variant<std::monostate, std::int64_t, Bytes, BitVector, std::shared_ptr<NamedItems>,
                 std::shared_ptr<std::vector<NamedItems>>>
        v_;
};

class NamedItems {
  public:
    NamedItems() = default;
    // A template record without values (reading a field fails until values are set).
    NamedItems(std::string name, std::vector<std::string> fields);
    // A filled record; the number of values must equal the number of fields.
    NamedItems(std::string name, std::vector<std::string> fields, std::vector<Value> values);

    const std::string& name() const { return name_; }
    const std::vector<std::string>& Fields() const { return fields_; }
    bool hasValues() const { return !values_.empty() || fields_.empty(); }

    // By name; throws diskio::LookupError for an unknown field or a record without values.
    Value& operator[](const std::string& field);
    const Value& operator[](const std::string& field) const;
    bool hasField(const std::string& field) const;
    // By position; negative positions count from the end.
    Value& at(std::ptrdiff_t pos);
    const Value& at(std::ptrdiff_t pos) const;
    // Values of the positions [from, to), negative positions counting from the end.
    std::vector<Value> slice(std::ptrdiff_t from, std::ptrdiff_t to) const;

    NamedItems makeNewInstanceFromItems(std::vector<Value> values) const;
    void setItems(std::vector<Value> values);
    std::size_t size() const { return fields_.size(); }

    std::vector<Value>::iterator begin() { return values_.begin(); }
    std::vector<Value>::iterator end() { return values_.end(); }
    std::vector<Value>::const_iterator begin() const { return values_.begin(); }
    std::vector<Value>::const_iterator end() const { return values_.end(); }

    // Records compare equal when their names are equal; values are not compared.
    bool operator==(const NamedItems& o) const { return name_ == o.name_; }

    std::string toString() const;

    // Shorthands for the common accesses.
    std::uint32_t u32(const std::string& field) const { return (*this)[field].u32(); }
    NamedItems& rec(const std::string& field) { return (*this)[field].rec(); }
    const NamedItems& rec(const std::string& field) const { return (*this)[field].rec(); }
    BitVector& bits(const std::string& field) { return (*this)[field].bits(); }
    const BitVector& bits(const std::string& field) const { return (*this)[field].bits(); }
    const Bytes& bytes(const std::string& field) const { return (*this)[field].bytes(); }

  private:
    std::size_t indexOf(const std::string& field) const;
    std::size_t position(std::ptrdiff_t pos) const;

    std::string name_;
    std::vector<std::string> fields_;
    std::vector<Value> values_;
};
