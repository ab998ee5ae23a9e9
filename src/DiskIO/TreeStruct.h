// A declared record layout: an ordered list of named fields, each a plain big-endian code
// ("I", "i", "16s"), a nested layout or a bit-field word. One table drives both parsing and
// packing.
#pragma once

#include "BitVector.h"
#include "Bytes.h"
#include "NamedItems.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

class TreeStruct;

using FieldType = std::variant<std::string, std::shared_ptr<const TreeStruct>, BitVector>;

struct Field {
    std::string name;
    FieldType type;
};

class TreeStruct {
  public:
    // With checksum, a trailer field "Checksum" of code "<508 - size>xI" is appended.
    TreeStruct(std::string name, std::vector<Field> fields, bool checksum = false);

    int getItemCount() const { return itemCount_; }
    std::size_t getDataSize() const { return dataSize_; }
    const std::string& getStructString() const { return structString_; }
    const std::string& name() const { return name_; }
    const std::vector<Field>& fields() const { return fields_; }

    NamedItems parseFromData(ByteView data) const;
    Bytes convertToData(const NamedItems& record) const;
    NamedItems makeFromItems(std::vector<Value> values) const;

    // One code of a struct string: count times kind ('I', 'i', 's' with count bytes, 'x' fill).
    struct Code {
        char kind;
        std::size_t count;
    };
    // Parses a struct string such as "4s4sIII16s" or "376xI" into codes; throws PackError.
    static std::vector<Code> parseCodes(const std::string& codes);
    static std::size_t sizeOfCodes(const std::vector<Code>& codes);
    static int itemsOfCodes(const std::vector<Code>& codes);

  private:
    std::string name_;
    std::vector<Field> fields_;
    std::vector<std::string> fieldNames_;
    int itemCount_ = 0;
    std::size_t dataSize_ = 0;
    std::string structString_;
    std::vector<Code> plan_; // the packing plan, from the struct string
};

class TreeStructType {
  public:
    TreeStructType(std::string typeName, std::vector<Field> fields, bool checksum = false)
        : typeName_(std::move(typeName)), fields_(std::move(fields)), checksum_(checksum) {}
    std::shared_ptr<const TreeStruct> makeInstance() const {
        return std::make_shared<const TreeStruct>(typeName_, fields_, checksum_);
    }

  private:
    std::string typeName_;
    std::vector<Field> fields_;
    bool checksum_;
};

// Packs a flat list of values with a big-endian struct string (without the leading '>').
Bytes packValues(const std::vector<TreeStruct::Code>& plan, const std::vector<const Value*>& values);
