// A 32-bit word of named bit fields. Serves both as a field type inside a TreeStruct and as
// the value that parsing produces for such a field.
#pragma once

#include "Bytes.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

class BitVector {
  public:
    using FieldList = std::vector<std::pair<std::string, int>>;              // (name, width in bits)
    using InitialValues = std::vector<std::pair<std::string, std::int64_t>>; // (name, value)

    struct Info {
        int offset;
        int width;
    };

    BitVector() = default;
    BitVector(std::string name, FieldList fields, const InitialValues& initial = {});

    // Reads a field: its bits shifted down to bit 0. Throws diskio::LookupError for an unknown name.
    std::uint32_t get(const std::string& field) const;
    // Writes a field. An unknown name leaves the word untouched; a value that does not fit throws
    // diskio::ValueRangeError and leaves the word unchanged.
    void set(const std::string& field, std::int64_t value);
    bool has(const std::string& field) const { return FieldInfo.count(field) != 0; }

    void setFromInt(std::uint32_t value) { IntValue = value; }
    std::uint32_t toInt() const { return IntValue; }

    int getItemCount() const { return 1; }
    int getDataSize() const { return 4; }
    std::string getStructString() const { return "I"; }
    // Takes exactly 4 bytes; returns a new word with the same name and fields.
    BitVector parseFromData(ByteView data) const;

    const std::string& name() const { return name_; }
    const FieldList& fields() const { return fields_; }
    std::string toString() const;

    std::map<std::string, Info> FieldInfo;
    std::uint32_t IntValue = 0;

  private:
    std::string name_;
    FieldList fields_;
};

class BitVectorType {
  public:
    BitVectorType(std::string typeName, BitVector::FieldList fields, BitVector::InitialValues initial = {})
        : typeName_(std::move(typeName)), fields_(std::move(fields)), initial_(std::move(initial)) {}
    BitVector makeInstance() const { return BitVector(typeName_, fields_, initial_); }

  private:
    std::string typeName_;
    BitVector::FieldList fields_;
    BitVector::InitialValues initial_;
};
