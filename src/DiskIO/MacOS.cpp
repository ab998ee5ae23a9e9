/*
 * Finds, on macOS, the disks whose first partition has a volume name with the looper prefix,
 * unmounts that volume and returns each disk's name with its total size. The listing asks a
 * Diskutil for property lists; SystemDiskutil gets them by running the program as a child process
 * and collecting its standard output. That text passes through XmlReader into a tree of
 * XmlElement, which PropertiesParser turns into nested PlistValue objects that the listing
 * searches by key. A disk whose partition cannot be described, or whose volume stays mounted, is
 * left out, while a failure in the first listing or in a matching disk's own details ends the
 * whole call with an exception.
 */
#include "MacOS.h"

#include "Log.h"

#include <cctype>
#include <charconv>
#include <chrono>
#include <stdexcept>
#include <thread>

#ifndef _WIN32
#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
// POSIX leaves this declaration to the program. SystemDiskutil::run passes it to the spawn call so
// that the child gets this process's environment.
extern char** environ;
#endif

// ---------------------------------------------------------------------------------------------
// XML reader

namespace {

// Deep enough for any property list; keeps a hostile document from exhausting the stack.
constexpr int MAX_ELEMENT_DEPTH = 256;

// Exactly the four characters that XML counts as white space, independent of the locale, unlike
// std::isspace.
bool isXmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Appends one code point in one to four bytes: the lead byte carries the length and the top bits,
// each following byte six more bits. For U+20AC the third branch gives E2 (0x20AC >> 12 is 2), 82
// and AC. There is no range check here; decodeInto rejects zero and values above 0x10FFFF first.
void appendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// A recursive descent reader with a single cursor, pos_, that each method moves forward over what
// it has accepted. Errors leave through fail as exceptions, so no method returns a partial result.
class XmlReader {
  public:
    // Only a reference is kept, so the string must outlive the reader.
    explicit XmlReader(const std::string& s) : s_(s) {}

    // Skips a UTF-8 byte order mark, then requires exactly one root element. Anything other than
    // white space, comments and processing instructions after it is an error, so truncated or
    // concatenated output is not taken for a good document.
    XmlElement document() {
        if (s_.compare(0, 3, "\xEF\xBB\xBF") == 0) pos_ = 3;
        skipMisc(true);
        if (!at("<")) fail("no root element");
        XmlElement root = element(0);
        skipMisc(false);
        if (pos_ != s_.size()) fail("content after the root element");
        return root;
    }

  private:
    [[noreturn]] void fail(const std::string& what) const {
        throw XmlParseError("XML parse error at offset " + std::to_string(pos_) + ": " + what);
    }
    // Tests for a literal at the cursor without moving it. At the end of the input the compared
    // piece is shorter than the literal, so the answer is false and no separate bounds check is
    // needed.
    bool at(const char* lit) const { return s_.compare(pos_, std::char_traits<char>::length(lit), lit) == 0; }
    void skipSpace() {
        while (pos_ < s_.size() && isXmlSpace(s_[pos_]))
            ++pos_;
    }
    // Moves past the next occurrence of the terminator.
    void skipPast(const char* terminator, const char* what) {
        // The search starts at the cursor, which still stands on the opening marker, and the
        // cursor ends up just behind the terminator.
        std::size_t end = s_.find(terminator, pos_);
        if (end == std::string::npos) fail(std::string("unterminated ") + what);
        pos_ = end + std::char_traits<char>::length(terminator);
    }
    void skipDoctype() {
        // The declaration may carry an internal subset in brackets and quoted literals.
        int depth = 0;
        // Holds the quote character that opened the current literal, or zero outside one. Inside a
        // literal only the same character has a meaning, so a '>' or a bracket in a quoted
        // identifier does not end the declaration or change the depth.
        char quote = 0;
        for (; pos_ < s_.size(); ++pos_) {
            char c = s_[pos_];
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '[') {
                ++depth;
            } else if (c == ']') {
                // A '>' ends the declaration only at depth zero; those that close declarations
                // inside the bracketed subset are passed over.
                --depth;
            } else if (c == '>' && depth <= 0) {
                ++pos_;
                return;
            }
        }
        fail("unterminated document type declaration");
    }
    // Whitespace, comments and processing instructions around the root element; the document
    // type declaration only before it.
    void skipMisc(bool prolog) {
        for (;;) {
            skipSpace();
            if (at("<?")) {
                skipPast("?>", "processing instruction");
            } else if (at("<!--")) {
                skipPast("-->", "comment");
            } else if (prolog && at("<!DOCTYPE")) {
                skipDoctype();
            } else {
                return;
            }
        }
    }
    // Reads up to white space, '/', '>' or '=' and leaves the cursor on that character for the
    // caller to judge. The characters of the name are not validated; only an empty name is
    // refused.
    std::string name() {
        std::size_t start = pos_;
        while (pos_ < s_.size() && !isXmlSpace(s_[pos_]) && s_[pos_] != '/' && s_[pos_] != '>' &&
               s_[pos_] != '=')
            ++pos_;
        if (pos_ == start) fail("missing name");
        return s_.substr(start, pos_ - start);
    }
    // Copies the text from the cursor up to end, replacing entity references, and leaves the
    // cursor at end. Callers pass the position of the next '<' or the end of the input.
    void decodeInto(std::string& out, std::size_t end) {
        while (pos_ < end) {
            char c = s_[pos_];
            if (c != '&') {
                out += c;
                ++pos_;
                continue;
            }
            std::size_t semi = s_.find(';', pos_);
            // The semicolon must lie before end; otherwise a stray '&' would pair with a semicolon
            // beyond the next tag and swallow markup.
            if (semi == std::string::npos || semi >= end) fail("unterminated entity reference");
            std::string ent = s_.substr(pos_ + 1, semi - pos_ - 1);
            if (ent == "lt")
                out += '<';
            else if (ent == "gt")
                out += '>';
            else if (ent == "amp")
                out += '&';
            else if (ent == "quot")
                out += '"';
            else if (ent == "apos")
                out += '\'';
            else if (ent.size() > 1 && ent[0] == '#') {
                // With "#x41" the digits start at index 2 and are read in base 16, giving 'A';
                // with "#65" they start at index 1 and are read in base 10, giving the same
                // letter.
                const bool hex = ent[1] == 'x' || ent[1] == 'X';
                const char* first = ent.data() + (hex ? 2 : 1);
                const char* last = ent.data() + ent.size();
                std::uint32_t cp = 0;
                auto [p, ec] = std::from_chars(first, last, cp, hex ? 16 : 10);
                // Requires at least one digit, no overflow and no characters left over, so a
                // reference such as "#12z" fails instead of being read as 12.
                if (first == last || ec != std::errc() || p != last || cp == 0 || cp > 0x10FFFF)
                    fail("bad character reference &" + ent + ";");
                appendUtf8(out, cp);
            } else {
                fail("unknown entity &" + ent + ";");
            }
            pos_ = semi + 1;
        }
    }
    // Consumes the rest of a start tag and reports through selfClosing whether content follows.
    // Attributes are checked for form and then dropped, their values undecoded, since XmlElement
    // gets none of them here.
    void attributes(bool& selfClosing) {
        for (;;) {
            skipSpace();
            if (at("/>")) {
                pos_ += 2;
                selfClosing = true;
                return;
            }
            if (at(">")) {
                ++pos_;
                selfClosing = false;
                return;
            }
            if (pos_ >= s_.size()) fail("unterminated start tag");
            name();
            skipSpace();
            if (!at("=")) fail("attribute without a value");
            ++pos_;
            skipSpace();
            if (pos_ >= s_.size() || (s_[pos_] != '"' && s_[pos_] != '\'')) fail("unquoted attribute value");
            // Searches for the same quote character that opened the value, so the other kind of
            // quote, '/' and '>' may occur inside it.
            std::size_t close = s_.find(s_[pos_], pos_ + 1);
            if (close == std::string::npos) fail("unterminated attribute value");
            pos_ = close + 1;
        }
    }
    // Reads one element, children included, with the cursor on its '<'. Each child is read by a
    // recursive call one level deeper; the root has depth 0, so 256 nested levels are accepted and
    // the next one fails.
    XmlElement element(int depth) {
        if (depth >= MAX_ELEMENT_DEPTH) fail("elements nested too deeply");
        ++pos_; // '<'
        XmlElement e;
        e.name = name();
        bool selfClosing = false;
        attributes(selfClosing);
        if (selfClosing) return e;
        for (;;) {
            if (pos_ >= s_.size()) fail("element <" + e.name + "> is not closed");
            // The order of these tests matters: end tags, comments, CDATA and processing
            // instructions also begin with '<', so the plain '<' that starts a child has to be
            // tried after them.
            if (at("</")) {
                pos_ += 2;
                std::string closing = name();
                skipSpace();
                if (!at(">")) fail("malformed end tag </" + closing);
                ++pos_;
                // Names must match exactly, which also catches overlapping elements.
                if (closing != e.name) fail("</" + closing + "> closes <" + e.name + ">");
                return e;
            }
            if (at("<!--")) {
                skipPast("-->", "comment");
            } else if (at("<![CDATA[")) {
                // Steps over the nine characters of the opening marker. The content is appended as
                // it stands, with no entity decoding, and like other text only while the element
                // has no child yet.
                pos_ += 9;
                std::size_t end = s_.find("]]>", pos_);
                if (end == std::string::npos) fail("unterminated CDATA section");
                if (e.children.empty()) e.text.append(s_, pos_, end - pos_);
                pos_ = end + 3;
            } else if (at("<?")) {
                skipPast("?>", "processing instruction");
            } else if (at("<")) {
                e.children.push_back(element(depth + 1));
            } else {
                std::size_t end = s_.find('<', pos_);
                if (end == std::string::npos) end = s_.size();
                // Like the usual element trees, an element's text is what comes before its
                // first child; what follows a child is dropped.
                if (e.children.empty()) {
                    decodeInto(e.text, end);
                } else {
                    // The dropped text is still decoded, because that moves the cursor and makes a
                    // bad entity fail here as it would before the first child.
                    std::string ignored;
                    decodeInto(ignored, end);
                }
            }
        }
    }

    const std::string& s_;
    std::size_t pos_ = 0;
};

} // namespace

XmlElement parseXmlDocument(const std::string& xml) {
    return XmlReader(xml).document();
}

// ---------------------------------------------------------------------------------------------
// PlistValue

PlistValue::PlistValue() = default;
// An empty string given here is still of kind Text; it is textOf that turns empty elements into
// absent values.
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

// The three checked accessors throw std::logic_error on the wrong kind, so callers test the kind
// first, as the listing does with isText and isList.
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

// Returns null both for a missing key and for a value that is no dictionary, which lets callers
// probe without checking the kind. The pointer refers to an entry inside this value and must not
// outlive it.
const PlistValue* PlistValue::find(const std::string& key) const {
    if (kind_ != Kind::Dict) return nullptr;
    for (const Entry& e : dict_)
        if (e.key == key) return &e.value;
    return nullptr;
}

// Absent covers three cases: no such key, not a dictionary, and an entry of another kind,
// including one whose element was empty.
std::optional<std::string> PlistValue::textAt(const std::string& key) const {
    const PlistValue* v = find(key);
    if (!v || !v->isText()) return std::nullopt;
    return v->text_;
}

// Unlike entries, this reports a value that is no dictionary as a missing entry, because it relies
// on find.
const PlistValue& PlistValue::at(const std::string& key) const {
    const PlistValue* v = find(key);
    if (!v) throw std::out_of_range("property list has no entry '" + key + "'");
    return *v;
}

// Keeps keys unique: an existing entry gets the new value in its old place, and a new key goes to
// the end, so entries stay in the order in which they first came.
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
// Escapes the quote and the backslash so that the end of a text stays recognisable in the log.
std::string quoted(const std::string& s) {
    std::string out = "'";
    for (char c : s) {
        if (c == '\'' || c == '\\') out += '\\';
        out += c;
    }
    return out + "'";
}
} // namespace

// Builds a one-line form for logs and error messages, descending into nested values. An absent
// value prints as None without quotes, which tells it from the text 'None'.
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
// An element without text becomes absent, and the element's name is not kept. Numbers and dates
// therefore arrive as plain text, and a self-closing true or false as an absent value.
PlistValue textOf(const XmlElement& e) {
    return e.text.empty() ? PlistValue::absent() : PlistValue(e.text);
}
} // namespace

PlistValue PropertiesParser::parse(const XmlElement& root) {
    return convertToDict(root);
}

PlistValue PropertiesParser::convertToDict(const XmlElement& element) {
    PlistValue result = PlistValue::dict({});
    // The name used until a key element is met. The root's dictionary has no key before it, so it
    // lands under "plist", where readDiskutilPlist looks for it.
    std::string key = "plist";
    // Relies on document order: a key element sets the name for the values after it. The name is
    // not reset after use, so a second value without a key of its own replaces the first.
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

// Same choice of conversion as for dictionaries, but items are kept by position, so empty elements
// still take a place as absent values.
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
    const PlistValue* top = converted.find("plist");
    // Reached when the XML is well formed but its root has no value to offer, for example an empty
    // root element.
    if (!top) throw std::runtime_error("diskutil printed no property list");
    return *top;
}

// ---------------------------------------------------------------------------------------------
// The real diskutil

#ifndef _WIN32

std::string SystemDiskutil::run(const std::vector<std::string>& args) {
    // This joined form serves only the error messages. The child receives the arguments separately
    // and no shell is involved, so spaces in an argument do not split it.
    std::string command = program_;
    for (const std::string& a : args)
        command += " " + a;

    int fds[2];
    if (::pipe(fds) != 0) throw DiskutilError("cannot run " + command + ": " + std::strerror(errno));
    // These actions run in the child: its standard output becomes the pipe's write end, then both
    // original descriptors are closed. Standard error is not redirected, so its messages do not
    // mix into the returned text.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);

    // The array borrows the characters of program_ and args, which both stay alive through the
    // spawn call, and must end with a null pointer.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program_.c_str()));
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    // The call returns its error number instead of setting errno, hence strerror(rc) below. The p
    // variant looks the program up in PATH when its name has no slash.
    int rc = ::posix_spawnp(&pid, program_.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (rc != 0) {
        ::close(fds[0]);
        throw DiskutilError("cannot run " + command + ": " + std::strerror(rc));
    }

    // The output is drained before waiting for the child; waiting first could block both sides
    // once the pipe is full. End of file comes only when no write end is open, which is why the
    // parent has closed its own copy above.
    std::string out;
    char buf[8192];
    for (;;) {
        ssize_t n = ::read(fds[0], buf, sizeof buf);
        // A signal may interrupt the read before any data has come; that is no end of output, so
        // it is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        out.append(buf, std::size_t(n));
    }
    ::close(fds[0]);

    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) throw DiskutilError("cannot wait for " + command + ": " + std::strerror(errno));
    // Output counts only with exit status 0; otherwise what was printed is discarded and the
    // caller gets an exception.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return out;
    if (WIFEXITED(status))
        throw DiskutilError(command + " failed with exit status " + std::to_string(WEXITSTATUS(status)));
    throw DiskutilError(command + " was ended by a signal");
}

bool SystemDiskutil::isMountPoint(const std::string& path) {
    // A mount point lies on another device than its parent, or is its own parent (the root).
    struct stat self, parent;
    // lstat does not follow a symbolic link, so a link to a mount point answers false, as does a
    // path that does not exist.
    if (::lstat(path.c_str(), &self) != 0 || S_ISLNK(self.st_mode)) return false;
    if (::lstat((path + "/..").c_str(), &parent) != 0) return false;
    return self.st_dev != parent.st_dev || self.st_ino == parent.st_ino;
}

void SystemDiskutil::pause(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

#endif

// ---------------------------------------------------------------------------------------------
// Listing

namespace {

std::string orNone(const std::optional<std::string>& s) {
    return s ? *s : "None";
}

// Only the volume name is lowered, so the prefix constant must itself be in lower case to match.
// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// bytes of UTF-8 names can be.
bool hasLooperPrefix(const std::string& volumeName) {
    const std::string prefix = LOOPER_VOLUME_PREFIX;
    if (volumeName.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (char(std::tolower(static_cast<unsigned char>(volumeName[i]))) != prefix[i]) return false;
    return true;
}

// Takes the size only if the entire text is one number that fits 64 bits: "500 MB" or an empty
// entry throws instead of yielding a partial value or 0.
std::int64_t totalSizeOf(const PlistValue& diskInfo, const std::string& disk) {
    std::optional<std::string> text = diskInfo.textAt("TotalSize");
    std::int64_t size = 0;
    if (text) {
        const char* first = text->data();
        const char* last = first + text->size();
        auto [p, ec] = std::from_chars(first, last, size, 10);
        if (first != last && ec == std::errc() && p == last) return size;
    }
    throw std::runtime_error("diskutil gave no whole-number TotalSize for " + disk + ": " + orNone(text));
}

} // namespace

// Goes through the whole disks one by one: describe the first partition, compare its volume name,
// fetch the disk's details, unmount, wait, then add the disk. Besides listing, the call thus
// changes the system, leaving the volumes it reports unmounted.
std::vector<std::pair<std::string, std::int64_t>> listLoopersOnMacOS(Diskutil& diskutil) {
    using diskio::logf;
    using diskio::logLine;

    PlistValue disks = readDiskutilPlist(diskutil.run({"list", "-plist"}));
    logLine(disks.toString());
    // Points into disks, which therefore has to stay alive and unchanged during the loop.
    const PlistValue* wholeDisks = disks.find("WholeDisks");
    if (!wholeDisks || !wholeDisks->isList())
        throw std::runtime_error("diskutil list printed no WholeDisks list");
    logLine(wholeDisks->toString());

    std::vector<std::pair<std::string, std::int64_t>> found;
    for (const PlistValue& item : wholeDisks->items()) {
        if (!item.isText()) continue;
        const std::string& disk = item.text();
        logf("diskName:%s", disk.c_str());
        const std::string partition = disk + FIRST_PARTITION_SUFFIX;

        PlistValue pInfo;
        try {
            std::string out = diskutil.run({"info", "-plist", partition});
            // Output that begins with "Could" is taken as a message rather than a property list,
            // and the disk is skipped. Searching backwards from position 0 tests just the start of
            // the text.
            if (out.rfind("Could", 0) == 0) continue;
            pInfo = readDiskutilPlist(out);
        } catch (const std::runtime_error&) {
            // The command failed, or printed something that is no property list.
            logf("Caught disks1 exception on %s", partition.c_str());
            continue;
        }
        const std::optional<std::string> volumeName = pInfo.textAt("VolumeName");
        const std::optional<std::string> mountPoint = pInfo.textAt("MountPoint");
        logf("pInfo[%s]:%s:", partition.c_str(), orNone(volumeName).c_str());
        logLine(pInfo.toString());
        logf("Volume Name:%s", orNone(volumeName).c_str());
        // This test comes before any unmounting, so volumes with other names are left as they are.
        if (!volumeName || !hasLooperPrefix(*volumeName)) continue;

        // Asks about the whole disk, since the size returned is the disk's and not the
        // partition's. This lies outside the try block above, so a failure here leaves the
        // function instead of skipping the disk.
        PlistValue dInfo = readDiskutilPlist(diskutil.run({"info", "-plist", disk}));
        logf("dInfo[%s]:", disk.c_str());
        logLine(dInfo.toString());

        // A volume that is already unmounted gets no unmount command, and one without a mount
        // point passes the wait below at its first look.
        if (mountPoint && diskutil.isMountPoint(*mountPoint)) {
            try {
                diskutil.run({"unmount", partition});
            } catch (const DiskutilError&) {
                // Whether the volume went away is what the wait below finds out.
            }
        }

        bool unmounted = false;
        // Looks first and pauses after, so a volume that is gone at once costs no delay. The
        // counter grows after each pause: with a limit of 2 the loop would look at 0, 1 and 2 and
        // give up at 3, after three looks and three pauses.
        for (int i = 0;;) {
            if (i > UNMOUNT_POLL_LIMIT) {
                logf("Drive: %s took too long to UnMount", orNone(mountPoint).c_str());
                break;
            }
            const bool mounted = mountPoint && diskutil.isMountPoint(*mountPoint);
            logf("Mounted?: %s", mounted ? "True" : "False");
            if (!mounted) {
                unmounted = true;
                break;
            }
            diskutil.pause(UNMOUNT_POLL_PAUSE_SECONDS);
            ++i;
        }
        // A volume that stays mounted drops only its own disk from the result; the search goes on
        // with the next one.
        if (!unmounted) continue;
        found.emplace_back(disk, totalSizeOf(dInfo, disk));
    }
    return found;
}

std::vector<std::pair<std::string, std::int64_t>> listLoopersOnMacOS() {
#ifdef __APPLE__
    // Runs the same search with the real program; the overload with a parameter lets a caller
    // supply another Diskutil. On other systems the call throws rather than returning an empty
    // list, which would read as no looper found.
    SystemDiskutil diskutil;
    return listLoopersOnMacOS(diskutil);
#else
    throw std::runtime_error("Don't know how to find loopers on this system");
#endif
}
