// Property lists converted into nested maps and lists of text: how macOS discovery reads what
// diskutil prints.
#include "PropertyList.h"

#include <cstddef>
#include <stdexcept>
#include <utility>

// ---------------------------------------------------------------------------------------------
// PlistValue

PlistValue::PlistValue() = default;
// The kind is Text even for an empty string; turning empty elements into Absent is left to textOf.
PlistValue::PlistValue(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}

PlistValue PlistValue::absent() {
    return PlistValue();
}

PlistValue PlistValue::dict(Dict entries) {
    PlistValue v;
    v.kind_ = Kind::Dict;
    v.dict_ = std::move(entries);
    return v;
}

PlistValue PlistValue::list(List items) {
    PlistValue v;
    v.kind_ = Kind::List;
    v.list_ = std::move(items);
    return v;
}

const std::string& PlistValue::text() const {
    if (kind_ != Kind::Text) throw std::logic_error("property list value is not a text: " + toString());
    return text_;
}

const PlistValue::Dict& PlistValue::entries() const {
    if (kind_ != Kind::Dict) throw std::logic_error("property list value is not a dictionary: " + toString());
    return dict_;
}

const PlistValue::List& PlistValue::items() const {
    if (kind_ != Kind::List) throw std::logic_error("property list value is not a list: " + toString());
    return list_;
}

// Returns a pointer into dict_, so it holds only until this map is changed or destroyed. The
// linear search relies on set() keeping keys unique; a map built through dict() with a repeated
// key yields its first entry.
const PlistValue* PlistValue::find(const std::string& key) const {
    if (kind_ != Kind::Dict) return nullptr;
    for (const Entry& e : dict_)
        if (e.key == key) return &e.value;
    return nullptr;
}

std::optional<std::string> PlistValue::textAt(const std::string& key) const {
    const PlistValue* v = find(key);
    if (!v || !v->isText()) return std::nullopt;
    return v->text_;
}

const PlistValue& PlistValue::at(const std::string& key) const {
    const PlistValue* v = find(key);
    if (!v) throw std::out_of_range("property list has no entry '" + key + "'");
    return *v;
}

// Overwriting in place keeps the position of the first appearance: setting A, B and then A again
// leaves the order A, B with the new value for A.
void PlistValue::set(const std::string& key, PlistValue value) {
    if (kind_ != Kind::Dict) throw std::logic_error("set on a property list value that is not a dictionary");
    for (Entry& e : dict_)
        if (e.key == key) {
            e.value = std::move(value);
            return;
        }
    dict_.push_back(Entry{key, std::move(value)});
}

void PlistValue::append(PlistValue value) {
    if (kind_ != Kind::List) throw std::logic_error("append to a property list value that is not a list");
    list_.push_back(std::move(value));
}

namespace {
// Escapes quotes and backslashes so that the end of a text stays visible in the log: it's becomes
// 'it\'s'.
std::string quoted(const std::string& s) {
    std::string out = "'";
    for (char c : s) {
        if (c == '\'' || c == '\\') out += '\\';
        out += c;
    }
    return out + "'";
}
} // namespace

// Recurses through maps and lists and accepts each kind, which is why the accessors can use it in
// their error messages for a value of the wrong kind.
std::string PlistValue::toString() const {
    switch (kind_) {
    case Kind::Absent:
        return "None";
    case Kind::Text:
        return quoted(text_);
    case Kind::Dict: {
        std::string out = "{";
        for (std::size_t i = 0; i < dict_.size(); ++i) {
            if (i) out += ", ";
            out += quoted(dict_[i].key) + ": " + dict_[i].value.toString();
        }
        return out + "}";
    }
    case Kind::List: {
        std::string out = "[";
        for (std::size_t i = 0; i < list_.size(); ++i) {
            if (i) out += ", ";
            out += list_[i].toString();
        }
        return out + "]";
    }
    }
    return {};
}

// ---------------------------------------------------------------------------------------------
// PropertiesParser

namespace {
// An element without text becomes Absent, not an empty text, so textAt() reports nothing for it
// and toString() prints None.
PlistValue textOf(const XmlElement& e) {
    return e.text.empty() ? PlistValue::absent() : PlistValue(e.text);
}
} // namespace

PlistValue PropertiesParser::parse(const XmlElement& root) {
    return convertToDict(root);
}

// Keys and values are siblings in the XML, so the loop remembers the latest key and stores the
// next value under it. The children key A, string x, key B, array give a map with A as text and B
// as list. The key is not cleared after use: a second value with no key between replaces the
// first.
PlistValue PropertiesParser::convertToDict(const XmlElement& element) {
    PlistValue result = PlistValue::dict({});
    // The root element holds its value with no key before it, so this initial key is what files
    // the top-level dictionary under "plist", where readDiskutilPlist looks for it.
    std::string key = "plist";
    for (const XmlElement& child : element.children) {
        if (child.name == "dict")
            result.set(key, convertToDict(child));
        else if (child.name == "array")
            result.set(key, convertToList(child));
        else if (child.name == "key")
            key = child.text;
        else
            result.set(key, textOf(child));
    }
    return result;
}

// Items keep their document order, and an empty one still takes its place as Absent, so positions
// match the XML.
PlistValue PropertiesParser::convertToList(const XmlElement& element) {
    PlistValue result = PlistValue::list({});
    for (const XmlElement& child : element.children) {
        if (child.name == "dict")
            result.append(convertToDict(child));
        else if (child.name == "array")
            result.append(convertToList(child));
        else
            result.append(textOf(child));
    }
    return result;
}

PlistValue readDiskutilPlist(const std::string& xml) {
    PlistValue converted = PropertiesParser::parse(parseXmlDocument(xml));
    // top points into converted, which ends with this function, so the result is returned as a
    // copy. A root without children gives an empty map and ends in the throw.
    const PlistValue* top = converted.find("plist");
    if (!top) throw std::runtime_error("diskutil printed no property list");
    return *top;
}
