// Reading and writing setlist files with toml++.
#include "SetlistFile.h"

#include "CardRules.h"

#include <toml++/toml.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <string>
#include <string_view>

namespace setlist {

// The joined text serves callers that know only OperationError; the separate lines stay available
// to those that show or count them one by one.
SetlistError::SetlistError(const QStringList& l, Kind kind) : OperationError(kind, l.join('\n')), lines(l) {}

namespace {

// Used only for the message about an unknown key. What is accepted is decided by the branches in
// readPreset, so a new key has to be added in both places.
const QStringList KEYS{"number", "title",        "measures",     "time_signature", "loop1",
                       "loop2",  "loop1_volume", "loop2_volume", "erase",          "multiplier"};

// The size is passed along because a string_view need not end in a null byte.
QString fromToml(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Text for one line of a message: the parser quotes the setlist's own text, line breaks included.
QString oneLine(const QString& s) {
    // Control characters become visible escapes, so a byte of value 1 shows as \x01. Backslashes
    // already in the text are not doubled: the result is for reading, not for turning back.
    QString out;
    for (const QChar c : s) {
        if (c == QLatin1Char('\n'))
            out += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            out += QLatin1String("\\r");
        else if (c == QLatin1Char('\t'))
            out += QLatin1String("\\t");
        else if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            out += QString("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

// Covers the same range that oneLine escapes: below 0x20, and 0x7F.
bool hasControlCharacters(const QString& s) {
    for (const QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) return true;
    return false;
}

int lineOf(const toml::node& n) {
    return int(n.source().begin.line);
}

// The problems of one text, each a line: "<setlist>:<line>: <who>: <what>".
class Problems {
  public:
    explicit Problems(const QString& path) : path_(path) {}
    void add(int line, const QString& who, const QString& what) {
        // who and what go in with one arg call, so a percent marker inside who is not taken for
        // the place of what.
        found_.push_back({line, QCoreApplication::translate("SetlistFile", "%1:%2: %3: %4")
                                    .arg(path_)
                                    .arg(line)
                                    .arg(who, what)});
    }
    bool empty() const { return found_.empty(); }
    // In the order of the text: toml++ hands a table's keys over sorted by name.
    QStringList lines() const {
        std::vector<std::pair<int, QString>> sorted = found_;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        QStringList out;
        for (const auto& [line, text] : sorted)
            out << text;
        return out;
    }

  private:
    QString path_;
    std::vector<std::pair<int, QString>> found_;
};

std::optional<TimeSignature> timeSignatureOf(const QString& text) {
    // At most two digits a side, so toInt cannot overflow. The form alone is not enough: "7/5"
    // matches it and is turned down by the denominator check, while "7/8" gives 7 beats over 8.
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2})/(\\d{1,2})$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch()) return std::nullopt;
    const int beats = m.captured(1).toInt(), denominator = m.captured(2).toInt();
    if (beats < cardrules::MIN_BEATS || beats > cardrules::MAX_BEATS ||
        !cardrules::isDenominator(denominator))
        return std::nullopt;
    return TimeSignature{beats, denominator};
}

// One [[preset]] table; `ordinal` counts the tables from 1 for a table without a usable number.
PresetEntry readPreset(const toml::table& t, int ordinal, const QString& folder, Problems& problems) {
    // A bad value is reported and its field left unset, and reading goes on, so one pass collects
    // the problems of the whole table. The entry returned is fit for use only if nothing was added
    // to problems.
    PresetEntry p;
    p.line = lineOf(t);
    QString who = QCoreApplication::translate("SetlistFile", "[[preset]] table %1").arg(ordinal);
    // The number is read ahead of the other keys because they come sorted by name: erase would
    // otherwise be judged before number, and its message could not name the preset.
    if (const toml::node* n = t.get("number")) {
        // value_exact does not convert, so 3.0 or "3" is refused. The upper bound keeps the number
        // within an int, although it is read as 64 bits.
        const std::optional<std::int64_t> v = n->value_exact<std::int64_t>();
        if (n->is_integer() && v && *v >= 1 && *v <= std::numeric_limits<int>::max()) {
            p.number = *v;
            who = QCoreApplication::translate("SetlistFile", "preset %1").arg(p.number);
        } else {
            problems.add(
                lineOf(*n), who,
                QCoreApplication::translate("SetlistFile", "number must be a whole number from 1 up"));
        }
    } else {
        problems.add(p.line, who,
                     QCoreApplication::translate(
                         "SetlistFile", "number is missing: every [[preset]] table names its preset"));
    }

    for (auto&& [key, node] : t) {
        const QString name = fromToml(key.str());
        // The key's own line is preferred; the value's line stands in when the key carries no
        // position.
        const int line = int(key.source().begin.line) ? int(key.source().begin.line) : lineOf(node);
        auto refuse = [&](const QString& what) { problems.add(line, who, what); };
        // Noted before any check, so refused and unknown keys have their line here as well.
        p.keyLines[name] = line;
        if (name == "number") continue;
        if (name == "title") {
            const std::optional<std::string> v = node.value_exact<std::string>();
            if (!v) {
                refuse(QCoreApplication::translate("SetlistFile", "title must be text in quotes"));
                continue;
            }
            const QString title = fromToml(*v);
            // Control characters are tested first, so the message about length, which quotes the
            // title, does not carry a line break into a one-line problem.
            if (hasControlCharacters(title))
                refuse(QCoreApplication::translate("SetlistFile", "title must not hold control characters"));
            else if (v->size() > std::size_t(cardrules::MAX_TITLE_BYTES))
                refuse(QCoreApplication::translate(
                           "SetlistFile", "title \"%1\" is longer than the %2 bytes of UTF-8 the card keeps")
                           .arg(title)
                           .arg(cardrules::MAX_TITLE_BYTES));
            else
                p.title = title;
        } else if (name == "measures") {
            // A value that is not a string gives an empty optional, which does not equal "auto",
            // and falls through to the number check. With "auto", measures itself stays unset.
            if (node.value_exact<std::string>() == std::optional<std::string>("auto")) {
                p.autoMeasures = true;
                continue;
            }
            const std::optional<std::int64_t> v = node.value_exact<std::int64_t>();
            if (!node.is_integer() || !v || *v < 0 || *v > cardrules::MAX_MEASURES)
                refuse(QCoreApplication::translate(
                           "SetlistFile", "measures must be a whole number from 0 to %1, or \"auto\"")
                           .arg(cardrules::MAX_MEASURES));
            else
                p.measures = *v;
        } else if (name == "time_signature") {
            const std::optional<std::string> v = node.value_exact<std::string>();
            // A value that is not text and text that is no valid signature both end as an empty
            // optional and share one message.
            const std::optional<TimeSignature> ts = v ? timeSignatureOf(fromToml(*v)) : std::nullopt;
            if (!ts)
                refuse(QCoreApplication::translate("SetlistFile",
                                                   "time_signature must be \"beats/denominator\" with %1 to "
                                                   "%2 beats over 2, 4, 8 or 16, like \"4/4\" or \"7/8\"")
                           .arg(cardrules::MIN_BEATS)
                           .arg(cardrules::MAX_BEATS));
            else
                p.timeSignature = ts;
        } else if (name == "loop1" || name == "loop2") {
            const std::optional<std::string> v = node.value_exact<std::string>();
            const QString file = v ? fromToml(*v) : QString();
            // A missing string was turned into an empty name above, so this one test covers a
            // wrong type, an empty name and control characters. The loop entry then stays empty,
            // which the volume pass below relies on.
            if (file.isEmpty() || hasControlCharacters(file)) {
                refuse(QCoreApplication::translate("SetlistFile", "%1 must name an audio file, in quotes")
                           .arg(name));
                continue;
            }
            LoopEntry& l = p.loops[name == "loop1" ? 0 : 1].emplace();
            l.file = file;
            // A relative name is taken from the setlist's folder, not the working directory; an
            // absolute one stays as it is. In folder /music/set, "../a.wav" becomes /music/a.wav.
            // Whether the file exists is not checked here.
            l.path = QDir::cleanPath(QDir(folder).absoluteFilePath(file));
            l.line = line;
        } else if (name == "loop1_volume" || name == "loop2_volume") {
            // Read after the loops, whatever the order of the keys.
        } else if (name == "erase") {
            const std::optional<bool> v = node.value_exact<bool>();
            if (!v)
                refuse(QCoreApplication::translate("SetlistFile", "erase must be true or false"));
            else
                p.erase = *v;
        } else if (name == "multiplier") {
            // No leading zero and at most nine digits: "x2" passes, "x0" and "x02" do not, and the
            // largest value, 999999999, still fits a 32-bit int.
            static const QRegularExpression form(QStringLiteral("^x[1-9][0-9]{0,8}$"));
            const std::optional<std::string> v = node.value_exact<std::string>();
            if (!v || !form.match(fromToml(*v)).hasMatch())
                refuse(QCoreApplication::translate(
                    "SetlistFile", "multiplier must be written as on the pedal, like \"x2\""));
            else
                p.multiplier = fromToml(*v);
        } else {
            refuse(QCoreApplication::translate("SetlistFile", "unknown key \"%1\"; a preset takes %2")
                       .arg(name, KEYS.join(", ")));
        }
    }

    // A second pass, because a volume is stored inside its loop's entry, which must exist first.
    // Both volume keys are looked up by name, so their place in the table does not matter.
    for (int i = 0; i < 2; ++i) {
        const std::string key = "loop" + std::to_string(i + 1) + "_volume";
        const toml::node* n = t.get(key);
        if (!n) continue;
        const QString name = QString::fromStdString(key);
        const int line = lineOf(*n);
        // TOML keeps whole numbers and floats apart, and value_exact<double> would refuse
        // loop1_volume = 1, so integers are converted by hand.
        const std::optional<double> v = n->is_integer()
                                            ? std::optional<double>(double(n->as_integer()->get()))
                                            : n->value_exact<double>();
        // TOML can spell inf and nan. The finite test is needed for nan, as both range comparisons
        // are false for it.
        if (!v || !std::isfinite(*v) || *v < 0.0 || *v > 1.0) {
            problems.add(
                line, who,
                QCoreApplication::translate("SetlistFile", "%1 must be a number from 0 to 1").arg(name));
            continue;
        }
        // The entry is empty either because the loop was not named or because its name was
        // refused; only the first case is a new problem.
        if (!p.loops[std::size_t(i)]) {
            // A loop named with a bad value has been refused already.
            if (!t.get("loop" + std::to_string(i + 1)))
                problems.add(line, who,
                             QCoreApplication::translate("SetlistFile", "%1 is given without loop%2")
                                 .arg(name)
                                 .arg(i + 1));
            continue;
        }
        p.loops[std::size_t(i)]->volume = *v;
    }
    return p;
}

// A TOML basic string.
std::string quoted(const QString& s) {
    std::string out = "\"";
    for (const char c : s.toUtf8().toStdString()) {
        // Where char is signed, bytes from 0x80 up are negative and would pass the test for
        // control characters; the unsigned copy prevents that.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20 || u == 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04X", unsigned(u));
            out += buf;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string number(double v) {
    // to_chars gives the shortest text that reads back as the same double and ignores the locale,
    // so the decimal mark is a point. A volume of 0 comes out as "0", a TOML integer, which
    // readPreset accepts.
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string("1");
}

} // namespace

Setlist parseSetlist(const QByteArray& text, const QString& path) {
    Setlist s;
    s.path = path;
    // The path is not opened here: it names the setlist in messages and gives the folder that
    // relative loop files start from.
    s.folder = QFileInfo(path).absolutePath();
    Problems problems(path);
    toml::table root;
    try {
        root = toml::parse(std::string_view(text.constData(), std::size_t(text.size())),
                           std::string_view(path.toStdString()));
    } catch (const toml::parse_error& e) {
        // The parser stops at its first syntax error, so this error holds a single line. Problems
        // of content, by contrast, are gathered below and thrown together.
        throw SetlistError({QCoreApplication::translate("SetlistFile", "%1:%2:%3: %4")
                                .arg(path)
                                .arg(e.source().begin.line)
                                .arg(e.source().begin.column)
                                .arg(oneLine(fromToml(e.description())))});
    }

    std::map<std::int64_t, int> seen; // preset number -> line
    for (auto&& [key, node] : root) {
        const QString name = fromToml(key.str());
        const int line = int(key.source().begin.line) ? int(key.source().begin.line) : lineOf(node);
        if (name != "preset") {
            problems.add(line, QCoreApplication::translate("SetlistFile", "setlist"),
                         QCoreApplication::translate(
                             "SetlistFile", "unknown key \"%1\"; a setlist holds [[preset]] tables only")
                             .arg(name));
            continue;
        }
        const toml::array* tables = node.as_array();
        // A single [preset] table is not an array and is refused here. The check also guarantees
        // that as_table below does not return null.
        if (!tables || !tables->is_array_of_tables()) {
            problems.add(
                line, QCoreApplication::translate("SetlistFile", "setlist"),
                QCoreApplication::translate("SetlistFile", "each preset must be a [[preset]] table"));
            continue;
        }
        int ordinal = 0;
        for (const toml::node& t : *tables) {
            PresetEntry p = readPreset(*t.as_table(), ++ordinal, s.folder, problems);
            // A table without a usable number was already reported by readPreset; leaving it out
            // keeps two such tables from being called duplicates of each other.
            if (p.number > 0) {
                // emplace leaves an existing entry alone, so with three tables for one preset both
                // the second and the third point to the line of the first.
                const auto [at, fresh] = seen.emplace(p.number, p.line);
                if (!fresh)
                    problems.add(p.line,
                                 QCoreApplication::translate("SetlistFile", "preset %1").arg(p.number),
                                 QCoreApplication::translate("SetlistFile",
                                                             "named twice: its first table is at line %1")
                                     .arg(at->second));
            }
            s.presets.push_back(std::move(p));
        }
    }
    // Thrown only once all tables are read, so a caller gets either a setlist without problems or
    // the full list of them. An empty text has no problems and gives a setlist without presets.
    if (!problems.empty()) throw SetlistError(problems.lines());
    return s;
}

Setlist readSetlist(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw SetlistError({QCoreApplication::translate("SetlistFile", "%1: cannot be read: %2")
                                .arg(path, file.errorString())});
    return parseSetlist(file.readAll(), path);
}

// Writes only what is set, in a fixed order of keys, and checks no values. Paths and line numbers
// are left out, since parseSetlist works them out again from where the text lies.
QByteArray setlistText(const Setlist& s) {
    std::string out;
    for (const PresetEntry& p : s.presets) {
        if (!out.empty()) out += "\n";
        out += "[[preset]]\n";
        out += "number = " + std::to_string(p.number) + "\n";
        if (p.title) out += "title = " + quoted(*p.title) + "\n";
        // "auto" wins when a number of measures is set as well, because the key may stand only
        // once in a table.
        if (p.autoMeasures)
            out += "measures = \"auto\"\n";
        else if (p.measures)
            out += "measures = " + std::to_string(*p.measures) + "\n";
        if (p.timeSignature)
            out += "time_signature = \"" + std::to_string(p.timeSignature->beats) + "/" +
                   std::to_string(p.timeSignature->denominator) + "\"\n";
        for (int i = 0; i < 2; ++i) {
            const std::optional<LoopEntry>& l = p.loops[std::size_t(i)];
            if (!l) continue;
            const std::string key = "loop" + std::to_string(i + 1);
            out += key + " = " + quoted(l->file) + "\n";
            // A volume of 1 is left out; any other is written next to its loop, as readPreset
            // refuses a volume without one.
            if (l->volume != 1.0) out += key + "_volume = " + number(l->volume) + "\n";
        }
        if (p.erase) out += "erase = true\n";
        if (p.multiplier) out += "multiplier = " + quoted(*p.multiplier) + "\n";
    }
    return QByteArray::fromStdString(out);
}

} // namespace setlist
