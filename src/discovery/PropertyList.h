// Property lists converted into nested maps and lists of text: all that macOS discovery needs of
// what diskutil prints, read from its XML on any system so that captured output can be tested.
#pragma once

#include "XmlReader.h"

#include <optional>
#include <string>
#include <vector>

// A node of a converted property list: absent (an element without text), a text, a map from
// text keys to nodes (kept in the order the keys first appeared) or a list of nodes.
class PlistValue {
  public:
    enum class Kind { Absent, Text, Dict, List };
    struct Entry;
    using Dict = std::vector<Entry>;
    using List = std::vector<PlistValue>;

    PlistValue();
    PlistValue(std::string text);
    static PlistValue absent();
    static PlistValue dict(Dict entries);
    static PlistValue list(List items);

    Kind kind() const { return kind_; }
    bool isAbsent() const { return kind_ == Kind::Absent; }
    bool isText() const { return kind_ == Kind::Text; }
    bool isDict() const { return kind_ == Kind::Dict; }
    bool isList() const { return kind_ == Kind::List; }

    // The text; throws std::logic_error for any other kind.
    const std::string& text() const;
    const Dict& entries() const;
    const List& items() const;

    // Map lookup: the node stored under key, or nullptr when this is not a map or has no such key.
    const PlistValue* find(const std::string& key) const;
    // The text stored under key; nothing when the key is missing or its value is not a text.
    std::optional<std::string> textAt(const std::string& key) const;
    // Map lookup that fails with std::out_of_range when the key is missing.
    const PlistValue& at(const std::string& key) const;

    // Stores value under key, replacing an earlier value in place. Only for maps.
    void set(const std::string& key, PlistValue value);
    void append(PlistValue value);

    // Diagnostic text: {'key': 'text', 'other': None, 'list': ['a', {...}]}.
    std::string toString() const;

  private:
    Kind kind_ = Kind::Absent;
    std::string text_;
    Dict dict_;
    List list_;
};

struct PlistValue::Entry {
    std::string key;
    PlistValue value;
};

// Converts a parsed property list into nested maps and lists of text.
class PropertiesParser {
  public:
    // The conversion of the root element: for a <plist> root, a map whose only key is "plist".
    static PlistValue parse(const XmlElement& root);
    static PlistValue convertToDict(const XmlElement& element);
    static PlistValue convertToList(const XmlElement& element);
};

// Parses diskutil's -plist output and returns the entry "plist" of its conversion (the
// top-level dictionary). Throws XmlParseError for malformed text and std::runtime_error when
// the document holds no property list.
PlistValue readDiskutilPlist(const std::string& xml);
