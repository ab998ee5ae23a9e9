// Reading XML text into elements, for the property lists of macOS discovery.
#include "XmlReader.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <system_error>

namespace {

// Deep enough for any property list; keeps a hostile document from exhausting the stack.
constexpr int MAX_ELEMENT_DEPTH = 256;

// Just the four characters that XML counts as white space; std::isspace would accept more and
// depends on the locale.
bool isXmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Encodes one code point in one to four bytes, with six bits in each byte after the first. 0xE9
// takes the second branch: 0xC0 | 3 and 0x80 | 0x29 give C3 A9. The caller has already refused
// values above 0x10FFFF, which four bytes rely on here.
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

// A recursive descent parser over one string. The methods share the cursor pos_: each starts where
// the previous one stopped and leaves it just past what it consumed, so the order of calls is the
// grammar. An object is good for one call of document().
class XmlReader {
  public:
    explicit XmlReader(const std::string& s) : s_(s) {}

    XmlElement document() {
        // A UTF-8 byte order mark is stepped over, since the first markup would otherwise not be
        // found at the cursor. compare() copes with input shorter than three bytes.
        if (s_.compare(0, 3, "\xEF\xBB\xBF") == 0) pos_ = 3;
        skipMisc(true);
        if (!at("<")) fail("no root element");
        XmlElement root = element(0);
        // With prolog false a second document type declaration is not skipped, so it fails below
        // as content after the root.
        skipMisc(false);
        if (pos_ != s_.size()) fail("content after the root element");
        return root;
    }

  private:
    // The offset reported is the cursor at the time of the call, so moving pos_ before a check
    // changes where the error appears to be.
    [[noreturn]] void fail(const std::string& what) const {
        throw XmlParseError("XML parse error at offset " + std::to_string(pos_) + ": " + what);
    }
    // At the end of the input this compares with an empty rest and is false. pos_ must never pass
    // s_.size(), because compare() would then throw std::out_of_range and not XmlParseError.
    bool at(const char* lit) const { return s_.compare(pos_, std::char_traits<char>::length(lit), lit) == 0; }
    void skipSpace() {
        while (pos_ < s_.size() && isXmlSpace(s_[pos_]))
            ++pos_;
    }
    // Moves past the next occurrence of the terminator.
    void skipPast(const char* terminator, const char* what) {
        std::size_t end = s_.find(terminator, pos_);
        if (end == std::string::npos) fail(std::string("unterminated ") + what);
        pos_ = end + std::char_traits<char>::length(terminator);
    }
    void skipDoctype() {
        // The declaration may carry an internal subset in brackets and quoted literals.
        int depth = 0;
        char quote = 0;
        // A closing angle bracket ends the declaration only outside quotes and square brackets, so
        // declarations inside the internal subset do not cut it short.
        for (; pos_ < s_.size(); ++pos_) {
            char c = s_[pos_];
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '[') {
                ++depth;
            } else if (c == ']') {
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
    // Stops at white space, a slash, an equals sign or a closing angle bracket, and leaves that
    // character for the caller. An empty name is an error, so a successful call always moves the
    // cursor.
    std::string name() {
        std::size_t start = pos_;
        while (pos_ < s_.size() && !isXmlSpace(s_[pos_]) && s_[pos_] != '/' && s_[pos_] != '>' &&
               s_[pos_] != '=')
            ++pos_;
        if (pos_ == start) fail("missing name");
        return s_.substr(start, pos_ - start);
    }
    // Appends the text from the cursor up to end, with references replaced, and leaves pos_
    // exactly at end.
    void decodeInto(std::string& out, std::size_t end) {
        while (pos_ < end) {
            char c = s_[pos_];
            if (c != '&') {
                out += c;
                ++pos_;
                continue;
            }
            std::size_t semi = s_.find(';', pos_);
            // A semicolon at or beyond end belongs to later content, so the reference counts as
            // unterminated and the cursor cannot run past end.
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
                const bool hex = ent[1] == 'x' || ent[1] == 'X';
                const char* first = ent.data() + (hex ? 2 : 1);
                const char* last = ent.data() + ent.size();
                std::uint32_t cp = 0;
                // from_chars takes no 0x prefix, so first already points behind the x. For #x41
                // the digits 41 in base 16 give the letter A; #x has no digits and is refused, as
                // are zero, trailing characters and overflow.
                auto [p, ec] = std::from_chars(first, last, cp, hex ? 16 : 10);
                if (first == last || ec != std::errc() || p != last || cp == 0 || cp > 0x10FFFF)
                    fail("bad character reference &" + ent + ";");
                appendUtf8(out, cp);
            } else {
                fail("unknown entity &" + ent + ";");
            }
            pos_ = semi + 1;
        }
    }
    // Checks the form of the attributes but keeps neither names nor values. Each value is skipped
    // to its matching quote, so a closing angle bracket inside it does not end the tag.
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
            std::size_t close = s_.find(s_[pos_], pos_ + 1);
            if (close == std::string::npos) fail("unterminated attribute value");
            pos_ = close + 1;
        }
    }
    // Expects the cursor on the opening angle bracket and returns with it behind the end tag. The
    // root has depth 0, so 256 nested levels are accepted and the next one fails.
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
            // The longer openings must be tested before the plain angle bracket further down,
            // which would otherwise take an end tag, comment or CDATA section for a child element.
            if (at("</")) {
                pos_ += 2;
                std::string closing = name();
                skipSpace();
                if (!at(">")) fail("malformed end tag </" + closing);
                ++pos_;
                if (closing != e.name) fail("</" + closing + "> closes <" + e.name + ">");
                return e;
            }
            if (at("<!--")) {
                skipPast("-->", "comment");
            } else if (at("<![CDATA[")) {
                pos_ += 9;
                std::size_t end = s_.find("]]>", pos_);
                if (end == std::string::npos) fail("unterminated CDATA section");
                // CDATA is copied raw, without decoding references, and like other text counts
                // only before the first child.
                if (e.children.empty()) e.text.append(s_, pos_, end - pos_);
                pos_ = end + 3;
            } else if (at("<?")) {
                skipPast("?>", "processing instruction");
            } else if (at("<")) {
                e.children.push_back(element(depth + 1));
            } else {
                std::size_t end = s_.find('<', pos_);
                // Without another angle bracket the text runs to the end of the input, and the
                // next turn of the loop reports the element as not closed.
                if (end == std::string::npos) end = s_.size();
                // Like the usual element trees, an element's text is what comes before its
                // first child; what follows a child is dropped.
                if (e.children.empty()) {
                    decodeInto(e.text, end);
                } else {
                    std::string ignored;
                    // Decoding into a discarded string still moves the cursor and still refuses a
                    // bad reference after a child.
                    decodeInto(ignored, end);
                }
            }
        }
    }

    // Held by reference, so the text must outlive the reader; parseXmlDocument satisfies this by
    // finishing the parse within one expression.
    const std::string& s_;
    std::size_t pos_ = 0;
};

} // namespace

XmlElement parseXmlDocument(const std::string& xml) {
    return XmlReader(xml).document();
}
