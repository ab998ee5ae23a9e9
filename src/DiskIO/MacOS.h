// Finding looper cards on macOS: a small XML reader for the property lists that diskutil
// prints, their conversion into nested maps and lists of text (PropertiesParser), and the
// listing of whole disks whose first volume bears the looper's name (listLoopersOnMacOS).
// Running diskutil, checking a mount point and pausing go through the Diskutil interface, so
// the listing logic is exercised on captured output on any system.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// ---------------------------------------------------------------------------------------------
// XML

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

// ---------------------------------------------------------------------------------------------
// Converted property lists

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

// ---------------------------------------------------------------------------------------------
// diskutil

// A diskutil command that could not be run or ended with a non-zero status.
class DiskutilError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// What the macOS listing needs from the system.
class Diskutil {
  public:
    virtual ~Diskutil() = default;
    // Runs diskutil with the arguments and returns its standard output; throws DiskutilError
    // when the command cannot be run or fails.
    virtual std::string run(const std::vector<std::string>& args) = 0;
    // Whether the path is currently a mount point.
    virtual bool isMountPoint(const std::string& path) = 0;
    // Blocks the caller for the given time.
    virtual void pause(double seconds) = 0;
};

#ifndef _WIN32
// The real diskutil program, found on the search path, and the real file system.
class SystemDiskutil : public Diskutil {
  public:
    explicit SystemDiskutil(std::string program = "diskutil") : program_(std::move(program)) {}
    std::string run(const std::vector<std::string>& args) override;
    bool isMountPoint(const std::string& path) override;
    void pause(double seconds) override;

  private:
    std::string program_;
};
#endif

inline constexpr const char* LOOPER_VOLUME_PREFIX = "vorendal";
inline constexpr const char* FIRST_PARTITION_SUFFIX = "s1";
inline constexpr double UNMOUNT_POLL_PAUSE_SECONDS = 0.25;
inline constexpr int UNMOUNT_POLL_LIMIT = 50;

// Whole disks (name such as disk2, capacity in bytes from the whole disk's TotalSize) whose
// first partition holds a volume named with the looper prefix, in diskutil's order. Mounted
// volumes are unmounted first; a disk whose volume stays mounted is left out.
std::vector<std::pair<std::string, std::int64_t>> listLoopersOnMacOS(Diskutil& diskutil);
// The same with the real diskutil; on any system but macOS it fails with a generic failure.
std::vector<std::pair<std::string, std::int64_t>> listLoopersOnMacOS();
