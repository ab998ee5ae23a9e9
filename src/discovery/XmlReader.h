// A small XML reader, enough for the property lists that diskutil prints: macOS discovery reads
// them on any system, so it cannot lean on a platform's XML library.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

// Malformed XML text.
class XmlParseError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// One element of a parsed document: its tag, the character data directly inside it (entities
// decoded; empty when it has none) and its child elements in document order. Attributes are
// read and dropped: property lists carry nothing in them that the conversion uses.
struct XmlElement {
    std::string name;
    std::string text;
    std::vector<XmlElement> children;
};

// Parses a whole document and returns its root element. Skips the XML declaration, processing
// instructions, comments and the document type declaration; decodes the five predefined
// entities and character references; reads CDATA sections as text.
XmlElement parseXmlDocument(const std::string& xml);
